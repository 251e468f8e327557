// Tasks of the operator, comparison, two-row and decimal panels, made and answered as the run
// makes and answers them: which clicks are judged right, and whole runs of their levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "answers/answers_fixture.h"
#include "answers/panel_geometry.h"
#include "run/run.h"
#include "state/game_state.h"
#include "support/player.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"
#include "support/text.h"

namespace {

constexpr int yellow = 0xffff00;
constexpr int white = 0xffffff;
const char* const right_sound = "sound/RIGHT/right-0.wav";
const char* const wrong_sound = "sound/WRONG/wrong-0.wav";

// A click into box j of the first (row 1) or second (row 2) row of number boxes.
struct BoxClick {
    int row, box;
};

std::function<void()> click_box(BoxClick c, int step) {
    using namespace panel_geometry;
    const int top = c.row == 1 ? first_row_top : second_row_top;
    return click_at(box_centre_x(c.box, step), top + box_height / 2);
}

class PanelTasks : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
        game.task_count = 1;
    }

    // Task number n of a level and difficulty, made from the draws as the run makes it; after
    // the draws the generator continues from seed, or from the run's own seed without one.
    void make_task(int level, int difficulty, int n, std::vector<int> draws, std::optional<unsigned> seed = {}) {
        testing_reset();
        open_main_area();
        game.level = level;
        game.difficulty = difficulty;
        begin_run();
        if (seed) seed_random_from(*seed);
        game.task_no = 1;
        begin_task();
        start_task();
        game.current_task = n;
        script_random(std::move(draws));
        prepare_task();
        clear_transcript();
    }

    void answer_with(const std::vector<BoxClick>& clicks, int step) {
        std::vector<std::function<void()>> steps;
        for (const BoxClick& c : clicks) steps.push_back(click_box(c, step));
        play_steps(steps);
        answer_task();
    }
};

// ---------------------------------------------------------------- two missing numbers

// 7201 with a = 5, b = 19 (?? + ?? = 24); the first row is shifted by 0, the second by −1.
const std::vector<int> sum_of_24 = {3, 17, 6, 5};
// 7204 with a = 3, b = 7 (?? : ?? = 7); the first row is shifted by 5, the second by 0, and
// its two 1s are told apart by + 1.
const std::vector<int> quotient_of_7 = {1, 5, 11, 6, 0};

TEST_F(PanelTasks, TwoValueTasksOfferBothRowsSorted) {
    make_task(7, 2, 1, sum_of_24);
    EXPECT_EQ(row_of(game.candidates[1], 6), (std::vector<int>{1, 3, 5, 6, 8, 10}));
    EXPECT_EQ(row_of(game.candidates2[1], 6), (std::vector<int>{14, 16, 19, 20, 21, 23}));
    EXPECT_EQ(game.picks, 0);
    make_task(7, 2, 4, quotient_of_7);
    EXPECT_EQ(row_of(game.candidates[1], 6), (std::vector<int>{21, 22, 24, 27, 29, 31}));
    EXPECT_EQ(row_of(game.candidates2[1], 6), (std::vector<int>{1, 2, 3, 4, 6, 8}));
}

