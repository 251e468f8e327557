// With Hilfen on, after a wrong pick the box that holds the solution is framed through the wait
// that follows; without Hilfen no box is: the pixels around every box of each kind of panel,
// read during that wait and after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "cli/cli.h"
#include "answers/panel_geometry.h"
#include "state/game_state.h"
#include "session/built_media.h"
#include "state/palette.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

using namespace panel_geometry;

struct Box {
    int x, y, w, h;
    bool holds_solution;
};

bool is_figure_panel() {
    return game.panel_layout == panel::flat_figures || game.panel_layout == panel::solids ||
           game.panel_layout == panel::angles_lines;
}

// The boxes the current panel shows, each marked when it holds the task's solution, as the
// game's own rows and places say.
std::vector<Box> shown_boxes() {
    const int t = game.task_no;
    std::vector<Box> boxes;
    if (is_figure_panel()) {
        for (int b = 1; b <= 6; ++b)
            boxes.push_back({figure_box_left(b, game.wide_box_width), figure_box_top, figure_box_size,
                             figure_box_size, b == game.lsg[t]});
        return boxes;
    }
    if (game.panel_layout != panel::numbers) {
        const int signs = game.panel_layout == panel::comparison ? 3 : 4;
        for (int j = 1; j <= signs; ++j)
            boxes.push_back({box_left(j, game.box_width), first_row_top, box_width(game.box_width), box_height,
                             j == game.lsg[t]});
        return boxes;
    }
    const bool decimal = game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole;
    const int step = decimal ? game.wide_box_width : game.box_width;
    for (int j = 1; j <= boxes_in_use(); ++j) {
        const bool right = decimal ? decimals_look_equal(game.candidates_real[t][j], game.lsg_real[t])
                                   : game.candidates[t][j] == game.lsg[t];
        boxes.push_back({box_left(j, step), first_row_top, box_width(step), box_height, right});
        if (game.box_kind == boxes::two_rows)
            boxes.push_back({box_left(j, step), second_row_top, box_width(step), box_height,
                             game.candidates2[t][j] == game.lsg2[t]});
    }
    return boxes;
}

// Points at the inner and the outer edge of where a frame stands, 3 and 7 pixels outside the
// middle of each side of a box (above a box at the area's top edge only its first rows are
// there).
std::vector<std::pair<int, int>> around(const Box& b) {
    std::vector<std::pair<int, int>> points;
    for (int d : {3, 7})
        points.insert(points.end(), {{b.x + b.w / 2, std::max(0, b.y - d)}, {b.x + b.w / 2, b.y + b.h + d},
                                     {b.x - d, b.y + b.h / 2}, {b.x + b.w + d, b.y + b.h / 2}});
    return points;
}

int framed_points(const Box& b) {
    int framed = 0;
    for (auto [x, y] : around(b)) framed += area_pixel(game.main_area, x, y) == palette::solution_frame;
    return framed;
}

struct PanelCase {
    const char* what;
    int level, difficulty;
    int only_type;              // 0: every type of the cell
    int framed_boxes;
};

const PanelCase panel_cases[] = {
    {"number boxes", 1, 1, 0, 1},
    {"operator boxes", 7, 1, 0, 1},
    {"two rows", 7, 2, 0, 2},
    {"comparison boxes", 8, 1, 5, 1},
    {"decimal boxes", 9, 1, 0, 1},
    {"whole decimal boxes", 10, 2, 0, 1},
    {"plane figures", 11, 1, 0, 1},
    {"solids", 11, 3, 0, 1},
};

class SolutionFrame : public ::testing::TestWithParam<PanelCase> {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
    }
    void TearDown() override { set_wait_hook(nullptr); }
};

