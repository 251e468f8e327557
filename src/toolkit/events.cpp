// The event ring, the clock, repeat timers, waits and the test mode.
//
// The game has its own loop: it pumps Qt only from next_event(), wait_seconds() and the
// console's read. Qt's own exec() never runs, and the application is never told to exit
// (an exit would make every later nested loop return at once).
#include "toolkit/internal.h"
#include "toolkit/testing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

constexpr int ring_size = 64;

struct EventRing {
    int codes[ring_size] = {};
    int first = 0;                    // index of the oldest code
    int count = 0;
};

struct TimerState {
    bool running = false;
    long long period_us = 0;
    long long next_due_us = 0;        // manual clock of the next tick (test mode)
    QTimer* qt_timer = nullptr;       // real mode only
};

bool test_mode = false;
bool closing = false;
EventRing ring;
int pointer_x = 0;
int pointer_y = 0;
long long manual_us = 0;              // the manual clock, whole microseconds so ticks never drift
std::function<void()> idle_hook;
std::function<void(double)> wait_hook;
std::vector<double> waits;
std::map<int, TimerState> timers;     // by timer code
int next_timer_code = first_timer_code;

// The presses, for telling the second press of a double-click from a press of its own.
struct Press {
    long long number = 0;             // 1, 2, … in the order made; 0: none yet
    double seconds = 0;               // on the clock the press was stamped with
    int x = 0, y = 0;
};
Press last_press;
long long presses_before_drop = 0;    // presses numbered up to this came before the last drop

int last_code() { return ring.codes[(ring.first + ring.count - 1) % ring_size]; }

int take_code() {
    const int code = ring.codes[ring.first];
    ring.first = (ring.first + 1) % ring_size;
    --ring.count;
    return code;
}

void tick(int code) {
    if (ring.count > busy_ring_limit) return;
    post_event(code);
}

void delete_qt_timer(TimerState& timer) {
    delete timer.qt_timer;
    timer.qt_timer = nullptr;
}

// The running timer whose tick is due first (ties: the lower code); null when none runs.
std::pair<const int, TimerState>* earliest_timer() {
    std::pair<const int, TimerState>* earliest = nullptr;
    for (auto& entry : timers) {
        if (!entry.second.running) continue;
        if (!earliest || entry.second.next_due_us < earliest->second.next_due_us) earliest = &entry;
    }
    return earliest;
}

void advance_manual_us(long long delta_us) {
    const long long target = manual_us + std::max(0LL, delta_us);
    for (auto* timer = earliest_timer(); timer && timer->second.next_due_us <= target;
         timer = earliest_timer()) {
        manual_us = timer->second.next_due_us;
        timer->second.next_due_us += timer->second.period_us;
        tick(timer->first);
    }
    manual_us = target;
}

long long to_us(double seconds) { return std::llround(seconds * 1e6); }

// The Qt loop the game waits in, with the condition that ends the wait. Everything that may
// end a wait (a posted code, a typed key, the end of the program) wakes it to check.
struct Waiter {
    QEventLoop* loop;
    const std::function<bool()>* done;
};
Waiter* waiter = nullptr;

void wake_waiter() {
    if (waiter && (closing || (*waiter->done)())) waiter->loop->quit();
}

// Real mode: runs Qt's events until done() holds or the program closes.
void run_qt_until(const std::function<bool()>& done) {
    if (!QCoreApplication::instance()) return;
    while (!closing && !done()) {
        QEventLoop loop;
        Waiter here{&loop, &done};
        Waiter* outer = std::exchange(waiter, &here);
        loop.exec();
        waiter = outer;
    }
}

int free_timer_code() {
    for (int tries = 0; tries <= last_timer_code - first_timer_code; ++tries) {
        const int code = next_timer_code;
        next_timer_code = code == last_timer_code ? first_timer_code : code + 1;
        if (!timers.count(code)) return code;
    }
    return last_timer_code;           // a thousand live timers: share the last code
}

}  // namespace

// ---------------------------------------------------------------- mode and clock

void enter_test_mode() { test_mode = true; }
bool in_test_mode() { return test_mode; }

