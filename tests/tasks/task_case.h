// One task type made from scripted draws, as every level's table states it: the question the
// terminal gets, the solutions and the presentation the type leaves. A level's test is its table
// and one TASK_TABLE line.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"
#include "shell/shell.h"

struct TaskCase {
    int id;
    std::vector<int> draws;                  // what game_rand() returns, in order; all are used
    const char* question;                    // exactly as printed into the terminal
    int lsg;
    int lsg2 = no_second_solution;
    std::optional<int> lsg3 = {};            // checked when given
    std::optional<double> lsg_real = {};     // checked when given, exactly
    std::optional<Operation> Operant = {};   // checked when given
    BoxKind box_kind = boxes::plain;
    PanelLayout panel_layout = panel::numbers;
    int box_count = 6;
    int decimals = 0;
};

inline void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.id; }

// The task number every case is made for: not 1, so a type that writes slot 1 is caught.
constexpr int case_task_no = 3;

// The run's presets, then the task type of the case.
inline void make_task_case(const TaskCase& c) {
    testing_reset();
    open_area_place(area_places[0]);
    game.task_count = 12;
    game.right_count = 0;
    game.level = c.id / 1000;
    game.difficulty = c.id / 100 % 10;
    begin_run();
    game.task_no = case_task_no;
    game.lsg[case_task_no] = -7;
    begin_task();
    start_task();
    script_random(c.draws);
    clear_transcript();
    generate_task(c.id);
}

inline void expect_task_case(const TaskCase& c) {
    make_task_case(c);
    const int t = case_task_no;
    EXPECT_EQ(transcript(), c.question);
    EXPECT_EQ(game.lsg[t], c.lsg);
    EXPECT_EQ(game.lsg2[t], c.lsg2);
    if (c.lsg3) { EXPECT_EQ(game.lsg3[t], *c.lsg3); }
    if (c.lsg_real) { EXPECT_EQ(game.lsg_real[t], *c.lsg_real); }
    if (c.Operant) { EXPECT_EQ(game.Operant, *c.Operant); }
    EXPECT_EQ(game.box_kind, c.box_kind);
    EXPECT_EQ(game.panel_layout, c.panel_layout);
    EXPECT_EQ(game.box_count, c.box_count);
    EXPECT_EQ(game.decimals, c.decimals);
    EXPECT_EQ(scripted_random_left(), 0) << "every scripted draw is used, no more";
}

class TaskTable : public ::testing::TestWithParam<TaskCase> {};

inline std::string task_case_name(const ::testing::TestParamInfo<TaskCase>& info) {
    return std::to_string(info.param.id) + "_" + std::to_string(info.index);
}

// Instantiates the one test over a level's table of cases.
#define TASK_TABLE(suite, cases)                                                            \
    TEST_P(suite, PrintsTheQuestionAndStoresTheSolution) { expect_task_case(GetParam()); } \
    INSTANTIATE_TEST_SUITE_P(Catalogue, suite, ::testing::ValuesIn(cases), task_case_name)
