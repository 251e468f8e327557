// The task types of level 8, each made from scripted draws.
#include <gtest/gtest.h>

#include "tasks/answer_form_cases.h"

namespace {

// The answer is a box of the sign panel: "<" 1, "=" 2, ">" 3.
TaskCase comparison(std::vector<int> draws, const char* question, int box) {
    return {.id = 8105, .draws = std::move(draws), .question = question, .lsg = box,
            .panel_layout = panel::comparison, .box_count = 3};
}

// The answer is a box of the operator panel: "+" 1, "-" 2, "*" 3, ":" 4.
TaskCase missing_operator(int id, std::vector<int> draws, const char* question, int box) {
    return {.id = id, .draws = std::move(draws), .question = question, .lsg = box,
            .panel_layout = panel::operators};
}

const TaskCase task_cases[] = {
    // ---- double, half, a quarter, a third; comparing
    // a = 50·(1 + 9) = 500
    {8101, {9}, "\n\n\n Das Doppelte von 500  = ??  ", 1000},
    {8101, {0}, "\n\n\n Das Doppelte von 50  = ??  ", 100},
    {8102, {0}, "\n\n\n Die Hälfte von 100  = ??  ", 50},
    {8102, {9}, "\n\n\n Die Hälfte von 1000  = ??  ", 500},
    // a = 25·4 = 100
    {8103, {3}, "\n\n\n Ein Viertel von 400  = ??  ", 100},
    {8104, {6}, "\n\n\n Ein Drittel von 210  = ??  ", 70},
    comparison({0, 998}, "\n\n\n  101  ??  1099  ", 1),
    comparison({500, 500}, "\n\n\n  601  ??  601  ", 2),
    comparison({998, 0}, "\n\n\n  1099  ??  101  ", 3),
    comparison({999, 0}, "\n\n\n  101  ??  101  ", 2),
    // Each draw once at the top of its range and once one past it, which wraps to the bottom:
    // a range one wider or narrower gives another number.
    {8101, {10}, "\n\n\n Das Doppelte von 50  = ??  ", 100},
    {8102, {10}, "\n\n\n Die Hälfte von 100  = ??  ", 50},
    {8103, {9}, "\n\n\n Ein Viertel von 1000  = ??  ", 250},
    {8103, {10}, "\n\n\n Ein Viertel von 100  = ??  ", 25},
    {8104, {9}, "\n\n\n Ein Drittel von 300  = ??  ", 100},
    {8104, {10}, "\n\n\n Ein Drittel von 30  = ??  ", 10},
    comparison({998, 999}, "\n\n\n  1099  ??  101  ", 3),
    comparison({0, 999}, "\n\n\n  101  ??  101  ", 2),

    // ---- the four operations, the missing operator
    {8201, {1, 9}, "\n\n\n  100 + 500 = ??  ", 600},
    // 100 and 500 are exchanged
    {8202, {1, 9}, "\n\n\n  500 - 100 = ??  ", 400},
    {8202, {4, 4}, "\n\n\n  250 - 250 = ??  ", 0},
    // a = 10, b = 30 are exchanged
    {8203, {1, 2}, "\n\n\n  30 * 10 = ??  ", 300},
    {8203, {5, 0}, "\n\n\n  30 * 10 = ??  ", 300},
    {8204, {5, 1}, "\n\n\n  600 : 20 = ??  ", 30},
    // a = 5, b = 10 are exchanged: the quotient is the larger one
    {8204, {0, 0}, "\n\n\n  50 : 5 = ??  ", 10},
    missing_operator(8205, {2, 3}, "\n\n\n  150 ? 200 = 350  ", 1),
    missing_operator(8206, {2, 3}, "\n\n\n  200 ? 150 = 50  ", 2),
    missing_operator(8206, {6, 6}, "\n\n\n  350 ? 350 = 0  ", 2),
    missing_operator(8207, {3, 1}, "\n\n\n  20 ? 20 = 400  ", 3),
    // a = 5, b = 30 are exchanged
    missing_operator(8208, {0, 2}, "\n\n\n  150 ? 5 = 30  ", 4),
    // the top of each range and one past it, as above
    {8201, {9, 10}, "\n\n\n  500 + 50 = ??  ", 550},
    {8201, {10, 9}, "\n\n\n  50 + 500 = ??  ", 550},
    {8202, {9, 10}, "\n\n\n  500 - 50 = ??  ", 450},
    {8202, {10, 9}, "\n\n\n  500 - 50 = ??  ", 450},
    {8203, {5, 2}, "\n\n\n  30 * 30 = ??  ", 900},
    {8203, {6, 3}, "\n\n\n  10 * 5 = ??  ", 50},
    {8204, {5, 2}, "\n\n\n  900 : 30 = ??  ", 30},
    {8204, {6, 3}, "\n\n\n  50 : 5 = ??  ", 10},
    missing_operator(8205, {9, 10}, "\n\n\n  500 ? 50 = 550  ", 1),
    missing_operator(8205, {10, 9}, "\n\n\n  50 ? 500 = 550  ", 1),
    missing_operator(8206, {9, 10}, "\n\n\n  500 ? 50 = 450  ", 2),
    missing_operator(8206, {10, 9}, "\n\n\n  500 ? 50 = 450  ", 2),
    missing_operator(8207, {5, 2}, "\n\n\n  30 ? 30 = 900  ", 3),
    missing_operator(8207, {6, 3}, "\n\n\n  10 ? 5 = 50  ", 3),
    missing_operator(8208, {5, 2}, "\n\n\n  900 ? 30 = 30  ", 4),
    missing_operator(8208, {6, 3}, "\n\n\n  50 ? 5 = 10  ", 4),

    // ---- two missing numbers
    two_numbers(8301, {0, 9}, "\n\n\n ??   +   ??  = 210   ", 60, 150, 210, 1),
    // 60 and 150 are exchanged
    two_numbers(8302, {0, 9}, "\n\n\n ??   -   ??  = 90   ", 150, 60, 90, 2),
    two_numbers(8303, {49, 0}, "\n\n\n ??   +   ??  = 510   ", 500, 10, 510, 1),
    two_numbers(8304, {4, 4}, "\n\n\n ??   -   ??  = 0   ", 50, 50, 0, 2),
    two_numbers(8304, {0, 49}, "\n\n\n ??   -   ??  = 490   ", 500, 10, 490, 2),
    // a = 80, b = 9: the first row asks for b
    two_numbers(8305, {7, 8}, "\n\n\n ??   *   ??  = 720   ", 9, 80, 720, 3),
    // a = 30, b = 4: dividend 120, divisor 30
    two_numbers(8306, {2, 3}, "\n\n\n ??   :   ??  = 4   ", 120, 30, 4, 4),
    // the top of each range and one past it, as above
    two_numbers(8301, {9, 10}, "\n\n\n ??   +   ??  = 210   ", 150, 60, 210, 1),
    two_numbers(8301, {10, 9}, "\n\n\n ??   +   ??  = 210   ", 60, 150, 210, 1),
    two_numbers(8302, {9, 10}, "\n\n\n ??   -   ??  = 90   ", 150, 60, 90, 2),
    two_numbers(8302, {10, 9}, "\n\n\n ??   -   ??  = 90   ", 150, 60, 90, 2),
    two_numbers(8303, {49, 50}, "\n\n\n ??   +   ??  = 510   ", 500, 10, 510, 1),
    two_numbers(8303, {50, 49}, "\n\n\n ??   +   ??  = 510   ", 10, 500, 510, 1),
    two_numbers(8304, {49, 50}, "\n\n\n ??   -   ??  = 490   ", 500, 10, 490, 2),
    two_numbers(8304, {50, 49}, "\n\n\n ??   -   ??  = 490   ", 500, 10, 490, 2),
    two_numbers(8305, {7, 9}, "\n\n\n ??   *   ??  = 80   ", 1, 80, 80, 3),
    two_numbers(8305, {8, 8}, "\n\n\n ??   *   ??  = 90   ", 9, 10, 90, 3),
    two_numbers(8306, {8, 9}, "\n\n\n ??   :   ??  = 1   ", 90, 90, 1, 4),
    two_numbers(8306, {9, 8}, "\n\n\n ??   :   ??  = 9   ", 90, 10, 9, 4),
};

class LevelEight : public TaskTable {};
TASK_TABLE(LevelEight, task_cases);

}  // namespace
