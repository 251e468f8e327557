// generate_task's entry and dispatch, the draw helper, and whole tasks as the run makes them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "run/run.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "tasks/fix_ups.h"
#include "tasks/tasks.h"
#include "tasks/run_as_played.h"
#include "toolkit/testing.h"

namespace {

// Checks how generate_task turns a task id and a queue of scripted draws into the global game
// record. Before each test the fixture resets the toolkit, opens the drawing area, fills the type
// and time tables and starts at task 1 of 12 with none right. A test then scripts its draws,
// generates a task and reads the outcome from game, the transcript or the number of draws left.
// The last test goes through make_as_the_run_does instead, and picks its check by the panel and
// box kind the task has set.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_area_place(area_places[0]);
        fill_task_tables();
        fill_seconds_per_task();
        game.task_count = 12;
        game.right_count = 0;
        game.task_no = 1;
    }
};

TEST_F(Catalogue, SuccessRatioIsRefreshedBeforeTheTask) {
    // 3 right out of the fixture's 12 tasks gives 3 / 12 = 0.25.
    game.right_count = 3;
    script_random({0, 0});
    generate_task(1101);
    EXPECT_DOUBLE_EQ(game.success_ratio, 0.25);
}

TEST_F(Catalogue, SuccessRatioIsZeroWithoutTasks) {
    // The stale 0.5 shows whether the ratio is written at all. With 3 right and 0 tasks a plain
    // floating-point division would give infinity, so the zero count needs its own case.
    game.success_ratio = 0.5;
    game.task_count = 0;
    game.right_count = 3;
    script_random({0, 0});
    generate_task(1101);
    EXPECT_EQ(game.success_ratio, 0.0);
}

TEST_F(Catalogue, IdWithoutTypeChangesNothingButTheSuccessRatio) {
    // 1104, 1205 and 1308 follow the last types of level 1; 1100 and 2000 have task number 0; 0
    // and -1101 have no valid level.
    for (int id : {1104, 1205, 1308, 2104, 1100, 2000, 0, -1101}) {
        // The marks are set again for each id, so one id's result cannot hide another's. 6 / 12 =
        // 0.5 is the one change expected.
        game.right_count = 6;
        game.success_ratio = 0.0;
        game.lsg[1] = 41;
        game.lsg2[1] = no_second_solution;
        game.lsg3[1] = 42;
        game.lsg_real[1] = 4.5;
        game.box_kind = boxes::plain;
        game.panel_layout = panel::numbers;
        game.box_count = 6;
        // Three draws are queued so that even a single one consumed shows in the count left.
        script_random({1, 2, 3});
        clear_transcript();
        generate_task(id);
        EXPECT_DOUBLE_EQ(game.success_ratio, 0.5) << id;
        EXPECT_FALSE(task_type_exists(id)) << id;
        EXPECT_EQ(game.lsg[1], 41) << id;
        EXPECT_EQ(game.lsg2[1], no_second_solution) << id;
        EXPECT_EQ(game.lsg3[1], 42) << id;
        EXPECT_EQ(game.lsg_real[1], 4.5) << id;
        EXPECT_EQ(game.box_kind, boxes::plain) << id;
        EXPECT_EQ(game.panel_layout, panel::numbers) << id;
        EXPECT_EQ(game.box_count, 6) << id;
        EXPECT_EQ(transcript(), "") << id;
        EXPECT_EQ(scripted_random_left(), 3) << id << " draws nothing";
    }
}

// A level is built whole or not yet: every task number of a built level has its type, and no
// id past a difficulty's count has one.
TEST_F(Catalogue, EveryTaskNumberOfABuiltLevelHasItsType) {
    int built_levels = 0;
    for (int level = 1; level <= max_level; ++level) {
        // An id is level * 1000 + difficulty * 100 + number, so this asks for the level's very
        // first type and lets it stand for the whole level.
        const bool built = task_type_exists(level * 1000 + 101);
        built_levels += built;
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) {
            const int first = level * 1000 + difficulty * 100;
            const int count = game.task_type_count[level][difficulty];
            for (int n = 1; n <= count; ++n)
                EXPECT_EQ(task_type_exists(first + n), built) << first + n;
            // The ids just outside 1..count, number count + 1 and number 0, must have no type even
            // in a built level.
            EXPECT_FALSE(task_type_exists(first + count + 1)) << first + count + 1;
            EXPECT_FALSE(task_type_exists(first)) << first;
        }
    }
    // Without this an empty catalogue would pass, since every level would then count as not built.
    EXPECT_GE(built_levels, 2);
}

