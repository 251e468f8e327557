// The one GameState instance and the fixed tables that start-up fills.
#include "shell/game_state.h"

#include "shell/shell.h"

GameState game;

namespace {

// Task types per level (rows) and difficulty (columns 1..3).
constexpr int task_types_by_level[max_level][max_difficulty] = {
    {3, 4, 7},     // level 1
    {3, 4, 7},     // level 2
    {10, 10, 15},  // level 3
    {9, 6, 13},    // level 4
    {14, 14, 14},  // level 5
    {11, 8, 11},   // level 6
    {8, 6, 18},    // level 7
    {5, 8, 6},     // level 8
    {12, 6, 7},    // level 9
    {8, 11, 11},   // level 10
    {12, 27, 6},   // level 11
    {4, 14, 21},   // level 12
};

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

void fill_task_tables() {
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            game.task_type_count[level][difficulty] = task_types_by_level[level - 1][difficulty - 1];
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (int n = 1; n <= max_task_types; ++n)
                game.task_table[level][difficulty][n] =
                    n <= game.task_type_count[level][difficulty] ? n : 0;
}

void fill_seconds_per_task() {
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            game.seconds_per_task[level][difficulty] =
                initial_seconds_by_level[level - 1][difficulty - 1];
}

void fill_picture_plane_tables() {
    fill_column_tables(game.picture_planes);
    fill_column_tables(game.ghost_planes);
    fill_column_tables(game.avatar_planes);
}

void set_main_area_geometry() {
    game.main_area_width = 1280;
    game.main_area_height = 720;
    game.main_area_x = 10;
    game.main_area_y = 180;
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
