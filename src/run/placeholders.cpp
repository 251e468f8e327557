// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "run/run.h"

void run_training() {}
bool check_run_state() { return false; }
void show_task_status() {}
void show_time_bar(int, int) {}
void finish_run() {}
void prepare_task() {}
void answer_task() {}
