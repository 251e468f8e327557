/*
 * Plays whole training runs through a scripted PlayerSession and checks what they leave in the
 * global game state, the transcript and the wait log. A test sets the answers, hangs hooks on the
 * session to change settings or watch the picks, calls play_session, and then reads the results.
 * Game and logs are shared, so testing_reset and reset_game have to run before each new session,
 * also between the cases of one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/player.h"
#include "toolkit/testing.h"
#include "support/text.h"

namespace {

// googletest calls SetUp once per TEST_F, not once per case, so the tests that loop over cases
// repeat these two resets inside the loop.
class RunTrainingTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
    }
};

// The attribute makes the compiler check the arguments against templ. It needs this separate
// declaration because GCC does not accept it in this place on a definition.
std::string format(const char* templ, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* templ, ...) {
    char text[256];
    va_list args;
    va_start(args, templ);
    std::vsnprintf(text, sizeof text, templ, args);
    va_end(args);
    return text;
}

// Sets only rest, the answer for picks that session.answers does not cover, so a test can still
// list other answers to come first.
PlayerSession escaping(int level, int difficulty, int tasks) {
    PlayerSession session = silent_run(level, difficulty, tasks);
    session.rest = Answer::escape;
    return session;
}

// ---------------------------------------------------------------- the answer steps

enum class Line { none, whole, decimal, two_values, by_box_kind };
// by_box_kind is settled only after the run, from game.box_kind, because the check for level 12 at
// difficulty 3 has to accept decimals as well as whole numbers.
enum class Rows { none, sorted, distinct, two_sorted, decimals, by_box_kind };

struct CaseRow {
    int level, difficulty;
    int seconds;        // seconds_per_task after the task
    int picks;          // inputs awaited per task
    Line line;          // the solution line after the pick
    Rows rows;          // what the candidate rows look like
    int box_kind;       // set by the case, or -1
    int panel_layout;   // set by the case, or -1
};

// One row for each pair of level 1..12 and difficulty 1..3, 36 in all. The two rows that await two
// picks, 7/2 and 8/3, are also the two with a second solution and a second candidate row.
constexpr CaseRow case_rows[] = {
    {1, 1, 10, 1, Line::whole, Rows::sorted, -1, -1},
    {1, 2, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {1, 3, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {2, 1, 15, 1, Line::whole, Rows::sorted, -1, -1},
    {2, 2, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {2, 3, 15, 1, Line::whole, Rows::distinct, -1, -1},
    {3, 1, 15, 1, Line::whole, Rows::sorted, -1, -1},
    {3, 2, 15, 1, Line::whole, Rows::distinct, -1, -1},
    {3, 3, 25, 1, Line::whole, Rows::distinct, -1, -1},
    {4, 1, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {4, 2, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {4, 3, 15, 1, Line::whole, Rows::sorted, -1, -1},
    {5, 1, 10, 1, Line::none, Rows::sorted, -1, -1},
    {5, 2, 15, 1, Line::none, Rows::sorted, -1, -1},
    {5, 3, 15, 1, Line::whole, Rows::sorted, -1, -1},
    {6, 1, 10, 1, Line::whole, Rows::sorted, -1, -1},
    {6, 2, 10, 1, Line::whole, Rows::sorted, -1, -1},
    {6, 3, 15, 1, Line::whole, Rows::sorted, -1, -1},
    {7, 1, 10, 1, Line::whole, Rows::sorted, -1, 3},
    {7, 2, 25, 2, Line::two_values, Rows::two_sorted, -1, -1},
    {7, 3, 30, 1, Line::whole, Rows::distinct, -1, -1},
    {8, 1, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {8, 2, 15, 1, Line::whole, Rows::distinct, -1, -1},
    {8, 3, 10, 2, Line::two_values, Rows::two_sorted, -1, -1},
    {9, 1, 10, 1, Line::decimal, Rows::decimals, 4, -1},
    {9, 2, 10, 1, Line::decimal, Rows::decimals, 4, -1},
    {9, 3, 10, 1, Line::decimal, Rows::decimals, 4, -1},
    {10, 1, 10, 1, Line::decimal, Rows::decimals, 5, -1},
    {10, 2, 10, 1, Line::decimal, Rows::decimals, 5, -1},
    {10, 3, 10, 1, Line::decimal, Rows::decimals, 5, -1},
    {11, 1, 10, 1, Line::none, Rows::none, -1, -1},
    {11, 2, 10, 1, Line::whole, Rows::sorted, -1, -1},
    {11, 3, 10, 1, Line::none, Rows::none, -1, -1},
    {12, 1, 10, 1, Line::whole, Rows::sorted, -1, 0},
    {12, 2, 10, 1, Line::whole, Rows::distinct, -1, -1},
    {12, 3, 10, 1, Line::by_box_kind, Rows::by_box_kind, -1, -1},
};

// Slots 1..6 of a row are pairwise different, and ascending when asked.
template <typename Value>
bool row_is(const Value* row, bool ascending) {
    // Slot 0 is not looked at. All 15 pairs are compared, not just neighbours, so a row with 4 9 4
    // fails even where order does not matter; with ascending set, 4 9 7 fails as well.
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            if (row[i] == row[j] || (ascending && row[j] < row[i])) return false;
    return true;
}

bool rows_are(Rows rows) {
    const int t = 1;
    switch (rows) {
    case Rows::none: return true;
    case Rows::sorted: return row_is(game.candidates[t], true);
    case Rows::distinct: return row_is(game.candidates[t], false);
    case Rows::two_sorted: return row_is(game.candidates[t], true) && row_is(game.candidates2[t], true);
    case Rows::decimals: return row_is(game.candidates_real[t], false);
    case Rows::by_box_kind:
        return game.box_kind == boxes::decimals ? row_is(game.candidates_real[t], false) : row_is(game.candidates[t], false);
    }
    return false;
}

// Builds the text from the solution the game itself stores, so a match shows that the stored
// number was printed in the right layout, not that the sum is correct. Call it after the run and
// before the next reset.
std::string expected_line(Line line) {
    const int t = 1;
    switch (line) {
    case Line::none: return "";
    case Line::whole: return format(" \n LSG = %d ", game.lsg[t]);
    case Line::decimal: return format(" \n LSG = %2.3f ", game.lsg_real[t]);
    case Line::two_values: return format(" \n LSG = %d ; %d", game.lsg[t], game.lsg2[t]);
    case Line::by_box_kind:
        // Width 6 pads short numbers, so 1.25 is printed as a space and 1.250; the decimal form
        // here has no line break in front.
        return game.box_kind == boxes::decimals ? format(" LSG = %6.3f ", game.lsg_real[t])
                                  : format(" \n LSG = %d ", game.lsg[t]);
    }
    return "";
}

TEST_F(RunTrainingTest, EveryLevelAndDifficultyRunsItsCase) {
    for (const CaseRow& row : case_rows) {
        SCOPED_TRACE(row.level * 10 + row.difficulty);
        testing_reset();
        reset_game();
        PlayerSession session = escaping(row.level, row.difficulty, 1);
        play_session(session);
        EXPECT_EQ(game.seconds_per_task[row.level][row.difficulty], row.seconds);
        EXPECT_EQ(session.picks, row.picks);
        // Integer division drops the last two digits of the task id: 1102 gives 11, level 1 at
        // difficulty 1.
        EXPECT_EQ(game.current_task / 100, row.level * 10 + row.difficulty);
        const std::string said = transcript();
        if (row.line == Line::none) {
            EXPECT_FALSE(contains(said, "LSG ="));
        } else {
            EXPECT_TRUE(contains(said, expected_line(row.line) + "\n\n neu starten ? \n  "));
        }
        EXPECT_TRUE(rows_are(row.rows));
        if (row.box_kind != -1) { EXPECT_EQ(to_int(game.box_kind), row.box_kind); }
        if (row.panel_layout != -1) { EXPECT_EQ(to_int(game.panel_layout), row.panel_layout); }
        if (row.line != Line::two_values) { EXPECT_EQ(game.lsg2[1], no_second_solution); }
    }
}

TEST_F(RunTrainingTest, RunOpensWithBlankLinesAndResetsTheCounters) {
    PlayerSession session = escaping(1, 1, 2);
    // Puts in values that the run has to overwrite, so the checks below cannot pass on what
    // reset_game left: wrong_count must go from 5 back to 0, box_width from 1 to 120.
    session.before_start = [] {
        game.sound_on = -1;
        game.wrong_count = 5;
        game.decimals = 3;
        game.box_width = 1;
    };
    play_session(session);
    // the opening lines, straight followed by the first question
    EXPECT_NE(transcript().find("\n\n\n\n \n \n  \n\n\n "), std::string::npos);
    EXPECT_EQ(game.wrong_count, 0);
    EXPECT_EQ(game.right_count, 2);
    EXPECT_EQ(game.box_width, 120);
    EXPECT_EQ(game.wide_box_width, 150);
    // After a complete run task_no stands one past the last task, so two tasks leave 3.
    EXPECT_EQ(game.task_no, 3);
}

// Closing the window during a pick ends the run there: no further task is made or shown.
TEST_F(RunTrainingTest, ClosingTheWindowEndsTheRunAtItsNextStep) {
    PlayerSession session = escaping(1, 1, 24);
    int picks_seen = 0;
    // The third call closes the program while task 3 waits for its answer. task_no still moves on
    // to 4, but no fourth question may appear in the transcript.
    session.before_pick = [&] {
        if (++picks_seen == 3) close_program();
    };
    play_session(session);
    EXPECT_EQ(game.task_no, 4) << "the run stopped before its fourth task";
    size_t questions = 0;
    for (size_t at = transcript().find("= ??"); at != std::string::npos; at = transcript().find("= ??", at + 1))
        ++questions;
    EXPECT_EQ(questions, 3u);
}

// A child hammering the mouse and the keyboard while the game pauses after a wrong answer:
// the ring keeps at most 64 codes, the rest is dropped, and the run goes on to its end.
TEST_F(RunTrainingTest, AFloodOfInputDuringAWaitIsDroppedBeyondTheRing) {
    PlayerSession session = escaping(1, 1, 6);
    session.answers = {Answer::wrong, Answer::wrong, Answer::right};
    int most_waiting = 0;
    int floods = 0;
    set_wait_hook([&](double seconds) {
        if (seconds != 4) return;  // the pause after a wrong answer
        ++floods;
        for (int k = 0; k < 3000; ++k) {
            post_click(700, 700);
            post_key('a' + k % 26);
        }
        most_waiting = std::max(most_waiting, pending_events());
    });
    play_session(session);
    // The hook holds references to locals of this test, so it must be removed before they go out
    // of scope.
    set_wait_hook(nullptr);
    EXPECT_EQ(floods, 2);
    // The larger count of the two floods: exactly 64 shows that the ring filled up and that
    // neither flood went past it.
    EXPECT_EQ(most_waiting, 64);
    EXPECT_EQ(session.runs_done, 1);
    EXPECT_EQ(game.task_no, 7) << "all six tasks were played";
    EXPECT_TRUE(contains(transcript(), "neu starten ?"));
}

// ---------------------------------------------------------------- the choice of the task type

struct SelectionCase {
    std::vector<int> entries;        // task_table[1][1][1..3]
    std::set<int> allowed;           // task ids that may come
};

TEST_F(RunTrainingTest, OnlyEnabledTaskTypesCome) {
    // An entry of 0 enables nothing, another one names the task: {1, 0, 3} at level 1, difficulty
    // 1 allows 1101 and 1103.
    const SelectionCase cases[] = {{{0, 2, 0}, {1102}}, {{1, 0, 3}, {1101, 1103}}};
    for (const SelectionCase& c : cases) {
        testing_reset();
        reset_game();
        std::set<int> seen;
        PlayerSession session = escaping(1, 1, 24);
        session.before_start = [&] {
            game.sound_on = -1;
            for (int n = 1; n <= 3; ++n) game.task_table[1][1][n] = c.entries[n - 1];
        };
        // Collects the id of each task as its pick comes up. The check below asks that no other id
        // came, not that each allowed one did.
        session.before_pick = [&] { seen.insert(game.current_task); };
        play_session(session);
        EXPECT_EQ(session.picks, 24);
        for (int id : seen) EXPECT_TRUE(c.allowed.count(id)) << id;
    }
}

struct ChoiceErrorCase {
    std::vector<int> entries;        // task_table[1][1][1..3]
    const char* text;
};

TEST_F(RunTrainingTest, NothingToChooseEndsTheRunBeforeAnyTask) {
    const ChoiceErrorCase cases[] = {
        {{0, 0, 0},
         "\n \n Fehler Auswahl!\n Es wurden keine Aufgaben im Bereich bis 3 ausgewählt.\n Programm wurde "
         "abgebrochen. "},
        {{0, 5, 0},
         "\n \n Fehler Auswahl! \n Für diese Auswahl 5 existiert keine Aufgabe \n Spiel wurde abgebrochen."},
    };
    for (const ChoiceErrorCase& c : cases) {
        testing_reset();
        reset_game();
        PlayerSession session = escaping(1, 1, 12);
        session.before_start = [&] {
            game.sound_on = -1;
            for (int n = 1; n <= 3; ++n) game.task_table[1][1][n] = c.entries[n - 1];
        };
        play_session(session);
        EXPECT_TRUE(contains(transcript(), std::string(c.text) + "\n\n neu starten ? \n  "));
        // The last wait is the pause on the error message. No pick and a task_no still at 1 show
        // that the run ended before a task was put to the player.
        EXPECT_EQ(wait_log().back(), 3.5);
        EXPECT_EQ(session.picks, 0);
        EXPECT_EQ(game.task_no, 1);
        EXPECT_EQ(game.lsg2[1], no_second_solution);
    }
}

}  // namespace
