// The task types of level 6, each made from scripted draws, and the 0 · 0 task as the run
// offers it.
#include <gtest/gtest.h>

#include "tasks/task_case.h"
#include "shell/shell.h"

namespace {

// Most cases script a value past the width of its range, so a range of the wrong width shows.
const TaskCase task_cases[] = {
    {6101, {65}, "\n\n\n 33  +  33  +  33 = ?? ", 99},
    // 6102: a = 1 + 13 % 7 = 7, b = 3
    {6102, {13, 2}, "\n\n\n 7   *   3  = ??  ", 21},
    {6103, {7, 8}, "\n\n\n 8   *   1  = ??  ", 8},
    {6104, {13, 8}, "\n\n\n 5   *   9  = ??  ", 45},
    {6105, {19, 9}, "\n\n\n 10   *   10  = ??  ", 100},
    {6106, {49}, "\n\n\n 25  +  25  +  25  +  25 = ?? ", 100},
    {6107, {26}, "\n\n\n 7  +  7  +  7  +  7  +  7 = ?? ", 35},
    {6108, {99}, "\n\n\n 50 ist die Hälfte von ?? ", 100},
    {6109, {61}, "\n\n\n 24 ist das Doppelte von ?? ", 12},
    // 6110: a = 1 + 25 % 20 = 6, b = 2 + 2 % 4 = 4; printed a·b, a
    {6110, {25, 2}, "\n\n\n Wie viel mal größer ist  24  als  6 ?", 4},
    {6110, {19, 7}, "\n\n\n Wie viel mal größer ist  100  als  20 ?", 5},
    // both factors start at 0
    {6111, {0, 0}, "\n\n\n Multipliziere 0 mit 0; Ergebnis = ?", 0},
    {6111, {14, 10}, "\n\n\n Multipliziere 3 mit 10; Ergebnis = ?", 30},

    // 6201: a = 3, b = 4; printed a·b, b
    {6201, {9, 3}, "\n\n\n 12   :   4  = ?? ", 3},
    {6202, {7, 8}, "\n\n\n 8   :   1  = ?? ", 8},
    {6203, {17, 8}, "\n\n\n 81   :   9  = ?? ", 9},
    {6204, {13, 9}, "\n\n\n 40   :   10  = ?? ", 4},
    {6205, {5, 6}, "\n\n\n 50   :   5  = ?? ", 10},
    {6206, {16, 1}, "\n\n\n Teile 14 durch 2; Ergebnis = ?", 7},
    {6207, {12, 7}, "\n\n\n Dividiere 24 durch 8; Ergebnis = ?", 3},
    // a = 3, b = 4: 3 is the fourth part of 12
    {6208, {12, 3}, "\n\n\n Der wievielte Teil ist 3 von 12; Ergebnis = ?", 4},

    {6301, {5, 6, 4}, "\n\n\n  10 + 5 - 5 = ??  ", 10},
    {6302, {10, 14, 9}, "\n\n\n  15 + 8 - 10 = ??  ", 13},
    {6303, {4, 6, 12}, "\n\n\n 6 * 3 + 14 = ??   ", 32},
    // multiplication first: 2 + 3 · 4, not (2 + 3) · 4
    {6304, {13, 1, 2}, "\n\n\n 2 + 3 * 4 = ??   ", 14},
    {6304, {12, 4, 4}, "\n\n\n 14 + 6 * 6 = ??   ", 50},
    {6305, {0, 0, 14}, "\n\n\n 4 * 4 - 16 = ??   ", 0},
    {6305, {5, 4, 15}, "\n\n\n 9 * 8 - 2 = ??   ", 70},
    // 6306: a = 4, b = 7; printed a·b, a
    {6306, {13, 6}, "\n\n\n 28   :   ??  = 4 ", 7},
    {6307, {4, 6}, "\n\n\n 54   :   ??  = 9 ", 6},
    {6308, {10, 5}, "\n\n\n 1   *   6  = ??  ", 6},
    {6309, {4, 7}, "\n\n\n 10   *   8  = ??  ", 80},
    {6310, {2, 4, 17}, "\n\n\n Multipliziere 3 mit 5 und addiere 10. \n Ergebnis = ?", 25},
    // the smallest 6311 can make: 5 · 5 − 12
    {6311, {0, 0, 10}, "\n\n\n Multipliziere 5 mit 5 und subtrahiere 12. \n Ergebnis = ?", 13},
    {6311, {3, 7, 11}, "\n\n\n Multipliziere 8 mit 8 und subtrahiere 2. \n Ergebnis = ?", 62},
    // ---- each draw once at the top of its range and once one past it, which wraps to the
    // bottom: a range one wider or narrower gives another number
    {6102, {6, 7}, "\n\n\n 7   *   1  = ??  ", 7},
    {6102, {7, 6}, "\n\n\n 1   *   7  = ??  ", 7},
    {6103, {8, 7}, "\n\n\n 1   *   8  = ??  ", 8},
    {6104, {8, 9}, "\n\n\n 9   *   1  = ??  ", 9},
    {6104, {9, 8}, "\n\n\n 1   *   9  = ??  ", 9},
    {6105, {9, 10}, "\n\n\n 10   *   1  = ??  ", 10},
    {6105, {10, 9}, "\n\n\n 1   *   10  = ??  ", 10},
    {6111, {10, 11}, "\n\n\n Multipliziere 10 mit 0; Ergebnis = ?", 0},
    {6111, {11, 10}, "\n\n\n Multipliziere 0 mit 10; Ergebnis = ?", 0},
    {6201, {6, 7}, "\n\n\n 7   :   1  = ?? ", 7},
    {6201, {7, 6}, "\n\n\n 7   :   7  = ?? ", 1},
    {6202, {8, 7}, "\n\n\n 8   :   8  = ?? ", 1},
    {6203, {8, 9}, "\n\n\n 9   :   1  = ?? ", 9},
    {6203, {9, 8}, "\n\n\n 9   :   9  = ?? ", 1},
    {6204, {9, 10}, "\n\n\n 10   :   1  = ?? ", 10},
    {6204, {10, 9}, "\n\n\n 10   :   10  = ?? ", 1},
    {6205, {6, 5}, "\n\n\n 50   :   10  = ?? ", 5},
    {6206, {9, 10}, "\n\n\n Teile 10 durch 1; Ergebnis = ?", 10},
    {6206, {10, 9}, "\n\n\n Teile 10 durch 10; Ergebnis = ?", 1},
    {6207, {9, 10}, "\n\n\n Dividiere 10 durch 1; Ergebnis = ?", 10},
    {6207, {10, 9}, "\n\n\n Dividiere 10 durch 10; Ergebnis = ?", 1},
    {6208, {9, 10}, "\n\n\n Der wievielte Teil ist 10 von 10; Ergebnis = ?", 1},
    {6208, {10, 9}, "\n\n\n Der wievielte Teil ist 1 von 10; Ergebnis = ?", 10},
    {6301, {6, 5, 5}, "\n\n\n  5 + 10 - 1 = ??  ", 14},
    {6302, {10, 11, 9}, "\n\n\n  15 + 5 - 10 = ??  ", 10},
    {6302, {11, 10, 10}, "\n\n\n  5 + 15 - 1 = ??  ", 19},
    {6303, {4, 5, 12}, "\n\n\n 6 * 2 + 14 = ??   ", 26},
    {6303, {5, 4, 13}, "\n\n\n 2 * 6 + 2 = ??   ", 14},
    {6304, {12, 5, 4}, "\n\n\n 14 + 2 * 6 = ??   ", 26},
    {6304, {13, 4, 5}, "\n\n\n 2 + 6 * 2 = ??   ", 14},
    {6305, {5, 6, 14}, "\n\n\n 9 * 4 - 16 = ??   ", 20},
    {6305, {6, 5, 15}, "\n\n\n 4 * 9 - 2 = ??   ", 34},
    {6306, {9, 10}, "\n\n\n 10   :   ??  = 10 ", 1},
    {6306, {10, 9}, "\n\n\n 10   :   ??  = 1 ", 10},
    {6307, {4, 5}, "\n\n\n 45   :   ??  = 9 ", 5},
    {6307, {5, 4}, "\n\n\n 45   :   ??  = 5 ", 9},
    {6308, {9, 10}, "\n\n\n 10   *   1  = ??  ", 10},
    {6308, {10, 9}, "\n\n\n 1   *   10  = ??  ", 10},
    {6309, {4, 5}, "\n\n\n 10   *   6  = ??  ", 60},
    {6309, {5, 4}, "\n\n\n 6   *   10  = ??  ", 60},
    {6310, {9, 10, 8}, "\n\n\n Multipliziere 10 mit 1 und addiere 10. \n Ergebnis = ?", 20},
    {6310, {10, 9, 9}, "\n\n\n Multipliziere 1 mit 10 und addiere 2. \n Ergebnis = ?", 12},
    {6311, {3, 4, 10}, "\n\n\n Multipliziere 8 mit 5 und subtrahiere 12. \n Ergebnis = ?", 28},
    {6311, {4, 3, 11}, "\n\n\n Multipliziere 5 mit 8 und subtrahiere 2. \n Ergebnis = ?", 38},
};

class LevelSix : public TaskTable {};
TASK_TABLE(LevelSix, task_cases);

// 0 · 0 is asked as the run asks it, and 0 is among the boxes whatever the candidate shift.
TEST(ZeroTimesZero, ItsSolutionIsAmongTheBoxes) {
    for (int shift_value = 0; shift_value < 12; ++shift_value) {
        SCOPED_TRACE(shift_value);
        testing_reset();
        open_area_place(area_places[0]);
        game.task_count = 12;
        game.level = 6;
        game.difficulty = 1;
        begin_run();
        game.task_no = 2;
        begin_task();
        start_task();
        script_random({0, 0, shift_value});
        clear_transcript();
        game.current_task = 11;
        prepare_task();
        ASSERT_EQ(transcript(), "\n\n\n Multipliziere 0 mit 0; Ergebnis = ?");
        ASSERT_EQ(game.lsg[2], 0);
        int zeros = 0;
        for (int slot = 1; slot <= game.box_count; ++slot) zeros += game.candidates[2][slot] == 0;
        EXPECT_EQ(zeros, 1);
    }
}

}  // namespace
