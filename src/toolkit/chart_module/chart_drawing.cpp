// The chart module: Qt Charts lays a chart out in a scene of its own, which is then rendered
// into the document's painter, so axes, labels and series stay vector drawing. Loaded by the
// toolkit for the first chart (see chart_output.h); nothing else links Qt Charts.
#include "toolkit/chart_output.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QValueAxis>

#include <algorithm>
#include <vector>

namespace {

constexpr double scene_units_per_mm = 4.0;   // the chart's own text and pens in a readable size
constexpr int most_day_labels = 8;            // labels along a line of many days
const QColor series_colour(40, 90, 200);

QChart* new_chart(const char* title) {
    auto* chart = new QChart();
    chart->setTitle(QString::fromUtf8(title ? title : ""));
    QFont title_font(QStringLiteral("Liberation Sans"));
    title_font.setPixelSize(14);
    title_font.setBold(true);
    chart->setTitleFont(title_font);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    return chart;
}

QValueAxis* share_axis() {
    auto* axis = new QValueAxis();
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%d %%"));
    return axis;
}

struct ChartValue {
    QString label;
    double value;
};

// Lays the chart out at the page's size and renders it into the painter at x, y, w × h (device
// units, mm millimetres wide).
void render(QPainter* painter, QChart* chart, double x, double y, double w, double h, double mm) {
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns the chart from here
    if (!painter || w <= 0 || h <= 0 || mm <= 0) return;
    const QRectF layout(0, 0, mm * scene_units_per_mm, mm * h / w * scene_units_per_mm);
    chart->setGeometry(layout);
    chart->layout()->activate();
    scene.setSceneRect(layout);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    scene.render(painter, QRectF(x, y, w, h), layout);
    painter->restore();
}

// The days' labels, at most a few, spread evenly from the first to the last.
QCategoryAxis* day_axis(const std::vector<ChartValue>& values) {
    auto* axis = new QCategoryAxis();
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int count = static_cast<int>(values.size());
    axis->setRange(-0.5, std::max(count, 1) - 0.5);
    const int step = std::max(1, (count + most_day_labels - 1) / most_day_labels);
    for (int i = 0; i < count; i += step)
        axis->append(values[static_cast<size_t>(i)].label, i);
    return axis;
}

QChart* line_chart(const char* title, const std::vector<ChartValue>& values) {
    QChart* chart = new_chart(title);
    auto* line = new QLineSeries();
    for (size_t i = 0; i < values.size(); ++i) line->append(static_cast<double>(i), values[i].value);
    QPen pen(series_colour);
    pen.setWidthF(2.0);
    line->setPen(pen);
    line->setPointsVisible(true);
    chart->addSeries(line);
    QCategoryAxis* days = day_axis(values);
    QValueAxis* share = share_axis();
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    line->attachAxis(days);
    line->attachAxis(share);
    return chart;
}

QChart* bar_chart(const char* title, const std::vector<ChartValue>& values) {
    QChart* chart = new_chart(title);
    auto* set = new QBarSet(QString());
    set->setColor(series_colour);
    set->setBorderColor(series_colour);
    QStringList labels;
    for (const ChartValue& value : values) {
        set->append(value.value);
        labels << value.label;
    }
    auto* bars = new QBarSeries();
    bars->append(set);
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis();
    categories->append(labels);
    QValueAxis* share = share_axis();
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    bars->attachAxis(categories);
    bars->attachAxis(share);
    return chart;
}

// The millimetres a device unit of the painter measures.
double millimetres(QPainter* painter, double w) {
    const QPaintDevice* device = painter->device();
    return device && device->logicalDpiX() > 0 ? w * 25.4 / device->logicalDpiX() : w;
}

void draw_chart(QPainter* painter, double x, double y, double w, double h, int kind, const char* title,
                const char* const* labels, const double* values, int count) {
    std::vector<ChartValue> chart_values;
    for (int i = 0; i < count; ++i) chart_values.push_back({QString::fromUtf8(labels[i]), values[i]});
    QChart* chart = kind == chart_line ? line_chart(title, chart_values) : bar_chart(title, chart_values);
    render(painter, chart, x, y, w, h, millimetres(painter, w));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ChartDrawing zifflor_chart_drawing() { return draw_chart; }
