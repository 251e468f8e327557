// The task types of levels 1 and 2, each made from scripted draws.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "shell/game_state.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"

namespace {

// One row is a complete run of a generator: the scripted draws fix the operands, so the printed
// question and the stored solution can be given as constants.
struct TaskCase {
    int id;
    std::vector<int> draws;           // what game_rand() returns, in order
    const char* question;             // the row's template with the values filled in
    int lsg;
};

// The order of the draws matters, because each one feeds a particular operand. For 2101 the draws
// 4 and 0 give 5 and 1, and the question prints the second of them first. Types listed more than
// once cover separate cases, such as an operand of 0, equal operands or an exchange.
const TaskCase task_cases[] = {
    // 1101: a = 1 + 2 % 3 = 3, b = 1; printed b, a
    {1101, {2, 0}, "\n\n\n 1   +   3  = ??    ", 4},
    // 1102: a = 3 % 4 = 3, b = 2
    {1102, {3, 1}, "\n\n\n 2   +   3  = ??    ", 5},
    {1102, {0, 2}, "\n\n\n 3   +   0  = ??    ", 3},
    {1103, {4, 1}, "\n\n\n 2   +   5  = ??    ", 7},
    // the worked example: a = 3 + 5 % 4 = 4, b = 1 + 7 % 3 = 2
    {1201, {5, 7}, "\n\n\n 4   -   2  = ??    ", 2},
    {1202, {4, 0}, "\n\n\n 10   -   1  = ??    ", 9},
    // larger first: a = 3, b = 9 are exchanged
    {1203, {2, 8}, "\n\n\n 9   +   3  = ??    ", 12},
    {1203, {6, 6}, "\n\n\n 7   +   7  = ??    ", 14},
    {1204, {1, 6}, "\n\n\n 8   -   7  = ??    ", 1},
    {1301, {0, 1, 2}, "\n\n\n 1  +  2  +  3 = ?? ", 6},
    {1302, {1, 2, 2}, "\n\n\n 4  +  2  +  3 = ?? ", 9},
    {1303, {0, 2, 4}, "\n\n\n 4  +  3  -  4 = ?? ", 3},
    {1304, {2, 1, 0}, "\n\n\n 4  +  3  -  1 = ?? ", 6},
    {1305, {0, 2, 4}, "\n\n\n 7  -  3  -  4 = ?? ", 0},
    {1306, {3}, "\n\n\n Das Doppelte von 4 = ??     ", 8},
    {1307, {2}, "\n\n\n Die Hälfte von 6 = ??     ", 3},
    {2101, {4, 0}, "\n\n\n 1   +   5  = ??    ", 6},
    {2102, {9, 2}, "\n\n\n 3   +   10  = ??    ", 13},
    {2103, {9, 0}, "\n\n\n 5   +   14  = ??    ", 19},
    {2201, {1, 7}, "\n\n\n 8   -   2  = ??    ", 6},
    {2201, {4, 4}, "\n\n\n 5   -   5  = ??    ", 0},
    {2202, {0, 14}, "\n\n\n 19   -   15  = ??    ", 4},
    {2203, {3, 24}, "\n\n\n 29   -   23  = ??    ", 6},
    // 2204: a sum exactly when the second draw is the larger
    {2204, {2, 9}, "\n\n\n 3   +   10  = ??    ", 13},
    {2204, {9, 2}, "\n\n\n 10   -   3  = ??    ", 7},
    {2204, {4, 4}, "\n\n\n 5   -   5  = ??    ", 0},
    {2301, {4, 0, 6}, "\n\n\n 5  +  0  +  7 = ?? ", 12},
    {2302, {5, 11, 0}, "\n\n\n 8  +  11  +  6 = ?? ", 25},
    {2303, {0, 2, 10}, "\n\n\n 7  +  9  -  11 = ?? ", 5},
    {2304, {8, 1, 11}, "\n\n\n 15  +  8  -  11 = ?? ", 12},
    {2305, {10, 0, 3}, "\n\n\n 30  -  5  -  8 = ?? ", 17},
    {2305, {0, 5, 5}, "\n\n\n 20  -  10  -  10 = ?? ", 0},
    {2306, {14}, "\n\n\n 30  : 2 = ??     ", 15},
    {2307, {6}, "\n\n\n Die Hälfte von 14 = ??     ", 7},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TaskCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.id; }

class LevelsOneTwo : public ::testing::TestWithParam<TaskCase> {
protected:
    void SetUp() override {
        testing_reset();
        open_area(game.main_area, "x=10,y=180,xs=1280,ys=720,backgroundcolor=white");
        game.task_count = 12;
        game.task_no = 3;
        // No row expects -7, so a type that stores no solution, or stores it in another slot,
        // fails the comparison.
        game.lsg[3] = -7;
        // Set beforehand so that the check after the task catches a type that writes a second
        // solution here.
        game.lsg2[3] = no_second_solution;
    }
};

TEST_P(LevelsOneTwo, PrintsTheRowsQuestionAndStoresItsSolution) {
    const TaskCase& c = GetParam();
    // The draws must be in place before generate_task(), which takes its operands from them.
    script_random(c.draws);
    generate_task(c.id);
    EXPECT_EQ(transcript(), c.question);
    EXPECT_EQ(game.lsg[3], c.lsg);
    EXPECT_EQ(game.lsg2[3], no_second_solution);
    // A type that draws fewer numbers than its row lists leaves some over and fails here, even if
    // question and solution happen to match.
    EXPECT_EQ(scripted_random_left(), 0) << "every scripted draw is used, no more";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LevelsOneTwo, ::testing::ValuesIn(task_cases),
                         [](const ::testing::TestParamInfo<TaskCase>& info) {
                             // Test names must be unique within the suite, and an id can occur in
                             // several rows. The index separates them: the two rows of 1102 become
                             // 1102_1 and 1102_2.
                             return std::to_string(info.param.id) + "_" +
                                    std::to_string(info.index);
                         });

// ---------------------------------------------------------------- the counters figure

struct Disc {
    // One sampled pixel of the main area and the 0xRRGGBB colour expected there, not the extent of
    // a whole disc.
    int x, y, colour;
};

class Counters : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_area(game.main_area, "x=10,y=180,xs=1280,ys=720,backgroundcolor=white");
        game.task_count = 12;
        game.task_no = 1;
    }
    // White entries assert that no counter stands at that place. EXPECT_EQ does not stop the loop,
    // so one run reports each wrong pixel with its position.
    void expect_discs(const std::vector<Disc>& discs) {
        for (const Disc& d : discs)
            EXPECT_EQ(area_pixel(game.main_area, d.x, d.y), d.colour) << d.x << "," << d.y;
    }
};

