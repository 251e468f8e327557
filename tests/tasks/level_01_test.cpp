// The task types of level 1, each made from scripted draws, and the counters some of them show.
#include <gtest/gtest.h>

#include <vector>

#include "figures/figures.h"
#include "tasks/task_case.h"
#include "shell/shell.h"

namespace {

// Feeds fixed draws to the task types of level 1 and checks the question, the solution and the
// counters drawn beside some of them. Each table row holds an id, its draws in the order they are
// used, the printed text and the solution, and TASK_TABLE runs the rows. The Counters tests then
// generate a task, or call draw_counter_rows directly, and probe single pixels of the main area.
// White probes matter as much as coloured ones, because they show where a group ends.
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
    // ---- each draw once at the top of its range and once one past it, which wraps to the
    // bottom: a range one wider or narrower gives another number
    {1101, {2, 3}, "\n\n\n 1   +   3  = ??    ", 4},
    {1101, {3, 2}, "\n\n\n 3   +   1  = ??    ", 4},
    {1102, {3, 3}, "\n\n\n 1   +   3  = ??    ", 4},
    {1102, {4, 2}, "\n\n\n 3   +   0  = ??    ", 3},
    {1103, {4, 5}, "\n\n\n 1   +   5  = ??    ", 6},
    {1103, {5, 4}, "\n\n\n 5   +   1  = ??    ", 6},
    {1201, {3, 3}, "\n\n\n 6   -   1  = ??    ", 5},
    {1201, {4, 2}, "\n\n\n 3   -   3  = ??    ", 0},
    {1202, {4, 6}, "\n\n\n 10   -   1  = ??    ", 9},
    {1202, {5, 5}, "\n\n\n 6   -   6  = ??    ", 0},
    {1203, {9, 10}, "\n\n\n 10   +   1  = ??    ", 11},
    {1203, {10, 9}, "\n\n\n 10   +   1  = ??    ", 11},
    {1204, {3, 7}, "\n\n\n 10   -   1  = ??    ", 9},
    {1204, {4, 6}, "\n\n\n 7   -   7  = ??    ", 0},
    {1301, {2, 3, 2}, "\n\n\n 3  +  1  +  3 = ?? ", 7},
    {1301, {3, 2, 3}, "\n\n\n 1  +  3  +  1 = ?? ", 5},
    {1302, {2, 3, 2}, "\n\n\n 5  +  0  +  3 = ?? ", 8},
    {1302, {3, 2, 3}, "\n\n\n 3  +  2  +  1 = ?? ", 6},
    {1303, {2, 3, 4}, "\n\n\n 6  +  1  -  4 = ?? ", 3},
    {1303, {3, 2, 5}, "\n\n\n 4  +  3  -  0 = ?? ", 7},
    {1304, {2, 3, 2}, "\n\n\n 4  +  2  -  3 = ?? ", 3},
    {1304, {3, 2, 3}, "\n\n\n 2  +  4  -  1 = ?? ", 5},
    {1305, {3, 3, 4}, "\n\n\n 10  -  1  -  4 = ?? ", 5},
    {1305, {4, 2, 5}, "\n\n\n 7  -  3  -  0 = ?? ", 4},
    {1306, {4}, "\n\n\n Das Doppelte von 5 = ??     ", 10},
    {1306, {5}, "\n\n\n Das Doppelte von 1 = ??     ", 2},
    {1307, {4}, "\n\n\n Die Hälfte von 10 = ??     ", 5},
    {1307, {5}, "\n\n\n Die Hälfte von 2 = ??     ", 1},
};

// Adds nothing to TaskTable; it is the type handed to TASK_TABLE together with the rows above.
class LevelOne : public TaskTable {};
TASK_TABLE(LevelOne, task_cases);

// ---------------------------------------------------------------- the counters figure

struct Disc {
    // A pixel to probe and the colour it must have. With white it states that no counter covers
    // that point.
    int x, y, colour;
};

// Opens the drawing area afresh for each test, so counters drawn by an earlier test cannot satisfy
// or spoil a probe.
class Counters : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_area_place(area_places[0]);
        game.task_count = 12;
        game.task_no = 1;
    }
    // Uses EXPECT, so one run reports every wrong point with its coordinates instead of stopping
    // at the first.
    void expect_discs(const std::vector<Disc>& discs) {
        for (const Disc& d : discs)
            EXPECT_EQ(area_pixel(game.main_area, d.x, d.y), d.colour) << d.x << "," << d.y;
    }
};

// Colours are 0xRRGGBB. White is the bare background, blue the first group, cyan a second group in
// the same row and orange a second row.
constexpr int white = 0xffffff;
constexpr int blue = 0x0000ff;
constexpr int cyan = 0x00ffff;
constexpr int orange = 0xff6400;

TEST_F(Counters, WorkedExampleShowsFourCountersAndTwoInASecondRow) {
    script_random({5, 7});
    generate_task(1201);
    // Columns start at x = 50 and lie 30 apart, so the fourth counter is at 50 + 3 * 30 = 140 and
    // 170 must be empty. x = 65 lies in the gap between two discs. The 2 taken away stands in
    // orange at y = 150.
    expect_discs({{50, 100, blue}, {80, 100, blue}, {110, 100, blue}, {140, 100, blue},
                  {170, 100, white}, {65, 100, white},
                  {50, 150, orange}, {80, 150, orange}, {110, 150, white}});
}

TEST_F(Counters, SumSetsTheSecondGroupOffInTheSameRow) {
    script_random({2, 0});  // 1101: a = 3, b = 1
    generate_task(1101);
    // The question reads 1 + 3: one blue disc at 50, column 80 left free, then three cyan discs at
    // 110, 140 and 170. Nothing is drawn in the lower row.
    expect_discs({{50, 100, blue}, {80, 100, white}, {110, 100, cyan}, {140, 100, cyan},
                  {170, 100, cyan}, {200, 100, white}, {50, 150, white}});
}

TEST_F(Counters, SumWithZeroShowsNoSecondGroup) {
    script_random({0, 2});  // 1102: a = 0, b = 3
    generate_task(1102);
    // The question reads 3 + 0: after three blue discs, 140 is the free column and 170 is where a
    // second group would begin.
    expect_discs({{50, 100, blue}, {80, 100, blue}, {110, 100, blue}, {140, 100, white},
                  {170, 100, white}});
}

TEST_F(Counters, DiscHasRadiusTen) {
    // A single disc centred on (50, 100). Points 9 away in each direction are inside and points 12
    // away are outside; the rim itself is left unprobed.
    draw_counter_rows(1, 0, 1);
    expect_discs({{50, 91, blue}, {50, 109, blue}, {41, 100, blue}, {59, 100, blue},
                  {50, 112, white}, {38, 100, white}, {62, 100, white}});
}

TEST_F(Counters, OtherKindsDrawNothing) {
    for (int kind : {0, 3, -1}) {
        // The counts 4 and 2 would colour (50, 100), (140, 100) and (50, 150) in the two-row
        // picture, so white there shows that the kind alone suppresses the drawing.
        draw_counter_rows(4, 2, kind);
        expect_discs({{50, 100, white}, {140, 100, white}, {50, 150, white}, {170, 100, white}});
    }
}

}  // namespace
