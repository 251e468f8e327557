// The reward pictures: friendly 1280 × 720 scenes in light and mid tones, one painter each.
#include "shapes.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// Paints sixteen outdoor scenes of one fixed size out of simple shapes. make_scene prepares the
// picture and the dice, then hands both to the painter it finds in a table. A scene lays down sky
// and ground first and then adds things from far to near, since later shapes cover earlier ones.
// Things used in one scene only have helpers here that take an anchor point and a size s, so all
// their parts scale together. Helpers leave their last pen and brush on the shared painter, so
// direct drawing after a call has to set what it needs.
constexpr int W = scene_width;
constexpr int H = scene_height;

const QColor sky_blue{150, 205, 250};
const QColor pale_sky{220, 240, 255};
const QColor meadow{120, 200, 100};
const QColor meadow_light{160, 220, 120};
// The scenes pick from these with % 6 and with fixed indexes up to 5, so the length must not
// shrink or grow without changing them.
const std::array<QColor, 6> bright = {QColor(255, 120, 130), QColor(255, 190, 80), QColor(250, 230, 90),
                                      QColor(140, 200, 255), QColor(200, 140, 240), QColor(255, 150, 200)};

// Covers everything from top_y to the lower edge across the full width, so it has to come before
// whatever stands on the ground.
void fill_ground(QPainter& p, int top_y, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(0, top_y, W, H - top_y));
}

