// The task types of level 3.
#include "tasks/catalogue.h"

// No task type of this level is built yet.
std::span<const TaskTypeRow> task_types_level_03() { return {}; }
