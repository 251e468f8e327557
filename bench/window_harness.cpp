// Starts the game and a bare Qt window of the same size alternately on an X display (Xvfb) and
// measures what a child feels: launch → window mapped, launch → main screen drawn (the window
// stops changing), idle resident and proportional memory, idle CPU over a while, and for the
// game the time from a click on an answer box to the changed main area, in a level-1 run (a
// number box) and in a level-11 run (a figure box); the bare window started with --repaint
// paints a 1280 × 720 part anew at each press, the yardstick of those clicks. With
// --chooser-home, the game is also started with that folder as its data home, whose journal
// holds children: launch → "Wer spielt heute?" mapped and drawn, beside the game's own start.
// With --text yes, the bare window is also started with --text in each round: the game's kinds
// of controls and three lines of text in its faces, the yardstick that loads the text stack as
// the game does.
//
//   window_harness --game PATH --bare PATH [--text yes] [--rounds N] [--idle-seconds S]
//                  [--clicks N] [--figure-clicks N] [--sound off] [--verbose yes]
//                  [--chooser-home DIR]
//
// Prints one line per figure: its name (game_…, bare_…, text_…, chooser_…), the median of its
// rounds, and how many rounds measured it.
// Pixels are read through MIT-SHM; input goes in through XTest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "answers/panel_geometry.h"

namespace {

// Where the game's main area and its START button stand in its window.
constexpr int main_area_x = 10;
constexpr int main_area_y = 180;
constexpr int main_area_width = 1280;
constexpr int main_area_height = 720;
constexpr int start_button_x = 494;            // the middle of "START" in the control bar
constexpr int start_button_y = 16;
constexpr int sound_button_x = 645;            // "TON" switches the sound off and on
constexpr int sound_button_y = 16;
constexpr int level_field_x = 62;              // the number field of "Level:"
constexpr int level_field_y = 16;
constexpr int figure_level = 11;               // Stufe 1 of it answers with figure boxes
constexpr int level_one_box_step = 120;        // box_width of a number panel
constexpr int figure_box_step = 150;           // wide_box_width of a figure panel
constexpr int guessed_box = 3;                 // the middle box holds the solution most often

constexpr double settle_seconds = 1.0;         // unchanged this long: the screen is drawn
constexpr double wrong_answer_limit = 1.5;     // a right answer changes the main area sooner
constexpr double launch_timeout = 20.0;
constexpr int main_window_width = 1000;       // the game's window and the bare one are wider
constexpr int chooser_width = 300;            // the chooser's window is at least this wide

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void sleep_seconds(double s) {
    timespec t{static_cast<time_t>(s), static_cast<long>((s - static_cast<time_t>(s)) * 1e9)};
    nanosleep(&t, nullptr);
}

double wall_clock() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ---------------------------------------------------------------- the display

Display* display = nullptr;

// A shared-memory picture of one rectangle of a window, and a hash of its pixels.
struct Grab {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    int x = 0, y = 0;

    Grab(int x0, int y0, int width, int height) : x(x0), y(y0) {
        const int screen = DefaultScreen(display);
        image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                nullptr, &segment, width, height);
        segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        XShmAttach(display, &segment);
        XSync(display, False);
        shmctl(segment.shmid, IPC_RMID, nullptr);
    }
    ~Grab() {
        XShmDetach(display, &segment);
        XDestroyImage(image);
        shmdt(segment.shmaddr);
    }
    Grab(const Grab&) = delete;
    Grab& operator=(const Grab&) = delete;

    uint64_t hash(Window window) {
        if (!XShmGetImage(display, window, image, x, y, AllPlanes)) return 0;
        uint64_t h = 1469598103934665603ull;
        const auto* words = reinterpret_cast<const uint64_t*>(image->data);
        const size_t count = static_cast<size_t>(image->bytes_per_line) * image->height / 8;
        for (size_t i = 0; i < count; ++i) h = (h ^ words[i]) * 1099511628211ull;
        return h;
    }
};

