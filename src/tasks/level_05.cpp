// The task types of level 5: sums and differences up to 120, the missing addend or subtrahend,
// in symbols and in words.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"
#include "tasks/kinds.h"

namespace {

// ---------------------------------------------------------------- the kinds
// The rows of one kind differ only in the ranges of a and b and in their template.

// b + a = ??
PRINTF_LIKE(5, 0)
void sum(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = a + b;
    print_to("term", templ, b, a);
}

// a - b = ??, where the ranges already put the larger number first
PRINTF_LIKE(5, 0)
void difference(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = a - b;
    print_to("term", templ, a, b);
}

// a - b = ?? with the larger number first
PRINTF_LIKE(5, 0)
void difference_larger_first(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    int a = random_in(a_low, a_high);
    int b = random_in(b_low, b_high);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", templ, a, b);
}

// a + ?? = a + b with the larger number first
PRINTF_LIKE(5, 0)
void missing_second_addend_larger_first(int a_low, int a_high, int b_low, int b_high,
                                        const char* templ) {
    int a = random_in(a_low, a_high);
    int b = random_in(b_low, b_high);
    larger_first(a, b);
    game.lsg[game.task_no] = b;
    print_to("term", templ, a, a + b);
}

// a - ?? = a - b with the larger number first
PRINTF_LIKE(5, 0)
void missing_subtrahend_larger_first(int a_low, int a_high, int b_low, int b_high,
                                     const char* templ) {
    int a = random_in(a_low, a_high);
    int b = random_in(b_low, b_high);
    larger_first(a, b);
    game.lsg[game.task_no] = b;
    print_to("term", templ, a, a - b);
}

// "Addiere a und b": the larger number is named first
PRINTF_LIKE(5, 0)
void named_sum(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    int a = random_in(a_low, a_high);
    int b = random_in(b_low, b_high);
    larger_first(a, b);
    game.lsg[game.task_no] = a + b;
    print_to("term", templ, a, b);
}

// "Subtrahiere b von a": the smaller number is named first
PRINTF_LIKE(5, 0)
void named_difference(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    int a = random_in(a_low, a_high);
    int b = random_in(b_low, b_high);
    larger_first(a, b);
    game.lsg[game.task_no] = a - b;
    print_to("term", templ, b, a);
}

// ---------------------------------------------------------------- difficulty 1

void task_5101() { sum(1, 25, 1, 25, "\n\n\n %d   +   %d  = ??    "); }
void task_5102() { sum(1, 50, 1, 50, "\n\n\n %d   +   %d  = ??    "); }
void task_5103() { sum(1, 60, 1, 60, "\n\n\n %d   +   %d  = ??    "); }
void task_5104() { sum(50, 59, 50, 59, "\n\n\n %d   +   %d  = ??    "); }
void task_5105() { sum(90, 99, 1, 20, "\n\n\n %d   +   %d  = ??    "); }
void task_5106() { sum(1, 20, 90, 99, "\n\n\n %d   +   %d  = ??    "); }
void task_5107() { difference_larger_first(1, 25, 1, 25, "\n\n\n %d   -   %d  = ??    "); }
void task_5108() { difference_larger_first(1, 50, 1, 50, "\n\n\n %d   -   %d  = ??    "); }
void task_5109() { difference_larger_first(1, 60, 1, 60, "\n\n\n %d   -   %d  = ??    "); }
void task_5110() { difference_larger_first(50, 59, 50, 59, "\n\n\n %d   -   %d  = ??    "); }
void task_5111() { difference(90, 119, 1, 20, "\n\n\n %d   -   %d  = ??    "); }
void task_5112() { difference(100, 119, 90, 99, "\n\n\n %d   -   %d  = ??    "); }
void task_5113() { named_sum(1, 60, 1, 60, "\n\n\n Addiere %d und %d. Ergebnis = ?? "); }

void task_5114() {
    named_difference(70, 119, 70, 119, "\n\n\n Subtrahiere %d von %d. Ergebnis = ?? ");
}

// ---------------------------------------------------------------- difficulty 2

void task_5201() { missing_second_addend(1, 25, 1, 25, "\n\n\n %d   +  ??  = %d    "); }
void task_5202() { missing_second_addend(1, 50, 1, 50, "\n\n\n %d   +  ??  = %d    "); }
void task_5203() { missing_second_addend(1, 60, 1, 60, "\n\n\n %d   +  ??  = %d    "); }
void task_5204() { missing_second_addend(50, 59, 50, 59, "\n\n\n %d   +  ??  = %d    "); }
void task_5205() { missing_second_addend(90, 99, 1, 20, "\n\n\n %d   +  ??  = %d    "); }
void task_5206() { missing_second_addend(1, 20, 90, 99, "\n\n\n %d   +  ??  = %d    "); }

// Two spaces before the "??" here, three in the rows that follow.
void task_5207() { missing_subtrahend_larger_first(1, 25, 1, 25, "\n\n\n %d   -  ??  = %d    "); }
void task_5208() { missing_subtrahend_larger_first(1, 50, 1, 50, "\n\n\n %d   -   ??  = %d    "); }
void task_5209() { missing_subtrahend_larger_first(1, 60, 1, 60, "\n\n\n %d   -   ??  = %d    "); }

void task_5210() {
    missing_subtrahend_larger_first(50, 59, 50, 59, "\n\n\n %d   -   ??  = %d    ");
}

void task_5211() { missing_subtrahend(90, 119, 1, 20, "\n\n\n %d   -   ??  = %d    "); }
void task_5212() { missing_subtrahend(100, 119, 90, 99, "\n\n\n %d   -   ??  = %d    "); }

void task_5213() {
    missing_second_addend_larger_first(1, 60, 1, 60,
        "\n\n\n Welche Zahl muss ich zu %d addieren, \n um  %d zu erhalten? ");
}

void task_5214() {
    missing_subtrahend_larger_first(70, 119, 70, 119,
        "\n\n\n Welche Zahl muss ich von %d subtrahieren, \n um  %d zu erhalten?");
}

// ---------------------------------------------------------------- difficulty 3

void task_5301() { sum(1, 60, 1, 60, "\n\n\n %d   +   %d  = ??    "); }
void task_5302() { sum(50, 59, 50, 59, "\n\n\n %d   +   %d  = ??    "); }
void task_5303() { difference_larger_first(50, 59, 50, 59, "\n\n\n %d   -   %d  = ??    "); }
void task_5304() { difference(90, 119, 1, 20, "\n\n\n %d   -   %d  = ??    "); }
void task_5305() { missing_second_addend(90, 99, 1, 20, "\n\n\n %d   +  ??  = %d    "); }
void task_5306() { missing_second_addend(1, 20, 90, 99, "\n\n\n %d   +  ??  = %d    "); }
void task_5307() { missing_subtrahend(90, 119, 1, 20, "\n\n\n %d   -   ??  = %d    "); }
void task_5308() { missing_subtrahend(100, 119, 90, 99, "\n\n\n %d   -   ??  = %d    "); }

// The word forms of this difficulty have a space before the full stop.
void task_5309() { named_sum(1, 60, 1, 60, "\n\n\n Addiere %d und %d . Ergebnis = ?? "); }

void task_5310() {
    named_difference(70, 119, 70, 119, "\n\n\n Subtrahiere %d von %d . Ergebnis = ?? ");
}

void task_5311() {
    missing_second_addend_larger_first(1, 60, 1, 60,
        "\n\n\n Welche Zahl muss ich zu %d addieren, \n um  %d zu erhalten? ");
}

void task_5312() {
    missing_subtrahend_larger_first(70, 119, 70, 119,
        "\n\n\n Welche Zahl muss ich von %d subtrahieren, \n um  %d zu erhalten?");
}

void task_5313() {
    missing_second_addend_larger_first(1, 60, 1, 60,
        "\n\n\n Zu welcher Zahl muss ich  %d addieren, \n um  %d zu erhalten? ");
}

// The number asked for is the larger one, from which the smaller is taken.
void task_5314() {
    int a = random_in(70, 119);
    int b = random_in(70, 119);
    larger_first(a, b);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Von welcher Zahl muss ich %d subtrahieren, \n um  %d zu erhalten?", b,
             a - b);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: sums and differences up to 120, in symbols and in words
    {5101, task_5101, "Plus bis 50"},
    {5102, task_5102, "Plus bis 100"},
    {5103, task_5103, "Plus bis 120"},
    {5104, task_5104, "Plus mit Zahlen von 50 bis 59"},
    {5105, task_5105, "Plus über 100, kleine Zahl zuerst"},
    {5106, task_5106, "Plus über 100, große Zahl zuerst"},
    {5107, task_5107, "Minus bis 25"},
    {5108, task_5108, "Minus bis 50"},
    {5109, task_5109, "Minus bis 60"},
    {5110, task_5110, "Minus mit Zahlen von 50 bis 59"},
    {5111, task_5111, "Minus von 90 bis 119"},
    {5112, task_5112, "Minus zweier Zahlen um 100"},
    {5113, task_5113, "Plus in Worten"},
    {5114, task_5114, "Minus in Worten"},
    // difficulty 2: the missing addend or subtrahend, in symbols and in words
    {5201, task_5201, "Ergänzen bis 50"},
    {5202, task_5202, "Ergänzen bis 100"},
    {5203, task_5203, "Ergänzen bis 120"},
    {5204, task_5204, "Ergänzen, Zahlen von 50 bis 59"},
    {5205, task_5205, "Ergänzen über 100, kleine Lücke"},
    {5206, task_5206, "Ergänzen über 100, große Lücke"},
    {5207, task_5207, "Minus, fehlende Zahl bis 25"},
    {5208, task_5208, "Minus, fehlende Zahl bis 50"},
    {5209, task_5209, "Minus, fehlende Zahl bis 60"},
    {5210, task_5210, "Minus, fehlende Zahl von 50 bis 59"},
    {5211, task_5211, "Minus, fehlende Zahl ab 90"},
    {5212, task_5212, "Minus, fehlende Zahl um 100"},
    {5213, task_5213, "Ergänzen in Worten"},
    {5214, task_5214, "Minus, fehlende Zahl in Worten"},
    // difficulty 3: a mix of both, and the missing first number in words
    {5301, task_5301, "Plus bis 120"},
    {5302, task_5302, "Plus mit Zahlen von 50 bis 59"},
    {5303, task_5303, "Minus mit Zahlen von 50 bis 59"},
    {5304, task_5304, "Minus von 90 bis 119"},
    {5305, task_5305, "Ergänzen über 100, kleine Lücke"},
    {5306, task_5306, "Ergänzen über 100, große Lücke"},
    {5307, task_5307, "Minus, fehlende Zahl ab 90"},
    {5308, task_5308, "Minus, fehlende Zahl um 100"},
    {5309, task_5309, "Plus in Worten"},
    {5310, task_5310, "Minus in Worten"},
    {5311, task_5311, "Ergänzen in Worten"},
    {5312, task_5312, "Minus, fehlende Zahl in Worten"},
    {5313, task_5313, "Plus, erste Zahl fehlt, in Worten"},
    {5314, task_5314, "Minus, erste Zahl fehlt, in Worten"},
};
static_assert(rows_belong_to_level(rows, 5));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Plus und Minus bis 120",
    "Die fehlende Zahl bis 120",
    "Gemischt bis 120, in Worten",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 2,
    .cells = {
        {.answer = AnswerKind::sorted_numbers_unsolved, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::sorted_numbers_unsolved, .seconds = 15, .initial_seconds = 15},
        {.answer = AnswerKind::sorted_numbers, .seconds = 15, .initial_seconds = 15},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_05() { return rows; }
const CellTitles& cell_titles_level_05() { return cell_titles; }
const LevelFacts& facts_level_05() { return facts; }