double clock_now() {
    if (test_mode) return static_cast<double>(manual_us) / 1e6;
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

int clock_seconds() { return static_cast<int>(std::floor(clock_now())); }

// ---------------------------------------------------------------- the ring

void post_event(int code) {
    if (ring.count == ring_size) return;
    ring.codes[(ring.first + ring.count) % ring_size] = code;
    ++ring.count;
    wake_waiter();
}

void post_move_event() {
    if (ring.count > 0 && last_code() == move_event) return;
    post_event(move_event);
}

void set_pointer(int x, int y) {
    pointer_x = x;
    pointer_y = y;
}

// Qt's own double-click rule: soon enough after the last press and near it.
bool completes_double_click(const Press& press, const Press& before) {
    if (before.number == 0) return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const double interval = (hints ? hints->mouseDoubleClickInterval() : 400) / 1000.0;
    const int distance = hints ? hints->mouseDoubleClickDistance() : 5;
    return press.seconds - before.seconds <= interval && std::abs(press.x - before.x) <= distance &&
           std::abs(press.y - before.y) <= distance;
}

// A press made at that many seconds.
void post_stamped_press(int x, int y, double seconds) {
    set_pointer(x, y);
    const Press before = last_press;
    last_press = Press{before.number + 1, seconds, x, y};
    if (before.number <= presses_before_drop && completes_double_click(last_press, before)) return;
    post_event(click_event);
}

// Scripted presses are made well apart unless a test says otherwise (post_press_after).
constexpr double scripted_press_gap = 10;

void post_press(int x, int y, unsigned long ms) {
    post_stamped_press(x, y, test_mode ? last_press.seconds + scripted_press_gap : static_cast<double>(ms) / 1000.0);
}

bool is_key(int code) { return code > 0 && code < first_control_code; }
bool is_press_or_key(int code) { return code == click_event || is_key(code); }

void drop_earlier_input() {
    // What the system holds is handed over first, so that it is dropped too.
    if (!test_mode && QCoreApplication::instance()) QCoreApplication::processEvents();
    EventRing kept;
    while (ring.count > 0) {
        const int code = take_code();
        if (!is_press_or_key(code)) kept.codes[kept.count++] = code;
    }
    ring = kept;
    presses_before_drop = last_press.number;
}

bool take_queued_key(int& code) {
    for (int i = 0; i < ring.count; ++i) {
        if (!is_key(ring.codes[(ring.first + i) % ring_size])) continue;
        code = ring.codes[(ring.first + i) % ring_size];
        for (int later = i + 1; later < ring.count; ++later)
            ring.codes[(ring.first + later - 1) % ring_size] = ring.codes[(ring.first + later) % ring_size];
        --ring.count;
        return true;
    }
    return false;
}

void post_typed_key(int code) {
    if (!console_reading()) {
        post_event(code);
        return;
    }
    console_type(code);
    wake_waiter();
}

void request_close() {
    stop_speaking();                  // the window goes: so does its voice
    closing = true;
    wake_waiter();
}

bool is_running() { return !closing; }
int click_code() { return click_event; }
int move_code() { return move_event; }
int mouse_x() { return pointer_x; }
int mouse_y() { return pointer_y; }

int next_event() {
    if (!test_mode) run_qt_until([] { return ring.count > 0; });
    while (!closing && ring.count == 0) {
        if (idle_hook) idle_hook();
        if (closing || ring.count > 0) break;
        if (auto* timer = earliest_timer()) {
            advance_manual_us(timer->second.next_due_us - manual_us);
            continue;
        }
        closing = true;               // nothing was posted and nothing can happen any more
    }
    if (closing) return 0;
    return take_code();
}

bool wait_until(bool (*ready)()) {
    if (test_mode) {
        if (!closing && !ready() && idle_hook) idle_hook();
        if (!closing && !ready()) closing = true;
        return !closing;
    }
    run_qt_until(ready);
    return !closing;
}

// ---------------------------------------------------------------- timers

RepeatTimer::RepeatTimer() : code(free_timer_code()) { timers[code] = TimerState{}; }

RepeatTimer::~RepeatTimer() {
    stop_timer(*this);
    timers.erase(code);
}

void start_timer(RepeatTimer& timer, int ms) {
    TimerState& state = timers[timer.code];
    const int period_ms = std::max(1, ms);   // a zero period would tick without end
    state.running = true;
    state.period_us = period_ms * 1000LL;
    state.next_due_us = manual_us + state.period_us;
    if (test_mode) return;
    if (!state.qt_timer) {
        state.qt_timer = new QTimer();
        const int code = timer.code;
        QObject::connect(state.qt_timer, &QTimer::timeout, [code] { tick(code); });
    }
    state.qt_timer->start(period_ms);
}

void stop_timer(RepeatTimer& timer) {
    auto found = timers.find(timer.code);
    if (found == timers.end()) return;
    found->second.running = false;
    delete_qt_timer(found->second);
}

// ---------------------------------------------------------------- waits

void wait_seconds(double s) {
    if (test_mode) {
        waits.push_back(s);
        if (s > 0 && !closing) {
            advance_manual_us(to_us(s));
            if (wait_hook) wait_hook(s);
        }
        return;
    }
    if (!(s > 0) || closing) return;
    const long long wait_ms = std::llround(s * 1000.0);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;                      // ends the wait when its time is up
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [] { wake_waiter(); });
    wake.start(static_cast<int>(std::min<long long>(wait_ms, 1LL << 30)));
    run_qt_until([&] { return elapsed.elapsed() >= wait_ms; });
}

// ---------------------------------------------------------------- reset and test seams

void reset_events() {
    for (auto& entry : timers) {
        entry.second.running = false;
        delete_qt_timer(entry.second);
    }
    ring = EventRing{};
    closing = false;
    pointer_x = pointer_y = 0;
    last_press = Press{};
    presses_before_drop = 0;
    manual_us = 0;
    idle_hook = nullptr;
    wait_hook = nullptr;
    waits.clear();
}

double manual_clock() { return static_cast<double>(manual_us) / 1e6; }
void advance_clock(double seconds) { advance_manual_us(to_us(seconds)); }

void post_click(int x, int y) { post_press(x, y, 0); }
void post_press_after(int x, int y, double seconds) { post_stamped_press(x, y, last_press.seconds + seconds); }

void post_move(int x, int y) {
    set_pointer(x, y);
    post_move_event();
}

void post_key(int code) { post_typed_key(code); }
void set_idle_hook(std::function<void()> hook) { idle_hook = std::move(hook); }
void set_wait_hook(std::function<void(double)> hook) { wait_hook = std::move(hook); }
void close_program() { request_close(); }
std::vector<double> wait_log() { return waits; }
int pending_events() { return ring.count; }
int live_timers() { return static_cast<int>(timers.size()); }
