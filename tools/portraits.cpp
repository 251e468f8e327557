// The champion pictures, the avatar faces, the logo and the ghost.
#include "shapes.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Builds artwork from Qt vector shapes: six celebration pictures, a face driven by a mood number,
// the logo and a ghost. Each maker gets a blank picture, opens a painter on it, draws from back to
// front and returns the image, so a shape moved up in the order disappears under its neighbours.
// Celebration pictures are chosen from a table of painters, which combine helpers that take an
// anchor point and one size. The painter is the state they share: pen and brush stay as the last
// call left them, and the next shape may depend on that.
constexpr double pi = 3.141592653589793;

// Moves each channel the fraction t of the way from a to b and drops the decimals: red 200 to 255
// at t = 0.5 gives 227. Alpha is not carried over. Keep t within 0..1, or a channel can leave
// 0..255 and make the colour invalid.
QColor mix(QColor a, QColor b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// ---------------------------------------------------------------- champion pictures

const QColor gold{255, 200, 60};
const QColor gold_dark{220, 160, 40};

// Lays every second one of 24 sectors of 15 degrees over the background, so that a shows between
// the rays of b. The radius of 1600 keeps their outer edges out of sight: from (640, 420) the
// farthest corner is about 766 away.
void sun_rays(QPainter& p, QPointF c, QColor a, QColor b) {
    p.fillRect(QRectF(0, 0, scene_width, scene_height), a);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    for (int i = 0; i < 24; i += 2) {
        QPolygonF ray;
        ray << c << c + QPointF(std::cos(i * pi / 12) * 1600, std::sin(i * pi / 12) * 1600)
            << c + QPointF(std::cos((i + 1) * pi / 12) * 1600, std::sin((i + 1) * pi / 12) * 1600);
        p.drawPolygon(ray);
    }
}

// base is the middle of the lower edge. y grows downward, so the parts sit at negative offsets, up
// to the rim at 1.9 s: base y 660 and s = 300 put the rim at 90.
void trophy(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(gold_dark, s * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles count sixteenths of a degree, counter-clockwise from three o'clock. The left
    // handle starts at its top and turns through the left half, the right one starts at its bottom
    // and turns through the right half.
    p.drawArc(QRectF(base.x() - s * 0.75, base.y() - s * 1.75, s * 0.5, s * 0.55), 90 * 16, 180 * 16);
    p.drawArc(QRectF(base.x() + s * 0.25, base.y() - s * 1.75, s * 0.5, s * 0.55), -90 * 16, 180 * 16);
    QLinearGradient shine(base.x() - s * 0.5, 0, base.x() + s * 0.5, 0);
    shine.setColorAt(0, gold_dark);
    shine.setColorAt(0.35, QColor(255, 235, 140));
    shine.setColorAt(1, gold_dark);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    QPainterPath cup(QPointF(base.x() - s * 0.5, base.y() - s * 1.9));
    cup.lineTo(base.x() + s * 0.5, base.y() - s * 1.9);
    cup.cubicTo(QPointF(base.x() + s * 0.5, base.y() - s * 1.1), QPointF(base.x() + s * 0.2, base.y() - s * 0.9),
                QPointF(base.x() + s * 0.08, base.y() - s * 0.8));
    cup.lineTo(base.x() - s * 0.08, base.y() - s * 0.8);
    cup.cubicTo(QPointF(base.x() - s * 0.2, base.y() - s * 0.9), QPointF(base.x() - s * 0.5, base.y() - s * 1.1),
                QPointF(base.x() - s * 0.5, base.y() - s * 1.9));
    p.drawPath(cup);
    p.drawRect(QRectF(base.x() - s * 0.08, base.y() - s * 0.82, s * 0.16, s * 0.4));
    p.drawRect(QRectF(base.x() - s * 0.35, base.y() - s * 0.45, s * 0.7, s * 0.15));
    p.setBrush(QColor(170, 110, 70));
    p.drawRect(QRectF(base.x() - s * 0.45, base.y() - s * 0.3, s * 0.9, s * 0.3));
    star(p, base + QPointF(0, -s * 1.45), s * 0.22, s * 0.1, 5, QColor(255, 250, 220));
}

// c is the centre of the disc. The ribbon comes first because its lower ends, 0.8 s above the
// centre, have to vanish under the disc of radius s.
void medal(QPainter& p, QPointF c, double s, QColor metal) {
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        QPolygonF band;
        band << c + QPointF(side * s * 0.2, -s * 0.8) << c + QPointF(side * s * 0.9, -s * 2.4)
             << c + QPointF(side * s * 0.45, -s * 2.4) << c + QPointF(side * s * -0.15, -s * 0.8);
        p.setBrush(side < 0 ? QColor(110, 160, 250) : QColor(250, 110, 120));
        p.drawPolygon(band);
    }
    QRadialGradient shine(c + QPointF(-s * 0.3, -s * 0.3), s * 1.2);
    shine.setColorAt(0, metal.lighter(150));
    shine.setColorAt(1, metal.darker(115));
    p.setBrush(shine);
    p.drawEllipse(c, s, s);
    p.setBrush(metal);
    p.drawEllipse(c, s * 0.75, s * 0.75);
    star(p, c, s * 0.55, s * 0.24, 5, metal.lighter(130));
}

void crown(QPainter& p, QPointF base, double s) {
    QPolygonF shape;
    shape << base + QPointF(-s, 0) << base + QPointF(-s * 1.1, -s) << base + QPointF(-s * 0.5, -s * 0.5)
          << base + QPointF(0, -s * 1.2) << base + QPointF(s * 0.5, -s * 0.5) << base + QPointF(s * 1.1, -s)
          << base + QPointF(s, 0);
    p.setPen(QPen(gold_dark, s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPolygon(shape);
    p.setPen(Qt::NoPen);
    const QColor jewels[] = {{240, 90, 110}, {90, 170, 250}, {110, 210, 130}};
    for (int k = -1; k <= 1; ++k) {
        p.setBrush(jewels[k + 1]);
        p.drawEllipse(base + QPointF(k * s * 0.55, -s * 0.25), s * 0.12, s * 0.12);
    }
    // These tips repeat the three peaks of the outline in units of s; a peak moved there must be
    // moved here too, or its ball floats loose.
    for (QPointF tip : {QPointF(-1.1, -1), QPointF(0, -1.2), QPointF(1.1, -1)}) {
        p.setBrush(QColor(255, 245, 220));
        p.drawEllipse(base + tip * s, s * 0.1, s * 0.1);
    }
}

void firework(QPainter& p, QPointF c, double r, QColor colour) {
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 16; ++i) {
        const double a = i * pi / 8;
        p.drawLine(c + QPointF(std::cos(a) * r * 0.3, std::sin(a) * r * 0.3),
                   c + QPointF(std::cos(a) * r, std::sin(a) * r));
    }
}

// base is the middle of the lower edge; the steps are s wide each, and the middle one is s high.
void podium(QPainter& p, QPointF base, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 230));
    p.drawRect(QRectF(base.x() - s * 1.5, base.y() - s * 0.6, s, s * 0.6));
    p.setBrush(QColor(230, 190, 150));
    p.drawRect(QRectF(base.x() + s * 0.5, base.y() - s * 0.4, s, s * 0.4));
    p.setBrush(QColor(255, 220, 120));
    p.drawRect(QRectF(base.x() - s * 0.5, base.y() - s, s, s));
    // the figure one on the top step
    p.setBrush(QColor(230, 150, 40));
    QPolygonF one;
    one << base + QPointF(-s * 0.05, -s * 0.85) << base + QPointF(s * 0.1, -s * 0.85)
        << base + QPointF(s * 0.1, -s * 0.15) << base + QPointF(-s * 0.05, -s * 0.15)
        << base + QPointF(-s * 0.05, -s * 0.65) << base + QPointF(-s * 0.2, -s * 0.58)
        << base + QPointF(-s * 0.2, -s * 0.72);
    p.drawPolygon(one);
}

