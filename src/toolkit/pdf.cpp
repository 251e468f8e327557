// Printed pages: A4 documents drawn with Qt's own PDF writer into memory, then written whole.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QString>

#include <memory>

namespace {

constexpr int dots_per_inch = 600;
constexpr double mm_per_inch = 25.4;
// Each pixel of an area becomes a block of this many image pixels, so that a viewer or printer
// that smooths pictures still shows the game's sharp one-pixel lines.
constexpr int pixel_blow_up = 3;

// The members build on each other in this order: the buffer fills bytes, the writer writes to the
// buffer and the painter draws on the writer. Destruction runs the other way, so the painter goes
// before the device it draws on.
struct Document {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
};
// Null while no document is begun; the drawing calls then do nothing.
std::unique_ptr<Document> document;

// Callers work in millimetres, the painter in dots: 25.4 mm become 600 dots.
double dots(double mm) { return mm * dots_per_inch / mm_per_inch; }

// Bits above the lower 24 are dropped and the alpha is set to opaque.
QColor colour_of(int colour) {
    return QColor(static_cast<QRgb>(0xff000000u | (static_cast<unsigned>(colour) & 0xffffffu)));
}

// Liberation Sans is the face the game's own Arial fonts map onto.
QFont text_font(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double dots_to_mm(double value) { return value * mm_per_inch / dots_per_inch; }

// Clears the brush too, so that shapes are drawn as outlines without a filling.
void set_pen(double pen_mm, int colour) {
    QPen pen(colour_of(colour));
    pen.setWidthF(dots(pen_mm));
    pen.setJoinStyle(Qt::MiterJoin);
    document->painter.setPen(pen);
    document->painter.setBrush(Qt::NoBrush);
}

}  // namespace

void begin_pdf(const char* title) {
    // A document still open is dropped unwritten.
    reset_pdf();
    document = std::make_unique<Document>();
    document->buffer.open(QIODevice::WriteOnly);
    document->writer = std::make_unique<QPdfWriter>(&document->buffer);
    QPdfWriter& writer = *document->writer;
    writer.setResolution(dots_per_inch);
    // With no margins the painter's origin is the corner of the paper, so positions count from the
    // page's edge.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Zifflor"));
    writer.setTitle(QString::fromUtf8(title ? title : ""));
    document->painter.begin(&writer);
    // Without this hint Qt may store pictures as JPEG, which would blur sharp pixel edges.
    document->painter.setRenderHint(QPainter::LosslessImageRendering, true);
    document->painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void next_pdf_page() {
    if (document) document->writer->newPage();
}

void pdf_text(double x, double y, double points, bool bold, int colour, const char* text) {
    if (!document || !text) return;
    QPainter& painter = document->painter;
    painter.setFont(text_font(points, bold));
    painter.setPen(colour_of(colour));
    // Measured for the writer, whose resolution turns points into the same dots the painter uses.
    const QFontMetricsF metrics(painter.font(), document->writer.get());
    // drawText places the baseline; adding the ascent makes y the top of the text.
    painter.drawText(QPointF(dots(x), dots(y) + metrics.ascent()), QString::fromUtf8(text));
}

// Measured on the document's own device; 0 while no document is begun.
double pdf_text_width(double points, bool bold, const char* text) {
    if (!document || !text) return 0.0;
    const QFontMetricsF metrics(text_font(points, bold), document->writer.get());
    return dots_to_mm(metrics.horizontalAdvance(QString::fromUtf8(text)));
}

double pdf_line_height(double points) {
    if (!document) return 0.0;
    return dots_to_mm(QFontMetricsF(text_font(points, false), document->writer.get()).height());
}

void pdf_square(double x, double y, double side, double pen_mm, int colour) {
    if (!document) return;
    set_pen(pen_mm, colour);
    // The pen is centred on the outline, so half its width lies outside: a side of 10 mm with a
    // 0.2 mm pen covers 10.2 mm.
    document->painter.drawRect(QRectF(dots(x), dots(y), dots(side), dots(side)));
}

void pdf_line(double x1, double y1, double x2, double y2, double pen_mm, int colour) {
    if (!document) return;
    set_pen(pen_mm, colour);
    document->painter.drawLine(QPointF(dots(x1), dots(y1)), QPointF(dots(x2), dots(y2)));
}

void pdf_area_part(const DisplayArea& area, int x, int y, int w, int h, double x_mm, double y_mm,
                   double mm_per_pixel, int blank_colour) {
    const QImage* picture = area_picture(area);
    if (!document || !picture || w < 1 || h < 1) return;
    // The part is a copy, so recolouring leaves the area itself unchanged. RGB32 pixels carry
    // alpha 0xff, as colour_of gives, so whole values can be compared below.
    QImage part = picture->copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
    const QRgb blank = colour_of(blank_colour).rgb();
    for (int row = 0; row < part.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(part.scanLine(row));
        for (int column = 0; column < part.width(); ++column)
            if (line[column] == blank) line[column] = 0xffffffffu;
    }
    // The fast transformation repeats pixels instead of blending them: 100 x 50 becomes 300 x 150.
    // The printed size is unaffected, as the target rectangle is worked out from w and h.
    part = part.scaled(part.width() * pixel_blow_up, part.height() * pixel_blow_up,
                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
    document->painter.drawImage(
        QRectF(dots(x_mm), dots(y_mm), dots(w * mm_per_pixel), dots(h * mm_per_pixel)), part);
}

// The document is gone afterwards whether or not it was written; a null or empty path discards it.
bool finish_pdf(const char* path) {
    if (!document || !path || !*path) {
        reset_pdf();
        return false;
    }
    // Ending the painter completes the PDF in the buffer, so this must come before bytes is
    // written out.
    const bool drawn = document->painter.end();
    document->buffer.close();
    const bool written = drawn && write_whole_file(path, document->bytes);
    reset_pdf();
    return written;
}

// The pointer holds only until the document is finished, reset or replaced by begin_pdf.
QPainter* pdf_painter() { return document ? &document->painter : nullptr; }
double pdf_dots(double mm) { return dots(mm); }

void reset_pdf() {
    // After finish_pdf the painter has already ended; this covers a document dropped halfway,
    // while its writer and buffer still exist.
    if (document && document->painter.isActive()) document->painter.end();
    document.reset();
}
