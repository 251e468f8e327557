// The task types of level 12, each made from scripted draws; the die's rule for a leading digit
// and its layouts; whole runs at every difficulty of the level.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/player.h"
#include "tasks/task_case.h"

namespace {

// Counting tasks: the first draws are the figure's sizes (12101: columns, rows; 12102: columns,
// rows, layers; 12103: half the side, orientation; 12104: half the columns, rows, orientation).
// 12212 draws one number it does not use before its three digits. 12213 draws v (0: a die with a
// on four faces, a, b, e follow), else five throws a..e, redrawn on a tie, and the layout.
// The die and the wheel are answered by the number of the box.
TaskCase box_numbers(int id, std::vector<int> draws, const char* question, int solution) {
    // The draws are taken by value and moved on, so a braced list at the call ends up in the row
    // without another copy. Setting box_kind here keeps the rows of 12213 and 12214 from having to
    // repeat it, and lsg is then a digit 1..6 that names a box.
    return {.id = id, .draws = std::move(draws), .question = question, .lsg = solution,
            .box_kind = boxes::box_numbers};
}

// A draw is reduced to its range and then shifted. For 12101 the draws 3 and 4 give 4 columns and
// 5 rows, so 20 squares, while a 9 wraps to 0 and gives one column or row. For 12210 {4, 2} is the
// divisor 11 + 4 = 15 times 1 + 2, so 45. For 12212 the solution counts the different orders of
// the digits, a leading zero included: 0, 0, 5 gives 3. The order of draws is part of each row, so
// a task that draws in another order needs new rows even if its wording stays.
const TaskCase task_cases[] = {
    {12101, {3, 4}, "\n\n\n  Wie viele kleine Quadrate enthält das Rechteck? ", 20},
    {12101, {0, 0}, "\n\n\n  Wie viele kleine Quadrate enthält das Rechteck? ", 1},
    {12101, {8, 8}, "\n\n\n  Wie viele kleine Quadrate enthält das Rechteck? ", 81},
    {12102, {0, 4, 2}, "\n\n\n  Wie viele kleine Würfel enthält der Quader? ", 36},
    {12102, {4, 0, 0}, "\n\n\n  Wie viele kleine Würfel enthält der Quader? ", 12},
    {12103, {3, 1},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
     "  (zähle auch die halben Quadrate mit)  ",
     32},
    {12103, {0, 0},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
     "  (zähle auch die halben Quadrate mit)  ",
     2},
    {12104, {1, 7, 2},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
     "  (gehe vom Rechteck aus)  ",
     18},
    {12104, {0, 0, 0},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
     "  (gehe vom Rechteck aus)  ",
     2},
    {12201, {2, 3},
     "\n\n\n Vater und Sohn sind zusammen 64 Jahre alt.\n"
     " Der Vater ist 7mal älter als der Sohn.\n"
     " Wie alt ist der Sohn ? ",
     8},
    {12202, {4, 2},
     "\n\n\n Eine Lupe vergrößert 10fach.\n Ein Käfer erscheint unter der Lupe 30 mm groß.\n"
     " Wie viel mm ist er in Wirklichkeit groß?",
     3},
    {12203, {3, 0},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihre Differenz ist 8.\n"
     " Welche Zahl ist die größere der beiden?",
     9},
    {12204, {3, 0},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihre Differenz ist 8 \n"
     " Welche Zahl ist die kleinere der beiden?",
     1},
    {12205, {1, 2},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihr Produkt ist 21. \n"
     " Welche Zahl ist die größere der beiden?",
     7},
    {12206, {1, 2},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihr Produkt ist 21. \n"
     " Welche Zahl ist die kleinere der beiden?",
     3},
    {12207, {3},
     "\n\n\n 6 Schachspieler wollen ein Turnier austragen.\n"
     " Jeder soll gegen jeden eine Partie spielen.\n"
     " Wie viele Partien sind insgesamt zu spielen?",
     15},
    {12207, {0},
     "\n\n\n 3 Schachspieler wollen ein Turnier austragen.\n"
     " Jeder soll gegen jeden eine Partie spielen.\n"
     " Wie viele Partien sind insgesamt zu spielen?",
     3},
    {12208, {8, 0, 9, 0}, "\n\n\n Wie lautet die Quersumme der Zahl 9091 ?", 19},
    {12209, {0, 0, 0},
     "\n\n\n Welche der Zahlen ist ein Zahlenpalindrom ?\n"
     " (Palindrome lesen sich von vorn und hinten gleich)",
     10001},
    {12209, {2, 3, 4},
     "\n\n\n Welche der Zahlen ist ein Zahlenpalindrom ?\n"
     " (Palindrome lesen sich von vorn und hinten gleich)",
     33433},
    {12209, {8, 9, 9},
     "\n\n\n Welche der Zahlen ist ein Zahlenpalindrom ?\n"
     " (Palindrome lesen sich von vorn und hinten gleich)",
     99999},
    {12210, {4, 2}, "\n\n\n Welche der Zahlen lässt sich durch 15 teilen ?", 45},
    {12211, {0}, "\n\n\n Welche Zahl folgt in dieser Reihe ?:\n 5  7  11  13 ?", 17},
    {12211, {4}, "\n\n\n Welche Zahl folgt in dieser Reihe ?:\n 17  19  23  29 ?", 31},
    {12211, {9}, "\n\n\n Welche Zahl folgt in dieser Reihe ?:\n 37  41  43  47 ?", 53},
    {12212, {2, 7, 7, 7}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 7, 7, 7 bilden ?", 1},
    {12212, {0, 0, 0, 0}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 0, 0, 0 bilden ?", 1},
    {12212, {0, 3, 3, 5}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 3, 3, 5 bilden ?", 3},
    {12212, {1, 3, 5, 3}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 3, 5, 3 bilden ?", 3},
    {12212, {0, 0, 0, 5}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 0, 0, 5 bilden ?", 3},
    {12212, {1, 1, 2, 3}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 1, 2, 3 bilden ?", 6},
    {12212, {0, 0, 1, 2}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 0, 1, 2 bilden ?", 6},
    {12212, {2, 9, 0, 4}, "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 9, 0, 4 bilden ?", 6},
    box_numbers(12213, {0, 2, 4, 0},
                "\n\n\nWelche Ziffer wird bei diesem Würfel\n"
                "am häufigsten geworfen ?",
                3),
    box_numbers(12213, {1, 0, 1, 2, 3, 4, 0},
                "\n\n\nWelche Ziffer wird bei diesem Würfel\n"
                "am häufigsten geworfen ?",
                1),
    box_numbers(12213, {19, 4, 4, 0, 1, 2, 6},
                "\n\n\nWelche Ziffer wird bei diesem Würfel\n"
                "am häufigsten geworfen ?",
                5),
    box_numbers(12213, {1, 0, 1, 1, 1, 4, 5},
                "\n\n\nWelche Ziffer wird bei diesem Würfel\n"
                "am häufigsten geworfen ?",
                2),
    box_numbers(12213, {1, 5, 0, 1, 2, 3, 2},
                "\n\n\nWelche Ziffer wird bei diesem Würfel\n"
                "am häufigsten geworfen ?",
                6),
    box_numbers(12213, {7, 0, 1, 1, 2, 3, 2, 2, 2, 0, 1, 3},
                "\n\n\nWelche Ziffer wird bei diesem Würfel\n"
                "am häufigsten geworfen ?",
                3),
    box_numbers(12214, {0},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                1),
    box_numbers(12214, {1},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                2),
    box_numbers(12214, {2},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                3),
    box_numbers(12214, {3},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                4),
    box_numbers(12214, {4},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                5),
    box_numbers(12214, {5},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                5),
    box_numbers(12214, {6},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                5),
    box_numbers(12214, {7},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                2),
    box_numbers(12214, {8},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                3),
    box_numbers(12214, {9},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                6),
    {12301, {6, 2},
     "\n\n\n Eine Flasche Wein kostet 9.50 Euro.\n"
     " Wie teuer ist ein Geschenkkarton,\n in dem 6 Flaschen sind ? ? ",
     57},
    {12301, {0, 0},
     "\n\n\n Eine Flasche Wein kostet 3.50 Euro.\n"
     " Wie teuer ist ein Geschenkkarton,\n in dem 2 Flaschen sind ? ? ",
     7},
    {12302, {9, 0},
     "\n\n\n Anna liest ein Buch, das 390 Seiten umfasst.\n"
     " Sie muss noch 290 Seiten lesen.\n Wie viele Seiten hat sie schon geschafft? ",
     100},
    {12303, {2, 54}, "\n\n\n Wie viele Minuten sind 3h 59 min ? ", 239},
    {12304, {0, 0, 2, 54},
     "\n\n\n Felix sitzt von 15.05 Uhr bis 18.59 Uhr\n"
     " am Computer. Wie viele Minuten sind das ? ",
     234},
    {12304, {2, 54, 0, 0},
     "\n\n\n Felix sitzt von 17.59 Uhr bis 18.05 Uhr\n"
     " am Computer. Wie viele Minuten sind das ? ",
     6},
    {12305, {4, 3},
     "\n\n\n Frau Schneider kauft vier Stühle und zwei Sessel.\n"
     " Ein Stuhl kostet 30 EUR.\n Insgesamt bezahlt sie 420 EUR\n"
     " Wie viel kostet ein Sessel ? ",
     150},
    {12306, {4, 4, 0},
     "\n\n\n Herr Müller kauft ein Auto für 12500 EUR.\n"
     " Er zahlt 10250 EUR an.\n Den Rest will er in 5 gleichen\n"
     " Monatsraten bezahlen. Wie groß ist jede Rate? ",
     450},
    {12307, {0, 4, 1, 2},
     "\n\n\n Ein Fahrradhändler verdient 40 EUR an einem\n"
     " Mountainbike und 70 EUR an einem Straßenrennrad.\n"
     " Wie groß ist sein Verdienst, wenn er\n 3 Mountebikes und 7 Rennräder verkauft ? ",
     610},
    {12308, {3, 1, 0, 0, 1, 3},
     "\n\n\n Lena will 180 EUR sparen. 3 Monate kann sie sich\n"
     " jeweils monatlich 40 EUR zurücklegen.\n Den Rest will sie in 5 Monaten sparen.\n"
     " Wie viel Euro sind das pro Monat ? ",
     12},
    {12309, {4, 0},
     "\n\n\n An der Bushaltestelle stehen 42 Personen.\n"
     " Ein Drittel davon sind Kinder. \n Wie viele Mädchen stehen an der Haltestelle\n"
     " wenn 5  Jungen gezählt werden ? ",
     9},
    {12310, {5, 2},
     "\n\n\n Ein Bauer hat 15 Hühner und 10 Kühe.\n"
     " Wie viele Beine sind das insgesamt ? ",
     70},
    {12311, {5, 0, 2, 1},
     "\n\n\n Tim kauft auf dem Markt für 28 EUR Obst.\n"
     " Er nimmt 8 kg Birnen zu 3 EUR pro kg.\n Wie viel EUR kostet ein kg Äpfel,\n"
     " wenn er 2 kg davon gekauft hat ?",
     2},
    {12312, {3, 2},
     "\n\n\n Von den 32 Schülern einer Klasse kann ein Viertel\n"
     " der Schüler noch nicht schwimmen. \n 4 Mädchen können nicht schwimmen.\n"
     " Wie viele Jungen können noch nicht schwimmen ? ",
     4},
    {12312, {0, 0},
     "\n\n\n Von den 20 Schülern einer Klasse kann ein Viertel\n"
     " der Schüler noch nicht schwimmen. \n 2 Mädchen können nicht schwimmen.\n"
     " Wie viele Jungen können noch nicht schwimmen ? ",
     3},
    {12313, {19, 9},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n"
     " Zahlenreihe: 20 , 33 , ?? , 59 , 72 ...  ",
     46},
    {12314, {4},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n"
     " Zahlenreihe: 5 , 10 , ?? , 40 , 80 , ...  ",
     20},
    {12315, {3},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n"
     " Zahlenreihe: 4 , 12 , ?? , 108 , 324 , ...  ",
     36},
    // quarter litres 0.5, 1.75 and 1.25; lsg keeps what the run put there
    {.id = 12316, .draws = {0, 5, 3},
     .question = "\n\n\nSika hat in ihrem Gefäß 0.500 Liter Apfelsaft,\n"
                 "Nanina hat 1.750 Liter Mineralwasser und Rona\n"
                 "1.250 Liter Johannisbeersaft.\nWie viel Liter Punsch können sie daraus machen?",
     .lsg = -7, .lsg_real = 3.5, .box_kind = boxes::decimals, .decimals = 3},
    {12317, {0, 5, 0, 2},
     "\n\n\n Samuel kauft auf dem Markt für 24 EUR Gemüse.\n"
     " Er nimmt 3 kg Karotten zu 1 EUR pro kg.\n"
     " Wie viel EUR kostet ein kg Tomaten,\n wenn er 7 kg davon gekauft hat ?",
     3},
    {12318, {6},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\n"
     "ein Jahr älter als Sika.\nAlle zusammen sind 30 Jahre alt.\n"
     "Wie alt ist Rona?",
     11},
    {12319, {0},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\n"
     "ein Jahr älter als Sika.\nAlle zusammen sind 12 Jahre alt.\n"
     "Wie alt ist Sika?",
     3},
    {12320, {2},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\n"
     "ein Jahr älter als Sika.\nAlle zusammen sind 18 Jahre alt.\n"
     "Wie alt ist Nanina?",
     6},
    {12321, {16, 2},
     "\n\n\nSamuel denkt sich eine Zahl aus. Wenn er diese Zahl\n"
     "mit 18 multipliziert und dann die\nausgedachte Zahl subtrahiert, so erhält er 34.\n"
     "Welche Zahl hat er sich ausgedacht? ",
     2},
    {12321, {0, 0},
     "\n\n\nSamuel denkt sich eine Zahl aus. Wenn er diese Zahl\n"
     "mit 2 multipliziert und dann die\nausgedachte Zahl subtrahiert, so erhält er 0.\n"
     "Welche Zahl hat er sich ausgedacht? ",
     0},

    // ---- each draw once at the top of its range and once one past it, which wraps to the
    // bottom: a range one wider or narrower gives another number
    {12101, {8, 9}, "\n\n\n  Wie viele kleine Quadrate enthält das Rechteck? ", 9},
    {12101, {9, 8}, "\n\n\n  Wie viele kleine Quadrate enthält das Rechteck? ", 9},
    {12102, {4, 5, 2}, "\n\n\n  Wie viele kleine Würfel enthält der Quader? ", 36},
    {12102, {5, 4, 3}, "\n\n\n  Wie viele kleine Würfel enthält der Quader? ", 12},
    {12103, {3, 3},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
     "  (zähle auch die halben Quadrate mit)  ",
     32},
    {12103, {4, 2},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n"
     "  (zähle auch die halben Quadrate mit)  ",
     2},
    {12104, {3, 8, 2},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n  (gehe vom Rechteck aus)  ",
     8},
    {12104, {4, 7, 3},
     "\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n  (gehe vom Rechteck aus)  ",
     9},
    {12201, {4, 4},
     "\n\n\n Vater und Sohn sind zusammen 50 Jahre alt.\n Der Vater ist 4mal älter als der Sohn.\n"
     " Wie alt ist der Sohn ? ",
     10},
    {12201, {5, 3},
     "\n\n\n Vater und Sohn sind zusammen 48 Jahre alt.\n Der Vater ist 7mal älter als der Sohn.\n"
     " Wie alt ist der Sohn ? ",
     6},
    {12202, {4, 5},
     "\n\n\n Eine Lupe vergrößert 10fach.\n Ein Käfer erscheint unter der Lupe 10 mm groß.\n"
     " Wie viel mm ist er in Wirklichkeit groß?",
     1},
    {12202, {5, 4},
     "\n\n\n Eine Lupe vergrößert 2fach.\n Ein Käfer erscheint unter der Lupe 10 mm groß.\n"
     " Wie viel mm ist er in Wirklichkeit groß?",
     5},
    {12203, {3, 4},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihre Differenz ist 8.\n"
     " Welche Zahl ist die größere der beiden?",
     9},
    {12203, {4, 3},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihre Differenz ist 2.\n"
     " Welche Zahl ist die größere der beiden?",
     6},
    {12204, {3, 4},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihre Differenz ist 8 \n"
     " Welche Zahl ist die kleinere der beiden?",
     1},
    {12204, {4, 3},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihre Differenz ist 2 \n"
     " Welche Zahl ist die kleinere der beiden?",
     4},
    {12205, {3, 4},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihr Produkt ist 9. \n"
     " Welche Zahl ist die größere der beiden?",
     9},
    {12205, {4, 3},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihr Produkt ist 24. \n"
     " Welche Zahl ist die größere der beiden?",
     6},
    {12206, {3, 4},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihr Produkt ist 9. \n"
     " Welche Zahl ist die kleinere der beiden?",
     1},
    {12206, {4, 3},
     "\n\n\n Die Summe zweier Zahlen ist 10.\n Ihr Produkt ist 24. \n"
     " Welche Zahl ist die kleinere der beiden?",
     4},
    {12207, {4},
     "\n\n\n 3 Schachspieler wollen ein Turnier austragen.\n"
     " Jeder soll gegen jeden eine Partie spielen.\n Wie viele Partien sind insgesamt zu spielen?",
     3},
    {12208, {8, 10, 9, 9}, "\n\n\n Wie lautet die Quersumme der Zahl 9091 ?", 19},
    {12208, {9, 9, 10, 8}, "\n\n\n Wie lautet die Quersumme der Zahl 1909 ?", 19},
    {12209, {8, 10, 9},
     "\n\n\n Welche der Zahlen ist ein Zahlenpalindrom ?\n"
     " (Palindrome lesen sich von vorn und hinten gleich)",
     90909},
    {12209, {9, 9, 10},
     "\n\n\n Welche der Zahlen ist ein Zahlenpalindrom ?\n"
     " (Palindrome lesen sich von vorn und hinten gleich)",
     19091},
    {12210, {4, 3}, "\n\n\n Welche der Zahlen lässt sich durch 15 teilen ?", 15},
    {12210, {5, 2}, "\n\n\n Welche der Zahlen lässt sich durch 11 teilen ?", 33},
    {12211, {10}, "\n\n\n Welche Zahl folgt in dieser Reihe ?:\n 5  7  11  13 ?", 17},
    {12212, {0, 9, 10, 9},
     "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 9, 0, 9 bilden ?",
     3},
    {12212, {0, 10, 9, 10},
     "\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 0, 9, 0 bilden ?",
     3},
    box_numbers(12214, {10},
                "\n\n\nDas Glücksrad wird gedreht.\nBei welcher Zahl wird das Glücksrad mit der\n"
                "größten Wahrscheinlichkeit stehen bleiben ? ",
                1),
    {12301, {6, 3},
     "\n\n\n Eine Flasche Wein kostet 9.50 Euro.\n Wie teuer ist ein Geschenkkarton,\n"
     " in dem 2 Flaschen sind ? ? ",
     19},
    {12301, {7, 2},
     "\n\n\n Eine Flasche Wein kostet 3.50 Euro.\n Wie teuer ist ein Geschenkkarton,\n"
     " in dem 6 Flaschen sind ? ? ",
     21},
    {12302, {9, 10},
     "\n\n\n Anna liest ein Buch, das 390 Seiten umfasst.\n Sie muss noch 290 Seiten lesen.\n"
     " Wie viele Seiten hat sie schon geschafft? ",
     100},
    {12302, {10, 9},
     "\n\n\n Anna liest ein Buch, das 300 Seiten umfasst.\n Sie muss noch 110 Seiten lesen.\n"
     " Wie viele Seiten hat sie schon geschafft? ",
     190},
    {12303, {2, 55}, "\n\n\n Wie viele Minuten sind 3h 5 min ? ", 185},
    {12303, {3, 54}, "\n\n\n Wie viele Minuten sind 1h 59 min ? ", 119},
    {12304, {2, 55, 2, 55},
     "\n\n\n Felix sitzt von 17.05 Uhr bis 20.05 Uhr\n am Computer. Wie viele Minuten sind das ? ",
     180},
    {12304, {3, 54, 3, 54},
     "\n\n\n Felix sitzt von 15.59 Uhr bis 16.59 Uhr\n am Computer. Wie viele Minuten sind das ? ",
     60},
    {12305, {4, 4},
     "\n\n\n Frau Schneider kauft vier Stühle und zwei Sessel.\n Ein Stuhl kostet 30 EUR.\n"
     " Insgesamt bezahlt sie 270 EUR\n Wie viel kostet ein Sessel ? ",
     75},
    {12305, {5, 3},
     "\n\n\n Frau Schneider kauft vier Stühle und zwei Sessel.\n Ein Stuhl kostet 10 EUR.\n"
     " Insgesamt bezahlt sie 340 EUR\n Wie viel kostet ein Sessel ? ",
     150},
    {12306, {4, 5, 4},
     "\n\n\n Herr Müller kauft ein Auto für 12500 EUR.\n Er zahlt 10250 EUR an.\n"
     " Den Rest will er in 9 gleichen\n Monatsraten bezahlen. Wie groß ist jede Rate? ",
     250},
    {12306, {5, 4, 5},
     "\n\n\n Herr Müller kauft ein Auto für 10500 EUR.\n Er zahlt 8250 EUR an.\n"
     " Den Rest will er in 5 gleichen\n Monatsraten bezahlen. Wie groß ist jede Rate? ",
     450},
    {12307, {4, 5, 4, 5},
     "\n\n\n Ein Fahrradhändler verdient 70 EUR an einem\n"
     " Mountainbike und 50 EUR an einem Straßenrennrad.\n Wie groß ist sein Verdienst, wenn er\n"
     " 7 Mountebikes und 3 Rennräder verkauft ? ",
     640},
    {12307, {5, 4, 5, 4},
     "\n\n\n Ein Fahrradhändler verdient 30 EUR an einem\n"
     " Mountainbike und 90 EUR an einem Straßenrennrad.\n Wie groß ist sein Verdienst, wenn er\n"
     " 3 Mountebikes und 7 Rennräder verkauft ? ",
     720},
    {12308, {3, 2, 2, 2, 3, 4},
     "\n\n\n Lena will 200 EUR sparen. 5 Monate kann sie sich\n"
     " jeweils monatlich 32 EUR zurücklegen.\n Den Rest will sie in 2 Monaten sparen.\n"
     " Wie viel Euro sind das pro Monat ? ",
     20},
    {12308, {4, 1, 3, 1, 4, 3},
     "\n\n\n Lena will 125 EUR sparen. 2 Monate kann sie sich\n"
     " jeweils monatlich 25 EUR zurücklegen.\n Den Rest will sie in 5 Monaten sparen.\n"
     " Wie viel Euro sind das pro Monat ? ",
     15},
    {12309, {4, 5},
     "\n\n\n An der Bushaltestelle stehen 42 Personen.\n Ein Drittel davon sind Kinder. \n"
     " Wie viele Mädchen stehen an der Haltestelle\n wenn 5  Jungen gezählt werden ? ",
     9},
    {12309, {5, 4},
     "\n\n\n An der Bushaltestelle stehen 42 Personen.\n Ein Drittel davon sind Kinder. \n"
     " Wie viele Mädchen stehen an der Haltestelle\n wenn 9  Jungen gezählt werden ? ",
     5},
    {12310, {5, 3},
     "\n\n\n Ein Bauer hat 15 Hühner und 8 Kühe.\n Wie viele Beine sind das insgesamt ? ",
     62},
    {12310, {6, 2},
     "\n\n\n Ein Bauer hat 10 Hühner und 10 Kühe.\n Wie viele Beine sind das insgesamt ? ",
     60},
    {12311, {5, 6, 2, 3},
     "\n\n\n Tim kauft auf dem Markt für 26 EUR Obst.\n Er nimmt 8 kg Birnen zu 3 EUR pro kg.\n"
     " Wie viel EUR kostet ein kg Äpfel,\n wenn er 2 kg davon gekauft hat ?",
     1},
    {12311, {6, 5, 3, 2},
     "\n\n\n Tim kauft auf dem Markt für 24 EUR Obst.\n Er nimmt 3 kg Birnen zu 1 EUR pro kg.\n"
     " Wie viel EUR kostet ein kg Äpfel,\n wenn er 7 kg davon gekauft hat ?",
     3},
    {12312, {3, 3},
     "\n\n\n Von den 32 Schülern einer Klasse kann ein Viertel\n"
     " der Schüler noch nicht schwimmen. \n 2 Mädchen können nicht schwimmen.\n"
     " Wie viele Jungen können noch nicht schwimmen ? ",
     6},
    {12312, {4, 2},
     "\n\n\n Von den 20 Schülern einer Klasse kann ein Viertel\n"
     " der Schüler noch nicht schwimmen. \n 4 Mädchen können nicht schwimmen.\n"
     " Wie viele Jungen können noch nicht schwimmen ? ",
     1},
    {12313, {19, 10},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: 20 , 24 , ?? , 32 , 36 ...  ",
     28},
    {12313, {20, 9},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: 1 , 14 , ?? , 40 , 53 ...  ",
     27},
    {12314, {5},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: 1 , 2 , ?? , 8 , 16 , ...  ",
     4},
    {12315, {4},
     "\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: 1 , 3 , ?? , 27 , 81 , ...  ",
     9},
    {.id = 12316, .draws = {5, 6, 5},
     .question = "\n\n\nSika hat in ihrem Gefäß 1.750 Liter Apfelsaft,\n"
                 "Nanina hat 0.500 Liter Mineralwasser und Rona\n1.750 Liter Johannisbeersaft.\n"
                 "Wie viel Liter Punsch können sie daraus machen?",
     .lsg = -7, .lsg_real = 4.0, .box_kind = boxes::decimals, .decimals = 3},
    {.id = 12316, .draws = {6, 5, 6},
     .question = "\n\n\nSika hat in ihrem Gefäß 0.500 Liter Apfelsaft,\n"
                 "Nanina hat 1.750 Liter Mineralwasser und Rona\n0.500 Liter Johannisbeersaft.\n"
                 "Wie viel Liter Punsch können sie daraus machen?",
     .lsg = -7, .lsg_real = 2.75, .box_kind = boxes::decimals, .decimals = 3},
    {12317, {5, 6, 2, 3},
     "\n\n\n Samuel kauft auf dem Markt für 26 EUR Gemüse.\n"
     " Er nimmt 8 kg Karotten zu 3 EUR pro kg.\n Wie viel EUR kostet ein kg Tomaten,\n"
     " wenn er 2 kg davon gekauft hat ?",
     1},
    {12317, {6, 5, 3, 2},
     "\n\n\n Samuel kauft auf dem Markt für 24 EUR Gemüse.\n"
     " Er nimmt 3 kg Karotten zu 1 EUR pro kg.\n Wie viel EUR kostet ein kg Tomaten,\n"
     " wenn er 7 kg davon gekauft hat ?",
     3},
    {12318, {7},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als Sika.\n"
     "Alle zusammen sind 12 Jahre alt.\nWie alt ist Rona?",
     5},
    {12319, {6},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als Sika.\n"
     "Alle zusammen sind 30 Jahre alt.\nWie alt ist Sika?",
     9},
    {12319, {7},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als Sika.\n"
     "Alle zusammen sind 12 Jahre alt.\nWie alt ist Sika?",
     3},
    {12320, {6},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als Sika.\n"
     "Alle zusammen sind 30 Jahre alt.\nWie alt ist Nanina?",
     10},
    {12320, {7},
     "\n\n\nRona ist ein Jahr älter als Nanina und Nanina ist\nein Jahr älter als Sika.\n"
     "Alle zusammen sind 12 Jahre alt.\nWie alt ist Nanina?",
     4},
    {12321, {16, 3},
     "\n\n\nSamuel denkt sich eine Zahl aus. Wenn er diese Zahl\n"
     "mit 18 multipliziert und dann die\nausgedachte Zahl subtrahiert, so erhält er 0.\n"
     "Welche Zahl hat er sich ausgedacht? ",
     0},
    {12321, {17, 2},
     "\n\n\nSamuel denkt sich eine Zahl aus. Wenn er diese Zahl\n"
     "mit 2 multipliziert und dann die\nausgedachte Zahl subtrahiert, so erhält er 2.\n"
     "Welche Zahl hat er sich ausgedacht? ",
     2},

};

// The fixture adds nothing of its own; it gives the rows of this level a suite name apart from
// those of the other levels.
class LevelTwelve : public TaskTable {};
TASK_TABLE(LevelTwelve, task_cases);

// ---------------------------------------------------------------- the counting figures

// The figure a counting task draws from the given draws, pixel by pixel around the grid.
std::vector<int> counting_figure(int id, const std::vector<int>& draws) {
    // The question and the solution are left blank because this helper is after the drawing alone.
    // The figure stays in the main area once the task is made, and the loops below read it from
    // there.
    make_task_case({id, draws, "", 0});
    // The pixels go in row by row, 600 to a row and 450 rows, so the same index means the same
    // place in two results and comparing the vectors compares the pictures.
    std::vector<int> pixels;
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 600; ++x) pixels.push_back(area_pixel(game.main_area, x, y));
    // The result is a copy of the picture, so it stays valid when the next task draws over the
    // main area.
    return pixels;
}

// A draw one past the top of a range wraps to its bottom, so the figure is the one of the bottom
// draw: the sizes, and the orientation of the triangles, which the answer does not show.
TEST(CountingFigures, DrawOnePastTheTopOfEachRangeDrawsTheFigureOfItsBottom) {
    // Both lists hold the same number of draws in the same order, so position i of one is the
    // wrapped form of position i of the other.
    struct Wrap {
        int id;
        std::vector<int> past_the_top, bottom;
    };
    // Each number on the left equals the size of its range: 9 for the sides of 12101, 5, 5 and 3
    // for 12102, 4 and 3 for 12103, and 4, 8 and 3 for 12104. A range one wider would keep the 9
    // as 9, one narrower would turn it into 9 % 8 = 1, and either way the figure differs from that
    // of draw 0.
    const Wrap wraps[] = {
        {12101, {9, 9}, {0, 0}},
        {12102, {5, 5, 3}, {0, 0, 0}},
        {12103, {4, 3}, {0, 0}},
        {12104, {4, 8, 3}, {0, 0, 0}},
    };
    // A range that is a divisor of the right one, such as 3 in place of 9, would also wrap to 0
    // and pass here. For the sizes, the rows of task_cases with a draw at the top of the range
    // rule that out, since 8 % 3 is 2 and not 8.
    for (const Wrap& w : wraps) {
        // The trace puts the task id into a failure message, which the comparison of two long
        // pixel vectors would not show.
        SCOPED_TRACE(w.id);
        // The bottom figure is made first and kept, so the script that is still loaded after the
        // next line belongs to the wrapped draws.
        const std::vector<int> bottom = counting_figure(w.id, w.bottom);
        EXPECT_EQ(counting_figure(w.id, w.past_the_top), bottom);
        // Nothing left in the script means the task took as many numbers as the row lists. Without
        // this check a task that no longer drew its orientation could still give two equal
        // figures.
        EXPECT_EQ(scripted_random_left(), 0);
    }
}

// ---------------------------------------------------------------- the die

class Die : public ::testing::Test {
protected:
    // A complete task is made once so that the game is set up for 12213 before throw_die
    // regenerates it. Four zeros are enough: v = 0 picks the die with one digit on four faces,
    // which reads a, b and e and no layout.
    void SetUp() override { make_task_case({12213, {0, 0, 0, 0}, "", 0}); }

    // Makes the die again in the task that SetUp prepared, without going through make_task_case
    // each time, which suits the test that runs through thousands of throws. The draws replace
    // what an earlier throw left in the script: the test of all throws depends on that, as its
    // kept throws leave five numbers over.
    void throw_die(const std::vector<int>& draws) {
        // The area has to be selected before it is cleared, because clear_area takes just a colour
        // and works on the selected area. Without the white ground, black pixels of the previous
        // die would stay and be read as part of the new digits.
        select_area(game.main_area);
        clear_area(0xffffff);
        script_random(draws);
        // The script must be loaded by now, as this call takes its random numbers from it. It
        // leaves the answer in game.lsg and the net in the main area, where face() reads it.
        generate_task(12213);
    }

    // The black pixels inside one face of the net, row by row.
    static std::string face(int left, int top) {
        // The text holds 47 * 47 = 2209 characters and nothing about the position of the face, so
        // two faces with the same digit give equal strings wherever they lie on the net. That is
        // how the tests compare digits without knowing their shapes.
        std::string pixels;
        // The margin keeps the outline out of the text: for a face at 100 the loops read 102 to
        // 148, while the edges lie at 100 and 150. Neighbouring faces share those edges, so
        // reading them would mix in more than the digit.
        for (int y = top + 2; y <= top + 48; ++y)
            for (int x = left + 2; x <= left + 48; ++x)
                pixels += area_pixel(game.main_area, x, y) == 0 ? '#' : '.';
        // A face without a digit comes back as dots alone, which a caller can tell by searching
        // for '#'.
        return pixels;
    }

    // The six faces of the net drawn at (100, 120) with side 50: the row of four, the square
    // below the second and the square above it.
    static std::vector<std::string> faces() {
        // The order is fixed, the row from left to right, then the lower and the upper square.
        // Tests that care about the layout compare the vector as it is; the others sort it or
        // count in it.
        return {face(100, 120), face(150, 120), face(200, 120),
                face(250, 120), face(150, 170), face(150, 70)};
    }
};

// Faces a, b, c, d, e and a again: a throw is kept exactly when one digit is on more faces than
// every other, and that digit is the answer.
TEST_F(Die, KeepsOnlyThrowsWithOneLeadingDigit) {
    // Counts the throws accepted at first sight, to be compared with a number worked out by hand
    // at the end.
    int kept = 0;
    // Each number from 0 to 7775 stands for one outcome of five throws, so the test covers them
    // all and needs no random numbers.
    for (int throws = 0; throws < 6 * 6 * 6 * 6 * 6; ++throws) {
        int digits[5];
        // Index 0 stays unused so that a digit 1..6 can serve as its own index.
        int count[7] = {};
        // Takes the number apart in base 6, lowest place first. For throws = 8 the remainders are
        // 2, 1, 0, 0, 0, so the digits are 3, 2, 1, 1, 1.
        for (int i = 0, rest = throws; i < 5; ++i, rest /= 6) {
            digits[i] = rest % 6 + 1;
            ++count[digits[i]];
        }
        // Digit a stands on two faces, which brings the sum of the counts to six. In the example
        // of throws = 8 the 3 now has two faces, the 2 one and the 1 three, so 1 leads alone.
        ++count[digits[0]];
        // The ranges start at count + 1 to pass over the unused entry 0 and end one past the 6.
        const int most = *std::max_element(count + 1, count + 7);
        // The number of digits that reach the highest count: 1 means a clear leader, 2 or more a
        // tie. With 1, 2, 3, 4, 5 thrown it is 1, since a alone has two faces.
        const int leaders = static_cast<int>(std::count(count + 1, count + 7, most));
        // v, the five throws, the layout; a redraw finds five 6s and takes the last value.
        throw_die({1, digits[0] - 1, digits[1] - 1, digits[2] - 1, digits[3] - 1, digits[4] - 1,
                   0, 5, 5, 5, 5, 0});
        // The script has twelve numbers. A throw that is kept uses v, five throws and the layout,
        // which is seven, and leaves five. A throw that is rejected goes on to read 0, 5, 5, 5, 5
        // as a = 1 and four 6s, where 6 leads by four faces to two, and takes the last 0 as the
        // layout.
        const bool accepted = scripted_random_left() == 5;
        // An ASSERT ends the test at the first wrong outcome, where an EXPECT could report
        // thousands. The number printed with it can be turned back into the five digits by the
        // base 6 rule above.
        ASSERT_EQ(accepted, leaders == 1) << throws;
        if (accepted) {
            ++kept;
            // The answer is checked through its count. With one leader no other digit reaches that
            // count, so equality with the highest one identifies the answer.
            ASSERT_EQ(count[game.lsg[case_task_no]], most) << throws;
        } else {
            // An empty script shows that exactly one redraw took place and that it drew all five
            // throws anew, not just the tied ones.
            ASSERT_EQ(scripted_random_left(), 0) << throws;
            // The answer has to come from the second throw, so a count kept from the rejected one
            // would show here.
            ASSERT_EQ(game.lsg[case_task_no], 6) << throws;
        }
    }
    // For a fixed a, look at the other four throws. Without another a, 205 of 625 have a leader:
    // 120 with four different digits, 80 with a triple and 5 with four alike. With one more a, 480
    // of 500 do, as 20 hold a rival triple. With two, three or four more, all 150 + 20 + 1 do.
    // That makes 856, and six values of a give 5136.
    EXPECT_EQ(kept, 5136);
}

TEST_F(Die, TieOfTwoDigitsOnTwoFacesIsThrownAgain) {
    // a = 1, b = 2, c = 2: 1 and 2 on two faces each; then a = 4, b = 4: 4 on three faces.
    throw_die({1, 0, 1, 1, 2, 3, 3, 3, 0, 1, 2, 0});
    // All twelve numbers are used: v, the tied five, the new five and one layout. The layout is
    // thus drawn after the tie is settled, not once per throw.
    EXPECT_EQ(scripted_random_left(), 0);
    // The rejected throw had no digit 4 in the lead, so this answer can come from the second five
    // alone: 4, 4, 1, 2, 3 with a counted twice.
    EXPECT_EQ(game.lsg[case_task_no], 4);
    // The net is read as well as the answer, because a die that still showed the rejected throw
    // would pass the check on lsg.
    const std::vector<std::string> shown = faces();
    // Counting the copies of the first face relies on layout 0 putting the leading digit at the
    // left end of the row. A change to that layout needs another reference face here.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), shown[0]), 3) << "three faces show the 4";
}

// a = 6 among four other digits: every layout shows the same six numbers, 6 twice.
TEST_F(Die, AnswerAndNumbersDoNotDependOnTheLayout) {
    // Holds the sorted faces of layout 0, the measure for all the layouts after it.
    std::vector<std::string> first;
    for (int layout = 0; layout <= 6; ++layout) {
        SCOPED_TRACE(layout);
        // The digits are a = 6 and then 1, 2, 3, 4. The 6 leads with its two faces, so the throw
        // is kept and the seventh number is read as the layout.
        throw_die({1, 5, 0, 1, 2, 3, layout});
        EXPECT_EQ(scripted_random_left(), 0);
        EXPECT_EQ(game.lsg[case_task_no], 6);
        std::vector<std::string> shown = faces();
        // A face left blank would count as one more distinct picture and could hide a missing
        // digit in the count below, so each face must hold black pixels first.
        for (const std::string& f : shown) EXPECT_NE(f.find('#'), std::string::npos);
        // Six faces with one digit shown twice leave five different pictures.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 5u);
        // Sorting removes the position and keeps how often each picture occurs, so layouts that
        // place the same digits differently compare equal.
        std::sort(shown.begin(), shown.end());
        // The first pass compares its faces with themselves; the comparison starts to test
        // something at layout 1.
        if (layout == 0) first = shown;
        EXPECT_EQ(shown, first);
    }
}

// A draw one past the top of a range wraps to its bottom, so the die looks as it does with the
// bottom drawn: v (0..19), the rare die's a, b and e, the five throws (1..6) and the layout (0..6).
TEST_F(Die, DrawOnePastTheTopOfEachRangeShowsItsBottom) {
    struct Wrap {
        std::vector<int> past_the_top, bottom;
    };
    // Each row wraps one group and leaves the rest alone, so a failure points to one range: v with
    // 20 to 0, then a, b and e of the rare die, the five throws, and the layout with 7 to 0. In
    // the third row 6 to 10 wrap to 0 to 4, which gives the digits 1 to 5 and makes a face with a
    // wrong digit visible.
    const Wrap wraps[] = {
        {{20, 2, 4, 0}, {0, 2, 4, 0}},
        {{0, 6, 6, 6}, {0, 0, 0, 0}},
        {{1, 6, 7, 8, 9, 10, 0}, {1, 0, 1, 2, 3, 4, 0}},
        {{1, 5, 0, 1, 2, 3, 7}, {1, 5, 0, 1, 2, 3, 0}},
    };
    for (size_t i = 0; i < std::size(wraps); ++i) {
        // The rows have no id of their own, so the trace names the index, 0 for v up to 3 for the
        // layout.
        SCOPED_TRACE(i);
        const Wrap& w = wraps[i];
        // The answer and the faces of the bottom draws are stored at once, as the second throw_die
        // overwrites both.
        throw_die(w.bottom);
        const int bottom_answer = game.lsg[case_task_no];
        const std::vector<std::string> bottom_faces = faces();
        throw_die(w.past_the_top);
        // If v = 20 did not wrap to 0, the task would read five throws and a layout instead of
        // three digits, so the use of the script is checked along with the picture.
        EXPECT_EQ(scripted_random_left(), 0);
        EXPECT_EQ(game.lsg[case_task_no], bottom_answer);
        // The faces are compared in place, without sorting, because the last row differs in its
        // layout alone and a sorted comparison would accept any layout.
        EXPECT_EQ(faces(), bottom_faces);
    }
}

// With v = 0 the digit a fills four faces and b and e one each. Five throws are not drawn in this
// case, so there is no tie to settle and four numbers make the whole die.
TEST_F(Die, RareDieShowsItsAnswerOnFourFaces) {
    throw_die({0, 2, 4, 0});  // a = 3, b = 5, e = 1
    EXPECT_EQ(game.lsg[case_task_no], 3);
    const std::vector<std::string> shown = faces();
    // The first face of the row has to show a for this count to be 4; the digits 5 and 1 would
    // give 1.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), shown[0]), 4);
    // The three pictures are the 3, the 5 and the 1, which shows that b and e did not end up as
    // the same digit.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
}

// ---------------------------------------------------------------- whole runs

bool offers_the_solution() {
    // The run moves on from task to task, so the row is taken from the current task_no and not
    // from the fixed case_task_no of the scripted tests.
    const int t = game.task_no;
    // Boxes are numbered from 1, so entry 0 of the row is left out and box_count itself is
    // included.
    for (int j = 1; j <= game.box_count; ++j) {
        // The kind of the boxes decides which pair of arrays counts: 12316 has its solution in
        // lsg_real, the other types of this level in lsg. The doubles are compared with ==, which
        // suits sums of quarter litres, as small multiples of 0.25 are exact in binary.
        if (game.box_kind == boxes::decimals ? game.candidates_real[t][j] == game.lsg_real[t]
                                             : game.candidates[t][j] == game.lsg[t])
            return true;
    }
    return false;
}

// The die and the wheel are answered by box number: the boxes hold 1..6.
bool holds_the_box_numbers() {
    // A set ignores the order of the boxes, which may be mixed, while a number that occurs twice
    // in six boxes leaves another one missing and fails the comparison.
    std::set<int> numbers;
    for (int j = 1; j <= game.box_count; ++j) numbers.insert(game.candidates[game.task_no][j]);
    return numbers == std::set<int>{1, 2, 3, 4, 5, 6};
}

// Plays 24 tasks at each difficulty with real picks, so it tests how task, boxes, score and text
// work together, where the table above tests one task at a time.
TEST(LevelTwelveRuns, EveryDifficultyPlaysToItsEnd) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        // Both resets come before each run. Otherwise the counters and the transcript of the
        // previous difficulty would be added to the totals checked below.
        testing_reset();
        reset_game();
        PlayerSession session = silent_run(12, difficulty, 24);
        // Two wrong answers with a right one between them show that the run goes on after a
        // mistake. The list covers three picks, and the totals below expect the remaining 21 to be
        // right.
        session.answers = {Answer::wrong, Answer::right, Answer::wrong};
        std::set<int> types;
        // The hook runs while the current task still waits for its pick, so the boxes and the
        // solution can be compared before the run moves on. It captures by reference and is called
        // from play_session, so types and difficulty have to live until that returns.
        session.before_pick = [&] {
            types.insert(game.current_task);
            // Dividing by 100 drops the number of the type: 12213 becomes 122, which is 120 plus
            // difficulty 2.
            EXPECT_EQ(game.current_task / 100, 120 + difficulty);
            EXPECT_TRUE(offers_the_solution()) << game.current_task;
            // The braces matter: the gtest macro expands to an if with an else, and without them
            // some compilers warn about an ambiguous else.
            if (game.box_kind == boxes::box_numbers) { EXPECT_TRUE(holds_the_box_numbers()); }
        };
        play_session(session);
        // The picks equal the length of the run, so a wrong answer costs a pick and does not bring
        // the same task back for another.
        EXPECT_EQ(session.picks, 24);
        // One right answer from the list and 21 after it make 22, which with the two wrong ones
        // adds up to the 24 picks.
        EXPECT_EQ(game.right_count, 22);
        EXPECT_EQ(game.wrong_count, 2);
        const std::string said = transcript();
        // The restart question has to be the last text of the run, which shows that it reached its
        // end and did not stop in the middle of a task.
        EXPECT_TRUE(said.ends_with("\n\n neu starten ? \n  "));
        int solution_lines = 0;
        // Each search starts one character after the last hit, so no line is counted twice, and
        // npos ends the loop.
        for (size_t at = said.find("LSG = "); at != std::string::npos;
             at = said.find("LSG = ", at + 1))
            ++solution_lines;
        // One solution line per task is expected whether the answer was right or wrong; 22 or 2
        // would mean that it depends on the answer.
        EXPECT_EQ(solution_lines, 24);
        // The bound is low on purpose of chance: the table knows just four types for difficulty 1,
        // and 24 random tasks need not meet them all. It still catches a run that repeats one or
        // two types.
        EXPECT_GE(types.size(), 3u) << "a run of 24 meets several task types";
    }
}

}  // namespace
