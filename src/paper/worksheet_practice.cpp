// A practice sheet of chosen task types, possibly of several levels: for each, its level and
// difficulty are set with that one type enabled, and the task is made as a run makes it.
#include <string>
#include <vector>

#include "paper/worksheet.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"

namespace {

// Only the type of task_id enabled in its level and difficulty; false when the catalogue has none.
bool enable_only(int task_id) {
    if (!task_type_exists(task_id)) return false;
    game.level = task_id / 1000;
    game.difficulty = task_id / 100 % 10;
    game.klasse = klasse_for_level(game.level);
    int* entries = game.task_table[game.level][game.difficulty];
    for (int n = 1; n <= max_task_types; ++n) entries[n] = 0;
    const int number = task_id % 100;
    if (number > max_task_types || number > game.task_type_count[game.level][game.difficulty]) return false;
    entries[number] = number;
    return true;
}

}  // namespace

int add_practice_sheet(const std::vector<int>& task_ids, const std::string& heading, unsigned seed,
                       bool own_document) {
    if (task_ids.empty()) return 0;
    prepare_program(task_ids.front());
    game.task_count = static_cast<int>(task_ids.size());
    begin_run();
    seed_random_from(seed);
    begin_sheet_pages({0, 0, seed}, own_document, heading);
    std::vector<std::string> solutions;
    for (int id : task_ids) {
        SheetTask task;
        if (!enable_only(id) || !make_task_for_sheet(static_cast<int>(solutions.size()) + 1, task)) continue;
        add_sheet_task(static_cast<int>(solutions.size()) + 1, task);
        solutions.push_back(task.solution);
    }
    add_sheet_key(solutions);
    // The tables as start-up leaves them, for whatever comes after.
    fill_task_tables();
    return static_cast<int>(solutions.size());
}
