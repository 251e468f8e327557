// How the task types of several levels ask for their answer: the operation codes that name an
// operator box and combine two picks, and the answer of two missing numbers.
#pragma once

#include "shell/game_state.h"

// The operator box numbers "+", "-", "*", ":", and the same codes in Operant.
namespace operation {
constexpr int sum = 1;
constexpr int difference = 2;
constexpr int product = 3;
constexpr int quotient = 4;
}  // namespace operation

// One number to pick in each of two rows: first and second are one valid pair, and any pair
// whose operation gives result is right.
inline void ask_two_numbers(int first, int second, int result, int operant) {
    const int t = game.task_no;
    game.lsg[t] = first;
    game.lsg2[t] = second;
    game.lsg3[t] = result;
    game.box_kind = boxes::two_rows;
    game.Operant = operant;
}
