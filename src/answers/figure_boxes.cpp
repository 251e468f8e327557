// The six figure boxes of the geometry tasks: the six figure kinds of the panel in a random
// cyclic order, each in a random variant, and the solution turned into the number of the box
// that holds the asked kind.
#include <array>
#include <span>

#include "answers/answers.h"
#include "answers/panel_geometry.h"
#include "figures/figures.h"
#include "state/game_state.h"

namespace {

// Kinds and figure boxes share this count and both run from 1 to 6; tables are read at kind − 1.
// Clicks are matched against hit_positions columns, also 6, so the two numbers have to change
// together.
constexpr int figure_kinds = 6;
static_assert(figure_kinds <= max_slots, "game.figure_kind_in_box holds a kind per box");

// Draws one variant of a figure kind into the box whose column ends at X.
using FigureCall = void (*)(int X);

// ---- plane figures

constexpr FigureCall squares[] = {
    [](int X) { draw_square(X - 85, 30, 40); },
    [](int X) { draw_square(X - 85, 30, 60); },
    [](int X) { draw_square(X - 85, 30, 50); },
};
constexpr FigureCall rectangles[] = {
    [](int X) { draw_rectangle(X - 85, 30, 40, 60); },
    [](int X) { draw_rectangle(X - 85, 30, 60, 40); },
    [](int X) { draw_rectangle(X - 85, 30, 60, 20); },
    [](int X) { draw_rectangle(X - 85, 30, 20, 60); },
};
constexpr FigureCall triangles[] = {
    [](int X) { draw_triangle_up(X - 60, 50, 85); },
    [](int X) { draw_triangle_down(X - 60, 50, 85); },
    [](int X) { draw_right_triangle_left(X - 60, 50, 85); },
    [](int X) { draw_right_triangle_right(X - 60, 50, 85); },
};
constexpr FigureCall trapezoids[] = {
    [](int X) { draw_trapezoid(X - 85, 30, 45, 65, 55); },
    [](int X) { draw_trapezoid(X - 85, 30, 45, 65, 40); },
    [](int X) { draw_trapezoid(X - 85, 30, 65, 45, 40); },
    [](int X) { draw_trapezoid_upright(X - 85, 30, 45, 65, 40); },
    [](int X) { draw_trapezoid_upright(X - 85, 30, 65, 45, 40); },
};
constexpr FigureCall kites[] = {
    [](int X) { draw_kite(X - 85, 20, 45, 70); },
    [](int X) { draw_kite(X - 85, 20, 55, 70); },
    [](int X) { draw_kite(X - 85, 20, 35, 70); },
};
// A kite as wide as high: a square standing on a corner.
constexpr FigureCall rhombi[] = {
    [](int X) { draw_kite(X - 85, 30, 50, 50); },
    [](int X) { draw_kite(X - 85, 30, 60, 60); },
    [](int X) { draw_kite(X - 85, 30, 40, 40); },
};

// ---- solids

constexpr FigureCall cuboids[] = {
    [](int X) { draw_cuboid(X - 60, 55, 70); },
    [](int X) { draw_cuboid(X - 60, 55, 50); },
};
// The only entry here, so draw_variant picks it without drawing a random number; adding a second
// variant shifts every later number in the random sequence.
constexpr FigureCall tetrahedra[] = {
    [](int X) { draw_tetrahedron(X - 60, 55, 60); },
};
constexpr FigureCall octahedra[] = {
    [](int X) { draw_octahedron(X - 60, 55, 60); },
};
constexpr FigureCall pyramids[] = {
    [](int X) { draw_square_pyramid(X - 60, 75, 80); },
    [](int X) { draw_square_pyramid(X - 60, 75, 70); },
};
constexpr FigureCall cones[] = {
    [](int X) { draw_cone(X - 60, 55, 80); },
    [](int X) { draw_cone_inverted(X - 60, 55, 60); },
};
constexpr FigureCall cylinders[] = {
    [](int X) { draw_cylinder(X - 60, 55, 80); },
    [](int X) { draw_cylinder_lying(X - 60, 55, 50); },
    [](int X) { draw_cylinder(X - 60, 55, 50); },
    [](int X) { draw_cylinder_lying(X - 60, 55, 80); },
};

// ---- angles and line sets

constexpr FigureCall acute_angles[] = {
    [](int X) { draw_acute_angle_1(X - 60, 60, 50); },
    [](int X) { draw_acute_angle_2(X - 60, 60, 50); },
};
constexpr FigureCall right_angles[] = {
    [](int X) { draw_right_angle_1(X - 60, 60, 50); },
    [](int X) { draw_right_angle_2(X - 60, 60, 50); },
};
constexpr FigureCall obtuse_angles[] = {
    [](int X) { draw_obtuse_angle_1(X - 60, 60, 50); },
    [](int X) { draw_obtuse_angle_2(X - 60, 60, 50); },
};
constexpr FigureCall parallel_lines[] = {
    [](int X) { draw_parallel_lines_1(X - 60, 60, 50); },
    [](int X) { draw_parallel_lines_2(X - 60, 60, 50); },
};
constexpr FigureCall parallels_and_transversals[] = {
    [](int X) { draw_parallels_and_transversal_1(X - 60, 60, 50); },
    [](int X) { draw_parallels_and_transversal_2(X - 60, 60, 50); },
};
constexpr FigureCall crossing_lines[] = {
    [](int X) { draw_crossing_lines_1(X - 60, 60, 50); },
    [](int X) { draw_crossing_lines_2(X - 60, 60, 50); },
};

// The variants of kinds 1..6 of each figure panel.
using FigurePanel = std::array<std::span<const FigureCall>, figure_kinds>;

// Position fixes the kind number: entry i − 1 is kind i, the number a task puts into lsg to ask
// for it. The name tables below follow the same order, so a kind moved here has to move there too.
constexpr FigurePanel plane_figures = {squares, rectangles, triangles, trapezoids, kites, rhombi};
constexpr FigurePanel solid_figures = {cuboids, tetrahedra, octahedra, pyramids, cones, cylinders};
constexpr FigurePanel angle_and_line_figures = {acute_angles,   right_angles,
                                                obtuse_angles,  parallel_lines,
                                                parallels_and_transversals, crossing_lines};

// What the kinds 1..6 of each figure panel are called, as the tasks ask for them.
using FigureNames = std::array<const char*, figure_kinds>;
constexpr FigureNames plane_names = {"Quadrat", "Rechteck", "Dreieck", "Trapez", "Drachen", "Raute"};
constexpr FigureNames solid_names = {"Quader", "Tetraeder", "Oktaeder", "Pyramide", "Kegel", "Zylinder"};
constexpr FigureNames angle_and_line_names = {"spitzer Winkel", "rechter Winkel", "stumpfer Winkel",
                                              "drei parallele Geraden", "Geraden mit zwei Schnittpunkten",
                                              "Geraden mit drei Schnittpunkten"};

// Each figure layout's figures and names.
struct FigureLayout {
    // Both point at the constant tables above and are either set together or null together.
    const FigurePanel* figures;
    const FigureNames* names;
};

// Pairs the figures with their names in one place, so drawing and naming cannot use different
// tables. Layouts without figures get two null pointers, which callers test before they look
// inside.
FigureLayout figure_layout(PanelLayout layout) {
    switch (layout) {
        case panel::flat_figures: return {&plane_figures, &plane_names};
        case panel::solids: return {&solid_figures, &solid_names};
        case panel::angles_lines: return {&angle_and_line_figures, &angle_and_line_names};
        default: return {nullptr, nullptr};
    }
}

// Counting on from box 6 wraps round to box 1.
int wrapped_box(int b) {
    // One subtraction is enough for sums up to 12. The box loop reaches at most 6 + 6 − 1 = 11,
    // which becomes box 5.
    return b > figure_kinds ? b - figure_kinds : b;
}

// A kind with a single variant draws no random number.
void draw_variant(std::span<const FigureCall> variants, int X) {
    // The cast keeps the remainder in int arithmetic, as size() is unsigned. An empty list would
    // still read entry 0, so each kind needs at least one variant.
    const int v = variants.size() > 1 ? game_rand() % static_cast<int>(variants.size()) : 0;
    variants[v](X);
}

}  // namespace

