// A task of one type made as a run makes it, only to be looked at: the examples of the
// catalogue and of the task-selection editor. Nothing of it stays behind: the game's state, the
// main area and the terminal are as they were before.
#include <string>

#include "run/run.h"
#include "state/game_state.h"

void begin_task_of_type(int task_id, int task_no) {
    game.task_no = task_no;
    select_area(game.main_area);
    begin_task();
    start_task();
    game.current_task = task_id % 100;
}

std::string one_line(const char* text) {
    std::string line;
    for (const char* p = text; *p != '\0'; ++p) {
        const bool blank = *p == ' ' || *p == '\n' || *p == '\t' || *p == '\r';
        if (!blank) line += *p;
        else if (!line.empty() && line.back() != ' ') line += ' ';
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string example_question(int task_id, unsigned seed) {
    const GameState kept = game;
    set_area_aside(game.main_area);
    hold_printing();
    begin_run();
    seed_random_from(seed);
    game.level = task_id / 1000;
    game.difficulty = task_id / 100 % 10;
    begin_task_of_type(task_id, 1);
    prepare_task();
    const std::string question = one_line(release_printing());
    bring_area_back(game.main_area);
    game = kept;
    select_area(game.main_area);
    return question;
}