// ---- animals and things that appear in one scene only
void cat(QPainter& p, QPointF c, double s, QColor fur) {
    // The tail goes first: its root at (0.7 s, 0.2 s) lies inside the body ellipse, which then
    // hides the joint. The ears below are covered by the head in the same way.
    p.setPen(QPen(fur.darker(110), s * 0.12, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tail(c + QPointF(s * 0.7, s * 0.2));
    tail.cubicTo(c + QPointF(s * 1.4, 0), c + QPointF(s * 1.2, -s * 0.9), c + QPointF(s * 1.5, -s * 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(fur);
    p.drawEllipse(c + QPointF(0, s * 0.2), s * 0.8, s * 0.55);
    // The face is placed relative to head, so moving this one point moves ears, eyes, nose and
    // whiskers together.
    const QPointF head = c + QPointF(-s * 0.55, -s * 0.45);
    for (int side : {-1, 1}) {
        QPolygonF ear;
        ear << head + QPointF(side * s * 0.45, -s * 0.1) << head + QPointF(side * s * 0.1, -s * 0.35)
            << head + QPointF(side * s * 0.4, -s * 0.65);
        p.drawPolygon(ear);
    }
    p.drawEllipse(head, s * 0.5, s * 0.45);
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(head + QPointF(0, s * 0.15), s * 0.25, s * 0.18);
    p.setBrush(QColor(90, 170, 90));
    p.drawEllipse(head + QPointF(-s * 0.18, -s * 0.08), s * 0.09, s * 0.11);
    p.drawEllipse(head + QPointF(s * 0.18, -s * 0.08), s * 0.09, s * 0.11);
    p.setBrush(QColor(240, 130, 150));
    p.drawEllipse(head + QPointF(0, s * 0.07), s * 0.06, s * 0.05);
    p.setPen(QPen(QColor(120, 100, 90), 2));
    for (int side : {-1, 1})
        for (int k = -1; k <= 1; ++k)
            p.drawLine(head + QPointF(side * s * 0.12, s * 0.12),
                       head + QPointF(side * s * 0.6, s * (0.08 + k * 0.08)));
}

void duck(QPainter& p, QPointF c, double s, bool facing_right) {
    // d flips the x offsets of head, beak, eye and wing; the body is symmetric and needs none.
    // Facing left at x 850 with s = 80, the beak's tip lands at 850 - 80 = 770.
    const double d = facing_right ? 1 : -1;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(c, s * 0.7, s * 0.4);
    p.drawEllipse(c + QPointF(d * s * 0.5, -s * 0.5), s * 0.3, s * 0.3);
    p.setBrush(QColor(255, 160, 60));
    QPolygonF beak;
    beak << c + QPointF(d * s * 0.72, -s * 0.55) << c + QPointF(d * s * 1.0, -s * 0.45)
         << c + QPointF(d * s * 0.72, -s * 0.4);
    p.drawPolygon(beak);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(c + QPointF(d * s * 0.58, -s * 0.58), s * 0.05, s * 0.05);
    p.setBrush(QColor(245, 200, 60));
    p.drawEllipse(c + QPointF(-d * s * 0.1, -s * 0.05), s * 0.35, s * 0.2);
}

void ladybug(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    // The head comes before the shell, which then overlaps its inner part; without a direction
    // parameter the ladybug faces right.
    p.setBrush(QColor(70, 60, 60));
    p.drawEllipse(c + QPointF(s * 0.75, 0), s * 0.3, s * 0.3);
    p.setBrush(QColor(240, 80, 70));
    p.drawEllipse(c, s * 0.8, s * 0.6);
    p.setPen(QPen(QColor(70, 60, 60), s * 0.06));
    p.drawLine(c + QPointF(-s * 0.8, 0), c + QPointF(s * 0.8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 60));
    for (QPointF spot : {QPointF(-0.35, -0.3), QPointF(0.2, -0.3), QPointF(-0.3, 0.3), QPointF(0.25, 0.3)})
        p.drawEllipse(c + spot * s, s * 0.12, s * 0.12);
}

// base is the point on the ground below the middle. The balls overlap a little so that no gap
// shows: the lowest ends 0.9 s up, while the next begins at 0.82 s. The hat ends at 2.05 s, so
// base y 640 and s = 200 reach up to y 230.
void snowman(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(QColor(190, 200, 220), 2));
    p.setBrush(QColor(252, 252, 255));
    p.drawEllipse(base + QPointF(0, -s * 0.45), s * 0.5, s * 0.45);
    p.drawEllipse(base + QPointF(0, -s * 1.15), s * 0.36, s * 0.33);
    p.drawEllipse(base + QPointF(0, -s * 1.62), s * 0.26, s * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 100));
    p.drawEllipse(base + QPointF(-s * 0.09, -s * 1.68), s * 0.035, s * 0.035);
    p.drawEllipse(base + QPointF(s * 0.09, -s * 1.68), s * 0.035, s * 0.035);
    for (int k = 0; k < 3; ++k) p.drawEllipse(base + QPointF(0, -s * (1.0 + k * 0.13)), s * 0.04, s * 0.04);
    p.setBrush(QColor(255, 150, 60));
    QPolygonF nose;
    nose << base + QPointF(0, -s * 1.64) << base + QPointF(s * 0.28, -s * 1.59) << base + QPointF(0, -s * 1.56);
    p.drawPolygon(nose);
    p.setBrush(QColor(230, 90, 90));
    p.drawRect(QRectF(base.x() - s * 0.3, base.y() - s * 1.42, s * 0.6, s * 0.09));
    p.setBrush(QColor(200, 80, 110));
    p.drawRect(QRectF(base.x() - s * 0.22, base.y() - s * 2.05, s * 0.44, s * 0.25));
    p.drawRect(QRectF(base.x() - s * 0.32, base.y() - s * 1.84, s * 0.64, s * 0.06));
}

void mushroom(QPainter& p, QPointF base, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 220));
    p.drawRect(QRectF(base.x() - s * 0.15, base.y() - s * 0.5, s * 0.3, s * 0.5));
    p.setBrush(QColor(235, 80, 70));
    // The chord keeps the upper half of an ellipse 0.9 s high, and its flat edge falls at 0.5 s
    // above the base, exactly the top of the stem.
    p.drawChord(QRectF(base.x() - s * 0.5, base.y() - s * 0.95, s, s * 0.9), 0, 180 * 16);
    p.setBrush(Qt::white);
    for (QPointF dot : {QPointF(-0.25, -0.7), QPointF(0.1, -0.82), QPointF(0.3, -0.62)})
        p.drawEllipse(base + dot * s, s * 0.07, s * 0.07);
}

void hot_air_balloon(QPainter& p, QPointF c, double s, QColor a, QColor b) {
    p.setPen(QPen(QColor(140, 110, 80), 2));
    // The ropes begin inside the envelope and end inside the basket, and both are painted later,
    // so the loose ends are hidden.
    p.drawLine(c + QPointF(-s * 0.45, s * 0.6), c + QPointF(-s * 0.15, s * 1.25));
    p.drawLine(c + QPointF(s * 0.45, s * 0.6), c + QPointF(s * 0.15, s * 1.25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 140, 90));
    p.drawRect(QRectF(c.x() - s * 0.18, c.y() + s * 1.2, s * 0.36, s * 0.28));
    // The stripes are five full-height ellipses laid over each other, each leaving only its two
    // sides in view. They must go from wide to narrow: s = 110 gives half widths 110, 88, 66, 44,
    // 22. With an odd count the outermost and the middle stripe both get colour a.
    for (int stripe = 0; stripe < 5; ++stripe) {
        p.setBrush(stripe % 2 == 0 ? a : b);
        const double half = s * (1.0 - stripe * 0.2);
        p.drawEllipse(c, half, s);
    }
}