TEST_F(Catalogue, RandomInCoversItsInclusiveRange) {
    struct RangeCase {
        int m, n;
        std::vector<int> values, expected;
    };
    // The expected values follow m + value % (n - m + 1). For 20..30 the width is 11: draw 10
    // gives 30, 11 wraps to 20, and 32767 % 11 = 9 gives 29.
    const RangeCase cases[] = {
        {1, 3, {0, 1, 2, 3}, {1, 2, 3, 1}},
        {0, 3, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 0}},
        {20, 30, {0, 10, 11, 32767}, {20, 30, 20, 20 + 32767 % 11}},
    };
    for (const RangeCase& c : cases) {
        script_random(c.values);
        for (int expected : c.expected) EXPECT_EQ(random_in(c.m, c.n), expected) << c.m << ".." << c.n;
    }
}

// Slots count from 1, and the search stops at box_count, so values left in higher slots do not
// count as offered.
bool row_holds(const int* row, int value) {
    for (int j = 1; j <= game.box_count; ++j)
        if (row[j] == value) return true;
    return false;
}

// Compares doubles exactly: a candidate that differs from the solution by a rounding error counts
// as missing.
bool real_row_holds(const double* row, double value) {
    for (int j = 1; j <= game.box_count; ++j)
        if (row[j] == value) return true;
    return false;
}

// Whether the panel the task shows offers its solution.
bool solution_is_offered(int t) {
    // On these panels the solution is the number of a fixed choice, so only its range is checked
    // and the candidate rows are not looked at. Other layouts go on to the box kind.
    switch (game.panel_layout) {
        case panel::comparison: return game.lsg[t] >= 1 && game.lsg[t] <= 3;
        case panel::operators: return game.lsg[t] >= 1 && game.lsg[t] <= 4;
        case panel::flat_figures:
        case panel::solids:
        case panel::angles_lines: return game.lsg[t] >= 1 && game.lsg[t] <= 6;
        default: break;
    }
    switch (game.box_kind) {
        // Both rows must hold their own part of the solution; one match is not enough.
        case boxes::two_rows:
            return row_holds(game.candidates[t], game.lsg[t]) &&
                   row_holds(game.candidates2[t], game.lsg2[t]);
        case boxes::decimals:
        case boxes::decimals_whole:
            return real_row_holds(game.candidates_real[t], game.lsg_real[t]);
        default: return row_holds(game.candidates[t], game.lsg[t]);
    }
}

// Every built type, made many times from random draws as the run makes it, offers its solution.
TEST_F(Catalogue, SolutionIsAlwaysAmongTheBoxes) {
    constexpr int seeds_per_type = 80;
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> random_value(0, 32767);
    int tasks = 0;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (int n = 1; n <= game.task_type_count[level][difficulty]; ++n) {
                if (!task_type_exists(level * 1000 + difficulty * 100 + n)) continue;
                for (int seed = 0; seed < seeds_per_type; ++seed) {
                    std::vector<int> values(200);
                    for (int& v : values) v = random_value(generator);
                    // Spreads the 80 seeds over task slots 1..24, so each slot is used at least
                    // three times per type.
                    const int task_no = seed % 24 + 1;
                    make_as_the_run_does(level, difficulty, n, values, task_no);
                    ASSERT_EQ(game.current_task, level * 1000 + difficulty * 100 + n);
                    // box_count is bounded before the search uses it as its loop limit; a failed
                    // ASSERT leaves the test first.
                    ASSERT_GE(game.box_count, 1);
                    ASSERT_LE(game.box_count, max_slots);
                    ASSERT_TRUE(solution_is_offered(task_no))
                        << game.current_task << " seed " << seed << " lsg " << game.lsg[task_no];
                    ++tasks;
                }
            }
    // Types that do not exist are skipped above, so this floor of 28 * 80 = 2240 tasks keeps the
    // test from passing on too few.
    EXPECT_GE(tasks, 28 * seeds_per_type);
}

}  // namespace
