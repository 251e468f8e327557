// The task types of level 12: counting squares and cubes in a figure, puzzles with ages, sums,
// products, digits, primes, a die and a lottery wheel, and word problems and number sequences.
#include "figures/figures.h"
#include "state/game_state.h"
#include "tasks/answer_form.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"

namespace {

// ---------------------------------------------------------------- difficulty 1
// The figure chooses its own sizes; the question follows the figure.

void task_12101() {
    select_area(game.main_area);
    const GridSize grid = draw_grid_rectangle(250, 150, 20);
    game.lsg[game.task_no] = grid.columns * grid.rows;
    print_to("term", "\n\n\n  Wie viele kleine Quadrate enthält das Rechteck? ");
}

void task_12102() {
    select_area(game.main_area);
    const BlockSize block = draw_cube_block(250, 150, 20);
    game.lsg[game.task_no] = block.columns * block.rows * block.layers;
    print_to("term", "\n\n\n  Wie viele kleine Würfel enthält der Quader? ");
}

// The triangle covers half the cells; the column count is even, so the half is whole.
void task_12103() {
    select_area(game.main_area);
    const GridSize grid = draw_grid_square_triangle(250, 150, 20);
    game.lsg[game.task_no] = grid.columns * grid.rows / 2;
    print_to("term", "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
                     "  (zähle auch die halben Quadrate mit)  ");
}

void task_12104() {
    select_area(game.main_area);
    const GridSize grid = draw_grid_rectangle_triangle(250, 150, 20);
    game.lsg[game.task_no] = grid.columns * grid.rows / 2;
    print_to("term", "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
                     "  (gehe vom Rechteck aus)  ");
}

// ---------------------------------------------------------------- difficulty 2

void task_12201() {
    const int a = random_in(6, 10);
    const int b = random_in(4, 7);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n Vater und Sohn sind zusammen %d Jahre alt.\n Der Vater ist %dmal "
                     "älter als der Sohn.\n Wie alt ist der Sohn ? ", a + a * b, b);
}

void task_12202() {
    const int a = 2 * random_in(1, 5);
    const int b = random_in(1, 5);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Eine Lupe vergrößert %dfach.\n Ein Käfer erscheint unter der Lupe %d "
                     "mm groß.\n Wie viel mm ist er in Wirklichkeit groß?", a, a * b);
}

// Two numbers a > b, told by their sum and by their difference or their product.
enum class Told { difference, product };
enum class Asked { larger, smaller };

PRINTF_LIKE(3, 0)
void two_numbers_by_their_sum(Told told, Asked asked, const char* templ) {
    const int a = random_in(6, 9);
    const int b = random_in(1, 4);
    game.lsg[game.task_no] = asked == Asked::larger ? a : b;
    print_to("term", templ, a + b, told == Told::difference ? a - b : a * b);
}

void task_12203() {
    two_numbers_by_their_sum(Told::difference, Asked::larger,
                             "\n\n\n Die Summe zweier Zahlen ist %d.\n Ihre Differenz ist %d.\n "
                             "Welche Zahl ist die größere der beiden?");
}

void task_12204() {
    two_numbers_by_their_sum(Told::difference, Asked::smaller,
                             "\n\n\n Die Summe zweier Zahlen ist %d.\n Ihre Differenz ist %d \n "
                             "Welche Zahl ist die kleinere der beiden?");
}

void task_12205() {
    two_numbers_by_their_sum(Told::product, Asked::larger,
                             "\n\n\n Die Summe zweier Zahlen ist %d.\n Ihr Produkt ist %d. \n "
                             "Welche Zahl ist die größere der beiden?");
}

void task_12206() {
    two_numbers_by_their_sum(Told::product, Asked::smaller,
                             "\n\n\n Die Summe zweier Zahlen ist %d.\n Ihr Produkt ist %d. \n "
                             "Welche Zahl ist die kleinere der beiden?");
}

void task_12207() {
    const int a = random_in(3, 6);
    game.lsg[game.task_no] = a * (a - 1) / 2;
    print_to("term", "\n\n\n %d Schachspieler wollen ein Turnier austragen.\n Jeder soll gegen "
                     "jeden eine Partie spielen.\n Wie viele Partien sind insgesamt zu spielen?",
             a);
}

void task_12208() {
    const int a = random_in(1, 9);
    const int b = random_in(0, 9);
    const int c = random_in(0, 9);
    const int d = random_in(1, 9);
    game.lsg[game.task_no] = a + b + c + d;
    print_to("term", "\n\n\n Wie lautet die Quersumme der Zahl %d%d%d%d ?", a, b, c, d);
}

