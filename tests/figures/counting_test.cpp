// Counting figures read back from their pixels: the lines a grid, triangle or block shows
// against the sizes the routine returned, and the lottery wheel's sectors and numbers.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "figures_fixture.h"
#include "tasks/tasks.h"

using namespace figure_test;

namespace {

constexpr int blue = 0x0000ff;
constexpr int light_blue = 0x9696ff;
constexpr int red = 0xff0000;

int pixel(int x, int y) { return area_pixel(game.main_area, x, y); }
bool inked(int x, int y) { return pixel(x, y) != white; }

// A straight run of coloured pixels: its fixed coordinate and where it starts and ends.
struct Line {
    int at, from, to;
};

// The part of the area the figures are drawn into.
constexpr int scan_width = 700;
constexpr int scan_height = 500;

// Vertical (or horizontal) runs of coloured pixels longer than min_length: the lines of a
// figure, as opposed to the few pixels a slanted line leaves in one column or row.
std::vector<Line> long_lines(bool vertical, int min_length) {
    std::vector<Line> lines;
    const int outer = vertical ? scan_width : scan_height;
    const int inner = vertical ? scan_height : scan_width;
    for (int a = 0; a < outer; ++a) {
        int start = -1;
        for (int b = 0; b <= inner; ++b) {
            const bool on = b < inner && (vertical ? inked(a, b) : inked(b, a));
            if (on && start < 0) start = b;
            if (!on && start >= 0) {
                if (b - start >= min_length) lines.push_back({a, start, b - 1});
                start = -1;
            }
        }
    }
    return lines;
}

int count_starting_at(const std::vector<Line>& lines, int from) {
    int count = 0;
    for (const Line& line : lines) count += line.from == from;
    return count;
}

int count_starting_after(const std::vector<Line>& lines, int from) {
    int count = 0;
    for (const Line& line : lines) count += line.from > from;
    return count;
}

bool near_colour(int x, int y, int colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (pixel(x + dx, y + dy) == colour) return true;
    return false;
}

class CountingFigures : public FigureTest {};

// ---------------------------------------------------------------- grid of unit squares

TEST_F(CountingFigures, GridShowsTheColumnsAndRowsItReturns) {
    struct GridCase {
        int x, y, cell;
        std::vector<int> draws;
        int columns, rows;
    };
    const GridCase cases[] = {
        {250, 150, 20, {3, 4}, 4, 5}, {250, 150, 20, {0, 0}, 1, 1},
        {250, 150, 20, {8, 8}, 9, 9}, {100, 60, 30, {1, 9}, 2, 1},
        {250, 150, 20, {9, 7}, 1, 8},
    };
    for (const GridCase& c : cases) {
        clear();
        script_random(c.draws);
        const GridSize size = draw_grid_rectangle(c.x, c.y, c.cell);
        EXPECT_EQ(size.columns, c.columns);
        EXPECT_EQ(size.rows, c.rows);
        const std::vector<Line> verticals = long_lines(true, c.cell + 1);
        const std::vector<Line> horizontals = long_lines(false, c.cell + 1);
        EXPECT_EQ(static_cast<int>(verticals.size()), size.columns + 1) << c.columns;
        EXPECT_EQ(static_cast<int>(horizontals.size()), size.rows + 1) << c.rows;
        // The border is black and covers the blue lines that end on it.
        for (const Line& line : verticals) {
            const bool border = line.at == verticals.front().at || line.at == verticals.back().at;
            EXPECT_EQ(pixel(line.at, (line.from + line.to) / 2 + 1), border ? black : blue)
                << "vertical line at " << line.at;
        }
        for (const Line& line : horizontals) {
            const bool border =
                line.at == horizontals.front().at || line.at == horizontals.back().at;
            EXPECT_EQ(pixel((line.from + line.to) / 2 + 1, line.at), border ? black : blue)
                << "horizontal line at " << line.at;
        }
    }
}

// ---------------------------------------------------------------- triangles over a grid

enum Side { top, left, right, bottom };

struct TriangleCase {
    bool square;                 // draw_grid_square_triangle, else the rectangle one
    std::vector<int> draws;
    int columns, rows;
    std::set<Side> legs;         // the black sides; the others stay light blue
    bool falling;                // hypotenuse from top left to bottom right
};

TEST_F(CountingFigures, TriangleStandsOverTheGridItReturns) {
    const TriangleCase cases[] = {
        {true, {3, 0}, 8, 8, {top, left}, false},
        {true, {0, 1}, 2, 2, {left, bottom}, true},
        {true, {5, 2}, 4, 4, {bottom, right}, false},
        {false, {1, 7, 0}, 4, 9, {top, left}, false},
        {false, {3, 0, 1}, 8, 2, {left, bottom}, true},
        {false, {0, 7, 2}, 2, 9, {bottom, right}, false},
    };
    const int x = 250, y = 150, cell = 20;
    for (const TriangleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        clear();
        script_random(c.draws);
        const GridSize size = c.square ? draw_grid_square_triangle(x, y, cell)
                                       : draw_grid_rectangle_triangle(x, y, cell);
        EXPECT_EQ(scripted_random_left(), 0);
        EXPECT_EQ(size.columns, c.columns);
        EXPECT_EQ(size.rows, c.rows);
        EXPECT_EQ(static_cast<int>(long_lines(true, cell + 1).size()), size.columns + 1);
        EXPECT_EQ(static_cast<int>(long_lines(false, cell + 1).size()), size.rows + 1);
        const int w = cell * size.columns, h = cell * size.rows;
        const std::map<Side, std::pair<int, int>> side_middles = {
            {top, {x + w / 2 + 1, y}}, {left, {x, y + h / 2 + 1}},
            {right, {x + w, y + h / 2 + 1}}, {bottom, {x + w / 2 + 1, y + h}}};
        for (const auto& [side, at] : side_middles)
            EXPECT_EQ(pixel(at.first, at.second), c.legs.count(side) ? black : light_blue)
                << "side " << side;
        EXPECT_EQ(pixel(x + cell / 2, y + cell / 2 + 3), white) << "cells are not filled";
        // The hypotenuse runs through the grid's centre and a quarter of the way along it.
        EXPECT_TRUE(near_colour(x + w / 2, y + h / 2, black));
        const int quarter_x = c.falling ? x + w / 4 : x + 3 * w / 4;
        EXPECT_TRUE(near_colour(quarter_x, y + h / 4, black));
        const int other_quarter_x = c.falling ? x + 3 * w / 4 : x + w / 4;
        EXPECT_FALSE(near_colour(other_quarter_x, y + h / 4 + 3, black));
    }
}

// ---------------------------------------------------------------- block of unit cubes

TEST_F(CountingFigures, BlockShowsTheColumnsRowsAndLayersItReturns) {
    struct BlockCase {
        std::vector<int> draws;
        int columns, rows, layers;
    };
    const BlockCase cases[] = {
        {{0, 4, 2}, 2, 6, 3}, {{4, 0, 0}, 6, 2, 1}, {{2, 2, 1}, 4, 4, 2}, {{1, 3, 3}, 3, 5, 1},
    };
    const int x = 250, y = 150, cell = 20;
    for (const BlockCase& c : cases) {
        clear();
        script_random(c.draws);
        const BlockSize size = draw_cube_block(x, y, cell);
        EXPECT_EQ(size.columns, c.columns);
        EXPECT_EQ(size.rows, c.rows);
        EXPECT_EQ(size.layers, c.layers);
        // Front face lines start on its top and left side; the depth lines start further back.
        const std::vector<Line> verticals = long_lines(true, cell + 1);
        const std::vector<Line> horizontals = long_lines(false, cell + 1);
        EXPECT_EQ(count_starting_at(verticals, y), size.columns + 1);
        EXPECT_EQ(count_starting_at(horizontals, x), size.rows + 1);
        EXPECT_EQ(static_cast<int>(verticals.size()) - count_starting_at(verticals, y),
                  size.layers) << "verticals of the right face";
        EXPECT_EQ(count_starting_after(horizontals, x), size.layers) << "lines across the top";
        for (const Line& line : verticals) EXPECT_EQ(pixel(line.at, line.from + 1), black);
        // The depth is half a cell per layer: the top face's back corners end there.
        const int depth = cell * c.layers / 2, width = cell * c.columns;
        EXPECT_EQ(pixel(x + depth - 1, y - depth + 1), black);
        EXPECT_EQ(pixel(x + depth + 1, y - depth - 1), white);
        EXPECT_EQ(pixel(x + width + depth + 1, y - depth - 1), white);
        EXPECT_EQ(pixel(x + width + depth + 1, y - depth), white);
    }
}

TEST_F(CountingFigures, CountingTasksCountWhatTheFigureShows) {
    struct TaskCase {
        int id;
        std::vector<int> draws;
    };
    const TaskCase cases[] = {{12101, {6, 2}}, {12102, {3, 1, 2}}, {12103, {2, 1}},
                              {12104, {1, 5, 0}}};
    for (const TaskCase& c : cases) {
        clear();
        game.task_count = 12;
        game.task_no = 2;
        script_random(c.draws);
        generate_task(c.id);
        const int columns = count_starting_at(long_lines(true, 21), 150) - 1;
        const int rows = count_starting_at(long_lines(false, 21), 250) - 1;
        const std::vector<Line> verticals = long_lines(true, 21);
        const int layers = static_cast<int>(verticals.size()) - (columns + 1);
        const int cells = columns * rows;
        const int expected = c.id == 12101 ? cells : c.id == 12102 ? cells * layers : cells / 2;
        EXPECT_EQ(game.lsg[2], expected) << c.id;
    }
}

// ---------------------------------------------------------------- the die net

TEST_F(CountingFigures, DieNetIsACrossOfSixSquares) {
    draw_cube_net(100, 120, 50);
    EXPECT_EQ(static_cast<int>(long_lines(true, 100).size()), 2) << "x = 150 and 200 span three";
    const std::vector<Line> verticals = long_lines(true, 40);
    std::set<int> columns;
    for (const Line& line : verticals) columns.insert(line.at);
    EXPECT_EQ(columns, (std::set<int>{100, 150, 200, 250, 300}));
    const Probe net[] = {{75, -50, black}, {75, 100, black}, {200, 25, black}, {25, -25, white},
                         {125, 75, white}, {75, -25, white}, {75, 75, white}};
    expect_probes(100, 120, net, "die net");
}

// ---------------------------------------------------------------- the lottery wheel

constexpr int wheel_x = 250, wheel_y = 200, wheel_radius = 90;
constexpr double two_pi = 6.283185307179586;

// Angles (clockwise from the rightmost point) of the red spokes, read on a circle around the
// centre.
std::vector<double> spoke_angles() {
    constexpr int samples = 6000;
    constexpr double radius = 30;
    std::vector<bool> on(samples);
    for (int i = 0; i < samples; ++i) {
        const double angle = two_pi * i / samples;
        on[i] = pixel(static_cast<int>(std::lround(wheel_x + radius * std::cos(angle))),
                      static_cast<int>(std::lround(wheel_y + radius * std::sin(angle)))) == red;
    }
    // Start the walk at a gap so a spoke across the rightmost point is not split.
    int gap = 0;
    while (gap < samples && on[gap]) ++gap;
    std::vector<double> angles;
    int start = -1;
    for (int k = 1; k <= samples; ++k) {
        const int i = (gap + k) % samples;
        if (on[i] && start < 0) start = gap + k;
        if (!on[i] && start >= 0) {
            const double middle = (start + gap + k - 1) / 2.0;
            angles.push_back(std::fmod(two_pi * middle / samples + two_pi, two_pi));
            start = -1;
        }
    }
    std::sort(angles.begin(), angles.end());
    return angles;
}

// Black pixels well inside the ring: the printed numbers.
std::vector<std::pair<int, int>> label_pixels() {
    std::vector<std::pair<int, int>> pixels;
    for (int x = wheel_x - wheel_radius; x <= wheel_x + wheel_radius; ++x)
        for (int y = wheel_y - wheel_radius; y <= wheel_y + wheel_radius; ++y)
            if (std::hypot(x - wheel_x, y - wheel_y) < wheel_radius - 3 && pixel(x, y) == black)
                pixels.push_back({x, y});
    return pixels;
}

double clockwise_angle(int x, int y) {
    return std::fmod(std::atan2(y - wheel_y, x - wheel_x) + two_pi, two_pi);
}

// The glyph as rows of '#' and '.', cut to its bounding box.
std::string glyph(const std::vector<std::pair<int, int>>& pixels) {
    int x0 = 99999, y0 = 99999, x1 = -1, y1 = -1;
    for (const auto& [x, y] : pixels) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    std::string text;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) text += pixel(x, y) == black ? '#' : '.';
        text += '\n';
    }
    return text;
}

