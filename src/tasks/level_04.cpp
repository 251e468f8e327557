// The task types of level 4: repeated addition and the small times tables, division without
// remainder, the missing divisor or dividend.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"
#include "tasks/kinds.h"

// The rows of one kind differ only in the ranges of a and b and share its helper (tasks/kinds.h);
// a missing dividend is drawn and stored as a product.

namespace {

// ---------------------------------------------------------------- difficulty 1

void task_4101() {
    const int a = random_in(1, 10);
    game.lsg[game.task_no] = 3 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, a, a);
}

void task_4102() { product(1, 4, 1, 4, "\n\n\n %d   *   %d  = ??  "); }
void task_4103() { product(1, 5, 5, 9, "\n\n\n %d   *   %d  = ??  "); }
void task_4104() { product(1, 6, 1, 6, "\n\n\n %d   *   %d  = ??  "); }
void task_4105() { product(1, 7, 1, 7, "\n\n\n %d   *   %d  = ??  "); }
void task_4106() { product(1, 5, 1, 10, "\n\n\n %d   *   %d  = ??  "); }
void task_4107() { product(1, 10, 1, 5, "\n\n\n %d   *   %d  = ??  "); }

void task_4108() {
    const int a = random_in(1, 10);
    game.lsg[game.task_no] = 4 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d  +  %d = ?? ", a, a, a, a);
}

void task_4109() {
    const int a = random_in(1, 10);
    game.lsg[game.task_no] = 5 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d  +  %d  +  %d = ?? ", a, a, a, a, a);
}

// ---------------------------------------------------------------- difficulty 2

void task_4201() { quotient(1, 4, 1, 4, "\n\n\n %d   :   %d  = ?? "); }
void task_4202() { quotient(1, 5, 1, 5, "\n\n\n %d   :   %d  = ?? "); }
void task_4203() { quotient(1, 6, 1, 6, "\n\n\n %d   :   %d  = ?? "); }
void task_4204() { quotient(1, 7, 1, 7, "\n\n\n %d   :   %d  = ?? "); }
void task_4205() { quotient(1, 5, 1, 10, "\n\n\n %d   :   %d  = ?? "); }
void task_4206() { quotient(1, 10, 1, 5, "\n\n\n %d   :   %d  = ?? "); }

// ---------------------------------------------------------------- difficulty 3

void task_4301() { missing_divisor(1, 4, 1, 4, "\n\n\n %d   :   ??  = %d "); }
void task_4302() { missing_divisor(1, 5, 1, 5, "\n\n\n %d   :   ??  = %d "); }
void task_4303() { missing_divisor(1, 6, 1, 6, "\n\n\n %d   :   ??  = %d "); }
void task_4304() { missing_divisor(1, 7, 1, 7, "\n\n\n %d   :   ??  = %d "); }
void task_4305() { missing_divisor(1, 5, 1, 10, "\n\n\n %d   :   ??  = %d "); }
void task_4306() { missing_divisor(1, 10, 1, 5, "\n\n\n %d   :   ??  = %d "); }

void task_4307() { product(1, 4, 1, 4, "\n\n\n ??   :   %d  = %d "); }
void task_4308() { product(1, 5, 1, 5, "\n\n\n ??   :   %d  = %d "); }
void task_4309() { product(1, 6, 1, 6, "\n\n\n ??   :   %d  = %d "); }
void task_4310() { product(1, 7, 1, 7, "\n\n\n ??   :   %d  = %d "); }
void task_4311() { product(1, 5, 1, 10, "\n\n\n ??   :   %d  = %d "); }
void task_4312() { product(1, 10, 1, 5, "\n\n\n ??   :   %d  = %d "); }

void task_4313() {
    const int a = random_in(1, 7);
    const int b = random_in(1, 7);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Teile %d durch %d. Ergebnis = ?? ", a * b, a);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: repeated addition, products from the small tables
    {4101, task_4101, "Drei gleiche Zahlen plus"},
    {4102, task_4102, "Mal bis 4 · 4"},
    {4103, task_4103, "Mal bis 5 · 9"},
    {4104, task_4104, "Mal bis 6 · 6"},
    {4105, task_4105, "Mal bis 7 · 7"},
    {4106, task_4106, "Mal bis 5 · 10"},
    {4107, task_4107, "Mal bis 10 · 5"},
    {4108, task_4108, "Vier gleiche Zahlen plus"},
    {4109, task_4109, "Fünf gleiche Zahlen plus"},
    // difficulty 2: division without remainder
    {4201, task_4201, "Geteilt bis 16 : 4"},
    {4202, task_4202, "Geteilt bis 25 : 5"},
    {4203, task_4203, "Geteilt bis 36 : 6"},
    {4204, task_4204, "Geteilt bis 49 : 7"},
    {4205, task_4205, "Geteilt bis 50 : 10"},
    {4206, task_4206, "Geteilt bis 50 : 5"},
    // difficulty 3: the missing divisor or dividend, division in words
    {4301, task_4301, "Teiler fehlt, bis 16 : 4"},
    {4302, task_4302, "Teiler fehlt, bis 25 : 5"},
    {4303, task_4303, "Teiler fehlt, bis 36 : 6"},
    {4304, task_4304, "Teiler fehlt, bis 49 : 7"},
    {4305, task_4305, "Teiler fehlt, bis 50 : 10"},
    {4306, task_4306, "Teiler fehlt, bis 50 : 5"},
    {4307, task_4307, "Erste Zahl fehlt, bis 16 : 4"},
    {4308, task_4308, "Erste Zahl fehlt, bis 25 : 5"},
    {4309, task_4309, "Erste Zahl fehlt, bis 36 : 6"},
    {4310, task_4310, "Erste Zahl fehlt, bis 49 : 7"},
    {4311, task_4311, "Erste Zahl fehlt, bis 50 : 5"},
    {4312, task_4312, "Erste Zahl fehlt, bis 50 : 10"},
    {4313, task_4313, "Teilen in Worten"},
};
static_assert(rows_belong_to_level(rows, 4));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Mal: das kleine Einmaleins",
    "Geteilt ohne Rest",
    "Geteilt: die fehlende Zahl",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 2,
    .cells = {
        {.answer = AnswerKind::shuffled_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::sorted_numbers, .seconds = 15, .initial_seconds = 15},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_04() { return rows; }
const CellTitles& cell_titles_level_04() { return cell_titles; }
const LevelFacts& facts_level_04() { return facts; }