// Expects the asked kind, 1..6, in lsg of the current task and leaves the number of the box
// showing it there, which is what a click on a figure box is compared with. It may run only once
// per task: a second run would take the box number for a kind.
void draw_figure_boxes() {
    using namespace panel_geometry;
    const FigurePanel* figures = figure_layout(game.panel_layout).figures;
    if (figures == nullptr) return;
    select_area(game.main_area);
    const int step = game.wide_box_width;
    // This one number settles the whole arrangement, because the other kinds follow kind 1 in
    // order; only the variants are drawn separately.
    const int t = game_rand() % figure_kinds + 1;  // the box that holds kind 1
    int& solution = game.lsg[game.task_no];
    // The asked kind has to be saved before the next line overwrites it through the reference.
    game.figure_asked_kind = solution;
    // Same sum as for b in the loop, with the asked kind in place of i, so the two agree. With
    // kind 3 asked and t = 5, 3 + 5 − 1 = 7 wraps to box 1, and the loop puts kind 3 into box 1 as
    // well.
    solution = wrapped_box(solution + t - 1);
    for (int i = 1; i <= figure_kinds; ++i) {
        const int b = wrapped_box(t + i - 1);
        draw_yellow_box(figure_box_left(b, step), figure_box_top, figure_box_size, figure_box_size);
        // step * b is the column's right end. The box runs from 110 to 10 left of it, so the X -
        // 60 in many of the variants is the middle of the box.
        draw_variant((*figures)[i - 1], step * b);
        // Remembered per box so that a pick can later be reported by the figure's name.
        game.figure_kind_in_box[b] = i;
    }
}

// A number outside 1..6 gives 0 instead of reading past the boxes in use.
int figure_kind_in_box(int b) { return b >= 1 && b <= figure_kinds ? game.figure_kind_in_box[b] : 0; }
int asked_figure_kind() { return game.figure_asked_kind; }

// Takes the names from the current panel_layout but the kind from the last figure panel drawn, so
// the two match only while that panel's layout is still set. Number and sign layouts have no names
// and give null, whatever kinds are still stored.
const char* figure_name_in_box(int b) {
    const FigureNames* names = figure_layout(game.panel_layout).names;
    const int kind = figure_kind_in_box(b);
    // Kind 0 has to be stopped here, since kind − 1 would turn into a huge index.
    return names && kind >= 1 ? (*names)[static_cast<size_t>(kind - 1)] : nullptr;
}