TEST_F(PanelTasks, TwoValueTaskIsRightInEitherPickOrderWhenThePairGivesTheResult) {
    const struct {
        const char* name;
        int n;
        const std::vector<int>& draws;
        std::vector<BoxClick> clicks;
        bool right;
        std::string text;  // what the two picks print, then the solution line
    } cases[] = {
        {"the solution, first row first", 1, sum_of_24, {{1, 3}, {2, 3}}, true,
         "\n 1. Reihe:  5  \n 2. Reihe:  19   \n LSG = 5 ; 19"},
        {"the solution, second row first", 1, sum_of_24, {{2, 3}, {1, 3}}, true,
         "\n 2. Reihe:  19  \n 1. Reihe:  5   \n LSG = 5 ; 19"},
        {"another pair of 24", 1, sum_of_24, {{1, 2}, {2, 5}}, true,
         "\n 1. Reihe:  3  \n 2. Reihe:  21   \n LSG = 5 ; 19"},
        {"another pair, second row first", 1, sum_of_24, {{2, 2}, {1, 5}}, true,
         "\n 2. Reihe:  16  \n 1. Reihe:  8   \n LSG = 5 ; 19"},
        {"a pair of 25", 1, sum_of_24, {{1, 3}, {2, 4}}, false,
         "\n 1. Reihe:  5  \n 2. Reihe:  20   \n LSG = 5 ; 19"},
        {"a pair of 25, second row first", 1, sum_of_24, {{2, 4}, {1, 3}}, false,
         "\n 2. Reihe:  20  \n 1. Reihe:  5   \n LSG = 5 ; 19"},
        // the other row keeps the 0 the run set
        {"twice the first row", 1, sum_of_24, {{1, 3}, {1, 6}}, false,
         "\n 1. Reihe:  5  \n 1. Reihe:  10   \n LSG = 5 ; 19"},
        {"twice the second row", 1, sum_of_24, {{2, 3}, {2, 1}}, false,
         "\n 2. Reihe:  19  \n 2. Reihe:  14   \n LSG = 5 ; 19"},
        {"the quotient's solution", 4, quotient_of_7, {{2, 3}, {1, 1}}, true,
         "\n 2. Reihe:  3  \n 1. Reihe:  21   \n LSG = 21 ; 3"},
        // 22 : 3 leaves 1 over
        {"a quotient of 7 with a remainder", 4, quotient_of_7, {{1, 2}, {2, 3}}, false,
         "\n 1. Reihe:  22  \n 2. Reihe:  3   \n LSG = 21 ; 3"},
        {"a quotient of 8", 4, quotient_of_7, {{1, 3}, {2, 3}}, false,
         "\n 1. Reihe:  24  \n 2. Reihe:  3   \n LSG = 21 ; 3"},
        {"a quotient of 5", 4, quotient_of_7, {{1, 1}, {2, 4}}, false,
         "\n 1. Reihe:  21  \n 2. Reihe:  4   \n LSG = 21 ; 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make_task(7, 2, c.n, c.draws);
        answer_with(c.clicks, game.box_width);
        EXPECT_EQ(game.picks, 2);
        EXPECT_EQ(game.right_count, c.right ? 1 : 0);
        EXPECT_EQ(game.wrong_count, c.right ? 0 : 1);
        EXPECT_EQ(sound_log(), (std::vector<std::string>{c.right ? right_sound : wrong_sound}));
        EXPECT_EQ(transcript(), c.text);
    }
}

// The whole-run tests below rely on it: a wrong answer of the scripted player is judged wrong,
// also where another pair of the rows (3 + 21) gives the result.
TEST_F(PanelTasks, ScriptedWrongAnswerOfATwoValueTaskIsJudgedWrong) {
    const std::pair<int, const std::vector<int>*> tasks[] = {{1, &sum_of_24}, {4, &quotient_of_7}};
    for (const auto& [n, draws] : tasks) {
        for (const Answer second : {Answer::right, Answer::wrong}) {
            SCOPED_TRACE(n);
            make_task(7, 2, n, *draws);
            play_steps({[] { post_answer(Answer::wrong); }, [second] { post_answer(second); }});
            answer_task();
            EXPECT_EQ(game.picks, 2);
            EXPECT_EQ(game.wrong_count, 1);
            EXPECT_EQ(game.right_count, 0);
        }
    }
}

// ---------------------------------------------------------------- decimal boxes

// 9105 with x = 0.5 m, y = 35 cm: the solution 0.01·35 + 0.5 is a hair above 0.85. The row is
// shifted by 0, and the first of the six exchanges moves the solution from box 1 to box 4.
const std::vector<int> metres_085 = {0, 6, 6, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST_F(PanelTasks, DecimalBoxOfTheSolutionIsJudgedRightByWhatItShows) {
    const struct {
        int box;
        bool right;
        std::string text;
    } cases[] = {
        {4, true, " \n LSG = 0.850 "},
        {1, false, "\n!! Lösung war : 0.850000  !! \n LSG = 0.850 "},
        {3, false, "\n!! Lösung war : 0.850000  !! \n LSG = 0.850 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        make_task(9, 1, 5, metres_085);
        ASSERT_EQ(game.current_task, 9105);
        EXPECT_NE(game.lsg_real[1], 0.85) << "the solution is not the decimal it prints";
        EXPECT_EQ(game.box_kind, boxes::decimals);
        EXPECT_EQ(game.decimals, 2);
        answer_with({{1, c.box}}, game.wide_box_width);
        EXPECT_EQ(game.right_count, c.right ? 1 : 0);
        EXPECT_EQ(game.wrong_count, c.right ? 0 : 1);
        EXPECT_EQ(transcript(), c.text);
    }
}

std::string box_text(double value) {
    char text[64];
    decimal_box_text(value, text, sizeof text);
    return text;
}

// Rows that would show a text twice: 0.55 − 3 + 3, a hair below 0.55, beside 0.55 at two decimals
// (it moves on to 1.55), and without decimals the tenth of 5, reading 0, beside a 0 (raised to 1).
TEST_F(PanelTasks, DecimalRowsThatHeldTwinsShowEachTextOnce) {
    const struct {
        int level, difficulty, n;
        std::vector<int> draws;
        std::vector<std::string> texts;  // boxes 1..6
        int right_box;
    } cases[] = {
        {9, 1, 5, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {" 0.55", " 1.45", " 4.45", " 1.55", " 6.45", " 2.55"}, 1},
        {10, 3, 5, {5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"  5", "  0", " 50", "  7", "  1", "  9"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.difficulty * 100 + c.n);
        make_task(c.level, c.difficulty, c.n, c.draws);
        std::vector<std::string> texts;
        for (int j = 1; j <= 6; ++j) texts.push_back(box_text(game.candidates_real[1][j]));
        EXPECT_EQ(texts, c.texts);
        answer_with({{1, c.right_box}}, game.wide_box_width);
        EXPECT_EQ(game.right_count, 1);
    }
}

// Every decimal task type over many seeds: no two boxes read the same, and exactly one reads
// as the solution does.
TEST_F(PanelTasks, NoDecimalPanelShowsATextTwice) {
    fill_task_tables();
    const std::pair<int, int> cells[] = {{9, 1}, {9, 2}, {9, 3}, {10, 1}, {10, 2}, {10, 3}, {12, 3}};
    std::set<int> decimal_types;
    long panels = 0;
    for (const auto& [level, difficulty] : cells) {
        for (int n = 1; n <= game.task_type_count[level][difficulty]; ++n) {
            for (unsigned seed = 1; seed <= 150; ++seed) {
                make_task(level, difficulty, n, {}, seed);
                if (game.box_kind != boxes::decimals && game.box_kind != boxes::decimals_whole) continue;
                decimal_types.insert(game.current_task);
                ++panels;
                std::vector<std::string> texts;
                for (int j = 1; j <= boxes_in_use(); ++j) texts.push_back(box_text(game.candidates_real[1][j]));
                const std::set<std::string> distinct(texts.begin(), texts.end());
                ASSERT_EQ(distinct.size(), texts.size()) << game.current_task << " seed " << seed;
                EXPECT_EQ(std::count(texts.begin(), texts.end(), box_text(game.lsg_real[1])), 1)
                    << game.current_task << " seed " << seed;
            }
        }
    }
    EXPECT_GE(decimal_types.size(), 30u);
    std::printf("%zu decimal task types, %ld panels\n", decimal_types.size(), panels);
}

// ---------------------------------------------------------------- sign panels

struct SignCase {
    const char* name;
    int level, difficulty, n;
    std::vector<int> draws;
    int boxes;       // sign boxes drawn
    int right_box;
};

const SignCase sign_cases[] = {
    // 7103: 7 ? 8 = 56
    {"operator of level 7", 7, 1, 3, {6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 3},
    // 8208: 150 ? 5 = 30
    {"operator of level 8", 8, 2, 8, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 4},
    // 8105: 601 and 601
    {"comparison", 8, 1, 5, {500, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 2},
};

// Right of the sign, where the box shows only its yellow.
int box_colour(int j) {
    const int x = panel_geometry::box_left(j, game.box_width) + 90;
    return area_pixel(game.main_area, x, panel_geometry::first_row_top + 20);
}

TEST_F(PanelTasks, SignPanelsDrawTheirBoxesOnly) {
    for (const SignCase& c : sign_cases) {
        SCOPED_TRACE(c.name);
        make_task(c.level, c.difficulty, c.n, c.draws);
        for (int j = 1; j <= c.boxes; ++j) EXPECT_EQ(box_colour(j), yellow) << j;
        EXPECT_EQ(box_colour(c.boxes + 1), white);
    }
}

TEST_F(PanelTasks, SignPanelsAreAnsweredByTheBoxNumber) {
    for (const SignCase& c : sign_cases) {
        for (int box = 1; box <= c.boxes + 1; ++box) {
            SCOPED_TRACE(testing::Message() << c.name << ", box " << box);
            make_task(c.level, c.difficulty, c.n, c.draws);
            answer_with({{1, box}}, game.box_width);
            const bool right = box == c.right_box;
            EXPECT_EQ(game.tipp, box);
            EXPECT_EQ(game.right_count, right ? 1 : 0);
            const std::string solution = " \n LSG = " + std::to_string(c.right_box) + " ";
            EXPECT_EQ(transcript(),
                      right ? solution
                            : "\n!! Lösung war : " + std::to_string(c.right_box) + "  !!" +
                                  solution);
        }
    }
}

// ---------------------------------------------------------------- whole runs

// The cells whose tasks answer with signs, two rows or decimals; two rows take two picks each.
struct CellCase {
    int level, difficulty;
    bool two_picks;
};

const CellCase cells[] = {
    {7, 1, false}, {7, 2, true}, {7, 3, false}, {8, 1, false}, {8, 2, false},
    {8, 3, true},  {9, 1, false}, {9, 2, false}, {9, 3, false},
};

// Every task of a run is answered right, then one more run whose first task is answered wrong.
TEST_F(PanelTasks, RunsOfEveryCellCountEachTaskOnce) {
    constexpr int tasks = 12;
    for (const CellCase& c : cells) {
        SCOPED_TRACE(c.level * 10 + c.difficulty);
        for (const bool first_wrong : {false, true}) {
            testing_reset();
            reset_game();
            PlayerSession session = silent_run(c.level, c.difficulty, tasks);
            if (first_wrong) session.answers = {Answer::wrong};
            int right_after_task_1 = -1;
            session.before_pick = [&] {
                if (game.task_no == 2 && right_after_task_1 < 0) right_after_task_1 = game.right_count;
            };
            play_session(session);
            EXPECT_EQ(session.picks, tasks * (c.two_picks ? 2 : 1));
            EXPECT_EQ(game.wrong_count, first_wrong ? 1 : 0);
            EXPECT_EQ(game.right_count, first_wrong ? tasks - 1 : tasks);
            EXPECT_EQ(right_after_task_1, first_wrong ? 0 : 1);
            EXPECT_EQ(count_of(transcript(), " \n LSG = "), tasks);
            EXPECT_EQ(count_of(transcript(), " ; "), c.two_picks ? tasks : 0);
            if (c.level == 9) { EXPECT_EQ(game.box_kind, boxes::decimals); }
        }
    }
}

}  // namespace
