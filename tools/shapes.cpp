// Simple friendly shapes the pictures are built from.
#include "shapes.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {
constexpr double pi = 3.141592653589793;

// The painter keeps its pen and brush between calls and most shapes leave theirs set on return.
// Each shape therefore sets the pen or brush it needs before drawing; skip that, and it inherits
// whatever the previous shape used.
void no_outline(QPainter& p) { p.setPen(Qt::NoPen); }
}  // namespace

// A new QImage holds uninitialised pixels, so the fill is needed before anything is painted. RGB32
// has no alpha channel: translucent colours blend with what is already there.
QImage blank_picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Spans the full width of the paint device but only the given height, so a scene can put ground
// below it. It covers what lies beneath, so it belongs first.
void sky(QPainter& p, QColor top, QColor bottom, int height) {
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    no_outline(p);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, p.device()->width(), height));
}

// Painted back to front: halo, rays, then the solid disc. With r = 100 the halo reaches 220 from
// the centre and the rays run from 120 to 155.
void sun(QPainter& p, QPointF c, double r, QColor colour) {
    QRadialGradient glow(c, r * 2.2);
    QColor halo = colour;
    halo.setAlpha(110);
    glow.setColorAt(0, halo);
    // The outer stop is fully transparent, so the halo fades into the sky instead of ending in a
    // visible rim.
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    no_outline(p);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    p.setPen(QPen(colour, r * 0.12, Qt::SolidLine, Qt::RoundCap));
    // Twelve steps of pi/6 (30 degrees) make one full turn.
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        p.drawLine(QPointF(c.x() + std::cos(a) * r * 1.2, c.y() + std::sin(a) * r * 1.2),
                   QPointF(c.x() + std::cos(a) * r * 1.55, c.y() + std::sin(a) * r * 1.55));
    }
    // Without this the disc would be outlined with the thick ray pen.
    no_outline(p);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// Four overlapping ellipses in one opaque colour merge without seams. Together they reach 0.9 s to
// either side, 0.7 s above the centre and 0.45 s below it.
void cloud(QPainter& p, QPointF c, double s) {
    no_outline(p);
    p.setBrush(QColor(250, 250, 255));
    p.drawEllipse(c, s * 0.9, s * 0.45);
    p.drawEllipse(c + QPointF(-s * 0.45, s * 0.05), s * 0.45, s * 0.38);
    p.drawEllipse(c + QPointF(s * 0.2, -s * 0.25), s * 0.5, s * 0.45);
    p.drawEllipse(c + QPointF(-s * 0.25, -s * 0.2), s * 0.35, s * 0.35);
}

// The hill is a whole circle whose highest point is top_y. For width 400 and top_y 300 the centre
// is at y = 500 and the bottom at 700, so whatever should hide the lower part must be painted
// later.
void hill(QPainter& p, double cx, double top_y, double width, QColor colour) {
    // The gradient ends at the circle's centre; below that the plain colour simply continues.
    QLinearGradient g(0, top_y, 0, top_y + width * 0.5);
    g.setColorAt(0, colour.lighter(115));
    g.setColorAt(1, colour);
    no_outline(p);
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, top_y + width * 0.5), width * 0.5, width * 0.5);
}

// The base is the foot of the trunk, and y grows downwards, so heights are subtracted. The crown
// tops out at 1.09 s; its lower edge at 0.41 s overlaps the trunk, which is 0.55 s tall.
void tree(QPainter& p, QPointF base, double s, QColor leaves) {
    no_outline(p);
    p.setBrush(QColor(140, 95, 60));
    p.drawRect(QRectF(base.x() - s * 0.08, base.y() - s * 0.55, s * 0.16, s * 0.55));
    p.setBrush(leaves);
    p.drawEllipse(QPointF(base.x(), base.y() - s * 0.75), s * 0.38, s * 0.34);
    p.setBrush(leaves.lighter(112));
    p.drawEllipse(QPointF(base.x() - s * 0.22, base.y() - s * 0.6), s * 0.25, s * 0.22);
    p.drawEllipse(QPointF(base.x() + s * 0.22, base.y() - s * 0.62), s * 0.25, s * 0.22);
}

