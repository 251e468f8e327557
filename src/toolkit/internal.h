// What the toolkit's own files share with each other. Never included by game code.
#pragma once

#include <cstdarg>
#include <string>

class QWidget;
class QFont;

// ---- text (format.cpp)
// printf-formats into a string of any length; a null format gives "".
std::string format_text(const char* format, va_list args);

// ---- mode and clock (events.cpp)
bool in_test_mode();                  // started by testing_start
double clock_now();                   // seconds; the manual clock in test mode

// ---- window (window.cpp)
// The widget that holds the controls, the terminal and the drawing areas, in window
// coordinates; null while no window is open.
QWidget* window_surface();

// ---- fonts (fonts.cpp)
// The Qt font for a game font description ("arial28", "12x24", "Courier New,points=20,bold").
QFont font_for_description(const char* desc);

// ---- resets between tests (each subsystem forgets what it holds)
void reset_events();
void reset_window();
void reset_drawing();
void reset_sound();
