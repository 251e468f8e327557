// The parameter editor: the twelve variant counts are shown, asked one after another in the
// terminal, capped and saved to the sound parameter file.
#include "editors/editors.h"
#include "media/media.h"
#include "state/game_state.h"

namespace {

const char* const first_prompt =
    "\n Neuen Wert eingeben (mit Maus das Quadrat anklicken)\n Zahl eintippen und mit Taste ENTER "
    "bestätigen ";
const char* const next_prompt = "\n Neuen Wert eingeben :";

void show_listing() {
    print_to("term", "\n Parameter:");
    for (const SoundCount& count : sound_counts)
        if (count.listing != nullptr) print_to("term", count.listing, game.*count.member);
    wait_seconds(2);
}

// Asks one count and stores the typed value, capped. False when the program closed before a
// value was typed: the read's fallback is no answer. The first question waits before its longer
// prompt.
bool ask(const SoundCount& question) {
    const bool first = &question == &sound_counts[0];
    int& count = game.*question.member;
    print_to("term", question.question, count);
    if (first) wait_seconds(2);
    print_to("term", "%s", first ? first_prompt : next_prompt);
    attach_console(find_control("term"));
    const int typed = read_number("", 0);
    if (!is_running()) return false;
    count = typed;
    print_to("term", "\n Neuer Wert: %d", typed);
    wait_seconds(question.seconds_after);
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
    for (const SoundCount& question : sound_counts)
        if (!ask(question)) return;
    if (!save_sound_parameters()) {
        print_to("term", "\n ERROR! parameter.txt used by another program\n or not available");
        return;
    }
    print_to("term", "\n 11 Parameters are saved !");
    wait_seconds(2);
}