// The palindrome a b c b a is the one right box.
void task_12209() {
    const int a = random_in(1, 9);
    const int b = random_in(0, 9);
    const int c = random_in(0, 9);
    game.lsg[game.task_no] = 10001 * a + 1010 * b + 100 * c;
    print_to("term", "\n\n\n Welche der Zahlen ist ein Zahlenpalindrom ?\n (Palindrome lesen "
                     "sich von vorn und hinten gleich)");
}

void task_12210() {
    const int a = random_in(11, 15);
    const int b = random_in(1, 3);
    game.lsg[game.task_no] = a * b;
    print_to("term", "\n\n\n Welche der Zahlen lässt sich durch %d teilen ?", a);
}

// The n-th prime number at index n; the sequences reach the 16th.
constexpr int primes[] = {0, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53};

void task_12211() {
    const int e = random_in(1, 10);
    game.lsg[game.task_no] = primes[e + 6];
    print_to("term", "\n\n\n Welche Zahl folgt in dieser Reihe ?:\n %d  %d  %d  %d ?",
             primes[e + 2], primes[e + 3], primes[e + 4], primes[e + 5]);
}

// How many different numbers the six orders of three digits give; a leading 0 simply makes
// the number shorter.
int distinct_arrangements(int a, int b, int c) {
    const int numbers[] = {100 * a + 10 * b + c, 100 * a + 10 * c + b, 100 * b + 10 * a + c,
                           100 * b + 10 * c + a, 100 * c + 10 * a + b, 100 * c + 10 * b + a};
    int distinct = 0;
    for (int i = 0; i < 6; ++i) {
        bool seen_before = false;
        for (int j = 0; j < i; ++j) seen_before = seen_before || numbers[j] == numbers[i];
        distinct += seen_before ? 0 : 1;
    }
    return distinct;
}

// The first random value once chose among three questions; only the count is asked.
void task_12212() {
    random_in(0, 2);
    const int a = random_in(0, 9);
    const int b = random_in(0, 9);
    const int c = random_in(0, 9);
    game.lsg[game.task_no] = distinct_arrangements(a, b, c);
    print_to("term", "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern %d, %d, %d bilden ?", a,
             b, c);
}

// ---------------------------------------------------------------- the die

// Where each face of the die net carries its number: the row of four, the square below the
// second, the square above it.
constexpr int face_label_x[6] = {115, 165, 215, 265, 165, 165};
constexpr int face_label_y[6] = {128, 128, 128, 128, 178, 78};

// The seven layouts of the five throws a, b, c, d, e (0..4) over the six faces; a is always on
// two faces.
constexpr int die_layouts[7][6] = {
    {0, 1, 2, 3, 4, 0}, {1, 0, 2, 3, 4, 0}, {1, 2, 0, 3, 4, 0}, {1, 2, 3, 0, 4, 0},
    {1, 2, 0, 3, 0, 4}, {1, 2, 4, 3, 0, 0}, {1, 2, 4, 0, 0, 3},
};

void label_die_faces(const int (&faces)[6]) {
    for (int i = 0; i < 6; ++i) draw_number_label(face_label_x[i], face_label_y[i], faces[i]);
}

struct DieThrows {
    int digit[5];                     // a, b, c, d, e
    int most_frequent;                // the digit on most faces, the smaller one on a tie
    bool unique;                      // no two digits share a count of 2 or more
};

// The faces carry a, b, c, d, e and a again.
DieThrows count_die_faces(const int (&digit)[5]) {
    DieThrows throws{{digit[0], digit[1], digit[2], digit[3], digit[4]}, 1, true};
    int count[7] = {};
    for (int d : digit) ++count[d];
    ++count[digit[0]];
    int best = count[1];
    for (int d = 2; d <= 6; ++d)
        if (count[d] > best) {
            best = count[d];
            throws.most_frequent = d;
        }
    for (int d = 1; d <= 6; ++d)
        for (int other = d + 1; other <= 6; ++other)
            if (count[d] >= 2 && count[d] == count[other]) throws.unique = false;
    return throws;
}

DieThrows throw_die_until_one_digit_leads() {
    for (;;) {
        int digit[5];
        for (int& d : digit) d = random_in(1, 6);
        const DieThrows throws = count_die_faces(digit);
        if (throws.unique) return throws;
    }
}