void umbrella(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(QColor(150, 120, 90), s * 0.04));
    p.drawLine(base, base + QPointF(s * 0.1, -s));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        p.setBrush(k % 2 == 0 ? QColor(255, 120, 120) : QColor(255, 250, 240));
        // Four wedges of 45 degrees fill the upper half of the ellipse; angles are in sixteenths
        // of a degree. The ellipse is centred on the pole's leaning top, 0.1 s to the right, and
        // covers its tip.
        p.drawPie(QRectF(base.x() + s * 0.1 - s * 0.7, base.y() - s * 1.35, s * 1.4, s * 0.8), k * 45 * 16,
                  45 * 16);
    }
}

void sandcastle(QPainter& p, QPointF base, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 200, 130));
    p.drawRect(QRectF(base.x() - s * 0.6, base.y() - s * 0.5, s * 1.2, s * 0.5));
    // Three towers 0.45 s apart, the outer two flush with the ends of the wall. Each carries two
    // battlements 0.1 s wide with a gap of the same width, and in the middle tower the flagpole
    // rises through that gap.
    for (int k = -1; k <= 1; ++k) {
        p.drawRect(QRectF(base.x() + k * s * 0.45 - s * 0.15, base.y() - s * 0.9, s * 0.3, s * 0.4));
        for (int t = 0; t < 2; ++t)
            p.drawRect(QRectF(base.x() + k * s * 0.45 - s * 0.15 + t * s * 0.2, base.y() - s * 1.0, s * 0.1,
                              s * 0.1));
    }
    p.setBrush(QColor(200, 160, 100));
    p.drawChord(QRectF(base.x() - s * 0.12, base.y() - s * 0.3, s * 0.24, s * 0.5), 0, 180 * 16);
    p.setPen(QPen(QColor(150, 120, 90), 2));
    p.drawLine(base + QPointF(0, -s * 0.9), base + QPointF(0, -s * 1.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 110, 110));
    QPolygonF flag;
    flag << base + QPointF(0, -s * 1.3) << base + QPointF(s * 0.25, -s * 1.22) << base + QPointF(0, -s * 1.14);
    p.drawPolygon(flag);
}

