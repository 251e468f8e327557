// The chart drawing: Qt Charts in a module of its own (libzifflor_charts.so) that the toolkit
// loads when a report draws its first chart, so the game never maps Qt Charts and the OpenGL
// libraries it brings. Plain C across the boundary.
#pragma once

class QPainter;

extern "C" {

enum ChartKind { chart_line = 1, chart_bars = 2 };

// The chart laid out and rendered into the painter at x, y, w × h (device units): one value
// 0..100 per label, values[i] labelled labels[i].
using ChartDrawing = void (*)(QPainter* painter, double x, double y, double w, double h, int kind,
                              const char* title, const char* const* labels, const double* values, int count);

// The module's one exported symbol.
ChartDrawing zifflor_chart_drawing();
using ChartDrawingEntry = ChartDrawing (*)();
}
