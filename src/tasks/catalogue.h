// The rows of the catalogue: each level file lists its task types by TaskId.
#pragma once

#include <span>

using TaskTypeFunction = void (*)();

struct TaskTypeRow {
    int id;                           // TaskId = level·1000 + difficulty·100 + task number
    TaskTypeFunction make;            // draws, stores the solution, prints the question
};

// One span per level file, in the order of the levels.
std::span<const TaskTypeRow> task_types_levels_1_2();
