// The task types of level 7: the missing operator, two missing numbers, and word problems with
// money and counts, number sequences and figures laid with sticks.
#include "state/game_state.h"
#include "tasks/answer_form.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// ---------------------------------------------------------------- difficulty 1
// The answer is the operator's box; each type always asks for the same one.

void task_7101() {
    const int a = random_in(1, 25);
    const int b = random_in(1, 25);
    // The stored answer is the integer form of the operator, not a number from the term. The
    // result is worked out only for printing, so a, b and the result all stand in the term and
    // just the sign between them is open.
    game.lsg[game.task_no] = to_int(operation::sum);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a, b, a + b);
}

void task_7102() {
    // The ranges meet only at 25, so a is at least b without any swapping. The smallest result is
    // 25 - 25 = 0, the largest 49 - 1 = 48.
    const int a = random_in(25, 49);
    const int b = random_in(1, 25);
    game.lsg[game.task_no] = to_int(operation::difference);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a, b, a - b);
}

void task_7103() {
    const int a = random_in(1, 7);
    // b starts at 2 because with b = 1 both a * 1 and a : 1 give a, and two operators would fit
    // the same term.
    const int b = random_in(2, 8);
    game.lsg[game.task_no] = to_int(operation::product);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a, b, a * b);
}

// The dividend is the product, so the division leaves no remainder.
void task_7104() {
    const int a = random_in(2, 7);
    const int b = random_in(2, 8);
    // The values are printed in the order dividend, divisor, quotient. With a = 6 and b = 8 the
    // term reads 48 ? 8 = 6.
    game.lsg[game.task_no] = to_int(operation::quotient);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a * b, b, a);
}

void task_7105() {
    const int a = random_in(1, 50);
    // Both ranges end at 50, so the printed sum is at most 100.
    const int b = random_in(1, 50);
    game.lsg[game.task_no] = to_int(operation::sum);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a, b, a + b);
}

void task_7106() {
    // As in task_7102 the ranges touch at one value, here 50, which keeps the printed result
    // between 0 and 98.
    const int a = random_in(50, 99);
    const int b = random_in(1, 50);
    game.lsg[game.task_no] = to_int(operation::difference);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a, b, a - b);
}

void task_7107() {
    const int a = random_in(3, 10);
    const int b = random_in(3, 10);
    game.lsg[game.task_no] = to_int(operation::product);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a, b, a * b);
}

void task_7108() {
    // Both factors start at 2, so the divisor is never 1 and the dividend runs from 4 to 100.
    const int a = random_in(2, 10);
    const int b = random_in(2, 10);
    game.lsg[game.task_no] = to_int(operation::quotient);
    print_to("term", "\n\n\n %d   ?   %d  = %d  ", a * b, b, a);
}

// ---------------------------------------------------------------- difficulty 2
// Two missing numbers, one picked in each row.

void task_7201() {
    const int a = random_in(2, 19);
    const int b = random_in(2, 19);
    // The arguments are the first number, the second number, the result and the operation that
    // joins them. They must agree with the term printed next, which shows only the result.
    ask_two_numbers(a, b, a + b, operation::sum);
    print_to("term", "\n\n\n ??   +   ??  = %d   ", a + b);
}

void task_7202() {
    int a = random_in(2, 19);
    int b = random_in(2, 19);
    // Both numbers come from the same range, so they have to be put in order before a - b is used.
    // Draws of 5 and 12 become 12 and 5 with the result 7; equal draws give 0. The call and the
    // printed term both rely on this order.
    larger_first(a, b);
    ask_two_numbers(a, b, a - b, operation::difference);
    print_to("term", "\n\n\n ??   -   ??  = %d   ", a - b);
}

// The first row asks for the second random value.
void task_7203() {
    const int a = random_in(2, 9);
    const int b = random_in(2, 10);
    // With a = 3 and b = 10 the first number is 10, the second 3, and the term shows 30.
    ask_two_numbers(b, a, a * b, operation::product);
    print_to("term", "\n\n\n ??   *   ??  = %d   ", a * b);
}

// The first row asks for the dividend a·b, the second for the divisor a.
void task_7204() {
    const int a = random_in(2, 9);
    const int b = random_in(2, 10);
    ask_two_numbers(a * b, a, b, operation::quotient);
    print_to("term", "\n\n\n ??   :   ??  = %d   ", b);
}

