// The task types of level 11, the solids the counting questions show, and whole runs of the
// level.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "tasks/run_as_played.h"
#include "tasks/task_case.h"

namespace {

// The answer is the figure of this kind among the six of the panel.
TaskCase figure(int id, const char* question, int kind, PanelLayout layout) {
    return {.id = id, .draws = {}, .question = question, .lsg = kind, .panel_layout = layout};
}

const TaskCase task_cases[] = {
    // ---- difficulty 1: the square, rectangle, triangle, trapezoid, kite, rhombus; the cuboid,
    // tetrahedron, octahedron, pyramid, cone, cylinder
    figure(11101, "\n\n\n  Klicke auf das Quadrat! ", 1, panel::flat_figures),
    figure(11102, "\n\n\n  Klicke auf das Rechteck! ", 2, panel::flat_figures),
    figure(11103, "\n\n\n  Klicke auf das Dreieck! ", 3, panel::flat_figures),
    figure(11104, "\n\n\n  Klicke auf das Trapez! ", 4, panel::flat_figures),
    figure(11105, "\n\n\n  Klicke auf den Drachen! ", 5, panel::flat_figures),
    figure(11106, "\n\n\n  Klicke auf die Raute! ", 6, panel::flat_figures),
    figure(11107, "\n\n\n  Klicke auf den Quader! ", 1, panel::solids),
    figure(11108, "\n\n\n  Klicke auf das Tetrader! ", 2, panel::solids),
    figure(11109, "\n\n\n  Klicke auf das Oktaeder! ", 3, panel::solids),
    figure(11110, "\n\n\n  Klicke auf die Pyramide! ", 4, panel::solids),
    figure(11111, "\n\n\n  Klicke auf den Kegel ! ", 5, panel::solids),
    figure(11112, "\n\n\n  Klicke auf den Zylinder! ", 6, panel::solids),
    // ---- difficulty 2: faces, corners, edges; whole-number boxes
    {11201, {}, "\n\n\n  Wie viele Flächen hat der Quader? ", 6},
    {11202, {}, "\n\n\n  Wie viele Flächen hat die Pyramide? ", 5},
    {11203, {}, "\n\n\n  Wie viele Flächen hat der Zylinder? ", 3},
    {11204, {}, "\n\n\n  Wie viele Flächen hat der Kegel? ", 2},
    {11205, {}, "\n\n\n  Wie viele Flächen hat das Tetraeder? ", 4},
    {11206, {}, "\n\n\n  Wie viele Flächen hat das Oktaeder? ", 8},
    {11207, {}, "\n\n\n  Wie viele Flächen hat das Ikosaeder? ", 20},
    {11208, {}, "\n\n\n  Wie viele Ecken hat der Quader? ", 8},
    {11209, {}, "\n\n\n  Wie viele Ecken hat die Pyramide? ", 5},
    {11210, {}, "\n\n\n  Wie viele Ecken hat der Zylinder? ", 0},
    {11211, {}, "\n\n\n  Wie viele Ecken hat der Kegel? ", 1},
    {11212, {}, "\n\n\n  Wie viele Ecken hat das Tetraeder? ", 4},
    {11213, {}, "\n\n\n  Wie viele Ecken hat das Oktaeder? ", 6},
    {11214, {}, "\n\n\n  Wie viele Ecken hat das Ikosaeder? ", 12},
    {11215, {}, "\n\n\n  Wie viele Kanten hat der Quader? ", 12},
    {11216, {}, "\n\n\n  Wie viele Kanten hat die Pyramide? ", 8},
    {11217, {}, "\n\n\n  Wie viele Kanten hat der Zylinder? ", 2},
    {11218, {}, "\n\n\n  Wie viele Kanten hat der Kegel? ", 1},
    {11219, {}, "\n\n\n  Wie viele Kanten hat das Tetraeder? ", 6},
    {11220, {}, "\n\n\n  Wie viele Kanten hat das Oktaeder? ", 12},
    {11221, {}, "\n\n\n  Wie viele Kanten hat das Ikosaeder? ", 30},
    {11222, {}, "\n\n\n  Wie viele Kanten hat das Dodekaeder? ", 30},
    {11223, {}, "\n\n\n  Wie viele Ecken hat das Dodekaeder? ", 20},
    {11224, {}, "\n\n\n  Wie viele Flächen hat das Dodekaeder? ", 12},
    {11225, {}, "\n\n\n  Wie viele Kanten hat die Kugel? ", 0},
    {11226, {}, "\n\n\n  Wie viele Ecken hat die Kugel? ", 0},
    {11227, {}, "\n\n\n  Wie viele Flächen hat die Kugel? ", 1},
    // ---- difficulty 3: the acute, right, obtuse angle; three parallels, two parallels and a
    // transversal, three crossing lines
    figure(11301, "\n\n\n  Klicke auf den spitzen Winkel! ", 1, panel::angles_lines),
    figure(11302, "\n\n\n  Klicke auf den rechten Winkel! ", 2, panel::angles_lines),
    figure(11303, "\n\n\n  Klicke auf den stumpfen Winkel! ", 3, panel::angles_lines),
    figure(11304, "\n\n\n  Klicke auf die drei parallelen Geraden! ", 4, panel::angles_lines),
    figure(11305, "\n\n\n  Klicke auf die Geraden mit zwei Schnittpunkten! ", 5,
           panel::angles_lines),
    figure(11306, "\n\n\n  Klicke auf die Geraden mit drei Schnittpunkten! ", 6,
           panel::angles_lines),
};

class LevelEleven : public TaskTable {};
TASK_TABLE(LevelEleven, task_cases);

// ---------------------------------------------------------------- the solid of a question

using SolidRoutine = void (*)(int, int, double);

struct SolidCase {
    int id;
    SolidRoutine solid;
    int x, y;
    double size;
};

void PrintTo(const SolidCase& c, std::ostream* os) { *os << c.id; }

const SolidCase solid_cases[] = {
    {11201, draw_cuboid, 250, 150, 150},
    {11202, draw_square_pyramid, 250, 180, 150},
    {11203, draw_cylinder, 250, 180, 150},
    {11204, draw_cone, 250, 180, 150},
    {11205, draw_tetrahedron, 250, 180, 150},
    {11206, draw_octahedron, 250, 180, 150},
    {11207, draw_icosahedron, 250, 180, 170},
    {11208, draw_cuboid, 250, 150, 150},
    {11209, draw_square_pyramid, 250, 180, 150},
    {11210, draw_cylinder, 250, 180, 150},
    {11211, draw_cone, 250, 180, 150},
    {11212, draw_tetrahedron, 250, 180, 150},
    {11213, draw_octahedron, 250, 180, 150},
    {11214, draw_icosahedron, 250, 180, 170},
    {11215, draw_cuboid, 250, 150, 150},
    {11216, draw_square_pyramid, 250, 180, 150},
    {11217, draw_cylinder, 250, 180, 150},
    {11218, draw_cone, 250, 180, 150},
    {11219, draw_tetrahedron, 250, 180, 150},
    {11220, draw_octahedron, 250, 180, 150},
    {11221, draw_icosahedron, 250, 180, 170},
    {11222, draw_dodecahedron, 250, 180, 200},
    {11223, draw_dodecahedron, 250, 180, 200},
    {11224, draw_dodecahedron, 250, 180, 200},
    {11225, draw_sphere, 250, 100, 200},
    {11226, draw_sphere, 250, 100, 200},
    {11227, draw_sphere, 250, 100, 200},
};

// The part of the main area where the solids stand.
constexpr int left = 0, top = 0, right = 520, bottom = 440;
constexpr int white = 0xffffff;

std::vector<int> main_area_pixels() {
    std::vector<int> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) pixels.push_back(area_pixel(game.main_area, x, y));
    return pixels;
}

