// Solids: corners where their units put them, hidden edges grey-blue under the black visible
// ones, and the curved solids' radii truncated to whole pixels with their hidden halves.
#include "figures/figures.h"
#include "figures_fixture.h"

using namespace figure_test;

namespace {

class Solids : public FigureTest {};

constexpr int x0 = 400, y0 = 300;

struct Case {
    void (*draw)(int, int, double);
    double size;
    const char* name;
    Probe probes[5];
};

// At size 96 a unit of the polyhedra is 2 pixels (less a hair); the pyramid's unit at size 100
// is 4.16. Corners that only hidden edges meet stay grey-blue; where a visible edge ends too,
// it is black.
const Case edge_cases[] = {
    {draw_cuboid, 96, "cuboid",
     {{-12, 24, hidden_edge}, {-12, -11, hidden_edge}, {-12, -46, black}, {12, 46, black},
      {-48, 38, black}}},
    {draw_tetrahedron, 96, "tetrahedron",
     {{6, -11, hidden_edge}, {30, -30, black}, {-34, -48, black}, {46, 26, black},
      {-44, 48, black}}},
    {draw_octahedron, 96, "octahedron",
     {{20, -12, hidden_edge}, {0, -52, black}, {0, 52, black}, {-16, 12, black},
      {52, 4, black}}},
    {draw_square_pyramid, 100, "square pyramid",
     {{-21, -12, hidden_edge}, {0, -62, black}, {21, 12, black}, {-46, 12, black},
      {46, -12, black}}},
    {draw_icosahedron, 96, "icosahedron",
     {{-26, 14, hidden_edge}, {26, 14, hidden_edge}, {0, -30, hidden_edge}, {0, 30, black},
      {0, -48, black}}},
    {draw_dodecahedron, 96, "dodecahedron",
     {{-12, -20, hidden_edge}, {-8, 12, hidden_edge}, {26, 18, hidden_edge}, {-20, -28, black},
      {12, -50, black}}},
};

TEST_F(Solids, CornersAndHiddenEdges) {
    for (const Case& c : edge_cases) {
        clear();
        c.draw(x0, y0, c.size);
        expect_probes(x0, y0, c.probes, c.name);
    }
}

// Size 150: one unit 6.24, R = 49, r = 14. Size 50: unit 2.08, R = 16, r = 4. The sphere at
// size 200: unit 12, R = 96, r = 28. Pixels one further out than the truncated radius stay
// white; the back halves of the bottom, base, right end and equator are light grey-blue.
const Case curved_cases[] = {
    {draw_cylinder, 150, "cylinder 150",
     {{-49, -62, black}, {0, -76, black}, {0, 76, black}, {0, 77, white}, {0, 48, hidden_curve}}},
    {draw_cylinder, 50, "cylinder 50",
     {{16, -21, black}, {0, -17, black}, {0, 25, black}, {0, 21, white}, {0, 17, hidden_curve}}},
    {draw_cylinder_lying, 50, "lying cylinder 50",
     {{-21, 16, black}, {-17, 0, black}, {-25, 0, black}, {25, 0, black}, {17, 0, hidden_curve}}},
    {draw_cone, 150, "cone 150",
     {{0, 76, black}, {0, 48, hidden_curve}, {0, -62, black}, {-50, 62, black}, {0, 77, white}}},
    {draw_cone_inverted, 150, "inverted cone 150",
     {{0, -48, black}, {0, -76, black}, {0, 62, black}, {50, -62, black}, {0, -77, white}}},
    {draw_sphere, 200, "sphere 200",
     {{0, 216, black}, {0, 24, black}, {0, 148, black}, {0, 149, white}, {0, 92, hidden_curve}}},
};

TEST_F(Solids, CurvedSolidsTruncateTheirRadii) {
    for (const Case& c : curved_cases) {
        clear();
        c.draw(x0, y0, c.size);
        expect_probes(x0, y0, c.probes, c.name);
    }
}

}  // namespace
