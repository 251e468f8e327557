// With Hilfen on, after a wrong pick the child sees which box was right: for the wait that
// follows, every box that holds the solution is framed in a bold colour, and what lay under the
// frames is put back once the wait is over, so the rest of the pick goes on as if no frame had
// been there. Without Hilfen nothing is framed.
#include <vector>

#include "answers/answers.h"
#include "answers/panel_geometry.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

// The frame stands this far outside a box's rectangle, past the box's own raised edge, and is
// this thick; neighbouring boxes are 20 pixels apart, so two frames never touch.
constexpr int frame_gap = 2;
constexpr int frame_thickness = 5;

struct Rect {
    int x, y, w, h;
};

bool in_frame(const Rect& box, int x, int y) {
    const int inner = frame_gap, outer = frame_gap + frame_thickness;
    const bool inside_outer = x >= box.x - outer && x <= box.x + box.w + outer && y >= box.y - outer &&
                              y <= box.y + box.h + outer;
    const bool inside_inner = x >= box.x - inner && x <= box.x + box.w + inner && y >= box.y - inner &&
                              y <= box.y + box.h + inner;
    return inside_outer && !inside_inner;
}

void frame_box(const Rect& box) {
    const int outer = frame_gap + frame_thickness;
    for (int y = box.y - outer; y <= box.y + box.h + outer; ++y)
        for (int x = box.x - outer; x <= box.x + box.w + outer; ++x) {
            if (!in_frame(box, x, y)) continue;
            const int colour = get_pixel(x, y);
            if (colour < 0) continue;                 // beyond the area's edge
            game.framed_pixels.push_back({x, y, colour});
            set_pixel(x, y, palette::solution_frame);
        }
}

Rect row_box(int j, int step, int top) {
    using namespace panel_geometry;
    return {box_left(j, step), top, box_width(step), box_height};
}

Rect figure_box(int b) {
    using namespace panel_geometry;
    return {figure_box_left(b, game.wide_box_width), figure_box_top, figure_box_size, figure_box_size};
}

// Boxes 1..count of a row that read as the solution.
template <typename Value>
void frame_matching(const Value* row, Value solution, int step, int top) {
    for (int j = 1; j <= boxes_in_use(); ++j)
        if (same_in_box(row[j], solution)) frame_box(row_box(j, step, top));
}

bool is_figure_layout(PanelLayout layout) {
    return layout == panel::flat_figures || layout == panel::solids || layout == panel::angles_lines;
}

}  // namespace

void frame_solution_boxes(int task) {
    if (game.helps != 1) return;
    select_area(game.main_area);
    game.framed_pixels.clear();
    if (is_figure_layout(game.panel_layout)) {
        frame_box(figure_box(game.lsg[task]));
    } else if (game.panel_layout != panel::numbers) {        // comparison and operator boxes
        frame_box(row_box(game.lsg[task], game.box_width, panel_geometry::first_row_top));
    } else if (game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole) {
        frame_matching(game.candidates_real[task], game.lsg_real[task], game.wide_box_width,
                       panel_geometry::first_row_top);
    } else {
        frame_matching(game.candidates[task], game.lsg[task], game.box_width, panel_geometry::first_row_top);
        if (game.box_kind == boxes::two_rows)
            frame_matching(game.candidates2[task], game.lsg2[task], game.box_width,
                           panel_geometry::second_row_top);
    }
    show_area(game.main_area);
}

void unframe_solution_boxes() {
    if (game.framed_pixels.empty()) return;
    select_area(game.main_area);
    for (const GameState::CoveredPixel& pixel : game.framed_pixels)
        set_pixel(pixel.x, pixel.y, pixel.colour);
    game.framed_pixels.clear();
}
