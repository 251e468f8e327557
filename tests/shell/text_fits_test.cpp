// Every text the game shows stays inside its box: the grade, the time banner, the numbers and the
// ENDE button of the task-selection editor, its instructions, and the Level field at 10 to 12.
// The game draws each text itself; the areas of the grade and the time are opened larger here
// than the game opens them, so that a text running past its box is seen rather than cut off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "editors/editors.h"
#include "run/run.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

struct Box {
    int x, y, w, h;
    bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The black pixels of an area's rectangle (x, y, w, h).
std::vector<std::pair<int, int>> black_pixels(const DisplayArea& area, const Box& within) {
    std::vector<std::pair<int, int>> found;
    for (int y = within.y; y < within.y + within.h; ++y)
        for (int x = within.x; x < within.x + within.w; ++x)
            if (area_pixel(area, x, y) == palette::black) found.push_back({x, y});
    return found;
}

int outside(const std::vector<std::pair<int, int>>& pixels, const std::vector<Box>& boxes) {
    int count = 0;
    for (auto [x, y] : pixels) {
        bool in_some = false;
        for (const Box& b : boxes) in_some = in_some || b.holds(x, y);
        count += !in_some;
    }
    return count;
}

class TextFits : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
        game_main();                  // start-up alone: the window, the form, the areas, the fonts
    }
    // The area again at its place, larger than the game opens it.
    void open_larger(DisplayArea& area, int x, int y, int w, int h) {
        open_area(area, "x=%d,y=%d,xs=%d,ys=%d,backgroundcolor=white", x, y, w, h);
    }
};

TEST_F(TextFits, EveryGradeStaysInTheNoteBox) {
    const Box note_box = {0, 0, 40, 24};
    for (int right = 12; right <= 20; ++right) {  // of 20: 0.6 … 1, every row of the grades
        SCOPED_TRACE(right);
        open_larger(game.grade_area, 1104, 140, 90, 48);
        game.task_count = 20;
        game.task_no = 20;
        game.right_count = right;
        game.wrong_count = 20 - right;
        show_task_status();
        const auto ink = black_pixels(game.grade_area, {0, 0, 90, 48});
        EXPECT_FALSE(ink.empty());
        EXPECT_EQ(outside(ink, {note_box}), 0);
    }
}

TEST_F(TextFits, TheTimeBannerStaysInTheTimeBox) {
    open_larger(game.time_area, 950, 40, 300, 48);
    show_time_bar(201, 200);
    const auto ink = black_pixels(game.time_area, {0, 0, 300, 48});
    EXPECT_FALSE(ink.empty());
    EXPECT_EQ(outside(ink, {{0, 0, 196, 24}}), 0);
}

std::vector<Box> type_boxes(int from, int to) {
    using namespace task_selection_geometry;
    std::vector<Box> boxes;
    for (int j = from; j <= to; ++j) boxes.push_back({box_left(j), box_top, box_width, box_height});
    return boxes;
}

// Runs the steps one at a time whenever the game waits with nothing queued, then closes.
void play(std::vector<std::function<void()>>& steps) {
    auto next = std::make_shared<size_t>(0);
    set_idle_hook([&steps, next] {
        if (*next < steps.size()) steps[(*next)++]();
        else close_program();
    });
}

// A click on box j of the task-selection editor: grey, with no number left. One click at a
// time: the editor reads the pointer where it is when it takes the click.
void switch_off(int j) {
    using namespace task_selection_geometry;
    post_click(game.main_area_x + box_left(j) + 5, game.main_area_y + box_top + 5);
}

// The editor at level 7, Stufe 3, whose 18 types have numbers of two digits from 10 on.
TEST_F(TextFits, TheEditorsNumbersEndeAndInstructionsStayInTheirBoxes) {
    using namespace task_selection_geometry;
    testing_reset();
    reset_game();
    const Box strip = {0, box_top - 10, 800, box_height + 20};   // the row of boxes and around it
    const Box ende_area = {ende_left - 20, ende_top - 10, ende_width + 60, ende_height + 20};
    int count = 0, numbers_outside = -1, left_in_grey = -1, ende_outside = -1, instructions_end = 0;
    size_t numbers = 0, ende = 0;
    std::vector<std::function<void()>> steps = {
        [] {
            set_control_value("udStufe", 7);
            set_control_value("udSchwierigkeit", 3);
            post_control("btEdit");
        },
        [&] {
            count = game.task_type_count[7][3];
            const auto ink = black_pixels(game.main_area, strip);
            numbers = ink.size();
            numbers_outside = outside(ink, type_boxes(1, count));
            const auto ende_ink = black_pixels(game.main_area, ende_area);
            ende = ende_ink.size();
            ende_outside = outside(ende_ink, {{ende_left, ende_top, ende_width, ende_height}});
            for (auto [x, y] : black_pixels(game.main_area, {0, 0, 1280, box_top - 10}))
                instructions_end = std::max(instructions_end, x);
            switch_off(10);
        },
    };
    for (int j = 11; j <= 18; ++j) steps.push_back([j] { switch_off(j); });
    steps.push_back(
        [&] {
            const auto ink = black_pixels(game.main_area, strip);
            left_in_grey = static_cast<int>(ink.size()) - outside(ink, type_boxes(10, count));
            numbers_outside += outside(ink, type_boxes(1, 9));
            post_key(key_escape);
        });
    play(steps);
    game_main();
    EXPECT_EQ(count, 18);
    EXPECT_GT(numbers, 0u);
    EXPECT_GT(ende, 0u);
    EXPECT_EQ(numbers_outside, 0);
    EXPECT_EQ(left_in_grey, 0);
    EXPECT_EQ(ende_outside, 0);
    EXPECT_GT(instructions_end, 0);
    EXPECT_LT(instructions_end, 1280 - 4);   // ends before the area's edge, so nothing is cut
}

// The dark pixels of the Level field showing that level, as (x, y); the field's width in width.
std::vector<std::pair<int, int>> level_field_ink(int level, int& width) {
    set_control_value("udStufe", level);
    int h = 0;
    const std::vector<int> field = control_value_pixels("udStufe", width, h);
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < width; ++x) {
            const int c = field[static_cast<size_t>(y * width + x)];
            if (((c >> 16 & 0xff) * 3 + (c >> 8 & 0xff) * 6 + (c & 0xff)) / 10 < 128) ink.push_back({x, y});
        }
    return ink;
}

// The Level field shows every level whole: a value wider than its field would be scrolled, its
// first digit cut at the left or its last at the right. So levels 10 to 12 begin with the very
// pixels a lone "1" shows, and no value reaches the field's right margin.
TEST_F(TextFits, TheLevelFieldShowsEveryLevelWhole) {
    int width = 0;
    const auto one = level_field_ink(1, width);
    ASSERT_FALSE(one.empty());
    int one_right = 0;
    for (auto [x, y] : one) one_right = std::max(one_right, x);
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        const auto ink = level_field_ink(level, width);
        int right = 0;
        for (auto [x, y] : ink) right = std::max(right, x);
        EXPECT_LT(right, width - 3);
        if (level < 10) continue;
        std::vector<std::pair<int, int>> first_digit;
        for (auto [x, y] : ink)
            if (x <= one_right) first_digit.push_back({x, y});
        EXPECT_EQ(first_digit, one);
    }
}

}  // namespace