// Waits until the grabbed rectangle has not changed for quiet seconds; gives the time of its
// last change (or of the start when nothing changed), and whether it changed at all.
struct Settled {
    double last_change;
    bool changed;
};
Settled wait_until_settled(Grab& grab, Window window, double since, double quiet, double timeout) {
    uint64_t last = grab.hash(window);
    Settled result{since, false};
    double last_change_seen = now();
    while (now() - last_change_seen < quiet && now() - since < timeout) {
        sleep_seconds(0.001);
        const uint64_t h = grab.hash(window);
        if (h != last) {
            last = h;
            result = {now(), true};
            last_change_seen = result.last_change;
        }
    }
    return result;
}

// The first change of the grabbed rectangle after since, or -1 when none came within limit.
double first_change(Grab& grab, Window window, uint64_t before, double since, double limit) {
    while (now() - since < limit) {
        if (grab.hash(window) != before) return now();
        sleep_seconds(0.0005);
    }
    return -1;
}

// A key pressed and let go, with time for the program to take it, as a hand would.
void press_key(KeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
    sleep_seconds(0.03);
}

void click(Window window, int x, int y) {
    int root_x = 0, root_y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y, &child);
    XTestFakeMotionEvent(display, -1, root_x, root_y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// ---------------------------------------------------------------- the process

// The program with one argument, or none when it is empty.
pid_t launch(const std::string& program, const std::string& argument) {
    const pid_t child = fork();
    if (child == 0) {
        if (argument.empty()) execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The first top-level window at least min_width wide mapped after launch (the program's main
// window, or the chooser before it; Qt's helper windows are smaller).
Window wait_for_window(double since, int min_width) {
    while (now() - since < launch_timeout) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= min_width)
                return event.xmap.window;
        }
        sleep_seconds(0.0002);
    }
    return 0;
}

std::map<std::string, double> smaps_rollup(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::map<std::string, double> kib;
    std::string key;
    double value = 0;
    std::string unit;
    while (in >> key) {
        if (key.back() == ':' && in >> value >> unit) kib[key.substr(0, key.size() - 1)] = value;
        else in.ignore(1 << 12, '\n');
    }
    return kib;
}

// Nanoseconds on a CPU, every thread of the process.
double cpu_nanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* folder = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double on_cpu = 0;
            if (stat >> on_cpu) total += on_cpu;
        }
        closedir(folder);
    }
    return total;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        sleep_seconds(0.01);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// ---------------------------------------------------------------- one round

struct Figures {
    std::map<std::string, std::vector<double>> values;
    void add(const std::string& name, double value) {
        if (value >= 0) values[name].push_back(value);
    }
};

bool sound_off = false;                // --sound off: the game's cues are switched off first
bool verbose = false;                  // --verbose yes: each click's wall-clock time on stderr

// START, then the start picture (shown after a second) and the first task's panel.
void start_run(Window window, Grab& main_area) {
    const uint64_t before = main_area.hash(window);
    click(window, start_button_x, start_button_y);
    first_change(main_area, window, before, now(), 5);
    wait_until_settled(main_area, window, now(), 1.5, launch_timeout);
}

// Where a click lands and under which name its times are kept.
struct Target {
    int x, y;                          // in window coordinates
    std::string name;
};

Target number_box() {
    return {main_area_x + panel_geometry::box_centre_x(guessed_box, level_one_box_step),
            main_area_y + panel_geometry::first_row_top + panel_geometry::box_height / 2, "click"};
}

Target figure_box() {
    return {main_area_x + panel_geometry::figure_box_centre_x(guessed_box, figure_box_step),
            main_area_y + panel_geometry::figure_box_top + panel_geometry::figure_box_size / 2, "figure_click"};
}

