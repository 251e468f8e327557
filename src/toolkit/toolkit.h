// The display toolkit: every operation the game draws, prints, waits and listens through.
// No Qt type appears here; the game folders include only this header (and tests testing.h).
#pragma once

#include <string>
#include <vector>

#define PRINTF_LIKE(format_index, first_arg) __attribute__((format(printf, format_index, first_arg)))

// ---------------------------------------------------------------- numbers and colours

// 0xRRGGBB from the low 8 bits of each component
constexpr int rgb(int r, int g, int b) { return ((r & 0xff) << 16) | ((g & 0xff) << 8) | (b & 0xff); }
int nearest_whole(double x);           // halves away from zero
int game_rand();                       // the game's own generator, 0..32767 (never std::rand)
void seed_random();                    // seeds game_rand() from the clock
void seed_random_from(unsigned seed);  // seeds game_rand() from a given number (a sheet made again)
int clock_seconds();                   // the clock in whole seconds (the manual clock in tests)
// game_rand() returns these values first, in order, then goes on from its seed (the preview's
// --random option; tests use script_random).
void preset_random_values(const int* values, int count);

// ---------------------------------------------------------------- window and control form

// Opens the one window. The format's first comma item (without a trailing ';') is the title;
// keys x, y (a percentage places the window's centre), xs, ys, bgcolor.
void open_window(const char* format, ...) PRINTF_LIKE(1, 2);
int screen_setting(const char* name);  // "screenxs", "screenys"

// Builds the controls and the terminal from the control-bar markup (labels, <updowncontrol=…>,
// <button=…>, <terminal=…>, <x=…>, <save=…>, <restore=…>, "\n").
void build_form(const char* markup);

struct Control {
    int id = 0;                        // 0: no such control
};
Control find_control(const char* name);
int control_value(const char* name);   // value of an up-down control; 0 for an unknown name
bool event_is(int code, const char* name);

// Appends printf-formatted text to the terminal called name (the terminal keeps 1000 lines).
void print_to(const char* name, const char* format, ...) PRINTF_LIKE(2, 3);
// Starts a new line in the terminal unless its last line holds nothing but blanks.
void fresh_line(const char* name);
// The terminal's last line, when it ends with was, shows text in its place; false (and nothing
// changed) when it ends otherwise. The transcript keeps the new text on a line of its own.
bool replace_line_end(const char* name, const char* was, const char* text);
// While printing is held, print_to keeps its text aside instead of putting it into a terminal
// (or the transcript): a task made only to be looked at prints nothing. release_printing ends
// the hold and gives what was printed meanwhile (valid until the next hold).
void hold_printing();
const char* release_printing();

// The text a control shows when the pointer rests on it, asked for each time it is about to be
// shown, so that it follows the values of the controls; null for none.
using TooltipText = const char* (*)();
void set_tooltip(const char* name, TooltipText text);

// Typed lines come from this terminal. read_number shows the prompt, waits for a line ended by
// ENTER (at most 255 characters, backspace edits) and returns its integer (blanks, sign,
// digits; clamped to the int range), or fallback for an empty line or once the program closes.
void attach_console(Control terminal);
int read_number(const char* prompt, int fallback);

// ---------------------------------------------------------------- events, timers, waits

constexpr int key_escape = 27;

int next_event();                      // waits for the next code; 0 once the program is closing
bool is_running();                     // false once the program is closing
int click_code();                      // the code a left press into the window posts
int move_code();                       // the code the pointer posts when it moves in the window
int mouse_x();                         // pointer position in window coordinates
int mouse_y();
// Presses and keys made before now are dropped: those waiting for next_event, those the system
// has not handed over yet, and the second press of a double-click whose first press came before.
// Everything else waiting stays queued. For an input that takes only what was made once its
// question is on screen.
void drop_earlier_input();

// A repeating timer that posts its own code every ms milliseconds, unless more than 32 events
// wait. Made where an input starts waiting, dropped (and stopped) when it goes out of scope.
struct RepeatTimer {
    RepeatTimer();
    ~RepeatTimer();
    RepeatTimer(const RepeatTimer&) = delete;
    RepeatTimer& operator=(const RepeatTimer&) = delete;
    int code;                          // the event code this timer posts
};
void start_timer(RepeatTimer& timer, int ms);
void stop_timer(RepeatTimer& timer);

