// A run played by pressing the boxes as the screen shows them: the same game on a screen that
// holds the window and on a laptop screen where the window is scaled down to fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "answers/panel_geometry.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

struct Screen {
    int width, height;
};

class ScreenFitTest : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
        pretend_screen(GetParam().width, GetParam().height);
    }
};

// The box of the first row that holds the solution (right) or another one.
int box_for(bool right) {
    const int t = game.task_no;
    for (int j = 1; j <= game.box_count; ++j)
        if ((game.candidates[t][j] == game.lsg[t]) == right) return j;
    return 0;
}

// Presses the middle of box j where the screen shows it.
void press_box(int j) {
    const ShownWindow shown = shown_window_view();
    const double x = game.main_area_x + panel_geometry::box_centre_x(j, game.box_width);
    const double y = game.main_area_y + panel_geometry::first_row_top + panel_geometry::box_height / 2;
    post_window_press(static_cast<int>(std::floor(shown.left + x * shown.scale)),
                      static_cast<int>(std::floor(shown.top + y * shown.scale)));
}

TEST_P(ScreenFitTest, ARunIsPlayedByPressingTheBoxesAsShown) {
    const std::vector<bool> answers = {true, false, true, true};
    size_t next = 0;
    bool started = false;
    std::vector<int> pressed, picked;
    set_idle_hook([&] {
        if (!started) {
            started = true;
            set_control_value("udAnzahlAufgaben", static_cast<int>(answers.size()));
            post_control("btStart");
        } else if (next < answers.size() && game.box_kind == boxes::plain) {
            if (next > 0) picked.push_back(game.tipp);
            const int j = box_for(answers[next++]);
            pressed.push_back(game.candidates[game.task_no][j]);
            press_box(j);
        } else {
            if (next == answers.size()) picked.push_back(game.tipp);
            close_program();
        }
    });
    game_main();
    set_idle_hook(nullptr);

    const ShownWindow shown = shown_window_view();
    if (GetParam().height < 915) EXPECT_LT(shown.scale, 1.0);
    else EXPECT_EQ(shown.scale, 1.0);
    ASSERT_EQ(next, answers.size());
    EXPECT_EQ(picked, pressed);                      // every press picked the box pressed
    EXPECT_EQ(game.right_count, 3);
    EXPECT_EQ(game.wrong_count, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         testing::Values(Screen{1920, 1080}, Screen{1366, 768}, Screen{1280, 800}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
