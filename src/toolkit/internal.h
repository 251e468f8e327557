// What the toolkit's own files share with each other. Never included by game code.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;
class QPoint;
class QPointF;
class QFont;
class QPlainTextEdit;
class QImage;
struct PlanarImage;
class QByteArray;
class QFile;
struct DisplayArea;

// ---- text (format.cpp)
// printf-formats into a string of any length; a null format gives "".
std::string format_text(const char* format, va_list args);

// ---- mode and clock (events.cpp)
bool in_test_mode();                  // started by testing_start
double clock_now();                   // seconds; the manual clock in test mode

// ---- event codes: disjoint ranges, never 0 (0 means the program is closing)
constexpr int key_enter = 13;
constexpr int key_backspace = 8;
constexpr int first_named_key = 256;      // 256..511: keys without a Latin-1 code (arrows, F1…)
constexpr int first_control_code = 1000;  // 1000..1999: the form's controls, by index
constexpr int click_event = 2000;         // a left press into the window
constexpr int move_event = 2001;          // the pointer moved (merged, see post_move_event)
constexpr int first_timer_code = 3000;    // 3000..3999: repeat timers
constexpr int last_timer_code = 3999;
constexpr int busy_ring_limit = 32;       // timers skip a tick while more events wait

// ---- events (events.cpp)
void enter_test_mode();
void post_event(int code);            // into the ring; dropped when the ring is full
void post_move_event();               // merges with a move code already at the end of the ring
void set_pointer(int x, int y);       // window coordinates
// A left press at window point x, y made at ms milliseconds of the system's input clock (in test
// mode well after the last press): moves the pointer and posts the click code, unless it is the
// second press of a double-click begun before drop_earlier_input.
void post_press(int x, int y, unsigned long ms);
void post_typed_key(int code);        // a key press: into the console line while it reads
// The oldest key waiting in the ring, taken out of it; every other code keeps its place. False
// when no key waits.
bool take_queued_key(int& code);
void request_close();                 // the window was closed: every wait ends
// Waits until ready() holds or the program closes; true when ready. Test mode runs the idle
// hook once and counts the program as closing when that did not make it ready.
bool wait_until(bool (*ready)());

// ---- program (window.cpp)
void start_qt(int& argc, char** argv); // the application object and the quiet message handler
void stop_qt();                        // tears every toolkit part down, then the application
const std::string& current_window_title();

// ---- form (form.cpp)
QWidget* control_widget(const char* name);           // null when there is no such control
QPlainTextEdit* terminal_widget(const char* name);   // null when there is no such terminal
QPlainTextEdit* terminal_widget_by_id(int id);
const char* control_name(int id);     // "" for an unknown id
void reset_form();                    // forgets the controls (their widgets die with the window)

// ---- console (terminal.cpp)
bool console_reading();               // read_number waits for a line
void console_type(int code);          // one typed character for the console line
void reset_terminal();                // empty transcript, no console, nothing typed

// ---- window (window.cpp)
// The widget that holds the controls, the terminal and the drawing areas, in window
// coordinates; null while no window is open.
QWidget* window_surface();

// ---- fitting the window to the screen (fit_view.cpp)
// Shows the surface with its top-left at place when the screen's free area holds it, else whole
// in a view scaled down to fit, centred where the surface would have been.
void show_fitted(QWidget* surface, QPoint place);
void toggle_full_screen();            // F11: full screen scaled to fit and letterboxed, and back
QWidget* shown_window();              // what is on the screen: the view, or the surface itself
QPoint game_point(QPointF window_point);  // a point of the shown window in window coordinates
void reset_fit_view();                // part of reset_window; deletes a surface shown in the view