constexpr int white = 0xffffff;
constexpr int blue = 0x0000ff;
constexpr int cyan = 0x00ffff;
constexpr int orange = 0xff6400;

TEST_F(Counters, WorkedExampleShowsFourCountersAndTwoInASecondRow) {
    script_random({5, 7});
    generate_task(1201);
    // Centres lie 30 pixels apart from x = 50, so four counters end at 140 and 170 must be empty.
    // x = 65 is midway between two centres and shows that neighbours do not touch. The 2 taken
    // away stand in the row at y = 150.
    expect_discs({{50, 100, blue}, {80, 100, blue}, {110, 100, blue}, {140, 100, blue},
                  {170, 100, white}, {65, 100, white},
                  {50, 150, orange}, {80, 150, orange}, {110, 150, white}});
}

TEST_F(Counters, SumSetsTheSecondGroupOffInTheSameRow) {
    script_random({2, 0});  // 1101: a = 3, b = 1
    generate_task(1101);
    // The question prints b first, so the blue group has 1 counter. One place (80) stays free, and
    // the 3 cyan counters start at 50 + 30 * 2 = 110.
    expect_discs({{50, 100, blue}, {80, 100, white}, {110, 100, cyan}, {140, 100, cyan},
                  {170, 100, cyan}, {200, 100, white}, {50, 150, white}});
}

TEST_F(Counters, SumWithZeroShowsNoSecondGroup) {
    script_random({0, 2});  // 1102: a = 0, b = 3
    generate_task(1102);
    // After 3 blue counters and the free place at 140, a second group would start at 50 + 30 * 4 =
    // 170, which therefore has to be white.
    expect_discs({{50, 100, blue}, {80, 100, blue}, {110, 100, blue}, {140, 100, white},
                  {170, 100, white}});
}

TEST_F(Counters, DiscHasRadiusTen) {
    draw_counter_rows(1, 0, 1);
    // The samples lie 9 pixels from the centre (50, 100) for the inside and 12 pixels from it for
    // the outside.
    expect_discs({{50, 91, blue}, {50, 109, blue}, {41, 100, blue}, {59, 100, blue},
                  {50, 112, white}, {38, 100, white}, {62, 100, white}});
}

TEST_F(Counters, OtherKindsDrawNothing) {
    // The area is not cleared between the kinds, so a disc left by one of them also fails the
    // passes after it.
    for (int kind : {0, 3, -1}) {
        draw_counter_rows(4, 2, kind);
        expect_discs({{50, 100, white}, {140, 100, white}, {50, 150, white}, {170, 100, white}});
    }
}

}  // namespace
