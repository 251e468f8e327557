// The task types of level 3: the missing number in sums and differences up to 30 and up to 50,
// short word problems and number sequences.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"
#include "tasks/kinds.h"

namespace {

// ---------------------------------------------------------------- the missing number
// Difficulties 1 and 2 ask the same questions; only the ranges of a, b and c differ.

// ? + b = a + b
PRINTF_LIKE(5, 0)
void missing_first_addend(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    // All the numbers are drawn first and the printed result is computed from them, so the
    // question has a whole-number solution by construction. The template gets b and then the sum,
    // so it needs two %d in that order: with a = 4 and b = 9 it receives 9 and 13, and 4 is
    // stored.
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = a;
    print_to("term", templ, b, a + b);
}

// ? - b = a - b
PRINTF_LIKE(5, 0)
void missing_minuend(int a_low, int a_high, int b_low, int b_high, const char* templ) {
    // The stored minuend is the one number the text leaves out: a = 20 and b = 6 print 6 and 14.
    // The ranges passed in must keep a_low at or above b_high, or the printed difference can be
    // negative.
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    game.lsg[game.task_no] = a;
    print_to("term", templ, b, a - b);
}

// a + b + ? = a + b + c
PRINTF_LIKE(7, 0)
void missing_last_of_three_addends(int a_low, int a_high, int b_low, int b_high, int c_low,
                                   int c_high, const char* templ) {
    // The ranges are passed in the order a, b, c whichever number is missing. The template needs
    // three %d, for the two shown addends and the total: 2, 5 and 4 print 2, 5 and 11, and 4 is
    // stored.
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    game.lsg[game.task_no] = c;
    print_to("term", templ, a, b, a + b + c);
}

// a + ? + c = a + b + c
PRINTF_LIKE(7, 0)
void missing_middle_of_three_addends(int a_low, int a_high, int b_low, int b_high, int c_low,
                                     int c_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    // The missing number is b, so the arguments skip from a to c. Storing and printing must agree
    // on which number is left out, or the question no longer fits its solution.
    game.lsg[game.task_no] = b;
    print_to("term", templ, a, c, a + b + c);
}

// ? + b + c = a + b + c
PRINTF_LIKE(7, 0)
void missing_first_of_three_addends(int a_low, int a_high, int b_low, int b_high, int c_low,
                                    int c_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    game.lsg[game.task_no] = a;
    print_to("term", templ, b, c, a + b + c);
}

// ? - b - c = a - b - c
PRINTF_LIKE(7, 0)
void missing_minuend_of_two_differences(int a_low, int a_high, int b_low, int b_high, int c_low,
                                        int c_high, const char* templ) {
    // For a result that is not negative, a_low must be at least b_high + c_high; nothing in here
    // checks it.
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    game.lsg[game.task_no] = a;
    print_to("term", templ, b, c, a - b - c);
}

// a - ? - c = a - b - c
PRINTF_LIKE(7, 0)
void missing_first_subtrahend(int a_low, int a_high, int b_low, int b_high, int c_low,
                              int c_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    // The shown numbers are a, c and the result: 30, 4 and 6 for a, b and c print 30, 6 and 20,
    // and 4 is stored.
    game.lsg[game.task_no] = b;
    print_to("term", templ, a, c, a - b - c);
}

// a - b - ? = a - b - c
PRINTF_LIKE(7, 0)
void missing_second_subtrahend(int a_low, int a_high, int b_low, int b_high, int c_low,
                               int c_high, const char* templ) {
    const int a = random_in(a_low, a_high);
    const int b = random_in(b_low, b_high);
    const int c = random_in(c_low, c_high);
    // Here c is stored and b shown, the reverse of missing_first_subtrahend. The two terms have
    // the same result, so only the template and the stored number tell them apart.
    game.lsg[game.task_no] = c;
    print_to("term", templ, a, b, a - b - c);
}

// ---------------------------------------------------------------- difficulty 1

void task_3101() {
    // The shared helper receives the range of a, then that of b. Two ranges of 1 to 15 give totals
    // from 2 to 30, and the answer is 1 to 15.
    missing_second_addend(1, 15, 1, 15, "\n\n\n %d  +  ?  = %d ");
}

void task_3102() {
    missing_first_addend(1, 15, 1, 15, "\n\n\n ?  +  %d  = %d ");
}

void task_3103() {
    // The smallest a equals the largest b, so the shown result runs from 15 - 15 = 0 to 29 - 1 =
    // 28.
    missing_subtrahend(15, 29, 1, 15, "\n\n\n %d  -  ?  = %d ");
}

void task_3104() {
    missing_minuend(15, 29, 1, 15, "\n\n\n ?  -  %d  = %d ");
}

void task_3105() {
    missing_last_of_three_addends(1, 5, 0, 7, 1, 7, "\n\n\n %d  +  %d  +  ? = %d ");
}

void task_3106() {
    // The range of the missing number starts at 0, so 0 is a possible answer: 3 + ? + 4 = 7.
    missing_middle_of_three_addends(1, 5, 0, 7, 1, 7, "\n\n\n %d  +  ?  +  %d = %d ");
}

void task_3107() {
    missing_first_of_three_addends(1, 5, 0, 7, 1, 7, "\n\n\n ?  +  %d  +  %d = %d ");
}

void task_3108() {
    // The subtrahends take away at most 10 + 10, the smallest a, so the shown result does not fall
    // below 0.
    missing_minuend_of_two_differences(20, 30, 1, 10, 1, 10, "\n\n\n ?  -  %d  -  %d = %d ");
}

void task_3109() {
    missing_first_subtrahend(20, 30, 1, 10, 1, 10, "\n\n\n %d  -  ?  -  %d = %d ");
}

void task_3110() {
    missing_second_subtrahend(20, 30, 1, 10, 1, 10, "\n\n\n %d  -  %d  -  ? = %d ");
}

// ---------------------------------------------------------------- difficulty 2

void task_3201() {
    // Two numbers up to 25 keep the total within 50.
    missing_second_addend(1, 25, 1, 25, "\n\n\n %d  +  ?  = %d ");
}

void task_3202() {
    missing_first_addend(1, 25, 1, 25, "\n\n\n ?  +  %d  = %d ");
}

void task_3203() {
    // As in task_3103 the ranges meet at one value, here 25, so the smallest shown result is 0 and
    // the largest 49 - 1 = 48.
    missing_subtrahend(25, 49, 1, 25, "\n\n\n %d  -  ?  = %d ");
}

void task_3204() {
    missing_minuend(25, 49, 1, 25, "\n\n\n ?  -  %d  = %d ");
}

void task_3205() {
    // The upper bounds 20, 14 and 15 add up to 49. The next two tasks split the same 49
    // differently, as 20 + 9 + 20 and 10 + 19 + 20, so widening one range means narrowing another
    // to keep the total within 50.
    missing_last_of_three_addends(1, 20, 0, 14, 1, 15, "\n\n\n %d  +  %d  +  ? = %d ");
}

void task_3206() {
    missing_middle_of_three_addends(1, 20, 0, 9, 1, 20, "\n\n\n %d  +  ?  +  %d = %d ");
}

void task_3207() {
    missing_first_of_three_addends(1, 10, 0, 19, 1, 20, "\n\n\n ?  +  %d  +  %d = %d ");
}

void task_3208() {
    // Both subtrahends at 20 still leave 41 - 40 = 1, so the shown result stays positive.
    missing_minuend_of_two_differences(41, 50, 1, 20, 1, 20, "\n\n\n ?  -  %d  -  %d = %d ");
}

void task_3209() {
    // The missing subtrahend has the narrow range, 1 to 10, and the shown one goes up to 30.
    // Together they take away at most 40 from at least 41.
    missing_first_subtrahend(41, 50, 1, 10, 1, 30, "\n\n\n %d  -  ?  -  %d = %d ");
}

void task_3210() {
    // The ranges of b and c are exchanged against task_3209, because here c is the missing number
    // and keeps the narrow range.
    missing_second_subtrahend(41, 50, 1, 30, 1, 10, "\n\n\n %d  -  %d  -  ? = %d ");
}

// ---------------------------------------------------------------- difficulty 3

void task_3301() {
    // The numbers fill the %d of the joined string pieces from left to right, so moving a name or
    // a sentence in the text means checking the argument order too. The answer runs from 6 to 12.
    const int a = random_in(3, 5);
    const int b = random_in(3, 7);
    game.lsg[game.task_no] = a + b;
    print_to("term",
             "\n\n\n Julian hat %d Bildkarten, Jenni hat %d Bildkarten.\n"
             " Wie viele Bildkarten haben beide zusammen ? ",
             a, b);
}

void task_3302() {
    const int a = random_in(3, 5);
    const int b = random_in(3, 5);
    const int c = random_in(3, 6);
    game.lsg[game.task_no] = a + b + c;
    print_to("term",
             "\n\n\n Maximilian hat %d gelbe, %d rote und\n %d blaue Farbstifte.\n"
             " Wie viele Farbstifte hat er insgesamt ? ",
             a, b, c);
}

// The girls (b) are always fewer than the boys (a).
void task_3303() {
    const int a = random_in(6, 8);
    // Only a = 6 can cause a repeat, when b is also 6. The loop in random_below can end because
    // the range of b starts at 3, below every a. The text gives the total and the girls: 7 boys
    // and 4 girls print 11 and 4, and 7 is stored.
    const int b = random_below(3, 6, a);
    game.lsg[game.task_no] = a;
    print_to("term",
             "\n\n\n Auf dem Spielplatz spielen %d Kinder,\n %d  sind Mädchen.\n"
             " Wie viele Jungen sind auf dem Spielplatz ? ",
             a + b, b);
}

// Julia always has at least one car left.
void task_3304() {
    const int a = random_in(5, 9);
    // A repeat occurs only for a = 5 and b = 5. The number b is the gap between the two children,
    // not what Julia owns: 9 and 3 print as they are and store 6.
    const int b = random_below(3, 5, a);
    game.lsg[game.task_no] = a - b;
    print_to("term",
             "\n\n\n Martin hat %d Spielautos, Julia hat %d Autos weniger.\n"
             " Wie viele Spielautos hat Julia ? ",
             a, b);
}

void task_3305() {
    const int a = random_in(3, 7);
    const int b = random_in(3, 5);
    // The imagined number is a, and the text gives what is added and the outcome: a = 4 and b = 3
    // print 3 and 7.
    game.lsg[game.task_no] = a;
    print_to("term",
             "\n\n\n Jan denkt sich eine Zahl aus.\n Wenn er %d dazuzählt hat er %d .\n"
             " Welche Zahl hat er sich ausgedacht ? ",
             b, a + b);
}

void task_3306() {
    const int a = random_in(3, 7);
    const int b = random_in(3, 6);
    // Here a is the outcome and the imagined number is rebuilt by adding back: a = 5 and b = 3
    // print 3 and 5, and 8 is stored. Drawing the outcome itself keeps it from going negative.
    game.lsg[game.task_no] = a + b;
    print_to("term",
             "\n\n\n Michelle denkt sich eine Zahl aus.\n"
             " Wenn sie %d davon wegnimmt, hat sie %d .\n"
             " Welche Zahl hat sie sich ausgedacht ? ",
             b, a);
}

void task_3307() {
    const int a = random_in(3, 7);
    game.lsg[game.task_no] = 2 * a;
    print_to("term",
             "\n\n\n Stefan hat noch zwei Geschwister, Luca und Mona.\n"
             " Mona ist %d Jahre alt, Luca ist doppelt so alt.\n Wie alt ist Luca ? ",
             a);
}

// Andreas has 2·a, both together 3·a.
void task_3308() {
    const int a = random_in(2, 4);
    // The text asks for both children together, so 3 * a is stored and not the doubled amount: a =
    // 3 means 3 and 6 cars, 9 in all.
    game.lsg[game.task_no] = 3 * a;
    print_to("term",
             "\n\n\n Mathias hat %d Spielautos, Andreas hat doppelt\n so viele.\n"
             " Wie viele Spielautos haben beide zusammen ? ",
             a);
}

// The boys (d) are what is left of the total after the three named groups.
void task_3309() {
    const int a = random_in(3, 5);
    const int b = random_in(3, 5);
    const int c = random_in(3, 5);
    const int d = random_in(3, 5);
    // The total is passed first, then women, men and girls; d appears only inside the total. With
    // 3, 4, 5 and 4 the text shows 16, 3, 4 and 5, and 4 is stored.
    game.lsg[game.task_no] = d;
    print_to("term",
             "\n\n\n An der Bushaltestelle stehen %d Personen.\n"
             " Es sind %d Frauen, %d Männer und\n %d Mädchen.\n"
             " Wie viele Jungen stehen an der Haltestelle ? ",
             a + b + c + d, a, b, c);
}

// Rebecca has 2·a, Pascal twice that (4·a), Mona half of it (a): 7·a together.
void task_3310() {
    const int a = random_in(1, 3);
    // Working from Mona's share avoids a division: the printed 2 * a is even, so half of it is
    // whole. With a = 2 Rebecca has 4, Pascal 8 and Mona 2, 14 together.
    game.lsg[game.task_no] = 7 * a;
    print_to("term",
             "\n\n\n Rebecca hat %d Bonbons, Pascal hat doppelt so viele\n"
             " wie Rebecca. Mona hat nur halb so viele Bonbons wie Rebecca.\n"
             " Wie viele Bonbons haben alle zusammen ? ",
             2 * a);
}

void task_3311() {
    const int a = random_in(1, 3);
    // The share of one child is drawn and the total built from it, so the sweets divide evenly
    // among three: a = 2 prints 6 and stores 2.
    game.lsg[game.task_no] = a;
    print_to("term",
             "\n\n\n Eine Mutter hat %d Bonbons, die teilt sie auf ihre\n drei Kinder auf.\n"
             " Wie viele Bonbons bekommt jedes Kind ? ",
             3 * a);
}

void task_3312() {
    const int a = random_in(1, 6);
    const int b = random_in(1, 6);
    // The third die starts at 2, so the total runs from 4 to 18.
    const int c = random_in(2, 6);
    game.lsg[game.task_no] = a + b + c;
    print_to("term",
             "\n\n\n Leoni würfelt mit drei Würfeln.\n Der erste zeigt %d , der zweite %d \n"
             " und der dritte Würfel zeigt %d Punkte.\n"
             " Wie viele Punkte hat sie insgesamt gewürfelt ? ",
             a, b, c);
}

// Steps of b.
void task_3313() {
    const int a = random_in(1, 3);
    const int b = random_in(2, 4);
    // The shown terms end at a + 2 * b, so the next one adds a third step: a = 2 and b = 3 print
    // 2, 5, 8 and store 11.
    game.lsg[game.task_no] = a + 3 * b;
    print_to("term", "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: %d , %d , %d , ? ",
             a, a + b, a + 2 * b);
}

// The multiples of a.
void task_3314() {
    const int a = random_in(1, 5);
    // Three multiples are shown and the fourth is stored: a = 4 prints 4, 8, 12 and stores 16.
    game.lsg[game.task_no] = 4 * a;
    print_to("term", "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: %d , %d , %d , ? ",
             a, 2 * a, 3 * a);
}

// Up by b, down by c, in turn.
void task_3315() {
    const int a = random_in(1, 3);
    const int b = random_in(3, 5);
    const int c = random_in(1, 2);
    // The five shown terms hold two steps up and two down, so the next step is up again: a = 1, b
    // = 4 and c = 2 print 1, 5, 3, 7, 5 and store 9. As b is at least 3 and c at most 2, the
    // sequence gains ground with each pair of steps. A change to the number of shown terms also
    // changes this formula.
    game.lsg[game.task_no] = a + 3 * b - 2 * c;
    print_to("term",
             "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: %d , %d , %d , %d, %d, ? ",
             a, a + b, a + b - c, a + 2 * b - c, a + 2 * b - 2 * c);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: the missing number, up to 30
    {3101, task_3101, "Plus, zweite Zahl fehlt"},
    {3102, task_3102, "Plus, erste Zahl fehlt"},
    {3103, task_3103, "Minus, abgezogene Zahl fehlt"},
    {3104, task_3104, "Minus, erste Zahl fehlt"},
    {3105, task_3105, "Drei Zahlen plus, letzte fehlt"},
    {3106, task_3106, "Drei Zahlen plus, mittlere fehlt"},
    {3107, task_3107, "Drei Zahlen plus, erste fehlt"},
    {3108, task_3108, "Zweimal minus, erste Zahl fehlt"},
    {3109, task_3109, "Zweimal minus, mittlere fehlt"},
    {3110, task_3110, "Zweimal minus, letzte fehlt"},
    // difficulty 2: the missing number, up to 50
    {3201, task_3201, "Plus, zweite Zahl fehlt"},
    {3202, task_3202, "Plus, erste Zahl fehlt"},
    {3203, task_3203, "Minus, abgezogene Zahl fehlt"},
    {3204, task_3204, "Minus, erste Zahl fehlt"},
    {3205, task_3205, "Drei Zahlen plus, letzte fehlt"},
    {3206, task_3206, "Drei Zahlen plus, mittlere fehlt"},
    {3207, task_3207, "Drei Zahlen plus, erste fehlt"},
    {3208, task_3208, "Zweimal minus, erste Zahl fehlt"},
    {3209, task_3209, "Zweimal minus, mittlere fehlt"},
    {3210, task_3210, "Zweimal minus, letzte fehlt"},
    // difficulty 3: word problems and number sequences
    {3301, task_3301, "Bildkarten zusammenzählen"},
    {3302, task_3302, "Farbstifte zusammenzählen"},
    {3303, task_3303, "Jungen auf dem Spielplatz"},
    {3304, task_3304, "Julia hat weniger Spielautos"},
    {3305, task_3305, "Zahl ausdenken: dazuzählen"},
    {3306, task_3306, "Zahl ausdenken: wegnehmen"},
    {3307, task_3307, "Doppelt so alt"},
    {3308, task_3308, "Doppelt so viele Spielautos"},
    {3309, task_3309, "Jungen an der Bushaltestelle"},
    {3310, task_3310, "Bonbons: doppelt und halb so viele"},
    {3311, task_3311, "Bonbons für drei Kinder"},
    {3312, task_3312, "Punkte von drei Würfeln"},
    {3313, task_3313, "Zahlenreihe: gleiche Schritte"},
    {3314, task_3314, "Zahlenreihe: eine Einmaleins-Reihe"},
    {3315, task_3315, "Zahlenreihe: vor und zurück"},
};
// A new task needs its function above and a row in the table. The check runs at compile time on
// the whole table, with 3 as the level.
static_assert(rows_belong_to_level(rows, 3));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Die fehlende Zahl bis 30",
    "Die fehlende Zahl bis 50",
    "Erste Sachaufgaben, Reihen",
};
// Both tables go into this check, so it has to stand after rows and cell_titles.
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 1,
    .cells = {
        {.answer = AnswerKind::sorted_numbers, .seconds = 15, .initial_seconds = 15},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 15, .initial_seconds = 15},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 25, .initial_seconds = 25},
    },
};
// The entries in cells follow the order of the difficulties. The word problems of the third get 25
// seconds, against 15 for the two with bare terms.
static_assert(facts_are_sound(facts));

}  // namespace

// Returned as a view, so a row added above is included without a count to update here.
std::span<const TaskTypeRow> task_types_level_03() { return rows; }
const CellTitles& cell_titles_level_03() { return cell_titles; }
const LevelFacts& facts_level_03() { return facts; }
