// The task types of level 2: sums up to 28, differences within 30, three-term chains up to
// 30, half of even numbers.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// ---------------------------------------------------------------- difficulty 1

void task_2101() {
    // Both numbers run from 1 to 5, so the sum runs from 2 to 10. It is stored at index
    // game.task_no before the open term is printed.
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
    // Starting both ranges at 5 leaves out the small sums: the answer runs from 10 to 28.
    const int a = random_in(5, 14);
    const int b = random_in(5, 14);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n %d   +   %d  = ??    ", b, a);
}

// ---------------------------------------------------------------- difficulty 2

void task_2201() {
    int a = random_in(1, 10);
    int b = random_in(1, 10);
    // Both numbers come from the same range, so b is often the larger. The swap must come before
    // the subtraction, or 3 and 8 would give -5 where 8 - 3 = 5 is meant. Equal numbers stay as
    // they are and give 0.
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n %d   -   %d  = ??    ", a, b);
}

void task_2202() {
    int a = random_in(15, 19);
    // b can exceed a, as both ranges end at 19: 15 and 18 become 18 - 15 = 3. The largest answer
    // is 19 - 5 = 14.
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
    // Choosing the sign by size keeps the answer from going negative without swapping: 12 and 20
    // give 12 + 20 = 32, while 20 and 12 give 20 - 12 = 8. Equal numbers take the else branch and
    // give 0. Each branch stores and prints its own result, so a change to one sign needs both
    // lines.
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
    // The three upper bounds add up to 29 and the lower ones to 9, which are the limits of the
    // answer.
    const int c = random_in(6, 10);
    game.lsg[game.task_no] = a + b + c;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, b, c);
}

void task_2303() {
    const int a = random_in(7, 9);
    const int b = random_in(7, 9);
    // c may be larger than a or b alone, but not than their smallest sum: 7 + 7 - 11 = 3.
    const int c = random_in(1, 11);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_2304() {
    const int a = random_in(7, 15);
    const int b = random_in(7, 15);
    // With c = 0 the answer can reach 15 + 15 = 30; the smallest is 7 + 7 - 11 = 3.
    const int c = random_in(0, 11);
    game.lsg[game.task_no] = a + b - c;
    print_to("term", "\n\n\n %d  +  %d  -  %d = ?? ", a, b, c);
}

void task_2305() {
    const int a = random_in(20, 30);
    // b and c take away at most 10 + 10, exactly the smallest a, so the answer runs from 0 to 20.
    const int b = random_in(5, 10);
    const int c = random_in(5, 10);
    game.lsg[game.task_no] = a - b - c;
    print_to("term", "\n\n\n %d  -  %d  -  %d = ?? ", a, b, c);
}

void task_2306() {
    // The answer is chosen first and the dividend built from it, so the division leaves no
    // remainder: a = 7 prints 14 : 2 and stores 7.
    const int a = random_in(1, 15);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n %d  : 2 = ??     ", 2 * a);
}

void task_2307() {
    // The same numbers as in task_2306, asked in words.
    const int a = random_in(1, 15);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Die Hälfte von %d = ??     ", 2 * a);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: sums up to 28
    {2101, task_2101, "Plus bis 10"},
    {2102, task_2102, "Plus bis 20"},
    {2103, task_2103, "Plus bis 30"},
    // difficulty 2: differences within 30, sum or difference by size
    {2201, task_2201, "Minus bis 10"},
    {2202, task_2202, "Minus bis 20"},
    {2203, task_2203, "Minus bis 30"},
    {2204, task_2204, "Plus oder minus, gemischt"},
    // difficulty 3: three-term chains up to 30, half of even numbers
    {2301, task_2301, "Drei Zahlen plus, bis 20"},
    {2302, task_2302, "Drei Zahlen plus, bis 30"},
    {2303, task_2303, "Plus, dann minus, bis 20"},
    {2304, task_2304, "Plus, dann minus, bis 30"},
    {2305, task_2305, "Zweimal minus, bis 30"},
    {2306, task_2306, "Geteilt durch 2"},
    {2307, task_2307, "Die Hälfte"},
};
// The 2 has to match the level of the ids in rows; a table that fails the check does not compile.
static_assert(rows_belong_to_level(rows, 2));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Plus bis 30",
    "Minus bis 30",
    "Drei Zahlen bis 30, Hälfte",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 1,
    .cells = {
        {.answer = AnswerKind::sorted_numbers, .seconds = 15, .initial_seconds = 15},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 15, .initial_seconds = 15},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

// This function and the two below are how code outside this file reaches the tables, whose names
// are local to it. All three hand out views of constant data that lasts as long as the program.
std::span<const TaskTypeRow> task_types_level_02() { return rows; }
const CellTitles& cell_titles_level_02() { return cell_titles; }
const LevelFacts& facts_level_02() { return facts; }
