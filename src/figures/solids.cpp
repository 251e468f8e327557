// Solids as fixed oblique line drawings. The straight-edged ones draw their hidden edges first in
// grey-blue and their visible edges over them in black; the curved ones plot their ellipses point
// by point, the back half light grey-blue where it is hidden, then their black outlines.
// Each draws into the current area; the caller shows it.
#include <cmath>

#include "figures/figure_drawing.h"
#include "figures/figures.h"

using namespace figure_drawing;

// ---- solids with straight edges

namespace {

struct EdgeDrawing {
    std::span<const Segment> hidden, visible;
};

void draw_edge_drawing(int x, int y, double size, double unit, const EdgeDrawing& solid) {
    const double u = size * unit;
    draw_segments(x, y, u, solid.hidden, hidden_edge);
    draw_segments(x, y, u, solid.visible, black);
}

namespace tetrahedron {
constexpr Vertex A{-17, -24}, B{23, 13}, C{-22, 24}, D{15, -15};
constexpr Segment hidden[] = {{A, B}};
constexpr Segment visible[] = {{A, C}, {C, B}, {D, B}, {C, D}, {A, D}};
}  // namespace tetrahedron

namespace octahedron {
constexpr Vertex T{0, -26}, U{0, 26}, A{-26, -2}, B{10, -6}, C{26, 2}, D{-8, 6};
constexpr Segment hidden[] = {{A, B}, {B, C}, {T, B}, {B, U}};
constexpr Segment visible[] = {{T, A}, {A, U}, {C, U}, {T, C}, {T, D}, {A, D}, {C, D}, {U, D}};
}  // namespace octahedron

namespace cuboid {
constexpr Vertex A{-6, -23}, H{-6, 12}, B{-24, 19}, C{24, 16}, D{-24, -15}, E{6, -12}, F{24, -19},
    G{6, 23};
constexpr Segment hidden[] = {{A, H}, {H, B}, {H, C}};
constexpr Segment visible[] = {{A, D}, {D, E}, {F, E}, {A, F}, {D, B},
                               {E, G}, {F, C}, {B, G}, {G, C}};
}  // namespace cuboid

namespace square_pyramid {
constexpr Vertex A{-11, 3}, B{-5, -3}, C{11, -3}, T{0, -15}, D{5, 3};
constexpr Segment hidden[] = {{A, B}, {B, C}, {B, T}};
constexpr Segment visible[] = {{A, D}, {D, C}, {A, T}, {D, T}, {C, T}};
}  // namespace square_pyramid

namespace icosahedron {
constexpr Vertex P1{-13, 7}, P2{-21, -12}, P3{-21, 12}, P4{0, 24}, P5{13, 7}, P6{0, -15},
    P7{21, 12}, P8{21, -12}, P9{0, -24}, P10{-13, -7}, P11{13, -7}, P12{0, 15};
constexpr Segment hidden[] = {{P1, P2}, {P1, P3}, {P1, P4}, {P1, P5}, {P1, P6}, {P5, P4},
                              {P5, P7}, {P5, P8}, {P5, P6}, {P6, P8}, {P6, P9}, {P6, P2}};
constexpr Segment visible[] = {{P9, P2},  {P9, P10},  {P9, P11}, {P9, P8},   {P2, P10},
                               {P2, P3},  {P3, P10},  {P3, P12}, {P3, P4},   {P4, P12},
                               {P4, P7},  {P7, P12},  {P7, P11}, {P7, P8},   {P8, P11},
                               {P10, P12}, {P10, P11}, {P12, P11}};
}  // namespace icosahedron

namespace dodecahedron {
constexpr Vertex Q1{-6, -10}, Q2{9, -17}, Q3{20, -5}, Q4{13, 9}, Q5{-4, 6}, Q6{-14, 13},
    Q7{-18, -14}, Q8{6, -25}, Q9{25, -5}, Q10{13, 18}, Q11{17, -18}, Q12{-17, 0}, Q13{-6, 13},
    Q14{8, 6}, Q15{6, -11}, Q16{-10, -14}, Q17{-10, -23}, Q18{-22, 1}, Q19{-4, 21}, Q20{20, 9};
// The rear pentagon and its five spokes.
constexpr Segment hidden[] = {{Q1, Q2}, {Q2, Q3}, {Q3, Q4}, {Q4, Q5}, {Q5, Q1},
                              {Q6, Q5}, {Q7, Q1}, {Q8, Q2}, {Q9, Q3}, {Q10, Q4}};
constexpr Segment visible[] = {
    // the outer ten-sided ring
    {Q8, Q11}, {Q11, Q9}, {Q9, Q20}, {Q20, Q10}, {Q10, Q19},
    {Q19, Q6}, {Q6, Q18}, {Q18, Q7}, {Q7, Q17}, {Q17, Q8},
    // the front pentagon
    {Q16, Q15}, {Q15, Q14}, {Q14, Q13}, {Q13, Q12}, {Q12, Q16},
    // from the front pentagon out to the ring
    {Q17, Q16}, {Q11, Q15}, {Q20, Q14}, {Q19, Q13}, {Q18, Q12}};
}  // namespace dodecahedron

}  // namespace

