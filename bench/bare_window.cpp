// A bare Qt Widgets window of the game's size, the yardstick of the game's launch and idle
// memory. With --repaint, a 1280 × 720 part where the game's main area stands takes another
// colour at each press and is painted again, the yardstick of a click on an answer. With --text,
// it holds the game's kinds of controls (labels, number fields with arrows, push buttons) and a
// read-only text view of three lines, each in one of the faces the game's main screen shows,
// drawn without antialiasing as the game draws its text: the yardstick of what any window with
// text costs at launch and at rest (fontconfig, freetype and the font files, which the bare
// window never loads).
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>

#include <cstring>

namespace {

class RepaintedPart : public QWidget {
public:
    explicit RepaintedPart(QWidget* parent) : QWidget(parent), picture_(1280, 720, QImage::Format_RGB32) {
        setGeometry(10, 180, 1280, 720);
        setAttribute(Qt::WA_OpaquePaintEvent);
        picture_.fill(Qt::white);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        shade_ = (shade_ + 40) % 256;
        picture_.fill(QColor(255, shade_, 255 - shade_));
        update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
    int shade_ = 0;
};

constexpr int row_y = 4;
constexpr int row_height = 24;

QFont face(const char* family, int pixel_size) {
    QFont font{QString::fromLatin1(family)};
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixel_size);
    return font;
}

// Places a widget along the control row; the next one starts after it.
void place(QWidget* widget, int& x, int width) {
    widget->setGeometry(x, row_y, width, row_height);
    x += width + 8;
}

void add_label(QWidget* window, const char* text, int& x) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setFont(face("Liberation Sans", 13));
    place(label, x, label->sizeHint().width());
}

void add_spin_box(QWidget* window, int most, int& x) {
    auto* spin = new QSpinBox(window);
    spin->setRange(1, most);
    spin->setFont(face("Liberation Sans", 13));
    place(spin, x, 40);
}

void add_button(QWidget* window, const char* caption, int& x) {
    auto* button = new QPushButton(QString::fromUtf8(caption), window);
    button->setFocusPolicy(Qt::NoFocus);
    place(button, x, 80);
}

struct Line {
    const char* text;
    const char* family;
    int pixel_size;
};

// The terminal's face, the bar captions' and the logo's.
constexpr Line lines[] = {
    {" Eine Zeile in der Schrift des Textfelds", "DejaVu Sans Mono", 20},
    {" Eine Zeile in der Schrift der Balken", "DejaVu Sans Mono", 13},
    {" Eine Zeile in der Schrift des Logos", "Liberation Sans", 28},
};

void add_text_view(QWidget* window) {
    auto* view = new QPlainTextEdit(window);
    view->setReadOnly(true);
    view->setFocusPolicy(Qt::NoFocus);
    view->setGeometry(10, 76, 927, 120);
    QTextCursor cursor(view->document());
    for (const Line& line : lines) {
        QTextCharFormat format;
        format.setFont(face(line.family, line.pixel_size));
        if (&line != lines) cursor.insertBlock();
        cursor.insertText(QString::fromUtf8(line.text), format);
    }
}

void add_controls_and_text(QWidget* window) {
    int x = 10;
    add_label(window, "Level:", x);
    add_spin_box(window, 12, x);
    add_label(window, "Stufe:", x);
    add_spin_box(window, 3, x);
    add_label(window, "Anzahl Aufgaben:", x);
    add_spin_box(window, 24, x);
    for (const char* caption : {"Auswahl", "START", "ENDE", "TON", "OPTIONEN"}) add_button(window, caption, x);
    add_text_view(window);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.setFixedSize(1305, 915);
    if (argc > 1 && std::strcmp(argv[1], "--repaint") == 0) new RepaintedPart(&window);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) add_controls_and_text(&window);
    window.show();
    return app.exec();
}