// What draw_number_label prints for 1..6, read from a clean area.
std::map<std::string, int> digit_glyphs() {
    std::map<std::string, int> glyphs;
    for (int digit = 1; digit <= 6; ++digit) {
        select_area(game.main_area);
        clear_area(white);
        draw_number_label(600, 100, digit);
        std::vector<std::pair<int, int>> pixels;
        for (int x = 590; x < 650; ++x)
            for (int y = 90; y < 150; ++y)
                if (pixel(x, y) == black) pixels.push_back({x, y});
        glyphs[glyph(pixels)] = digit;
    }
    return glyphs;
}

// Each number stands in its own sector, counted clockwise from the rightmost spoke, and the
// wheel task's answer is the number of the largest sector.
TEST_F(CountingFigures, WheelNumbersItsSectorsAndTheTaskNamesTheLargest) {
    const std::map<std::string, int> glyphs = digit_glyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    for (int kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        clear();
        game.task_count = 12;
        game.task_no = 4;
        script_random({kind - 1});
        generate_task(12214);
        const std::vector<double> spokes = spoke_angles();
        ASSERT_EQ(static_cast<int>(spokes.size()), kind <= 6 ? 5 : 6);
        EXPECT_LT(spokes.front(), 0.02) << "the first spoke points right";
        int largest = 0;
        double largest_size = 0;
        const std::vector<std::pair<int, int>> labels = label_pixels();
        for (size_t i = 0; i < spokes.size(); ++i) {
            const double from = spokes[i];
            const double to = i + 1 < spokes.size() ? spokes[i + 1] : two_pi;
            if (to - from > largest_size) {
                largest_size = to - from;
                largest = static_cast<int>(i) + 1;
            }
            std::vector<std::pair<int, int>> inside;
            for (const auto& [x, y] : labels) {
                const double angle = clockwise_angle(x, y);
                if (angle > from && angle < to) inside.push_back({x, y});
            }
            ASSERT_FALSE(inside.empty()) << "sector " << i + 1 << " has no number";
            const auto found = glyphs.find(glyph(inside));
            ASSERT_NE(found, glyphs.end()) << "sector " << i + 1 << " shows\n" << glyph(inside);
            EXPECT_EQ(found->second, static_cast<int>(i) + 1) << "sector " << i + 1;
        }
        EXPECT_EQ(game.lsg[4], largest);
    }
}