// One curve pulled left low down and right higher up gives the sway; root and tip share the same
// x, s apart in height.
void seaweed(QPainter& p, QPointF base, double s, QColor colour) {
    p.setPen(QPen(colour, s * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath weed(base);
    weed.cubicTo(base + QPointF(-s * 0.3, -s * 0.3), base + QPointF(s * 0.3, -s * 0.6), base + QPointF(0, -s));
    p.drawPath(weed);
}

// ---- the scenes
void meadow_scene(QPainter& p, Dice& dice) {
    sky(p, sky_blue, pale_sky, 420);
    fill_ground(p, 420, meadow);
    sun(p, {1080, 120}, 60, QColor(255, 220, 90));
    cloud(p, {260, 120}, 110);
    cloud(p, {640, 80}, 80);
    hill(p, 250, 360, 900, meadow_light);
    hill(p, 1000, 400, 1000, meadow);
    grass_tufts(p, dice, 480, 720, 90, QColor(90, 170, 80));
    for (int i = 0; i < 26; ++i)
        flower(p, QPointF(dice.between(20, 1260), dice.between(500, 690)), dice.between(10, 18),
               bright[i % 6], true);
    butterfly(p, {520, 300}, 30, QColor(250, 170, 90));
    butterfly(p, {760, 360}, 24, QColor(170, 150, 250));
}

void sea_scene(QPainter& p, Dice&) {
    sky(p, QColor(130, 195, 250), pale_sky, 400);
    sun(p, {200, 130}, 55, QColor(255, 225, 100));
    cloud(p, {700, 110}, 90);
    cloud(p, {1050, 170}, 70);
    // The gradient covers the same 400 to 720 as the rectangle it fills; move the horizon in both.
    QLinearGradient water(0, 400, 0, 720);
    water.setColorAt(0, QColor(90, 180, 230));
    water.setColorAt(1, QColor(140, 215, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawRect(0, 400, W, 320);
    waves(p, 440, 8, W, QColor(200, 235, 250));
    boat(p, {450, 520}, 180, QColor(230, 110, 90), QColor(255, 255, 245));
    boat(p, {950, 460}, 110, QColor(110, 150, 230), QColor(255, 240, 200));
    bird(p, {620, 220}, 24);
    bird(p, {680, 250}, 18);
    bird(p, {900, 200}, 20);
}

void sunset_scene(QPainter& p, Dice&) {
    QLinearGradient glow(0, 0, 0, 460);
    glow.setColorAt(0, QColor(190, 170, 240));
    glow.setColorAt(0.5, QColor(255, 180, 190));
    glow.setColorAt(1, QColor(255, 210, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(0, 0, W, 460);
    sun(p, {640, 420}, 90, QColor(255, 170, 90));
    QLinearGradient water(0, 460, 0, 720);
    water.setColorAt(0, QColor(240, 160, 150));
    water.setColorAt(1, QColor(170, 150, 210));
    // Painted after the sun, the water hides whatever of it reaches below the horizon at 460,
    // which makes it look half set.
    p.setBrush(water);
    p.drawRect(0, 460, W, 260);
    p.setPen(QPen(QColor(255, 210, 160), 5, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 7; ++row) {
        // The reflection narrows towards the viewer: half the length is 150 at y 490 and shrinks
        // to 54 at y 670.
        const double half = 150 - row * 16;
        p.drawLine(QPointF(640 - half, 490 + row * 30), QPointF(640 + half, 490 + row * 30));
    }
    hill(p, 80, 360, 500, QColor(170, 120, 170));
    hill(p, 1220, 380, 520, QColor(160, 120, 180));
    bird(p, {420, 200}, 22);
    bird(p, {470, 230}, 16);
}

void balloons_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(140, 200, 255), QColor(230, 245, 255), H);
    cloud(p, {200, 600}, 120);
    cloud(p, {1100, 620}, 140);
    cloud(p, {650, 660}, 100);
    // One balloon per 88 wide column, shifted by at most 20, keeps neighbours at least 48 apart
    // and centres between x 40 and 1224. Stepping the colour by 5 modulo 6 gives 0, 5, 4, 3, 2, 1,
    // so neighbours differ.
    for (int i = 0; i < 14; ++i)
        balloon(p, QPointF(60 + i * 88 + dice.between(-20, 20), dice.between(110, 470)), dice.between(38, 55),
                bright[(i * 5) % 6]);
}

void rainbow_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(160, 210, 250), pale_sky, 560);
    fill_ground(p, 560, meadow);
    rainbow(p, {640, 560}, 480, 34);
    cloud(p, {190, 520}, 130);
    cloud(p, {1090, 520}, 130);
    hill(p, 300, 520, 1000, meadow_light);
    hill(p, 1100, 560, 900, meadow);
    for (int i = 0; i < 12; ++i)
        flower(p, QPointF(dice.between(30, 1250), dice.between(620, 700)), 12, bright[i % 6], false);
}

void garden_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(170, 215, 250), pale_sky, 380);
    fill_ground(p, 380, meadow_light);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 230, 200));
    // Pickets 40 wide with gaps of 30. The last starts at x 1270 and is cut by the edge, so the
    // fence seems to go on. The two rails after the loop use the same brush.
    for (int x = 10; x < W; x += 70) {
        p.drawRect(x, 290, 40, 150);
        QPolygonF tip;
        tip << QPointF(x, 290) << QPointF(x + 40, 290) << QPointF(x + 20, 265);
        p.drawPolygon(tip);
    }
    p.drawRect(0, 320, W, 18);
    p.drawRect(0, 400, W, 18);
    // Rows further down are nearer and so larger: sizes 22, 28, 34 at y 440, 530, 620. Each row
    // moves 40 to the right and two colours on, so the flowers do not line up in columns.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 9; ++i)
            flower(p, QPointF(70 + i * 145 + row * 40 + dice.between(-15, 15), 440 + row * 90),
                   22 + row * 6, bright[(i + row * 2) % 6], true);
    butterfly(p, {300, 180}, 34, QColor(255, 160, 200));
}