void task_7205() {
    const int a = random_in(2, 99);
    const int b = random_in(2, 99);
    // The title's 99 is the limit of each number; their sum can reach 198.
    ask_two_numbers(a, b, a + b, operation::sum);
    print_to("term", "\n\n\n ??   +   ??  = %d   ", a + b);
}

void task_7206() {
    int a = random_in(2, 99);
    int b = random_in(2, 99);
    // The order is settled first here too, since the shared range 2 to 99 would otherwise allow a
    // negative result.
    larger_first(a, b);
    ask_two_numbers(a, b, a - b, operation::difference);
    print_to("term", "\n\n\n ??   -   ??  = %d   ", a - b);
}

// ---------------------------------------------------------------- difficulty 3
// Word problems with counts and money, number sequences, figures laid with sticks.

void task_7301() {
    const int a = random_in(10, 39);
    const int b = random_in(15, 54);
    game.lsg[game.task_no] = a + b;
    print_to("term",
             "\n\n\n In einer Verkehrszählung werden innerhalb einer\n Stunde %d Pkw und %d Lkw gezählt.\n Wie viele Fahrzeuge fuhren vorbei? ",
             a, b);
}

void task_7302() {
    const int a = random_in(30, 59);
    const int b = random_in(10, 13);
    // The savings are at least 30 and the game costs at most 13, so between 17 and 49 Euro remain.
    game.lsg[game.task_no] = a - b;
    print_to("term",
             "\n\n\n Maximilian hat %d Euro gespart.\n Er kauft sich für %d Euro ein Computerspiel.\n Wie viele Euro bleiben ihm übrig? ",
             a, b);
}

// The birthday money is a multiple of 5 from 100 to 145.
void task_7303() {
    const int a = random_in(20, 29);
    const int b = random_in(8, 11);
    const int c = random_in(28, 31);
    // The same 5 * a must be used here and in the text. At the tightest, 100 - 11 - 31 leaves 58
    // Euro, so the result stays positive.
    game.lsg[game.task_no] = 5 * a - b - c;
    print_to("term",
             "\n\n\n Leon erhält von allen Verwandten %d Euro zum\n Geburtstag. Er kauft sich davon ein T-Shirt zu %d\n Euro und einen MP3-Player zu %d Euro .\n Wie viel Euro bleiben ihm noch übrig ? ",
             5 * a, b, c);
}

void task_7304() {
    const int a = random_in(40, 59);
    // The price itself is drawn and the text gives only the change. A price of 45 is shown as 55
    // Euro change.
    game.lsg[game.task_no] = a;
    print_to("term",
             "\n\n\n Lara kauft mit ihrer Mutter ein Paar neue Schuhe.\n Die Mutter bezahlt mit einem 100-Euro-Schein\n und bekommt %d Euro an der Kasse zurück.\n Wie teuer waren die neuen Schuhe ? ",
             100 - a);
}

void task_7305() {
    const int a = random_in(30, 39);
    const int b = random_in(30, 39);
    // The number thought of is a; the text gives what is added and the sum. With a = 32 and b = 35
    // it names 35 and 67, and the answer is 32.
    game.lsg[game.task_no] = a;
    print_to("term",
             "\n\n\n Jan denkt sich eine Zahl aus.\n Wenn er %d dazuzählt hat er %d .\n Welche Zahl hat er sich ausgedacht ? ",
             b, a + b);
}

void task_7306() {
    const int a = random_in(40, 59);
    const int b = random_in(40, 59);
    // Here a is what is left and b what was taken away, so the number thought of is their sum. The
    // text names b first, which is why the arguments below are in the order b, a.
    game.lsg[game.task_no] = a + b;
    print_to("term",
             "\n\n\n Michelle denkt sich eine Zahl aus.\n Wenn sie %d davon wegnimmt, hat sie %d .\n Welche Zahl hat sie sich ausgedacht ? ",
             b, a);
}

void task_7307() {
    const int price = random_in(3, 7);
    const int cars = random_in(3, 5);
    // The text shows the total, built as a product so that it divides evenly. At 4 Euro for each
    // of 5 cars it names 20 Euro, and the answer is 4.
    game.lsg[game.task_no] = price;
    print_to("term", "\n\n\n Stefan hat sich für %d Euro %d Spielautos gekauft.\n Wie viel kostet ein Spielauto ? ",
             price * cars, cars);
}