// Returns after s seconds; the window stays alive and events stay queued. Returns at once for
// s <= 0 or once the program is closing.
void wait_seconds(double s);

// ---------------------------------------------------------------- sound

// Stops what plays (speech too) and starts the WAV file without waiting; a missing file or no
// audio device is silent.
void play_sound(const char* path);

// ---------------------------------------------------------------- speech

// German speech (espeak-ng), made off the GUI thread and played through the sound output.
// Nothing of the engine is loaded before the first prepare_speech (or speak); it loads in the
// background. Without the engine or an audio device nothing sounds, and nothing waits.
void prepare_speech();
// Stops what is spoken and speaks the words (UTF-8) without waiting; a cue that still sounds
// goes on under them, quieter. They are also what F2 in the window says again. Null or "": only
// the stop, and nothing is left to say again.
void speak(const char* words);
void stop_speaking();                  // at once; F2 can still say the words again
// Before a Qt application made outside run_window_program goes (a window shown before the
// game's, in an application of its own): what sounds stops, the speech thread ends and the sound
// output closes; the next words or sound open them again, in the application then running.
void release_sound();
// The words spoken into a 16-bit mono WAV file, written whole or not at all; false when the
// engine is missing, nothing was made or the file cannot be written.
bool write_speech_wav(const char* words, const char* path);

// ---------------------------------------------------------------- drawing areas and fonts

struct DisplayArea {
    int id = 0;                        // given by open_area
};

// Keys x, y, xs, ys, backgroundcolor/bgcolor: an xs × ys area at x, y of the window, cleared to
// its background, becomes the current area and is shown.
void open_area(DisplayArea& area, const char* keys, ...) PRINTF_LIKE(2, 3);
void select_area(const DisplayArea& area);
void show_area(const DisplayArea& area);
void show_current_area();
void clear_area(int colour);
// Drawing into the area goes on as ever, but the screen keeps what it shows until
// bring_area_back puts the area's picture, font and pen back as they were: a task made only to
// be looked at leaves no trace. One area at a time.
void set_area_aside(const DisplayArea& area);
void bring_area_back(const DisplayArea& area);
inline void set_pixel(int x, int y, int colour);   // outside the target: ignored
inline int get_pixel(int x, int y);                 // outside the target: -1
void draw_line(int x1, int y1, int x2, int y2, int colour);  // both end points; pen to x2, y2
void line_to(int x, int y, int colour);             // from the pen; pen moves there
void fill_rect(int x, int y, int w, int h, int colour);
// w × h pixels, 0xffRRGGBB row after row, placed with their top-left at x, y; what lies outside
// the target is left out.
void put_pixel_rows(int x, int y, int w, int h, const unsigned* pixels);
void fill_disc(int x, int y, int r, int colour);    // centred on x, y

struct Font {
    int id = 0;
};
void register_builtin_fonts();
// "arial20", "arial28", "crnew48", "9x15", "12x24" (without regard to case), or a system font
// "Face,points=N[,bold]".
Font load_font(const char* desc);
void use_font(Font font);                           // for the current area
void use_font_named(const char* desc);

// Top-left of the text at x, y; only glyph pixels are painted; "\n" starts a line one font
// height lower at x.
void print_text(int x, int y, int colour, const char* text);
void print_at(int x, int y, int colour, const char* format, ...) PRINTF_LIKE(4, 5);

// ---------------------------------------------------------------- images

// Loads one BMP file (the key `load`); width and height become the file's, or -1 × -1 when it
// cannot load. The buffer is the drawing target until the next select_area.
struct ImageBuffer {
    int id = 0;
    int width = -1;
    int height = -1;
};
bool load_image(ImageBuffer& buffer, const char* keys, ...) PRINTF_LIKE(2, 3);
int image_pixel(const ImageBuffer& buffer, int x, int y);  // 0xRRGGBB

