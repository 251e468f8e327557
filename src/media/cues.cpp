// The sound cues and the sound switch. Whether a cue plays at all is its caller's decision.
#include "media/cue_files.h"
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

// The reminders by stage: the reminder's number for reminder set wait_no 0, for set 1, and for
// any other set (0: silence).
struct Reminder {
    int by_set[3];
    int next_stage;
};
constexpr Reminder reminders[] = {
    {{1, 1, 1}, 1},  // stage 0
    {{2, 5, 0}, 2},  // stage 1
    {{3, 4, 0}, 2},  // stage 2
};


}  // namespace

void cue_greeting() { play_formatted(cue_file::greeting, game_rand() % cue_file::greeting_variants); }

void cue_long_run() { play_formatted("%s", cue_file::long_run); }

void cue_right() { play_formatted(cue_file::right, game.right_no); }

void cue_wrong() {
    play_formatted(cue_file::wrong, game.wrong_no);
    wait_seconds(1);
}

void cue_keep_it_up() { play_formatted(cue_file::keep_it_up, game.keepitup_no); }

// The caller shows main_area afterwards, so the picture appears when the wait is over.
void cue_champion() {
    print_to("term", "\n\n\n\n YOU ARE THE CHAMPION \n kein Fehler! \n  ");
    load_champion_picture(game.champion_no);
    draw_picture(0, 0, game.picture_width, game.picture_height);
    play_formatted(cue_file::champion, game.champion_no);
    wait_seconds(5);
}

void cue_game_over() {
    print_to("term", "\n\n\n\n GAME OVER \n Zu viele Fehler! \n  ");
    play_formatted(cue_file::game_over, game.over_no);
}

void cue_finished() {
    play_formatted(cue_file::finished, game_rand() % cue_file::finished_variants);
    wait_seconds(2);
}

void cue_waiting() {
    const Reminder& reminder = reminders[std::clamp(game.wait_stage, 0, 2)];
    const int set = game.wait_no == 0 || game.wait_no == 1 ? game.wait_no : 2;
    const int number = reminder.by_set[set];
    if (number != 0) play_formatted(cue_file::reminder, number);
    game.wait_stage = reminder.next_stage;
}

// One time in seven the ghost hunt comes first; then its farewell is always variant 0.
void cue_farewell() {
    print_to("term", "\n\n\n\n\n\n                         < E N D E >");
    const int r = game_rand();
    if (r % cue_file::farewell_variants == 0) ghost_hunt();
    play_formatted(cue_file::farewell, r % cue_file::farewell_variants);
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
