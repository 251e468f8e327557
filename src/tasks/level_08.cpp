// The task types of level 8.
#include "tasks/catalogue.h"

// No task type of this level is built yet.
std::span<const TaskTypeRow> task_types_level_08() { return {}; }
