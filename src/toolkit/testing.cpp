// The test seams that reach the window, the form and the terminal (the event seams live
// with the ring in events.cpp).
#include "toolkit/testing.h"

#include "toolkit/internal.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>
#include <QToolTip>

#include <cstdlib>

// Lets a test drive the program without a screen and read back what it shows. testing_start has to
// come first: it puts Qt's offscreen platform into the environment before start_qt, because Qt
// chooses its platform when the application object is made. Input goes in as event codes or as
// typed characters for the terminal's line reader. The queries look a widget up by name and ask Qt
// at that moment, giving an empty, zero or false result when it does not exist.
void testing_start(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    enter_test_mode();
    start_qt(argc, argv);
}

void testing_reset() {
    reset_sound();
    reset_drawing();
    reset_events();
    reset_window();
    reset_user_folder();
    reset_guarded_files();
}

void post_control(const char* name) {
    const Control control = find_control(name);
    // Ids start at 1, so id 3 posts first_control_code + 2; id 0 means no such control and posts
    // nothing.
    if (control.id) post_event(first_control_code + control.id - 1);
}

void post_text(const char* line) {
    // The cast keeps bytes above 127 positive, as console_type drops codes below 1. Bytes go in
    // one by one as Latin-1, so a UTF-8 "ä" arrives as two characters. A null line types just
    // ENTER, on which read_number gives its fallback.
    for (const char* c = line ? line : ""; *c; ++c) console_type(static_cast<unsigned char>(*c));
    console_type(key_enter);
}

void set_control_value(const char* name, int value) {
    auto* spin = qobject_cast<QSpinBox*>(control_widget(name));
    if (!spin) return;
    // Keeps valueChanged from reaching its listeners; setValue still clamps to the spin box's
    // range.
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

std::string transcript() { return terminal_transcript(); }
void clear_transcript() { clear_terminal_transcript(); }

std::string terminal_text(const char* name) {
    const QPlainTextEdit* terminal = terminal_widget(name);
    return terminal ? terminal->toPlainText().toStdString() : std::string();
}

bool fits_terminal_line(const char* name, const std::string& text) {
    const QPlainTextEdit* terminal = terminal_widget(name);
    if (!terminal) return false;
    // The document's margin takes room on both sides: a viewport 400 wide with a margin of 4
    // leaves 392.
    const int room = terminal->viewport()->width() - 2 * static_cast<int>(terminal->document()->documentMargin());
    return QFontMetrics(terminal->font()).horizontalAdvance(QString::fromStdString(text)) <= room;
}

std::string window_title() { return current_window_title(); }
int window_width() { return window_surface() ? window_surface()->width() : 0; }
int window_height() { return window_surface() ? window_surface()->height() : 0; }
int window_left() { return window_surface() ? window_surface()->x() : 0; }
int window_top() { return window_surface() ? window_surface()->y() : 0; }

bool control_rect(const char* name, int& x, int& y, int& w, int& h) {
    const QWidget* widget = control_widget(name);
    if (!widget || !window_surface()) return false;
    const QPoint origin = widget->mapTo(window_surface(), QPoint(0, 0));
    x = origin.x();
    y = origin.y();
    w = widget->width();
    h = widget->height();
    return true;
}

std::string control_text(const char* name) {
    const QWidget* widget = control_widget(name);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
    // The text as displayed, with any prefix and suffix: 5 with the suffix " cm" gives "5 cm".
    if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) return spin->text().toStdString();
    return {};
}

namespace {

std::vector<int> grabbed_pixels(QWidget* widget, int& width, int& height) {
    width = height = 0;
    if (!widget) return {};
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    width = picture.width();
    height = picture.height();
    std::vector<int> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Row by row, so pixel (x, y) lies at y * width + x; the mask drops the alpha byte, making
    // pure red 0xff0000.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(static_cast<int>(picture.pixel(x, y) & 0xffffffu));
    return pixels;
}

}  // namespace

std::vector<int> control_value_pixels(const char* name, int& width, int& height) {
    auto* spin = qobject_cast<QSpinBox*>(control_widget(name));
    return grabbed_pixels(spin ? spin->findChild<QLineEdit*>() : nullptr, width, height);
}

std::vector<int> window_pixels(int& width, int& height) { return grabbed_pixels(window_surface(), width, height); }

std::string shown_tooltip(const char* name) {
    QWidget* widget = control_widget(name);
    if (!widget) return {};
    const QPoint point(widget->width() / 2, widget->height() / 2);
    QWidget* part = widget->childAt(point);
    // The innermost child under the centre gets the event, as with a real mouse; if it ignores it,
    // Qt passes it on to its parents.
    QWidget* receiver = part ? part : widget;
    const QPoint at = receiver->mapFrom(widget, point);
    QHelpEvent help(QEvent::ToolTip, at, receiver->mapToGlobal(at));
    QApplication::sendEvent(receiver, &help);
    // Qt shows the tooltip of the first widget from the part up to the control that has one.
    for (const QWidget* at = receiver; at != nullptr; at = at == widget ? nullptr : at->parentWidget()) {
        const QString tip = at->toolTip();
        if (tip.isEmpty()) continue;
        const bool shown = QToolTip::isVisible() && QToolTip::text() == tip;
        QToolTip::hideText();
        // An empty result means no tooltip is set; the prefix marks one that is set but did not
        // appear.
        return (shown ? "" : "(not shown) ") + tip.toStdString();
    }
    return {};
}
