// The training run: task after task of the chosen level and difficulty, until the run is
// complete, the selection offers nothing, or too many answers were wrong.
#include <string>

#include "media/media.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/game_state.h"

// Chooses the task number of this task into current_task, among the enabled entries of the
// level and difficulty. False (after the message and its wait) when there is none to choose.
bool choose_task_type() {
    const int count = game.task_type_count[game.level][game.difficulty];
    const int* entries = game.task_table[game.level][game.difficulty];
    game.current_task = 1;

    int enabled = 0;
    for (int n = 1; n <= count && n <= max_task_types; ++n) {
        if (entries[n] == 0) continue;
        ++enabled;
        game.current_task = entries[n];
    }
    if (enabled == 0) {
        print_to("term",
                 "\n \n Fehler Auswahl!\n Es wurden keine Aufgaben im Bereich bis %d ausgewählt.\n"
                 " Programm wurde abgebrochen. ",
                 count);
        wait_seconds(3.5);
        return false;
    }
    // With a single type the one entry found is used; otherwise draw until an enabled one.
    if (count != 1) {
        do {
            game.current_task = entries[game_rand() % count + 1];
        } while (game.current_task == 0);
    }
    if (game.current_task > count) {
        print_to("term",
                 "\n \n Fehler Auswahl! \n Für diese Auswahl %d existiert keine Aufgabe \n"
                 " Spiel wurde abgebrochen.",
                 game.current_task);
        wait_seconds(3.5);
        return false;
    }
    return true;
}

namespace {

// One task from its generation to its status; false when the run ends before it. Once the
// window is closed no further task is made: the run ends at once instead of drawing every
// remaining task unseen.
bool run_one_task() {
    if (!is_running()) return false;
    begin_task();
    if (!choose_task_type()) return false;
    if (!check_run_state()) return false;
    start_task();
    mark_terminal_printing();
    prepare_task();
    const std::string question = printed_since_mark();
    read_question_aloud(question.c_str());
    const int right_before = game.right_count;
    const int wrong_before = game.wrong_count;
    answer_task();
    journal_task_judged(question, right_before, wrong_before);
    show_task_status();
    select_area(game.main_area);
    return true;
}

}  // namespace

void begin_run() {
    seed_random();
    game.box_width = 120;
    game.wide_box_width = 150;
    game.decimals = 0;
    game.wrong_count = 0;
    game.right_count = 0;
}

void begin_task() {
    game.lsg2[game.task_no] = no_second_solution;
    game.panel_layout = panel::numbers;
    game.box_kind = boxes::plain;
    game.box_count = 6;
}

void start_task() {
    game.task_start_time = clock_seconds();
    if (game.level == 1) use_font(load_font("Courier New,points=20,bold"));
}

void run_training() {
    begin_run();
    print_to("term", "\n\n\n\n \n \n  ");
    for (game.task_no = 1; game.task_no <= game.task_count; ++game.task_no)
        if (!run_one_task()) break;
    finish_run();
    journal_run_ends();
}
