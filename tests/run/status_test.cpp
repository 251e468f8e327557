/*
 * Checks the status display and the endings of a run: grade box, bars, sounds and closing
 * messages. Scripted sessions play against the global game state while hooks take pixels before
 * each pick, and after the run these are compared with reference drawings made through the same
 * toolkit or with palette colours. Sounds and texts are counted in the toolkit's logs. Because
 * state and logs are shared, tests with several cases reset both before each run. One test plays
 * no run and calls the status step directly on counters it sets itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run/run.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "support/player.h"
#include "toolkit/testing.h"
#include "support/text.h"

namespace {

class StatusTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
    }
};

using Pixels = std::vector<int>;

// Reads row by row, so pixel (x, y) lands at index y * w + x; two pictures are comparable only
// when taken with the same w and h.
Pixels pixels_of(const DisplayArea& area, int w, int h) {
    Pixels pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(area_pixel(area, x, y));
    return pixels;
}

// The grade box as it looks with these texts printed over each other.
Pixels grade_with(const std::vector<const char*>& texts) {
    // The drawing calls below name no area and go to the one just opened. Font, position and
    // background must match those of the game's grade box, or the exact pixel comparison fails for
    // each grade.
    DisplayArea reference;
    open_area(reference, "x=0,y=0,xs=40,ys=24,backgroundcolor=yellow");
    use_font_named(narrow_status_font);
    fill_rect(0, 0, 40, 24, rgb(255, 255, 0));
    for (const char* text : texts) print_text(10, 5, 0, text);
    return pixels_of(reference, 40, 24);
}

int sounds_under(const std::string& prefix) {
    int count = 0;
    // rfind with start 0 can match only at the very beginning, which makes it a starts-with test.
    for (const std::string& path : sound_log())
        if (path.rfind(prefix, 0) == 0) ++count;
    return count;
}

// Plays level 1 at difficulty 1. The listed answers are used pick by pick and rest serves the
// picks after them, so an empty list means rest throughout.
PlayerSession session_of(int tasks, std::vector<Answer> answers, Answer rest = Answer::right) {
    PlayerSession session = silent_run(1, 1, tasks);
    session.answers = std::move(answers);
    session.rest = rest;
    return session;
}

// Wrong answers at these picks (0-based), right ones elsewhere.
std::vector<Answer> wrong_at(std::vector<int> picks, int tasks) {
    // The list covers the whole run, so rest is not needed. Each pick has to be below tasks, since
    // the index is not checked: wrong_at({2}, 12) makes the third answer wrong.
    std::vector<Answer> answers(static_cast<size_t>(tasks), Answer::right);
    for (int pick : picks) answers[static_cast<size_t>(pick)] = Answer::wrong;
    return answers;
}

// ---------------------------------------------------------------- grade and bars

TEST_F(StatusTest, GradeRisesThroughAFaultlessRun) {
    std::vector<Pixels> grades;       // after tasks 0..12
    PlayerSession session = session_of(12, {});
    // Before pick k the box shows the grade after k - 1 tasks. No pick follows the last task, so
    // after_run adds that picture: 12 + 1 = 13.
    session.before_pick = [&] { grades.push_back(pixels_of(game.grade_area, 40, 24)); };
    session.after_run = [&] { grades.push_back(pixels_of(game.grade_area, 40, 24)); };
    play_session(session);
    ASSERT_EQ(grades.size(), 13u);
    // Makes sure the texts leave visible and different marks; otherwise the comparisons below
    // could pass on empty or equal pictures.
    ASSERT_NE(grade_with({" 2  "}), grade_with({}));
    ASSERT_NE(grade_with({" 2  ", " 2 +"}), grade_with({" 2  "}));

    // The index is the number of right answers out of 12: 7/12 = 0.583 shows nothing, 8/12 = 0.667
    // a 3, 9/12 = 0.75 a 3 +, 10/12 = 0.833 a 2, 11/12 = 0.917 a 2 +.
    const std::vector<std::vector<const char*>> expected = {
        {}, {}, {}, {}, {}, {}, {}, {},            // nothing until r reaches 0.6
        {" 3  "}, {" 3  ", " 3 +"}, {" 2  "}, {" 2  ", " 2 +"}, {" 1  "},
    };
    for (size_t i = 0; i < grades.size(); ++i) EXPECT_EQ(grades[i], grade_with(expected[i])) << i;
    EXPECT_EQ(count_of(transcript(), "\n\n Note: 1 SUPER ! "), 1);
    EXPECT_EQ(game.right_count, 12);
    EXPECT_EQ(game.wrong_count, 0);
    EXPECT_EQ(game.task_no, 13);
    EXPECT_EQ(area_pixel(game.progress_area, 314, 12), palette::blue);
    EXPECT_EQ(area_pixel(game.right_area, 195, 12), palette::right_bar_green);
    EXPECT_EQ(area_pixel(game.wrong_area, 0, 12), rgb(240, 240, 255));
}

// Faultless runs of 10 and 20 tasks show k/10 and k/20 after their k-th task, which reaches
// every boundary of the grades and the share just below each.
TEST_F(StatusTest, EachGradeBeginsExactlyAtItsBoundary) {
    std::vector<Pixels> grades_of[21];      // by run length: after tasks 0..length
    for (int tasks : {10, 20}) {
        SetUp();
        std::vector<Pixels>& grades = grades_of[tasks];
        PlayerSession session = session_of(tasks, {});
        session.before_pick = [&] { grades.push_back(pixels_of(game.grade_area, 40, 24)); };
        session.after_run = [&] { grades.push_back(pixels_of(game.grade_area, 40, 24)); };
        play_session(session);
        ASSERT_EQ(grades.size(), static_cast<size_t>(tasks) + 1);
    }
    struct GradeCase {
        int tasks, right;
        std::vector<const char*> texts;
    };
    const GradeCase cases[] = {
        {20, 20, {" 1  "}},             // 1.0
        {20, 19, {" 1"}},               // 0.95
        {20, 18, {" 2  ", " 2 +"}},     // 0.9
        {10, 9, {" 2  ", " 2 +"}},      // 0.9
        {20, 17, {" 2  "}},             // 0.85
        {10, 8, {" 2  "}},              // 0.8
        {20, 15, {" 3  ", " 3 +"}},     // 0.75
        {10, 7, {" 3  ", " 3 +"}},      // 0.7
        {20, 13, {" 3  "}},             // 0.65
        {10, 6, {" 3  "}},              // 0.6
        {20, 11, {}},                   // 0.55
    };
    // In a faultless run the right answers equal the tasks done, so grades_of[20][19] is the
    // picture at 19/20 = 0.95.
    for (const GradeCase& c : cases)
        EXPECT_EQ(grades_of[c.tasks][static_cast<size_t>(c.right)], grade_with(c.texts))
            << c.right << " of " << c.tasks;
}

// Each boundary of the grades from both sides: a share that hits it exactly, and the nearest
// share below it that a run of 6..24 tasks can reach, drawn by the status step as after a task.
TEST_F(StatusTest, EachGradeBoundaryHoldsFromBothSides) {
    // No run opens the areas in this test, so it has to do so before show_task_status draws on
    // them.
    for (const AreaPlace& place : area_places) open_area_place(place);
    struct GradeCase {
        int tasks, right;
        const char* shown;                // as the report reads the grade box
        std::vector<const char*> texts;   // as the box prints it
    };
    const GradeCase cases[] = {
        {24, 24, "1", {" 1  "}},              // 1
        {24, 23, "1", {" 1"}},                // 0.958
        {20, 19, "1", {" 1"}},                // 0.95
        {19, 18, "2 +", {" 2  ", " 2 +"}},    // 0.947
        {10, 9, "2 +", {" 2  ", " 2 +"}},     // 0.9
        {19, 17, "2", {" 2  "}},              // 0.895
        {15, 12, "2", {" 2  "}},              // 0.8
        {24, 19, "3 +", {" 3  ", " 3 +"}},    // 0.792
        {20, 14, "3 +", {" 3  ", " 3 +"}},    // 0.7
        {23, 16, "3", {" 3  "}},              // 0.696
        {15, 9, "3", {" 3  "}},               // 0.6
        {22, 13, "", {}},                     // 0.591
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.tasks));
        game.task_count = c.tasks;
        game.task_no = c.tasks;
        game.right_count = c.right;
        game.wrong_count = c.tasks - c.right;
        game.sound_on = 0;
        show_task_status();
        // The cases run from the best grade down to none on the same box, so this also demands
        // that each drawing clears the one before; a leftover glyph would break the match.
        EXPECT_EQ(pixels_of(game.grade_area, 40, 24), grade_with(c.texts));
        EXPECT_EQ(grade_shown(static_cast<double>(c.right) / c.tasks), c.shown);
    }
}

TEST_F(StatusTest, OneWrongAnswerEndsWithTwoPlus) {
    PlayerSession session = session_of(12, wrong_at({2}, 12));
    play_session(session);
    EXPECT_EQ(pixels_of(game.grade_area, 40, 24), grade_with({" 2  ", " 2 +"}));
    EXPECT_EQ(count_of(transcript(), "SUPER"), 0);
    EXPECT_EQ(game.wrong_count, 1);
    EXPECT_EQ(game.right_count, 11);
    // 1 · 196 / 12 = 16.33: sixteen columns
    EXPECT_EQ(area_pixel(game.wrong_area, 15, 12), palette::wrong_bar_orange);
    // Columns count from 0, so the bar fills 0..15 and 16 is the first one beyond it.
    EXPECT_NE(area_pixel(game.wrong_area, 16, 12), palette::wrong_bar_orange);
}

// Five right answers out of five would earn a 1, so the empty box comes from the length of the
// run.
TEST_F(StatusTest, ShortRunsDrawNoGrade) {
    PlayerSession session = session_of(5, {}, Answer::escape);
    play_session(session);
    EXPECT_EQ(pixels_of(game.grade_area, 40, 24), grade_with({}));
}

TEST_F(StatusTest, EscapeCountsAsRight) {
    // One of three tasks gives 196 / 3 = 65.33, a bar over columns 0..64, so column 64 is the last
    // one it reaches. The first sample, taken before any answer, still shows the background.
    std::vector<int> right_bar;       // right-bar pixel at column 64, below the caption's glyphs
    PlayerSession session = session_of(3, {}, Answer::escape);
    session.before_pick = [&] { right_bar.push_back(area_pixel(game.right_area, 64, 22)); };
    play_session(session);
    const int green = palette::right_bar_green;
    EXPECT_EQ(right_bar, (std::vector<int>{rgb(240, 240, 255), green, green}));
    EXPECT_EQ(area_pixel(game.right_area, 195, 12), green);
    EXPECT_EQ(game.right_count, 3);
    EXPECT_EQ(game.wrong_count, 0);
}

TEST_F(StatusTest, OneTaskDrawsNoBarsAndNeverEndsEarly) {
    PlayerSession session = session_of(1, {Answer::wrong});
    play_session(session);
    EXPECT_EQ(game.task_no, 2);
    EXPECT_EQ(game.wrong_count, 1);
    EXPECT_EQ(area_pixel(game.progress_area, 0, 12), rgb(250, 250, 255));
    EXPECT_EQ(area_pixel(game.wrong_area, 0, 12), rgb(240, 240, 255));
    EXPECT_EQ(area_pixel(game.right_area, 0, 12), rgb(240, 240, 255));
}

TEST_F(StatusTest, TimeBarGrowsThenTurnsRed) {
    std::vector<int> bar_end;         // time-bar pixels at columns 146 and 147 before task 2
    PlayerSession session = session_of(2, {}, Answer::escape);
    // The pixels are read before the clock moves on, so entries 0 and 1 belong to task 1 and
    // entries 2 and 3 to task 2, after 15 seconds. 15 * 196 / 20 = 147 columns, 0..146.
    session.before_pick = [&] {
        bar_end.push_back(area_pixel(game.time_area, 146, 12));
        bar_end.push_back(area_pixel(game.time_area, 147, 12));
        advance_clock(15);
    };
    play_session(session);
    ASSERT_EQ(bar_end.size(), 4u);
    // 15 of 20 seconds: 147 columns
    EXPECT_EQ(bar_end[2], palette::time_bar_green);
    EXPECT_NE(bar_end[3], palette::time_bar_green);
    // 30 of 20 seconds: the banner, and the run went on
    EXPECT_EQ(game.elapsed_seconds, 0);    // reset after the run
    // Two opposite corners stand for the whole area being red; the search for colour 0 then finds
    // the black lettering on it.
    EXPECT_EQ(area_pixel(game.time_area, 0, 0), palette::time_over_red);
    EXPECT_EQ(area_pixel(game.time_area, 195, 23), palette::time_over_red);
    const Pixels banner = pixels_of(game.time_area, 196, 24);
    EXPECT_NE(std::find(banner.begin(), banner.end(), 0), banner.end());
    EXPECT_EQ(game.task_no, 3);
}

// Two tasks of ten seconds each: the time is over only once more than the twenty have passed.
TEST_F(StatusTest, TimeIsOverOnlyPastTheWholeTime) {
    struct TimeCase {
        int first, second;          // seconds spent on each task
        bool over;
    };
    // The limit is 2 * 10 = 20 seconds. A sum of exactly 20 stays green whichever task used it, 21
    // turns red, even when the first task alone took it all.
    const TimeCase cases[] = {{10, 10, false}, {10, 11, true}, {0, 20, false}, {21, 0, true}};
    for (const TimeCase& c : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second);
        std::vector<int> spent = {c.first, c.second};
        PlayerSession session = session_of(2, {}, Answer::escape);
        session.before_pick = [&] {
            advance_clock(spent.front());
            spent.erase(spent.begin());
        };
        play_session(session);
        ASSERT_TRUE(spent.empty());
        const int bar_end = area_pixel(game.time_area, 195, 23);
        EXPECT_EQ(bar_end, c.over ? palette::time_over_red : palette::time_bar_green);
    }
}

// ---------------------------------------------------------------- outcomes

struct EarlyEndCase {
    std::vector<int> wrong_picks;
    int task_no;      // after the run
    int picks;
    bool game_over;
};

TEST_F(StatusTest, TooManyWrongAnswersEndTheRun) {
    // In 12 tasks the sixth wrong answer ends the run, five do not. With picks 0..5 wrong it stops
    // after 6 picks at task_no 7; in the third case the sixth falls on the last task and the run
    // finishes without the message.
    const EarlyEndCase cases[] = {
        {{0, 1, 2, 3, 4, 5}, 7, 6, true},
        {{0, 1, 2, 3, 4}, 13, 12, false},
        {{1, 3, 5, 7, 9, 11}, 13, 12, false},   // the sixth comes with the last task
    };
    for (const EarlyEndCase& c : cases) {
        testing_reset();
        reset_game();
        PlayerSession session = session_of(12, wrong_at(c.wrong_picks, 12));
        // The sound is on so that the missing sound after a game over means something; switched
        // off, it would be missing anyway.
        session.before_start = [] { game.sound_on = 1; };
        play_session(session);
        EXPECT_EQ(game.task_no, c.task_no);
        EXPECT_EQ(session.picks, c.picks);
        EXPECT_EQ(count_of(transcript(), "\n\n\n\n GAME OVER \n Zu viele Fehler! \n  "), c.game_over ? 1 : 0);
        if (c.game_over) { EXPECT_EQ(sounds_under("sound/GESCHAFFT/"), 0); }
    }
}

struct KeepItUpCase {
    int tasks;
    std::vector<int> wrong_picks;
    std::vector<int> at_tasks;
};

TEST_F(StatusTest, EncouragementShortlyBeforeTheEnd) {
    const KeepItUpCase cases[] = {
        {12, {}, {8, 9}},
        {12, {2}, {8, 9}},
        {12, {2, 4}, {}},
        {9, {}, {6}},
        {5, {}, {}},
    };
    for (const KeepItUpCase& c : cases) {
        testing_reset();
        reset_game();
        std::vector<int> at;
        int heard = 0;
        PlayerSession session = session_of(c.tasks, wrong_at(c.wrong_picks, c.tasks));
        session.before_pick = [&] {   // sound off: played all the same
            // The log only grows during a run, so a higher count than at the last pick means a new
            // sound since then. It is noted under the task now waiting for its answer.
            const int now = sounds_under("sound/WEIERSO/weiterso-");
            if (now > heard) at.push_back(game.task_no);
            heard = now;
        };
        play_session(session);
        EXPECT_EQ(at, c.at_tasks) << c.tasks;
    }
}

struct OutcomeCase {
    int tasks;
    std::vector<int> wrong_picks;
    int sound_on;
    bool champion;
    bool finished;
};

TEST_F(StatusTest, TheEndOfARun) {
    // 19 faultless tasks make a champion, while 12 only count as finished. One mistake in 20, a
    // game over or sound_on at -1 brings neither, yet each run ends with one restart prompt.
    const OutcomeCase cases[] = {
        {19, {}, 1, true, false},
        {12, {}, 1, false, true},
        {20, {3}, 1, false, false},
        {12, {0, 1, 2, 3, 4, 5}, 1, false, false},   // game over
        {12, {}, -1, false, false},
    };
    for (const OutcomeCase& c : cases) {
        testing_reset();
        reset_game();
        PlayerSession session = session_of(c.tasks, wrong_at(c.wrong_picks, c.tasks));
        session.before_start = [&] { game.sound_on = c.sound_on; };
        play_session(session);
        SCOPED_TRACE(c.tasks);
        // Paths starting with champion-a also match the shorter prefix, so they are taken off
        // again and only the other champion sounds count.
        const int champions = sounds_under("sound/CHAMPION/champion-") -
                              sounds_under("sound/CHAMPION/champion-a");
        EXPECT_EQ(champions, c.champion ? 1 : 0);
        EXPECT_EQ(count_of(transcript(), "YOU ARE THE CHAMPION"), c.champion ? 1 : 0);
        EXPECT_EQ(sounds_under("sound/GESCHAFFT/geschafft"), c.finished ? 1 : 0);
        EXPECT_EQ(count_of(transcript(), "\n\n neu starten ? \n  "), 1);
    }
}

}  // namespace
