// The training run: the loop over the tasks, and the status display around it.
#pragma once

void run_training();
bool check_run_state();             // false: game over, the run ends before this task
void show_task_status();
void show_time_bar(int elapsed, int total);
void finish_run();

// One task's case of its level and difficulty, split where the player's input begins, so the
// command-line preview makes a task exactly as the run does.
void prepare_task();                // TaskId, seconds, generate_task, candidates, first panel
void answer_task();                 // the pick(s) and the solution line