void village_scene(QPainter& p, Dice& dice) {
    sky(p, sky_blue, pale_sky, 420);
    sun(p, {150, 110}, 50, QColor(255, 220, 100));
    cloud(p, {900, 110}, 100);
    hill(p, 640, 380, 1800, meadow_light);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 215, 170));
    QPolygonF road;
    // The road is 80 wide at y 460 and 360 at the lower edge, which gives the depth. It comes
    // before the houses and trees, so they stand in front of it.
    road << QPointF(600, 460) << QPointF(680, 460) << QPointF(820, 720) << QPointF(460, 720);
    p.drawPolygon(road);
    house(p, {300, 520}, 180, QColor(255, 240, 210), QColor(220, 100, 90));
    house(p, {1000, 520}, 200, QColor(230, 240, 255), QColor(120, 150, 220));
    house(p, {650, 440}, 120, QColor(255, 230, 240), QColor(230, 150, 80));
    tree(p, {120, 560}, 220, QColor(110, 190, 90));
    tree(p, {1200, 580}, 240, QColor(100, 180, 100));
    tree(p, {830, 470}, 150, QColor(130, 200, 100));
    grass_tufts(p, dice, 600, 720, 40, QColor(100, 180, 90));
}

void cat_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(255, 230, 200), QColor(255, 245, 230), 380);
    fill_ground(p, 380, QColor(170, 220, 130));
    sun(p, {1120, 100}, 50, QColor(255, 210, 90));
    tree(p, {150, 420}, 300, QColor(120, 190, 100));
    grass_tufts(p, dice, 420, 720, 70, QColor(120, 190, 100));
    cat(p, {640, 500}, 150, QColor(250, 180, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 170, 250));
    p.drawEllipse(QPointF(960, 600), 55, 55);
    p.setPen(QPen(QColor(190, 210, 255), 4));
    p.setBrush(Qt::NoBrush);
    // Two arcs, one from an upper and one from a lower half ellipse, form the pattern; their half
    // width of 45 stays inside the ball's radius of 55.
    p.drawArc(QRectF(915, 560, 90, 80), 20 * 16, 140 * 16);
    p.drawArc(QRectF(915, 565, 90, 80), 200 * 16, 140 * 16);
    flower(p, {1150, 560}, 20, bright[0], true);
    flower(p, {1220, 600}, 16, bright[4], true);
}

void underwater_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(130, 215, 230), QColor(90, 180, 215), H);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 170));
    // Only the top of this large ellipse is in the picture: the sand rises to y 640 in the middle
    // and falls to about 717 at the sides.
    p.drawEllipse(QPointF(640, 900), 900, 260);
    for (int i = 0; i < 10; ++i)
        seaweed(p, QPointF(60 + i * 130 + dice.between(-20, 20), 700), dice.between(120, 220),
                QColor(90, 190, 120));
    fish(p, {300, 260}, 70, QColor(255, 160, 80), true);
    fish(p, {880, 200}, 60, QColor(255, 220, 90), false);
    fish(p, {640, 420}, 85, QColor(240, 130, 170), true);
    fish(p, {1080, 420}, 50, QColor(160, 150, 250), false);
    fish(p, {180, 480}, 45, QColor(120, 220, 150), true);
    p.setPen(QPen(QColor(230, 250, 255), 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 24; ++i) {
        const double r = dice.between(5, 14);
        p.drawEllipse(QPointF(dice.between(0, W), dice.between(30, 560)), r, r);
    }
}

void bugs_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(200, 235, 255), QColor(240, 250, 255), 300);
    fill_ground(p, 300, QColor(150, 215, 110));
    for (int i = 0; i < 60; ++i) {
        p.setPen(QPen(QColor(100, 180, 80), 8, Qt::SolidLine, Qt::RoundCap));
        // x is kept because the tip is set relative to it: a blade leans at most 40 to either side
        // of its own root on the lower edge.
        const double x = dice.between(0, W);
        p.drawLine(QPointF(x, 720), QPointF(x + dice.between(-40, 40), dice.between(320, 520)));
    }
    flower(p, {250, 330}, 60, QColor(255, 255, 250), true);
    flower(p, {900, 280}, 70, bright[5], true);
    flower(p, {1150, 420}, 45, bright[2], true);
    ladybug(p, {600, 560}, 60);
    ladybug(p, {1000, 620}, 40);
    butterfly(p, {520, 200}, 60, QColor(250, 150, 90));
    butterfly(p, {720, 380}, 45, QColor(140, 180, 255));
    butterfly(p, {1180, 170}, 38, QColor(230, 140, 240));
}

