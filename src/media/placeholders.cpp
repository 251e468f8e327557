// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "media/media.h"

void load_sound_parameters() {}
void choose_cue_variants() {}
void toggle_sound() {}
void cue_greeting() {}
void cue_long_run() {}
void cue_right() {}
void cue_wrong() {}
void cue_keep_it_up() {}
void cue_champion() {}
void cue_game_over() {}
void cue_finished() {}
void cue_waiting() {}
void cue_farewell() {}
void load_reward_picture(int) {}
void load_champion_picture(int) {}
void draw_picture(int, int, int, int) {}
void show_start_picture() {}
void show_avatar(double) {}
void show_logo() {}
void ghost_hunt() {}
bool enter_data_folder(const char*, const char*) { return false; }
