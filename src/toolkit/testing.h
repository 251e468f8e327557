// Test seams: the only ways tests reach inside the toolkit. In test mode the clock is manual,
// no audio device is opened and the program counts as closing once nothing more can happen.
#pragma once

#include "toolkit.h"

#include <functional>
#include <string>
#include <vector>

// Starts Qt on the offscreen platform in test mode (call once, from the test main, before any
// other toolkit call). Sets QT_QPA_PLATFORM=offscreen itself.
void testing_start(int& argc, char** argv);

// Back to a fresh toolkit between tests: no window, no form, no areas, empty ring, clock at 0,
// no scripts, empty transcript and sound log, running again.
void testing_reset();

// ---------------------------------------------------------------- manual clock
double manual_clock();                 // seconds since testing_reset
void advance_clock(double seconds);    // fires due timers

// ---------------------------------------------------------------- input script
void post_click(int x, int y);         // a left press at window coordinates (moves the pointer)
void post_move(int x, int y);          // the pointer moves
// A left press made that many seconds after the last press (post_click's presses are made well
// apart from each other): two presses close in time and place are a double-click.
void post_press_after(int x, int y, double seconds);
void post_key(int code);
void post_control(const char* name);   // a button press (or up-down change) of that control
void post_text(const char* line);      // typed into the attached console, then ENTER
void set_control_value(const char* name, int value);   // turns an up-down control, no event
// Runs whenever next_event finds the ring empty; it may post the next input. With nothing
// posted and no timer running afterwards, the program counts as closing.
void set_idle_hook(std::function<void()> hook);
// Runs at the end of every wait_seconds(s) with s > 0 while the program runs, once the clock
// has moved on, with s; it may move the pointer, post input or close the program, as a player
// can while the game pauses.
void set_wait_hook(std::function<void(double)> hook);
void close_program();                  // as if the window was closed

// ---------------------------------------------------------------- random script
// game_rand() returns these values first, in order, then continues from its seed.
void script_random(const std::vector<int>& values);
int scripted_random_left();

// ---------------------------------------------------------------- what the program showed
std::string transcript();              // everything print_to wrote, all terminals
void clear_transcript();
std::string terminal_text(const char* name);   // what the terminal widget holds now
// The text stands in one line of the terminal, in its font, without wrapping.
bool fits_terminal_line(const char* name, const std::string& text);
std::vector<std::string> sound_log();  // every play_sound path, in order
void clear_sound_log();
// Every utterance begun (its words, F2's repeats too), and speech_stop_entry wherever one that
// was sounding was stopped (by a stop, new words, a cue or the window closing), in order.
constexpr const char* speech_stop_entry = "<stop>";
std::vector<std::string> speech_log();
void clear_speech_log();
long long speech_samples_handed();     // samples of the current utterance made and handed to the output
long long speech_bytes_out();          // PCM bytes of the current utterance handed to the device
std::vector<double> wait_log();        // every wait_seconds argument, in order
int area_pixel(const DisplayArea& area, int x, int y);    // -1 outside
// The window as it draws itself now (0xRRGGBB, row by row, in window coordinates); empty when
// no window is open.
std::vector<int> window_pixels(int& width, int& height);
std::string window_title();
int window_width();
int window_height();
int window_left();                     // the window's place on the screen
int window_top();
// The free area of the screen the next open_window fits the window to (by default a test's
// screen holds any window, so nothing is scaled).
void pretend_screen(int width, int height);
// How the window is shown: its size on the screen, and where the game's point (x, y) appears
// in it, at (left + x · scale, top + y · scale).
struct ShownWindow {
    int width = 0;
    int height = 0;
    double scale = 1;
    double left = 0;
    double top = 0;
    bool full_screen = false;
    bool in_view = false;             // shown through the fitting view, not as the window itself
};
ShownWindow shown_window_view();
// A left press and release at pixel x, y of the window as it is shown, the pointer moving
// there, and a key press such as "F11" or "Esc", handed to the window the way the system hands
// them over.
void post_window_press(int x, int y);
void post_window_move(int x, int y);
void post_window_key(const char* key);
// Where an area stands in the window and its size (false when it is not open).
bool area_rect(const DisplayArea& area, int& x, int& y, int& w, int& h);
// Geometry of a control in window coordinates (false when there is no such control).
bool control_rect(const char* name, int& x, int& y, int& w, int& h);
std::string control_text(const char* name);      // label of a button, caption of a label
// The pixels (0xRRGGBB, row by row) of the field where an up-down control shows its value, as
// it draws itself now; empty for any other control.
std::vector<int> control_value_pixels(const char* name, int& width, int& height);
// The tooltip Qt shows when the pointer rests on the middle of the control (the help event sent
// to the part of it that lies there), then hidden again; "" when it has none, and the text after
// "(not shown) " when it has one that Qt did not show.
std::string shown_tooltip(const char* name);
int pending_events();                  // codes waiting in the ring
int live_timers();                     // repeat timers that exist now, running or not
int picture_reader_records();          // records behind the picture readers, free ones included
