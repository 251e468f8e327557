// The task types of level 10.
#include "tasks/catalogue.h"

// No task type of this level is built yet.
std::span<const TaskTypeRow> task_types_level_10() { return {}; }
