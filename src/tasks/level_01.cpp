// The task types of level 1: sums up to 5 with counters, differences within 10, three-term
// chains, double and half.
#include "figures/figures.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// ---------------------------------------------------------------- difficulty 1

void task_1101() {
    // The solution goes into game.lsg at index game.task_no, which is read here and not advanced.
    // The text shows the term with its result left open, so the answer has to be stored
    // separately: with a = 2 and b = 3 the term reads 3 + 2 and 5 is stored.
    const int a = random_in(1, 3);
    const int b = random_in(1, 3);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
    // The rows take the numbers in the order of the printed term, b before a, so change both calls
    // together. The sums pass 1 as the last argument, the differences of difficulty 2 pass 2.
    draw_counter_rows(b, a, 1);
}

void task_1102() {
    // Only a can be 0, and a is printed second: the term can read 2 + 0 but does not begin with 0.
    const int a = random_in(0, 3);
    const int b = random_in(1, 3);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
    draw_counter_rows(b, a, 1);
}

void task_1103() {
    const int a = random_in(1, 5);
    const int b = random_in(1, 5);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
    draw_counter_rows(b, a, 1);
}

// ---------------------------------------------------------------- difficulty 2

void task_1201() {
    // The range of a starts where that of b ends, so the difference stays at 0 or above: 3 - 3 = 0
    // is the smallest, 6 - 1 = 5 the largest.
    const int a = random_in(3, 6);
    const int b = random_in(1, 3);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
    draw_counter_rows(a, b, 2);
}

void task_1202() {
    const int a = random_in(6, 10);
    const int b = random_in(1, 6);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
    draw_counter_rows(a, b, 2);
}

void task_1203() {
    int a = random_in(1, 10);
    int b = random_in(1, 10);
    // The swap only changes how the term reads, since the sum is the same either way: 4 and 9
    // become 9 + 4, and 13 is stored.
    larger_first(a, b);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", a, b);
}

void task_1204() {
    const int a = random_in(7, 10);
    const int b = random_in(1, 7);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

// ---------------------------------------------------------------- difficulty 3

void task_1301() {
    const int a = random_in(1, 3);
    const int b = random_in(1, 3);
    const int c = random_in(1, 3);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_1302() {
    const int a = random_in(3, 5);
    const int b = random_in(0, 2);
    const int c = random_in(1, 3);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_1303() {
    const int a = random_in(4, 6);
    const int b = random_in(1, 3);
    // Even the smallest sum, 4 + 1, exceeds the largest c, so the answer runs from 1 to 9.
    const int c = random_in(0, 4);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_1304() {
    const int a = random_in(2, 4);
    const int b = random_in(2, 4);
    const int c = random_in(1, 3);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_1305() {
    const int a = random_in(7, 10);
    const int b = random_in(1, 3);
    // The largest b and c together, 3 + 4, equal the smallest a, so the answer can fall to 0 but
    // not below. Raising either upper bound alone would allow negative answers.
    const int c = random_in(0, 4);
    game.lsg[game.task_no] = a - b - c;
    print_to("term", "\n\n\n %d  -  %d  -  %d = ?? ", a, b, c);
}

void task_1306() {
    const int a = random_in(1, 5);
    game.lsg[game.task_no] = 2 * a;
    print_to("term", "\n\n\n Das Doppelte von %d = ??     ", a);
}

void task_1307() {
    const int a = random_in(1, 5);
    game.lsg[game.task_no] = a;
    // Doubling a for the text keeps the printed number even, so its half is whole: a = 4 prints 8
    // and stores 4.
    print_to("term", "\n\n\n Die Hälfte von %d = ??     ", 2 * a);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: sums up to 5 with counters
    {1101, task_1101, "Plus bis 6 mit Plättchen"},
    {1102, task_1102, "Plus bis 6, auch mit 0, mit Plättchen"},
    {1103, task_1103, "Plus bis 10 mit Plättchen"},
    // difficulty 2: differences within 10, sums up to 20
    {1201, task_1201, "Minus bis 6 mit Plättchen"},
    {1202, task_1202, "Minus bis 10 mit Plättchen"},
    {1203, task_1203, "Plus bis 20"},
    {1204, task_1204, "Minus bis 10"},
    // difficulty 3: three-term chains, double and half
    {1301, task_1301, "Drei Zahlen plus, bis 9"},
    {1302, task_1302, "Drei Zahlen plus, bis 10"},
    {1303, task_1303, "Plus, dann minus, bis 9"},
    {1304, task_1304, "Plus, dann minus, bis 8"},
    {1305, task_1305, "Zweimal minus, bis 10"},
    {1306, task_1306, "Das Doppelte"},
    {1307, task_1307, "Die Hälfte"},
};
// Checked while compiling, which is why rows is constexpr: a table that fails stops the build.
static_assert(rows_belong_to_level(rows, 1));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Plus bis 10 mit Plättchen",
    "Minus bis 10, Plus bis 20",
    "Drei Zahlen, Doppelt, Hälfte",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 1,
    .cells = {
        {.answer = AnswerKind::sorted_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 10, .initial_seconds = 10},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

// The span only points into rows and owns nothing. It stays valid because rows lives as long as
// the program.
std::span<const TaskTypeRow> task_types_level_01() { return rows; }
const CellTitles& cell_titles_level_01() { return cell_titles; }
const LevelFacts& facts_level_01() { return facts; }
