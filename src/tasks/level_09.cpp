// The task types of level 9: lengths and masses given in two units and asked in one, and times
// converted between units. Every answer is picked among decimal boxes.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/answer_form.h"
#include "tasks/fix_ups.h"

namespace {

// Half steps: 0.5, 1.0, 1.5, … up to n halves.
double halves(int n) { return 0.5 * random_in(1, n); }

// The two amounts a task prints: x in the larger unit, y in the smaller one.
struct Amounts {
    double x, y;
};

// The random values and solutions that lengths and masses share; each row prints its own units.

// x = 1..10; y = 1000·k, k = 1..10; asked in the larger unit.
Amounts whole_and_thousands() {
    const double x = random_in(1, 10);
    const int k = random_in(1, 10);
    ask_decimal(x + k, 3);
    return {x, 1000.0 * k};
}

// x = 1..10; y = 500·k, k = 1..10; asked in the larger unit.
Amounts whole_and_half_thousands() {
    const double x = random_in(1, 10);
    const int k = random_in(1, 10);
    ask_decimal(0.5 * k + x, 3);
    return {x, 500.0 * k};
}

// x = 0.5·(1..20); y = 500·k, k = 1..10; asked in the larger unit.
Amounts halves_and_half_thousands() {
    const double x = halves(20);
    const int k = random_in(1, 10);
    ask_decimal(0.5 * k + x, 3);
    return {x, 500.0 * k};
}

// x = 0.5·(1..40); y = 500·(1..10); asked in the smaller unit.
Amounts halves_and_half_thousands_in_small() {
    const double x = halves(40);
    const double y = 500 * random_in(1, 10);
    ask_decimal(1000 * x + y, 0);
    return {x, y};
}

// x = 0.5·(1..40); y = 5·(1..40), ten to the larger unit; asked in the larger unit.
Amounts halves_and_tenths() {
    const double x = halves(40);
    const double y = 5 * random_in(1, 40);
    ask_decimal(0.1 * y + x, 1);
    return {x, y};
}

// x = 0.5·(1..20); y = 5·(1..40), ten to the larger unit; asked in the smaller unit.
Amounts halves_and_tenths_in_small() {
    const double x = halves(20);
    const double y = 5 * random_in(1, 40);
    ask_decimal(10 * x + y, 0);
    return {x, y};
}

// ---------------------------------------------------------------- difficulty 1: lengths

void task_9101() {
    const Amounts m = whole_and_thousands();
    print_to("term", "\n\n\n  %2.0fkm + %4.0fm = ?? km  ", m.x, m.y);
}

void task_9102() {
    const Amounts m = whole_and_half_thousands();
    print_to("term", "\n\n\n  %2.0fkm + %4.0fm = ?? km  ", m.x, m.y);
}

void task_9103() {
    const Amounts m = halves_and_half_thousands();
    print_to("term", "\n\n\n  %2.1fkm + %4.0fm = ?? km  ", m.x, m.y);
}

void task_9104() {
    const Amounts m = halves_and_half_thousands_in_small();
    print_to("term", "\n\n\n  %2.3fkm + %4.0fm = ?? m  ", m.x, m.y);
}

void task_9105() {
    const double x = halves(20);
    const double y = 5 * random_in(1, 100);
    ask_decimal(0.01 * y + x, 2);
    print_to("term", "\n\n\n  %2.2fm + %4.0fcm = ?? m  ", x, y);
}

void task_9106() {
    const double x = halves(20);
    const double y = 5 * random_in(1, 40);
    ask_decimal(100 * x + y, 0);
    print_to("term", "\n\n\n  %2.2fm + %4.0fcm = ?? cm  ", x, y);
}

void task_9107() {
    const Amounts m = halves_and_tenths();
    print_to("term", "\n\n\n  %2.1fm + %4.0fdm = ?? m  ", m.x, m.y);
}

void task_9108() {
    const Amounts m = halves_and_tenths_in_small();
    print_to("term", "\n\n\n  %2.1fm + %4.0fdm = ?? dm  ", m.x, m.y);
}

void task_9109() {
    const Amounts m = halves_and_tenths();
    print_to("term", "\n\n\n  %2.1fcm + %4.0fmm = ?? cm  ", m.x, m.y);
}

void task_9110() {
    const Amounts m = halves_and_tenths_in_small();
    print_to("term", "\n\n\n  %2.1fcm + %4.0fmm = ?? mm  ", m.x, m.y);
}

void task_9111() {
    const double x = halves(20);
    const double y = 5 * random_in(1, 40);
    ask_decimal(0.1 * y + 10 * x, 1);
    print_to("term", "\n\n\n  %2.1fdm + %4.0fmm = ?? cm  ", x, y);
}

void task_9112() {
    const double x = halves(40);
    const double y = 5 * random_in(1, 50);
    ask_decimal(0.01 * y + 0.1 * x, 2);
    print_to("term", "\n\n\n  %3.1fcm + %4.0fmm = ?? dm  ", x, y);
}

// ---------------------------------------------------------------- difficulty 2: masses

void task_9201() {
    const Amounts m = whole_and_thousands();
    print_to("term", "\n\n\n  %2.0fkg + %4.0fg = ?? kg  ", m.x, m.y);
}

void task_9202() {
    const Amounts m = whole_and_half_thousands();
    print_to("term", "\n\n\n  %2.0fkg + %4.0fg = ?? kg  ", m.x, m.y);
}

void task_9203() {
    const Amounts m = halves_and_half_thousands();
    print_to("term", "\n\n\n  %2.1fkg + %4.0fg = ?? kg  ", m.x, m.y);
}

void task_9204() {
    const Amounts m = halves_and_half_thousands_in_small();
    print_to("term", "\n\n\n  %2.3fkg + %4.0fg = ?? g  ", m.x, m.y);
}

void task_9205() {
    const Amounts m = halves_and_half_thousands();
    print_to("term", "\n\n\n  %2.1ft + %4.0fkg = ?? t  ", m.x, m.y);
}

void task_9206() {
    const Amounts m = halves_and_half_thousands_in_small();
    print_to("term", "\n\n\n  %2.3ft + %4.0fkg = ?? kg  ", m.x, m.y);
}

// ---------------------------------------------------------------- difficulty 3: times

void task_9301() {
    const int a = random_in(1, 5);
    const int b = 5 * random_in(1, 12);
    ask_decimal(60 * a + b, 0);
    print_to("term", "\n\n\n  Wie viel Minuten sind %d h und %d min ??  ", a, b);
}

void task_9302() {
    const int a = random_in(1, 5);
    const int b = 5 * random_in(1, 12);
    ask_decimal(60 * a + b, 0);
    print_to("term", "\n\n\n  Wie viel Sekunden sind %d min und %d sec ??  ", a, b);
}

void task_9303() {
    const int a = random_in(1, 10);
    ask_decimal(a, 0);
    print_to("term", "\n\n\n  Wie viel Stunden sind %d Minuten ??  ", 60 * a);
}

void task_9304() {
    const int a = random_in(1, 3);
    ask_decimal(24 * a, 0);
    print_to("term", "\n\n\n  Wie viel Stunden sind %d Tage ?? ", a);
}

void task_9305() {
    const int a = random_in(1, 4);
    ask_decimal(a, 0);
    print_to("term", "\n\n\n  Wie viel Tage sind %d Stunden ??  ", 24 * a);
}

void task_9306() {
    const int a = random_in(1, 5);
    ask_decimal(12 * a, 0);
    print_to("term", "\n\n\n  Wie viel Monate sind %d Jahre ??  ", a);
}

void task_9307() {
    const int a = random_in(1, 5);
    ask_decimal(a, 0);
    print_to("term", "\n\n\n  Wie viel Jahre sind %d Monate ??  ", 12 * a);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: lengths in two units added into one unit
    {9101, task_9101, "km und m in km"},
    {9102, task_9102, "km und halbe km in km"},
    {9103, task_9103, "Halbe km und m in km"},
    {9104, task_9104, "Halbe km und m in m"},
    {9105, task_9105, "m und cm in m"},
    {9106, task_9106, "m und cm in cm"},
    {9107, task_9107, "m und dm in m"},
    {9108, task_9108, "m und dm in dm"},
    {9109, task_9109, "cm und mm in cm"},
    {9110, task_9110, "cm und mm in mm"},
    {9111, task_9111, "dm und mm in cm"},
    {9112, task_9112, "cm und mm in dm"},
    // difficulty 2: masses in two units added into one unit
    {9201, task_9201, "kg und g in kg"},
    {9202, task_9202, "kg und halbe kg in kg"},
    {9203, task_9203, "Halbe kg und g in kg"},
    {9204, task_9204, "Halbe kg und g in g"},
    {9205, task_9205, "t und kg in t"},
    {9206, task_9206, "t und kg in kg"},
    // difficulty 3: times converted between units
    {9301, task_9301, "Stunden und Minuten in Minuten"},
    {9302, task_9302, "Minuten und Sekunden in Sekunden"},
    {9303, task_9303, "Minuten in Stunden"},
    {9304, task_9304, "Tage in Stunden"},
    {9305, task_9305, "Stunden in Tage"},
    {9306, task_9306, "Jahre in Monate"},
    {9307, task_9307, "Monate in Jahre"},
};
static_assert(rows_belong_to_level(rows, 9));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Längen: km, m, dm, cm, mm",
    "Gewichte: t, kg, g",
    "Zeiten umrechnen",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 3,
    .cells = {
        {.answer = AnswerKind::decimals, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::decimals, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::decimals, .seconds = 10, .initial_seconds = 10},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_09() { return rows; }
const CellTitles& cell_titles_level_09() { return cell_titles; }
const LevelFacts& facts_level_09() { return facts; }
