// The task types of level 3, each made from scripted draws, and what their questions promise.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "tasks/task_case.h"

namespace {

// The scripted values are chosen so that a range one too wide or too narrow at either end
// gives another number.
const TaskCase task_cases[] = {
    // a = 1 + 19 % 15 = 5, b = 1 + 20 % 15 = 6
    {3101, {19, 20}, "\n\n\n 5  +  ?  = 11 ", 6},
    {3102, {17, 24}, "\n\n\n ?  +  10  = 13 ", 3},
    // taken from 15, the missing number leaves 0
    {3103, {15, 29}, "\n\n\n 15  -  ?  = 0 ", 15},
    {3103, {25, 18}, "\n\n\n 25  -  ?  = 21 ", 4},
    {3104, {29, 21}, "\n\n\n ?  -  7  = 22 ", 29},
    {3105, {7, 8, 10}, "\n\n\n 3  +  0  +  ? = 7 ", 4},
    // b = 8 % 8 = 0: the missing number is 0
    {3106, {9, 8, 13}, "\n\n\n 5  +  ?  +  7 = 12 ", 0},
    {3107, {6, 13, 9}, "\n\n\n ?  +  5  +  3 = 10 ", 2},
    {3108, {21, 19, 19}, "\n\n\n ?  -  10  -  10 = 10 ", 30},
    {3109, {14, 14, 10}, "\n\n\n 23  -  ?  -  1 = 17 ", 5},
    {3110, {11, 19, 19}, "\n\n\n 20  -  10  -  ? = 0 ", 10},

    {3201, {49, 25}, "\n\n\n 25  +  ?  = 26 ", 1},
    {3202, {32, 36}, "\n\n\n ?  +  12  = 20 ", 8},
    {3203, {49, 49}, "\n\n\n 49  -  ?  = 24 ", 25},
    {3204, {25, 49}, "\n\n\n ?  -  25  = 0 ", 25},
    {3205, {39, 29, 29}, "\n\n\n 20  +  14  +  ? = 49 ", 15},
    {3206, {20, 19, 39}, "\n\n\n 1  +  ?  +  20 = 30 ", 9},
    {3206, {25, 10, 22}, "\n\n\n 6  +  ?  +  3 = 9 ", 0},
    {3207, {19, 39, 39}, "\n\n\n ?  +  19  +  20 = 49 ", 10},
    {3208, {19, 39, 39}, "\n\n\n ?  -  20  -  20 = 10 ", 50},
    {3209, {10, 19, 59}, "\n\n\n 41  -  ?  -  30 = 1 ", 10},
    {3210, {10, 59, 19}, "\n\n\n 41  -  30  -  ? = 1 ", 10},

    {3301, {8, 9},
     "\n\n\n Julian hat 5 Bildkarten, Jenni hat 7 Bildkarten.\n"
     " Wie viele Bildkarten haben beide zusammen ? ",
     12},
    {3302, {3, 8, 7},
     "\n\n\n Maximilian hat 3 gelbe, 5 rote und\n 6 blaue Farbstifte.\n"
     " Wie viele Farbstifte hat er insgesamt ? ",
     14},
    // a = 6: the girls are drawn 6, 6 and then 5
    {3303, {3, 7, 7, 6},
     "\n\n\n Auf dem Spielplatz spielen 11 Kinder,\n 5  sind Mädchen.\n"
     " Wie viele Jungen sind auf dem Spielplatz ? ",
     6},
    // a = 7, b = 6 stands
    {3303, {4, 7},
     "\n\n\n Auf dem Spielplatz spielen 13 Kinder,\n 6  sind Mädchen.\n"
     " Wie viele Jungen sind auf dem Spielplatz ? ",
     7},
    // a = 5: Julia's difference is drawn 5, 5 and then 3
    {3304, {5, 5, 5, 3},
     "\n\n\n Martin hat 5 Spielautos, Julia hat 3 Autos weniger.\n"
     " Wie viele Spielautos hat Julia ? ",
     2},
    {3304, {6, 5},
     "\n\n\n Martin hat 6 Spielautos, Julia hat 5 Autos weniger.\n"
     " Wie viele Spielautos hat Julia ? ",
     1},
    {3305, {9, 8},
     "\n\n\n Jan denkt sich eine Zahl aus.\n Wenn er 5 dazuzählt hat er 12 .\n"
     " Welche Zahl hat er sich ausgedacht ? ",
     7},
    {3306, {6, 7},
     "\n\n\n Michelle denkt sich eine Zahl aus.\n Wenn sie 6 davon wegnimmt, hat sie 4 .\n"
     " Welche Zahl hat sie sich ausgedacht ? ",
     10},
    {3307, {7},
     "\n\n\n Stefan hat noch zwei Geschwister, Luca und Mona.\n"
     " Mona ist 5 Jahre alt, Luca ist doppelt so alt.\n Wie alt ist Luca ? ",
     10},
    {3308, {8},
     "\n\n\n Mathias hat 4 Spielautos, Andreas hat doppelt\n so viele.\n"
     " Wie viele Spielautos haben beide zusammen ? ",
     12},
    // 3 + 4 + 5 named, 4 boys
    {3309, {3, 4, 5, 4},
     "\n\n\n An der Bushaltestelle stehen 16 Personen.\n Es sind 3 Frauen, 4 Männer und\n"
     " 5 Mädchen.\n Wie viele Jungen stehen an der Haltestelle ? ",
     4},
    // the smallest and largest groups
    {3309, {3, 8, 3, 8},
     "\n\n\n An der Bushaltestelle stehen 16 Personen.\n Es sind 3 Frauen, 5 Männer und\n"
     " 3 Mädchen.\n Wie viele Jungen stehen an der Haltestelle ? ",
     5},
    // Rebecca 6, Pascal 12, Mona 3
    {3310, {8},
     "\n\n\n Rebecca hat 6 Bonbons, Pascal hat doppelt so viele\n"
     " wie Rebecca. Mona hat nur halb so viele Bonbons wie Rebecca.\n"
     " Wie viele Bonbons haben alle zusammen ? ",
     21},
    {3311, {8},
     "\n\n\n Eine Mutter hat 9 Bonbons, die teilt sie auf ihre\n drei Kinder auf.\n"
     " Wie viele Bonbons bekommt jedes Kind ? ",
     3},
    {3312, {11, 6, 5},
     "\n\n\n Leoni würfelt mit drei Würfeln.\n Der erste zeigt 6 , der zweite 1 \n"
     " und der dritte Würfel zeigt 2 Punkte.\n Wie viele Punkte hat sie insgesamt gewürfelt ? ",
     9},
    {3313, {8, 8}, "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: 3 , 7 , 11 , ? ", 15},
    {3314, {7}, "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: 3 , 6 , 9 , ? ", 12},
    // up 5, down 2; up 3, down 1
    {3315, {3, 8, 3},
     "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: 1 , 6 , 4 , 9, 7, ? ", 12},
    {3315, {8, 3, 2},
     "\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: 3 , 6 , 5 , 8, 7, ? ", 10},
};

// Adds nothing of its own, so the rows above run on what TaskTable provides. The separate name
// keeps them apart from LevelThreePromises, which makes its tasks from random draws.
class LevelThree : public TaskTable {};
TASK_TABLE(LevelThree, task_cases);

// ---------------------------------------------------------------- promises over many draws

constexpr int makes_per_type = 300;

// Checks rules that must hold whatever is drawn, where the rows above check single results.
// GoogleTest builds a new fixture for each test, so the generator starts again from its seed and a
// test gets the same draws whether it runs alone or with the others.
class LevelThreePromises : public ::testing::Test {
protected:
    // The tables are filled before a test body runs, because the first test takes its number of
    // types from game.task_type_count. The task number must stay case_task_no, the slot of
    // game.lsg from which the tests read the solution.
    void SetUp() override {
        testing_reset();
        fill_task_tables();
        game.task_count = 12;
        game.task_no = case_task_no;
    }
    // Makes the task type from fresh random draws, more than it may ask for.
    void make_from_random(int id) {
        // 3303 and 3304 draw again while a value does not fit, so their number of draws is not
        // fixed. The rows above need up to four; sixteen leaves room for more rounds.
        std::vector<int> values(16);
        for (int& v : values) v = random_value(generator);
        script_random(values);
        // Emptied just before the task is made, so that the transcript holds this one question:
        // the sscanf calls below match it from its first character.
        clear_transcript();
        // A solution is never meant to be negative, so -7 marks the slot as unwritten. Without it
        // the solution of the round before could pass for the new one.
        game.lsg[case_task_no] = -7;
        generate_task(id);
    }
    std::mt19937 generator{20240611};
    // Far wider than the ranges of the tasks, so the reduction by remainder, as in 1 + 19 % 15 =
    // 5, is exercised as well.
    std::uniform_int_distribution<int> random_value{0, 32767};
};

// Only a minus directly before a digit counts as a sign. The operator is printed with spaces
// around it, so "25  -  ?" is no hit, while "-3" is one.
bool shows_a_negative_number(const std::string& text) {
    for (size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 1))
        if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) return true;
    return false;
}

