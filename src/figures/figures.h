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
