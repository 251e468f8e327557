// The task catalogue: one TaskId makes one concrete task of the current task number.
#pragma once

#include "tasks/catalogue.h"

void generate_task(int task_id);
// task_type_count from the catalogue rows, then task_table with every type switched on.
void fill_task_tables();
bool task_type_exists(int task_id);
// What the row of the task type says about its wrong boxes (as_level for an unknown id).
WrongBoxes wrong_boxes_of(int task_id);
// The facts of one level and difficulty, null outside levels 1..12 and difficulties 1..3.
const CellFacts* cell_facts(int level, int difficulty);
int klasse_for_level(int level);    // school year 1..4
// seconds_per_task as at program start.
void fill_seconds_per_task();
