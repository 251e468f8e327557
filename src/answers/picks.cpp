// The four answer inputs: wait for a click on a box, judge and count it, play the cue, and
// leave the run's faded picture in the main area for the next task.
#include <cstdint>
#include <cstdio>

#include "answers/answers.h"
#include "answers/panel_geometry.h"
#include "media/media.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

constexpr int reminder_ms = 100000;      // first reminder after this long without any event
constexpr int reminder_stage_ms = 10000; // each reminder stage waits this much longer

// What an input does with a click at (x, y) of the main area; true when it took a box.
using ClickHandler = bool (*)(int task, int x, int y);

// Waits for a click that the handler takes. Every event restarts the reminder timer, so a
// reminder comes only after that long without any event. Escape or closing ends it without one.
// Only what the player does once the panel is on screen counts: a press made during the last
// answer's wait, or the second press of the double-click that gave it, never answers this task.
void wait_for_pick(int task, ClickHandler handle_click) {
    drop_earlier_input();
    game.answer_given[0] = '\0';
    RepeatTimer timer;
    while (is_running()) {
        start_timer(timer, reminder_ms + reminder_stage_ms * game.wait_stage);
        const int code = next_event();
        stop_timer(timer);
        if (code == timer.code) {
            if (game.sound_on == 1) cue_waiting();
        } else if (code == click_code()) {
            const int x = mouse_x() - game.main_area_x;
            const int y = mouse_y() - game.main_area_y;
            if (handle_click(task, x, y)) return;
        } else if (code == key_escape) {
            return;
        }
    }
}

using panel_geometry::hit_column;

// The part of the main area a pick keeps aside and stands again for the next pick: columns
// x1..x2, rows y1..y2. Two rows keep their panel with the question's figure; a figure pick keeps
// what lies below its boxes.
struct KeptPart {
    int x1, x2, y1, y2;
};
constexpr KeptPart panel_and_figure = {10, 1000, 10, 700};
constexpr KeptPart below_figure_boxes = {10, 1000, 110, 700};

void keep_part(const KeptPart& part) { save_region(part.x1, part.x2, part.y1, part.y2); }
void stand_again(const KeptPart& part) { restore_region(part.x1, part.x2, part.y1, part.y2); }

bool in_band(int y, int top, int bottom) {
    return top <= y && y <= bottom;
}

// Counts the answer and, when asked to, plays its cue; true when it was right.
bool count_answer(bool right, bool with_cue) {
    stop_speaking();
    if (right) {
        game.right_count += 1;
        if (with_cue) cue_right();
    } else {
        game.wrong_count += 1;
        if (with_cue) cue_wrong();
    }
    return right;
}

// A wrong pick shows the right box framed through the wait that follows it.
void judge_number(int task) {
    const bool right = game.tipp == game.lsg[task];
    if (!right) frame_solution_boxes(task);
    if (!count_answer(right, game.sound_on == 1)) {
        print_to("term", "\n!! Lösung war : %d  !!", game.lsg[task]);
        wait_seconds(4);
    }
    unframe_solution_boxes();
    show_current_area();
}

// A decimal box is right when it reads as the solution does; box numbers compare exactly.
bool decimal_pick_is_right(int task) {
    if (game.panel_layout != panel::numbers) return game.tipp_real == game.lsg_real[task];
    return decimals_look_equal(game.tipp_real, game.lsg_real[task]);
}

void judge_decimal(int task) {
    const bool right = decimal_pick_is_right(task);
    if (!right) frame_solution_boxes(task);
    if (!count_answer(right, game.sound_on == 1)) {
        print_to("term", "\n!! Lösung war : %f  !!", game.lsg_real[task]);
        wait_seconds(4);
    }
    unframe_solution_boxes();
    show_current_area();
}

// The answer as box j of a panel that answers with its box number shows it.
void note_box_answer(int j) {
    const char* shown = sign_in_box(game.panel_layout, j);
    if (!shown) shown = figure_name_in_box(j);
    std::snprintf(game.answer_given, sizeof game.answer_given, "%s", shown ? shown : "");
}

// Comparison, operator and figure panels answer with the box number itself.
void take_number_box(int task, int j) {
    game.tipp = game.panel_layout != panel::numbers ? j : game.candidates[task][j];
    if (game.panel_layout != panel::numbers)
        note_box_answer(j);
    else
        std::snprintf(game.answer_given, sizeof game.answer_given, "%d", game.tipp);
    judge_number(task);
}

// A decimal as its box shows it, without the blanks that align it; a count of decimals the box
// has no format for shows the value as it is.
void note_decimal_answer(double value) {
    char text[64];
    decimal_box_text(value, text, sizeof text);
    const char* shown = text;
    while (*shown == ' ') ++shown;
    if (*shown)
        std::snprintf(game.answer_given, sizeof game.answer_given, "%s", shown);
    else
        std::snprintf(game.answer_given, sizeof game.answer_given, "%g", value);
}

