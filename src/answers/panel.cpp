// The answer panel: yellow raised boxes in the top strip of the main area, drawn over whatever
// the area shows, and the values or signs the player clicks.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "answers/answers.h"
#include "answers/panel_geometry.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

// A candidate number, right-aligned in four columns.
void print_number(int x, int y, int colour, int value) {
    print_at(x, y, colour, "%4i", value);
}

// Prints the very text that decimals_look_equal compares, so two candidates count as twins exactly
// when the player would see the same thing in both boxes.
void print_decimal(int x, int y, double value) {
    char text[64];
    decimal_box_text(value, text, sizeof text);
    print_text(x, y, palette::black, text);
}

// Reads the row from slot 1, as the candidate generators fill it, and draws nothing when box_count
// is 0 or less. Box and text heights come separately because the box numbers sit higher in their
// boxes than other values.
void draw_number_row(int y_box, int y_text, int colour, const int* row) {
    const int step = game.box_width;
    for (int j = 1; j <= boxes_in_use(); ++j) {
        const int x = panel_geometry::box_left(j, step);
        draw_yellow_box(x, y_box, panel_geometry::box_width(step), panel_geometry::box_height);
        print_number(x, y_text, colour, row[j]);
    }
}

void draw_decimal_row() {
    // Decimal boxes use the wide step, and click_decimal finds the column with the same width;
    // changing only one would make clicks land on the wrong candidate.
    const int step = game.wide_box_width;
    const double* row = game.candidates_real[game.task_no];
    for (int j = 1; j <= boxes_in_use(); ++j) {
        const int x = panel_geometry::box_left(j, step);
        draw_yellow_box(x, panel_geometry::first_row_top, panel_geometry::box_width(step),
                        panel_geometry::box_height);
        print_decimal(x, panel_geometry::first_row_text, row[j]);
    }
}

void draw_candidate_boxes() {
    using namespace panel_geometry;
    const int task = game.task_no;
    switch (game.box_kind) {
        case boxes::plain:
            draw_number_row(first_row_top, first_row_text, palette::black, game.candidates[task]);
            break;
        case boxes::two_rows:
            draw_number_row(first_row_top, first_row_text, palette::black, game.candidates[task]);
            // The second row shares the columns of the first and differs in height and colour;
            // click_two_rows tells the rows apart by the height of the click alone.
            draw_number_row(second_row_top, second_row_text, palette::blue, game.candidates2[task]);
            break;
        case boxes::decimals:
        case boxes::decimals_whole:
            draw_decimal_row();
            break;
        case boxes::box_numbers:
            draw_number_row(first_row_top, box_numbers_text, palette::blue, game.candidates[task]);
            break;
        default:
            break;
    }
}

// One box per sign; the box number is the answer.
void draw_sign_boxes() {
    // The end of the sign list stops the loop, not box_count: three boxes for a comparison, four
    // for operators.
    for (int j = 1; sign_in_box(game.panel_layout, j) != nullptr; ++j) {
        const int x = panel_geometry::box_left(j, game.box_width);
        draw_yellow_box(x, panel_geometry::first_row_top, panel_geometry::box_width(game.box_width),
                        panel_geometry::box_height);
        print_at(x, panel_geometry::first_row_text, palette::black, "  %s",
                 sign_in_box(game.panel_layout, j));
    }
}

// The order is part of the answer: a click on box j answers j, so "<" is 1 and ">" is 3, and below
// "+" is 1 and ":" is 4. Reordering the signs changes which lsg values are right.
constexpr const char* comparison_signs[] = {"<", "=", ">"};
constexpr const char* operator_signs[] = {"+", "-", "*", ":"};

}  // namespace

// A decimal candidate with as many decimals as the task asks for; any other count leaves the
// box empty.
void decimal_box_text(double value, char* text, int size) {
    // The widths are minimums that pad with blanks on the left: 0.5 with two decimals gives "
    // 0.50", while 1234.5 with one decimal simply runs longer. Code that reports the answer strips
    // these blanks again.
    switch (game.decimals) {
        case 0: std::snprintf(text, size, "%3.0f", value); break;
        case 1: std::snprintf(text, size, "%4.1f", value); break;
        case 2: std::snprintf(text, size, "%5.2f", value); break;
        case 3: std::snprintf(text, size, "%6.3f", value); break;
        // Leaves a terminated empty string, which decimals_look_equal and note_decimal_answer take
        // as the sign that there is no format.
        default: std::snprintf(text, size, "%s", ""); break;
    }
}

// With two decimals, 1.001 and 1.004 both become " 1.00" and are equal; with three decimals they
// differ. The result therefore depends on game.decimals at the time of the call.
bool decimals_look_equal(double a, double b) {
    char text_a[64];
    char text_b[64];
    decimal_box_text(a, text_a, sizeof text_a);
    decimal_box_text(b, text_b, sizeof text_b);
    // Testing one text is enough, as both were made with the same game.decimals. Without this
    // exact comparison, two empty texts would make all values equal.
    if (text_a[0] == '\0') return a == b;
    return std::strcmp(text_a, text_b) == 0;
}

const char* sign_in_box(PanelLayout layout, int j) {
    if (j < 1) return nullptr;
    const auto index = static_cast<size_t>(j - 1);
    if (layout == panel::comparison && index < std::size(comparison_signs)) return comparison_signs[index];
    if (layout == panel::operators && index < std::size(operator_signs)) return operator_signs[index];
    return nullptr;
}

// Mind the order of the arguments: both columns first, then both rows. Dark lines at the right and
// bottom and light ones at the left and top make the box look raised. The outer line of each pair
// lies one pixel beyond the given edges.
void draw_box_frame(int x1, int x2, int y1, int y2) {
    const int shadow = rgb(200, 200, 0);
    const int deep_shadow = rgb(180, 180, 0);
    const int light = rgb(255, 255, 50);
    const int bright = rgb(255, 255, 80);
    draw_line(x1, y2, x2, y2, shadow);
    draw_line(x2, y1, x2, y2, shadow);
    draw_line(x1, y2 + 1, x2, y2 + 1, deep_shadow);
    draw_line(x2 + 1, y1, x2 + 1, y2, deep_shadow);
    draw_line(x1, y1, x1, y2, light);
    draw_line(x1, y1, x2, y1, light);
    draw_line(x1 - 1, y1, x1 - 1, y2, bright);
    draw_line(x1, y1 - 1, x2, y1 - 1, bright);
}

void draw_yellow_box(int x, int y, int w, int h) {
    fill_rect(x, y, w, h, palette::yellow);
    draw_box_frame(x, x + w, y, y + h);
}

// The area and font are chosen first because the drawing calls below rely on them, and the area is
// shown once the boxes are complete. With a figure layout this also rewrites the task's solution
// into a box number, so it is not a plain redraw there.
void draw_answer_panel() {
    select_area(game.main_area);
    use_font_named("arial28");
    switch (game.panel_layout) {
        case panel::numbers: draw_candidate_boxes(); break;
        case panel::comparison:
        case panel::operators: draw_sign_boxes(); break;
        case panel::flat_figures:
        case panel::solids:
        case panel::angles_lines: draw_figure_boxes(); break;
        default: break;
    }
    show_area(game.main_area);
}
