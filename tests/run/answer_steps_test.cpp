// Every kind of answer step of the run loop, played with stand-in task types, so the rows hold
// whatever the real task types of the level do.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/player.h"
#include "tasks/stand_in.h"
#include "toolkit/testing.h"
#include "support/text.h"

namespace {

class AnswerStepsTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
        clear_stand_in_task_types();
    }
    void TearDown() override { clear_stand_in_task_types(); }
};

// One right-answered task of the level and difficulty, every type of which is the stand-in;
// the run's own draws come from the scripted values first.
PlayerSession one_task(int level, int difficulty, TaskTypeFunction stand_in, unsigned seed) {
    for (int n = 1; n <= max_task_types; ++n) put_stand_in_task_type(level * 1000 + difficulty * 100 + n, stand_in);
    PlayerSession session;
    session.level = level;
    session.difficulty = difficulty;
    session.task_count = 1;
    // The draws are scripted here, at the start of the run, and not when the session is built.
    // seed is copied because the session is played after this function has returned.
    session.before_start = [seed] {
        game.sound_on = -1;
        std::mt19937 generator(seed);
        std::vector<int> values(64);
        // The C++ standard fixes what mt19937 yields for a seed, so a seed gives the same 64
        // values, from 0 to 32767, on every platform.
        for (int& v : values) v = static_cast<int>(generator() % 32768);
        script_random(values);
    };
    return session;
}

template <typename Value>
std::vector<Value> row_of(const Value* row) {
    // Slot 0 is left out: with six boxes the row is slots 1 to 6. box_count is read at the call,
    // so this belongs after play_session.
    return std::vector<Value>(row + 1, row + 1 + game.box_count);
}

template <typename Value>
bool all_different(std::vector<Value> values) {
    // Sorting brings equal values side by side; it works on the copy, so the caller's row keeps
    // its order.
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}

template <typename Value>
bool holds(const std::vector<Value>& values, Value v) {
    // Compares exactly, for doubles too. That works for solutions such as 2.5 and 3.25, which
    // binary floating point holds without rounding.
    return std::find(values.begin(), values.end(), v) != values.end();
}

TEST_F(AnswerStepsTest, DecimalTasksOfLevelNineOfferDistinctDecimalsWithTheSolution) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        PlayerSession session = one_task(9, 2, [] {
            game.lsg_real[game.task_no] = 2.5;
            game.decimals = 1;
        }, seed);
        play_session(session);
        const std::vector<double> row = row_of(game.candidates_real[1]);
        EXPECT_EQ(game.box_kind, boxes::decimals);
        EXPECT_TRUE(all_different(row));
        EXPECT_TRUE(holds(row, 2.5));
        EXPECT_EQ(game.right_count, 1);
        // The solution line shows three decimals although the task set decimals to 1.
        EXPECT_TRUE(said(" \n LSG = 2.500 "));
    }
}

// 10104 asks for one digit (its row says so): its wrong boxes come from the solution's neighbouring digits,
// whatever the run's shift; the other types of the level take the shifted spread.
TEST_F(AnswerStepsTest, TheDigitTaskOfLevelTenTakesDigitCandidates) {
    const auto five = [] { game.lsg_real[game.task_no] = 5; };
    int spreads_with_the_digits = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        for (int id : {10104, 10101}) {
            SetUp();
            PlayerSession session = one_task(10, 1, five, seed);
            // The session's own hook is kept and called first, so the scripted draws of one_task
            // stay in force when the task table is narrowed.
            const auto before = session.before_start;
            session.before_start = [&, id] {
                before();
                // Leaves one type to draw: for 10104 slot 4 holds 4 and the others 0. The ASSERT
                // on current_task confirms it.
                for (int n = 1; n <= max_task_types; ++n) game.task_table[10][1][n] = n == id % 100 ? n : 0;
            };
            play_session(session);
            ASSERT_EQ(game.current_task, id);
            const std::vector<double> row = row_of(game.candidates_real[1]);
            EXPECT_EQ(game.box_kind, boxes::decimals_whole);
            EXPECT_TRUE(all_different(row));
            // The digits expected around a solution of 5; a shifted spread may hit them too, but
            // by chance.
            const bool digits = holds(row, 1.0) && holds(row, 3.0) && holds(row, 5.0) &&
                                holds(row, 6.0) && holds(row, 8.0);
            if (id == 10104) EXPECT_TRUE(digits);
            else spreads_with_the_digits += digits;
        }
    }
    // At least one of the eight seeds must give 10101 other boxes; otherwise the check on 10104
    // could not tell the two generators apart.
    EXPECT_LT(spreads_with_the_digits, 8) << "the spread would not always give the digits";
}

