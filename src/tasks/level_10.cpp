// The task types of level 10: place value with numbers up to six digits, written sums and
// differences of numbers built digit by digit, and multiplying and dividing by powers of ten and
// by 2, 20, 200 and 2000. Every answer is a whole number picked among decimal boxes.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// The whole-number solution, shown in decimal boxes without decimals.
void ask_whole(double solution) {
    game.lsg_real[game.task_no] = solution;
    game.decimals = 0;
}

int draw_digit() { return random_in(0, 9); }

// A digit that must not be 0 is 1 instead, so 1 comes twice as often as each other digit.
int one_for_zero(int digit) { return digit == 0 ? 1 : digit; }

// Six digits a..f drawn in this order, printed one after the other as one number.
struct SixDigits {
    int a, b, c, d, e, f;

    int value() const { return 100000 * a + 10000 * b + 1000 * c + 100 * d + 10 * e + f; }

    // Place k = 1 is the leftmost digit (HT), k = 6 the ones.
    int digit(int k) const {
        const int digits[] = {a, b, c, d, e, f};
        return digits[k - 1];
    }
};

SixDigits draw_six_digits() {
    const int a = draw_digit();
    const int b = draw_digit();
    const int c = draw_digit();
    const int d = draw_digit();
    const int e = draw_digit();
    const int f = draw_digit();
    return {a, b, c, d, e, f};
}