// Mostly five throws of which a comes twice, laid out in one of seven ways; rarely a die that
// shows a on four faces.
void task_12213() {
    select_area(game.main_area);
    draw_cube_net(100, 120, 50);
    game.box_kind = boxes::box_numbers;
    const int v = random_in(0, 19);
    if (v == 0) {
        const int a = random_in(1, 6);
        const int b = random_in(1, 6);
        const int e = random_in(1, 6);
        label_die_faces({a, b, a, a, e, a});
        game.lsg[game.task_no] = a;
    } else {
        const DieThrows throws = throw_die_until_one_digit_leads();
        const int(&layout)[6] = die_layouts[random_in(0, 6)];
        int faces[6];
        for (int i = 0; i < 6; ++i) faces[i] = throws.digit[layout[i]];
        label_die_faces(faces);
        game.lsg[game.task_no] = throws.most_frequent;
    }
    print_to("term", "\n\n\nWelche Ziffer wird bei diesem Würfel\nam häufigsten geworfen ?");
}

// ---------------------------------------------------------------- the lottery wheel

// The number in the largest sector of each wheel kind 1..10.
constexpr int largest_sector_number[11] = {0, 1, 2, 3, 4, 5, 5, 5, 2, 3, 6};

void task_12214() {
    const int k = random_in(1, 10);
    game.box_kind = boxes::box_numbers;
    select_area(game.main_area);
    draw_wheel(250, 200, 90, 0, 360, k);
    game.lsg[game.task_no] = largest_sector_number[k];
    print_to("term", "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit "
                     "der\ngrößten Wahrscheinlichkeit stehen bleiben ? ");
}

// ---------------------------------------------------------------- difficulty 3

// Half a euro per bottle; the number of bottles is even, so the price is whole.
void task_12301() {
    const int a = random_in(3, 9);
    const int b = 2 * random_in(1, 3);
    game.lsg[game.task_no] = a * b + b / 2;
    print_to("term", "\n\n\n Eine Flasche Wein kostet %d.50 Euro.\n Wie teuer ist ein "
                     "Geschenkkarton,\n in dem %d Flaschen sind ? ? ", a, b);
}

void task_12302() {
    const int a = 10 * random_in(30, 39);
    const int b = 10 * random_in(10, 19);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Anna liest ein Buch, das %d Seiten umfasst.\n Sie muss noch %d "
                     "Seiten lesen.\n Wie viele Seiten hat sie schon geschafft? ", a, a - b);
}

void task_12303() {
    const int a = random_in(1, 3);
    const int b = random_in(5, 59);
    game.lsg[game.task_no] = 60 * a + b;
    print_to("term", "\n\n\n Wie viele Minuten sind %dh %d min ? ", a, b);
}

void task_12304() {
    const int a = random_in(15, 17);
    const int b = random_in(5, 59);
    const int c = a + 1 + random_in(0, 2);
    const int d = random_in(5, 59);
    game.lsg[game.task_no] = (60 * c + d) - (60 * a + b);
    print_to("term", "\n\n\n Felix sitzt von %d.%2.2d Uhr bis %d.%2.2d Uhr\n am Computer. Wie "
                     "viele Minuten sind das ? ", a, b, c, d);
}

void task_12305() {
    const int a = 10 + 5 * random_in(0, 4);
    const int b = 25 * random_in(3, 6);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Frau Schneider kauft vier Stühle und zwei Sessel.\n Ein Stuhl "
                     "kostet %d EUR.\n Insgesamt bezahlt sie %d EUR\n Wie viel kostet ein "
                     "Sessel ? ", a, 4 * a + 2 * b);
}

void task_12306() {
    const int a = 10000 + 500 * random_in(1, 5);
    const int c = 50 * random_in(5, 9);
    const int d = random_in(5, 9);
    game.lsg[game.task_no] = c;
    print_to("term", "\n\n\n Herr Müller kauft ein Auto für %d EUR.\n Er zahlt %d EUR an.\n Den "
                     "Rest will er in %d gleichen\n Monatsraten bezahlen. Wie groß ist jede "
                     "Rate? ", a, a - c * d, d);
}

void task_12307() {
    const int a = random_in(3, 7);
    const int b = random_in(3, 7);
    const int c = 10 * random_in(3, 7);
    const int d = 10 * random_in(5, 9);
    game.lsg[game.task_no] = a * c + b * d;
    print_to("term", "\n\n\n Ein Fahrradhändler verdient %d EUR an einem\n Mountainbike und %d "
                     "EUR an einem Straßenrennrad.\n Wie groß ist sein Verdienst, wenn er\n %d "
                     "Mountebikes und %d Rennräder verkauft ? ", c, d, a, b);
}

