// The figure boxes: where the asked kind lands, the cyclic order of the kinds from the drawn
// start box, the variants drawn kind by kind, and a pick on the border between two boxes.
#include <span>

#include "answers/panel_geometry.h"
#include "answers_fixture.h"

namespace {

const int white = 0xffffff;
const int black = 0x000000;
const int yellow = 0xffff00;

using panel_geometry::figure_box_left;

// A pixel of the main area, the colour it must have and what it shows.
struct Probe {
    int x, y, colour;
    const char* what;
};

class FigureBoxesTest : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
    }
    int area(int x, int y) { return area_pixel(game.main_area, x, y); }
    void expect_probes(std::span<const Probe> probes) {
        for (const Probe& p : probes) EXPECT_EQ(area(p.x, p.y), p.colour) << p.what;
    }
    void draw_panel(PanelLayout layout, int asked, const std::vector<int>& random) {
        game.panel_layout = layout;
        game.lsg[1] = asked;
        script_random(random);
        draw_answer_panel();
    }
};

TEST_F(FigureBoxesTest, SolutionBecomesTheBoxOfTheAskedKind) {
    const struct {
        PanelLayout layout;
        int asked, t, box;
    } cases[] = {
        {panel::flat_figures, 1, 6, 6}, {panel::flat_figures, 3, 6, 2},
        {panel::solids, 6, 1, 6},       {panel::solids, 1, 1, 1},
        {panel::angles_lines, 4, 3, 6}, {panel::angles_lines, 5, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << to_int(c.layout) << ", kind " << c.asked);
        draw_panel(c.layout, c.asked, {6000 + c.t - 1});  // rand() % 6 + 1 = t
        EXPECT_EQ(game.lsg[1], c.box);
    }
}

// With t = 3 and every variant 0 the kinds stand in boxes 3, 4, 5, 6, 1, 2; each figure is
// found by its corners, each box is yellow around it and the gaps between boxes stay white.
TEST_F(FigureBoxesTest, PlaneFiguresInCyclicOrderFromTheDrawnBox) {
    draw_panel(panel::flat_figures, 1, {2, 0, 0, 0, 0, 0, 0});
    const Probe probes[] = {
        {365, 30, black, "square 40 in box 3, top left"},
        {405, 70, black, "square 40 in box 3, bottom right"},
        {515, 30, black, "rectangle 40 x 60 in box 4, top left"},
        {555, 90, black, "rectangle 40 x 60 in box 4, bottom right"},
        {690, 29, black, "triangle's apex in box 5"},
        {662, 71, black, "triangle's left corner in box 5"},
        {860, 30, black, "trapezoid's top right in box 6"},
        {805, 85, black, "trapezoid's longer bottom in box 6"},
        {87, 20, black, "kite's top in box 1"},
        {87, 90, black, "kite's bottom in box 1"},
        {240, 30, black, "rhombus's top in box 2"},
        {240, 80, black, "rhombus's bottom in box 2"},
        {215, 55, black, "rhombus's left corner in box 2"},
        {240, 55, yellow, "inside the rhombus"},
        {145, 50, white, "gap between boxes 1 and 2"},
    };
    expect_probes(probes);
    for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(area(figure_box_left(b, 150) + 3, 8), yellow) << "box " << b;
    EXPECT_EQ(game.lsg[1], 3);
}

// Kinds with a single variant (tetrahedron, octahedron) draw no number; the others draw theirs
// in kind order right after t.
TEST_F(FigureBoxesTest, SolidVariantsAreDrawnKindByKind) {
    draw_panel(panel::solids, 2, {0, 1, 1, 1, 3, 77});
    EXPECT_EQ(scripted_random_left(), 1);
    EXPECT_EQ(game.lsg[1], 2);
    const Probe probes[] = {
        {96, 79, black, "small cuboid's front corner in box 1"},
        {99, 89, yellow, "where the large cuboid's corner would be"},
        {540, 31, black, "apex of the smaller pyramid in box 4"},
        {540, 25, yellow, "where the larger pyramid's apex would be"},
        {690, 80, black, "point of the inverted cone in box 5"},
        {690, 22, yellow, "where the upright cone's apex would be"},
        {840, 82, black, "lower side of the lying cylinder in box 6"},
    };
    expect_probes(probes);
}

TEST_F(FigureBoxesTest, AngleVariantOneIsTheMirroredAngle) {
    draw_panel(panel::angles_lines, 1, {0, 1, 0, 0, 0, 0, 0});
    const Probe probes[] = {
        {132, 70, black, "vertex of the angle opening to the left"},
        {48, 23, black, "its second ray's end"},
        {132, 23, yellow, "where the right-opening angle's ray would end"},
    };
    expect_probes(probes);
}

// The click columns run from one box's right border to the next: x = 750 still belongs to box 5,
// x = 751 to box 6, where the asked square stands.
TEST_F(FigureBoxesTest, PickOnTheBorderBetweenTwoBoxes) {
    const struct {
        int x, right, wrong;
    } cases[] = {{750, 0, 1}, {751, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        game.right_count = game.wrong_count = 0;
        draw_panel(panel::flat_figures, 1, {5, 0, 0, 0, 0, 0, 0});
        ASSERT_EQ(game.lsg[1], 6);
        play_steps({click_at(c.x, 50)});
        pick_figure(1);
        EXPECT_EQ(game.right_count, c.right);
        EXPECT_EQ(game.wrong_count, c.wrong);
    }
}

}  // namespace
