// The task types of level 11, geometry: click the named flat shape, solid, angle or set of lines
// among the six figures of the panel, and count the faces, corners and edges of a drawn solid.
#include "figures/figures.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"

namespace {

// The figure kinds of each figure panel in the order the panel draws them from its first box.
namespace flat_kind {
// These numbers are stored as the answer, so they must keep to the panel's drawing order from 1 to
// 6. Swapping two values would make the task accept a different figure from the one its text
// names.
constexpr int square = 1, rectangle = 2, triangle = 3, trapezoid = 4, kite = 5, rhombus = 6;
}
namespace solid_kind {
// The numbering starts again at 1 here, so a kind means something only together with its layout: 3
// is the octahedron among the solids, the triangle among the flat shapes and the obtuse angle
// among the lines.
constexpr int cuboid = 1, tetrahedron = 2, octahedron = 3, pyramid = 4, cone = 5, cylinder = 6;
}
namespace line_kind {
// Sorted into angles (1 to 3) and sets of lines (4 to 6). The sets differ in their crossing
// points: three parallels have none, two parallels and a transversal have two, and three lines
// crossing in pairs have three.
constexpr int acute_angle = 1, right_angle = 2, obtuse_angle = 3, three_parallels = 4,
              parallels_and_transversal = 5, three_crossing_lines = 6;
}

// The answer is the figure of this kind; the panel turns lsg into the box that shows it.
void ask_figure(PanelLayout layout, int kind) {
    // The kind goes into the slot of the current task, so game.task_no must already point at that
    // task when a task function runs. Task 11103, for example, stores 3 here.
    game.lsg[game.task_no] = kind;
    // The layout must come from the same family as the kind. As both are passed separately and the
    // kind is a plain int, the compiler does not notice a solid's kind paired with the layout of
    // the flat shapes.
    game.panel_layout = layout;
}

// The solids the counting questions show, each always at the same place and size.
void show_cuboid() {
    // The drawing call takes only numbers and no area, so the area has to be selected before it.
    select_area(game.main_area);
    draw_cuboid(250, 150, 150);
}

// Shared by the questions on faces, corners and edges (11202, 11209 and 11216), so a change of the
// constants moves the picture in all three. The stored answers 5, 5 and 8 hold for a square base
// only.
void show_square_pyramid() {
    select_area(game.main_area);
    draw_square_pyramid(250, 180, 150);
}

void show_cylinder() {
    select_area(game.main_area);
    draw_cylinder(250, 180, 150);
}

void show_cone() {
    select_area(game.main_area);
    draw_cone(250, 180, 150);
}

void show_tetrahedron() {
    select_area(game.main_area);
    draw_tetrahedron(250, 180, 150);
}

void show_octahedron() {
    select_area(game.main_area);
    draw_octahedron(250, 180, 150);
}

void show_icosahedron() {
    select_area(game.main_area);
    draw_icosahedron(250, 180, 170);
}

// Serves 11222, 11223 and 11224, which ask in the order edges, corners, faces, while the questions
// on the other solids are grouped by faces, corners and edges.
void show_dodecahedron() {
    select_area(game.main_area);
    draw_dodecahedron(250, 180, 200);
}

void show_sphere() {
    select_area(game.main_area);
    draw_sphere(250, 100, 200);
}

// ---------------------------------------------------------------- difficulty 1: flat shapes
// and solids

void task_11101() {
    ask_figure(panel::flat_figures, flat_kind::square);
    print_to("term", "\n\n\n  Klicke auf das Quadrat! ");
}

// A square is a rectangle in the mathematical sense too, but only one kind is stored as the
// answer, here 2.
void task_11102() {
    ask_figure(panel::flat_figures, flat_kind::rectangle);
    print_to("term", "\n\n\n  Klicke auf das Rechteck! ");
}

void task_11103() {
    ask_figure(panel::flat_figures, flat_kind::triangle);
    print_to("term", "\n\n\n  Klicke auf das Dreieck! ");
}

void task_11104() {
    ask_figure(panel::flat_figures, flat_kind::trapezoid);
    print_to("term", "\n\n\n  Klicke auf das Trapez! ");
}

void task_11105() {
    ask_figure(panel::flat_figures, flat_kind::kite);
    print_to("term", "\n\n\n  Klicke auf den Drachen! ");
}

void task_11106() {
    ask_figure(panel::flat_figures, flat_kind::rhombus);
    print_to("term", "\n\n\n  Klicke auf die Raute! ");
}

void task_11107() {
    ask_figure(panel::solids, solid_kind::cuboid);
    print_to("term", "\n\n\n  Klicke auf den Quader! ");
}

void task_11108() {
    ask_figure(panel::solids, solid_kind::tetrahedron);
    print_to("term", "\n\n\n  Klicke auf das Tetrader! ");
}

void task_11109() {
    ask_figure(panel::solids, solid_kind::octahedron);
    print_to("term", "\n\n\n  Klicke auf das Oktaeder! ");
}

// A tetrahedron is also a pyramid, yet the answer stored is kind 4 alone, not kind 2.
void task_11110() {
    ask_figure(panel::solids, solid_kind::pyramid);
    print_to("term", "\n\n\n  Klicke auf die Pyramide! ");
}

void task_11111() {
    ask_figure(panel::solids, solid_kind::cone);
    print_to("term", "\n\n\n  Klicke auf den Kegel ! ");
}

void task_11112() {
    ask_figure(panel::solids, solid_kind::cylinder);
    print_to("term", "\n\n\n  Klicke auf den Zylinder! ");
}

// ---------------------------------------------------------------- difficulty 2: faces (Flächen),
// corners (Ecken) and edges (Kanten); the question comes first, then the solid

void task_11201() {
    // The answer is a fixed number that no drawing call returns, so it must be kept in step by
    // hand with the solid shown below. For a solid with flat faces, corners - edges + faces = 2 is
    // a quick check: the cuboid gives 8 - 12 + 6 = 2.
    game.lsg[game.task_no] = 6;
    print_to("term", "\n\n\n  Wie viele Flächen hat der Quader? ");
    show_cuboid();
}

void task_11202() {
    // Four triangles and the square base.
    game.lsg[game.task_no] = 5;
    print_to("term", "\n\n\n  Wie viele Flächen hat die Pyramide? ");
    show_square_pyramid();
}

void task_11203() {
    // The curved side counts as a face: two discs and the side make 3. The corner and edge
    // questions on the cylinder follow the same way of counting.
    game.lsg[game.task_no] = 3;
    print_to("term", "\n\n\n  Wie viele Flächen hat der Zylinder? ");
    show_cylinder();
}

void task_11204() {
    // The base disc and the curved side.
    game.lsg[game.task_no] = 2;
    print_to("term", "\n\n\n  Wie viele Flächen hat der Kegel? ");
    show_cone();
}

void task_11205() {
    game.lsg[game.task_no] = 4;
    print_to("term", "\n\n\n  Wie viele Flächen hat das Tetraeder? ");
    show_tetrahedron();
}

void task_11206() {
    game.lsg[game.task_no] = 8;
    print_to("term", "\n\n\n  Wie viele Flächen hat das Oktaeder? ");
    show_octahedron();
}

void task_11207() {
    // Twenty triangles have 60 sides, and two sides meet in each edge, which gives the 30 edges of
    // 11221. Five triangles meet in each corner, which gives the 60 / 5 = 12 corners of 11214.
    game.lsg[game.task_no] = 20;
    print_to("term", "\n\n\n  Wie viele Flächen hat das Ikosaeder? ");
    show_icosahedron();
}

void task_11208() {
    game.lsg[game.task_no] = 8;
    print_to("term", "\n\n\n  Wie viele Ecken hat der Quader? ");
    show_cuboid();
}

void task_11209() {
    game.lsg[game.task_no] = 5;
    print_to("term", "\n\n\n  Wie viele Ecken hat die Pyramide? ");
    show_square_pyramid();
}

void task_11210() {
    // The two circles of the cylinder have no corner. Zero is a real answer here, as it is for the
    // sphere, so a 0 in lsg must not be taken to mean that no answer was set.
    game.lsg[game.task_no] = 0;
    print_to("term", "\n\n\n  Wie viele Ecken hat der Zylinder? ");
    show_cylinder();
}

void task_11211() {
    // The tip counts as the one corner.
    game.lsg[game.task_no] = 1;
    print_to("term", "\n\n\n  Wie viele Ecken hat der Kegel? ");
    show_cone();
}

void task_11212() {
    game.lsg[game.task_no] = 4;
    print_to("term", "\n\n\n  Wie viele Ecken hat das Tetraeder? ");
    show_tetrahedron();
}

void task_11213() {
    game.lsg[game.task_no] = 6;
    print_to("term", "\n\n\n  Wie viele Ecken hat das Oktaeder? ");
    show_octahedron();
}

void task_11214() {
    game.lsg[game.task_no] = 12;
    print_to("term", "\n\n\n  Wie viele Ecken hat das Ikosaeder? ");
    show_icosahedron();
}

void task_11215() {
    // Four edges around the bottom, four around the top and four upright ones.
    game.lsg[game.task_no] = 12;
    print_to("term", "\n\n\n  Wie viele Kanten hat der Quader? ");
    show_cuboid();
}

void task_11216() {
    // Four edges around the base and four that rise to the tip.
    game.lsg[game.task_no] = 8;
    print_to("term", "\n\n\n  Wie viele Kanten hat die Pyramide? ");
    show_square_pyramid();
}

void task_11217() {
    // The circles where the top and bottom discs meet the curved side; the outline drawn at the
    // left and right is no edge.
    game.lsg[game.task_no] = 2;
    print_to("term", "\n\n\n  Wie viele Kanten hat der Zylinder? ");
    show_cylinder();
}

void task_11218() {
    game.lsg[game.task_no] = 1;
    print_to("term", "\n\n\n  Wie viele Kanten hat der Kegel? ");
    show_cone();
}

void task_11219() {
    game.lsg[game.task_no] = 6;
    print_to("term", "\n\n\n  Wie viele Kanten hat das Tetraeder? ");
    show_tetrahedron();
}

void task_11220() {
    // Eight triangles with three sides each, every edge shared by two: 8 * 3 / 2 = 12.
    game.lsg[game.task_no] = 12;
    print_to("term", "\n\n\n  Wie viele Kanten hat das Oktaeder? ");
    show_octahedron();
}

void task_11221() {
    game.lsg[game.task_no] = 30;
    print_to("term", "\n\n\n  Wie viele Kanten hat das Ikosaeder? ");
    show_icosahedron();
}

void task_11222() {
    // Twelve pentagons have 60 sides, and two meet in each edge: 60 / 2 = 30. Three pentagons meet
    // in each corner, which gives the 60 / 3 = 20 of 11223.
    game.lsg[game.task_no] = 30;
    print_to("term", "\n\n\n  Wie viele Kanten hat das Dodekaeder? ");
    show_dodecahedron();
}

void task_11223() {
    game.lsg[game.task_no] = 20;
    print_to("term", "\n\n\n  Wie viele Ecken hat das Dodekaeder? ");
    show_dodecahedron();
}

void task_11224() {
    game.lsg[game.task_no] = 12;
    print_to("term", "\n\n\n  Wie viele Flächen hat das Dodekaeder? ");
    show_dodecahedron();
}

void task_11225() {
    game.lsg[game.task_no] = 0;
    print_to("term", "\n\n\n  Wie viele Kanten hat die Kugel? ");
    show_sphere();
}

void task_11226() {
    game.lsg[game.task_no] = 0;
    print_to("term", "\n\n\n  Wie viele Ecken hat die Kugel? ");
    show_sphere();
}

void task_11227() {
    // The whole curved surface counts as one face, in line with the curved sides of the cylinder
    // and the cone.
    game.lsg[game.task_no] = 1;
    print_to("term", "\n\n\n  Wie viele Flächen hat die Kugel? ");
    show_sphere();
}

// ---------------------------------------------------------------- difficulty 3: angles and
// lines

void task_11301() {
    ask_figure(panel::angles_lines, line_kind::acute_angle);
    print_to("term", "\n\n\n  Klicke auf den spitzen Winkel! ");
}

void task_11302() {
    ask_figure(panel::angles_lines, line_kind::right_angle);
    print_to("term", "\n\n\n  Klicke auf den rechten Winkel! ");
}

void task_11303() {
    ask_figure(panel::angles_lines, line_kind::obtuse_angle);
    print_to("term", "\n\n\n  Klicke auf den stumpfen Winkel! ");
}

void task_11304() {
    ask_figure(panel::angles_lines, line_kind::three_parallels);
    print_to("term", "\n\n\n  Klicke auf die drei parallelen Geraden! ");
}

// The text describes the lines by their crossings instead of naming them: the transversal meets
// each of the two parallels once, which makes two points.
void task_11305() {
    ask_figure(panel::angles_lines, line_kind::parallels_and_transversal);
    print_to("term", "\n\n\n  Klicke auf die Geraden mit zwei Schnittpunkten! ");
}

// Three lines form three pairs, and each pair crosses at a point of its own, hence three points.
void task_11306() {
    ask_figure(panel::angles_lines, line_kind::three_crossing_lines);
    print_to("term", "\n\n\n  Klicke auf die Geraden mit drei Schnittpunkten! ");
}

// Each row: its TaskId, its function, and its title for parents and teachers.
constexpr TaskTypeRow rows[] = {
    // difficulty 1: click the flat shape or the solid
    {11101, task_11101, "Das Quadrat finden"},
    {11102, task_11102, "Das Rechteck finden"},
    {11103, task_11103, "Das Dreieck finden"},
    {11104, task_11104, "Das Trapez finden"},
    {11105, task_11105, "Den Drachen finden"},
    {11106, task_11106, "Die Raute finden"},
    {11107, task_11107, "Den Quader finden"},
    {11108, task_11108, "Das Tetraeder finden"},
    {11109, task_11109, "Das Oktaeder finden"},
    {11110, task_11110, "Die Pyramide finden"},
    {11111, task_11111, "Den Kegel finden"},
    {11112, task_11112, "Den Zylinder finden"},
    // difficulty 2: faces, corners and edges of a solid
    {11201, task_11201, "Flächen des Quaders"},
    {11202, task_11202, "Flächen der Pyramide"},
    {11203, task_11203, "Flächen des Zylinders"},
    {11204, task_11204, "Flächen des Kegels"},
    {11205, task_11205, "Flächen des Tetraeders"},
    {11206, task_11206, "Flächen des Oktaeders"},
    {11207, task_11207, "Flächen des Ikosaeders"},
    {11208, task_11208, "Ecken des Quaders"},
    {11209, task_11209, "Ecken der Pyramide"},
    {11210, task_11210, "Ecken des Zylinders"},
    {11211, task_11211, "Ecken des Kegels"},
    {11212, task_11212, "Ecken des Tetraeders"},
    {11213, task_11213, "Ecken des Oktaeders"},
    {11214, task_11214, "Ecken des Ikosaeders"},
    {11215, task_11215, "Kanten des Quaders"},
    {11216, task_11216, "Kanten der Pyramide"},
    {11217, task_11217, "Kanten des Zylinders"},
    {11218, task_11218, "Kanten des Kegels"},
    {11219, task_11219, "Kanten des Tetraeders"},
    {11220, task_11220, "Kanten des Oktaeders"},
    {11221, task_11221, "Kanten des Ikosaeders"},
    {11222, task_11222, "Kanten des Dodekaeders"},
    {11223, task_11223, "Ecken des Dodekaeders"},
    {11224, task_11224, "Flächen des Dodekaeders"},
    {11225, task_11225, "Kanten der Kugel"},
    {11226, task_11226, "Ecken der Kugel"},
    {11227, task_11227, "Flächen der Kugel"},
    // difficulty 3: click the angle or the lines
    {11301, task_11301, "Den spitzen Winkel finden"},
    {11302, task_11302, "Den rechten Winkel finden"},
    {11303, task_11303, "Den stumpfen Winkel finden"},
    {11304, task_11304, "Drei parallele Geraden finden"},
    {11305, task_11305, "Geraden mit zwei Schnittpunkten"},
    {11306, task_11306, "Geraden mit drei Schnittpunkten"},
};
// Runs at compile time, which is why rows is constexpr: a table that fails the check stops the
// build. In the ids the first two digits are the level, the third the difficulty and the last two
// a running number, so 11207 is task 7 of difficulty 2.
static_assert(rows_belong_to_level(rows, 11));

// The titles of difficulties 1, 2 and 3, from what their task types ask.
constexpr CellTitles cell_titles = {
    "Flächen und Körper erkennen",
    "Ecken, Kanten, Flächen",
    "Winkel und Geraden",
};
// Takes the rows as well as the titles, so both tables have to be known at compile time. The
// titles are listed by difficulty, and their order must match the third digit of the ids.
static_assert(titles_are_given(rows, cell_titles));

// The school year, and how the tasks of each difficulty are answered and timed.
constexpr LevelFacts facts = {
    .school_year = 4,
    .cells = {
        {.answer = AnswerKind::figure, .seconds = 10, .initial_seconds = 3},
        {.answer = AnswerKind::sorted_numbers, .seconds = 10, .initial_seconds = 10},
        {.answer = AnswerKind::figure, .seconds = 10, .initial_seconds = 20},
    },
};
// The cells also stand in the order of the difficulties. The first and third use
// AnswerKind::figure because their tasks go through ask_figure; the second expects a number, so a
// task moved to another difficulty must suit the answer kind there.
static_assert(facts_are_sound(facts));

}  // namespace

// The tables have internal linkage, so the tables of other levels can use the same names, and
// these three functions hand them out. The span is only a view, but it stays valid because rows
// lives as long as the program.
std::span<const TaskTypeRow> task_types_level_11() { return rows; }
// Returns a reference to the constant itself, which lives as long as the program, so callers may
// keep it.
const CellTitles& cell_titles_level_11() { return cell_titles; }
const LevelFacts& facts_level_11() { return facts; }