void champion_trophy(QPainter& p, Dice& dice) {
    sun_rays(p, {640, 360}, QColor(255, 240, 190), QColor(255, 225, 150));
    confetti(p, dice, scene_width, scene_height, 160);
    trophy(p, {640, 660}, 300);
}
void champion_medal(QPainter& p, Dice& dice) {
    sun_rays(p, {640, 420}, QColor(220, 235, 255), QColor(200, 220, 255));
    for (int i = 0; i < 30; ++i)
        star(p, QPointF(dice.between(0, scene_width), dice.between(0, scene_height)), dice.between(12, 26), 7, 5,
             QColor(255, 225, 110));
    medal(p, {640, 460}, 170, gold);
}
void champion_stars(QPainter& p, Dice& dice) {
    QRadialGradient g(QPointF(640, 360), 800);
    g.setColorAt(0, QColor(255, 250, 220));
    g.setColorAt(1, QColor(230, 200, 250));
    p.fillRect(QRectF(0, 0, scene_width, scene_height), g);
    for (int i = 0; i < 40; ++i)
        star(p, QPointF(dice.between(0, scene_width), dice.between(0, scene_height)), dice.between(10, 30), 6, 5,
             QColor(255, 215, 100));
    star(p, {640, 360}, 260, 110, 5, gold);
    star(p, {280, 250}, 110, 45, 5, QColor(255, 160, 180));
    star(p, {1000, 250}, 110, 45, 5, QColor(150, 200, 255));
}
void champion_podium(QPainter& p, Dice& dice) {
    sky(p, QColor(170, 215, 255), QColor(240, 248, 255), scene_height);
    confetti(p, dice, scene_width, 400, 120);
    podium(p, {640, 720}, 260);
    // The trophy's foot rests on the top step, at 720 - 260 = 460, so the podium's size and this y
    // change together.
    trophy(p, {640, 460}, 130);
}
void champion_crown(QPainter& p, Dice& dice) {
    sun_rays(p, {640, 380}, QColor(255, 230, 240), QColor(255, 210, 230));
    confetti(p, dice, scene_width, scene_height, 140);
    crown(p, {640, 500}, 230);
}
// Nothing is random here, but the parameter stays so that the function fits the Painter type of
// the table.
void champion_fireworks(QPainter& p, Dice&) {
    sky(p, QColor(150, 170, 230), QColor(220, 210, 250), scene_height);
    firework(p, {250, 200}, 130, QColor(255, 170, 170));
    firework(p, {1030, 180}, 150, QColor(255, 230, 130));
    firework(p, {640, 130}, 100, QColor(170, 240, 190));
    firework(p, {1120, 470}, 90, QColor(190, 200, 255));
    firework(p, {160, 500}, 90, QColor(255, 190, 240));
    trophy(p, {640, 690}, 260);
}

