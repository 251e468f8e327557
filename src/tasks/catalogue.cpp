// generate_task: refreshes the success ratio, then makes the task type of one TaskId.
#include "tasks/catalogue.h"

#include "shell/game_state.h"
#include "tasks/tasks.h"

namespace {

using LevelGroup = std::span<const TaskTypeRow> (*)();

// Every level file's rows; a new level group adds its line here.
constexpr LevelGroup level_groups[] = {
    task_types_levels_1_2,  // levels 1 and 2
};

const TaskTypeRow* find_task_type(int task_id) {
    for (LevelGroup group : level_groups)
        for (const TaskTypeRow& row : group())
            if (row.id == task_id) return &row;
    return nullptr;
}

}  // namespace

bool task_type_exists(int task_id) { return find_task_type(task_id) != nullptr; }

void generate_task(int task_id) {
    game.success_ratio =
        game.task_count < 1 ? 0.0 : static_cast<double>(game.right_count) / game.task_count;
    const TaskTypeRow* row = find_task_type(task_id);
    // A task number outside the solution arrays has no entry to write.
    if (row == nullptr || game.task_no < 0 || game.task_no > max_tasks) return;
    row->make();
}
