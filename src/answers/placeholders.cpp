// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "answers/answers.h"

void spread_candidates() {}
void spread_candidates2() {}
void step_candidates() {}
void operator_candidates() {}
void number_candidates() {}
void digit_candidates_real() {}
void scaled_candidates_real() {}
void spread_candidates_real() {}
void tenfold_candidates_real() {}
void dedupe_candidates() {}
void dedupe_candidates2() {}
void dedupe_candidates_real() {}
void shuffle_candidates() {}
void shuffle_candidates_real() {}
void sort_candidates() {}
void sort_candidates2() {}
void draw_answer_panel() {}
void draw_box_frame(int, int, int, int) {}
void draw_yellow_box(int, int, int, int) {}
void draw_figure_boxes() {}
void pick_number(int) {}
void pick_figure(int) {}
void pick_decimal(int) {}
void pick_two_rows(int) {}
void check_two_values() {}
void draw_faded_picture(int, int, int, int) {}
void save_region(int, int, int, int) {}
void restore_region(int, int, int, int) {}