void task_12308() {
    const int a = random_in(5, 8) * random_in(4, 5);
    const int b = random_in(3, 5) * random_in(4, 5);
    const int c = random_in(2, 5);
    const int d = random_in(2, 5);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Lena will %d EUR sparen. %d Monate kann sie sich\n jeweils "
                     "monatlich %d EUR zurücklegen.\n Den Rest will sie in %d Monaten sparen.\n "
                     "Wie viel Euro sind das pro Monat ? ", a * c + b * d, c, a, d);
}

void task_12309() {
    const int a = random_in(5, 9);
    const int b = random_in(5, 9);
    game.lsg[game.task_no] = a;
    print_to("term", "\n\n\n An der Bushaltestelle stehen %d Personen.\n Ein Drittel davon sind "
                     "Kinder. \n Wie viele Mädchen stehen an der Haltestelle\n wenn %d  Jungen "
                     "gezählt werden ? ", 3 * a + 3 * b, b);
}

void task_12310() {
    const int a = random_in(10, 15);
    const int b = random_in(8, 10);
    game.lsg[game.task_no] = 2 * a + 4 * b;
    print_to("term", "\n\n\n Ein Bauer hat %d Hühner und %d Kühe.\n Wie viele Beine sind das "
                     "insgesamt ? ", a, b);
}

// a kg of one fruit or vegetable at c EUR, b kg of the other at d EUR; d is asked.
PRINTF_LIKE(1, 0)
void market_purchase(const char* templ) {
    const int a = random_in(3, 8);
    const int b = random_in(2, 7);
    const int c = random_in(1, 3);
    const int d = random_in(1, 3);
    game.lsg[game.task_no] = d;
    print_to("term", templ, a * c + b * d, a, c, b);
}

void task_12311() {
    market_purchase("\n\n\n Tim kauft auf dem Markt für %d EUR Obst.\n Er nimmt %d kg Birnen zu "
                    "%d EUR pro kg.\n Wie viel EUR kostet ein kg Äpfel,\n wenn er %d kg davon "
                    "gekauft hat ?");
}

void task_12312() {
    const int a = random_in(5, 8);
    const int b = random_in(2, 4);
    game.lsg[game.task_no] = a - b;
    print_to("term", "\n\n\n Von den %d Schülern einer Klasse kann ein Viertel\n der Schüler "
                     "noch nicht schwimmen. \n %d Mädchen können nicht schwimmen.\n Wie viele "
                     "Jungen können noch nicht schwimmen ? ", 4 * a, b);
}

void task_12313() {
    const int a = random_in(1, 20);
    const int b = random_in(4, 13);
    game.lsg[game.task_no] = a + 2 * b;
    print_to("term", "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: %d , %d , ?? , "
                     "%d , %d ...  ", a, a + b, a + 3 * b, a + 4 * b);
}

void task_12314() {
    const int a = random_in(1, 5);
    game.lsg[game.task_no] = 4 * a;
    print_to("term", "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: %d , %d , ?? , "
                     "%d , %d , ...  ", a, 2 * a, 8 * a, 16 * a);
}

void task_12315() {
    const int a = random_in(1, 4);
    game.lsg[game.task_no] = 9 * a;
    print_to("term", "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: %d , %d , ?? , "
                     "%d , %d , ...  ", a, 3 * a, 27 * a, 81 * a);
}

// Quarter litres, so the sum is exact.
void task_12316() {
    const double x = 0.25 * random_in(2, 7);
    const double y = 0.25 * random_in(2, 7);
    const double z = 0.25 * random_in(2, 7);
    ask_decimal(x + y + z, 3);
    print_to("term", "\n\n\nSika hat in ihrem Gefäß %2.3f Liter Apfelsaft,\nNanina hat %2.3f "
                     "Liter Mineralwasser und Rona\n%2.3f Liter Johannisbeersaft.\nWie viel "
                     "Liter Punsch können sie daraus machen?", x, y, z);
}

void task_12317() {
    market_purchase("\n\n\n Samuel kauft auf dem Markt für %d EUR Gemüse.\n Er nimmt %d kg "
                    "Karotten zu %d EUR pro kg.\n Wie viel EUR kostet ein kg Tomaten,\n wenn er "
                    "%d kg davon gekauft hat ?");
}

// Sika is a years old, Nanina a + 1, Rona a + 2; the row names whose age is asked.
PRINTF_LIKE(2, 0)
void three_ages(int years_above_sika, const char* templ) {
    const int a = random_in(3, 9);
    game.lsg[game.task_no] = a + years_above_sika;
    print_to("term", templ, 3 * a + 3);
}

void task_12318() {
    three_ages(2, "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als "
                  "Sika.\nAlle zusammen sind %d Jahre alt.\nWie alt ist Rona?");
}

