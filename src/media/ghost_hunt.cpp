// The ghost hunt on leaving the game: a ghost slowly appears on a reward picture, and the player
// finds it by resting the pointer on its nose. Four attempts, rated by the cycles they took.
#include <algorithm>

#include "media/cue_files.h"
#include "media/media.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

constexpr int cycles_per_attempt = 150;
constexpr int attempt_count = 4;
constexpr double blend_step = 0.0042;
constexpr int invisible_from = 171;       // ghost pixels this bright are background

// By attempt (1..4): the pause after each pass, and the rating when the ghost is found.
constexpr double pass_waits[attempt_count + 1] = {0, 0.1, 0.2, 0.4, 0.6};
constexpr const char* ratings[attempt_count + 1] = {
    "", "Spitze!", "Sehr gut!", "Gut!", "Geister? - Nicht Dein Ding"};

struct Hunt {
    int attempt;                          // 1..4, 5 once the last ghost was missed
    int cycles;                           // 0..150 within an attempt
    double u;                             // speed factor 0.5..0.9
    int x0, y0;                           // the ghost's top-left corner in main_area
    int hw, hh;                           // half the ghost's size: the nose is there
};

// The part of the ghost rectangle that lies inside the captured copy of main_area: ghost
// columns gx in [first_x, end_x), rows gy in [first_y, end_y). Nothing outside it is read or
// drawn, however large the ghost is or wherever it stands.
struct GhostClip {
    int first_x, end_x, first_y, end_y;
};

GhostClip clip_ghost(const Hunt& hunt) {
    const int area_w = std::min(game.main_area_width, plane_columns);
    const int area_h = std::min(game.main_area_height, plane_rows);
    return {std::max(0, -hunt.x0), std::min(game.ghost_width, area_w - hunt.x0),
            std::max(0, -hunt.y0), std::min(game.ghost_height, area_h - hunt.y0)};
}

int brightness(int r, int g, int b) { return (r + g + b) / 3; }

int blended_channel(int background, double f) {
    const int c = static_cast<int>(background + f);
    if (c > 255) return 255;
    if (c < 0) return background;
    return c;
}

// Background pixel (x, y) of picture_planes with ghost pixel (gx, gy) laid over it at the
// hunt's current strength.
int blended_pixel(const Hunt& hunt, int x, int y, int gx, int gy) {
    const PlanarImage& back = game.picture_planes;
    const PlanarImage& ghost = game.ghost_planes;
    const int bR = back.red[x][y], bG = back.green[x][y], bB = back.blue[x][y];
    const int G = brightness(ghost.red[gx][gy], ghost.green[gx][gy], ghost.blue[gx][gy]);
    const int d = G >= invisible_from ? 0 : G - brightness(bR, bG, bB);
    const double f = d * blend_step * hunt.cycles * hunt.u;
    return rgb(blended_channel(bR, f), blended_channel(bG, f), blended_channel(bB, f));
}

void draw_ghost(const Hunt& hunt) {
    const GhostClip clip = clip_ghost(hunt);
    for (int gy = clip.first_y; gy < clip.end_y; ++gy)
        for (int gx = clip.first_x; gx < clip.end_x; ++gx)
            set_pixel(hunt.x0 + gx, hunt.y0 + gy, blended_pixel(hunt, hunt.x0 + gx, hunt.y0 + gy, gx, gy));
}

void restore_background(const Hunt& hunt) {
    const GhostClip clip = clip_ghost(hunt);
    draw_planes_part(game.picture_planes, hunt.x0 + clip.first_x, hunt.x0 + clip.end_x - 1,
                     hunt.y0 + clip.first_y, hunt.y0 + clip.end_y - 1);
}

// A new ghost somewhere on the picture; later attempts keep it further from the top and bottom.
void place_ghost(Hunt& hunt, int vertical_range) {
    hunt.u = (game_rand() % 5 + 5) * 0.1;
    hunt.x0 = game.main_area_width / 2 + game_rand() % 1000 - 500;
    hunt.y0 = game.main_area_height / 2 + game_rand() % vertical_range - vertical_range / 2;
}