void pine(QPainter& p, QPointF base, double s, QColor needles) {
    no_outline(p);
    p.setBrush(QColor(130, 90, 60));
    p.drawRect(QRectF(base.x() - s * 0.05, base.y() - s * 0.2, s * 0.1, s * 0.2));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start 0.25 s apart but are 0.38 s tall, so each overlaps the one below by 0.13 s.
        // They narrow from a half width of 0.32 s to 0.18 s, and the last tip is 1.03 s above the
        // base.
        const double y = base.y() - s * (0.15 + tier * 0.25);
        const double half = s * (0.32 - tier * 0.07);
        QPolygonF t;
        t << QPointF(base.x() - half, y) << QPointF(base.x() + half, y)
          << QPointF(base.x(), y - s * 0.38);
        // A factor of 100 leaves the colour unchanged; the upper tiers get 108 and 116.
        p.setBrush(needles.lighter(100 + tier * 8));
        p.drawPolygon(t);
    }
}

// The point c is the middle of the blossom, not the foot of the stem, which hangs 2.2 s below it.
// The stem goes first so that the petals cover its upper end.
void flower(QPainter& p, QPointF c, double s, QColor petals, bool with_stem) {
    if (with_stem) {
        p.setPen(QPen(QColor(80, 170, 80), s * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, s * 2.2));
        no_outline(p);
        p.setBrush(QColor(100, 190, 90));
        p.drawEllipse(c + QPointF(s * 0.35, s * 1.3), s * 0.35, s * 0.15);
    }
    no_outline(p);
    p.setBrush(petals);
    // Six petals stand 60 degrees apart and reach 0.88 s from c. They stop 0.12 s short of the
    // middle, a gap the yellow centre drawn afterwards closes.
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        p.drawEllipse(c + QPointF(std::cos(a) * s * 0.5, std::sin(a) * s * 0.5), s * 0.38, s * 0.38);
    }
    p.setBrush(QColor(255, 215, 70));
    p.drawEllipse(c, s * 0.35, s * 0.35);
}

// Two arched strokes meet at c. A quadratic curve rises only half as high as its control point, so
// the wings peak at 0.3 s, not 0.6 s.
void bird(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(QColor(70, 70, 90), s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path(c + QPointF(-s, 0));
    path.quadTo(c + QPointF(-s * 0.5, -s * 0.6), c);
    path.quadTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s, 0));
    p.drawPath(path);
}