void task_12319() {
    three_ages(0, "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als "
                  "Sika.\nAlle zusammen sind %d Jahre alt.\nWie alt ist Sika?");
}

void task_12320() {
    three_ages(1, "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als "
                  "Sika.\nAlle zusammen sind %d Jahre alt.\nWie alt ist Nanina?");
}

// b may be 0: the result is then 0 and so is the number thought of.
void task_12321() {
    const int a = random_in(2, 18);
    const int b = random_in(0, 2);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\nSamuel denkt sich eine Zahl aus. Wenn er diese Zahl\nmit %d "
                     "multipliziert und dann die\nausgedachte Zahl subtrahiert, so erhält er "
                     "%d.\nWelche Zahl hat er sich ausgedacht? ", a, a * b - b);
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: counting squares and cubes
    {12101, task_12101, "Quadrate im Rechteck zählen"},
    {12102, task_12102, "Würfel im Quader zählen"},
    {12103, task_12103, "Quadrate im Dreieck zählen"},
    {12104, task_12104, "Quadrate im Dreieck, vom Rechteck aus"},
    // difficulty 2: puzzles, the die and the wheel
    {12201, task_12201, "Alter von Vater und Sohn"},
    {12202, task_12202, "Lupe: wie groß ist der Käfer?"},
    {12203, task_12203, "Summe und Differenz: die größere Zahl"},
    {12204, task_12204, "Summe und Differenz: die kleinere Zahl"},
    {12205, task_12205, "Summe und Produkt: die größere Zahl"},
    {12206, task_12206, "Summe und Produkt: die kleinere Zahl"},
    {12207, task_12207, "Schachturnier: jeder gegen jeden"},
    {12208, task_12208, "Die Quersumme"},
    {12209, task_12209, "Das Zahlenpalindrom finden"},
    {12210, task_12210, "Teilbar durch 11 bis 15"},
    {12211, task_12211, "Reihe der Primzahlen"},
    {12212, task_12212, "Zahlen aus drei Ziffern bilden"},
    {12213, task_12213, "Würfelnetz: die häufigste Ziffer"},
    {12214, task_12214, "Glücksrad: die wahrscheinlichste Zahl"},
    // difficulty 3: word problems and number sequences
    {12301, task_12301, "Geschenkkarton mit Weinflaschen"},
    {12302, task_12302, "Schon gelesene Buchseiten"},
    {12303, task_12303, "Stunden und Minuten in Minuten"},
    {12304, task_12304, "Minuten am Computer"},
    {12305, task_12305, "Was kostet ein Sessel?"},
    {12306, task_12306, "Monatsraten für ein Auto"},
    {12307, task_12307, "Verdienst des Fahrradhändlers"},
    {12308, task_12308, "Sparen: der Rest pro Monat"},
    {12309, task_12309, "Mädchen an der Bushaltestelle"},
    {12310, task_12310, "Beine von Hühnern und Kühen"},
    {12311, task_12311, "Markt: was kosten die Äpfel?"},
    {12312, task_12312, "Nichtschwimmer: ein Viertel der Klasse"},
    {12313, task_12313, "Zahlenreihe: die Lücke in der Mitte"},
    {12314, task_12314, "Zahlenreihe: immer das Doppelte"},
    {12315, task_12315, "Zahlenreihe: immer das Dreifache"},
    {12316, task_12316, "Liter Punsch mischen"},
    {12317, task_12317, "Markt: was kosten die Tomaten?"},
    {12318, task_12318, "Alter: wie alt ist Rona?"},
    {12319, task_12319, "Alter: wie alt ist Sika?"},
    {12320, task_12320, "Alter: wie alt ist Nanina?"},
    {12321, task_12321, "Zahl ausdenken: mal und minus"},
};
static_assert(rows_belong_to_level(rows, 12));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Quadrate und Würfel zählen",
    "Knobeln, Würfel, Glücksrad",
    "Sachaufgaben, Zahlenreihen",
};
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 4,
    .cells = {
        {.answer = AnswerKind::sorted_numbers_open_panel, .seconds = 10, .initial_seconds = 20},
        {.answer = AnswerKind::number_run_or_box_numbers, .seconds = 10, .initial_seconds = 40},
        {.answer = AnswerKind::number_run_or_decimals, .seconds = 10, .initial_seconds = 60},
    },
};
static_assert(facts_are_sound(facts));

}  // namespace

std::span<const TaskTypeRow> task_types_level_12() { return rows; }
const CellTitles& cell_titles_level_12() { return cell_titles; }
const LevelFacts& facts_level_12() { return facts; }
