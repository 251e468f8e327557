// The game's main function, start-up, the main menu loop and the START sequence.
#pragma once

#include "shell/game_state.h"

void game_main();
extern const char* const control_bar_markup;  // the control bar, the terminal and two captions

// Where start-up opens the nine drawing areas, in opening order; main_area first.
struct AreaPlace {
    DisplayArea GameState::*area;
    const char* name;
    int x, y, width, height;          // in window coordinates
    const char* background;           // a key-list colour
};
extern const AreaPlace area_places[9];
void draw_status_captions();        // the captions of the four bar areas (also wipes the bars)

// Start-up steps that tests and the preview reuse.
void fill_task_tables();            // task_type_count, then task_table
void fill_seconds_per_task();
void fill_picture_plane_tables();   // the storage of the three picture planes
void open_areas();                  // the nine areas at their places
void open_area_place(const AreaPlace& place);   // one of them
void set_main_area_geometry();      // main_area's origin in the window and its size
int klasse_for_level(int level);    // school year 1..4
int klasse_colour(int klasse);      // fill colour of klasse_area
