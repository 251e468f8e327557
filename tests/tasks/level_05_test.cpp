// The task types of level 5, each made from scripted draws; the number range both levels 5 and 6
// keep to; and whole scripted runs at every difficulty of levels 5 and 6.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/player.h"
#include "tasks/task_case.h"

namespace {

// Most cases script a value past the width of its range, so a range of the wrong width shows.
const TaskCase task_cases[] = {
    // 5101: a = 1 + 29 % 25 = 5, b = 10; printed b, a
    {5101, {29, 9}, "\n\n\n 10   +   5  = ??    ", 15},
    {5102, {49, 60}, "\n\n\n 11   +   50  = ??    ", 61},
    {5103, {119, 59}, "\n\n\n 60   +   60  = ??    ", 120},
    {5104, {3, 17}, "\n\n\n 57   +   53  = ??    ", 110},
    // b = 1..20 reaches 20
    {5105, {19, 39}, "\n\n\n 20   +   99  = ??    ", 119},
    {5106, {20, 15}, "\n\n\n 95   +   1  = ??    ", 96},
    // larger first: a = 3, b = 12 are exchanged; equal draws give 0
    {5107, {2, 11}, "\n\n\n 12   -   3  = ??    ", 9},
    {5107, {6, 31}, "\n\n\n 7   -   7  = ??    ", 0},
    {5108, {90, 59}, "\n\n\n 41   -   10  = ??    ", 31},
    {5109, {60, 59}, "\n\n\n 60   -   1  = ??    ", 59},
    {5110, {11, 8}, "\n\n\n 58   -   51  = ??    ", 7},
    {5110, {4, 4}, "\n\n\n 54   -   54  = ??    ", 0},
    {5111, {59, 20}, "\n\n\n 119   -   1  = ??    ", 118},
    {5111, {0, 19}, "\n\n\n 90   -   20  = ??    ", 70},
    {5112, {20, 19}, "\n\n\n 100   -   99  = ??    ", 1},
    // a = 10, b = 30 exchanged: the larger is added to
    {5113, {69, 29}, "\n\n\n Addiere 30 und 10. Ergebnis = ?? ", 40},
    // the smaller is named first, whichever was drawn first
    {5114, {50, 30}, "\n\n\n Subtrahiere 70 von 100. Ergebnis = ?? ", 30},
    {5114, {45, 5}, "\n\n\n Subtrahiere 75 von 115. Ergebnis = ?? ", 40},
    {5114, {10, 60}, "\n\n\n Subtrahiere 80 von 80. Ergebnis = ?? ", 0},

    {5201, {29, 9}, "\n\n\n 5   +  ??  = 15    ", 10},
    {5202, {49, 50}, "\n\n\n 50   +  ??  = 51    ", 1},
    {5203, {80, 30}, "\n\n\n 21   +  ??  = 52    ", 31},
    {5204, {9, 10}, "\n\n\n 59   +  ??  = 109    ", 50},
    {5205, {15, 19}, "\n\n\n 95   +  ??  = 115    ", 20},
    {5206, {19, 13}, "\n\n\n 20   +  ??  = 113    ", 93},
    // two spaces before "??"; equal draws print 0 and ask for a
    {5207, {29, 19}, "\n\n\n 20   -  ??  = 15    ", 5},
    {5207, {24, 24}, "\n\n\n 25   -  ??  = 0    ", 25},
    {5208, {30, 9}, "\n\n\n 31   -   ??  = 21    ", 10},
    {5208, {49, 99}, "\n\n\n 50   -   ??  = 0    ", 50},
    {5209, {60, 59}, "\n\n\n 60   -   ??  = 59    ", 1},
    {5210, {12, 7}, "\n\n\n 57   -   ??  = 5    ", 52},
    {5210, {3, 13}, "\n\n\n 53   -   ??  = 0    ", 53},
    {5211, {40, 4}, "\n\n\n 100   -   ??  = 95    ", 5},
    {5212, {19, 10}, "\n\n\n 119   -   ??  = 29    ", 90},
    {5213, {64, 14}, "\n\n\n Welche Zahl muss ich zu 15 addieren, \n um  20 zu erhalten? ", 5},
    {5214, {60, 40}, "\n\n\n Welche Zahl muss ich von 110 subtrahieren, \n um  30 zu erhalten?", 80},
    {5214, {5, 55}, "\n\n\n Welche Zahl muss ich von 75 subtrahieren, \n um  0 zu erhalten?", 75},

    {5301, {60, 1}, "\n\n\n 2   +   1  = ??    ", 3},
    {5302, {15, 6}, "\n\n\n 56   +   55  = ??    ", 111},
    {5303, {10, 9}, "\n\n\n 59   -   50  = ??    ", 9},
    {5303, {7, 17}, "\n\n\n 57   -   57  = ??    ", 0},
    {5304, {45, 9}, "\n\n\n 105   -   10  = ??    ", 95},
    {5305, {10, 20}, "\n\n\n 90   +  ??  = 91    ", 1},
    {5306, {27, 9}, "\n\n\n 8   +  ??  = 107    ", 99},
    {5307, {29, 39}, "\n\n\n 119   -   ??  = 99    ", 20},
    {5308, {21, 1}, "\n\n\n 101   -   ??  = 10    ", 91},
    // a space before the full stop at this difficulty
    {5309, {59, 60}, "\n\n\n Addiere 60 und 1 . Ergebnis = ?? ", 61},
    {5309, {0, 59}, "\n\n\n Addiere 60 und 1 . Ergebnis = ?? ", 61},
    {5310, {51, 48}, "\n\n\n Subtrahiere 71 von 118 . Ergebnis = ?? ", 47},
    {5311, {89, 9}, "\n\n\n Welche Zahl muss ich zu 30 addieren, \n um  40 zu erhalten? ", 10},
    {5312, {50, 49}, "\n\n\n Welche Zahl muss ich von 119 subtrahieren, \n um  49 zu erhalten?", 70},
    {5312, {3, 53}, "\n\n\n Welche Zahl muss ich von 73 subtrahieren, \n um  0 zu erhalten?", 73},
    {5313, {61, 3}, "\n\n\n Zu welcher Zahl muss ich  4 addieren, \n um  6 zu erhalten? ", 2},
    // the larger number is asked for, whichever was drawn first
    {5314, {70, 2}, "\n\n\n Von welcher Zahl muss ich 72 subtrahieren, \n um  18 zu erhalten?", 90},
    {5314, {2, 20}, "\n\n\n Von welcher Zahl muss ich 72 subtrahieren, \n um  18 zu erhalten?", 90},
    {5314, {6, 56}, "\n\n\n Von welcher Zahl muss ich 76 subtrahieren, \n um  0 zu erhalten?", 76},
    // ---- each draw once at the top of its range and once one past it, which wraps to the
    // bottom: a range one wider or narrower gives another number
    {5101, {24, 25}, "\n\n\n 1   +   25  = ??    ", 26},
    {5101, {25, 24}, "\n\n\n 25   +   1  = ??    ", 26},
    {5102, {49, 50}, "\n\n\n 1   +   50  = ??    ", 51},
    {5102, {50, 49}, "\n\n\n 50   +   1  = ??    ", 51},
    {5103, {59, 60}, "\n\n\n 1   +   60  = ??    ", 61},
    {5103, {60, 59}, "\n\n\n 60   +   1  = ??    ", 61},
    {5104, {9, 10}, "\n\n\n 50   +   59  = ??    ", 109},
    {5104, {10, 9}, "\n\n\n 59   +   50  = ??    ", 109},
    {5107, {24, 25}, "\n\n\n 25   -   1  = ??    ", 24},
    {5107, {25, 24}, "\n\n\n 25   -   1  = ??    ", 24},
    {5109, {59, 60}, "\n\n\n 60   -   1  = ??    ", 59},
    {5110, {9, 10}, "\n\n\n 59   -   50  = ??    ", 9},
    {5110, {10, 9}, "\n\n\n 59   -   50  = ??    ", 9},
    {5113, {59, 60}, "\n\n\n Addiere 60 und 1. Ergebnis = ?? ", 61},
    {5113, {60, 59}, "\n\n\n Addiere 60 und 1. Ergebnis = ?? ", 61},
    {5201, {24, 25}, "\n\n\n 25   +  ??  = 26    ", 1},
    {5201, {25, 24}, "\n\n\n 1   +  ??  = 26    ", 25},
    {5202, {50, 49}, "\n\n\n 1   +  ??  = 51    ", 50},
    {5203, {59, 60}, "\n\n\n 60   +  ??  = 61    ", 1},
    {5203, {60, 59}, "\n\n\n 1   +  ??  = 61    ", 60},
    {5204, {10, 9}, "\n\n\n 50   +  ??  = 109    ", 59},
    {5205, {9, 20}, "\n\n\n 99   +  ??  = 100    ", 1},
    {5205, {10, 19}, "\n\n\n 90   +  ??  = 110    ", 20},
    {5206, {19, 10}, "\n\n\n 20   +  ??  = 110    ", 90},
    {5206, {20, 9}, "\n\n\n 1   +  ??  = 100    ", 99},
    {5207, {24, 25}, "\n\n\n 25   -  ??  = 24    ", 1},
    {5207, {25, 24}, "\n\n\n 25   -  ??  = 24    ", 1},
    {5208, {49, 50}, "\n\n\n 50   -   ??  = 49    ", 1},
    {5208, {50, 49}, "\n\n\n 50   -   ??  = 49    ", 1},
    {5209, {59, 60}, "\n\n\n 60   -   ??  = 59    ", 1},
    {5211, {29, 20}, "\n\n\n 119   -   ??  = 118    ", 1},
    {5211, {30, 19}, "\n\n\n 90   -   ??  = 70    ", 20},
    {5212, {20, 9}, "\n\n\n 100   -   ??  = 1    ", 99},
    {5213, {59, 60}, "\n\n\n Welche Zahl muss ich zu 60 addieren, \n um  61 zu erhalten? ", 1},
    {5213, {60, 59}, "\n\n\n Welche Zahl muss ich zu 60 addieren, \n um  61 zu erhalten? ", 1},
    {5301, {59, 60}, "\n\n\n 1   +   60  = ??    ", 61},
    {5301, {60, 59}, "\n\n\n 60   +   1  = ??    ", 61},
    {5302, {9, 10}, "\n\n\n 50   +   59  = ??    ", 109},
    {5302, {10, 9}, "\n\n\n 59   +   50  = ??    ", 109},
    {5304, {29, 20}, "\n\n\n 119   -   1  = ??    ", 118},
    {5304, {30, 19}, "\n\n\n 90   -   20  = ??    ", 70},
    {5306, {19, 10}, "\n\n\n 20   +  ??  = 110    ", 90},
    {5306, {20, 9}, "\n\n\n 1   +  ??  = 100    ", 99},
    {5307, {29, 20}, "\n\n\n 119   -   ??  = 118    ", 1},
    {5307, {30, 19}, "\n\n\n 90   -   ??  = 70    ", 20},
    {5308, {19, 10}, "\n\n\n 119   -   ??  = 29    ", 90},
    {5308, {20, 9}, "\n\n\n 100   -   ??  = 1    ", 99},
    {5309, {60, 59}, "\n\n\n Addiere 60 und 1 . Ergebnis = ?? ", 61},
    {5310, {49, 50}, "\n\n\n Subtrahiere 70 von 119 . Ergebnis = ?? ", 49},
    {5310, {50, 49}, "\n\n\n Subtrahiere 70 von 119 . Ergebnis = ?? ", 49},
    {5311, {59, 60}, "\n\n\n Welche Zahl muss ich zu 60 addieren, \n um  61 zu erhalten? ", 1},
    {5311, {60, 59}, "\n\n\n Welche Zahl muss ich zu 60 addieren, \n um  61 zu erhalten? ", 1},
    {5313, {59, 60}, "\n\n\n Zu welcher Zahl muss ich  60 addieren, \n um  61 zu erhalten? ", 1},
    {5313, {60, 59}, "\n\n\n Zu welcher Zahl muss ich  60 addieren, \n um  61 zu erhalten? ", 1},
};

// Adds nothing to TaskTable; it is the type handed to TASK_TABLE together with the rows above.
class LevelFive : public TaskTable {};
TASK_TABLE(LevelFive, task_cases);

// ---------------------------------------------------------------- the numbers of levels 5 and 6

// The whole numbers printed in a question, with their signs.
std::vector<int> numbers_in(const std::string& text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which the bytes of
        // a UTF-8 umlaut have where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        // A minus counts as a sign only when it touches the digit. "12   -   3" gives 12 and 3,
        // while "-5" gives -5. Even "7-5" would give 7 and -5, so a subtraction has to be printed
        // with a space after its minus.
        const size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        // atoi reads the sign and the digits and stops at the first other character. The loop
        // after it skips the rest of the run; otherwise 12 would be followed by a second number,
        // 2.
        numbers.push_back(std::atoi(text.c_str() + start));
        while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
    }
    return numbers;
}

