// The answer tests' common start: a fresh game with the run's panel settings, and, for the
// tests that draw or click, the window with its main area where the game puts it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "answers/answers.h"
#include "media/media.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "toolkit/testing.h"

inline void reset_answer_game() {
    game = GameState{};
    game.task_no = 1;
    game.box_count = 6;
    game.box_width = 120;
    game.wide_box_width = 150;
    game.sound_on = -1;
    set_main_area_geometry();
    fill_picture_plane_tables();
    forget_faded_picture();
}

inline void open_main_area() {
    open_window("ZIFFLOR-MATHE-1-4 test;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0");
    open_area_place(area_places[0]);
}

// Slots 1..values.size() of a row.
template <typename Value>
void set_row(Value* row, const std::vector<Value>& values) {
    for (size_t k = 0; k < values.size(); ++k) row[k + 1] = values[k];
}

template <typename Value>
std::vector<Value> row_of(const Value* row, int slots) {
    return std::vector<Value>(row + 1, row + 1 + slots);
}

// Each time the game waits with nothing queued, the next step runs (and may post an input);
// after the last step the program closes, so a wait can never run on for ever.
inline void play_steps(std::vector<std::function<void()>> steps) {
    auto queue = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    auto next = std::make_shared<size_t>(0);
    set_idle_hook([queue, next] {
        if (*next < queue->size()) (*queue)[(*next)++]();
        else close_program();
    });
}

// A left press at (x, y) of the main area.
inline std::function<void()> click_at(int x, int y) {
    return [x, y] { post_click(game.main_area_x + x, game.main_area_y + y); };
}

inline std::function<void()> press_key(int code) {
    return [code] { post_key(code); };
}

// The same byte in all three planes of the picture for columns x0..x1 − 1, rows y0..y1 − 1; the
// planes hold another picture then, as after a load.
inline void fill_picture(int x0, int x1, int y0, int y1, unsigned char byte) {
    forget_faded_picture();
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            game.picture_planes.red[x][y] = game.picture_planes.green[x][y] =
                game.picture_planes.blue[x][y] = byte;
}

class AnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_answer_game();
    }
};
