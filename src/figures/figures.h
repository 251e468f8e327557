// Figure routines that tasks draw into the main area.
#pragma once

// kind 1: count counters and n more in the same row; kind 2: n counters in a second row.
void draw_counter_rows(int count, int n, int kind);
