// Sound cues, the sound parameter file, reward pictures, avatar and logo, the ghost hunt.
#pragma once

// ---- sound parameter file and cue variants
void load_sound_parameters();
// Writes the twelve counts to the parameter file; false (the old file as it was) when the file
// cannot be written whole.
bool save_sound_parameters();
void choose_cue_variants();
void toggle_sound();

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

// ---- pictures
void load_reward_picture(int n);
void load_champion_picture(int n);
void draw_picture(int x0, int y0, int w, int h);
void draw_faded_picture(int x, int y, int w, int h);
void show_start_picture();
void show_avatar(double share);
void show_logo();

// ---- ghost hunt
void ghost_hunt();

// ---- data folder: where sound/, Bilder/, champion/ and avatar/ are found
// Changes the working folder to it; explicit is the --data argument or null. False when an
// explicit folder does not exist.
bool enter_data_folder(const char* explicit_folder, const char* program_path);