TEST_P(SolutionFrame, TheRightBoxIsFramedThroughTheWaitAfterAWrongPickOnlyWithHilfen) {
    const PanelCase& c = GetParam();
    for (const int helps : {1, 0}) {       // set before the game began; 0: never set
        SCOPED_TRACE(helps);
        testing_reset();
        reset_game();
        game.helps = helps;
        PlayerSession session;
        session.level = c.level;
        session.difficulty = c.difficulty;
        session.task_count = 3;               // one wrong answer in 2 would end the run
        session.answers = {Answer::wrong, Answer::right};
        session.before_start = [&] {
            game.sound_on = -1;
            if (c.only_type == 0) return;
            int* entries = game.task_table[c.level][c.difficulty];
            for (int n = 1; n <= game.task_type_count[c.level][c.difficulty]; ++n)
                entries[n] = n == c.only_type ? n : 0;
        };
        int framed_during_wait = -1;
        bool every_side = true, only_the_right = true;
        std::vector<Box> first_panel;
        set_wait_hook([&](double) {
            if (game.wrong_count != 1 || framed_during_wait >= 0) return;   // the wrong pick's wait
            first_panel = shown_boxes();
            framed_during_wait = 0;
            for (const Box& b : first_panel) {
                const int points = framed_points(b);
                framed_during_wait += points > 0;
                if (b.holds_solution && points != 8) every_side = false;
                if (!b.holds_solution && points != 0) only_the_right = false;
            }
        });
        int framed_after = -1;
        session.before_pick = [&] {
            if (game.task_no != 2 || framed_after >= 0) return;   // task 2's panel is up
            framed_after = 0;
            for (const Box& b : first_panel) framed_after += framed_points(b) > 0;
        };
        play_session(session);
        set_wait_hook(nullptr);
        EXPECT_EQ(framed_during_wait, helps == 1 ? c.framed_boxes : 0);
        EXPECT_EQ(every_side, helps == 1);
        EXPECT_TRUE(only_the_right);
        EXPECT_EQ(framed_after, 0);            // gone with the wait
        EXPECT_EQ(game.wrong_count, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, SolutionFrame, ::testing::ValuesIn(panel_cases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (*p != ' ') name += *p;
                             return name;
                         });

// The main area as the window shows it now.
std::vector<int> shown_main_area() {
    int width = 0, height = 0;
    const std::vector<int> window = window_pixels(width, height);
    int left = 0, top = 0, w = 0, h = 0;
    if (!area_rect(game.main_area, left, top, w, h)) return {};
    std::vector<int> pixels;
    for (int y = top; y < std::min(top + h, height); ++y)
        for (int x = left; x < std::min(left + w, width); ++x) pixels.push_back(window[static_cast<size_t>(y * width + x)]);
    return pixels;
}

// Once a wrong pair's frames are gone, nothing of what they covered comes back: a later panel of
// other boxes, answered right, shows after a framed pair exactly as after a pair without frames.
TEST(FramedPair, LeavesNothingOnALaterPanel) {
    struct Later {
        int level, difficulty;
    };
    for (const Later later : {Later{9, 1}, Later{11, 1}}) {
        SCOPED_TRACE(later.level * 10 + later.difficulty);
        std::vector<int> shown[2];            // by whether the pair was wrong
        for (const bool wrong_pair : {false, true}) {
            testing_reset();
            reset_game();
            game.helps = 1;
            PlayerSession session;
            session.level = 7;
            session.difficulty = 2;
            session.task_count = 3;
            session.runs = 2;
            if (wrong_pair) session.answers = {Answer::wrong, Answer::right};
            std::mt19937 generator(11);
            std::vector<int> later_draws(200);
            for (int& v : later_draws) v = static_cast<int>(generator() % 32768);
            int starts = 0;
            session.before_start = [&] {
                game.sound_on = -1;
                if (++starts < 2) return;
                session.level = later.level;
                session.difficulty = later.difficulty;
                session.task_count = 1;
                script_random(later_draws);   // the same task and boxes after either pair
            };
            session.after_run = [&] {
                if (starts == 1) {
                    EXPECT_EQ(game.wrong_count, wrong_pair ? 1 : 0);
                    return;
                }
                EXPECT_GT(scripted_random_left(), 0);
                EXPECT_EQ(game.right_count, 1);
                shown[wrong_pair] = shown_main_area();
            };
            play_session(session);
        }
        ASSERT_FALSE(shown[false].empty());
        EXPECT_TRUE(shown[true] == shown[false]);
    }
}

class HilfenOption : public BuiltMediaSession {};

// From the command line as the game is started: the media's own parameter file is read, so
// start-up prints nothing; --hilfen brings the hint at start and after the run and the frame.
TEST_F(HilfenOption, TheCommandLineTurnsTheHelpsOnAndWithoutItTheyStayOff) {
    for (const bool with_option : {false, true}) {
        SCOPED_TRACE(with_option);
        testing_reset();
        reset_game();
        std::string data = built_data.string();
        char name[] = "zifflor", data_option[] = "--data", helps_option[] = "--hilfen";
        std::vector<char*> argv = {name, data_option, data.data()};
        if (with_option) argv.push_back(helps_option);
        ASSERT_EQ(handle_command_line(static_cast<int>(argv.size()), argv.data()), -1);
        PlayerSession session;
        session.task_count = 3;
        session.answers = {Answer::wrong};
        std::string at_start;
        session.before_start = [&] {
            at_start = transcript();
            game.sound_on = -1;
        };
        int framed = -1;
        set_wait_hook([&](double) {
            if (game.wrong_count != 1 || framed >= 0) return;
            framed = 0;
            for (const Box& b : shown_boxes()) framed += framed_points(b) > 0;
        });
        play_session(session);
        set_wait_hook(nullptr);
        const std::string hint = with_option ? waiting_hint(1, 1) : "";
        EXPECT_EQ(at_start, hint);
        EXPECT_TRUE(transcript().ends_with("\n\n neu starten ? \n  " + hint)) << transcript();
        EXPECT_EQ(framed, with_option ? 1 : 0);
    }
}

}  // namespace
