// The game's main function, start-up, the main menu loop and the START sequence.
#pragma once

#include "state/game_state.h"

void game_main();
extern const char* const control_bar_markup;  // the control bar, the terminal and two captions
void draw_status_captions();        // the captions of the four bar areas (also wipes the bars)
// The titles of the catalogue where the player meets them (titles_shown.cpp).
void show_titles();                 // the Level and Stufe tooltips, the editor's examples
// With Hilfen on: " Level 3, Stufe 2: … — wähle und drücke START!", spoken with Vorlesen; and
// the same for the settings the controls show once they no longer match the last one.
void print_waiting_hint();
void keep_waiting_hint_current();

// Start-up steps that tests and the preview reuse (with those of state/game_state.h).
void open_areas();                  // the nine areas at their places
// In the open window: the control bar, the nine areas with their bar captions, the main area's place.
void open_window_parts();
