// Simple friendly shapes the pictures are built from. Every function paints at a centre or a
// base point and a size; colours are QColor.
#pragma once

#include "media_tool.h"

#include <QColor>
#include <QPainter>

void sky(QPainter& p, QColor top, QColor bottom, int height);
void sun(QPainter& p, QPointF centre, double radius, QColor colour);
void cloud(QPainter& p, QPointF centre, double size);
void hill(QPainter& p, double centre_x, double top_y, double width, QColor colour);
void tree(QPainter& p, QPointF base, double size, QColor leaves);
void pine(QPainter& p, QPointF base, double size, QColor needles);
void flower(QPainter& p, QPointF centre, double size, QColor petals, bool with_stem);
void bird(QPainter& p, QPointF centre, double size);
void balloon(QPainter& p, QPointF centre, double size, QColor colour);
void star(QPainter& p, QPointF centre, double outer, double inner, int points, QColor colour,
          double turn_degrees = -90);
void heart(QPainter& p, QPointF centre, double size, QColor colour);
void butterfly(QPainter& p, QPointF centre, double size, QColor wings);
void fish(QPainter& p, QPointF centre, double size, QColor body, bool facing_right);
void house(QPainter& p, QPointF base, double size, QColor walls, QColor roof);
void rainbow(QPainter& p, QPointF centre, double radius, double band);
void boat(QPainter& p, QPointF base, double size, QColor hull, QColor sail);
void grass_tufts(QPainter& p, Dice& dice, int top_y, int bottom_y, int count, QColor colour);
void confetti(QPainter& p, Dice& dice, int width, int height, int count);
void waves(QPainter& p, int top_y, int rows, int width, QColor colour);

// A new antialiased picture of the given size, filled white.
QImage blank_picture(int width, int height);
