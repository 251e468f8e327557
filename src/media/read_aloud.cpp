// Vorlesen: each question spoken as it is printed, for children who cannot read yet, and the
// switch below TON that turns it on and off. Speech sounds only while TON is on too, and the
// switch shows it silenced while TON is off.
#include "media/media.h"
#include "media/spoken_german.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

constexpr int silenced_text = 0x646464;   // on read_aloud_silenced_grey

}  // namespace

void show_read_aloud_switch() {
    const AreaPlace& place = read_aloud_place;
    select_area(game.read_aloud_area);
    const bool on = game.read_aloud == 1;
    if (on && game.sound_on != 1) {
        fill_rect(0, 0, place.width, place.height, read_aloud_silenced_grey);
        use_font_named("7x13");
        print_text(6, 5, silenced_text, "VORLESEN (TON AUS)");
    } else {
        fill_rect(0, 0, place.width, place.height, on ? palette::sound_on_green : palette::sound_off_red);
        use_font_named("9x15");
        print_text(10, 4, palette::black, on ? "VORLESEN  AN" : "VORLESEN AUS");
    }
    show_area(game.read_aloud_area);
    select_area(game.main_area);
}

// The engine loads when Vorlesen is first switched on, in the background, so the first question
// is not kept waiting; switched off, what is spoken stops.
void toggle_read_aloud() {
    game.read_aloud = game.read_aloud == 1 ? -1 : 1;
    if (game.read_aloud == 1) prepare_speech();
    else speak("");
    show_read_aloud_switch();
}

bool read_aloud_switch_at(int x, int y) {
    const AreaPlace& place = read_aloud_place;
    return x >= place.x && x < place.x + place.width && y >= place.y && y < place.y + place.height;
}

void read_question_aloud(const char* printed) {
    if (game.read_aloud != 1 || game.sound_on != 1) return;
    speak(spoken_german(printed ? printed : "").c_str());
}