void draw_tetrahedron(int x, int y, double size) {
    draw_edge_drawing(x, y, size, polyhedron_unit, {tetrahedron::hidden, tetrahedron::visible});
}

void draw_octahedron(int x, int y, double size) {
    draw_edge_drawing(x, y, size, polyhedron_unit, {octahedron::hidden, octahedron::visible});
}

void draw_icosahedron(int x, int y, double size) {
    draw_edge_drawing(x, y, size, polyhedron_unit, {icosahedron::hidden, icosahedron::visible});
}

void draw_dodecahedron(int x, int y, double size) {
    draw_edge_drawing(x, y, size, polyhedron_unit, {dodecahedron::hidden, dodecahedron::visible});
}

void draw_cuboid(int x, int y, double size) {
    draw_edge_drawing(x, y, size, polyhedron_unit, {cuboid::hidden, cuboid::visible});
}

void draw_square_pyramid(int x, int y, double size) {
    draw_edge_drawing(x, y, size, flat_unit, {square_pyramid::hidden, square_pyramid::visible});
}

// ---- curved solids

namespace {

constexpr double big_radius_units = 8;     // R = 8·u, whole pixels
constexpr double small_radius_share = 0.3; // r = 0.3·R, whole pixels
constexpr double points_per_unit = 10;
constexpr double full_turn_below = 6.29;
constexpr double back_half_from = 3.1415;  // y grows downwards: below this t is the front half

enum class Radius { big, small };

// One ellipse around (cx, cy) units: a horizontal one follows (cos t, sin t), an upright one
// (the ends of the lying cylinder) follows (sin t, cos t).
struct Ellipse {
    int cx, cy;
    Radius across, along;
    bool upright;
    bool hides_back_half;
};

struct CurvedSolid {
    double unit;
    std::span<const Ellipse> ellipses;     // plotted together, step by step, in this order
    std::span<const Segment> outline;
};

struct Radii {
    int big, small;
    int of(Radius r) const { return r == Radius::big ? big : small; }
};

void plot_ellipse_point(int x, int y, double u, Radii radii, double t, const Ellipse& e) {
    const double first = e.upright ? std::sin(t) : std::cos(t);
    const double second = e.upright ? std::cos(t) : std::sin(t);
    const int colour = e.hides_back_half && t >= back_half_from ? hidden_curve : black;
    set_pixel(x + nearest_whole(radii.of(e.across) * first + e.cx * u),
              y + nearest_whole(radii.of(e.along) * second + e.cy * u), colour);
}

void draw_curved_solid(int x, int y, double size, const CurvedSolid& solid) {
    const double u = size * solid.unit;
    const int big = static_cast<int>(big_radius_units * u);
    const Radii radii{big, static_cast<int>(small_radius_share * big)};
    for (double t = 0; t < full_turn_below; t += 1 / (points_per_unit * u))
        for (const Ellipse& e : solid.ellipses) plot_ellipse_point(x, y, u, radii, t, e);
    draw_segments(x, y, u, solid.outline, black);
}

using enum Radius;

constexpr Ellipse cylinder_ellipses[] = {{0, -10, big, small, false, false},   // top
                                         {0, 10, big, small, false, true}};    // bottom
constexpr Segment cylinder_outline[] = {{{-8, 10}, {-8, -10}}, {{8, 10}, {8, -10}}};

constexpr Ellipse lying_cylinder_ellipses[] = {{-10, 0, small, big, true, false},  // left
                                               {10, 0, small, big, true, true}};   // right
constexpr Segment lying_cylinder_outline[] = {{{-10, 8}, {10, 8}}, {{10, -8}, {-10, -8}}};

constexpr Ellipse cone_ellipses[] = {{0, 10, big, small, false, true}};           // base
constexpr Segment cone_outline[] = {{{-8, 10}, {0, -10}}, {{8, 10}, {0, -10}}};

constexpr Ellipse inverted_cone_ellipses[] = {{0, -10, big, small, false, false}}; // top
constexpr Segment inverted_cone_outline[] = {{{-8, -10}, {0, 10}}, {{8, -10}, {0, 10}}};

constexpr Ellipse sphere_ellipses[] = {{0, 10, big, big, false, false},    // outline
                                       {0, 10, big, small, false, true}};  // equator

}  // namespace

void draw_cylinder(int x, int y, double size) {
    draw_curved_solid(x, y, size, {flat_unit, cylinder_ellipses, cylinder_outline});
}

void draw_cylinder_lying(int x, int y, double size) {
    draw_curved_solid(x, y, size, {flat_unit, lying_cylinder_ellipses, lying_cylinder_outline});
}

void draw_cone(int x, int y, double size) {
    draw_curved_solid(x, y, size, {flat_unit, cone_ellipses, cone_outline});
}

void draw_cone_inverted(int x, int y, double size) {
    draw_curved_solid(x, y, size, {flat_unit, inverted_cone_ellipses, inverted_cone_outline});
}

void draw_sphere(int x, int y, double size) {
    draw_curved_solid(x, y, size, {sphere_unit, sphere_ellipses, {}});
}