// The string is drawn first so that the knot hides its upper end. Its pen is 2 units wide whatever
// the size.
void balloon(QPainter& p, QPointF c, double s, QColor colour) {
    p.setPen(QPen(QColor(110, 110, 110), 2));
    QPainterPath string(c + QPointF(0, s * 1.2));
    string.cubicTo(c + QPointF(s * 0.3, s * 1.8), c + QPointF(-s * 0.3, s * 2.3), c + QPointF(0, s * 2.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    // The gradient is centred up and to the left of the middle, which puts the highlight there and
    // the darker shade on the opposite side.
    QRadialGradient shine(c + QPointF(-s * 0.3, -s * 0.4), s * 1.3);
    shine.setColorAt(0, colour.lighter(160));
    shine.setColorAt(0.35, colour);
    shine.setColorAt(1, colour.darker(115));
    no_outline(p);
    p.setBrush(shine);
    p.drawEllipse(c, s * 0.9, s * 1.15);
    QPolygonF knot;
    knot << c + QPointF(0, s * 1.1) << c + QPointF(-s * 0.12, s * 1.28) << c + QPointF(s * 0.12, s * 1.28);
    p.setBrush(colour.darker(110));
    p.drawPolygon(knot);
}

// Corners alternate between the outer and inner radius, pi / points apart. Five points give ten
// corners 36 degrees apart; a turn of -90 puts the first tip straight up, because y grows
// downwards.
void star(QPainter& p, QPointF c, double outer, double inner, int points, QColor colour,
          double turn_degrees) {
    QPolygonF shape;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn_degrees * pi / 180 + i * pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        shape << QPointF(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
    }
    // The outline scales with the star but never gets thinner than 1: outer 100 gives 5, outer 10
    // gives 1 instead of 0.5.
    p.setPen(QPen(colour.darker(125), std::max(1.0, outer * 0.05), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

// The path climbs from the bottom tip along the left side to the notch, then returns on the right
// with the same control points mirrored and in reverse order.
void heart(QPainter& p, QPointF c, double s, QColor colour) {
    QPainterPath path(c + QPointF(0, s * 0.9));
    path.cubicTo(c + QPointF(-s * 1.2, 0), c + QPointF(-s * 0.6, -s * 1.0), c + QPointF(0, -s * 0.35));
    path.cubicTo(c + QPointF(s * 0.6, -s * 1.0), c + QPointF(s * 1.2, 0), c + QPointF(0, s * 0.9));
    no_outline(p);
    p.setBrush(colour);
    p.drawPath(path);
}

void butterfly(QPainter& p, QPointF c, double s, QColor wings) {
    no_outline(p);
    // The sign mirrors every x offset, so both sides match.
    for (int side : {-1, 1}) {
        p.setBrush(wings);
        p.drawEllipse(c + QPointF(side * s * 0.55, -s * 0.35), s * 0.55, s * 0.45);
        p.setBrush(wings.lighter(125));
        p.drawEllipse(c + QPointF(side * s * 0.45, s * 0.35), s * 0.38, s * 0.32);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(c + QPointF(side * s * 0.6, -s * 0.4), s * 0.15, s * 0.15);
    }
    // The body comes after the wings to cover the line where they meet.
    p.setBrush(QColor(80, 60, 60));
    p.drawEllipse(c, s * 0.1, s * 0.55);
    p.setPen(QPen(QColor(80, 60, 60), s * 0.05));
    p.drawLine(c + QPointF(0, -s * 0.5), c + QPointF(-s * 0.25, -s * 0.85));
    p.drawLine(c + QPointF(0, -s * 0.5), c + QPointF(s * 0.25, -s * 0.85));
}

void fish(QPainter& p, QPointF c, double s, QColor body, bool facing_right) {
    // The sign flips every horizontal offset: the eye lies on the facing side, the tail opposite.
    const double d = facing_right ? 1 : -1;
    no_outline(p);
    QPolygonF tail;
    tail << c + QPointF(-d * s * 0.7, 0) << c + QPointF(-d * s * 1.2, -s * 0.45)
         << c + QPointF(-d * s * 1.2, s * 0.45);
    p.setBrush(body.darker(115));
    p.drawPolygon(tail);
    p.setBrush(body);
    p.drawEllipse(c, s * 0.8, s * 0.5);
    p.setBrush(body.lighter(130));
    p.drawEllipse(c + QPointF(-d * s * 0.1, s * 0.1), s * 0.25, s * 0.3);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(d * s * 0.45, -s * 0.12), s * 0.14, s * 0.14);
    // The pupil sits 0.03 s further forward than the white, so the fish looks ahead.
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(c + QPointF(d * s * 0.48, -s * 0.12), s * 0.07, s * 0.07);
}

void house(QPainter& p, QPointF base, double s, QColor walls, QColor roof) {
    no_outline(p);
    p.setBrush(walls);
    p.drawRect(QRectF(base.x() - s * 0.5, base.y() - s * 0.7, s, s * 0.7));
    QPolygonF top;
    // The eaves lie 0.02 s below the top of the walls, so no gap can show, and overhang them by
    // 0.12 s on each side.
    top << QPointF(base.x() - s * 0.62, base.y() - s * 0.68) << QPointF(base.x() + s * 0.62, base.y() - s * 0.68)
        << QPointF(base.x(), base.y() - s * 1.15);
    p.setBrush(roof);
    p.drawPolygon(top);
    p.setBrush(QColor(160, 110, 70));
    p.drawRect(QRectF(base.x() - s * 0.1, base.y() - s * 0.35, s * 0.2, s * 0.35));
    p.setBrush(QColor(170, 220, 255));
    p.drawRect(QRectF(base.x() - s * 0.38, base.y() - s * 0.55, s * 0.18, s * 0.16));
    p.drawRect(QRectF(base.x() + s * 0.2, base.y() - s * 0.55, s * 0.18, s * 0.16));
}

// The point c is the centre of the full circle, of which only the upper half is drawn. Keep radius
// above 5 * band, or the innermost arc has no size left.
void rainbow(QPainter& p, QPointF c, double radius, double band) {
    const QColor bands[] = {{255, 110, 110}, {255, 180, 90}, {255, 235, 110}, {130, 215, 120},
                            {120, 180, 250}, {170, 140, 230}};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const double r = radius - i * band;
        // One unit wider than the spacing, so neighbouring bands overlap and no background shows
        // between them.
        p.setPen(QPen(bands[i], band + 1, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
}

// The base is the middle of the hull's underside. The mast ends at deck height, 0.2 s up, and each
// sail keeps 0.02 s clear of it.
void boat(QPainter& p, QPointF base, double s, QColor hull, QColor sail) {
    no_outline(p);
    QPolygonF body;
    body << base + QPointF(-s * 0.6, -s * 0.2) << base + QPointF(s * 0.6, -s * 0.2)
         << base + QPointF(s * 0.4, 0) << base + QPointF(-s * 0.4, 0);
    p.setBrush(hull);
    p.drawPolygon(body);
    p.setBrush(QColor(120, 90, 60));
    p.drawRect(QRectF(base.x() - s * 0.02, base.y() - s * 1.1, s * 0.04, s * 0.9));
    QPolygonF cloth;
    cloth << base + QPointF(s * 0.04, -s * 1.05) << base + QPointF(s * 0.5, -s * 0.3)
          << base + QPointF(s * 0.04, -s * 0.3);
    p.setBrush(sail);
    p.drawPolygon(cloth);
    QPolygonF jib;
    jib << base + QPointF(-s * 0.04, -s * 0.9) << base + QPointF(-s * 0.04, -s * 0.3)
        << base + QPointF(-s * 0.4, -s * 0.3);
    p.setBrush(sail.lighter(115));
    p.drawPolygon(jib);
}

// Each tuft is three strokes fanning up from one root. Stroke lengths are fixed, so tufts near
// top_y rise up to 15 above it.
void grass_tufts(QPainter& p, Dice& dice, int top_y, int bottom_y, int count, QColor colour) {
    const int width = p.device()->width();
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double x = dice.between(0, width);
        const double y = dice.between(top_y, bottom_y);
        p.drawLine(QPointF(x, y), QPointF(x - 5, y - 12));
        p.drawLine(QPointF(x, y), QPointF(x, y - 15));
        p.drawLine(QPointF(x, y), QPointF(x + 5, y - 12));
    }
}

void confetti(QPainter& p, Dice& dice, int width, int height, int count) {
    const QColor colours[] = {{255, 120, 120}, {255, 200, 90}, {130, 210, 130}, {120, 170, 255},
                              {220, 140, 230}, {255, 160, 200}};
    no_outline(p);
    for (int i = 0; i < count; ++i) {
        // Translation and rotation accumulate, so each piece needs its own save and restore;
        // otherwise every piece would be placed relative to the one before.
        p.save();
        p.translate(dice.between(0, width), dice.between(0, height));
        // Half a turn is enough, since a rectangle looks the same after 180 degrees.
        p.rotate(dice.between(0, 179));
        p.setBrush(colours[dice.between(0, 5)]);
        p.drawRect(QRectF(-7, -3, 14, 6));
        p.restore();
    }
}

void waves(QPainter& p, int top_y, int rows, int width, QColor colour) {
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < rows; ++row) {
        const double y = top_y + row * 38;
        // Odd rows move by half the 80 spacing, so their arcs, 40 wide, sit below the gaps of the
        // row above.
        const double shift = (row % 2) * 40;
        for (double x = -80 + shift; x < width; x += 80) {
            QPainterPath wave(QPointF(x, y));
            wave.quadTo(QPointF(x + 20, y - 10), QPointF(x + 40, y));
            p.drawPath(wave);
        }
    }
}
