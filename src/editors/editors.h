// The parameter editor and the task-selection editor.
#pragma once

void edit_parameters();
void edit_task_selection();
