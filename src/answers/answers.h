// Candidate answers, the answer panel and the four picks.
#pragma once

#include "state/game_state.h"

// The slots of a candidate row and the boxes of a panel in use: box_count, within 0..max_slots.
int boxes_in_use();

// ---- candidate generators: work on the row of the current task_no
void spread_candidates();
void spread_candidates2();
void step_candidates();
void operator_candidates();
void number_candidates();
void digit_candidates_real();
void scaled_candidates_real();
void spread_candidates_real();
void tenfold_candidates_real();
void dedupe_candidates();
void dedupe_candidates2();
void dedupe_candidates_real();
void shuffle_candidates();
void shuffle_candidates_real();
void sort_candidates();
void sort_candidates2();

// ---- answer panel
void draw_answer_panel();
void draw_box_frame(int x1, int x2, int y1, int y2);
void draw_yellow_box(int x, int y, int w, int h);
// What a decimal box shows for value with game.decimals decimals; "" for a count without a format.
void decimal_box_text(double value, char* text, int size);
// Whether two decimal values read the same in their boxes; boxes that show no text compare
// their values exactly.
bool decimals_look_equal(double a, double b);
// Two candidates are the same where their boxes read the same: whole numbers by value, decimals
// as shown, so 0.55 and 0.5499999999999998 at two decimals, or 0.5 and 0 without any, are twins.
inline bool same_in_box(int a, int b) { return a == b; }
inline bool same_in_box(double a, double b) { return decimals_look_equal(a, b); }
// The sign in box j (1..) of the comparison or operator layout; null past the last box.
const char* sign_in_box(PanelLayout layout, int j);
void draw_figure_boxes();           // the three figure layouts
// The last figure panel: the kind asked for and the kind drawn into box b (0 before any).
int asked_figure_kind();
int figure_kind_in_box(int b);
const char* figure_name_in_box(int b);   // what the figure in box b of the last panel is called; null for none

// ---- picks
// After a wrong pick, with Hilfen on: every box of the current panel that holds the solution
// framed, and shown; then, once the solution's wait is over, what the frames covered put back.
void frame_solution_boxes(int task);
void unframe_solution_boxes();
void pick_number(int task);
void pick_figure(int task);
void pick_decimal(int task);
void pick_two_rows(int task);
void check_two_values();
// Whether two values, combined by Operant, give the task's lsg3: 1 or 0; -1 when Operant names
// no operation.
int pair_gives_target(int first, int second);

// ---- a part of the main area kept aside while an answer is awaited
void save_region(int x1, int x2, int y1, int y2);
void restore_region(int x1, int x2, int y1, int y2);