// Covers the helper by itself, since the range test below would miss negative numbers if signs
// were dropped, or reject good questions if operators were taken for signs.
TEST(NumbersInAQuestion, SignsAndOperatorsAreTold) {
    EXPECT_EQ(numbers_in("\n\n\n 12   -   3  = ??    "), (std::vector<int>{12, 3}));
    EXPECT_EQ(numbers_in(" 7 -5 x40"), (std::vector<int>{7, -5, 40}));
}

// Only the upper limit varies by level; the lower limit is 0 for both and stands in the test
// itself.
struct NumberRange {
    int level;
    int highest;        // no printed number and no solution above it
};

// Level 5 stays within 0..120, level 6 within 0..110 (10 · 10 and 10 added); every division
// printed comes out even.
TEST(LevelsFiveAndSix, NumbersStayInTheirRangeAndDivisionsComeOutEven) {
    constexpr int seeds_per_type = 400;
    // Level 5 reaches its limit with 60 + 60 = 120, as in a row for 5103 above.
    const NumberRange ranges[] = {{5, 120}, {6, 110}};
    // A fixed seed, so the same questions come up on each run and a failing one can be found
    // again.
    std::mt19937 generator(5060);
    std::uniform_int_distribution<int> random_value(0, 32767);
    testing_reset();
    // The loops below take their limits from game.task_type_count, so the tables must be filled
    // before them.
    fill_task_tables();
    game.task_count = 12;
    // Solutions are stored per task number, so the one for each question is read from slot 5,
    // which every round overwrites.
    game.task_no = 5;
    int tasks = 0;
    for (const NumberRange& range : ranges)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (int n = 1; n <= game.task_type_count[range.level][difficulty]; ++n) {
                const int id = range.level * 1000 + difficulty * 100 + n;
                for (int seed = 0; seed < seeds_per_type; ++seed) {
                    std::vector<int> values(8);
                    for (int& v : values) v = random_value(generator);
                    // A fresh set of draws for each question, so its numbers do not depend on how
                    // many draws the previous type used.
                    script_random(values);
                    // Emptied before each task, so the transcript afterwards is this question
                    // alone and no number of an earlier one is checked again.
                    clear_transcript();
                    generate_task(id);
                    const std::string question = transcript();
                    const std::vector<int> numbers = numbers_in(question);
                    const int lsg = game.lsg[game.task_no];
                    ASSERT_GE(lsg, 0) << id << question;
                    ASSERT_LE(lsg, range.highest) << id << question;
                    for (int number : numbers) {
                        ASSERT_GE(number, 0) << id << question;
                        ASSERT_LE(number, range.highest) << id << question;
                    }
                    // A division is recognised by its text, either the colon or the German word
                    // used in a worded question.
                    const bool division = question.find(':') != std::string::npos ||
                                          question.find("durch") != std::string::npos;
                    if (division) {
                        // The order matters: two numbers must exist before numbers[1] is read, and
                        // the divisor must be above 0 before the remainder is taken. Each ASSERT
                        // leaves the test on failure, so the next line never runs on bad values.
                        ASSERT_GE(numbers.size(), 2u) << id << question;
                        ASSERT_GT(numbers[1], 0) << id << question;
                        // Only the first two numbers are compared, as dividend and divisor: 12 and
                        // 3 pass because 12 % 3 = 0, while 13 and 3 would leave 1.
                        ASSERT_EQ(numbers[0] % numbers[1], 0) << id << question;
                    }
                    ++tasks;
                }
            }
    // Level 5 has 14 types at each of three difficulties, 42 in all, and 30 remain for level 6, so
    // 72 * 400 = 28800 questions are expected. An unfilled table, whose loops would run zero
    // times, fails here. Adding a type to either level means changing this sum.
    EXPECT_EQ(tasks, (42 + 30) * seeds_per_type);
}

