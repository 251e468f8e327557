// The one GameState instance and the fixed tables that start-up fills.
#include "state/game_state.h"

GameState game;

namespace {

// Seconds allowed per task at program start, level (rows) by difficulty (columns 1..3).
constexpr int initial_seconds_by_level[max_level][max_difficulty] = {
    {10, 10, 10},  // level 1
    {15, 10, 15},  // level 2
    {15, 15, 25},  // level 3
    {10, 10, 15},  // level 4
    {10, 15, 15},  // level 5
    {10, 10, 15},  // level 6
    {10, 25, 30},  // level 7
    {10, 15, 10},  // level 8
    {10, 10, 10},  // level 9
    {10, 10, 10},  // level 10
    {3, 10, 20},   // level 11
    {20, 40, 60},  // level 12
};

// School-year colours of klasse_area, by klasse 1..4.
constexpr int klasse_colours[5][3] = {
    {255, 255, 255},  // unused
    {150, 255, 150},  // 1: light green
    {255, 150, 150},  // 2: light red
    {150, 150, 255},  // 3: light violet-blue
    {100, 200, 255},  // 4: light blue
};

}  // namespace

void fill_seconds_per_task() {
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            game.seconds_per_task[level][difficulty] =
                initial_seconds_by_level[level - 1][difficulty - 1];
}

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

int klasse_for_level(int level) {
    if (level < 4) return 1;
    if (level < 7) return 2;
    if (level < 10) return 3;
    return 4;
}

int klasse_colour(int klasse) {
    if (klasse < 1 || klasse > 4) klasse = 0;
    const int* c = klasse_colours[klasse];
    return rgb(c[0], c[1], c[2]);
}
