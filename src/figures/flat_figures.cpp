// Plane figures: square and rectangle outlines, triangles, the kite and the two trapezoids.
// Each draws black into the current area; the caller shows it.
#include "figures/figure_drawing.h"
#include "figures/figures.h"

using namespace figure_drawing;

// ---- outlines in whole pixels

void draw_rectangle(int x, int y, int width, int height) {
    draw_outline(x, y, width, height, black);
}

void draw_square(int x, int y, int side) {
    draw_rectangle(x, y, side, side);
}

// The upper corners form a right-angled half square of side width/2; the height sets how far
// down the lower corner reaches.
void draw_kite(int x, int y, int width, int height) {
    const int m = width / 2;
    draw_line(x + m, y, x, y + m, black);
    draw_line(x + m, y, x + width, y + m, black);
    draw_line(x, y + m, x + m, y + height, black);
    draw_line(x + width, y + m, x + m, y + height, black);
}

// The bottom side is inset by half the difference on each side (outset when it is longer).
void draw_trapezoid(int x, int y, int top, int bottom, int height) {
    const int d = (top - bottom) / 2;
    draw_line(x, y, x + top, y, black);
    draw_line(x, y, x + d, y + height, black);
    draw_line(x + d, y + height, x + top - d, y + height, black);
    draw_line(x + top - d, y + height, x + top, y, black);
}

void draw_trapezoid_upright(int x, int y, int left, int right, int width) {
    const int d = (left - right) / 2;
    draw_line(x, y, x, y + left, black);
    draw_line(x, y, x + width, y + d, black);
    draw_line(x + width, y + d, x + width, y + left - d, black);
    draw_line(x + width, y + left - d, x, y + left, black);
}

// ---- triangles in units of the size, edges P1–P2, P2–P3, P1–P3

namespace {

struct Triangle {
    Segment edges[3];
};

constexpr Triangle triangle(Vertex p1, Vertex p2, Vertex p3) {
    return {{{p1, p2}, {p2, p3}, {p1, p3}}};
}

constexpr Triangle triangle_up = triangle({-8, 6}, {8, 6}, {0, -6});               // apex up
constexpr Triangle triangle_down = triangle({-8, -6}, {8, -6}, {0, 6});            // apex down
constexpr Triangle right_triangle_left = triangle({-8, -6}, {8, -6}, {-8, 6});     // right angle top left
constexpr Triangle right_triangle_right = triangle({-8, -6}, {8, -6}, {8, 6});     // right angle top right

void draw_triangle(int x, int y, int size, const Triangle& t) {
    draw_segments(x, y, size * flat_unit, t.edges, black);
}

}  // namespace

void draw_triangle_up(int x, int y, int size) { draw_triangle(x, y, size, triangle_up); }
void draw_triangle_down(int x, int y, int size) { draw_triangle(x, y, size, triangle_down); }
void draw_right_triangle_left(int x, int y, int size) {
    draw_triangle(x, y, size, right_triangle_left);
}
void draw_right_triangle_right(int x, int y, int size) {
    draw_triangle(x, y, size, right_triangle_right);
}
