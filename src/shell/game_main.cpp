// The game's main function: start-up, the main menu loop and the START sequence.
#include "editors/editors.h"
#include "media/media.h"
#include "run/run.h"
#include "shell/game_state.h"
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

constexpr int black = 0;

// The four bar areas with their caption backgrounds.
struct Caption {
    DisplayArea GameState::*area;
    int width;
    int red, green, blue;
    const char* text;
};
constexpr Caption captions[] = {
    {&GameState::progress_area, 315, 250, 250, 255, "F O R T S C H R I T T"},
    {&GameState::time_area, 196, 240, 240, 255, " Z E I T"},
    {&GameState::right_area, 196, 240, 240, 255, "AUFGABEN richtig"},
    {&GameState::wrong_area, 196, 240, 240, 255, "AUFGABEN falsch"},
};

// The nine areas, in the order they are opened.
void open_areas() {
    open_area(game.main_area, "x=10,y=180,xs=1280,ys=720,backgroundcolor=white");
    open_area(game.progress_area, "x=830,y=7,xs=315,ys=24,backgroundcolor=white");
    open_area(game.sound_area, "x=680,y=7,xs=40,ys=25,backgroundcolor=white");
    open_area(game.avatar_area, "x=1160,y=7,xs=132,ys=162,backgroundcolor=white");
    open_area(game.time_area, "x=950,y=40,xs=196,ys=24,backgroundcolor=white");
    open_area(game.right_area, "x=950,y=70,xs=196,ys=24,backgroundcolor=white");
    open_area(game.wrong_area, "x=950,y=100,xs=196,ys=24,backgroundcolor=white");
    open_area(game.klasse_area, "x=1005,y=140,xs=35,ys=24,backgroundcolor=white");
    open_area(game.grade_area, "x=1104,y=140,xs=40,ys=24,backgroundcolor=yellow");
}

void draw_sound_indicator() {
    select_area(game.sound_area);
    fill_rect(0, 0, 40, 25, rgb(100, 255, 100));
    print_text(10, 5, black, " AN");
    show_area(game.sound_area);
    select_area(game.main_area);
}

// Every count at least 1 when the parameter file is missing.
void reset_variant_counts() {
    int* counts[] = {&game.soundvideo,     &game.soundanfang, &game.soundchampion, &game.soundende,
                     &game.soundgeschafft, &game.soundkeepitup, &game.soundover,  &game.soundright,
                     &game.soundwait,      &game.soundwell,   &game.soundwrong,    &game.picture_count};
    for (int* count : counts) *count = 1;
}

void start_up() {
    fill_picture_plane_tables();
    seed_random();
    register_builtin_fonts();
    use_font_named("crnew48");
    use_font_named("9x15");
    game.screen_width = screen_setting("screenxs");
    game.screen_height = screen_setting("screenys");
    open_window("ZIFFLOR-MATHE-1-4 screen %dx%d;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0",
                game.screen_width, game.screen_height);
    build_form(control_bar_markup);
    game.box_count = 6;
    open_areas();
    draw_status_captions();
    set_main_area_geometry();
    game.sound_on = 1;
    game.right_count = 0;
    game.wrong_count = 0;
    draw_sound_indicator();
    reset_variant_counts();
    load_sound_parameters();
    fill_task_tables();
    game.right_count = 0;
    game.wrong_count = 0;
    select_area(game.main_area);
    use_font_named("arial28");
    show_logo();
    fill_seconds_per_task();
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
    read_settings();
    game.klasse = klasse_for_level(game.level);
    show_klasse();
    if (game.klasse == 1 || game.klasse == 2) game.soundvideo = 10;
    choose_cue_variants();
    if (game.task_count >= 20) {
        if (game.sound_on == 1) cue_long_run();
        wait_seconds(4);
    }
    show_start_picture();
    if (game.sound_on == 1) cue_greeting();
    select_area(game.main_area);
    use_font_named("arial28");
    game.total_time = game.seconds_per_task[game.level][game.difficulty] * game.task_count;
    draw_status_captions();
    run_training();
    game.elapsed_seconds = 0;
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

// True when the event ends the main loop; events from nowhere else are ignored.
bool handle_event(int code) {
    for (const ControlEvent& event : control_events)
        if (event_is(code, event.control)) return event.handle();
    return false;
}

}  // namespace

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
        if (handle_event(next_event())) return;
}
