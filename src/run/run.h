// The training run: the loop over the tasks, and the status display around it.
#pragma once

#include <string>

void run_training();
// What the run sets before its first task, and the task loop before each task; the preview
// and the tests call the same steps so that they make a task exactly as a run does.
void begin_run();                   // seeds the generator, box steps, counts
void begin_task();                  // no second solution, presentation defaults
bool choose_task_type();            // current_task := an enabled task number; false: none
void start_task();                  // the task's clock starts, level-1 font; then prepare_task
bool check_run_state();             // false: game over, the run ends before this task
void show_task_status();
void show_time_bar(int elapsed, int total);
void finish_run();
// How the run stands: its grade as the grade box reads for a share of right answers ("2 +";
// "" for none), all its tasks played, and a long run without a wrong answer.
std::string grade_shown(double ratio);
bool run_completed();
bool run_is_champion();

// One task's case of its level and difficulty, split where the player's input begins, so the
// command-line preview makes a task exactly as the run does.
void prepare_task();                // TaskId, seconds, generate_task, candidates, first panel
void answer_task();                 // the pick(s) and the solution line
// The solution line the answer step prints for this task, also where the run leaves it out;
// false (nothing printed) for a figure task, which answers with the box alone.
bool print_solution_line();