bool click_number(int task, int x, int y) {
    if (!in_band(y, panel_geometry::first_band_top, panel_geometry::first_band_bottom)) return false;
    const int j = hit_column(x, game.box_width, 0);
    if (j == 0) return false;
    take_number_box(task, j);
    return true;
}

// The figure boxes reach 110 pixels left of their column, so box 1 starts at x = −110.
bool click_figure(int task, int x, int y) {
    select_area(game.main_area);
    fill_rect(x - 2, y - 2, 4, 4, palette::red);
    if (!in_band(y, panel_geometry::figure_box_top, panel_geometry::figure_band_bottom)) return false;
    const int j = hit_column(x, game.wide_box_width, panel_geometry::figure_reach);
    if (j == 0) return false;
    take_number_box(task, j);
    return true;
}

bool click_decimal(int task, int x, int y) {
    if (!in_band(y, panel_geometry::first_band_top, panel_geometry::first_band_bottom)) return false;
    const int j = hit_column(x, game.wide_box_width, 0);
    if (j == 0) return false;
    game.tipp_real = game.panel_layout != panel::numbers ? j : game.candidates_real[task][j];
    if (game.panel_layout != panel::numbers)
        note_box_answer(j);
    else
        note_decimal_answer(game.tipp_real);
    judge_decimal(task);
    return true;
}

// Either row may be picked first; the second pick judges the pair.
bool click_two_rows(int task, int x, int y) {
    const int j = hit_column(x, game.box_width, 0);
    if (j == 0) return false;
    if (in_band(y, panel_geometry::first_band_top, panel_geometry::first_band_bottom)) {
        game.tipp = game.candidates[task][j];
        game.picks += 1;
        check_two_values();
        keep_part(panel_and_figure);
        print_to("term", "\n 1. Reihe:  %d  ", game.tipp);
    } else if (in_band(y, panel_geometry::second_band_top, panel_geometry::second_band_bottom)) {
        game.tipp2 = game.candidates2[task][j];
        game.picks += 1;
        check_two_values();
        keep_part(panel_and_figure);
        print_to("term", "\n 2. Reihe:  %d  ", game.tipp2);
    } else {
        return false;
    }
    stop_speaking();
    show_current_area();
    return true;
}

void clear_main_area() {
    select_area(game.main_area);
    clear_area(palette::white);
}

void draw_run_picture() {
    draw_faded_picture(0, 0, game.picture_width, game.picture_height);
}

}  // namespace

// Wide arithmetic keeps large picks from overflowing. A quotient is right only where the
// division leaves nothing over (11 : 2 is not 5), and a zero divisor has no quotient at all.
int pair_gives_target(int first, int second) {
    const std::int64_t a = first;
    const std::int64_t b = second;
    const std::int64_t wanted = game.lsg3[game.task_no];
    switch (game.Operant) {
        case operation::sum: return a + b == wanted;
        case operation::difference: return a - b == wanted;
        case operation::product: return a * b == wanted;
        case operation::quotient: return b != 0 && a == wanted * b;
        default: return -1;
    }
}

void pick_number(int task) {
    game.wait_stage = 0;
    wait_for_pick(task, click_number);
    clear_main_area();
    draw_run_picture();
}

void pick_figure(int task) {
    wait_for_pick(task, click_figure);
    keep_part(below_figure_boxes);
    clear_main_area();
    // The restore below shows the area once the picture covers it; without a restore the
    // cleared area is shown.
    if (game.picks >= 2) show_current_area();
    draw_run_picture();
    // Until a two-value task has been played, the question's figure below the boxes stands again.
    if (game.picks < 2) stand_again(below_figure_boxes);
}

void pick_decimal(int task) {
    show_current_area();
    wait_for_pick(task, click_decimal);
    clear_main_area();
    draw_run_picture();
}

void pick_two_rows(int task) {
    show_current_area();
    wait_for_pick(task, click_two_rows);
    if (game.picks == 2) clear_main_area();
    draw_run_picture();
    // After the first pick the panel and the question's figure stand again for the second.
    if (game.picks < 2) stand_again(panel_and_figure);
}

// The pair is judged with its cue whether the sound is on or not.
void check_two_values() {
    if (game.picks != 2) return;
    const int right = pair_gives_target(game.tipp, game.tipp2);
    if (right < 0) return;
    std::snprintf(game.answer_given, sizeof game.answer_given, "%d ; %d", game.tipp, game.tipp2);
    if (right == 0) frame_solution_boxes(game.task_no);
    count_answer(right == 1, true);
    unframe_solution_boxes();
}
