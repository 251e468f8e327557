// What the toolkit's own files share with each other. Never included by game code.
#pragma once

#include <cstdarg>
#include <string>

class QWidget;
class QFont;
class QImage;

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

// ---- drawing target (areas.cpp)
// The picture every drawing call goes to: the selected area's, or the loaded image buffer's.
QImage* drawing_target();              // null when there is none
// Makes image the drawing target (null: nothing is drawn). Call again after a QPainter has
// drawn on the target, so the pixel fast path sees the picture's current storage.
void set_drawing_target(QImage* image);
int current_area_font();               // font id of the selected area; 0 for the default
void set_current_area_font(int font_id);

// ---- fonts (fonts.cpp)
// The Qt font for a game font description ("arial28", "12x24", "Courier New,points=20,bold").
QFont font_for_description(const char* desc);

// ---- resets between tests (each subsystem forgets what it holds)
void reset_events();
void reset_window();
void reset_drawing();                 // areas, images and readers, the random script and seed
void reset_images();                  // part of reset_drawing (images.cpp)
void reset_random();                  // part of reset_drawing (numbers.cpp)
void reset_sound();
