// A bare Qt Widgets window of the game's size, to compare the game's idle memory against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.setFixedSize(1305, 915);
    window.show();
    return app.exec();
}
