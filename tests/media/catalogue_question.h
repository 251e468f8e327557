// A question of the catalogue as a run prints it: the run's presets, the task's own, then the
// task type, its random values drawn from a seed or scripted.
#pragma once

#include <string>
#include <vector>

#include "run/run.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"

inline void prepare_run_for_type(int id, unsigned seed, int task_no) {
    testing_reset();
    open_area_place(area_places[0]);
    fill_task_tables();
    fill_seconds_per_task();
    game.task_count = 12;
    game.level = id / 1000;
    game.difficulty = id / 100 % 10;
    begin_run();
    seed_random_from(seed);
    game.task_no = task_no;
    begin_task();
    start_task();
    clear_transcript();
}

inline std::string question_as_a_run_makes_it(int id, unsigned seed) {
    prepare_run_for_type(id, seed, 1 + static_cast<int>(seed % 12));
    generate_task(id);
    return transcript();
}

// The task type draws these values first, in order.
inline std::string question_with_random_values(int id, const std::vector<int>& randoms) {
    prepare_run_for_type(id, static_cast<unsigned>(id), 1);
    script_random(randoms);
    generate_task(id);
    return transcript();
}
