// Sound cues, the sound parameter file, reward pictures, avatar and logo, the ghost hunt.
#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <vector>

// ---- sound parameter file and cue variants
struct GameState;
// The twelve counts of the parameter file, in the order of its lines: read, saved, asked by the
// parameter editor and listed by it from this one table.
struct SoundCount {
    int GameState::*member;
    const char* listing;       // its part of the editor's listing (printf, the value); null: not listed
    const char* question;      // the editor's question (printf, the current value)
    int cap;                   // a larger typed value is replaced by this
    double seconds_after;      // the editor's wait after "Neuer Wert"
};
extern const SoundCount sound_counts[12];
void load_sound_parameters();
// Writes the twelve counts to the parameter file; false (the old file as it was) when the file
// cannot be written whole.
bool save_sound_parameters();
void choose_cue_variants();
void toggle_sound();
void show_sound_indicator();         // "AN" or "AUS" by sound_on

// ---- Vorlesen
// "VORLESEN  AN" or "VORLESEN AUS" by read_aloud; "VORLESEN (TON AUS)" greyed while it is on
// and TON is off.
constexpr int read_aloud_silenced_grey = 0xc8c8c8;
void show_read_aloud_switch();
void toggle_read_aloud();
bool read_aloud_switch_at(int x, int y);   // window coordinates
// Speaks the printed question as German words while Vorlesen and TON are on; else nothing.
void read_question_aloud(const char* printed);

// ---- cues
void cue_greeting();
void cue_long_run();
void cue_right();
void cue_wrong();
void cue_keep_it_up();
void cue_champion();
void cue_game_over();
void cue_finished();
void cue_waiting();
void cue_farewell();
// Formats a sound file name into the one path buffer and plays it.
void play_formatted(const char* format, ...) PRINTF_LIKE(1, 2);

// ---- pictures
void load_reward_picture(int n);
void load_champion_picture(int n);
void draw_picture(int x0, int y0, int w, int h);
// The picture planes scaled to cover the main area and faded towards white at the bottom. It is
// made once for a picture and size and copied back after that, so forget_faded_picture must say
// when the planes hold another picture.
void draw_faded_picture(int x, int y, int w, int h);
void forget_faded_picture();
// Columns x1..x2, rows y1..y2 (both ends included) of the current area into the planes, and
// the same part of the planes back into the current area; only what lies inside the planes.
void copy_area_to_planes(PlanarImage& planes, int x1, int x2, int y1, int y2);
void draw_planes_part(const PlanarImage& planes, int x1, int x2, int y1, int y2);
// The picture position each of count area positions shows when the picture is scaled by s to
// cover the area: (int)(i · s), or -1 where that lies outside 0..limit − 1.
std::vector<int> scaled_positions(int count, double s, int limit);
void show_start_picture();
void show_avatar(double share);
void show_logo();
// A reward picture number, rand() % picture_count + 1 (a count of 0 draws picture 1).
int random_picture_number();
// Copies the BMP just loaded into the image buffer into planes as far as they reach; width and
// height become its stored size (-1 × -1 when nothing could be loaded).
void store_image_buffer(PlanarImage& planes, int& width, int& height);

// ---- ghost hunt
void ghost_hunt();
// Copies pixels (x, y), x < w, y < h, of main_area into picture_planes; the picture's size
// stays as it was.
void capture_main_area(int w, int h);
// The ghost from "Bilder/geist.bmp" into ghost_planes, ghost_width × ghost_height.
void load_ghost_picture();

// ---- data folder: where sound/, Bilder/, champion/ and avatar/ are found
// Changes the working folder to it; explicit is the --data argument or null. False when an
// explicit folder does not exist.
bool enter_data_folder(const char* explicit_folder, const char* program_path);
// The player's own folder (~/.local/share/zifflor or under $XDG_DATA_HOME); "" when neither
// can be known.
std::string user_data_folder();
