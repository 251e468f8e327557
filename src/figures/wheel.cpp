// The lottery wheel: a pointer on top, a double ring, and red spokes that cut it into numbered
// sectors of unequal size. The ring is walked in steps of 0.01 radians clockwise from the
// rightmost point; a kind names the steps where a spoke ends and the numbers printed there.
#include <cmath>

#include "figures/figures.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

constexpr double pi = 3.141593;
constexpr double angle_step = 0.01;
constexpr int first_kind = 1;
constexpr int last_kind = 10;

struct WheelLabel {
    int number;
    int dx, dy;                       // from the spoke's point on the ring to the label's corner
};

struct WheelSpoke {
    int step;                         // ring step whose point the spoke starts from
    WheelLabel labels[2];
    int label_count;
};

struct WheelKind {
    WheelSpoke spokes[5];             // besides the spoke at step 1, which every kind has
};

// Each number lands in the sector that ends at its own spoke; a 6 in the last sector.
constexpr WheelKind wheel_kinds[last_kind] = {
    {{{161, {{1, 30, -70}}, 1}, {252, {{2, 40, -10}}, 1}, {378, {{3, 10, 25}}, 1},
      {504, {{4, -50, 20}}, 1}, {630, {{5, -50, -50}}, 1}}},
    {{{126, {{1, 10, -70}}, 1}, {287, {{2, 50, -10}}, 1}, {378, {{3, 10, 25}}, 1},
      {504, {{4, -50, 20}}, 1}, {630, {{5, -50, -50}}, 1}}},
    {{{126, {{1, 10, -70}}, 1}, {252, {{2, 50, -10}}, 1}, {423, {{3, -10, 50}}, 1},
      {504, {{4, -40, 30}}, 1}, {630, {{5, -50, -50}}, 1}}},
    {{{126, {{1, 10, -70}}, 1}, {252, {{2, 50, -10}}, 1}, {378, {{3, 0, 45}}, 1},
      {544, {{4, -70, 0}}, 1}, {630, {{5, -40, -40}}, 1}}},
    {{{126, {{1, 10, -70}}, 1}, {252, {{2, 50, -10}}, 1}, {378, {{3, 0, 45}}, 1},
      {459, {{4, -35, 20}}, 1}, {630, {{5, -60, -50}}, 1}}},
    {{{100, {{1, 10, -70}}, 1}, {252, {{2, 50, -10}}, 1}, {378, {{3, 0, 45}}, 1},
      {459, {{4, -35, 20}}, 1}, {630, {{5, -60, -50}}, 1}}},
    {{{80, {{1, -10, -55}, {6, -10, -100}}, 2}, {160, {{2, 20, -40}}, 1},
      {300, {{3, 30, 15}}, 1}, {360, {{4, 5, 15}}, 1}, {550, {{5, -70, 0}}, 1}}},
    {{{40, {{1, -15, -35}, {6, -30, -80}}, 2}, {220, {{2, 50, -40}}, 1},
      {330, {{3, 30, 15}}, 1}, {440, {{4, -30, 30}}, 1}, {550, {{5, -60, 0}}, 1}}},
    {{{40, {{1, -15, -35}, {6, -30, -80}}, 2}, {160, {{2, 30, -60}}, 1},
      {330, {{3, 35, 25}}, 1}, {440, {{4, -30, 30}}, 1}, {550, {{5, -60, 0}}, 1}}},
    {{{40, {{1, -15, -35}, {6, -60, -90}}, 2}, {160, {{2, 30, -60}}, 1},
      {240, {{3, 35, -25}}, 1}, {280, {{4, 10, -5}}, 1}, {400, {{5, -10, 30}}, 1}}},
};

using palette::black;
using palette::red;

struct Point {
    int x, y;
};

// Zero degrees is the rightmost point; the angle grows clockwise on the screen.
double ring_angle(int degrees) { return degrees * 2 * pi / 360 + pi / 2; }

Point ring_point(int cx, int cy, double radius, double angle) {
    return {static_cast<int>(cx + radius * std::sin(angle)),
            static_cast<int>(cy - radius * std::cos(angle))};
}

// The red bar, five pixels wide, whose tip points down at the wheel's top.
void draw_pointer(int cx, int cy, int radius) {
    const int top = cy - radius - 25;
    draw_line(cx, cy - radius - 3, cx, top, red);
    draw_line(cx + 1, cy - radius - 4, cx + 1, top, red);
    draw_line(cx - 1, cy - radius - 4, cx - 1, top, red);
    draw_line(cx + 2, cy - radius - 5, cx + 2, top, red);
    draw_line(cx - 2, cy - radius - 5, cx - 2, top, red);
}

const WheelSpoke* spoke_at(const WheelKind& kind, int step) {
    for (const WheelSpoke& spoke : kind.spokes)
        if (spoke.step == step) return &spoke;
    return nullptr;
}

// The spoke runs from the centre out, so the ring walk goes on from its own point.
void draw_spoke(int cx, int cy, Point at, const WheelSpoke* spoke) {
    draw_line(cx, cy, at.x, at.y, red);
    if (spoke == nullptr) return;
    for (int i = 0; i < spoke->label_count; ++i) {
        const WheelLabel& label = spoke->labels[i];
        draw_number_label(at.x + label.dx, at.y + label.dy, label.number);
    }
}

// One walk around the ring in black; a kind also gets its spokes and labels on the way.
void walk_ring(int cx, int cy, double radius, double from, double to, const WheelKind* kind) {
    for (int step = 1;; ++step) {
        const double angle = from + angle_step * (step - 1);
        if (angle > to) break;
        const Point at = ring_point(cx, cy, radius, angle);
        if (step == 1)
            draw_line(at.x, at.y, at.x, at.y, black);
        else
            line_to(at.x, at.y, black);
        if (kind == nullptr) continue;
        const WheelSpoke* spoke = spoke_at(*kind, step);
        if (step == 1 || spoke != nullptr) draw_spoke(cx, cy, at, spoke);
    }
}

}  // namespace

void draw_wheel(int cx, int cy, int radius, int from_deg, int to_deg, int kind) {
    const double from = ring_angle(from_deg);
    const double to = ring_angle(to_deg) + angle_step;
    draw_pointer(cx, cy, radius);
    walk_ring(cx, cy, radius + 1, from, to, nullptr);
    if (kind < first_kind || kind > last_kind) return;
    walk_ring(cx, cy, radius, from, to, &wheel_kinds[kind - 1]);
}