TEST_F(AnswerStepsTest, BoxNumberTasksOfLevelTwelveShowTheNumbersShuffled) {
    int in_order = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        PlayerSession session = one_task(12, 2, [] {
            game.box_kind = boxes::box_numbers;
            game.lsg[game.task_no] = 4;
        }, seed);
        play_session(session);
        std::vector<int> row = row_of(game.candidates[1]);
        // Looked at before the sort below, which would make every row count as ordered.
        in_order += std::is_sorted(row.begin(), row.end());
        std::sort(row.begin(), row.end());
        EXPECT_EQ(row, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(game.right_count, 1);
        EXPECT_TRUE(said(" \n LSG = 4 "));
    }
    // Six boxes have 720 orders, so a shuffled row is seldom sorted; up to two of the ten may be,
    // while an unshuffled row would give ten.
    EXPECT_LT(in_order, 3);
}

// A solution of 0 makes the run of consecutive values fold its non-positive steps onto twice
// the solution; the de-duplication must part them.
TEST_F(AnswerStepsTest, WholeNumberTasksOfLevelTwelveOfferDistinctSteps) {
    // Three difficulties with six seeds each make 18 sessions, each from a fresh game.
    for (int difficulty : {1, 2, 3})
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << difficulty << " seed " << seed);
            SetUp();
            PlayerSession session = one_task(12, difficulty, [] { game.lsg[game.task_no] = 0; }, seed);
            play_session(session);
            const std::vector<int> row = row_of(game.candidates[1]);
            EXPECT_TRUE(all_different(row));
            EXPECT_TRUE(holds(row, 0));
            EXPECT_EQ(game.right_count, 1);
        }
}

TEST_F(AnswerStepsTest, DecimalTasksOfLevelTwelveOfferScaledDistinctDecimals) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        PlayerSession session = one_task(12, 3, [] {
            // Here the task itself chooses decimals, at a level whose other tests offer whole
            // numbers.
            game.box_kind = boxes::decimals;
            game.decimals = 3;
            game.lsg_real[game.task_no] = 3.25;
        }, seed);
        play_session(session);
        const std::vector<double> row = row_of(game.candidates_real[1]);
        EXPECT_TRUE(all_different(row));
        EXPECT_TRUE(holds(row, 3.25));
        EXPECT_EQ(game.right_count, 1);
        EXPECT_TRUE(said(" LSG =  3.250 "));
    }
}

TEST_F(AnswerStepsTest, TwoValueTasksTakeTwoPicksAndPrintBothSolutions) {
    PlayerSession session = one_task(7, 2, [] {
        game.box_kind = boxes::two_rows;
        game.Operant = operation::sum;
        game.lsg[game.task_no] = 3;
        game.lsg2[game.task_no] = 4;
        game.lsg3[game.task_no] = 7;
    }, 1);
    play_session(session);
    // Two picks, one for each row, but a single judged task: right_count is 1. The solutions are 3
    // and 4, with their sum 7 in lsg3.
    EXPECT_EQ(session.picks, 2);
    EXPECT_TRUE(holds(row_of(game.candidates[1]), 3));
    EXPECT_TRUE(holds(row_of(game.candidates2[1]), 4));
    EXPECT_EQ(game.right_count, 1);
    EXPECT_EQ(game.wrong_count, 0);
    EXPECT_TRUE(said(" \n LSG = 3 ; 4"));
}

TEST_F(AnswerStepsTest, FigureTasksTakeOnePickOfTheSixBoxes) {
    for (PanelLayout layout : {panel::flat_figures, panel::solids, panel::angles_lines}) {
        SCOPED_TRACE(to_int(layout));
        SetUp();
        static PanelLayout chosen_layout;
        chosen_layout = layout;
        PlayerSession session = one_task(11, 1, [] {
            game.panel_layout = chosen_layout;
            game.lsg[game.task_no] = 2;
        }, 3);
        play_session(session);
        EXPECT_EQ(session.picks, 1);
        EXPECT_GE(game.lsg[1], 1);
        EXPECT_LE(game.lsg[1], 6);
        EXPECT_EQ(game.right_count, 1);
        EXPECT_FALSE(said("LSG ="));
    }
}

}  // namespace
