// The parameter editor: the twelve variant counts are shown, asked one after another in the
// terminal, capped and saved to the sound parameter file.
#include "editors/editors.h"
#include "media/media.h"
#include "state/game_state.h"

namespace {

struct Question {
    int GameState::*count;
    const char* label;                // printf template with the current value
    double wait_before_prompt;        // seconds; 0 for none
    const char* prompt;
    double wait_after_value;          // seconds after "Neuer Wert"
    int cap;                          // a larger typed value is replaced by this
};

const char* const first_prompt =
    "\n Neuen Wert eingeben (mit Maus das Quadrat anklicken)\n Zahl eintippen und mit Taste ENTER "
    "bestätigen ";
const char* const next_prompt = "\n Neuen Wert eingeben :";

// In the order of the parameter file.
constexpr Question questions[] = {
    {&GameState::soundvideo, "\n Anzahl der Videos %d", 2, first_prompt, 2, 30},
    {&GameState::soundanfang, "\n\n Anzahl Sounds am Anfang %d", 0, next_prompt, 1, 30},
    {&GameState::soundchampion, "\n\n Anzahl Sounds für Champion %d", 0, next_prompt, 1, 6},
    {&GameState::soundende, "\n\n Anzahl Sounds am Ende %d", 0, next_prompt, 1, 6},
    {&GameState::soundgeschafft, "\n\n Anzahl Sounds Levelende %d", 0, next_prompt, 1, 19},
    {&GameState::soundkeepitup, "\n\n Anzahl Sounds keepitup %d", 0, next_prompt, 1, 5},
    {&GameState::soundover, "\n\n Anzahl Sounds Game over %d", 0, next_prompt, 1, 17},
    {&GameState::soundright, "\n\n Anzahl Sounds for right %d", 0, next_prompt, 1, 16},
    {&GameState::soundwait, "\n\n Anzahl Sounds for wait %d", 0, next_prompt, 1, 5},
    {&GameState::soundwell, "\n\n Anzahl Sounds for well %d", 0, next_prompt, 1, 5},
    {&GameState::soundwrong, "\n\n Anzahl Sounds for wrong %d", 0, next_prompt, 2, 26},
    {&GameState::picture_count, "\n\n Anzahl Bilder für Spiel %d", 0, next_prompt, 2, 124},
};

void show_listing() {
    print_to("term", "\n Parameter:");
    print_to("term", " soundvideo: %d  soundanfang: %d", game.soundvideo, game.soundanfang);
    print_to("term", " soundchampion %d soundende:  %d", game.soundchampion, game.soundende);
    print_to("term", "\n soundgeschafft %d soundkeepitup:  %d", game.soundgeschafft, game.soundkeepitup);
    print_to("term", " soundover %d soundright:  %d", game.soundover, game.soundright);
    print_to("term", "\n soundwait %d soundwell:  %d", game.soundwait, game.soundwell);
    print_to("term", " soundwrong %d ", game.soundwrong);
    wait_seconds(2);
}

// Asks one count and stores the typed value, capped. False when the program closed before a
// value was typed: the read's fallback is no answer.
bool ask(const Question& question) {
    int& count = game.*question.count;
    print_to("term", question.label, count);
    if (question.wait_before_prompt > 0) wait_seconds(question.wait_before_prompt);
    print_to("term", "%s", question.prompt);
    attach_console(find_control("term"));
    const int typed = read_number("", 0);
    if (!is_running()) return false;
    count = typed;
    print_to("term", "\n Neuer Wert: %d", typed);
    wait_seconds(question.wait_after_value);
    if (typed > question.cap) {
        print_to("term", "\n\n Fehler! %d Wert wird auf %d gesetzt", typed, question.cap);
        count = question.cap;
    }
    wait_seconds(3);
    return true;
}

}  // namespace

void edit_parameters() {
    show_listing();
    print_to("term", "\n\n ACHTUNG! \n Änderung der Systemparameter");
    wait_seconds(2);
    // Closed half-way, the unanswered counts would be saved as 0: nothing is saved then.
    for (const Question& question : questions)
        if (!ask(question)) return;
    if (!save_sound_parameters()) {
        print_to("term", "\n ERROR! parameter.txt used by another program\n or not available");
        return;
    }
    print_to("term", "\n 11 Parameters are saved !");
    wait_seconds(2);
}
