// Drawing areas: each an off-screen picture that a child widget of the window paints once the
// area is shown; pixels, lines, rectangles and discs go to the current drawing target.
#include "toolkit/internal.h"
#include "toolkit/keylist.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Area;

// Paints the area's shown picture; clicks and pointer moves go through to the window.
class AreaWidget : public QWidget {
public:
    AreaWidget(QWidget* parent, const Area* area) : QWidget(parent), area_(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Area* area_;
};

struct Area {
    int x = 0;                         // place in the window
    int y = 0;
    int background = 0xffffff;         // 0xRRGGBB
    int font_id = 0;                   // 0: the default font
    QImage picture;                    // off-screen, every drawing call goes here
    // What the screen shows of rows kept_top up to, not including, kept_bottom, which have been
    // drawn on since the area was last shown; every other row is shown as the picture holds it.
    // The picture's size, its pages committed only where rows were kept.
    unsigned* kept = nullptr;
    size_t kept_bytes = 0;
    long kept_top = 0;
    long kept_bottom = 0;
    QPointer<AreaWidget> widget;       // null without a window

    Area() = default;
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;
    ~Area() { release_kept(); }
    void release_kept() {
        if (kept) munmap(kept, kept_bytes);
        kept = nullptr;
        kept_bytes = 0;
        kept_top = kept_bottom = 0;
    }
};

// Rows first up to, not including, last of the part of the widget to paint from image.
void paint_rows(QPainter& painter, const QRect& part, const QImage& image, int first, int last) {
    first = std::max(first, part.top());
    last = std::min(last, part.bottom() + 1);
    if (first >= last) return;
    const QRect rows(part.left(), first, part.width(), last - first);
    painter.drawImage(rows.topLeft(), image, rows);
}

void AreaWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect part = event->rect();
    const Area& area = *area_;
    const QImage& picture = area.picture;
    int top = static_cast<int>(std::clamp<long>(area.kept_top, 0, picture.height()));
    int bottom = std::max(top, static_cast<int>(std::clamp<long>(area.kept_bottom, 0, picture.height())));
    if (!area.kept) top = bottom = 0;
    paint_rows(painter, part, picture, 0, top);
    if (top < bottom) {
        const QImage kept(reinterpret_cast<const uchar*>(area.kept), picture.width(), picture.height(),
                          picture.bytesPerLine(), QImage::Format_RGB32);
        paint_rows(painter, part, kept, top, bottom);
    }
    paint_rows(painter, part, picture, bottom, picture.height());
}

std::vector<std::unique_ptr<Area>> areas;  // index: area id − 1
Area* current_area = nullptr;

// The one area set aside: what its picture, its kept rows, its font and the pen were.
struct AreaAside {
    Area* record = nullptr;
    QImage picture;
    long kept_top = 0;
    long kept_bottom = 0;
    int font_id = 0;
    int pen_at_x = 0;
    int pen_at_y = 0;
};
AreaAside aside;

// The drawing target; its storage is in pixel_target, and target_area is the area it belongs
// to (null for an image buffer, which is never shown).
QImage* target = nullptr;
Area* target_area = nullptr;

int pen_x = 0;
int pen_y = 0;

Area* find_area(const DisplayArea& area) {
    if (area.id < 1 || static_cast<size_t>(area.id) > areas.size()) return nullptr;
    return areas[static_cast<size_t>(area.id) - 1].get();
}

uint32_t opaque(int colour) {
    return 0xff000000u | (static_cast<uint32_t>(colour) & 0xffffffu);
}

void ensure_widget(Area& record) {
    QWidget* surface = window_surface();
    if (!surface) return;
    if (!record.widget || record.widget->parentWidget() != surface) {
        delete record.widget.data();
        record.widget = new AreaWidget(surface, &record);
    }
    record.widget->setGeometry(record.x, record.y, record.picture.width(), record.picture.height());
    record.widget->show();
}

// Whatever is drawn is shown only by show_area: the rows drawn on meanwhile have kept what the
// screen shows of them, so now the screen takes them from the picture.
void show_record(Area& record) {
    if (&record == aside.record) return;   // the screen keeps what it showed
    ensure_widget(record);
    const long top = std::max(record.kept_top, 0L);
    const long bottom = std::min(record.kept_bottom, static_cast<long>(record.picture.height()));
    record.kept_top = record.kept_bottom = 0;
    if (&record == target_area) pixel_target.kept_top = pixel_target.kept_bottom = 0;
    if (record.widget && top < bottom)
        record.widget->update(QRect(0, static_cast<int>(top), record.picture.width(), static_cast<int>(bottom - top)));
}

// Room for the rows of the area's picture that are kept aside, committed only where rows are.
bool make_kept_rows(Area& record) {
    const size_t bytes = static_cast<size_t>(record.picture.sizeInBytes());
    if (record.kept && record.kept_bytes == bytes) return true;
    record.release_kept();
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return false;
    record.kept = static_cast<unsigned*>(block);
    record.kept_bytes = bytes;
    return true;
}