int power_of_ten(int exponent) {
    int power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// ---------------------------------------------------------------- difficulty 1: place value

void task_10101() {
    const int a = draw_digit();
    const int b = draw_digit();
    const int c = draw_digit();
    const int d = draw_digit();
    ask_whole(1000 * a + 100 * b + 10 * c + d);
    print_to("term", "\n\n\n  Welche Zahl ist das: %dT %dH %dZ %dE ??  ", a, b, c, d);
}

void task_10102() {
    const int a = draw_digit();
    const int b = draw_digit();
    const int c = draw_digit();
    const int d = draw_digit();
    const int e = draw_digit();
    ask_whole(10000 * a + 1000 * b + 100 * c + 10 * d + e);
    print_to("term", "\n\n\n  Welche Zahl ist das: %dZT %dT %dH %dZ %dE ??  ", a, b, c, d, e);
}

void task_10103() {
    const SixDigits n = draw_six_digits();
    ask_whole(n.value());
    print_to("term", "\n\n\n  Welche Zahl ist das: %dHT %dZT %dT %dH %dZ %dE ??", n.a, n.b, n.c,
             n.d, n.e, n.f);
}

// The place is drawn before the number; each place has its own wording.
void task_10104() {
    const int k = random_in(1, 6);
    const SixDigits n = draw_six_digits();
    ask_whole(n.digit(k));
    switch (k) {
        case 1:
            print_to("term", "\n\n\n  Welche Ziffer hat die  HT-Stelle: %d%d%d%d%d%d ??", n.a, n.b,
                     n.c, n.d, n.e, n.f);
            break;
        case 2:
            print_to("term", "\n\n\n  Welche Ziffer hat die ZT-Stelle: %d%d%d%d%d%d ??", n.a, n.b,
                     n.c, n.d, n.e, n.f);
            break;
        case 3:
            print_to("term", "\n\n\n  Welche Ziffer hat die T-Stelle: %d%d%d%d%d%d ??", n.a, n.b,
                     n.c, n.d, n.e, n.f);
            break;
        case 4:
            print_to("term", "\n\n\n  Welche Ziffer hat die H-Stelle: %d%d%d%d%d%d ??", n.a, n.b,
                     n.c, n.d, n.e, n.f);
            break;
        case 5:
            print_to("term", "\n\n\n  Welche Ziffer hat die Z-Stelle: %d%d%d%d%d%d ??", n.a, n.b,
                     n.c, n.d, n.e, n.f);
            break;
        default:
            print_to("term", "\n\n\n  Welche Ziffer hat die E-Stelle: %d%d%d%d%d%d ??", n.a, n.b,
                     n.c, n.d, n.e, n.f);
            break;
    }
}

// Six printed zeros have the predecessor -1.
void task_10105() {
    const SixDigits n = draw_six_digits();
    ask_whole(n.value() - 1);
    print_to("term", "\n\n\n  Gib den Vorgänger an von %d%d%d%d%d%d", n.a, n.b, n.c, n.d, n.e, n.f);
}

void task_10106() {
    const SixDigits n = draw_six_digits();
    ask_whole(n.value() + 1);
    print_to("term", "\n\n\n  Gib den Nachfolger an von %d%d%d%d%d%d", n.a, n.b, n.c, n.d, n.e, n.f);
}

void task_10107() {
    const int a = random_in(1, 5);
    ask_whole(power_of_ten(a - 1));
    print_to("term", "\n\n\n  Welches ist die kleinste %d-stellige Zahl", a);
}

void task_10108() {
    const int a = random_in(1, 5);
    ask_whole(power_of_ten(a) - 1);
    print_to("term", "\n\n\n  Welches ist die größte %d-stellige Zahl", a);
}

// ---------------------------------------------------------------- difficulty 2: written sums
// and differences; every %d prints one digit, a leading 0 included.

void task_10201() {
    const int a = draw_digit();
    const int b = draw_digit();
    const int c = draw_digit();
    const int d = one_for_zero(draw_digit());
    const int e = draw_digit();
    const int f = random_in(0, 5);
    const int g = random_in(0, 4);
    ask_whole((100000 * a + 10000 * b + g) + (1000 * c + 100 * d + 10 * e + f));
    print_to("term", "\n\n\n  %d%d000%d + %d%d%d%d = ??", a, b, g, c, d, e, f);
}

void task_10202() {
    const int a = draw_digit();
    const int b = draw_digit();
    const int c = draw_digit();
    const int d = draw_digit();
    const int e = one_for_zero(random_in(0, 5));
    const int f = random_in(0, 5);
    const int g = random_in(0, 4);
    const int h = random_in(0, 4);
    ask_whole((100000 * a + 10000 * b + 10 * g + h) + (1000 * c + 100 * d + 10 * e + f));
    print_to("term", "\n\n\n  %d%d00%d%d + %d%d%d%d = ??", a, b, g, h, c, d, e, f);
}

void task_10203() {
    const int a = draw_digit();
    const int b = draw_digit();
    const int c = draw_digit();
    const int d = one_for_zero(draw_digit());
    const int e = random_in(0, 7);
    const int f = draw_digit();
    const int g = draw_digit();
    ask_whole((100000 * a + 10000 * b + g) + (1000 * c + 100 * d + 10 * e + f));
    print_to("term", "\n\n\n  %d%d000%d + %d%d%d%d = ??", a, b, g, c, d, e, f);
}

void task_10204() {
    const int a = random_in(0, 3);
    const int b = random_in(0, 4);
    const int c = draw_digit();
    const int d = one_for_zero(random_in(0, 4));
    const int e = random_in(0, 7);
    const int f = draw_digit();
    const int g = draw_digit();
    ask_whole((1000 * a + 10 * b + g) + (1000 * c + 100 * d + 10 * e + f));
    print_to("term", "\n\n\n  %d0%d%d + %d%d%d%d = ??", a, b, g, c, d, e, f);
}

void task_10205() {
    const int a = random_in(0, 4);
    const int b = random_in(0, 3);
    const int c = random_in(0, 3);
    const int d = one_for_zero(random_in(0, 4));
    const int e = random_in(0, 3);
    const int f = random_in(0, 3);
    const int g = one_for_zero(random_in(0, 3));
    const int h = random_in(0, 5);
    const int i = random_in(0, 3);
    ask_whole((1000 * a + 100 * b + c) + (10000 * d + 100 * e + f) + (100 * g + 10 * h + i));
    print_to("term", "\n\n\n  %d%d0%d + %d0%d0%d + %d%d%d= ??", a, b, c, d, e, f, g, h, i);
}

// The digits of 10206 and 10207: the first number starts with 5..9, the second with 1..5.
SixDigits draw_large_minus_small() {
    const int a = random_in(5, 9);
    const int b = random_in(5, 9);
    const int c = random_in(5, 9);
    const int d = one_for_zero(random_in(0, 5));
    const int e = random_in(0, 5);
    const int f = random_in(0, 5);
    return {a, b, c, d, e, f};
}

void task_10206() {
    const auto [a, b, c, d, e, f] = draw_large_minus_small();
    ask_whole((1000 * a + 100 * b + c) - (1000 * d + 100 * e + f));
    print_to("term", "\n\n\n  %d%d0%d - %d%d0%d = ??", a, b, c, d, e, f);
}

void task_10207() {
    const auto [a, b, c, d, e, f] = draw_large_minus_small();
    ask_whole((10000 * a + 100 * b + c) - (10000 * d + 100 * e + f));
    print_to("term", "\n\n\n  %d0%d0%d - %d0%d0%d = ??", a, b, c, d, e, f);
}

// The digits of 10208 and 10209, whose difference is below zero when both leading digits are 5
// and the rest of the second number is larger; that value is the solution.
SixDigits draw_may_go_below_zero() {
    const int a = random_in(5, 9);
    const int b = random_in(5, 9);
    const int c = random_in(0, 4);
    const int d = one_for_zero(random_in(0, 5));
    const int e = random_in(0, 5);
    const int f = random_in(5, 9);
    return {a, b, c, d, e, f};
}

void task_10208() {
    const auto [a, b, c, d, e, f] = draw_may_go_below_zero();
    ask_whole((1000 * a + 10 * b + c) - (1000 * d + 100 * e + f));
    print_to("term", "\n\n\n  %d0%d%d - %d%d0%d = ??", a, b, c, d, e, f);
}

void task_10209() {
    const auto [a, b, c, d, e, f] = draw_may_go_below_zero();
    ask_whole((100000 * a + 1000 * b + 100 * c) - (100000 * d + 10000 * e + 10 * f));
    print_to("term", "\n\n\n  %d0%d%d00 - %d%d00%d0 = ??", a, b, c, d, e, f);
}

// Three more numbers are drawn and never shown, so the tasks after this one see the random
// numbers they have always seen.
void task_10210() {
    const int a = random_in(5, 9);
    const int b = random_in(5, 9);
    const int c = random_in(0, 4);
    const int d = one_for_zero(draw_digit());
    for (int unused = 0; unused < 3; ++unused) draw_digit();
    ask_whole((100000 * a + 10000 * b + 1000 * c) - 1000 * d);
    print_to("term", "\n\n\n  %d%d%d000 - %d000 = ??", a, b, c, d);
}

void task_10211() {
    const int a = random_in(7, 9);
    const int b = random_in(7, 9);
    const int c = random_in(7, 9);
    const int d = one_for_zero(random_in(0, 3));
    const int e = random_in(0, 3);
    const int f = random_in(0, 3);
    const int g = one_for_zero(random_in(0, 3));
    const int h = random_in(0, 3);
    const int i = random_in(0, 3);
    ask_whole((10000 * a + 100 * b + c) - (10000 * d + 100 * e + f) - (10000 * g + 100 * h + i));
    print_to("term", "\n\n\n  %d0%d0%d - %d0%d0%d - %d0%d0%d= ??", a, b, c, d, e, f, g, h, i);
}

// ---------------------------------------------------------------- difficulty 3: times and
// divided by powers of ten and by 2, 20, 200, 2000

void task_10301() {
    const int a = random_in(0, 9999);
    ask_whole(10 * a);
    print_to("term", "\n\n\n  %d * 10 = ??", a);
}

void task_10302() {
    const int a = random_in(0, 999);
    ask_whole(100 * a);
    print_to("term", "\n\n\n  %d * 100 = ??", a);
}

void task_10303() {
    const int a = random_in(0, 99);
    ask_whole(1000 * a);
    print_to("term", "\n\n\n  %d * 1000 = ??", a);
}

void task_10304() {
    const int a = random_in(0, 89);
    ask_whole(10000 * a);
    print_to("term", "\n\n\n  %d * 10000 = ??", a);
}

// The dividends are drawn as multiples, so every quotient is whole.
void task_10305() {
    const int a = 10 * random_in(0, 9999);
    ask_whole(a / 10);
    print_to("term", "\n\n\n  %d : 10 = ??", a);
}

void task_10306() {
    const int a = 100 * random_in(0, 999);
    ask_whole(a / 100);
    print_to("term", "\n\n\n  %d : 100 = ??", a);
}

void task_10307() {
    const int a = 1000 * random_in(0, 99);
    ask_whole(a / 1000);
    print_to("term", "\n\n\n  %d : 1000 = ??", a);
}

void task_10308() {
    const int a = 10000 * random_in(0, 9);
    ask_whole(a / 2);
    print_to("term", "\n\n\n  %d : 2 = ??", a);
}

void task_10309() {
    const int a = 10000 * random_in(0, 19);
    ask_whole(a / 20);
    print_to("term", "\n\n\n  %d : 20 = ??", a);
}

void task_10310() {
    const int a = 10000 * random_in(0, 19);
    ask_whole(a / 200);
    print_to("term", "\n\n\n  %d : 200 = ??", a);
}

void task_10311() {
    const int a = 10000 * random_in(0, 19);
    ask_whole(a / 2000);
    print_to("term", "\n\n\n  %d : 2000 = ??", a);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: place value
    {10101, task_10101, "Zahl aus T, H, Z, E"},
    {10102, task_10102, "Zahl aus ZT, T, H, Z, E"},
    {10103, task_10103, "Zahl aus HT, ZT, T, H, Z, E"},
    {10104, task_10104, "Die Ziffer an einer Stelle", WrongBoxes::neighbouring_digits},
    {10105, task_10105, "Der Vorgänger"},
    {10106, task_10106, "Der Nachfolger"},
    {10107, task_10107, "Die kleinste Zahl mit n Stellen"},
    {10108, task_10108, "Die größte Zahl mit n Stellen"},
    // difficulty 2: written sums and differences
    {10201, task_10201, "Plus: 6-stellig mit drei Nullen"},
    {10202, task_10202, "Plus: 6-stellig mit zwei Nullen"},
    {10203, task_10203, "Plus: 6-stellig, mit Übertrag"},
    {10204, task_10204, "Plus: zwei 4-stellige Zahlen"},
    {10205, task_10205, "Plus: drei Zahlen"},
    {10206, task_10206, "Minus: 4-stellig"},
    {10207, task_10207, "Minus: 5-stellig"},
    {10208, task_10208, "Minus: 4-stellig, mit Übertrag"},
    {10209, task_10209, "Minus: 6-stellig, mit Übertrag"},
    {10210, task_10210, "Minus: volle Tausender"},
    {10211, task_10211, "Zweimal minus: 5-stellig"},
    // difficulty 3: powers of ten, 2, 20, 200, 2000
    {10301, task_10301, "Mal 10"},
    {10302, task_10302, "Mal 100"},
    {10303, task_10303, "Mal 1000"},
    {10304, task_10304, "Mal 10 000"},
    {10305, task_10305, "Geteilt durch 10"},
    {10306, task_10306, "Geteilt durch 100"},
    {10307, task_10307, "Geteilt durch 1000"},
    {10308, task_10308, "Geteilt durch 2"},
    {10309, task_10309, "Geteilt durch 20"},
    {10310, task_10310, "Geteilt durch 200"},
    {10311, task_10311, "Geteilt durch 2000"},
};
static_assert(rows_belong_to_level(rows, 10));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Stellenwerte bis 999 999",
    "Schriftlich plus und minus",
    "Mal, geteilt: 10, 100, 2, 20",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 4,
    .cells = {
        {.answer = AnswerKind::whole_decimals_or_digits, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::whole_decimals, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::whole_decimals_tenfold, .seconds = 10, .initial_seconds = 10},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_10() { return rows; }
const CellTitles& cell_titles_level_10() { return cell_titles; }
const LevelFacts& facts_level_10() { return facts; }
