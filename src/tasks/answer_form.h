// How the task types of several levels ask for their answer: two missing numbers, or one
// decimal number.
#pragma once

#include "state/game_state.h"

// One number to pick in each of two rows: first and second are one valid pair, and any pair
// whose operation gives result is right.
inline void ask_two_numbers(int first, int second, int result, Operation operant) {
    const int t = game.task_no;
    game.lsg[t] = first;
    game.lsg2[t] = second;
    game.lsg3[t] = result;
    game.box_kind = boxes::two_rows;
    game.Operant = operant;
}

// The solution and how many decimals its boxes show.
inline void ask_decimal(double solution, int decimals) {
    game.lsg_real[game.task_no] = solution;
    game.box_kind = boxes::decimals;
    game.decimals = decimals;
}
