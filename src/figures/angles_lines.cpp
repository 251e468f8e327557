// Angles (two rays from a vertex with a light red arc between them) and sets of three lines,
// all in units of the size. Each draws into the current area; the caller shows it.
#include <cmath>

#include "figures/figure_drawing.h"
#include "figures/figures.h"

using namespace figure_drawing;

// ---- angles

namespace {

constexpr double arc_radius = 16;   // units around the vertex
constexpr double arc_points_per_unit = 100;

struct Angle {
    Segment rays[2];                // both from the vertex
    double arc_from, arc_below;     // radians, counter-clockwise on screen
};

constexpr Angle angle(Vertex vertex, Vertex first, Vertex second, double from, double below) {
    return {{{vertex, first}, {vertex, second}}, from, below};
}

constexpr Angle acute_angle_1 = angle({-20, 5}, {20, 5}, {20, -18}, 0, 0.524);
constexpr Angle acute_angle_2 = angle({20, 5}, {-20, 5}, {-20, -18}, 2.62, 3.1415);
constexpr Angle right_angle_1 = angle({-20, 5}, {20, 5}, {-20, -18}, 0, 1.578);
constexpr Angle right_angle_2 = angle({20, 5}, {-20, 5}, {20, -18}, 1.54, 3.14);
constexpr Angle obtuse_angle_1 = angle({-10, 5}, {20, 5}, {-20, -17}, 0, 2);
constexpr Angle obtuse_angle_2 = angle({-10, 5}, {20, 5}, {-22, -15}, 0, 2.1);

// Single pixels on the circle around the vertex; y grows downwards, so the sine is subtracted.
void draw_arc(int x, int y, double u, const Angle& a) {
    const Vertex v = a.rays[0].from;
    const double r = arc_radius * u;
    for (double t = a.arc_from; t < a.arc_below; t += 1 / (arc_points_per_unit * u))
        set_pixel(x + nearest_whole(v.kx * u + r * std::cos(t)),
                  y + nearest_whole(v.ky * u - r * std::sin(t)), arc_colour);
}

// The arc first, so the rays cover its ends.
void draw_angle(int x, int y, int size, const Angle& a) {
    const double u = size * flat_unit;
    draw_arc(x, y, u, a);
    draw_segments(x, y, u, a.rays, black);
}

}  // namespace

void draw_acute_angle_1(int x, int y, int size) { draw_angle(x, y, size, acute_angle_1); }
void draw_acute_angle_2(int x, int y, int size) { draw_angle(x, y, size, acute_angle_2); }
void draw_right_angle_1(int x, int y, int size) { draw_angle(x, y, size, right_angle_1); }
void draw_right_angle_2(int x, int y, int size) { draw_angle(x, y, size, right_angle_2); }
void draw_obtuse_angle_1(int x, int y, int size) { draw_angle(x, y, size, obtuse_angle_1); }
void draw_obtuse_angle_2(int x, int y, int size) { draw_angle(x, y, size, obtuse_angle_2); }

// ---- line sets: three segments each

namespace {

constexpr Segment parallel_lines_1[] = {
    {{-20, 12}, {20, 5}}, {{-20, 8}, {20, 1}}, {{-20, -7}, {20, -14}}};
constexpr Segment parallel_lines_2[] = {
    {{-20, 5}, {20, 12}}, {{-20, 1}, {20, 8}}, {{-20, -14}, {20, -7}}};
constexpr Segment parallels_and_transversal_1[] = {
    {{-20, 12}, {20, 5}}, {{-15, 18}, {20, -20}}, {{-20, -5}, {20, -12}}};
constexpr Segment parallels_and_transversal_2[] = {
    {{-20, 12}, {20, 5}}, {{-20, -20}, {15, 18}}, {{-20, -5}, {20, -12}}};
constexpr Segment crossing_lines_1[] = {
    {{-10, -20}, {10, 15}}, {{-20, 8}, {20, -11}}, {{-20, -20}, {20, 0}}};
constexpr Segment crossing_lines_2[] = {
    {{-10, 15}, {10, -20}}, {{-20, 8}, {20, -11}}, {{-20, -20}, {20, 0}}};

void draw_line_set(int x, int y, int size, std::span<const Segment> lines) {
    draw_segments(x, y, size * flat_unit, lines, black);
}

}  // namespace

void draw_parallel_lines_1(int x, int y, int size) { draw_line_set(x, y, size, parallel_lines_1); }
void draw_parallel_lines_2(int x, int y, int size) { draw_line_set(x, y, size, parallel_lines_2); }
void draw_parallels_and_transversal_1(int x, int y, int size) {
    draw_line_set(x, y, size, parallels_and_transversal_1);
}
void draw_parallels_and_transversal_2(int x, int y, int size) {
    draw_line_set(x, y, size, parallels_and_transversal_2);
}
void draw_crossing_lines_1(int x, int y, int size) { draw_line_set(x, y, size, crossing_lines_1); }
void draw_crossing_lines_2(int x, int y, int size) { draw_line_set(x, y, size, crossing_lines_2); }
