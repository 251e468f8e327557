// The task types of level 2, each made from scripted draws.
#include "tasks/task_case.h"

namespace {

// Pairs scripted draws with the exact question and solution they must lead to. In the first 2201
// row the draws 1 and 7 become 2 and 8, and the larger is printed first: 8 - 2 = 6. Equal draws
// have rows too, since a difference of 0 is a valid task.
const TaskCase task_cases[] = {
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

class LevelTwo : public TaskTable {};
// Hands the rows to the fixture, so a new row needs no further code.
TASK_TABLE(LevelTwo, task_cases);

}  // namespace
