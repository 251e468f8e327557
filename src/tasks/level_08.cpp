// The task types of level 8: doubling, halving, a quarter and a third, comparing two numbers,
// the four operations with multiples of 5, 10 and 50, the missing operator and two missing
// numbers.
#include "state/game_state.h"
#include "tasks/answer_form.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// The answer is the box of an operator.
void ask_operator(Operation code) {
    game.lsg[game.task_no] = to_int(code);
    game.panel_layout = panel::operators;
}

// ---------------------------------------------------------------- difficulty 1

void task_8101() {
    const int a = 50 * random_in(1, 10);
    game.lsg[game.task_no] = 2 * a;
    print_to("term", "\n\n\n Das Doppelte von %d  = ??  ", a);
}

void task_8102() {
    const int a = 50 * random_in(1, 10);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Die Hälfte von %d  = ??  ", 2 * a);
}

void task_8103() {
    const int a = 25 * random_in(1, 10);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Ein Viertel von %d  = ??  ", 4 * a);
}

void task_8104() {
    const int a = 10 * random_in(1, 10);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Ein Drittel von %d  = ??  ", 3 * a);
}

// The answer is the box of the sign: "<" 1, "=" 2, ">" 3.
void task_8105() {
    const int a = random_in(101, 1099);
    const int b = random_in(101, 1099);
    game.lsg[game.task_no] = a < b ? 1 : a == b ? 2 : 3;
    game.box_count = 3;
    game.panel_layout = panel::comparison;
    print_to("term", "\n\n\n  %d  ??  %d  ", a, b);
}

// ---------------------------------------------------------------- difficulty 2

void task_8201() {
    const int a = 50 * random_in(1, 10);
    const int b = 50 * random_in(1, 10);
    game.lsg[game.task_no] = a + b;
    print_to("term", "\n\n\n  %d + %d = ??  ", a, b);
}

void task_8202() {
    int a = 50 * random_in(1, 10);
    int b = 50 * random_in(1, 10);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n  %d - %d = ??  ", a, b);
}

void task_8203() {
    int a = 5 * random_in(1, 6);
    int b = 10 * random_in(1, 3);
    larger_first(a, b);
    game.lsg[game.task_no] = a * b;
    print_to("term", "\n\n\n  %d * %d = ??  ", a, b);
}

// The dividend is the product; the quotient is the larger factor.
void task_8204() {
    int a = 5 * random_in(1, 6);
    int b = 10 * random_in(1, 3);
    larger_first(a, b);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n  %d : %d = ??  ", a * b, b);
}

void task_8205() {
    const int a = 50 * random_in(1, 10);
    const int b = 50 * random_in(1, 10);
    ask_operator(operation::sum);
    print_to("term", "\n\n\n  %d ? %d = %d  ", a, b, a + b);
}

void task_8206() {
    int a = 50 * random_in(1, 10);
    int b = 50 * random_in(1, 10);
    larger_first(a, b);
    ask_operator(operation::difference);
    print_to("term", "\n\n\n  %d ? %d = %d  ", a, b, a - b);
}

void task_8207() {
    int a = 5 * random_in(1, 6);
    int b = 10 * random_in(1, 3);
    larger_first(a, b);
    ask_operator(operation::product);
    print_to("term", "\n\n\n  %d ? %d = %d  ", a, b, a * b);
}

void task_8208() {
    int a = 5 * random_in(1, 6);
    int b = 10 * random_in(1, 3);
    larger_first(a, b);
    ask_operator(operation::quotient);
    print_to("term", "\n\n\n  %d ? %d = %d  ", a * b, b, a);
}

// ---------------------------------------------------------------- difficulty 3
// Two missing numbers, one picked in each row.

void task_8301() {
    const int a = 50 + 10 * random_in(1, 10);
    const int b = 50 + 10 * random_in(1, 10);
    ask_two_numbers(a, b, a + b, operation::sum);
    print_to("term", "\n\n\n ??   +   ??  = %d   ", a + b);
}

void task_8302() {
    int a = 50 + 10 * random_in(1, 10);
    int b = 50 + 10 * random_in(1, 10);
    larger_first(a, b);
    ask_two_numbers(a, b, a - b, operation::difference);
    print_to("term", "\n\n\n ??   -   ??  = %d   ", a - b);
}

void task_8303() {
    const int a = 10 * random_in(1, 50);
    const int b = 10 * random_in(1, 50);
    ask_two_numbers(a, b, a + b, operation::sum);
    print_to("term", "\n\n\n ??   +   ??  = %d   ", a + b);
}

void task_8304() {
    int a = 10 * random_in(1, 50);
    int b = 10 * random_in(1, 50);
    larger_first(a, b);
    ask_two_numbers(a, b, a - b, operation::difference);
    print_to("term", "\n\n\n ??   -   ??  = %d   ", a - b);
}

// The first row asks for the second random value.
void task_8305() {
    const int a = 10 * random_in(1, 8);
    const int b = random_in(1, 9);
    ask_two_numbers(b, a, a * b, operation::product);
    print_to("term", "\n\n\n ??   *   ??  = %d   ", a * b);
}

// The first row asks for the dividend a·b, the second for the divisor a.
void task_8306() {
    const int a = 10 * random_in(1, 9);
    const int b = random_in(1, 9);
    ask_two_numbers(a * b, a, b, operation::quotient);
    print_to("term", "\n\n\n ??   :   ??  = %d   ", b);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: double, half, a quarter, a third; comparing two numbers
    {8101, task_8101, "Das Doppelte von 50er-Zahlen"},
    {8102, task_8102, "Die Hälfte bis 1000"},
    {8103, task_8103, "Ein Viertel"},
    {8104, task_8104, "Ein Drittel"},
    {8105, task_8105, "Zahlen vergleichen: <, = oder >"},
    // difficulty 2: the four operations with multiples of 5, 10 and 50; the missing operator
    {8201, task_8201, "Plus mit 50er-Zahlen"},
    {8202, task_8202, "Minus mit 50er-Zahlen"},
    {8203, task_8203, "Mal mit 5ern und 10ern"},
    {8204, task_8204, "Geteilt mit 5ern und 10ern"},
    {8205, task_8205, "Rechenzeichen: plus"},
    {8206, task_8206, "Rechenzeichen: minus"},
    {8207, task_8207, "Rechenzeichen: mal"},
    {8208, task_8208, "Rechenzeichen: geteilt"},
    // difficulty 3: two missing numbers
    {8301, task_8301, "Zwei Zehnerzahlen bis 150: plus"},
    {8302, task_8302, "Zwei Zehnerzahlen bis 150: minus"},
    {8303, task_8303, "Zwei Zehnerzahlen bis 500: plus"},
    {8304, task_8304, "Zwei Zehnerzahlen bis 500: minus"},
    {8305, task_8305, "Zwei Zahlen: mal mit Zehnern"},
    {8306, task_8306, "Zwei Zahlen: geteilt durch Zehner"},
};
static_assert(rows_belong_to_level(rows, 8));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Doppelt, Teile, Vergleichen",
    "Rechnen mit runden Zahlen",
    "Zwei Zahlen fehlen, bis 1000",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 3,
    .cells = {
        {.answer = AnswerKind::shuffled_number_run, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 15, .initial_seconds = 15},
        {.answer = AnswerKind::two_values, .seconds = 10, .initial_seconds = 10},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_08() { return rows; }
const CellTitles& cell_titles_level_08() { return cell_titles; }
const LevelFacts& facts_level_08() { return facts; }