// Decodes one BMP, JPEG or PNG file. width and height are the file's true size, but at most
// 6000 × 4000 pixels are decoded; pixels outside that part read as 0.
struct PictureReader {
    int id = 0;
    int width = -1;
    int height = -1;
};
bool open_picture(PictureReader& reader, const char* path_format, ...) PRINTF_LIKE(2, 3);
unsigned picture_pixel(const PictureReader& reader, int x, int y);  // 0xAARRGGBB
void close_picture(PictureReader& reader);
// open_picture looking in one folder only (see overlay_user_folder): a caller that tries
// several names tries each in the user's folder before any in the data folder.
enum class Lookup { both_folders, user_folder, data_folder };
bool open_picture_in(Lookup lookup, PictureReader& reader, const char* path_format, ...) PRINTF_LIKE(3, 4);

// ---------------------------------------------------------------- picture planes

constexpr int plane_columns = 6000;
constexpr int plane_rows = 4000;

// A plane's bytes lie in tiles of 256 columns × 16 rows, one memory page each, tile after tile
// along the rows: a picture commits memory in proportion to its own size, and each row of a
// tile is contiguous, so rows are read and written in order.
namespace plane_tiles {
constexpr int column_bits = 8;
constexpr int row_bits = 4;
constexpr int columns = 1 << column_bits;
constexpr int rows = 1 << row_bits;
constexpr long bytes = long{columns} * rows;
constexpr long across = (plane_columns + columns - 1) / columns;
constexpr long down = (plane_rows + rows - 1) / rows;
constexpr long plane_bytes = bytes * across * down;
// Where pixel (x, y) lies in its plane.
constexpr long offset(int x, int y) {
    return ((y >> row_bits) * across + (x >> column_bits)) * bytes + ((y & (rows - 1)) << column_bits) +
           (x & (columns - 1));
}
}  // namespace plane_tiles

// Column x of a plane: column[y] is the byte of pixel (x, y).
template <typename Byte>
struct PlaneColumn {
    Byte* bytes;
    int x;
    Byte& operator[](int y) const { return bytes[plane_tiles::offset(x, y)]; }
};

// One byte plane of plane_columns × plane_rows, addressed plane[x][y].
struct Plane {
    unsigned char* bytes = nullptr;    // given by attach_planes
    PlaneColumn<unsigned char> operator[](int x) { return {bytes, x}; }
    PlaneColumn<const unsigned char> operator[](int x) const { return {bytes, x}; }
};

// Three byte planes addressed plane[x][y]. Their storage is committed by the system only where
// pixels are written.
struct PlanarImage {
    Plane red;
    Plane green;
    Plane blue;
};
// Gives the image its three planes; again for the same image, the same planes with their pixels.
void attach_planes(PlanarImage& image);

// Pixels (x, y), x < columns, y < rows, of the open picture into the planes, row after row, as
// picture_pixel reads them; the reader is closed, its pixels given up as they are stored, so a
// large picture is never held twice. columns × rows lie within the planes.
void move_picture_into_planes(PictureReader& reader, PlanarImage& planes, int columns, int rows);
// Pixels (x, y), x < columns, y < rows, of the loaded buffer into the planes, row after row, as
// image_pixel reads them. columns × rows lie within the planes.
void store_image_in_planes(const ImageBuffer& buffer, PlanarImage& planes, int columns, int rows);

// ---------------------------------------------------------------- files

// The user's own folder laid over the data folder (the working folder): a relative name opened
// for reading is taken from there when the file is there, and every file written goes there,
// its folders made as needed. Null or "" ends the overlay: names are opened as they stand.
void overlay_user_folder(const char* folder);
bool folder_writable(const char* folder);  // the effective user may make and replace files in it

