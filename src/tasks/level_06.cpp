// The task types of level 6: the times tables up to 10 · 10 and their divisions, repeated
// addition, double and half, and short chains with multiplication first.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"
#include "tasks/kinds.h"

namespace {

// ---------------------------------------------------------------- the kinds
// The rows of one kind differ only in the ranges of their random values and in their template.

// a + b - c = ??
PRINTF_LIKE(7, 0)
void sum_minus(int a_low, int a_high, int b_low, int b_high, int c_low, int c_high,
               const char* templ) {
    // The smallest a + b must be at least c_high to keep the result from going negative. The rows
    // below give 5 + 5 - 5 = 5 and 5 + 5 - 10 = 0 at the lowest.
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    game.lsg[game.task_no] = a + b - c;
    // The values are printed in the order they are drawn, so the template has to show three %d
    // with the operators in the order of the formula.
    print_to("term", templ, a, b, c);
}

// a * b + c = ??
PRINTF_LIKE(7, 0)
void product_plus(int a_low, int a_high, int b_low, int b_high, int c_low, int c_high,
                  const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    // C++ multiplies before it adds, which is also the rule the pupil has to apply.
    game.lsg[game.task_no] = a * b + c;
    print_to("term", templ, a, b, c);
}

// a * b - c = ??
PRINTF_LIKE(7, 0)
void product_minus(int a_low, int a_high, int b_low, int b_high, int c_low, int c_high,
                   const char* templ) {
    // The smallest product, a_low * b_low, has to reach c_high. In symbols that is 4 * 4 - 16 = 0,
    // in words 5 * 5 - 12 = 13.
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    game.lsg[game.task_no] = a * b - c;
    print_to("term", templ, a, b, c);
}

// ---------------------------------------------------------------- difficulty 1

void task_6101() {
    // The limit of 33 keeps the sum at 99 or less. The rows with four and five equal numbers stop
    // at 25 and 20, so that each reaches 100 at most.
    const int a = random_in(1, 33);
    game.lsg[game.task_no] = 3 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, a, a);
}

void task_6102() { product(1, 7, 1, 7, "\n\n\n %d   *   %d  = ??  "); }
void task_6103() { product(1, 8, 1, 8, "\n\n\n %d   *   %d  = ??  "); }
void task_6104() { product(1, 9, 1, 9, "\n\n\n %d   *   %d  = ??  "); }
void task_6105() { product(1, 10, 1, 10, "\n\n\n %d   *   %d  = ??  "); }

void task_6106() {
    const int a = random_in(1, 25);
    game.lsg[game.task_no] = 4 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d  +  %d = ?? ", a, a, a, a);
}

void task_6107() {
    const int a = random_in(1, 20);
    game.lsg[game.task_no] = 5 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d  +  %d  +  %d = ?? ", a, a, a, a, a);
}

void task_6108() {
    const int a = random_in(1, 50);
    // The printed number is the half, so the answer is its double: 18 is shown and 36 is stored.
    game.lsg[game.task_no] = 2 * a;
    print_to("term", "\n\n\n %d ist die Hälfte von ?? ", a);
}

void task_6109() {
    const int a = random_in(1, 50);
    game.lsg[game.task_no] = a;
    // The reverse of the row before. Printing 2 * a makes the shown number even, so its half is a
    // whole number.
    print_to("term", "\n\n\n %d ist das Doppelte von ?? ", 2 * a);
}

void task_6110() {
    missing_divisor(1, 20, 2, 5, "\n\n\n Wie viel mal größer ist  %d  als  %d ?");
}

// The only product row of this level whose ranges include 0, so a product of 0 can come up here.
void task_6111() { product(0, 10, 0, 10, "\n\n\n Multipliziere %d mit %d; Ergebnis = ?"); }

// ---------------------------------------------------------------- difficulty 2

void task_6201() { quotient(1, 7, 1, 7, "\n\n\n %d   :   %d  = ?? "); }
// The ranges of the division rows start at 1 or higher, which keeps 0 out as a divisor.
void task_6202() { quotient(1, 8, 1, 8, "\n\n\n %d   :   %d  = ?? "); }
void task_6203() { quotient(1, 9, 1, 9, "\n\n\n %d   :   %d  = ?? "); }
void task_6204() { quotient(1, 10, 1, 10, "\n\n\n %d   :   %d  = ?? "); }
void task_6205() { quotient(5, 10, 5, 10, "\n\n\n %d   :   %d  = ?? "); }
void task_6206() { quotient(1, 10, 1, 10, "\n\n\n Teile %d durch %d; Ergebnis = ?"); }
void task_6207() { quotient(1, 10, 1, 10, "\n\n\n Dividiere %d durch %d; Ergebnis = ?"); }

// Which part a is of a·b: the answer is b.
void task_6208() {
    // Example: a = 4 and b = 5 ask which part 4 is of 20, and the answer is 5, the fifth part.
    // Starting a at 1 matters, since with 0 any part would fit.
    const int a = random_in(1, 10);
    const int b = random_in(1, 10);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Der wievielte Teil ist %d von %d; Ergebnis = ?", a, a * b);
}