int coloured(const std::vector<int>& pixels) {
    int count = 0;
    for (int p : pixels) count += p != white;
    return count;
}

class SolidOfAQuestion : public ::testing::TestWithParam<SolidCase> {};

// The question draws exactly what its solid routine draws with the row's place and size.
TEST_P(SolidOfAQuestion, IsTheRowsSolidAtTheRowsPlace) {
    const SolidCase& c = GetParam();
    make_task_case({c.id, {}, "", 0});
    const std::vector<int> drawn = main_area_pixels();
    select_area(game.main_area);
    clear_area(white);
    c.solid(c.x, c.y, c.size);
    const std::vector<int> expected = main_area_pixels();
    EXPECT_GT(coloured(expected), 100) << "the solid lies inside the compared part";
    EXPECT_TRUE(drawn == expected) << coloured(drawn) << " pixels coloured, " << coloured(expected)
                                   << " expected";
}

std::string solid_case_name(const ::testing::TestParamInfo<SolidCase>& info) {
    return std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SolidOfAQuestion, ::testing::ValuesIn(solid_cases),
                         solid_case_name);

// The six figures of the click questions are the panel's; the question itself draws nothing.
TEST(LevelElevenFigures, ClickQuestionsLeaveTheMainAreaEmpty) {
    for (const TaskCase& c : task_cases) {
        if (c.panel_layout == panel::numbers) continue;
        make_task_case(c);
        EXPECT_EQ(coloured(main_area_pixels()), 0) << c.id;
    }
}

// ---------------------------------------------------------------- as the run makes them

struct TurnCase {
    int difficulty, n;
    int t;          // the panel's first draw: the box that holds kind 1
    int right_box;  // where the asked kind lands
};

// The asked kind keeps its figure but moves with the panel's turn.
TEST(LevelElevenFigures, PanelTurnMovesTheAnswerToItsBox) {
    const TurnCase cases[] = {
        {1, 1, 6, 6},   // the square in box 6
        {1, 3, 6, 2},   // the triangle: 3 + 6 - 1 - 6
        {1, 12, 1, 6},  // the cylinder unturned
        {3, 2, 5, 6},   // the right angle
        {3, 6, 2, 1},   // three crossing lines: 6 + 2 - 1 - 6
    };
    for (const TurnCase& c : cases) {
        prepare_as_the_run_does(11, c.difficulty, c.n, {c.t - 1});
        EXPECT_EQ(game.current_task, 11000 + 100 * c.difficulty + c.n);
        EXPECT_EQ(game.lsg[case_task_no], c.right_box) << game.current_task;
    }
}

// ---------------------------------------------------------------- whole runs

class LevelElevenRun : public ::testing::TestWithParam<int> {};

// 24 tasks answered right: every task offered its solution and the run reached its end.
TEST_P(LevelElevenRun, PlaysToItsEndWithEveryAnswerRight) {
    const int difficulty = GetParam();
    PlayerSession session = answering_right(11, difficulty, 24);
    int ids_of_the_level = 0;
    session.before_pick = [&] { ids_of_the_level += game.current_task / 100 == 110 + difficulty; };
    play_session(session);
    expect_all_right_to_the_end(session, 24);
    EXPECT_EQ(ids_of_the_level, 24);
    // only the counting questions have a solution line
    EXPECT_EQ(said("LSG ="), difficulty == 2);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, LevelElevenRun, ::testing::Values(1, 2, 3));

}  // namespace