// Clicks the guessed box of each task until enough right answers were timed: a right answer
// changes the main area at once, a wrong one only after its solution has been shown.
void time_right_answers(Window window, Figures& figures, int wanted, const Target& box) {
    Grab main_area(main_area_x, main_area_y, main_area_width, main_area_height);
    int timed = 0;
    start_run(window, main_area);
    for (int attempt = 0; attempt < 12 * wanted && timed < wanted; ++attempt) {
        const uint64_t before = main_area.hash(window);
        const double clicked = now();
        click(window, box.x, box.y);
        const double changed = first_change(main_area, window, before, clicked, wrong_answer_limit);
        if (verbose) std::fprintf(stderr, "%s at %.6f: changed %.1f ms later\n", box.name.c_str(),
                                  wall_clock() - (now() - clicked), changed < 0 ? -1 : 1000 * (changed - clicked));
        if (changed >= 0) {
            const Settled settled = wait_until_settled(main_area, window, changed, 0.3, 5);
            figures.add(box.name + "_to_changed_screen_ms", 1000 * (changed - clicked));
            figures.add(box.name + "_to_settled_screen_ms", 1000 * (settled.last_change - clicked));
            ++timed;
        } else {
            // A wrong answer: the solution stands a while, then the next task comes; after the
            // run's last task START begins another.
            if (first_change(main_area, window, before, now(), 12) < 0) start_run(window, main_area);
        }
        wait_until_settled(main_area, window, now(), 0.5, 10);
    }
}

// The yardstick: presses on the bare window's repainted part, each changing it at once.
void time_repaints(Window window, Figures& figures, int wanted) {
    Grab main_area(main_area_x, main_area_y, main_area_width, main_area_height);
    const Target box = number_box();
    for (int i = 0; i < wanted; ++i) {
        const uint64_t before = main_area.hash(window);
        const double clicked = now();
        click(window, box.x, box.y);
        const double changed = first_change(main_area, window, before, clicked, wrong_answer_limit);
        if (changed >= 0) figures.add("bare_repaint_to_changed_screen_ms", 1000 * (changed - clicked));
        wait_until_settled(main_area, window, now(), 0.3, 5);
    }
}

// The Level field is given the keyboard, stepped down to its least, 1, and up from there.
void choose_level(Window window, int level) {
    Grab whole(0, 0, 400, 40);
    click(window, level_field_x, level_field_y);
    sleep_seconds(0.3);
    for (int i = 1; i < 12; ++i) press_key(XK_Down);
    for (int i = 1; i < level; ++i) press_key(XK_Up);
    wait_until_settled(whole, window, now(), 0.5, launch_timeout);
}

// What one launch measures: its start and idle figures, then its clicks.
enum class Clicks { none, number_boxes, figure_boxes, repaints, text };

void measure(const std::string& program, const std::string& who, Clicks kind, double idle_seconds, int clicks,
             Figures& figures) {
    const double started = now();
    const pid_t pid = launch(program, kind == Clicks::repaints ? "--repaint" : kind == Clicks::text ? "--text" : "");
    const Window window = wait_for_window(started, main_window_width);
    if (!window) {
        std::fprintf(stderr, "window_harness: %s mapped no window\n", program.c_str());
        stop(pid);
        return;
    }
    const double mapped = now();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    {
        Grab whole(0, 0, attributes.width, attributes.height);
        const Settled drawn = wait_until_settled(whole, window, mapped, settle_seconds, launch_timeout);
        if (kind != Clicks::figure_boxes && kind != Clicks::repaints) {
            figures.add(who + "_launch_to_mapped_ms", 1000 * (mapped - started));
            figures.add(who + "_launch_to_drawn_ms", 1000 * (drawn.last_change - started));
        }
    }
    if (kind == Clicks::none || kind == Clicks::text || kind == Clicks::number_boxes) {
        const std::map<std::string, double> memory = smaps_rollup(pid);
        figures.add(who + "_idle_rss_mib", memory.count("Rss") ? memory.at("Rss") / 1024 : -1);
        figures.add(who + "_idle_pss_mib", memory.count("Pss") ? memory.at("Pss") / 1024 : -1);
        const double cpu_before = cpu_nanoseconds(pid);
        sleep_seconds(idle_seconds);
        figures.add(who + "_idle_cpu_ms_per_10s", (cpu_nanoseconds(pid) - cpu_before) / 1e6 * 10 / idle_seconds);
    }
    if (sound_off && (kind == Clicks::number_boxes || kind == Clicks::figure_boxes)) {
        Grab whole(0, 0, attributes.width, attributes.height);
        click(window, sound_button_x, sound_button_y);
        wait_until_settled(whole, window, now(), 0.5, launch_timeout);
    }
    if (kind == Clicks::number_boxes) time_right_answers(window, figures, clicks, number_box());
    if (kind == Clicks::figure_boxes) {
        choose_level(window, figure_level);
        time_right_answers(window, figures, clicks, figure_box());
    }
    if (kind == Clicks::repaints) time_repaints(window, figures, clicks);
    stop(pid);
    XSync(display, True);             // forget the events of this program's windows
}

