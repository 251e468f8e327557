// The counting figures of the top level: number labels, the die net, grids of unit squares,
// right triangles over a grid and blocks of unit cubes. The grid, triangle and block routines
// draw their own sizes and hand them back, so the task can count with them.
#include "figures/figure_drawing.h"
#include "figures/figures.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "state/random_range.h"

namespace {

using figure_drawing::draw_outline;

using palette::black;
using palette::blue;
constexpr int light_blue = 0x9696ff;

// The inner lines of a grid of columns × rows cells; the lines at i = columns and i = rows lie
// on the border, which the callers draw afterwards.
void draw_cell_lines(int x, int y, int cell, int columns, int rows, int colour) {
    for (int i = 1; i <= columns; ++i)
        draw_line(x + cell * i, y, x + cell * i, y + cell * rows, colour);
    for (int i = 1; i <= rows; ++i)
        draw_line(x, y + cell * i, x + cell * columns, y + cell * i, colour);
}

// The black right triangle over a grid: two border sides as its legs, a diagonal of the whole
// grid as its hypotenuse. The orientation says where the right angle is.
void draw_triangle_over_grid(int x, int y, int width, int height, int orientation) {
    switch (orientation) {
        case 0:  // right angle at the top left
            draw_line(x, y, x + width, y, black);
            draw_line(x, y, x, y + height, black);
            draw_line(x + width, y, x, y + height, black);
            break;
        case 1:  // at the bottom left
            draw_line(x, y, x, y + height, black);
            draw_line(x, y + height, x + width, y + height, black);
            draw_line(x + width, y + height, x, y, black);
            break;
        default:  // at the bottom right
            draw_line(x, y + height, x + width, y, black);
            draw_line(x, y + height, x + width, y + height, black);
            draw_line(x + width, y + height, x + width, y, black);
            break;
    }
}

GridSize draw_light_grid_with_triangle(int x, int y, int cell, GridSize size, int orientation) {
    draw_cell_lines(x, y, cell, size.columns, size.rows, light_blue);
    draw_outline(x, y, cell * size.columns, cell * size.rows, light_blue);
    draw_triangle_over_grid(x, y, cell * size.columns, cell * size.rows, orientation);
    return size;
}

}  // namespace

void draw_number_label(int x, int y, int value) {
    use_font_named("New Roman,points=20,bold");
    print_at(x, y, black, "%d", value);
}

void draw_cube_net(int x, int y, int side) {
    for (int k = 0; k <= 3; ++k) draw_square(x + k * side, y, side);
    draw_square(x + side, y + side, side);
    draw_square(x + side, y - side, side);
}

GridSize draw_grid_rectangle(int x, int y, int cell) {
    const int columns = random_in(1, 9);
    const int rows = random_in(1, 9);
    draw_cell_lines(x, y, cell, columns, rows, blue);
    draw_rectangle(x, y, cell * columns, cell * rows);
    return {columns, rows};
}

GridSize draw_grid_square_triangle(int x, int y, int cell) {
    const int columns = 2 * random_in(1, 4);
    const int orientation = random_in(0, 2);
    return draw_light_grid_with_triangle(x, y, cell, {columns, columns}, orientation);
}

GridSize draw_grid_rectangle_triangle(int x, int y, int cell) {
    const int columns = 2 * random_in(1, 4);
    const int rows = random_in(2, 9);
    const int orientation = random_in(0, 2);
    return draw_light_grid_with_triangle(x, y, cell, {columns, rows}, orientation);
}

// Oblique view: the depth goes up and to the right at half scale.
BlockSize draw_cube_block(int x, int y, int cell) {
    const int columns = random_in(2, 6);
    const int rows = random_in(2, 6);
    const int layers = random_in(1, 3);
    const int width = cell * columns;
    const int height = cell * rows;
    const int depth = cell * layers / 2;
    draw_cell_lines(x, y, cell, columns, rows, black);
    for (int i = 0; i <= columns; ++i)  // receding edges of the top face
        draw_line(x + cell * i, y, x + cell * i + depth, y - depth, black);
    for (int i = 0; i <= layers; ++i) {  // the top face's lines across, one per layer
        const int e = cell * i / 2;
        draw_line(x + e, y - e, x + e + width, y - e, black);
    }
    for (int i = 1; i <= layers; ++i) {  // the right face's verticals
        const int e = cell * i / 2;
        draw_line(x + width + e, y - e, x + width + e, y + height - e, black);
    }
    for (int i = 1; i <= rows; ++i)  // receding edges of the right face
        draw_line(x + width, y + cell * i, x + width + depth, y + cell * i - depth, black);
    draw_rectangle(x, y, width, height);
    return {columns, rows, layers};
}
