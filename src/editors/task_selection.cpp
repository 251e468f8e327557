// The task-selection editor: one box per task type of the chosen level and difficulty in the
// main area; a click switches a type off, a second click on again. Nothing is saved. With Hilfen
// on, pointing at a box names its type in the terminal, with an example, so a teacher knows what
// she switches.
#include "editors/editors.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "tasks/catalogue.h"

namespace {

using namespace task_selection_geometry;

using palette::black;


// Handed in by the shell once, read by no other file; null: the title alone.
ExampleMaker example_maker = nullptr;

int type_count() {
    const int count = game.task_type_count[game.level][game.difficulty];
    return count < max_task_types ? count : max_task_types;
}

int& table_entry(int j) { return game.task_table[game.level][game.difficulty][j]; }

// The editor's texts are in "arial20"; after a number or ENDE in box_font it stands again.
constexpr const char* editor_font = "arial20";

void draw_box(int j, int colour) { fill_rect(box_left(j), box_top, box_width, box_height, colour); }
void print_box_number(int j, int number) {
    use_font_named(box_font);
    print_at(box_left(j) + 7, box_top + 1, black, "%2i", number);
    use_font_named(editor_font);
}

void draw_editor() {
    print_text(10, 10, black,
               "Bitte die Aufgabennummer durch Anklicken löschen.  Fehlerhaftes Anklicken durch "
               "nochmaliges Klicken rückgängig machen.");
    fill_rect(ende_left, ende_top, ende_width, ende_height, palette::red);
    use_font_named(box_font);
    print_text(ende_left + 12, ende_top + 2, black, "ENDE");
    use_font_named(editor_font);
    for (int j = 1; j <= type_count(); ++j) {
        draw_box(j, palette::yellow);
        print_box_number(j, table_entry(j));
    }
}

// A click on box j: back on when this visit switched it off, otherwise off.
void toggle_box(int j) {
    if (game.editor_switched_off[j] == 1) {
        draw_box(j, palette::switched_on_yellow);
        print_box_number(j, j);
        game.editor_switched_off[j] = 0;
        table_entry(j) = j;
    } else {
        draw_box(j, palette::switched_off_grey);
        game.editor_switched_off[j] = 1;
        table_entry(j) = 0;
    }
}

void close_editor() {
    clear_area(palette::white);
    show_area(game.main_area);
    print_to("term", "\n Ende Editor \n");
}

// True when the click was on ENDE.
bool take_click() {
    const int x = mouse_x() - game.main_area_x;
    const int y = mouse_y() - game.main_area_y;
    if (on_ende(x, y)) return true;
    for (int j = 1; j <= type_count(); ++j)
        if (on_box(j, x, y)) toggle_box(j);
    return false;
}

// The title of box j's type and, where an example can be made, one question of it.
void describe_type(int j) {
    const int id = game.level * 1000 + game.difficulty * 100 + j;
    print_to("term", "\n Aufgabe %d: %s", j, task_type_title(id));
    if (example_maker == nullptr) return;
    const std::string example = example_maker(id);
    print_to("term", "\n Beispiel: %s", example.c_str());
    // Making the example leaves the game as it was, but the editor's font is chosen again.
    select_area(game.main_area);
    use_font_named(editor_font);
}

// Once for each box the pointer comes to: leaving a box and coming back names it again.
void follow_pointer() {
    if (game.helps != 1) return;
    const int x = mouse_x() - game.main_area_x;
    const int y = mouse_y() - game.main_area_y;
    int box = 0;
    for (int j = 1; j <= type_count(); ++j)
        if (on_box(j, x, y)) box = j;
    if (box != 0 && box != game.editor_pointed_at) describe_type(box);
    game.editor_pointed_at = box;
}

}  // namespace

void show_examples_with(ExampleMaker make) { example_maker = make; }

void edit_task_selection() {
    select_area(game.main_area);
    use_font_named(editor_font);
    for (int& mark : game.editor_switched_off) mark = 0;
    game.editor_pointed_at = 0;
    draw_editor();
    show_area(game.main_area);        // visible before the first click, not only after it
    while (is_running()) {
        const int event = next_event();
        if (event == move_code()) follow_pointer();
        if (event == click_code() && take_click()) {
            close_editor();
            return;
        }
        show_area(game.main_area);
        if (event == key_escape) {
            close_editor();
            return;
        }
    }
}
