// The one window, the input it turns into event codes, and the life of the Qt application.
#include "toolkit/internal.h"
#include "toolkit/keylist.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The top-level widget is the surface itself: its client area is the window's coordinate
// system for every control and drawing area.
class MainWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        // Closing only tells the game; the game's own loop winds down and returns.
        request_close();
        event->accept();
    }
};

// Keys without a Latin-1 code, and the control keys the console needs.
struct NamedKey {
    int qt_key;
    int code;
};
constexpr NamedKey named_keys[] = {
    {Qt::Key_Escape, key_escape},
    {Qt::Key_Return, key_enter},
    {Qt::Key_Enter, key_enter},                 // keypad
    {Qt::Key_Backspace, key_backspace},
    {Qt::Key_Tab, 9},
    {Qt::Key_Delete, 127},
    {Qt::Key_Left, first_named_key + 0},
    {Qt::Key_Up, first_named_key + 1},
    {Qt::Key_Right, first_named_key + 2},
    {Qt::Key_Down, first_named_key + 3},
    {Qt::Key_Home, first_named_key + 4},
    {Qt::Key_End, first_named_key + 5},
    {Qt::Key_PageUp, first_named_key + 6},
    {Qt::Key_PageDown, first_named_key + 7},
    {Qt::Key_Insert, first_named_key + 8},
    {Qt::Key_F1, first_named_key + 9},          // F1..F12 follow in order
};

// The game's code for a key press; 0 for keys that post nothing (Shift alone, …).
int key_code(const QKeyEvent& event) {
    for (const NamedKey& key : named_keys)
        if (key.qt_key == event.key()) return key.code;
    if (event.key() > Qt::Key_F1 && event.key() <= Qt::Key_F12)
        return first_named_key + 9 + (event.key() - Qt::Key_F1);
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const int unicode = text.at(0).unicode();
    const bool latin1_printable = (unicode >= 32 && unicode < 127) || (unicode >= 160 && unicode <= 255);
    return latin1_printable ? unicode : 0;
}

MainWindow* main_window = nullptr;
std::string title;
QApplication* application = nullptr;
int qt_argc = 0;                      // the application keeps a reference to its argc

void set_pointer_from(const QMouseEvent& mouse) {
    const QPoint point = game_point(mouse.position());
    set_pointer(point.x(), point.y());
}

// Sees every mouse and key event at the window level, before any child widget, so drawing
// areas and controls never swallow a press and the pointer is followed everywhere.
class InputFilter : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        const QWidget* shown = shown_window();
        if (!main_window || !shown || target != shown->windowHandle()) return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            set_pointer_from(*static_cast<QMouseEvent*>(event));
            post_move_event();
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            set_pointer_from(*mouse);
            if (mouse->button() == Qt::LeftButton) post_press(mouse_x(), mouse_y(), mouse->timestamp());
            return false;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F11) {  // the window's own key: the game never sees it
                if (!key->isAutoRepeat()) toggle_full_screen();
                return true;
            }
            if (key->key() == Qt::Key_F2) {   // says the last words again; never a game event
                if (!key->isAutoRepeat()) repeat_speech();
                return true;
            }
            const int code = key_code(*key);
            if (code == 0) return false;
            const bool for_console = console_reading();
            post_typed_key(code);
            return for_console;       // a line being typed belongs to the console alone
        }
        default:
            return false;
        }
    }
};

InputFilter* input_filter = nullptr;

bool has_value(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

const char* const headless_hint = "ohne Bildschirm geht es mit: xvfb-run -a -s '-screen 0 1920x1080x24' ./run.sh";

// The display the window would go to, as the environment names it.
std::string display_name() {
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (has_value(name)) return std::string(name) + "=" + std::getenv(name);
    return {};
}

bool opening_display = false;         // the application object is being made

// Qt's debug and warning chatter stays off the console unless ZIFFLOR_DEBUG is set. A display
// that is named but cannot be reached is fatal to Qt while the application object is made; the
// player is told so in German and the program ends with exit code 1 instead of aborting.
void quiet_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool chatter = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    if (chatter && !std::getenv("ZIFFLOR_DEBUG")) return;
    if (type == QtFatalMsg && opening_display) {
        if (std::getenv("ZIFFLOR_DEBUG")) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fprintf(stderr, "zifflor: der Bildschirm (%s) ist nicht erreichbar — starte das Spiel auf dem Desktop; %s\n",
                     display_name().c_str(), headless_hint);
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A left (or top) edge: a percentage places the window's centre there; a window larger than
// the screen keeps its size and starts at the screen's edge.
int window_edge(int value, bool percent, int size, int screen_size) {
    const int edge = percent ? screen_size * value / 100 - size / 2 : value;
    return std::max(0, std::min(edge, screen_size - size));
}

QRect screen_rect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 0, 0);
}

}  // namespace

// ---------------------------------------------------------------- the window

QWidget* window_surface() { return main_window; }
const std::string& current_window_title() { return title; }

int screen_setting(const char* name) {
    const std::string key = name ? name : "";
    if (key == "screenxs") return screen_rect().width();
    if (key == "screenys") return screen_rect().height();
    return 0;
}

void open_window(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);

    std::string first_item = text.substr(0, text.find(','));
    if (!first_item.empty() && first_item.back() == ';') first_item.pop_back();
    title = first_item;
    const KeyList keys = parse_key_list(text);

    if (!main_window) main_window = new MainWindow();
    main_window->setWindowTitle(QString::fromUtf8(title.c_str()));
    const int width = std::max(1, keys.xs);
    const int height = std::max(1, keys.ys);
    main_window->setFixedSize(width, height);
    QPalette palette = main_window->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(keys.has_background ? keys.background : 0xffffff)));
    main_window->setPalette(palette);
    main_window->setAutoFillBackground(true);
    const QRect screen = screen_rect();
    show_fitted(main_window, QPoint(screen.x() + window_edge(keys.x, keys.x_percent, width, screen.width()),
                                    screen.y() + window_edge(keys.y, keys.y_percent, height, screen.height())));
}

void reset_window() {
    reset_form();
    reset_terminal();
    // Every control, the terminal and the area widgets go with the window; a view that shows
    // the window takes it along itself (deleting it beneath the view would leave the view
    // tending a widget half gone).
    if (shown_window() == main_window) delete main_window;
    reset_fit_view();
    main_window = nullptr;
    title.clear();
}

// ---------------------------------------------------------------- the program

void start_qt(int& argc, char** argv) {
    qInstallMessageHandler(quiet_messages);
    opening_display = true;
    application = new QApplication(argc, argv);
    opening_display = false;
    application->setQuitOnLastWindowClosed(false);
    input_filter = new InputFilter();
    application->installEventFilter(input_filter);
}

void stop_qt() {
    // Everything that lives on Qt objects goes before the application object does.
    reset_sound();
    reset_drawing();
    reset_events();
    reset_window();
    delete input_filter;
    input_filter = nullptr;
    delete application;
    application = nullptr;
}

int run_window_program(int argc, char** argv, GameMain game_main) {
    if (!has_value("DISPLAY") && !has_value("WAYLAND_DISPLAY") && !has_value("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "zifflor: kein Bildschirm gefunden — starte das Spiel auf dem Desktop; %s\n",
                     headless_hint);
        return 1;
    }
    qt_argc = argc;
    start_qt(qt_argc, argv);
    game_main();
    stop_qt();
    return 0;
}

void start_headless(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // never a display, whatever the shell chose
    qt_argc = argc;
    start_qt(qt_argc, argv);
}

void stop_headless() { stop_qt(); }
