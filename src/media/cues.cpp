// The sound cues and the sound switch. Whether a cue plays at all is its caller's decision.
#include "media/media.h"
#include "state/game_state.h"
#include "state/palette.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// The name is cut at the buffer's size.
void play_formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(game.sound_path, sizeof game.sound_path, format, args);
    va_end(args);
    play_sound(game.sound_path);
}

namespace {

// The reminders by stage: the file for reminder set wait_no 0, for set 1, and for any other
// set (null: silence).
struct Reminder {
    const char* by_set[3];
    int next_stage;
};
constexpr Reminder reminders[] = {
    {{"sound/warten-1.wav", "sound/warten-1.wav", "sound/warten-1.wav"}, 1},  // stage 0
    {{"sound/warten-2.wav", "sound/warten-5.wav", nullptr}, 2},               // stage 1
    {{"sound/warten-3.wav", "sound/warten-4.wav", nullptr}, 2},               // stage 2
};


}  // namespace

void cue_greeting() { play_formatted("sound/ANFANG/ANFANG-%d.wav", game_rand() % 31); }

void cue_long_run() { play_formatted("sound/CHAMPION/champion-a1.wav"); }

void cue_right() { play_formatted("sound/RIGHT/right-%d.wav", game.right_no); }

void cue_wrong() {
    play_formatted("sound/WRONG/wrong-%d.wav", game.wrong_no);
    wait_seconds(1);
}

void cue_keep_it_up() { play_formatted("sound/WEIERSO/weiterso-%d.wav", game.keepitup_no); }

// The caller shows main_area afterwards, so the picture appears when the wait is over.
void cue_champion() {
    print_to("term", "\n\n\n\n YOU ARE THE CHAMPION \n kein Fehler! \n  ");
    load_champion_picture(game.champion_no);
    draw_picture(0, 0, game.picture_width, game.picture_height);
    play_formatted("sound/CHAMPION/champion-%d.wav", game.champion_no);
    wait_seconds(5);
}

void cue_game_over() {
    print_to("term", "\n\n\n\n GAME OVER \n Zu viele Fehler! \n  ");
    play_formatted("sound/OVER/over-%d.wav", game.over_no);
}

void cue_finished() {
    play_formatted("sound/GESCHAFFT/geschafft%d.wav", game_rand() % 20);
    wait_seconds(2);
}

void cue_waiting() {
    const Reminder& reminder = reminders[std::clamp(game.wait_stage, 0, 2)];
    const int set = game.wait_no == 0 || game.wait_no == 1 ? game.wait_no : 2;
    const char* file = reminder.by_set[set];
    if (file) play_formatted("%s", file);
    game.wait_stage = reminder.next_stage;
}

// One time in seven the ghost hunt comes first; then its farewell is always variant 0.
void cue_farewell() {
    print_to("term", "\n\n\n\n\n\n                         < E N D E >");
    const int r = game_rand();
    if (r % 7 == 0) ghost_hunt();
    play_formatted("sound/ENDE/ENDE-%d.wav", r % 7);
    wait_seconds(4);
}

void show_sound_indicator() {
    select_area(game.sound_area);
    if (game.sound_on == 1) {
        fill_rect(0, 0, 40, 25, palette::sound_on_green);
        print_text(10, 5, palette::black, " AN");
    } else {
        fill_rect(0, 0, 40, 25, palette::sound_off_red);
        print_text(10, 5, palette::black, "AUS");
    }
    show_area(game.sound_area);
    select_area(game.main_area);
}

void toggle_sound() {
    game.sound_on = -game.sound_on;
    if (game.sound_on != 1) speak("");   // TON off silences the voice too
    show_sound_indicator();
    show_read_aloud_switch();
}
