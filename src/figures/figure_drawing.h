// What the line-drawn figures share: points given in units of the figure's size, the segment
// tables built from them, and the one routine that draws such a table.
#pragma once

#include <span>

#include "state/palette.h"
#include "toolkit/toolkit.h"

namespace figure_drawing {

// Units per size: the flat figures, angles and lines, the pyramid and the curved solids use
// one factor, the polyhedra and the cuboid a finer one, the sphere a coarser one.
constexpr double flat_unit = 0.0416;
constexpr double polyhedron_unit = 0.020833333;
constexpr double sphere_unit = 0.06;

constexpr int black = palette::black;
constexpr int hidden_edge = 0x646496;        // edges behind the solid
constexpr int hidden_curve = 0x9696c8;       // the hidden halves of the curved solids
constexpr int arc_colour = palette::light_red;

// A point kx, ky units right of and below the figure's reference point.
struct Vertex {
    int kx, ky;
};

struct Segment {
    Vertex from, to;
};

// The outline of a width × height rectangle, its sides in the order top, left, right, bottom.
inline void draw_outline(int x, int y, int width, int height, int colour) {
    draw_line(x, y, x + width, y, colour);
    draw_line(x, y, x, y + height, colour);
    draw_line(x + width, y, x + width, y + height, colour);
    draw_line(x, y + height, x + width, y + height, colour);
}

// Offset in pixels of k units of u, to the nearest whole pixel.
inline int offset(double k, double u) { return nearest_whole(k * u); }

// Draws every segment in table order, so where two tables overlap the later one wins.
inline void draw_segments(int x, int y, double u, std::span<const Segment> segments, int colour) {
    for (const Segment& s : segments)
        draw_line(x + offset(s.from.kx, u), y + offset(s.from.ky, u), x + offset(s.to.kx, u),
                  y + offset(s.to.ky, u), colour);
}

}  // namespace figure_drawing