struct TextFile;
TextFile* file_open(const char* path, const char* mode);   // "r" or "w+b"; null on failure
int file_print(TextFile* file, const char* format, ...) PRINTF_LIKE(2, 3);
// At most n - 1 characters, "\r" dropped, "\n" kept; null at the end of the file.
char* file_read_line(char* buffer, int n, TextFile* file);
// "w+b": what is printed reaches the disk when the file is closed, whole, through a temporary
// file beside it (an old file stays as it was when that fails). False when something written
// did not reach the file (a full disk shows only here).
bool file_close(TextFile* file);
// The bytes as the whole file, or nothing at all: an older file of that name stays on failure.
bool file_write_whole(const char* path, const std::string& bytes);

// Every file written whole (text files, PDFs, pictures, WAVs) replaces the file a link names,
// keeping its mode, and is refused where target_refusal says why. A database guarded here, with
// the files SQLite keeps beside it, is never replaced by any of its names (a link, a hard link,
// a path through ".."); open_database guards every file it opens.
void guard_database_file(const char* path);
enum class TargetRefusal { none, guarded_database, write_protected };
TargetRefusal target_refusal(const char* path);

// ---------------------------------------------------------------- SQLite access

// One SQLite database file of this program's, its texts and numbers always bound as parameters,
// never part of the SQL. The file's version is its user_version (0: empty); a file another
// program made, a newer one, one that is damaged or cut short is never written.
enum class DatabaseState { open, locked, read_only, corrupt, newer, cannot_open };
struct Database;                      // one open connection
// For reading the file is never made or changed; for writing it is made when missing (readable
// by its user alone, its folder made too), and a file or folder nobody may write is read-only.
// A symbolic link is never followed. busy_wait_ms: how long a lock another connection holds is
// waited for before the state is locked. Null with the state when it cannot be opened.
enum class DatabaseAccess { read, write };
Database* open_database(const char* path, DatabaseAccess access, int busy_wait_ms, DatabaseState& state);
void close_database(Database* db);
void set_busy_wait(Database* db, int busy_wait_ms);
// What the file holds: its version (0 for an empty one) when it is this program's, whole and
// not newer than newest_version; its state otherwise. Run inside a transaction. Every page is
// checked unless DatabaseCheck::header_only asks only for its version and its whole pages (a look
// at a few rows of a large file, where damage still shows as the read's error).
enum class DatabaseCheck { every_page, header_only };
DatabaseState check_database(Database* db, int newest_version, int& version,
                             DatabaseCheck depth = DatabaseCheck::every_page);
// Transactions: writing takes the write lock at once, so a lock is found before any change.
bool begin_writing(Database* db);
bool begin_reading(Database* db);
bool commit(Database* db);
void roll_back(Database* db);
bool run_sql(Database* db, const char* sql);   // statements without parameters, in order
DatabaseState state_of_last_error(Database* db);
long long last_row_id(Database* db);
int rows_changed(Database* db);                // by the last statement
// The write-ahead log, so readers never wait for a writer and a commit need not wait for the
// disk; a crash of the program still keeps every commit. Where it cannot be made, the plain
// journal serves.
void use_write_ahead_log(Database* db);

// Bytes bound as a BLOB; none bind NULL.
struct SqlBlob {
    const std::string& bytes;
};

