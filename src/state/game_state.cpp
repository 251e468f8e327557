// The one GameState instance and the fixed tables that start-up fills.
#include "state/game_state.h"

GameState game;

namespace {

// School-year colours of klasse_area, by klasse 1..4.
constexpr int klasse_colours[5][3] = {
    {255, 255, 255},  // unused
    {150, 255, 150},  // 1: light green
    {255, 150, 150},  // 2: light red
    {150, 150, 255},  // 3: light violet-blue
    {100, 200, 255},  // 4: light blue
};

}  // namespace

void fill_picture_plane_tables() {
    attach_planes(game.picture_planes);
    attach_planes(game.ghost_planes);
    attach_planes(game.avatar_planes);
}

// Below TON, between the sound indicator's last row (31) and the terminal's first (55).
const AreaPlace read_aloud_place = {&GameState::read_aloud_area, "read_aloud_area", 620, 32, 140, 23, "white"};

const AreaPlace area_places[9] = {
    {&GameState::main_area, "main_area", 10, 180, 1280, 720, "white"},
    {&GameState::progress_area, "progress_area", 830, 7, 315, 24, "white"},
    {&GameState::sound_area, "sound_area", 680, 7, 40, 25, "white"},
    {&GameState::avatar_area, "avatar_area", 1160, 7, 132, 162, "white"},
    {&GameState::time_area, "time_area", 950, 40, 196, 24, "white"},
    {&GameState::right_area, "right_area", 950, 70, 196, 24, "white"},
    {&GameState::wrong_area, "wrong_area", 950, 100, 196, 24, "white"},
    {&GameState::klasse_area, "klasse_area", 1005, 140, 35, 24, "white"},
    {&GameState::grade_area, "grade_area", 1104, 140, 40, 24, "yellow"},
};

void open_area_place(const AreaPlace& place) {
    open_area(game.*place.area, "x=%d,y=%d,xs=%d,ys=%d,backgroundcolor=%s", place.x, place.y,
              place.width, place.height, place.background);
}

void set_main_area_geometry() {
    const AreaPlace& main = area_places[0];
    game.main_area_width = main.width;
    game.main_area_height = main.height;
    game.main_area_x = main.x;
    game.main_area_y = main.y;
}

int klasse_colour(int klasse) {
    if (klasse < 1 || klasse > 4) klasse = 0;
    const int* c = klasse_colours[klasse];
    return rgb(c[0], c[1], c[2]);
}
