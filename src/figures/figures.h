// Figure routines that tasks draw into the main area.
#pragma once

// kind 1: count counters and n more in the same row; kind 2: n counters in a second row.
void draw_counter_rows(int count, int n, int kind);

// ---- Flat figures ---------------------------------------------------------
// Each draws black outlines into the current area at reference point (x, y).

void draw_square(int x, int y, int side);
void draw_rectangle(int x, int y, int width, int height);
void draw_triangle_up(int x, int y, int size);
void draw_triangle_down(int x, int y, int size);
void draw_right_triangle_left(int x, int y, int size);
void draw_right_triangle_right(int x, int y, int size);
// A square standing on a corner when width == height.
void draw_kite(int x, int y, int width, int height);
// Horizontal parallel sides.
void draw_trapezoid(int x, int y, int top, int bottom, int height);
// Vertical parallel sides.
void draw_trapezoid_upright(int x, int y, int left, int right, int width);

// ---- Angles ----------------------------------------------------------------
// Two black rays from a common vertex and a light red arc between them.

void draw_acute_angle_1(int x, int y, int size);
void draw_acute_angle_2(int x, int y, int size);
void draw_right_angle_1(int x, int y, int size);
void draw_right_angle_2(int x, int y, int size);
void draw_obtuse_angle_1(int x, int y, int size);
void draw_obtuse_angle_2(int x, int y, int size);

// ---- Line sets -------------------------------------------------------------
// Three black segments each.

void draw_parallel_lines_1(int x, int y, int size);
void draw_parallel_lines_2(int x, int y, int size);
void draw_parallels_and_transversal_1(int x, int y, int size);
void draw_parallels_and_transversal_2(int x, int y, int size);
void draw_crossing_lines_1(int x, int y, int size);
void draw_crossing_lines_2(int x, int y, int size);

// ---- Solids with straight edges ---------------------------------------------
// Fixed oblique views; hidden edges grey-blue first, then visible edges black.

void draw_tetrahedron(int x, int y, double size);
void draw_octahedron(int x, int y, double size);
void draw_icosahedron(int x, int y, double size);
void draw_dodecahedron(int x, int y, double size);
void draw_cuboid(int x, int y, double size);
void draw_square_pyramid(int x, int y, double size);

// ---- Curved solids -------------------------------------------------------------
// Ellipses plotted point by point (hidden halves light grey-blue), then black outlines.

void draw_cylinder(int x, int y, double size);
void draw_cylinder_lying(int x, int y, double size);
void draw_cone(int x, int y, double size);
void draw_cone_inverted(int x, int y, double size);
void draw_sphere(int x, int y, double size);

// ---- Counting figures and the lottery wheel ---------------------------------
// The grid, triangle and block routines draw their own random sizes and return them.

struct GridSize {
    int columns;
    int rows;
};

struct BlockSize {
    int columns;
    int rows;
    int layers;
};

// value with "%d" in black in the figure font, top-left corner at (x, y).
void draw_number_label(int x, int y, int value);
// Four squares in a row, one more below and one above the second.
void draw_cube_net(int x, int y, int side);
// 1..9 columns and 1..9 rows of blue cells in a black border.
GridSize draw_grid_rectangle(int x, int y, int cell);
// A black right triangle over a light blue square grid of 2, 4, 6 or 8 cells a side.
GridSize draw_grid_square_triangle(int x, int y, int cell);
// The same over 2, 4, 6 or 8 columns and 2..9 rows.
GridSize draw_grid_rectangle_triangle(int x, int y, int cell);
// 2..6 columns, 2..6 rows and 1..3 layers of cubes in oblique view.
BlockSize draw_cube_block(int x, int y, int cell);
// Kinds 1..10 name the sectors; any other kind draws only the pointer and the outer ring.
void draw_wheel(int cx, int cy, int radius, int from_deg, int to_deg, int kind);