void keep_rows(Area& record, long first, long last) {
    if (first >= last) return;
    const size_t row_bytes = static_cast<size_t>(record.picture.bytesPerLine());
    std::memcpy(reinterpret_cast<uchar*>(record.kept) + first * row_bytes,
                record.picture.constBits() + first * row_bytes, (last - first) * row_bytes);
}

// One row of the target from column x0 up to, not including, x1 (both already clipped).
void fill_span(int y, int x0, int x1, int colour) {
    if (x0 >= x1) return;
    if (y < pixel_target.kept_top || y >= pixel_target.kept_bottom) keep_shown_rows(y, y + 1L);
    std::fill_n(pixel_target.pixels + y * pixel_target.stride + x0, x1 - x0, opaque(colour));
}

int clipped(int64_t value, int limit) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, limit));
}

int64_t whole_square_root(int64_t value) {
    int64_t root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
    while (root > 0 && root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

}  // namespace

// ---------------------------------------------------------------- the drawing target

QImage* drawing_target() {
    return target;
}

PixelTarget pixel_target;

void set_drawing_target(QImage* image) {
    target = image;
    target_area = nullptr;
    for (const std::unique_ptr<Area>& record : areas)
        if (image && &record->picture == image) target_area = record.get();
    // An image buffer is never shown: nothing of it is kept aside.
    pixel_target.kept_top = target_area ? target_area->kept_top : LONG_MIN;
    pixel_target.kept_bottom = target_area ? target_area->kept_bottom : LONG_MAX;
    if (!image || image->isNull()) {
        pixel_target.pixels = nullptr;
        pixel_target.stride = 0;
        pixel_target.width = 0;
        pixel_target.height = 0;
        return;
    }
    // bits() detaches a shared picture once
    pixel_target.pixels = reinterpret_cast<unsigned*>(image->bits());
    pixel_target.stride = image->bytesPerLine() / static_cast<long>(sizeof(unsigned));
    pixel_target.width = image->width();
    pixel_target.height = image->height();
}

void keep_shown_rows(long top, long bottom) {
    top = std::max(top, 0L);
    bottom = std::min(bottom, pixel_target.height);
    Area* record = target_area;
    if (!record || top >= bottom) return;
    if (!record->widget) {
        // Nothing is on the screen yet: a widget made later paints the area as shown then.
        record->kept_top = LONG_MIN;
        record->kept_bottom = LONG_MAX;
    } else if (make_kept_rows(*record)) {
        // The kept rows stay one run: the rows between have not been drawn on, so the
        // picture still holds what the screen shows of them.
        if (record->kept_top >= record->kept_bottom) record->kept_top = record->kept_bottom = top;
        keep_rows(*record, top, record->kept_top);
        keep_rows(*record, record->kept_bottom, bottom);
        record->kept_top = std::min(record->kept_top, top);
        record->kept_bottom = std::max(record->kept_bottom, bottom);
    }
    pixel_target.kept_top = record->kept_top;
    pixel_target.kept_bottom = record->kept_bottom;
}

// A font chosen while no area is current is the one every area opened afterwards starts with
// (start-up names its fonts before the window and its areas exist).
int font_for_new_areas = 0;

int current_area_font() {
    return current_area ? current_area->font_id : font_for_new_areas;
}

void set_current_area_font(int font_id) {
    if (current_area) current_area->font_id = font_id;
    else font_for_new_areas = font_id;
}

// ---------------------------------------------------------------- areas

void open_area(DisplayArea& area, const char* keys, ...) {
    va_list args;
    va_start(args, keys);
    const KeyList list = parse_key_list(format_text(keys, args));
    va_end(args);

    Area* record = find_area(area);
    if (!record) {
        areas.push_back(std::make_unique<Area>());
        record = areas.back().get();
        area.id = static_cast<int>(areas.size());
        record->font_id = font_for_new_areas;
    }
    record->x = list.x;
    record->y = list.y;
    record->background = list.has_background ? list.background : 0xffffff;
    record->release_kept();
    record->picture = QImage(std::max(list.xs, 0), std::max(list.ys, 0), QImage::Format_RGB32);
    record->picture.fill(opaque(record->background));
    if (record->widget) record->widget->update();
    current_area = record;
    set_drawing_target(&record->picture);
    show_record(*record);
}

void select_area(const DisplayArea& area) {
    current_area = find_area(area);
    set_drawing_target(current_area ? &current_area->picture : nullptr);
}

void show_area(const DisplayArea& area) {
    if (Area* record = find_area(area)) show_record(*record);
}

void show_current_area() {
    if (current_area) show_record(*current_area);
}

// Rows drawn on meanwhile keep what the screen shows of them, as ever, so the screen stays right
// whenever it is painted; putting the picture and the kept range back leaves the area as it was.
void set_area_aside(const DisplayArea& area) {
    Area* record = find_area(area);
    if (!record || aside.record) return;
    aside = {record, record->picture.copy(), record->kept_top, record->kept_bottom, record->font_id,
             pen_x, pen_y};
}

void bring_area_back(const DisplayArea& area) {
    Area* record = find_area(area);
    if (!record || record != aside.record) return;
    if (record->picture.size() == aside.picture.size() && record->picture.format() == aside.picture.format())
        std::memcpy(record->picture.bits(), aside.picture.constBits(), static_cast<size_t>(aside.picture.sizeInBytes()));
    record->kept_top = aside.kept_top;
    record->kept_bottom = aside.kept_bottom;
    record->font_id = aside.font_id;
    pen_x = aside.pen_at_x;
    pen_y = aside.pen_at_y;
    aside = {};
    if (target_area == record) set_drawing_target(&record->picture);
}

void clear_area(int colour) {
    if (!target || target->isNull()) return;
    keep_shown_rows(0, pixel_target.height);
    target->fill(opaque(colour));
    set_drawing_target(target);
}

// ---------------------------------------------------------------- pixels and shapes

void draw_line(int x1, int y1, int x2, int y2, int colour) {
    pen_x = x2;
    pen_y = y2;
    // A line wholly beside the target draws nothing, however long it is.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= pixel_target.width && x2 >= pixel_target.width) ||
        (y1 >= pixel_target.height && y2 >= pixel_target.height))
        return;
    int64_t x = x1, y = y1;
    const int64_t dx = std::abs(int64_t{x2} - x1), dy = -std::abs(int64_t{y2} - y1);
    const int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
    int64_t error = dx + dy;
    for (;;) {
        set_pixel(static_cast<int>(x), static_cast<int>(y), colour);
        if (x == x2 && y == y2) break;
        const int64_t doubled = 2 * error;
        if (doubled >= dy) { error += dy; x += step_x; }
        if (doubled <= dx) { error += dx; y += step_y; }
    }
}

