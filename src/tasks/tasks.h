// The task catalogue: one TaskId makes one concrete task of the current task number.
#pragma once

#include "tasks/catalogue.h"

void generate_task(int task_id);
// task_type_count from the catalogue rows, then task_table with every type switched on.
void fill_task_tables();
bool task_type_exists(int task_id);
// What the row of the task type says about its wrong boxes (as_level for an unknown id).
WrongBoxes wrong_boxes_of(int task_id);
