// Where the answer boxes stand in the main area, read alike by the panel that draws them, the
// picks that hit-test a click and whatever places clicks on them.
#pragma once

namespace panel_geometry {

// Rows of number, sign and decimal boxes.
constexpr int first_row_top = 5;      // yellow box of the first row
constexpr int first_row_text = 10;    // text printed into it
constexpr int box_height = 40;
constexpr int second_row_top = 70;    // the second row of a two-value task
constexpr int second_row_text = 75;
constexpr int box_numbers_text = 5;   // box kind "box numbers" prints a little higher
constexpr int box_left_margin = 10;   // box j starts at step·(j − 1) + 10
constexpr int box_gap = 20;           // a box is step − 20 wide

// Where a click is taken: the first row's band, the second row's band.
constexpr int first_band_top = 5;
constexpr int first_band_bottom = 50;
constexpr int second_band_top = 51;
constexpr int second_band_bottom = 100;

// Figure boxes: 100 × 100 at step·b − 110; a click counts from 110 left of the column.
constexpr int figure_box_size = 100;
constexpr int figure_box_top = 5;
constexpr int figure_band_bottom = 100;
constexpr int figure_reach = 110;

constexpr int hit_positions = 6;      // columns hit-tested whatever box_count is

constexpr int box_left(int j, int step) { return step * (j - 1) + box_left_margin; }
constexpr int box_width(int step) { return step - box_gap; }
constexpr int figure_box_left(int b, int step) { return step * b - figure_reach; }

// A point inside box j of a row and inside figure box b, for clicks that mean that box.
constexpr int box_centre_x(int j, int step) { return box_left(j, step) + box_width(step) / 2; }
constexpr int figure_box_centre_x(int b, int step) {
    return figure_box_left(b, step) + figure_box_size / 2;
}

// Box 1..6 whose column [step·(j − 1) − left_reach, step·j] holds x, the lowest first; 0 for none.
constexpr int hit_column(int x, int step, int left_reach) {
    for (int j = 1; j <= hit_positions; ++j)
        if (step * (j - 1) - left_reach <= x && x <= step * j) return j;
    return 0;
}

}  // namespace panel_geometry
