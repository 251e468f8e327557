// The window on screens smaller than it, and in full screen. The surface (every control, the
// terminal and the drawing areas in window coordinates) is then shown whole in a view of its own,
// scaled evenly by one transform; presses and pointer positions are mapped back through it, so
// the game sees the coordinates it always sees. On a screen that holds the window the surface
// is the window itself, untouched, until F11 asks for full screen.
#include "toolkit/internal.h"
#include "toolkit/testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Room left for the title bar the window manager adds above a scaled window (its real height is
// known only once the window is on the screen).
constexpr int title_bar_allowance = 40;
const QColor letterbox_colour(32, 32, 32);

class FitView : public QGraphicsView {
public:
    explicit FitView(QGraphicsScene* scene) : QGraphicsView(scene) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignCenter);
        setBackgroundBrush(letterbox_colour);
        // Text is drawn at the scaled size by the font engine and the areas' pictures are filtered;
        // edges are not blended, so neighbouring widgets meet without a seam.
        setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
    void fit_scene();

protected:
    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        fit_scene();
    }
    void closeEvent(QCloseEvent* event) override {
        request_close();
        event->accept();
    }
};

QGraphicsScene* scene = nullptr;
FitView* view = nullptr;
QWidget* embedded = nullptr;           // the surface shown in the view; null while it is its own window
QPoint wanted_centre;                  // where the window asked to stand, for the windowed view
bool test_room_set = false;
QRect test_room;                       // pretend_screen; in test mode the default holds any window

QRect free_room() {
    if (in_test_mode()) return test_room_set ? test_room : QRect(0, 0, 1 << 20, 1 << 20);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize surface_size() { return embedded ? embedded->size() : QSize(1, 1); }

void FitView::fit_scene() {
    const QSize surface = surface_size();
    const double scale = std::min(static_cast<double>(viewport()->width()) / surface.width(),
                                  static_cast<double>(viewport()->height()) / surface.height());
    if (scale > 0) setTransform(QTransform::fromScale(scale, scale));
}

// The scale that shows the whole surface in the free room with its title bar: 1 when it fits.
double windowed_scale(QSize surface, QRect room) {
    if (room.width() >= surface.width() && room.height() >= surface.height()) return 1.0;
    const double across = static_cast<double>(room.width()) / surface.width();
    const double down = static_cast<double>(room.height() - title_bar_allowance) / surface.height();
    return std::max(0.1, std::min(across, down));
}

void show_windowed_view() {
    const QRect room = free_room();
    const QSize surface = surface_size();
    const double scale = windowed_scale(surface, room);
    const QSize shown(static_cast<int>(std::floor(surface.width() * scale)),
                      static_cast<int>(std::floor(surface.height() * scale)));
    view->setFixedSize(shown);
    const int left = std::clamp(wanted_centre.x() - shown.width() / 2, room.left(),
                                std::max(room.left(), room.right() + 1 - shown.width()));
    const int top = std::clamp(wanted_centre.y() - shown.height() / 2, room.top(),
                               std::max(room.top(), room.bottom() + 1 - title_bar_allowance - shown.height()));
    view->move(left, top);
    view->showNormal();
    view->fit_scene();
}

// From here on the surface lives in the view.
void embed(QWidget* surface) {
    if (embedded == surface) return;
    if (!view) {
        scene = new QGraphicsScene();
        view = new FitView(scene);
    }
    surface->hide();
    QGraphicsProxyWidget* proxy = scene->addWidget(surface);
    proxy->setWindowFlags(Qt::Widget);    // no frame of its own drawn in the scene
    proxy->setPos(0, 0);
    scene->setSceneRect(0, 0, surface->width(), surface->height());
    surface->show();
    embedded = surface;
    view->setWindowTitle(surface->windowTitle());
}

}  // namespace

void show_fitted(QWidget* surface, QPoint place) {
    wanted_centre = place + QPoint(surface->width() / 2, surface->height() / 2);
    const QRect room = free_room();
    const bool fits = room.width() >= surface->width() && room.height() >= surface->height();
    if (fits && embedded != surface) {
        surface->move(place);
        surface->show();
        return;
    }
    embed(surface);
    scene->setSceneRect(0, 0, surface->width(), surface->height());
    view->setWindowTitle(surface->windowTitle());
    if (!view->isFullScreen()) show_windowed_view();
}

void toggle_full_screen() {
    QWidget* surface = embedded ? embedded : window_surface();
    if (!surface) return;
    if (view && view->isFullScreen()) {
        show_windowed_view();
        return;
    }
    if (!embedded) wanted_centre = surface->geometry().center();
    embed(surface);
    view->setMinimumSize(0, 0);
    view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view->showFullScreen();
    view->fit_scene();
}

QWidget* shown_window() { return embedded ? view : window_surface(); }

QPoint game_point(QPointF window_point) {
    if (!embedded) return window_point.toPoint();
    // The middle of the screen pixel, back through the view's transform, names the game pixel.
    const QPointF game = view->viewportTransform().inverted().map(window_point + QPointF(0.5, 0.5));
    return QPoint(static_cast<int>(std::floor(game.x())), static_cast<int>(std::floor(game.y())));
}

void reset_fit_view() {
    // The scene's proxy deletes the surface embedded in it.
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
    embedded = nullptr;
    test_room_set = false;
}

// ---------------------------------------------------------------- seams

void pretend_screen(int width, int height) {
    test_room_set = width > 0 && height > 0;
    test_room = QRect(0, 0, width, height);
}

ShownWindow shown_window_view() {
    ShownWindow shown;
    const QWidget* window = shown_window();
    if (!window) return shown;
    shown.width = window->width();
    shown.height = window->height();
    shown.full_screen = window->isFullScreen();
    shown.in_view = embedded != nullptr;
    if (embedded) {
        const QTransform transform = view->viewportTransform();
        shown.scale = transform.m11();
        shown.left = transform.dx();
        shown.top = transform.dy();
    }
    return shown;
}

namespace {

QWindow* shown_qwindow() {
    QWidget* window = shown_window();
    return window ? window->windowHandle() : nullptr;
}

}  // namespace

void post_window_press(int x, int y) {
    QWindow* target = shown_qwindow();
    if (!target) return;
    const QPointF at(x, y);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void post_window_move(int x, int y) {
    QWindow* target = shown_qwindow();
    if (!target) return;
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

void post_window_key(const char* key) {
    QWindow* target = shown_qwindow();
    const QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(key ? key : ""));
    if (!target || sequence.isEmpty()) return;
    QKeyEvent press(QEvent::KeyPress, sequence[0].key(), sequence[0].keyboardModifiers());
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, sequence[0].key(), sequence[0].keyboardModifiers());
    QCoreApplication::sendEvent(target, &release);
}
