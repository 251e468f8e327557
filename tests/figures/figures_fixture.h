// The figure tests' common start: a white main area where the game puts it, and a probe table
// of pixels a drawing must (or must not) colour.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "state/game_state.h"
#include "toolkit/testing.h"
#include "shell/shell.h"

namespace figure_test {

constexpr int white = 0xffffff;
constexpr int black = 0x000000;
constexpr int hidden_edge = 0x646496;    // grey-blue (100, 100, 150)
constexpr int hidden_curve = 0x9696c8;   // light grey-blue (150, 150, 200)
constexpr int arc = 0xff6464;            // light red (255, 100, 100)

// A pixel dx, dy from the figure's reference point and the colour it must have.
struct Probe {
    int dx, dy, colour;
};

inline void expect_probes(int x, int y, std::span<const Probe> probes, const char* what) {
    for (const Probe& p : probes)
        EXPECT_EQ(area_pixel(game.main_area, x + p.dx, y + p.dy), p.colour)
            << what << " at offset (" << p.dx << ", " << p.dy << ")";
}

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        game = GameState{};
        open_window("ZIFFLOR-MATHE-1-4 test;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0");
        open_area_place(area_places[0]);
    }
    // A fresh white area for the next drawing.
    void clear() {
        select_area(game.main_area);
        clear_area(white);
    }
};

}  // namespace figure_test