void task_7308() {
    const int kilos = random_in(2, 4);
    const int euros_per_kilo = random_in(2, 4);
    // The solution takes two steps: 50 minus the change, then divided by the kilos. With 3 kilos
    // at 4 Euro the change is 38, and 12 : 3 gives 4. The apples cost at most 16 Euro, so the note
    // is enough.
    game.lsg[game.task_no] = euros_per_kilo;
    print_to("term",
             "\n\n\n Emma kauft auf dem Markt %d Kilo Äpfel.\n Sie bezahlt mit einem 50-Euro-Schein\n und bekommt %d Euro zurück.\n Wie viel Euro kostet ein Kilo Äpfel ? ",
             kilos, 50 - kilos * euros_per_kilo);
}

// Half of the 4·a people are children; the girls are counted around a, so boys remain.
void task_7309() {
    const int a = random_in(5, 24);
    // The girls range from a - 5 to a + 4 out of 2 * a children. Since a is at least 5 they are
    // never negative, and at least one boy is left: a = 5 with 9 girls gives 10 - 9 = 1.
    const int girls = a - 5 + random_in(0, 9);
    game.lsg[game.task_no] = 2 * a - girls;
    print_to("term",
             "\n\n\n An der Bushaltestelle stehen %d Personen.\n Die Hälfte davon sind Kinder.\n Wie viele Jungen stehen an der Haltestelle\n wenn %d Mädchen gezählt werden ? ",
             4 * a, girls);
}

void task_7310() {
    const int euros_per_pupil = random_in(1, 3);
    const int pupils = random_in(18, 20);
    const int class_fund = random_in(25, 27);
    // The fare is built backwards from the answer, so the part not covered by the fund divides
    // evenly among the pupils. With 2 Euro each, 20 pupils and 25 Euro in the fund the fare is 65,
    // and (65 - 25) : 20 = 2.
    game.lsg[game.task_no] = euros_per_pupil;
    print_to("term",
             "\n\n\nDie %d Schüler einer Klasse gehen auf\nKlassenfahrt. In ihrer Klassenkasse sind %d Euro.\nDie Fahrt kostet aber %d Euro.\nWie viel Euro muss jeder Schüler noch bezahlen ? ",
             pupils, class_fund, euros_per_pupil * pupils + class_fund);
}

void task_7311() {
    const int a = random_in(2, 10);
    const int b = random_in(2, 5);
    // The share of each child is drawn and the number of sweets is derived from it, so nothing is
    // left over.
    game.lsg[game.task_no] = a;
    print_to("term",
             "\n\n\n Eine Mutter hat %d Bonbons,\n die teilt sie auf ihre %d Kinder auf.\n Wie viele Bonbons bekommt jedes Kind ? ",
             a * b, b);
}

void task_7312() {
    const int pupils = 2 * random_in(10, 13);
    const int swimmers = random_in(10, 12);
    const int girls = random_in(2, 6);
    // Taking away the swimmers leaves the non-swimmers, and taking the girls from those leaves the
    // boys. Even 20 pupils with 12 swimmers and 6 girls leave 2 boys, so the ranges must not be
    // widened without checking this case.
    game.lsg[game.task_no] = pupils - swimmers - girls;
    print_to("term",
             "\n\n\n Von den %d Schülern einer Klasse können %d Schüler\n schwimmen. %d Mädchen können nicht schwimmen.\n Wie viele Jungen der Klasse\n können noch nicht schwimmen ? ",
             pupils, swimmers, girls);
}

void task_7313() {
    const int a = random_in(1, 5);
    const int b = random_in(2, 5);
    // The gap is the fourth member, three steps of b after a. With a = 2 and b = 4 the row is 2,
    // 6, 10 and the answer 14.
    game.lsg[game.task_no] = a + 3 * b;
    print_to("term",
             "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: %d , %d , %d , ?? , ...  ",
             a, a + b, a + 2 * b);
}

void task_7314() {
    const int a = random_in(1, 3);
    game.lsg[game.task_no] = 8 * a;
    print_to("term",
             "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: %d , %d , %d , ?? , %d , ...  ",
             a, 2 * a, 4 * a, 16 * a);
}

// Up by b, down by one, again and again.
void task_7315() {
    const int a = random_in(1, 3);
    const int b = random_in(2, 4);
    // The sixth member comes after three steps up and two steps down. With a = 1 and b = 3 the row
    // is 1, 4, 3, 6, 5 and the answer 1 + 9 - 2 = 8.
    game.lsg[game.task_no] = a + 3 * b - 2;
    print_to("term",
             "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: %d , %d , %d , %d , %d , ??  ",
             a, a + b, a + b - 1, a + 2 * b - 1, a + 2 * b - 2);
}