using Painter = void (*)(QPainter&, Dice&);
constexpr Painter champion_scenes[] = {
    champion_trophy,     // 0
    champion_medal,      // 1
    champion_stars,      // 2
    champion_podium,     // 3
    champion_crown,      // 4
    champion_fireworks,  // 5
};
// Stops the build when the table and soundchampion disagree; otherwise the modulo in
// make_champion_picture would quietly repeat or skip pictures.
static_assert(std::size(champion_scenes) == std::size_t(made_counts.soundchampion));

// ---------------------------------------------------------------- the stroke letters of the logo

struct Stroke {
    // x runs right from 0 to 4 and y down from 0 to 6. A stroke holds at most seven points, and
    // slots past count are just (0, 0), so loops must stop at count.
    QPointF points[7];                 // on a 4 × 6 grid
    int count;
};
struct Letter {
    char name;
    Stroke strokes[2];
    int stroke_count;
};
// An outline too long for seven points is split. O needs nine to return to its start, so its
// second stroke picks up at (0, 4.5), where the first one stops.
constexpr Letter letters[] = {
    {'Z', {{{{0, 0}, {4, 0}, {0, 6}, {4, 6}}, 4}}, 1},
    {'I', {{{{2, 0}, {2, 6}}, 2}}, 1},
    {'F', {{{{4, 0}, {0, 0}, {0, 6}}, 3}, {{{0, 3}, {3, 3}}, 2}}, 2},
    {'L', {{{{0, 0}, {0, 6}, {4, 6}}, 3}}, 1},
    {'O', {{{{1, 0}, {3, 0}, {4, 1.5}, {4, 4.5}, {3, 6}, {1, 6}, {0, 4.5}}, 7}, {{{0, 4.5}, {0, 1.5}, {1, 0}}, 3}}, 2},
    {'R', {{{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, 7}, {{{2, 3}, {4, 6}}, 2}}, 2},
};

// corner is the grid's top left. A letter covers 4 × 6 cells, and the round pen adds 0.45 cell on
// each side: at cell 14 that is 56 × 84 plus 6.3 all round.
void stroke_letter(QPainter& p, char name, QPointF corner, double cell, QColor colour) {
    const Letter* letter = std::find_if(std::begin(letters), std::end(letters),
                                        [&](const Letter& l) { return l.name == name; });
    // A name missing from the table draws nothing and leaves the painter as it was.
    if (letter == std::end(letters)) return;
    p.setPen(QPen(colour, cell * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int s = 0; s < letter->stroke_count; ++s) {
        QPolygonF line;
        for (int k = 0; k < letter->strokes[s].count; ++k) line << corner + letter->strokes[s].points[k] * cell;
        p.drawPolyline(line);
    }
}

}  // namespace

QImage make_champion_picture(int number) {
    QImage image = blank_picture(scene_width, scene_height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The offset keeps these seeds, 100 to 105, apart from the 1 to 16 that make_scene uses, so
    // the two sets do not share dice sequences.
    Dice dice(std::uint32_t(100 + number));
    champion_scenes[number % std::size(champion_scenes)](p, dice);
    return image;
}

// One friendly face from calm and curious (1) to beaming (100): the smile widens and opens,
// the eyes close into happy arcs, the cheeks glow and the colours warm. It never frowns or
// cries, since the share it follows starts low in every run.
QImage make_avatar(int mood) {
    // Puts the mood on a scale from 0 to 1 that the colours, sizes and thresholds below use: 1
    // gives 0, 50 about 0.495, 100 gives 1. Moods outside the range count as the nearest end.
    const double t = (std::clamp(mood, 1, 100) - 1) / 99.0;
    QImage image = blank_picture(132, 162);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 162);
    back.setColorAt(0, mix(QColor(200, 225, 245), QColor(255, 230, 120), t));
    back.setColorAt(1, mix(QColor(225, 240, 250), QColor(255, 200, 150), t));
    p.fillRect(QRectF(0, 0, 132, 162), back);
    if (t > 0.7) {
        // The rays fade in instead of popping up: alpha is 0 at t = 0.7 and 120 at t = 1. Mood 71
        // is the first to get them, with alpha 2.
        QColor ray(255, 255, 255, int(120 * (t - 0.7) / 0.3));
        p.setPen(QPen(ray, 4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = i * pi / 6;
            p.drawLine(QPointF(66 + std::cos(a) * 60, 84 + std::sin(a) * 60),
                       QPointF(66 + std::cos(a) * 75, 84 + std::sin(a) * 75));
        }
    }
    const QPointF centre(66, 84);
    p.setPen(QPen(QColor(200, 150, 110), 2));
    p.setBrush(mix(QColor(240, 215, 190), QColor(255, 215, 170), t));
    p.drawEllipse(centre, 50, 54);
    // hair
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 110, 70));
    // The double minus adds up to 36 + 3 * |k|, so the five tufts sit at y 42, 39, 36, 39, 42 and
    // follow the curve of the head.
    for (int k = -2; k <= 2; ++k) p.drawEllipse(QPointF(66 + k * 16, 36 - std::abs(k) * -3), 14, 11);
    // cheeks
    p.setBrush(QColor(255, 130, 140, int(30 + 110 * t)));
    p.drawEllipse(QPointF(34, 102), 10, 7);
    p.drawEllipse(QPointF(98, 102), 10, 7);
    // eyes: round and wide open, squeezed into happy arcs near the top
    for (int side : {-1, 1}) {
        const QPointF eye(66 + side * 20, 76);
        // Mood 89 is the first past this point (88 / 99 = 0.889). The arc runs from 20 to 160
        // degrees, the upper part of its ellipse.
        if (t > 0.88) {
            p.setPen(QPen(QColor(60, 50, 50), 4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eye.x() - 9, eye.y() - 6, 18, 14), 20 * 16, 140 * 16);
            p.setPen(Qt::NoPen);
        } else {
            p.setBrush(Qt::white);
            p.drawEllipse(eye, 9, 10 + 2 * t);
            p.setBrush(QColor(80, 120, 170));
            p.drawEllipse(eye + QPointF(0, 2 - 3 * t), 5, 5);
            p.setBrush(QColor(30, 30, 40));
            p.drawEllipse(eye + QPointF(0, 2 - 3 * t), 2.5, 2.5);
            p.setBrush(Qt::white);
            p.drawEllipse(eye + QPointF(2, -t), 1.3 + 0.8 * t, 1.3 + 0.8 * t);
        }
        // brows: level and lifted, rising further with the mood; never slanted
        const double inner_lift = 4 + 3 * t;
        const double outer_lift = 4 + 3 * t;
        p.setPen(QPen(QColor(120, 80, 50), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(66 + side * 10, 60 - inner_lift), QPointF(66 + side * 28, 60 - outer_lift));
        // Without this the next eye's ellipses and the filled mouth would get a brown outline.
        p.setPen(Qt::NoPen);
    }
    // mouth: a small smile turns into a wide, open laugh
    const double width = 16 + 14 * t;
    const double bend = 8 + 18 * t;
    const QPointF left(66 - width, 116 - bend * 0.25), right(66 + width, 116 - bend * 0.25);
    QPainterPath mouth(left);
    mouth.quadTo(QPointF(66, 116 + bend), right);
    if (t > 0.55) {
        // Returning to the left corner along a flatter curve encloses an area that can be filled,
        // from mood 56 on. Below that the single curve is only stroked.
        mouth.quadTo(QPointF(66, 116 + bend * 0.25), left);
        p.setBrush(QColor(170, 60, 70));
        p.drawPath(mouth);
        if (t > 0.75) {
            p.setBrush(QColor(250, 140, 150));
            p.drawEllipse(QPointF(66, 116 + bend * 0.55), width * 0.45, bend * 0.22);
        }
        p.setBrush(Qt::white);
        p.drawRect(QRectF(66 - width * 0.6, 116 - bend * 0.18, width * 1.2, bend * 0.15));
    } else {
        p.setPen(QPen(QColor(160, 70, 70), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
        p.setPen(Qt::NoPen);
    }
    return image;
}

QImage make_logo() {
    QImage image = blank_picture(logo_width, logo_height);
    QPainter p(&image);
    paint_logo(p);
    return image;
}

// Sets the render hint, pen and brush and does not restore them; a caller that goes on painting
// must set its own or save the painter first.
void paint_logo(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 132, 162);
    back.setColorAt(0, QColor(255, 240, 170));
    back.setColorAt(1, QColor(180, 225, 255));
    p.setPen(QPen(QColor(120, 150, 220), 3));
    p.setBrush(back);
    // The inset of 2 leaves room for the 3 wide border, whose outer edge then lies 0.5 inside the
    // 132 × 162 area.
    p.drawRoundedRect(QRectF(2, 2, 128, 158), 16, 16);
    // a big Z made of three colours
    stroke_letter(p, 'Z', {38, 14}, 14, QColor(240, 110, 100));
    star(p, {104, 26}, 14, 6, 5, QColor(255, 200, 60));
    const QColor colours[] = {{240, 110, 100}, {250, 170, 60}, {90, 180, 110}, {90, 150, 240},
                              {170, 120, 230}, {240, 120, 180}, {60, 170, 200}};
    const char word[] = "ZIFFLOR";
    // Letters are 12 wide and start 17 apart, so the last one runs from x 111 to 123. Each
    // character of word needs an entry in letters, or its place stays blank.
    for (int i = 0; i < 7; ++i) stroke_letter(p, word[i], QPointF(9 + i * 17, 112), 3, colours[i]);
    // the four signs of arithmetic in small discs
    const QPointF discs[] = {{21, 146}, {51, 146}, {81, 146}, {111, 146}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i + 2]);
        p.drawEllipse(discs[i], 10, 10);
    }
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF& plus = discs[0];
    p.drawLine(plus + QPointF(-5, 0), plus + QPointF(5, 0));
    p.drawLine(plus + QPointF(0, -5), plus + QPointF(0, 5));
    p.drawLine(discs[1] + QPointF(-5, 0), discs[1] + QPointF(5, 0));
    p.drawLine(discs[2] + QPointF(-4, -4), discs[2] + QPointF(4, 4));
    p.drawLine(discs[2] + QPointF(-4, 4), discs[2] + QPointF(4, -4));
    p.drawLine(discs[3] + QPointF(-5, 0), discs[3] + QPointF(5, 0));
    // The dots are filled without a pen: the 3 wide outline would swell their radius from 1.6 to
    // 3.1 and run them into the bar.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(discs[3] + QPointF(0, -4), 1.6, 1.6);
    p.drawEllipse(discs[3] + QPointF(0, 4), 1.6, 1.6);
}

