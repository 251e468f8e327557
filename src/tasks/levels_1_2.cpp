// The task types of levels 1 and 2: small sums and differences, three-term chains, double and
// half. Every type writes lsg and prints one question; the easiest ones show counters.
#include "figures/figures.h"
#include "shell/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/draw.h"

namespace {

// ---------------------------------------------------------------- level 1, difficulty 1

void task_1101() {
    // Both bounds of draw can come up, so the two numbers run from 1 to 3 and the answer from 2 to
    // 6.
    const int a = draw(1, 3);
    const int b = draw(1, 3);
    // The answer is filed under the current task number, so game.task_no must already name a valid
    // slot of lsg when a task type runs; no type here checks it.
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
    // The counters take the numbers in printed order, b before a, so the rows match the question.
    // The last argument is 1 for the sums and 2 for the differences.
    draw_counter_rows(b, a, 1);
}

void task_1102() {
    // Zero is allowed for the second printed number only, so a question such as 2 + 0 can come up
    // while the first number is at least 1.
    const int a = draw(0, 3);
    const int b = draw(1, 3);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
    draw_counter_rows(b, a, 1);
}

void task_1103() {
    const int a = draw(1, 5);
    const int b = draw(1, 5);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
    draw_counter_rows(b, a, 1);
}

// ---------------------------------------------------------------- level 1, difficulty 2

void task_1201() {
    // The lowest a equals the highest b, so the difference can't fall below zero: 3 - 3 gives 0
    // and 6 - 1 gives 5. Widening either range would break this.
    const int a = draw(3, 6);
    const int b = draw(1, 3);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
    draw_counter_rows(a, b, 2);
}

void task_1202() {
    const int a = draw(6, 10);
    const int b = draw(1, 6);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
    draw_counter_rows(a, b, 2);
}

void task_1203() {
    int a = draw(1, 10);
    int b = draw(1, 10);
    // The order changes only how the question reads, not its answer: draws of 3 and 8 are asked as
    // 8 + 3, and lsg holds 11.
    larger_first(a, b);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", a, b);
}

void task_1204() {
    // The ranges meet at 7, which keeps the answer between 0 and 9 without reordering the numbers.
    const int a = draw(7, 10);
    const int b = draw(1, 7);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

// ---------------------------------------------------------------- level 1, difficulty 3

void task_1301() {
    const int a = draw(1, 3);
    const int b = draw(1, 3);
    const int c = draw(1, 3);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_1302() {
    const int a = draw(3, 5);
    const int b = draw(0, 2);
    const int c = draw(1, 3);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_1303() {
    // The smallest a + b is 5 and the largest c is 4, so the answer stays between 1 and 9.
    const int a = draw(4, 6);
    const int b = draw(1, 3);
    const int c = draw(0, 4);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_1304() {
    const int a = draw(2, 4);
    const int b = draw(2, 4);
    const int c = draw(1, 3);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_1305() {
    // In the worst case 7 - 3 - 4 leaves exactly 0, so neither the answer nor the step before it
    // is negative.
    const int a = draw(7, 10);
    const int b = draw(1, 3);
    const int c = draw(0, 4);
    game.lsg[game.task_no] = a - b - c;
    print_to("term", "\n\n\n %d  -  %d  -  %d = ?? ", a, b, c);
}

void task_1306() {
    const int a = draw(1, 5);
    game.lsg[game.task_no] = 2 * a;
    print_to("term", "\n\n\n Das Doppelte von %d = ??     ", a);
}

void task_1307() {
    // The half is drawn and the question shows its double, so the division always comes out whole:
    // a draw of 4 asks for half of 8 and stores 4.
    const int a = draw(1, 5);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Die Hälfte von %d = ??     ", 2 * a);
}

// ---------------------------------------------------------------- level 2, difficulty 1

void task_2101() {
    const int a = draw(1, 5);
    const int b = draw(1, 5);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

void task_2102() {
    const int a = draw(1, 10);
    const int b = draw(1, 10);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

void task_2103() {
    const int a = draw(5, 14);
    const int b = draw(5, 14);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

// ---------------------------------------------------------------- level 2, difficulty 2

void task_2201() {
    int a = draw(1, 10);
    int b = draw(1, 10);
    // This must come before the answer is stored, because the difference relies on a being the
    // larger: draws of 4 and 9 become 9 - 4, and lsg holds 5. Equal draws give 0.
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

void task_2202() {
    int a = draw(15, 19);
    // b can exceed a here, as with 15 and 19, so the ranges alone don't prevent a negative answer;
    // the reordering turns that pair into 19 - 15.
    int b = draw(5, 19);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

void task_2203() {
    int a = draw(20, 29);
    int b = draw(5, 29);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

// A sum when the second number is the larger, a difference otherwise.
void task_2204() {
    const int a = draw(1, 30);
    const int b = draw(1, 30);
    // Choosing the sign by size keeps the difference at zero or above without swapping: 12 and 20
    // ask for 12 + 20 = 32, 20 and 12 for 20 - 12 = 8. Equal numbers take the difference and give
    // 0.
    if (b > a) {
        game.lsg[game.task_no] = a + b;
        print_to("term", "\n\n\n %d   +   %d  = ??    ", a, b);
    } else {
        game.lsg[game.task_no] = a - b;
        print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
    }
}

// ---------------------------------------------------------------- level 2, difficulty 3

void task_2301() {
    const int a = draw(1, 5);
    const int b = draw(0, 7);
    const int c = draw(1, 7);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_2302() {
    const int a = draw(3, 8);
    const int b = draw(0, 11);
    const int c = draw(6, 10);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_2303() {
    const int a = draw(7, 9);
    const int b = draw(7, 9);
    // Even 7 + 7 - 11 leaves 3, so the largest c can't push the answer below zero.
    const int c = draw(1, 11);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_2304() {
    const int a = draw(7, 15);
    const int b = draw(7, 15);
    const int c = draw(0, 11);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_2305() {
    // The two subtrahends take away at most 20, the lowest a, so the answer runs from 0 to 20.
    const int a = draw(20, 30);
    const int b = draw(5, 10);
    const int c = draw(5, 10);
    game.lsg[game.task_no] = a - b - c;
    print_to("term", "\n\n\n %d  -  %d  -  %d = ?? ", a, b, c);
}

void task_2306() {
    // As the half is what gets drawn, the printed dividend is an even number from 2 to 30.
    const int a = draw(1, 15);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n %d  : 2 = ??     ", 2 * a);
}

void task_2307() {
    const int a = draw(1, 15);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Die Hälfte von %d = ??     ", 2 * a);
}

// Each row ties an id to its function. The id's digits give level, difficulty and a two-digit
// running number, so 1305 is the fifth type of level 1, difficulty 3. A new type needs a row here,
// since its function is local to this file.
constexpr TaskTypeRow rows[] = {
    // level 1, difficulty 1: sums up to 5 with counters
    {1101, task_1101}, {1102, task_1102}, {1103, task_1103},
    // level 1, difficulty 2: differences within 10, sums up to 20
    {1201, task_1201}, {1202, task_1202}, {1203, task_1203}, {1204, task_1204},
    // level 1, difficulty 3: three-term chains, double and half
    {1301, task_1301}, {1302, task_1302}, {1303, task_1303}, {1304, task_1304},
    {1305, task_1305}, {1306, task_1306}, {1307, task_1307},
    // level 2, difficulty 1: sums up to 28
    {2101, task_2101}, {2102, task_2102}, {2103, task_2103},
    // level 2, difficulty 2: differences within 30, sum or difference by size
    {2201, task_2201}, {2202, task_2202}, {2203, task_2203}, {2204, task_2204},
    // level 2, difficulty 3: three-term chains up to 30, half of even numbers
    {2301, task_2301}, {2302, task_2302}, {2303, task_2303}, {2304, task_2304},
    {2305, task_2305}, {2306, task_2306}, {2307, task_2307},
};

}  // namespace

// The span only views the table and copies nothing; it stays valid for the whole run because rows
// has static storage, and its length follows the table when rows are added.
std::span<const TaskTypeRow> task_types_levels_1_2() { return rows; }
