// Questions that several levels ask alike, with their own ranges and their own template: a, then
// b, drawn from the given ranges, the solution stored, the template printed.
#pragma once

#include "state/game_state.h"
#include "tasks/fix_ups.h"

// a + ?? = a + b
PRINTF_LIKE(5, 0)
inline void missing_second_addend(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = b;
    print_to("term", templ, a, a + b);
}

// a - ?? = a - b
PRINTF_LIKE(5, 0)
inline void missing_subtrahend(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = b;
    print_to("term", templ, a, a - b);
}

// a * b = ??, and ?? : a = b
PRINTF_LIKE(5, 0)
inline void product(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = a * b;
    print_to("term", templ, a, b);
}

// a·b : b = ??
PRINTF_LIKE(5, 0)
inline void quotient(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = a;
    print_to("term", templ, a * b, b);
}

// a·b : ?? = a
PRINTF_LIKE(5, 0)
inline void missing_divisor(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = b;
    print_to("term", templ, a * b, a);
}
