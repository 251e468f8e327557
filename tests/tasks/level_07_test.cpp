// The task types of level 7, each made from scripted draws.
#include <gtest/gtest.h>

#include "tasks/answer_form_cases.h"

namespace {

// A row gives the type id, the draws in the order the task takes them, the expected question and
// the expected solution. For 7104, draws 5 and 7 give a = 2 + 5 % 6 = 7 and b = 2 + 7 % 7 = 2, so
// 14 : 2 = 7 is printed and the answer is operator 4. Draw order matters: all three 7306 rows
// expect 99, and swapping their draws would still give 99, so only the question text tells the two
// apart. In 7309 the boys number a + 5 − g, with a from 5 and g up to 9, so at least 1 is left.
const TaskCase task_cases[] = {
    // ---- the missing operator: 1 "+", 2 "-", 3 "*", 4 ":"
    // a = 1 + 4 % 25 = 5, b = 1 + 24 = 25
    {7101, {4, 24}, "\n\n\n 5   ?   25  = 30  ", 1},
    // a = 25 + 24 = 49, b = 1
    {7102, {24, 0}, "\n\n\n 49   ?   1  = 48  ", 2},
    // a = b = 25: a difference of 0 still asks for the minus
    {7102, {0, 24}, "\n\n\n 25   ?   25  = 0  ", 2},
    {7103, {6, 6}, "\n\n\n 7   ?   8  = 56  ", 3},
    // a = 3, b = 5: the product is the dividend
    {7104, {1, 3}, "\n\n\n 15   ?   5  = 3  ", 4},
    {7105, {49, 0}, "\n\n\n 50   ?   1  = 51  ", 1},
    {7106, {0, 49}, "\n\n\n 50   ?   50  = 0  ", 2},
    {7106, {49, 0}, "\n\n\n 99   ?   1  = 98  ", 2},
    {7107, {7, 2}, "\n\n\n 10   ?   5  = 50  ", 3},
    {7108, {8, 0}, "\n\n\n 20   ?   2  = 10  ", 4},
    // Each draw once at the top of its range and once one past it, which wraps to the bottom:
    // a range one wider or narrower gives another number.
    {7101, {24, 25}, "\n\n\n 25   ?   1  = 26  ", 1},
    {7101, {25, 24}, "\n\n\n 1   ?   25  = 26  ", 1},
    {7102, {24, 25}, "\n\n\n 49   ?   1  = 48  ", 2},
    {7102, {25, 24}, "\n\n\n 25   ?   25  = 0  ", 2},
    {7103, {6, 7}, "\n\n\n 7   ?   2  = 14  ", 3},
    {7103, {7, 6}, "\n\n\n 1   ?   8  = 8  ", 3},
    {7104, {5, 7}, "\n\n\n 14   ?   2  = 7  ", 4},
    {7104, {6, 6}, "\n\n\n 16   ?   8  = 2  ", 4},
    {7105, {49, 50}, "\n\n\n 50   ?   1  = 51  ", 1},
    {7105, {50, 49}, "\n\n\n 1   ?   50  = 51  ", 1},
    {7106, {49, 50}, "\n\n\n 99   ?   1  = 98  ", 2},
    {7106, {50, 49}, "\n\n\n 50   ?   50  = 0  ", 2},
    {7107, {7, 8}, "\n\n\n 10   ?   3  = 30  ", 3},
    {7107, {8, 7}, "\n\n\n 3   ?   10  = 30  ", 3},
    {7108, {8, 9}, "\n\n\n 20   ?   2  = 10  ", 4},
    {7108, {9, 8}, "\n\n\n 20   ?   10  = 2  ", 4},

    // ---- two missing numbers
    two_numbers(7201, {3, 17}, "\n\n\n ??   +   ??  = 24   ", 5, 19, 24, 1),
    // a = 5, b = 12 are exchanged
    two_numbers(7202, {3, 10}, "\n\n\n ??   -   ??  = 7   ", 12, 5, 7, 2),
    two_numbers(7202, {6, 6}, "\n\n\n ??   -   ??  = 0   ", 8, 8, 0, 2),
    // a = 4, b = 7: the first row asks for b
    two_numbers(7203, {2, 5}, "\n\n\n ??   *   ??  = 28   ", 7, 4, 28, 3),
    // a = 3, b = 7: dividend 21, divisor 3
    two_numbers(7204, {1, 5}, "\n\n\n ??   :   ??  = 7   ", 21, 3, 7, 4),
    two_numbers(7205, {97, 0}, "\n\n\n ??   +   ??  = 101   ", 99, 2, 101, 1),
    // a = 12, b = 52 are exchanged
    two_numbers(7206, {10, 50}, "\n\n\n ??   -   ??  = 40   ", 52, 12, 40, 2),
    two_numbers(7206, {30, 30}, "\n\n\n ??   -   ??  = 0   ", 32, 32, 0, 2),
    // the top of each range and one past it, as above
    two_numbers(7201, {17, 18}, "\n\n\n ??   +   ??  = 21   ", 19, 2, 21, 1),
    two_numbers(7201, {18, 17}, "\n\n\n ??   +   ??  = 21   ", 2, 19, 21, 1),
    two_numbers(7202, {17, 18}, "\n\n\n ??   -   ??  = 17   ", 19, 2, 17, 2),
    two_numbers(7202, {18, 17}, "\n\n\n ??   -   ??  = 17   ", 19, 2, 17, 2),
    two_numbers(7203, {7, 9}, "\n\n\n ??   *   ??  = 18   ", 2, 9, 18, 3),
    two_numbers(7203, {8, 8}, "\n\n\n ??   *   ??  = 20   ", 10, 2, 20, 3),
    two_numbers(7204, {7, 9}, "\n\n\n ??   :   ??  = 2   ", 18, 9, 2, 4),
    two_numbers(7204, {8, 8}, "\n\n\n ??   :   ??  = 10   ", 20, 2, 10, 4),
    two_numbers(7205, {97, 98}, "\n\n\n ??   +   ??  = 101   ", 99, 2, 101, 1),
    two_numbers(7205, {98, 97}, "\n\n\n ??   +   ??  = 101   ", 2, 99, 101, 1),
    two_numbers(7206, {97, 98}, "\n\n\n ??   -   ??  = 97   ", 99, 2, 97, 2),
    two_numbers(7206, {98, 97}, "\n\n\n ??   -   ??  = 97   ", 99, 2, 97, 2),

    // ---- word problems, sequences, sticks
    {7301, {5, 10},
     "\n\n\n In einer Verkehrszählung werden innerhalb einer\n Stunde 15 Pkw und 25 Lkw gezählt.\n "
     "Wie viele Fahrzeuge fuhren vorbei? ",
     40},
    {7302, {29, 3},
     "\n\n\n Maximilian hat 59 Euro gespart.\n Er kauft sich für 13 Euro ein Computerspiel.\n Wie "
     "viele Euro bleiben ihm übrig? ",
     46},
    // the least that is left: 100 − 11 − 31
    {7303, {0, 3, 3},
     "\n\n\n Leon erhält von allen Verwandten 100 Euro zum\n Geburtstag. Er kauft sich davon ein "
     "T-Shirt zu 11\n Euro und einen MP3-Player zu 31 Euro .\n Wie viel Euro bleiben ihm noch "
     "übrig ? ",
     58},
    {7303, {9, 0, 0},
     "\n\n\n Leon erhält von allen Verwandten 145 Euro zum\n Geburtstag. Er kauft sich davon ein "
     "T-Shirt zu 8\n Euro und einen MP3-Player zu 28 Euro .\n Wie viel Euro bleiben ihm noch "
     "übrig ? ",
     109},
    // a = 39, b = 15; a = 10, b = 54: the top of each range and one past it
    {7301, {29, 40},
     "\n\n\n In einer Verkehrszählung werden innerhalb einer\n Stunde 39 Pkw und 15 Lkw gezählt.\n "
     "Wie viele Fahrzeuge fuhren vorbei? ",
     54},
    {7301, {30, 39},
     "\n\n\n In einer Verkehrszählung werden innerhalb einer\n Stunde 10 Pkw und 54 Lkw gezählt.\n "
     "Wie viele Fahrzeuge fuhren vorbei? ",
     64},
    {7302, {30, 4},
     "\n\n\n Maximilian hat 30 Euro gespart.\n Er kauft sich für 10 Euro ein Computerspiel.\n Wie "
     "viele Euro bleiben ihm übrig? ",
     20},
    {7303, {10, 4, 4},
     "\n\n\n Leon erhält von allen Verwandten 100 Euro zum\n Geburtstag. Er kauft sich davon ein "
     "T-Shirt zu 8\n Euro und einen MP3-Player zu 28 Euro .\n Wie viel Euro bleiben ihm noch "
     "übrig ? ",
     64},
    {7304, {2},
     "\n\n\n Lara kauft mit ihrer Mutter ein Paar neue Schuhe.\n Die Mutter bezahlt mit einem "
     "100-Euro-Schein\n und bekommt 58 Euro an der Kasse zurück.\n Wie teuer waren die neuen "
     "Schuhe ? ",
     42},
    {7305, {1, 5},
     "\n\n\n Jan denkt sich eine Zahl aus.\n Wenn er 35 dazuzählt hat er 66 .\n Welche Zahl hat "
     "er sich ausgedacht ? ",
     31},
    {7306, {0, 19},
     "\n\n\n Michelle denkt sich eine Zahl aus.\n Wenn sie 59 davon wegnimmt, hat sie 40 .\n "
     "Welche Zahl hat sie sich ausgedacht ? ",
     99},
    // a car costs 7, four cars
    {7307, {4, 1},
     "\n\n\n Stefan hat sich für 28 Euro 4 Spielautos gekauft.\n Wie viel kostet ein Spielauto ? ",
     7},
    // 3 kilos at 4 euros
    {7308, {1, 2},
     "\n\n\n Emma kauft auf dem Markt 3 Kilo Äpfel.\n Sie bezahlt mit einem 50-Euro-Schein\n und "
     "bekommt 38 Euro zurück.\n Wie viel Euro kostet ein Kilo Äpfel ? ",
     4},
    // a = 8: 32 people, 16 children, girls 8 − 5 + 7 = 10
    {7309, {3, 7},
     "\n\n\n An der Bushaltestelle stehen 32 Personen.\n Die Hälfte davon sind Kinder.\n Wie "
     "viele Jungen stehen an der Haltestelle\n wenn 10 Mädchen gezählt werden ? ",
     6},
    // the girls at their fewest and at their most
    {7309, {0, 0},
     "\n\n\n An der Bushaltestelle stehen 20 Personen.\n Die Hälfte davon sind Kinder.\n Wie "
     "viele Jungen stehen an der Haltestelle\n wenn 0 Mädchen gezählt werden ? ",
     10},
    {7309, {19, 9},
     "\n\n\n An der Bushaltestelle stehen 96 Personen.\n Die Hälfte davon sind Kinder.\n Wie "
     "viele Jungen stehen an der Haltestelle\n wenn 28 Mädchen gezählt werden ? ",
     20},
    // 3 euros each, 19 pupils, 25 in the fund
    {7310, {2, 1, 0},
     "\n\n\nDie 19 Schüler einer Klasse gehen auf\nKlassenfahrt. In ihrer Klassenkasse sind 25 "
     "Euro.\nDie Fahrt kostet aber 82 Euro.\nWie viel Euro muss jeder Schüler noch bezahlen ? ",
     3},
    {7311, {8, 3},
     "\n\n\n Eine Mutter hat 50 Bonbons,\n die teilt sie auf ihre 5 Kinder auf.\n Wie viele "
     "Bonbons bekommt jedes Kind ? ",
     10},
    {7312, {3, 0, 4},
     "\n\n\n Von den 26 Schülern einer Klasse können 10 Schüler\n schwimmen. 6 Mädchen können "
     "nicht schwimmen.\n Wie viele Jungen der Klasse\n können noch nicht schwimmen ? ",
     10},
    {7312, {0, 2, 4},
     "\n\n\n Von den 20 Schülern einer Klasse können 12 Schüler\n schwimmen. 6 Mädchen können "
     "nicht schwimmen.\n Wie viele Jungen der Klasse\n können noch nicht schwimmen ? ",
     2},
    {7313, {1, 2},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 2 , 6 , 10 , ?? , ...  ", 14},
    {7314, {2},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 3 , 6 , 12 , ?? , 48 , ...  ", 24},
    // a = 1, b = 3: up 3, down 1
    {7315, {0, 1},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 1 , 4 , 3 , 6 , 5 , ??  ", 8},
    {7316, {7}, "\n\n\nSika hat 36 Stäbe.\nWie viele Vierecke kann sie damit legen ? ", 9},
    {7317, {0}, "\n\n\nRona hat 6 Stäbe.\nWie viele Dreiecke kann sie damit legen ? ", 2},
    {7318, {3}, "\n\n\nNanina hat 30 Stäbe.\nWie viele Sechsecke kann sie damit legen ? ", 5},
    // ---- the word problems, sequences and sticks again, each draw at the top of its range and
    // one past it
    {7304, {19},
     "\n\n\n Lara kauft mit ihrer Mutter ein Paar neue Schuhe.\n Die Mutter bezahlt mit einem "
     "100-Euro-Schein\n und bekommt 41 Euro an der Kasse zurück.\n Wie teuer waren die neuen "
     "Schuhe ? ",
     59},
    {7304, {20},
     "\n\n\n Lara kauft mit ihrer Mutter ein Paar neue Schuhe.\n Die Mutter bezahlt mit einem "
     "100-Euro-Schein\n und bekommt 60 Euro an der Kasse zurück.\n Wie teuer waren die neuen "
     "Schuhe ? ",
     40},
    {7305, {9, 10},
     "\n\n\n Jan denkt sich eine Zahl aus.\n Wenn er 30 dazuzählt hat er 69 .\n Welche Zahl hat "
     "er sich ausgedacht ? ",
     39},
    {7305, {10, 9},
     "\n\n\n Jan denkt sich eine Zahl aus.\n Wenn er 39 dazuzählt hat er 69 .\n Welche Zahl hat "
     "er sich ausgedacht ? ",
     30},
    {7306, {19, 20},
     "\n\n\n Michelle denkt sich eine Zahl aus.\n Wenn sie 40 davon wegnimmt, hat sie 59 .\n "
     "Welche Zahl hat sie sich ausgedacht ? ",
     99},
    {7306, {20, 19},
     "\n\n\n Michelle denkt sich eine Zahl aus.\n Wenn sie 59 davon wegnimmt, hat sie 40 .\n "
     "Welche Zahl hat sie sich ausgedacht ? ",
     99},
    {7307, {4, 3},
     "\n\n\n Stefan hat sich für 21 Euro 3 Spielautos gekauft.\n Wie viel kostet ein Spielauto ? ",
     7},
    {7307, {5, 2},
     "\n\n\n Stefan hat sich für 15 Euro 5 Spielautos gekauft.\n Wie viel kostet ein Spielauto ? ",
     3},
    {7308, {2, 3},
     "\n\n\n Emma kauft auf dem Markt 4 Kilo Äpfel.\n Sie bezahlt mit einem 50-Euro-Schein\n und "
     "bekommt 42 Euro zurück.\n Wie viel Euro kostet ein Kilo Äpfel ? ",
     2},
    {7308, {3, 2},
     "\n\n\n Emma kauft auf dem Markt 2 Kilo Äpfel.\n Sie bezahlt mit einem 50-Euro-Schein\n und "
     "bekommt 42 Euro zurück.\n Wie viel Euro kostet ein Kilo Äpfel ? ",
     4},
    // a = 24, girls 19 + 0; a = 5, girls 0 + 9
    {7309, {19, 10},
     "\n\n\n An der Bushaltestelle stehen 96 Personen.\n Die Hälfte davon sind Kinder.\n Wie "
     "viele Jungen stehen an der Haltestelle\n wenn 19 Mädchen gezählt werden ? ",
     29},
    {7309, {20, 9},
     "\n\n\n An der Bushaltestelle stehen 20 Personen.\n Die Hälfte davon sind Kinder.\n Wie "
     "viele Jungen stehen an der Haltestelle\n wenn 9 Mädchen gezählt werden ? ",
     1},
    // 3 euros each, 18 pupils, 27 in the fund; 1 euro each, 20 pupils, 25 in the fund
    {7310, {2, 3, 2},
     "\n\n\nDie 18 Schüler einer Klasse gehen auf\nKlassenfahrt. In ihrer Klassenkasse sind 27 "
     "Euro.\nDie Fahrt kostet aber 81 Euro.\nWie viel Euro muss jeder Schüler noch bezahlen ? ",
     3},
    {7310, {3, 2, 3},
     "\n\n\nDie 20 Schüler einer Klasse gehen auf\nKlassenfahrt. In ihrer Klassenkasse sind 25 "
     "Euro.\nDie Fahrt kostet aber 45 Euro.\nWie viel Euro muss jeder Schüler noch bezahlen ? ",
     1},
    {7311, {8, 4},
     "\n\n\n Eine Mutter hat 20 Bonbons,\n die teilt sie auf ihre 2 Kinder auf.\n Wie viele "
     "Bonbons bekommt jedes Kind ? ",
     10},
    {7311, {9, 3},
     "\n\n\n Eine Mutter hat 10 Bonbons,\n die teilt sie auf ihre 5 Kinder auf.\n Wie viele "
     "Bonbons bekommt jedes Kind ? ",
     2},
    {7312, {3, 3, 4},
     "\n\n\n Von den 26 Schülern einer Klasse können 10 Schüler\n schwimmen. 6 Mädchen können "
     "nicht schwimmen.\n Wie viele Jungen der Klasse\n können noch nicht schwimmen ? ",
     10},
    {7312, {4, 2, 5},
     "\n\n\n Von den 20 Schülern einer Klasse können 12 Schüler\n schwimmen. 2 Mädchen können "
     "nicht schwimmen.\n Wie viele Jungen der Klasse\n können noch nicht schwimmen ? ",
     6},
    {7313, {4, 4},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 5 , 7 , 9 , ?? , ...  ", 11},
    {7313, {5, 3},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 1 , 6 , 11 , ?? , ...  ", 16},
    {7314, {3},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 1 , 2 , 4 , ?? , 16 , ...  ", 8},
    {7315, {2, 3},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 3 , 5 , 4 , 6 , 5 , ??  ", 7},
    {7315, {3, 2},
     "\n\n\n Welche Zahl steht anstelle der ?? \n Zahlenreihe: 1 , 5 , 4 , 8 , 7 , ??  ", 11},
    {7316, {8}, "\n\n\nSika hat 8 Stäbe.\nWie viele Vierecke kann sie damit legen ? ", 2},
    {7317, {7}, "\n\n\nRona hat 27 Stäbe.\nWie viele Dreiecke kann sie damit legen ? ", 9},
    {7317, {8}, "\n\n\nRona hat 6 Stäbe.\nWie viele Dreiecke kann sie damit legen ? ", 2},
    {7318, {7}, "\n\n\nNanina hat 54 Stäbe.\nWie viele Sechsecke kann sie damit legen ? ", 9},
    {7318, {8}, "\n\n\nNanina hat 12 Stäbe.\nWie viele Sechsecke kann sie damit legen ? ", 2},
};

// Adds nothing to TaskTable. It is a type of its own so that the level 7 rows run under their own
// name, apart from the other levels' tables. The unnamed namespace keeps it local to this source
// file, as it does task_cases, a name the other level tests use for their own arrays too.
class LevelSeven : public TaskTable {};
// Ties the fixture to the rows, so it has to come after both the array and the class. The array
// states no size and no count is passed here, so a row can be added to the table without changing
// this line.
TASK_TABLE(LevelSeven, task_cases);

}  // namespace
