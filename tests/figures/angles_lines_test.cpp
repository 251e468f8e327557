// Angles and line sets at size 50 (one unit is 2.08 pixels): rays from the vertex, the light red
// arc between them and only there, and the three segments of each line set.
#include "figures/figures.h"
#include "figures_fixture.h"

using namespace figure_test;

namespace {

class AnglesAndLines : public FigureTest {};

constexpr int size = 50;
constexpr int x0 = 300, y0 = 300;

struct Case {
    void (*draw)(int, int, int);
    const char* name;
    Probe probes[7];
};

// Vertex, both ray ends, a point halfway along the arc (light red), a point of the circle beyond
// the arc's end (white) and one before its start or far inside the angle (white).
const Case angle_cases[] = {
    {draw_acute_angle_1, "acute 1",
     {{-42, 10, black}, {42, 10, black}, {42, -37, black}, {-9, 2, arc}, {-19, -14, white},
      {-9, 18, white}, {0, 0, white}}},
    {draw_acute_angle_2, "acute 2",
     {{42, 10, black}, {-42, 10, black}, {-42, -37, black}, {9, 2, arc}, {10, 20, white},
      {19, -14, white}, {0, 0, white}}},
    {draw_right_angle_1, "right 1",
     {{-42, 10, black}, {42, 10, black}, {-42, -37, black}, {-18, -13, arc}, {-52, -21, white},
      {-18, 33, white}, {0, 0, white}}},
    {draw_right_angle_2, "right 2",
     {{42, 10, black}, {-42, 10, black}, {42, -37, black}, {18, -14, arc}, {10, 20, white},
      {54, -21, white}, {0, 0, white}}},
    {draw_obtuse_angle_1, "obtuse 1",
     {{-21, 10, black}, {42, 10, black}, {-42, -35, black}, {-3, -18, arc}, {-43, -14, white},
      {-3, 38, white}, {0, 0, white}}},
    {draw_obtuse_angle_2, "obtuse 2",
     {{-21, 10, black}, {42, 10, black}, {-46, -31, black}, {-4, -18, arc}, {-45, -12, white},
      {-4, 38, white}, {-42, -35, white}}},
};

TEST_F(AnglesAndLines, RaysFromTheVertexAndTheArcBetweenThem) {
    for (const Case& c : angle_cases) {
        clear();
        c.draw(x0, y0, size);
        expect_probes(x0, y0, c.probes, c.name);
    }
}

// Where the arc meets a ray the black ray is drawn over it; the arc's radius is 16 units,
// 33 pixels, so it meets the horizontal ray 33 pixels right of the vertex.
TEST_F(AnglesAndLines, RaysCoverTheEndsOfTheArc) {
    draw_right_angle_1(x0, y0, size);
    const Probe probes[] = {{-42 + 34, 10, black}, {-42 + 34, 9, arc}, {-42, 10 - 33, black},
                            {-41, 10 - 33, arc}};
    expect_probes(x0, y0, probes, "right angle 1");
}

const Case line_cases[] = {
    {draw_parallel_lines_1, "parallels falling",
     {{-42, 25, black}, {42, 10, black}, {-42, 17, black}, {42, 2, black}, {-42, -15, black},
      {42, -29, black}, {-42, 10, white}}},
    {draw_parallel_lines_2, "parallels rising",
     {{-42, 10, black}, {42, 25, black}, {-42, 2, black}, {42, 17, black}, {-42, -29, black},
      {42, -15, black}, {-42, 25, white}}},
    {draw_parallels_and_transversal_1, "transversal 1",
     {{-42, 25, black}, {42, 10, black}, {-31, 37, black}, {42, -42, black}, {-42, -10, black},
      {42, -25, black}, {-42, -42, white}}},
    {draw_parallels_and_transversal_2, "transversal 2",
     {{-42, 25, black}, {42, 10, black}, {-42, -42, black}, {31, 37, black}, {-42, -10, black},
      {42, -25, black}, {42, -42, white}}},
    {draw_crossing_lines_1, "crossing 1",
     {{-21, -42, black}, {21, 31, black}, {-42, 17, black}, {42, -23, black}, {-42, -42, black},
      {42, 0, black}, {-21, 31, white}}},
    {draw_crossing_lines_2, "crossing 2",
     {{-21, 31, black}, {21, -42, black}, {-42, 17, black}, {42, -23, black}, {-42, -42, black},
      {42, 0, black}, {-21, -42, white}}},
};

TEST_F(AnglesAndLines, LineSetsEndWhereTheirUnitsPutThem) {
    for (const Case& c : line_cases) {
        clear();
        c.draw(x0, y0, size);
        expect_probes(x0, y0, c.probes, c.name);
    }
}

}  // namespace
