// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "tasks/tasks.h"

void generate_task(int) {}
bool task_type_exists(int) { return false; }
