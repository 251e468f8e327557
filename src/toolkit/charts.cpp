// Charts on printed pages, drawn by the chart module (Qt Charts), loaded for the first chart
// and kept until the program ends.
#include "toolkit/chart_output.h"
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <QCoreApplication>
#include <QString>

namespace {

ChartDrawing drawing = nullptr;
// Separate from the pointer because null alone can't tell "not tried yet" from "failed": after one
// failed load, later charts return false without another attempt.
bool drawing_tried = false;

ChartDrawing load_drawing() {
    // The cast is unchecked, so ChartDrawingEntry must keep matching the signature the module
    // exports.
    const auto entry = reinterpret_cast<ChartDrawingEntry>(module_entry("libzifflor_charts.so", "zifflor_chart_drawing"));
    return entry ? entry() : nullptr;
}

// False means no painter, no application or no module; true only that the module was called, which
// draws nothing when w or h is zero or less.
bool draw(int kind, double x, double y, double w, double h, const char* title, const std::vector<ChartValue>& values) {
    QPainter* painter = pdf_painter();
    if (!painter || !QCoreApplication::instance()) return false;
    if (!drawing_tried) {
        drawing_tried = true;
        drawing = load_drawing();
    }
    if (!drawing) return false;
    // These pointers borrow the strings in values, which must outlive the call; the module copies
    // them into QStrings before it returns.
    std::vector<const char*> labels;
    std::vector<double> shares;
    for (const ChartValue& value : values) {
        labels.push_back(value.label.c_str());
        shares.push_back(value.value);
    }
    drawing(painter, pdf_dots(x), pdf_dots(y), pdf_dots(w), pdf_dots(h), kind, title ? title : "", labels.data(),
            shares.data(), static_cast<int>(values.size()));
    return true;
}

}  // namespace

bool pdf_line_chart(double x, double y, double w, double h, const char* title, const std::vector<ChartValue>& values) {
    return draw(chart_line, x, y, w, h, title, values);
}

// Values are percentages on a fixed 0 to 100 axis: 0.5 draws as half a percent, not as half.
bool pdf_bar_chart(double x, double y, double w, double h, const char* title, const std::vector<ChartValue>& values) {
    return draw(chart_bars, x, y, w, h, title, values);
}
