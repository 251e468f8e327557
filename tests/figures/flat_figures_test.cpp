// Plane figures: outlines where their corners belong, the kite and trapezoids with their
// whole-number halves, the triangles scaled and rounded to the nearest pixel.
#include "figures/figures.h"
#include "figures_fixture.h"

using namespace figure_test;

namespace {

class FlatFigures : public FigureTest {};

TEST_F(FlatFigures, SquareAndRectangleOutlines) {
    draw_square(100, 100, 50);
    draw_rectangle(300, 100, 60, 20);
    const Probe square[] = {{0, 0, black},   {50, 0, black},  {0, 50, black}, {50, 50, black},
                            {25, 0, black},  {0, 25, black},  {50, 25, black}, {25, 50, black},
                            {25, 25, white}, {51, 51, white}, {-1, -1, white}};
    expect_probes(100, 100, square, "square");
    const Probe rectangle[] = {{60, 0, black}, {0, 20, black},  {60, 20, black},
                               {30, 10, white}, {20, 60, white}, {61, 20, white}};
    expect_probes(300, 100, rectangle, "rectangle");
}

// As wide as high it is a square on its corner; higher than wide, the lower corner lies deeper
// while the upper corners stay a right-angled half square.
TEST_F(FlatFigures, KiteAndRhombus) {
    draw_kite(100, 100, 60, 60);
    const Probe rhombus[] = {{30, 0, black},  {0, 30, black},  {60, 30, black}, {30, 60, black},
                             {15, 15, black}, {45, 45, black}, {30, 30, white}, {0, 0, white}};
    expect_probes(100, 100, rhombus, "rhombus");
    draw_kite(300, 100, 35, 70);  // half of 35 is 17
    const Probe kite[] = {{17, 0, black},  {0, 17, black},   {35, 17, black},
                          {17, 70, black}, {17, 71, white},  {36, 17, white}, {17, 35, white}};
    expect_probes(300, 100, kite, "kite");
}

TEST_F(FlatFigures, TrapezoidsWithTheLongerSideWhereAsked) {
    draw_trapezoid(100, 100, 65, 45, 40);      // longer top: the bottom is inset by 10
    draw_trapezoid(300, 100, 45, 66, 40);      // longer bottom: outset by 21/2 = 10, not 11
    draw_trapezoid(500, 100, 40, 40, 30);      // equal sides: a rectangle
    draw_trapezoid_upright(700, 100, 45, 65, 40);  // longer right side: 10 above and below
    const Probe long_top[] = {{0, 0, black}, {65, 0, black}, {10, 40, black}, {55, 40, black},
                              {9, 40, white}, {56, 40, white}};
    expect_probes(100, 100, long_top, "trapezoid with the longer top");
    const Probe long_bottom[] = {{0, 0, black}, {45, 0, black}, {-10, 40, black},
                                 {55, 40, black}, {-11, 40, white}, {56, 40, white}};
    expect_probes(300, 100, long_bottom, "trapezoid with the longer bottom");
    const Probe rectangle[] = {{0, 15, black}, {40, 15, black}, {20, 30, black}, {20, 15, white}};
    expect_probes(500, 100, rectangle, "trapezoid with equal sides");
    const Probe upright[] = {{0, 0, black},    {0, 45, black},  {40, -10, black},
                             {40, 55, black},  {0, 22, black},  {40, 22, black},
                             {40, -11, white}, {40, 56, white}, {20, 22, white}};
    expect_probes(700, 100, upright, "upright trapezoid");
}

// At size 85 one unit is 3.536 pixels: 8 units are 28 pixels, 6 units 21.
TEST_F(FlatFigures, TrianglesScaledAndRounded) {
    const struct {
        void (*draw)(int, int, int);
        Probe corners[3];
        Probe empty_corner;
        const char* name;
    } cases[] = {
        {draw_triangle_up, {{-28, 21, black}, {28, 21, black}, {0, -21, black}}, {0, 21, black},
         "apex up"},
        {draw_triangle_down, {{-28, -21, black}, {28, -21, black}, {0, 21, black}},
         {0, 0, white}, "apex down"},
        {draw_right_triangle_left, {{-28, -21, black}, {28, -21, black}, {-28, 21, black}},
         {28, 21, white}, "right angle top left"},
        {draw_right_triangle_right, {{-28, -21, black}, {28, -21, black}, {28, 21, black}},
         {-28, 21, white}, "right angle top right"},
    };
    for (const auto& c : cases) {
        clear();
        c.draw(200, 200, 85);
        expect_probes(200, 200, c.corners, c.name);
        expect_probes(200, 200, {&c.empty_corner, 1}, c.name);
        // Nothing beyond the corners: the triangle spans 28 pixels each side, not 29.
        EXPECT_EQ(area_pixel(game.main_area, 200 - 29, 200 - 21), white) << c.name;
        EXPECT_EQ(area_pixel(game.main_area, 200 + 29, 200 + 21), white) << c.name;
    }
}

}  // namespace