// The pointer rests on the nose: a 9 × 14 target around the ghost's centre, reaching further
// down than up. Only the position counts, no button.
bool pointer_on_nose(const Hunt& hunt) {
    const int mx = mouse_x() - game.main_area_x;
    const int my = mouse_y() - game.main_area_y;
    const int nose_x = hunt.x0 + hunt.hw, nose_y = hunt.y0 + hunt.hh;
    return nose_x - 5 < mx && mx < nose_x + 5 && nose_y - 5 < my && my < nose_y + 10;
}

void rate_and_end(const Hunt& hunt) {
    const int cycles_used = hunt.attempt * cycles_per_attempt + hunt.cycles - cycles_per_attempt;
    print_to("term", "\n\n %s\n Du hast %d Zyklen benötigt ", ratings[hunt.attempt], cycles_used);
    play_formatted(cue_file::farewell, game_rand() % cue_file::farewell_variants);
    wait_seconds(7);
}

// The ghost was fully drawn and not found: show its nose, then a new ghost for the next attempt.
void next_attempt(Hunt& hunt) {
    fill_rect(hunt.x0 + 45, hunt.y0 + 55, 10, 10, palette::red);
    hunt.cycles = 0;
    hunt.attempt += 1;
    play_formatted(cue_file::wrong, game_rand() % cue_file::wrong_variants);
    show_area(game.main_area);
    wait_seconds(9);
    print_to("term", "\n\n Neuer Versuch (%d), den Geist zu entdecken ! ", hunt.attempt);
    play_formatted(cue_file::wrong, 0);
    restore_background(hunt);
    show_area(game.main_area);
    place_ghost(hunt, 480);
}

// One pass: the found test, the ghost one step stronger, the end of an attempt. False when
// the hunt is over.
bool hunt_pass(Hunt& hunt) {
    if (pointer_on_nose(hunt)) {
        rate_and_end(hunt);
        return false;
    }
    draw_ghost(hunt);
    show_area(game.main_area);
    wait_seconds(pass_waits[hunt.attempt]);
    if (hunt.cycles >= cycles_per_attempt) next_attempt(hunt);
    hunt.cycles += 1;
    wait_seconds(0.01);
    return hunt.attempt <= attempt_count;
}

}  // namespace

void capture_main_area(int w, int h) {
    forget_faded_picture();
    select_area(game.main_area);
    copy_area_to_planes(game.picture_planes, 0, w - 1, 0, h - 1);
}

void load_ghost_picture() {
    load_image(game.image_buffer, "ausgabegrafik1,load=Bilder/geist.bmp");
    store_image_buffer(game.ghost_planes, game.ghost_width, game.ghost_height);
}

void ghost_hunt() {
    // The picture, and an exact copy of the screen to blend into and restore from.
    play_formatted(cue_file::farewell, 0);
    load_reward_picture(random_picture_number());
    draw_picture(0, 0, game.picture_width, game.picture_height);
    capture_main_area(game.main_area_width, game.main_area_height);
    load_ghost_picture();
    print_to("term", "\n\n GEISTER - A L A R M");
    print_to("term", "\n Im Bild erscheint ein Geist!\n Drücke mit der Maus solange auf die Nase,\n bis er verschwindet.   ");

    // The first ghost; a missing ghost picture (-1 × -1) puts the nose at its corner.
    Hunt hunt{};
    hunt.hw = game.ghost_width / 2;
    hunt.hh = game.ghost_height / 2;
    hunt.attempt = 1;
    hunt.cycles = 0;
    place_ghost(hunt, 600);

    // Starts with the player's next move (or any other event), which is used up.
    select_area(game.main_area);
    next_event();
    while (is_running())
        if (!hunt_pass(hunt)) return;
}
