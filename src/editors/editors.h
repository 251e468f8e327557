// The parameter editor and the task-selection editor.
#pragma once

#include <string>

void edit_parameters();
void edit_task_selection();
// The task-selection editor shows, for the type the pointer rests on, an example question that
// this makes from the TaskId (the shell hands in the run's own steps, which lie above the editors).
using ExampleMaker = std::string (*)(int task_id);
void show_examples_with(ExampleMaker make);

// Where the task-selection editor draws its boxes and its ENDE button in the main area, and
// where a click counts: a box is hit only in its upper rows.
namespace task_selection_geometry {

// The boxes' numbers and the ENDE button are printed in this face, smaller than the editor's
// "arial20", so that two digits and "ENDE" fit their boxes.
constexpr const char* box_font = "arial16";

constexpr int box_top = 50;
constexpr int box_width = 25;
constexpr int box_height = 20;
constexpr int box_hit_bottom = 65;    // rows 66..69 of a box are no hit
constexpr int box_step = 35;
constexpr int box_offset = 30;        // box j starts at 35·j + 30

constexpr int ende_left = 100;
constexpr int ende_top = 100;
constexpr int ende_width = 60;
constexpr int ende_height = 20;

constexpr int box_left(int j) { return box_step * j + box_offset; }

constexpr bool on_box(int j, int x, int y) {
    return box_left(j) <= x && x <= box_left(j) + box_width && box_top <= y && y <= box_hit_bottom;
}
constexpr bool on_ende(int x, int y) {
    return ende_left <= x && x <= ende_left + ende_width && ende_top <= y && y <= ende_top + ende_height;
}

}  // namespace task_selection_geometry
