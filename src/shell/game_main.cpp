// The game's main function: start-up, the main menu loop and the START sequence.
#include "editors/editors.h"
#include "media/media.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "state/palette.h"
#include "shell/shell.h"

// The control bar and the terminal below it; the two labels of the last line stand left of
// klasse_area and grade_area.
const char* const control_bar_markup =
    " Level: <updowncontrol=udStufe,min=1,max=12,start=1,xs=35> Stufe: "
    "<updowncontrol=udSchwierigkeit,min=1,max=3,start=1,xs=30> Anzahl Aufgaben: "
    "<updowncontrol=udAnzahlAufgaben,min=1,max= 24,start=12,xs=40>  "
    "<button=btEdit,Aufgabenauswahl?,xs=130>   <button=btStart,START,xs=70> "
    "<button=btEnde,ENDE,xs=70> <save=y1>   <button=btton,TON,xs=50>              "
    "<button=btparam,OPTIONEN,xs=90>\n\n\n <x=10><terminal=term,xs=927,lines=4,scrollback=1000,"
    "font=12x24><restore=y1>\n\n\n\n\n\n\n\n<x=950> Klasse:                 Note: ";

namespace {

using palette::black;

// The four bar areas with their caption backgrounds.
struct Caption {
    DisplayArea GameState::*area;
    int width;                        // the whole area is filled
    int red, green, blue;             // its background
    const char* text;
};
constexpr Caption captions[] = {
    {.area = &GameState::progress_area, .width = 315, .red = 250, .green = 250, .blue = 255,
     .text = "F O R T S C H R I T T"},
    {.area = &GameState::time_area, .width = 196, .red = 240, .green = 240, .blue = 255,
     .text = " Z E I T"},
    {.area = &GameState::right_area, .width = 196, .red = 240, .green = 240, .blue = 255,
     .text = "AUFGABEN richtig"},
    {.area = &GameState::wrong_area, .width = 196, .red = 240, .green = 240, .blue = 255,
     .text = "AUFGABEN falsch"},
};

}  // namespace

void open_window_parts() {
    build_form(control_bar_markup);
    open_areas();
    draw_status_captions();
    set_main_area_geometry();
}

namespace {

void start_up() {
    // Planes, generator and fonts before anything is drawn.
    fill_picture_plane_tables();
    seed_random();
    register_builtin_fonts();
    use_font_named("crnew48");
    use_font_named("9x15");
    // The window, titled with the screen's size, and its control bar.
    game.screen_width = screen_setting("screenxs");
    game.screen_height = screen_setting("screenys");
    open_window("ZIFFLOR-MATHE-1-4 screen %dx%d;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0",
                game.screen_width, game.screen_height);
    game.box_count = 6;
    open_window_parts();
    // TON and the helps as they were set for the player before the game began (by the command
    // line or a player's settings); TON on and the helps off when nothing was set.
    if (game.sound_on != -1) game.sound_on = 1;
    if (game.helps != 1) game.helps = -1;
    game.right_count = 0;
    game.wrong_count = 0;
    show_sound_indicator();
    // The Vorlesen switch, off unless it was set.
    if (game.read_aloud != 1) game.read_aloud = -1;
    open_area_place(read_aloud_place);
    show_read_aloud_switch();
    if (game.read_aloud == 1) prepare_speech();
    // The variant counts (every count 1 without the file), the task tables.
    load_sound_parameters();
    fill_task_tables();
    game.right_count = 0;
    game.wrong_count = 0;
    // The logo in the avatar corner; the time allowances.
    select_area(game.main_area);
    use_font_named("arial28");
    show_logo();
    fill_seconds_per_task();
    // The greeting and the journal, for a player named on the command line.
    open_journal();
    // What the controls stand for, and what to do first.
    show_titles();
    print_waiting_hint();
}

void read_settings() {
    game.level = control_value("udStufe");
    game.difficulty = control_value("udSchwierigkeit");
    game.task_count = control_value("udAnzahlAufgaben");
}

void show_klasse() {
    select_area(game.klasse_area);
    fill_rect(0, 0, 35, 24, klasse_colour(game.klasse));
    print_at(10, 5, black, "  %d", game.klasse);
    show_area(game.klasse_area);
}

// ---------------------------------------------------------------- the control events

// Each returns true when the main loop ends.

bool on_end() {
    stop_speaking();
    if (game.sound_on == 1) cue_farewell();
    return true;
}

bool on_parameters() {
    edit_parameters();
    return false;
}

bool on_sound_switch() {
    toggle_sound();
    return false;
}

bool on_task_selection() {
    read_settings();
    edit_task_selection();
    show_area(game.main_area);
    return false;
}

bool on_start() {
    // The settings and the school year they make.
    read_settings();
    game.klasse = klasse_for_level(game.level);
    show_klasse();
    // The youngest players hear from all ten reward sounds; this run's cue variants.
    if (game.klasse == 1 || game.klasse == 2) game.soundvideo = 10;
    choose_cue_variants();
    // A long run is announced and given a moment.
    if (game.task_count >= 20) {
        if (game.sound_on == 1) cue_long_run();
        wait_seconds(4);
    }
    // The start picture and the greeting.
    show_start_picture();
    if (game.sound_on == 1) cue_greeting();
    select_area(game.main_area);
    use_font_named("arial28");
    // The run's time allowance, fresh bars, the run itself.
    game.total_time = game.seconds_per_task[game.level][game.difficulty] * game.task_count;
    draw_status_captions();
    run_training();
    game.elapsed_seconds = 0;
    print_waiting_hint();
    return false;
}

// Tested in this order; an event comes from one control only.
struct ControlEvent {
    const char* control;
    bool (*handle)();
};
constexpr ControlEvent control_events[] = {
    {"btEnde", on_end},
    {"btparam", on_parameters},
    {"btton", on_sound_switch},
    {"btEdit", on_task_selection},
    {"btStart", on_start},
};

// True when the event ends the main loop. A click on the Vorlesen switch turns it; events from
// nowhere else are ignored, but the hint follows the Level and Stufe controls as they turn.
bool handle_event(int code) {
    if (code == click_code() && read_aloud_switch_at(mouse_x(), mouse_y())) {
        toggle_read_aloud();
        return false;
    }
    for (const ControlEvent& event : control_events)
        if (event_is(code, event.control)) {
            if (event.handle()) return true;
            keep_waiting_hint_current();
            return false;
        }
    keep_waiting_hint_current();
    return false;
}

}  // namespace

// The nine areas, in the order they are opened.
void open_areas() {
    for (const AreaPlace& place : area_places) open_area_place(place);
}

void draw_status_captions() {
    for (const Caption& caption : captions) {
        const DisplayArea& area = game.*caption.area;
        select_area(area);
        fill_rect(0, 0, caption.width, 24, rgb(caption.red, caption.green, caption.blue));
        print_text(10, 5, black, caption.text);
        show_area(area);
    }
    select_area(game.main_area);
}

void game_main() {
    start_up();
    while (is_running())
        if (handle_event(next_event())) break;
    close_journal();
}