// One prepared statement, finalized when it goes out of scope. Columns and parameters count
// from 0 and 1, as SQLite counts them.
struct SqlStatement {
    SqlStatement(Database* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
    void bind(int index, long long value);
    void bind(int index, const std::string& text);
    void bind(int index, const SqlBlob& blob);
    void bind_null(int index);
    // The values bound to the parameters 1, 2, … in order.
    template <typename... Values>
    void bind_all(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
    }
    bool next_row();                   // true while it yields a row
    bool run();                        // to its end; true when it ran without an error
    bool failed() const;               // the last step ended in an error
    void reset();                      // again from the start, with its bindings
    long long integer(int column);
    std::string text(int column);      // "" for NULL
    std::string bytes(int column);
    void* handle = nullptr;
    int last_step = 0;                 // what the last step returned
};

// ---------------------------------------------------------------- printed pages

// One PDF document of A4 portrait pages at a time, built in memory. Places and sizes are
// millimetres from the paper's top-left corner; text is a sans-serif face in points.
constexpr double page_width_mm = 210.0;
constexpr double page_height_mm = 297.0;
void begin_pdf(const char* title);     // a new document with its first page; drops an unfinished one
void next_pdf_page();
// One line of text with its top-left corner at x, y.
void pdf_text(double x, double y, double points, bool bold, int colour, const char* text);
double pdf_text_width(double points, bool bold, const char* text);
double pdf_line_height(double points);
void pdf_square(double x, double y, double side, double pen_mm, int colour);  // its outline
void pdf_line(double x1, double y1, double x2, double y2, double pen_mm, int colour);
// The part x, y, w, h of an area's picture placed at x_mm, y_mm, each pixel mm_per_pixel wide;
// pixels of blank_colour print as paper white.
void pdf_area_part(const DisplayArea& area, int x, int y, int w, int h, double x_mm, double y_mm,
                   double mm_per_pixel, int blank_colour);
// A chart drawn by the plotting library into the page at x, y, w × h: one value 0..100 per
// label, as a line over the labels in turn (days) or as bars (levels). False when the chart
// module cannot be loaded (nothing is drawn).
struct ChartValue {
    std::string label;
    double value = 0.0;
};
bool pdf_line_chart(double x, double y, double w, double h, const char* title, const std::vector<ChartValue>& values);
bool pdf_bar_chart(double x, double y, double w, double h, const char* title, const std::vector<ChartValue>& values);
// Ends the document and writes it whole, or not at all (an older file of that name stays).
bool finish_pdf(const char* path);

// ---------------------------------------------------------------- process

// The game's main function, called by the toolkit's program entry once the window objects exist.
using GameMain = void (*)();
// Starts Qt with a window-capable platform, runs game_main, tears the window down in order.
// Prints one line and returns 1 when no display can be reached.
int run_window_program(int argc, char** argv, GameMain game_main);
// Starts Qt without any window or display (command-line preview); stop_headless() ends it.
void start_headless(int argc, char** argv);
void stop_headless();
// Everything print_to has put into any terminal since start (or since the transcript was
// cleared), also while no form exists, as in the headless preview.
const char* terminal_transcript();
void clear_terminal_transcript();
// What print_to has put into any terminal since the last mark (its first 64 KiB, never cut at
// the front as the transcript is); a mark empties it.
void mark_terminal_printing();
const std::string& printed_since_mark();
// Written whole or not at all: an older file of that name stays when the write fails.
bool save_area_png(const DisplayArea& area, const char* path);

// ---------------------------------------------------------------- the inline pixel path

// The drawing target's storage, kept by the toolkit for set_pixel and get_pixel. Every size is
// a long, so a pixel store never makes the compiler read them again.
struct PixelTarget {
    unsigned* pixels = nullptr;        // 0xffRRGGBB, row after row
    long stride = 0;                   // pixels from one row to the next
    long width = 0;
    long height = 0;
    long kept_top = 0;                 // rows kept_top up to, not including, kept_bottom: what the
    long kept_bottom = 0;              // screen shows of them is kept aside, they may be drawn on
};
extern PixelTarget pixel_target;
// Rows top up to, not including, bottom of the target are about to be drawn on: what the screen
// shows of them is kept aside first, until the area is shown again.
void keep_shown_rows(long top, long bottom);

inline void set_pixel(int x, int y, int colour) {
    PixelTarget& target = pixel_target;
    if (static_cast<unsigned long>(x) >= static_cast<unsigned long>(target.width) ||
        static_cast<unsigned long>(y) >= static_cast<unsigned long>(target.height))
        return;
    if (y < target.kept_top || y >= target.kept_bottom) keep_shown_rows(y, y + 1L);
    target.pixels[y * target.stride + x] = 0xff000000u | (static_cast<unsigned>(colour) & 0xffffffu);
}

inline int get_pixel(int x, int y) {
    const PixelTarget& target = pixel_target;
    if (static_cast<unsigned long>(x) >= static_cast<unsigned long>(target.width) ||
        static_cast<unsigned long>(y) >= static_cast<unsigned long>(target.height))
        return -1;
    return static_cast<int>(target.pixels[y * target.stride + x] & 0xffffffu);
}
