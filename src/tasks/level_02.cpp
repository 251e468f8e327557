// The task types of level 2: sums up to 28, differences within 30, three-term chains up to
// 30, half of even numbers.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// ---------------------------------------------------------------- difficulty 1

void task_2101() {
    const int a = random_in(1, 5);
    const int b = random_in(1, 5);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

void task_2102() {
    const int a = random_in(1, 10);
    const int b = random_in(1, 10);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

void task_2103() {
    const int a = random_in(5, 14);
    const int b = random_in(5, 14);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

// ---------------------------------------------------------------- difficulty 2

void task_2201() {
    int a = random_in(1, 10);
    int b = random_in(1, 10);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

void task_2202() {
    int a = random_in(15, 19);
    int b = random_in(5, 19);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

void task_2203() {
    int a = random_in(20, 29);
    int b = random_in(5, 29);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

// A sum when the second number is the larger, a difference otherwise.
void task_2204() {
    const int a = random_in(1, 30);
    const int b = random_in(1, 30);
    if (b > a) {
        game.lsg[game.task_no] = a + b;
        print_to("term", "\n\n\n %d   +   %d  = ??    ", a, b);
    } else {
        game.lsg[game.task_no] = a - b;
        print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
    }
}

// ---------------------------------------------------------------- difficulty 3

void task_2301() {
    const int a = random_in(1, 5);
    const int b = random_in(0, 7);
    const int c = random_in(1, 7);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_2302() {
    const int a = random_in(3, 8);
    const int b = random_in(0, 11);
    const int c = random_in(6, 10);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_2303() {
    const int a = random_in(7, 9);
    const int b = random_in(7, 9);
    const int c = random_in(1, 11);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_2304() {
    const int a = random_in(7, 15);
    const int b = random_in(7, 15);
    const int c = random_in(0, 11);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_2305() {
    const int a = random_in(20, 30);
    const int b = random_in(5, 10);
    const int c = random_in(5, 10);
    game.lsg[game.task_no] = a - b - c;
    print_to("term", "\n\n\n %d  -  %d  -  %d = ?? ", a, b, c);
}

void task_2306() {
    const int a = random_in(1, 15);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n %d  : 2 = ??     ", 2 * a);
}

void task_2307() {
    const int a = random_in(1, 15);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Die Hälfte von %d = ??     ", 2 * a);
}

constexpr TaskTypeRow rows[] = {
    // difficulty 1: sums up to 28
    {2101, task_2101}, {2102, task_2102}, {2103, task_2103},
    // difficulty 2: differences within 30, sum or difference by size
    {2201, task_2201}, {2202, task_2202}, {2203, task_2203}, {2204, task_2204},
    // difficulty 3: three-term chains up to 30, half of even numbers
    {2301, task_2301}, {2302, task_2302}, {2303, task_2303}, {2304, task_2304},
    {2305, task_2305}, {2306, task_2306}, {2307, task_2307},
};
static_assert(rows_belong_to_level(rows, 2));

}  // namespace

std::span<const TaskTypeRow> task_types_level_02() { return rows; }