TEST_F(CountingFigures, WheelPointerIsAFiveWideRedBarAboveTheTop) {
    draw_wheel(wheel_x, wheel_y, wheel_radius, 0, 360, 3);
    const int top = wheel_y - wheel_radius;
    const Probe pointer[] = {{0, -3, red},    {0, -25, red},   {2, -5, red},    {-2, -25, red},
                             {1, -4, red},    {-1, -4, red},   {0, -26, white}, {3, -15, white},
                             {-3, -15, white}, {2, -4, white}, {0, -2, white}};
    expect_probes(wheel_x, top, pointer, "pointer");
}

// Without a known kind there are no spokes, no inner ring and no numbers.
TEST_F(CountingFigures, UnknownWheelKindDrawsOnlyPointerAndOuterRing) {
    // Coloured pixels at a distance from the centre in [from, to).
    auto pixels_between = [](double from, double to) {
        int count = 0;
        for (int x = wheel_x - wheel_radius - 2; x <= wheel_x + wheel_radius + 2; ++x)
            for (int y = wheel_y - wheel_radius - 2; y <= wheel_y + wheel_radius + 2; ++y) {
                const double distance = std::hypot(x - wheel_x, y - wheel_y);
                count += distance >= from && distance < to && inked(x, y);
            }
        return count;
    };
    // The outer ring's points lie at most 1.5 pixels inside its radius, the inner ring's
    // further in.
    auto inner_pixels = [&] { return pixels_between(0, wheel_radius - 0.5); };
    for (int kind : {0, 11, -1}) {
        clear();
        draw_wheel(wheel_x, wheel_y, wheel_radius, 0, 360, kind);
        EXPECT_EQ(inner_pixels(), 0) << kind;
        EXPECT_GT(pixels_between(wheel_radius - 0.5, wheel_radius + 1.5), 400)
            << "outer ring, " << kind;
        EXPECT_EQ(pixel(wheel_x, wheel_y - wheel_radius - 10), red) << "pointer, " << kind;
    }
    clear();
    draw_wheel(wheel_x, wheel_y, wheel_radius, 0, 360, 1);
    EXPECT_GT(inner_pixels(), 500);
}

}  // namespace