void line_to(int x, int y, int colour) {
    draw_line(pen_x, pen_y, x, y, colour);
}

void fill_rect(int x, int y, int w, int h, int colour) {
    if (w <= 0 || h <= 0) return;
    const int x0 = clipped(x, pixel_target.width), x1 = clipped(int64_t{x} + w, pixel_target.width);
    const int y0 = clipped(y, pixel_target.height), y1 = clipped(int64_t{y} + h, pixel_target.height);
    if (x0 < x1 && y0 < y1) keep_shown_rows(y0, y1);
    for (int row = y0; row < y1; ++row) fill_span(row, x0, x1, colour);
}

void put_pixel_rows(int x, int y, int w, int h, const unsigned* pixels) {
    if (w <= 0 || h <= 0) return;
    const int x0 = clipped(x, pixel_target.width), x1 = clipped(int64_t{x} + w, pixel_target.width);
    const int y0 = clipped(y, pixel_target.height), y1 = clipped(int64_t{y} + h, pixel_target.height);
    if (x0 >= x1 || y0 >= y1) return;
    keep_shown_rows(y0, y1);
    for (int row = y0; row < y1; ++row)
        std::memcpy(pixel_target.pixels + row * pixel_target.stride + x0,
                    pixels + (int64_t{row} - y) * w + (x0 - int64_t{x}), sizeof(unsigned) * static_cast<size_t>(x1 - x0));
}

void fill_disc(int x, int y, int r, int colour) {
    if (r < 0) return;
    const int64_t radius_squared = int64_t{r} * r;
    const int y0 = clipped(int64_t{y} - r, pixel_target.height), y1 = clipped(int64_t{y} + r + 1, pixel_target.height);
    for (int row = y0; row < y1; ++row) {
        const int64_t dy = int64_t{row} - y;
        const int64_t half_width = whole_square_root(radius_squared - dy * dy);
        fill_span(row, clipped(int64_t{x} - half_width, pixel_target.width),
                  clipped(int64_t{x} + half_width + 1, pixel_target.width), colour);
    }
}

// ---------------------------------------------------------------- seams

int area_pixel(const DisplayArea& area, int x, int y) {
    const Area* record = find_area(area);
    if (!record || !record->picture.valid(x, y)) return -1;
    return static_cast<int>(record->picture.pixel(x, y) & 0xffffffu);
}

const QImage* area_picture(const DisplayArea& area) {
    const Area* record = find_area(area);
    return record && !record->picture.isNull() ? &record->picture : nullptr;
}

// The widget's real place when the area is in a window, else the place it was opened at.
bool area_rect(const DisplayArea& area, int& x, int& y, int& w, int& h) {
    const Area* record = find_area(area);
    if (!record) return false;
    if (record->widget) {
        const QRect place = record->widget->geometry();
        x = place.x();
        y = place.y();
        w = place.width();
        h = place.height();
    } else {
        x = record->x;
        y = record->y;
        w = record->picture.width();
        h = record->picture.height();
    }
    return true;
}

bool save_area_png(const DisplayArea& area, const char* path) {
    const Area* record = find_area(area);
    if (!record || record->picture.isNull() || !path || !*path) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !record->picture.save(&buffer, "PNG")) return false;
    return write_whole_file(path, bytes);
}

void reset_drawing() {
    aside = {};
    set_drawing_target(nullptr);
    for (const std::unique_ptr<Area>& record : areas) delete record->widget.data();
    areas.clear();
    current_area = nullptr;
    font_for_new_areas = 0;
    pen_x = 0;
    pen_y = 0;
    reset_images();
    reset_random();
    reset_pdf();
}
