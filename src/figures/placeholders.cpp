// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "figures/figures.h"

void draw_counter_rows(int, int, int) {}