// The game started with a journal of children: launch → the chooser mapped and drawn.
void measure_chooser(const std::string& program, const std::string& home, Figures& figures) {
    const char* kept = std::getenv("XDG_DATA_HOME");
    const std::string kept_home = kept ? kept : "";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const double started = now();
    const pid_t pid = launch(program, "");
    if (kept) setenv("XDG_DATA_HOME", kept_home.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    const Window window = wait_for_window(started, chooser_width);
    if (window) {
        const double mapped = now();
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        Grab whole(0, 0, attributes.width, attributes.height);
        const Settled drawn = wait_until_settled(whole, window, mapped, settle_seconds, launch_timeout);
        figures.add("chooser_launch_to_mapped_ms", 1000 * (mapped - started));
        figures.add("chooser_launch_to_drawn_ms", 1000 * (drawn.last_change - started));
    } else {
        std::fprintf(stderr, "window_harness: %s showed no chooser\n", program.c_str());
    }
    stop(pid);
    XSync(display, True);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game_program, bare_program, chooser_home;
    bool text_window = false;
    int rounds = 7, clicks = 3, figure_clicks = 3;
    double idle_seconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--game") game_program = argv[i + 1];
        else if (option == "--bare") bare_program = argv[i + 1];
        else if (option == "--text") text_window = std::string(argv[i + 1]) == "yes";
        else if (option == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--clicks") clicks = std::max(0, std::atoi(argv[i + 1]));
        else if (option == "--figure-clicks") figure_clicks = std::max(0, std::atoi(argv[i + 1]));
        else if (option == "--idle-seconds") idle_seconds = std::max(0.1, std::atof(argv[i + 1]));
        else if (option == "--sound") sound_off = std::string(argv[i + 1]) == "off";
        else if (option == "--verbose") verbose = std::string(argv[i + 1]) == "yes";
        else if (option == "--chooser-home") chooser_home = argv[i + 1];
    }
    if (game_program.empty() || bare_program.empty()) {
        std::fprintf(stderr, "usage: window_harness --game PATH --bare PATH [--text yes] [--rounds N] "
                             "[--clicks N] [--idle-seconds S]\n");
        return 2;
    }
    display = XOpenDisplay(nullptr);
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!display || !XShmQueryExtension(display) ||
        !XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "window_harness: needs an X display with MIT-SHM and XTEST\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        measure(game_program, "game", Clicks::number_boxes, idle_seconds, clicks, figures);
        measure(bare_program, "bare", Clicks::none, idle_seconds, 0, figures);
        if (text_window) measure(bare_program, "text", Clicks::text, idle_seconds, 0, figures);
        if (figure_clicks > 0) measure(game_program, "game", Clicks::figure_boxes, idle_seconds, figure_clicks, figures);
        measure(bare_program, "bare", Clicks::repaints, idle_seconds, clicks, figures);
        if (!chooser_home.empty()) measure_chooser(game_program, chooser_home, figures);
    }
    for (const auto& [name, values] : figures.values) std::printf("%s %.2f %zu\n", name.c_str(), median(values), values.size());
    XCloseDisplay(display);
    return 0;
}