// A dark ghost on white: only its dark pixels ever show. The nose sits at the centre (45, 55).
QImage make_ghost() {
    QImage image = blank_picture(90, 110);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body(QPointF(12, 96));
    body.lineTo(12, 42);
    body.cubicTo(QPointF(12, 4), QPointF(78, 4), QPointF(78, 42));
    body.lineTo(78, 96);
    for (int k = 0; k < 4; ++k) {
        // Four waves of 16.5 cover the 66 from x 78 back to 12, so the hem ends exactly where the
        // outline began, at (12, 96). Change the count and the step together.
        const double x = 78 - k * 16.5;
        body.quadTo(QPointF(x - 4, 108), QPointF(x - 8.25, 98));
        body.quadTo(QPointF(x - 12.5, 88), QPointF(x - 16.5, 96));
    }
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 85));
    p.drawPath(body);
    // little arms
    p.drawEllipse(QPointF(9, 66), 7, 11);
    p.drawEllipse(QPointF(81, 66), 7, 11);
    // eyes are light, so the picture shines through them
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 38), 8, 10);
    p.drawEllipse(QPointF(58, 38), 8, 10);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(33, 41), 3.5, 4);
    p.drawEllipse(QPointF(59, 41), 3.5, 4);
    p.setBrush(QColor(25, 25, 35));
    p.drawEllipse(QPointF(45, 55), 5, 4.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45, 74), 7, 6);
    return image;
}
