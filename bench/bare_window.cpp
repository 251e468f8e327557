// A bare Qt Widgets window of the game's size, the yardstick of the game's launch and idle
// memory; with --repaint, a 1280 × 720 part where the game's main area stands takes another
// colour at each press and is painted again, the yardstick of a click on an answer.
#include <QApplication>
#include <QImage>
#include <QPainter>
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.setFixedSize(1305, 915);
    if (argc > 1 && std::strcmp(argv[1], "--repaint") == 0) new RepaintedPart(&window);
    window.show();
    return app.exec();
}
