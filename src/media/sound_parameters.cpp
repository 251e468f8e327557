// The sound parameter file and the cue variants drawn at every START.
#include "media/cue_files.h"
#include "media/media.h"
#include "state/game_state.h"

#include <climits>

const SoundCount sound_counts[12] = {
    {&GameState::soundvideo, " soundvideo: %d", "\n Anzahl der Videos %d", 30, 2},
    {&GameState::soundanfang, "  soundanfang: %d", "\n\n Anzahl Sounds am Anfang %d", 30, 1},
    {&GameState::soundchampion, " soundchampion %d", "\n\n Anzahl Sounds für Champion %d", 6, 1},
    {&GameState::soundende, " soundende:  %d", "\n\n Anzahl Sounds am Ende %d", 6, 1},
    {&GameState::soundgeschafft, "\n soundgeschafft %d", "\n\n Anzahl Sounds Levelende %d", 19, 1},
    {&GameState::soundkeepitup, " soundkeepitup:  %d", "\n\n Anzahl Sounds keepitup %d", 5, 1},
    {&GameState::soundover, " soundover %d", "\n\n Anzahl Sounds Game over %d", 17, 1},
    {&GameState::soundright, " soundright:  %d", "\n\n Anzahl Sounds for right %d", 16, 1},
    {&GameState::soundwait, "\n soundwait %d", "\n\n Anzahl Sounds for wait %d", 5, 1},
    {&GameState::soundwell, " soundwell:  %d", "\n\n Anzahl Sounds for well %d", 5, 1},
    {&GameState::soundwrong, " soundwrong %d ", "\n\n Anzahl Sounds for wrong %d", 26, 2},
    {&GameState::picture_count, nullptr, "\n\n Anzahl Bilder für Spiel %d", 124, 2},
};

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, an optional sign, digits; whatever follows (a fractional part, text) is
// ignored, which cuts a fraction toward zero. No digits give 0; values beyond the int range
// stay at its ends.
int decimal_at_start(const char* line) {
    while (is_blank(*line)) ++line;
    const bool negative = *line == '-';
    if (*line == '-' || *line == '+') ++line;
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; is_digit(*line); ++line) {
        magnitude = magnitude * 10 + (*line - '0');
        if (magnitude > limit) magnitude = limit;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// A count of 0 leaves nothing to draw from; it draws variant 0, as a count of 1 would. A
// negative count keeps the remainder rule: count n draws 0 .. -n - 1.
int draw_variant(int count) { return game_rand() % (count == 0 ? 1 : count); }

// What does not reach the file shows when it is closed.
void write_counts(TextFile* file) {
    for (const SoundCount& count : sound_counts) file_print(file, "%i\n", game.*count.member);
}

}  // namespace

void load_sound_parameters() {
    for (const SoundCount& count : sound_counts) game.*count.member = 1;
    TextFile* file = file_open(cue_file::parameters, "r");
    if (!file) {
        print_to("term", "Datei soundparameter fehlt! ");
        wait_seconds(5);
        return;
    }
    char line[1000];
    for (const SoundCount& count : sound_counts)
        game.*count.member = file_read_line(line, sizeof line, file) ? decimal_at_start(line) : 0;
    file_close(file);
}

bool save_sound_parameters() {
    TextFile* file = file_open(cue_file::parameters, "w+b");
    if (!file) return false;
    write_counts(file);
    return file_close(file);  // whole or not at all: a failed save leaves the old file as it was
}

void choose_cue_variants() {
    game.champion_no = draw_variant(game.soundchampion);
    game.keepitup_no = draw_variant(game.soundkeepitup);
    game.over_no = draw_variant(game.soundover);
    game.right_no = draw_variant(game.soundright);
    game.wait_no = draw_variant(game.soundwait);
    game.wrong_no = draw_variant(game.soundwrong);
}