void winter_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(190, 215, 245), QColor(235, 242, 255), 450);
    hill(p, 300, 380, 1100, QColor(245, 248, 255));
    hill(p, 1050, 420, 1000, QColor(235, 240, 252));
    pine(p, {150, 470}, 200, QColor(90, 160, 110));
    pine(p, {1000, 470}, 240, QColor(80, 150, 110));
    pine(p, {1160, 500}, 180, QColor(90, 160, 120));
    snowman(p, {620, 640}, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The flakes come last so that they fall in front of the trees and the snowman too.
    for (int i = 0; i < 90; ++i) {
        const double r = dice.between(3, 7);
        p.drawEllipse(QPointF(dice.between(0, W), dice.between(0, 700)), r, r);
    }
}

void mountain_scene(QPainter& p, Dice&) {
    sky(p, QColor(150, 200, 245), pale_sky, 420);
    cloud(p, {1000, 90}, 80);
    p.setPen(Qt::NoPen);
    // x and top give the summit, half is half the width of the foot, which lies on lake_y.
    struct Peak {
        double x, top, half;
        QColor rock;
    };
    constexpr double lake_y = 450;
    for (const Peak& m : {Peak{250, 150, 380, QColor(160, 170, 200)}, Peak{700, 90, 420, QColor(150, 160, 195)},
                          Peak{1100, 170, 360, QColor(170, 175, 205)}}) {
        QPolygonF rock;
        rock << QPointF(m.x - m.half, lake_y) << QPointF(m.x, m.top) << QPointF(m.x + m.half, lake_y);
        p.setBrush(m.rock);
        p.drawPolygon(rock);
        // Height and half width of the cap use the same 0.28, which puts its lower corners exactly
        // on the slopes. For the first peak the cap is 0.28 * 300 = 84 high and reaches 106.4 to
        // each side, as wide as the rock is at y 234. Different factors would push the snow off
        // the rock.
        const double cap = (lake_y - m.top) * 0.28;
        const double cap_half = m.half * 0.28;
        QPolygonF snow;
        snow << QPointF(m.x - cap_half, m.top + cap) << QPointF(m.x, m.top) << QPointF(m.x + cap_half, m.top + cap)
             << QPointF(m.x + cap_half * 0.3, m.top + cap * 0.8) << QPointF(m.x - cap_half * 0.3, m.top + cap * 1.1);
        p.setBrush(QColor(250, 252, 255));
        p.drawPolygon(snow);
    }
    QLinearGradient lake(0, lake_y, 0, 720);
    lake.setColorAt(0, QColor(130, 195, 235));
    lake.setColorAt(1, QColor(170, 220, 240));
    p.setBrush(lake);
    p.drawRect(QRectF(0, lake_y, W, 720 - lake_y));
    // Both shores are ellipses centred below the picture, so only their tops, from y 610 and 620
    // down, show as banks for the pines.
    p.setBrush(meadow_light);
    p.drawEllipse(QPointF(200, 760), 420, 150);
    p.drawEllipse(QPointF(1150, 780), 380, 160);
    pine(p, {120, 660}, 160, QColor(90, 160, 100));
    pine(p, {250, 680}, 130, QColor(100, 170, 100));
    pine(p, {1130, 670}, 150, QColor(90, 160, 100));
    waves(p, 500, 3, W, QColor(200, 235, 250));
}

void hot_air_scene(QPainter& p, Dice&) {
    sky(p, QColor(255, 215, 190), QColor(200, 230, 255), 560);
    fill_ground(p, 560, meadow);
    hill(p, 250, 480, 1100, meadow_light);
    hill(p, 1050, 500, 1000, meadow);
    cloud(p, {640, 160}, 100);
    hot_air_balloon(p, {300, 230}, 110, QColor(255, 120, 120), QColor(255, 220, 110));
    hot_air_balloon(p, {760, 330}, 80, QColor(130, 190, 255), QColor(255, 255, 250));
    hot_air_balloon(p, {1080, 170}, 95, QColor(190, 140, 240), QColor(140, 220, 150));
}

