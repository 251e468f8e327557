// The task catalogue: one TaskId makes one concrete task of the current task number.
#pragma once

void generate_task(int task_id);
bool task_type_exists(int task_id);