// Walks through the types of level 3 at each difficulty and makes each one 300 times. The
// assertions end the test at the first bad question, and the message gives its id and text.
TEST_F(LevelThreePromises, NoQuestionShowsANegativeNumberNorHasANegativeSolution) {
    for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
        for (int n = 1; n <= game.task_type_count[3][difficulty]; ++n) {
            // Level, difficulty and number make up the id: difficulty 3 and n = 15 give 3000 + 300
            // + 15 = 3315.
            const int id = 3000 + difficulty * 100 + n;
            ASSERT_TRUE(task_type_exists(id)) << id;
            for (int make = 0; make < makes_per_type; ++make) {
                make_from_random(id);
                ASSERT_FALSE(shows_a_negative_number(transcript())) << id << ": " << transcript();
                ASSERT_GE(game.lsg[case_task_no], 0) << id << ": " << transcript();
            }
        }
}

// Reads the two printed numbers back out of the question and compares them with the stored
// solution, the number of boys.
TEST_F(LevelThreePromises, FewerGirlsThanBoysPlayOnThePlayground) {
    for (int make = 0; make < makes_per_type; ++make) {
        make_from_random(3303);
        int children = 0, girls = 0;
        // Both numbers must be read before they are compared, otherwise the zeros set above would
        // be used. White space in the format matches any run of white space, but the words have to
        // match exactly.
        ASSERT_EQ(std::sscanf(transcript().c_str(),
                              "\n\n\n Auf dem Spielplatz spielen %d Kinder,\n %d", &children, &girls),
                  2);
        const int boys = game.lsg[case_task_no];
        // Strictly fewer: with 11 children, 5 girls and 6 boys pass, while 6 girls and 5 boys
        // would fail.
        EXPECT_LT(girls, boys) << transcript();
        EXPECT_EQ(children, girls + boys);
    }
}

// The difference has to stay below Martin's number. With 5 cars a drawn difference of 5 would
// leave Julia none, so 3304 draws again, and a 3 leaves her 2.
TEST_F(LevelThreePromises, JuliaAlwaysKeepsACar) {
    for (int make = 0; make < makes_per_type; ++make) {
        make_from_random(3304);
        int martin = 0, fewer = 0;
        ASSERT_EQ(std::sscanf(transcript().c_str(), "\n\n\n Martin hat %d Spielautos, Julia hat %d",
                              &martin, &fewer),
                  2);
        EXPECT_GE(game.lsg[case_task_no], 1) << transcript();
        // The bound above does not tie the solution to the text; this does, as in 5 - 3 = 2.
        EXPECT_EQ(game.lsg[case_task_no], martin - fewer);
    }
}

}  // namespace