// ---- drawing target (areas.cpp)
// The picture every drawing call goes to: the selected area's, or the loaded image buffer's.
QImage* drawing_target();              // null when there is none
// Makes image the drawing target (null: nothing is drawn). Call again after a QPainter has
// drawn on the target, so the pixel fast path sees the picture's current storage.
void set_drawing_target(QImage* image);
int current_area_font();               // font id of the selected area; 0 for the default
void set_current_area_font(int font_id);
const QImage* area_picture(const DisplayArea& area);  // null for an area never opened
// The one way a file the game reads is opened (files.cpp): only a regular file, and never waiting
// on it; -1 (false) for anything else, which counts as missing. The QFile takes the descriptor.
int open_regular_file(const std::string& path);
bool open_regular_file(QFile& file, const std::string& path);
// Written whole or not at all (files.cpp); an older file of that name stays when the write fails.
bool write_whole_file(const std::string& path, const QByteArray& bytes);
// The file path names once the links of its last part are followed, also where the last link
// names a file not made yet (file_targets.cpp).
std::string followed_links(const std::string& path);
void reset_guarded_files();           // no database guarded

// ---- the user's folder over the data folder (user_folder.cpp; Lookup is in toolkit.h)
enum class Lookup;
// The file to read for a game file name: the user's copy when the overlay is on and holds it,
// else the name itself; "" for Lookup::user_folder when the user's folder does not hold it.
std::string path_to_read(const std::string& name, Lookup lookup);
// Where a game file name is written: in the user's folder while the overlay is on.
std::string path_to_write(const std::string& name, bool make_folders);
void reset_user_folder();             // no overlay

// ---- picture planes (planes.cpp)
// count pixels 0xAARRGGBB into row y of the planes from column 0 on.
void store_plane_row(PlanarImage& planes, int y, const uint32_t* pixels, int count);

// ---- fonts (fonts.cpp)
// The Qt font for a game font description ("arial28", "12x24", "Courier New,points=20,bold").
QFont font_for_description(const char* desc);

// ---- sound output and speech (sound.cpp, speech.cpp)
struct SoundOutput;
// The sound output module, loaded on the first call; null in test mode, when the module is
// missing or there is no audio device.
const SoundOutput* sound_output();
void repeat_speech();                 // F2: the last words spoken, again
void reset_speech();                  // part of reset_sound: the speech thread ends, logs empty

// ---- sound (wav_check.cpp)
// A regular RIFF/WAVE file with a format chunk of integer PCM (8, 16, 24 or 32 bits) or 32-bit
// floats, plain or extensible, of 1 to 8 channels at 8000 … 192000 Hz, and a data chunk of at
// least one frame that lies wholly inside it.
bool is_playable_wav(const char* path);
// A playable file's samples as the sound stream takes them (16-bit mono at stream_rate), at most
// longest_cue_seconds of them; false (and none) when the file is not playable.
constexpr int longest_cue_seconds = 60;
bool read_wav_samples(const char* path, std::vector<short>& samples);

// ---- resets between tests (each subsystem forgets what it holds). They run in this order:
// reset_sound, reset_drawing (while the window and its surface still exist), reset_events,
// reset_window (deletes the window with every child widget).
void reset_events();
void reset_window();
void reset_drawing();                 // areas, images and readers, the random script and seed
void reset_images();                  // part of reset_drawing (images.cpp)
void reset_random();                  // part of reset_drawing (numbers.cpp)
// The open document's painter and its scale (pdf.cpp); null while no document is begun.
class QPainter;
QPainter* pdf_painter();
double pdf_dots(double mm);
void reset_pdf();                     // part of reset_drawing: a document begun is dropped (pdf.cpp)
void reset_sound();
// The entry symbol of a toolkit module (modules.cpp), loaded at its first use and kept; null when
// the module is not there. Looked for once per program run.
void* module_entry(const char* file, const char* symbol);
// Where the module file is looked for, in order, for a program in program_folder: beside it (the
// build tree), then in lib/zifflor/ beside the bin/ it is installed in.
std::vector<std::string> module_places(const std::string& program_folder, const char* file);
// The symbol from the first of these places whose library gives it; null when none does.
void* module_entry_from(const std::vector<std::string>& places, const char* symbol);
