// The training run: the loop over the tasks, and the status display around it.
#pragma once

#include <string>

void run_training();
// The grade's "+" and the last "!" of the time banner fit their boxes only in cells narrower than
// those of the status areas' own font: both are printed in this one.
inline constexpr const char* narrow_status_font = "7x13";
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
// "" for none), too many wrong answers (game over), all its tasks played, and a long run
// without a wrong answer.
std::string grade_shown(double ratio);
bool run_is_lost();
bool run_completed();
bool run_is_champion();

// One task's case of its level and difficulty, split where the player's input begins, so the
// command-line preview makes a task exactly as the run does.
void prepare_task();                // TaskId, seconds, generate_task, candidates, first panel
void answer_task();                 // the pick(s) and the solution line
// The solution line the answer step prints for this task, also where the run leaves it out;
// false (nothing printed) for a figure task, which answers with the box alone.
bool print_solution_line();

// A task of type task_id as task number task_no of a run, set up as the run sets up each task
// (presets, clock, task number); prepare_task then makes it.
void begin_task_of_type(int task_id, int task_no);
// The question a task of type task_id prints when the run's generator starts from seed, made
// by the run's own steps up to its first panel; its lines without their outer blanks, joined by
// one blank. The game's state, the main area and the terminal stay as they were.
std::string example_question(int task_id, unsigned seed);
// Printed text in one line: every run of blanks and line breaks one blank, none at either end.
std::string one_line(const char* text);