// ---------------------------------------------------------------- difficulty 3

void task_6301() { sum_minus(5, 10, 5, 10, 1, 5, "\n\n\n  %d + %d - %d = ??  "); }
void task_6302() { sum_minus(5, 15, 5, 15, 1, 10, "\n\n\n  %d + %d - %d = ??  "); }
void task_6303() { product_plus(2, 6, 2, 6, 2, 14, "\n\n\n %d * %d + %d = ??   "); }

// The product is printed second but computed first.
void task_6304() {
    // Written out because product_plus prints its addend last. With a = 5, b = 3 and c = 4 the
    // answer is 17, while working from left to right would give 32.
    const int a = random_in(2, 14);
    const int b = random_in(2, 6);
    const int c = random_in(2, 6);
    game.lsg[game.task_no] = a + b * c;
    print_to("term", "\n\n\n %d + %d * %d = ??   ", a, b, c);
}

void task_6305() { product_minus(4, 9, 4, 9, 2, 16, "\n\n\n %d * %d - %d = ??   "); }
void task_6306() { missing_divisor(1, 10, 1, 10, "\n\n\n %d   :   ??  = %d "); }
void task_6307() { missing_divisor(5, 9, 5, 9, "\n\n\n %d   :   ??  = %d "); }
// Same ranges and template as task_6105, offered again in this mixed difficulty.
void task_6308() { product(1, 10, 1, 10, "\n\n\n %d   *   %d  = ??  "); }
void task_6309() { product(6, 10, 6, 10, "\n\n\n %d   *   %d  = ??  "); }

void task_6310() {
    // The sum can pass 100 here: 10 * 10 + 10 = 110 is the largest answer.
    product_plus(1, 10, 1, 10, 2, 10,
                 "\n\n\n Multipliziere %d mit %d und addiere %d. \n Ergebnis = ?");
}

void task_6311() {
    product_minus(5, 8, 5, 8, 2, 12,
                  "\n\n\n Multipliziere %d mit %d und subtrahiere %d. \n Ergebnis = ?");
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: products up to 10 · 10, repeated addition, double and half, times larger
    {6101, task_6101, "Drei gleiche Zahlen plus, bis 99"},
    {6102, task_6102, "Mal bis 7 · 7"},
    {6103, task_6103, "Mal bis 8 · 8"},
    {6104, task_6104, "Mal bis 9 · 9"},
    {6105, task_6105, "Mal bis 10 · 10"},
    {6106, task_6106, "Vier gleiche Zahlen plus, bis 100"},
    {6107, task_6107, "Fünf gleiche Zahlen plus, bis 100"},
    {6108, task_6108, "Wovon ist das die Hälfte?"},
    {6109, task_6109, "Wovon ist das das Doppelte?"},
    {6110, task_6110, "Wie viel mal größer?"},
    {6111, task_6111, "Malnehmen in Worten"},
    // difficulty 2: quotients up to 100 : 10, in symbols and in words
    {6201, task_6201, "Geteilt bis 49 : 7"},
    {6202, task_6202, "Geteilt bis 64 : 8"},
    {6203, task_6203, "Geteilt bis 81 : 9"},
    {6204, task_6204, "Geteilt bis 100 : 10"},
    {6205, task_6205, "Geteilt mit 5 bis 10"},
    {6206, task_6206, "Teilen in Worten"},
    {6207, task_6207, "Dividieren in Worten"},
    {6208, task_6208, "Der wievielte Teil?"},
    // difficulty 3: three-term chains, multiplication first, the missing divisor, products
    {6301, task_6301, "Plus, dann minus, bis 20"},
    {6302, task_6302, "Plus, dann minus, bis 30"},
    {6303, task_6303, "Mal, dann plus"},
    {6304, task_6304, "Plus und mal: Punkt vor Strich"},
    {6305, task_6305, "Mal, dann minus"},
    {6306, task_6306, "Teiler fehlt, bis 100 : 10"},
    {6307, task_6307, "Teiler fehlt, mit 5 bis 9"},
    {6308, task_6308, "Mal bis 10 · 10"},
    {6309, task_6309, "Mal mit 6 bis 10"},
    {6310, task_6310, "Mal und plus in Worten"},
    {6311, task_6311, "Mal und minus in Worten"},
};
// A new task type needs its function and a row here, with an id that passes this compile-time
// check for level 6.
static_assert(rows_belong_to_level(rows, 6));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Einmaleins bis 10 · 10",
    "Geteilt bis 100 : 10",
    "Punkt vor Strich, Einmaleins",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 2,
    .cells = {
        {.answer = AnswerKind::sorted_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::sorted_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::sorted_numbers, .seconds = 15, .initial_seconds = 15},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_06() { return rows; }
const CellTitles& cell_titles_level_06() { return cell_titles; }
const LevelFacts& facts_level_06() { return facts; }
