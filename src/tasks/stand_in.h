// For tests only: a stand-in task type under any id, so that every case of the run loop can be
// played before (and independently of) the real task types of its level.
#pragma once

#include "tasks/catalogue.h"

// From now on generate_task(id) makes the stand-in instead of the catalogue's type; the rest of
// the catalogue row stays.
void put_stand_in_task_type(int id, TaskTypeFunction make);
void clear_stand_in_task_types();
