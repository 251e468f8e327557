// Where the titles of the catalogue meet the player: the tooltips of the Level and Stufe
// controls and, with Hilfen on, the hint the terminal shows (and Vorlesen speaks) while the main
// screen waits, and the examples the task-selection editor shows for the type under the pointer.
#include <string>

#include "editors/editors.h"
#include "media/media.h"
#include "run/run.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "state/random_range.h"
#include "tasks/catalogue.h"

namespace {

// The tooltips' texts, kept until they are asked again: only a buffer for what the toolkit
// reads back, which no other file reads.
std::string level_tooltip_text;
std::string stufe_tooltip_text;

int shown_level() { return control_value("udStufe"); }
int shown_difficulty() { return control_value("udSchwierigkeit"); }

// The three difficulties of the level the control shows.
const char* level_tooltip() {
    const int level = shown_level();
    level_tooltip_text = "Level " + std::to_string(level);
    for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
        level_tooltip_text += "\nStufe " + std::to_string(difficulty) + ": " + cell_title(level, difficulty);
    return level_tooltip_text.c_str();
}

// The level and difficulty the two controls show.
const char* stufe_tooltip() {
    stufe_tooltip_text = "Level " + std::to_string(shown_level()) + ", Stufe " +
                         std::to_string(shown_difficulty()) + ": " +
                         cell_title(shown_level(), shown_difficulty());
    return stufe_tooltip_text.c_str();
}

// A fresh example each time the pointer comes to a box.
std::string example_for_editor(int task_id) {
    const unsigned seed = random_seed();
    return example_question(task_id, seed);
}

}  // namespace

void show_titles() {
    set_tooltip("udStufe", level_tooltip);
    set_tooltip("udSchwierigkeit", stufe_tooltip);
    show_examples_with(example_for_editor);
}

// " Level 3, Stufe 2: … — wähle und drücke START!" for the cell the controls show, noted as hinted.
std::string hint_line_for_controls() {
    game.hinted_level = shown_level();
    game.hinted_difficulty = shown_difficulty();
    game.hinted_line = " Level " + std::to_string(game.hinted_level) + ", Stufe " +
                       std::to_string(game.hinted_difficulty) + ": " +
                       cell_title(game.hinted_level, game.hinted_difficulty) + " — wähle und drücke START!";
    return game.hinted_line;
}

// In the line the terminal ends with when it holds only blanks (after a run, the line below
// "neu starten ?"), so that the lines above it stay in view.
void print_waiting_hint() {
    if (game.helps != 1) return;
    const std::string line = hint_line_for_controls();
    fresh_line("term");
    print_to("term", "%s", line.c_str());
    read_question_aloud(line.c_str() + 1);
}

// The hint still standing last is rewritten for the new settings, so the run's outcome above it
// stays in view; once something else was printed, the new hint takes a line of its own.
void keep_waiting_hint_current() {
    if (game.helps != 1) return;
    if (shown_level() == game.hinted_level && shown_difficulty() == game.hinted_difficulty) return;
    const std::string was = game.hinted_line;
    const std::string line = hint_line_for_controls();
    if (replace_line_end("term", was.c_str(), line.c_str()))
        read_question_aloud(line.c_str() + 1);
    else
        print_waiting_hint();
}
