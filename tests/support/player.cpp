#include "support/player.h"

#include <gtest/gtest.h>
#include "tasks/catalogue.h"

#include <algorithm>
#include <array>
#include <string>

#include "answers/answers.h"
#include "answers/panel_geometry.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "toolkit/testing.h"
#include "support/text.h"

namespace {

// Window point at the centre of box j (1-based) of a row with the given step.
void click_box(int j, int step, int y) {
    post_click(game.main_area_x + panel_geometry::box_centre_x(j, step), game.main_area_y + y);
}

void click_figure_box(int b) {
    post_click(game.main_area_x + panel_geometry::figure_box_centre_x(b, game.wide_box_width),
               game.main_area_y + panel_geometry::figure_box_top + panel_geometry::figure_box_size / 2);
}

// The middle of a row's boxes.
constexpr int first_row_y = panel_geometry::first_row_top + panel_geometry::box_height / 2;
constexpr int second_row_y = panel_geometry::second_row_top + panel_geometry::box_height / 2;

// Decimals match where their boxes read the same, as the game judges them.
bool same_answer(int a, int b) { return a == b; }
bool same_answer(double a, double b) { return decimals_look_equal(a, b); }

// The box among 1..boxes whose value matches (or, for a wrong answer, differs); 1 if none.
template <typename Value>
int box_with(const Value* row, Value solution, int boxes, bool matching) {
    for (int j = 1; j <= boxes; ++j)
        if (same_answer(row[j], solution) == matching) return j;
    return 1;
}

// A box number other than the right one.
int other_box(int right_box, int boxes) {
    return right_box == 1 ? boxes : 1;
}

// Whether two picks give the task's lsg3 as the game judges them. Other pairs than the stored
// one may give it too (3 + 21 = 24 as well as 5 + 19), so a wrong pick has to avoid them all.
bool pair_gives_result(int first, int second) { return pair_gives_target(first, second) == 1; }

// The box of a two-value task's pick: the row's solution, or for a wrong answer a value that
// gives no right pair with the other row's value — its pick when made, else its solution,
// which a right pick there takes.
int two_rows_box(bool second_row, bool right, int boxes) {
    const int t = game.task_no;
    const int* row = second_row ? game.candidates2[t] : game.candidates[t];
    if (right) return box_with(row, second_row ? game.lsg2[t] : game.lsg[t], boxes, true);
    const bool other_picked = game.picks == 1;
    const int other_first = other_picked ? game.tipp : game.lsg[t];
    const int other_second = other_picked ? game.tipp2 : game.lsg2[t];
    for (int j = 1; j <= boxes; ++j) {
        const bool gives = second_row ? pair_gives_result(other_first, row[j])
                                      : pair_gives_result(row[j], other_second);
        if (!gives) return j;
    }
    return 1;
}

// What a taken answer changes: the task, a count, the picks of a two-value task, the runs.
std::array<int, 5> progress(const PlayerSession& session) {
    return {game.task_no, game.right_count, game.wrong_count, game.picks, session.runs_done};
}

// An answer that no box takes would be posted again without end; after this many in a row the
// session fails and the program closes.
constexpr int most_unanswered_tries = 5;

void start_run(PlayerSession& session) {
    if (session.before_start) session.before_start();
    set_control_value("udStufe", session.level);
    set_control_value("udSchwierigkeit", session.difficulty);
    set_control_value("udAnzahlAufgaben", session.task_count);
    post_control("btStart");
}

}  // namespace

PlayerSession silent_run(int level, int difficulty, int task_count) {
    PlayerSession session;
    session.level = level;
    session.difficulty = difficulty;
    session.task_count = task_count;
    session.before_start = [] { game.sound_on = -1; };
    return session;
}

void reset_game() {
    static const GameState fresh{};
    game = fresh;
}

void post_answer(Answer answer, bool second_row_first) {
    if (answer == Answer::escape) {
        post_key(key_escape);
        return;
    }
    const int t = game.task_no;
    const bool right = answer == Answer::right;
    const int boxes = std::clamp(game.box_count, 1, max_slots);
    switch (game.panel_layout) {
        case panel::flat_figures:
        case panel::solids:
        case panel::angles_lines:
            click_figure_box(right ? game.lsg[t] : other_box(game.lsg[t], 6));
            return;
        case panel::comparison:
            click_box(right ? game.lsg[t] : other_box(game.lsg[t], 3), game.box_width, first_row_y);
            return;
        case panel::operators:
            click_box(right ? game.lsg[t] : other_box(game.lsg[t], 4), game.box_width, first_row_y);
            return;
        default: break;
    }
    if (game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole) {
        click_box(box_with(game.candidates_real[t], game.lsg_real[t], boxes, right),
                  game.wide_box_width, first_row_y);
    } else if (game.box_kind == boxes::two_rows) {
        const bool second_row = (game.picks == 1) != second_row_first;
        click_box(two_rows_box(second_row, right, boxes), game.box_width,
                  second_row ? second_row_y : first_row_y);
    } else {
        click_box(box_with(game.candidates[t], game.lsg[t], boxes, right), game.box_width,
                  first_row_y);
    }
}

void play_session(PlayerSession& session) {
    bool in_run = false;
    int runs_started = 0;
    int unanswered = 0;                         // answers in a row that changed nothing
    std::array<int, 5> before_answer{};
    set_idle_hook([&] {
        if (in_run && count_of(transcript(), "neu starten ?") > session.runs_done) {
            in_run = false;
            ++session.runs_done;
            if (session.after_run) session.after_run();
        }
        if (in_run) {
            unanswered = session.picks > 0 && progress(session) == before_answer ? unanswered + 1 : 0;
            if (unanswered >= most_unanswered_tries) {
                ADD_FAILURE() << "the player's answer was not taken " << unanswered
                              << " times in a row (task " << game.task_no << ", pick "
                              << session.picks << ")";
                close_program();
                return;
            }
            before_answer = progress(session);
            if (session.before_pick) session.before_pick();
            const size_t k = static_cast<size_t>(session.picks++);
            post_answer(k < session.answers.size() ? session.answers[k] : session.rest,
                        session.second_row_first);
        } else if (runs_started < session.runs) {
            ++runs_started;
            in_run = true;
            start_run(session);
        } else if (pending_events() == 0) {  // after_run may have posted a last input
            close_program();
        }
    });
    game_main();
    set_idle_hook(nullptr);
}

std::string waiting_hint(int level, int difficulty) {
    return " Level " + std::to_string(level) + ", Stufe " + std::to_string(difficulty) + ": " +
           cell_title(level, difficulty) + " — wähle und drücke START!";
}