void task_7316() {
    const int a = random_in(2, 9);
    // The answer counts figures that share no side, so each square uses up four sticks: 12 sticks
    // make 3 squares.
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\nSika hat %d Stäbe.\nWie viele Vierecke kann sie damit legen ? ", 4 * a);
}

void task_7317() {
    const int a = random_in(2, 9);
    // The number of triangles is drawn and multiplied by three sides, so no stick is left over.
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\nRona hat %d Stäbe.\nWie viele Dreiecke kann sie damit legen ? ", 3 * a);
}

void task_7318() {
    const int a = random_in(2, 9);
    // A hexagon needs six sticks, so the text names between 12 and 54 of them.
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\nNanina hat %d Stäbe.\nWie viele Sechsecke kann sie damit legen ? ",
             6 * a);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: the missing operator
    {7101, task_7101, "Rechenzeichen: plus bis 50"},
    {7102, task_7102, "Rechenzeichen: minus bis 50"},
    {7103, task_7103, "Rechenzeichen: mal bis 7 · 8"},
    {7104, task_7104, "Rechenzeichen: geteilt bis 56"},
    {7105, task_7105, "Rechenzeichen: plus bis 100"},
    {7106, task_7106, "Rechenzeichen: minus bis 100"},
    {7107, task_7107, "Rechenzeichen: mal bis 10 · 10"},
    {7108, task_7108, "Rechenzeichen: geteilt bis 100"},
    // difficulty 2: two missing numbers with a given sum, difference, product or quotient
    {7201, task_7201, "Zwei Zahlen bis 19: plus"},
    {7202, task_7202, "Zwei Zahlen bis 19: minus"},
    {7203, task_7203, "Zwei Zahlen: mal bis 9 · 10"},
    {7204, task_7204, "Zwei Zahlen: geteilt bis 90 : 9"},
    {7205, task_7205, "Zwei Zahlen bis 99: plus"},
    {7206, task_7206, "Zwei Zahlen bis 99: minus"},
    // difficulty 3: word problems, number sequences, figures laid with sticks
    {7301, task_7301, "Verkehrszählung: Pkw und Lkw"},
    {7302, task_7302, "Gespartes Geld: ein Computerspiel"},
    {7303, task_7303, "Geburtstagsgeld: was bleibt übrig?"},
    {7304, task_7304, "Schuhe kaufen: Wechselgeld"},
    {7305, task_7305, "Zahl ausdenken: dazuzählen"},
    {7306, task_7306, "Zahl ausdenken: wegnehmen"},
    {7307, task_7307, "Was kostet ein Spielauto?"},
    {7308, task_7308, "Was kostet ein Kilo Äpfel?"},
    {7309, task_7309, "Jungen an der Bushaltestelle"},
    {7310, task_7310, "Klassenfahrt: was zahlt jeder?"},
    {7311, task_7311, "Bonbons gerecht teilen"},
    {7312, task_7312, "Nichtschwimmer in der Klasse"},
    {7313, task_7313, "Zahlenreihe: gleiche Schritte"},
    {7314, task_7314, "Zahlenreihe: immer das Doppelte"},
    {7315, task_7315, "Zahlenreihe: vor und zurück"},
    {7316, task_7316, "Vierecke aus Stäben legen"},
    {7317, task_7317, "Dreiecke aus Stäben legen"},
    {7318, task_7318, "Sechsecke aus Stäben legen"},
};
// This is checked while compiling, so a row that fails the check for level 7 stops the build.
static_assert(rows_belong_to_level(rows, 7));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Das fehlende Rechenzeichen",
    "Zwei fehlende Zahlen",
    "Sachaufgaben, Reihen, Stäbe",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 3,
    .cells = {
        {.answer = AnswerKind::missing_operator, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::two_values, .seconds = 25, .initial_seconds = 25},
        {.answer = AnswerKind::shuffled_numbers, .seconds = 30, .initial_seconds = 30},
    },
};
// The order of the cells has to follow the difficulties, because the answer kind must fit what the
// functions store: an operator for the first, two numbers through ask_two_numbers for the second,
// a single number for the third.
static_assert(facts_are_sound(facts));

}  // namespace

// The tables above are local to this file, and these three functions hand them out. The span only
// refers to the rows; it stays valid after the return because an array at namespace scope lives as
// long as the program.
std::span<const TaskTypeRow> task_types_level_07() { return rows; }
const CellTitles& cell_titles_level_07() { return cell_titles; }
const LevelFacts& facts_level_07() { return facts; }