// ---------------------------------------------------------------- whole runs

struct RunCase {
    // One combination to play from START to the end of the program, with what the terminal is
    // expected to show for it.
    int level, difficulty;
    bool solution_lines;      // " \n LSG = %d " after every pick
};

// Covers all six combinations of the two levels. The solution is printed from level 5, difficulty
// 3 upwards; the two easier ones must not print it at all.
constexpr RunCase run_cases[] = {
    {5, 1, false}, {5, 2, false}, {5, 3, true}, {6, 1, true}, {6, 2, true}, {6, 3, true},
};

// Advances by one character after each match, so overlapping matches count: "aa" is found twice in
// "aaa". The result is a size_t to compare directly with the task counts.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(LevelsFiveAndSix, ScriptedRunPlaysToItsEndAtEveryDifficulty) {
    constexpr int task_count = 24;
    for (const RunCase& c : run_cases) {
        // Names the failing combination in every message below, for example 53 for level 5 at
        // difficulty 3.
        SCOPED_TRACE(c.level * 10 + c.difficulty);
        testing_reset();
        // The game record is global and keeps the counts and solutions of the previous
        // combination, so each one starts again from zeros.
        reset_game();
        // Without a list of answers the player answers every pick right, which is why the counts
        // below expect 24 right and 0 wrong.
        PlayerSession session = silent_run(c.level, c.difficulty, task_count);
        std::vector<int> tasks_seen;
        // Notes the id while the task is still waiting for its answer; the next task overwrites
        // current_task. The list is captured by reference, so it has to live until play_session
        // returns.
        session.before_pick = [&] { tasks_seen.push_back(game.current_task); };
        // Returns only when game_main has ended, so everything below looks at the finished run.
        play_session(session);

        EXPECT_EQ(session.picks, task_count);
        EXPECT_EQ(game.right_count, task_count);
        EXPECT_EQ(game.wrong_count, 0);
        // One id per task is required before the loop; with an empty list the loop would check
        // nothing and still pass.
        ASSERT_EQ(tasks_seen.size(), size_t{task_count});
        for (int id : tasks_seen) {
            // Dividing by 100 drops the task number and leaves level and difficulty: 5307 / 100 =
            // 53 = 5 * 10 + 3. A task drawn from another cell of the catalogue fails here.
            EXPECT_EQ(id / 100, c.level * 10 + c.difficulty) << id;
            EXPECT_TRUE(task_type_exists(id)) << id;
        }
        const std::string said = transcript();
        // Exactly one solution line per task, or none. A mismatch leaves the test before the text
        // is cut up below.
        ASSERT_EQ(occurrences(said, "LSG ="), c.solution_lines ? size_t{task_count} : 0u);
        if (c.solution_lines) {
            // Slots count from 1, so game.lsg[24] is the solution of the last task, and it can
            // still be read after the program has ended.
            const std::string last_line = " \n LSG = " + std::to_string(game.lsg[task_count]) + " ";
            // rfind picks the last solution line, and only as many characters as expected are
            // compared, because the closing text follows it.
            EXPECT_EQ(said.substr(said.rfind(" \n LSG = "), last_line.size()), last_line);
        }
        // The restart question must be the very last output, so closing the program may print
        // nothing after it.
        EXPECT_TRUE(said.ends_with("\n\n neu starten ? \n  "));
    }
}

}  // namespace