void beach_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(140, 205, 255), pale_sky, 330);
    sun(p, {1100, 110}, 60, QColor(255, 225, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 195, 230));
    p.drawRect(0, 330, W, 140);
    waves(p, 360, 3, W, QColor(210, 240, 250));
    p.setBrush(QColor(250, 225, 165));
    p.drawEllipse(QPointF(640, 840), 1000, 380);
    umbrella(p, {300, 640}, 260);
    sandcastle(p, {800, 640}, 150);
    // The white disc is the ball's third colour: red covers 0 to 120 degrees and blue 240 to 360,
    // and the wedge between them stays white. The pies use the disc's bounding square, so all
    // three must move together.
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(1080, 630), 45, 45);
    p.setBrush(QColor(255, 120, 120));
    p.drawPie(QRectF(1035, 585, 90, 90), 0, 120 * 16);
    p.setBrush(QColor(120, 170, 255));
    p.drawPie(QRectF(1035, 585, 90, 90), 240 * 16, 120 * 16);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 200, 210));
        p.drawEllipse(QPointF(dice.between(40, 1240), dice.between(560, 700)), 8, 6);
    }
}

void pond_scene(QPainter& p, Dice& dice) {
    sky(p, sky_blue, pale_sky, 330);
    fill_ground(p, 330, meadow_light);
    cloud(p, {300, 110}, 90);
    tree(p, {1100, 360}, 280, QColor(110, 190, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 195, 235));
    p.drawEllipse(QPointF(600, 530), 480, 150);
    waves(p, 500, 3, 1000, QColor(190, 230, 250));
    duck(p, {450, 520}, 90, true);
    duck(p, {600, 560}, 55, true);
    duck(p, {690, 575}, 50, true);
    duck(p, {850, 500}, 80, false);
    p.setPen(QPen(QColor(110, 170, 90), 6, Qt::SolidLine, Qt::RoundCap));
    // Reeds stand 12 apart with a shift of up to 4, rooted at y 560 near the pond's left end, and
    // lean at most 15 either way.
    for (int i = 0; i < 14; ++i) {
        const double x = 90 + i * 12 + dice.between(-4, 4);
        p.drawLine(QPointF(x, 560), QPointF(x + dice.between(-15, 15), dice.between(380, 440)));
    }
    grass_tufts(p, dice, 660, 720, 40, QColor(100, 180, 90));
}

void autumn_scene(QPainter& p, Dice& dice) {
    sky(p, QColor(180, 215, 250), QColor(255, 240, 220), 420);
    fill_ground(p, 420, QColor(200, 210, 120));
    // One list colours both the trees and the loose leaves, so the two match.
    const QColor leaves[] = {{250, 160, 70}, {240, 110, 80}, {250, 210, 90}, {200, 170, 80}};
    // Position, size and colour cycle with different periods: two heights, three sizes and four
    // colours, so no two of the six trees share the same height and size.
    for (int i = 0; i < 6; ++i)
        tree(p, QPointF(110 + i * 215, 460 + (i % 2) * 40), 260 + (i % 3) * 40, leaves[i % 4]);
    mushroom(p, {500, 640}, 90);
    mushroom(p, {580, 660}, 60);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 50; ++i) {
        p.setBrush(leaves[i % 4]);
        p.drawEllipse(QPointF(dice.between(0, W), dice.between(40, 700)), 9, 5);
    }
}

using Painter = void (*)(QPainter&, Dice&);
// The place in the table decides the number: picture n is entry n - 1, so an insertion renumbers
// all that follow.
constexpr Painter scenes[] = {
    meadow_scene,      // 1
    sea_scene,         // 2
    balloons_scene,    // 3
    rainbow_scene,     // 4
    cat_scene,         // 5
    underwater_scene,  // 6
    sunset_scene,      // 7
    garden_scene,      // 8
    village_scene,     // 9
    bugs_scene,        // 10
    winter_scene,      // 11
    mountain_scene,    // 12
    hot_air_scene,     // 13
    beach_scene,       // 14
    pond_scene,        // 15
    autumn_scene,      // 16
};
// Ties the table to the number of reward pictures; a scene added or removed without changing
// picture_count does not compile.
static_assert(std::size(scenes) == std::size_t(made_counts.picture_count));

}  // namespace

// number counts from 1 and serves twice. Less one, it selects the painter and wraps round after
// 16, and as it stands it seeds the dice. So 17 brings back the meadow, but with its flowers
// scattered from another sequence.
QImage make_scene(int number) {
    QImage image = blank_picture(W, H);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice{std::uint32_t(number)};
    scenes[(number - 1) % std::size(scenes)](p, dice);
    return image;
}
