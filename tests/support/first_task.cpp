/*
 * Plays a real run up to its first pick and cuts that task's text out of the transcript. The state
 * is reset before the tables are filled, and both the draws and the idle hook must be in place
 * before run_training, which takes its input from the hook.
 */
#include "support/first_task.h"

#include "run/run.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "support/player.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"

std::string first_task_of_a_run(int id, const std::vector<int>& draws) {
    testing_reset();
    reset_game();
    fill_picture_plane_tables();
    open_areas();
    set_main_area_geometry();
    fill_task_tables();
    fill_seconds_per_task();
    // 1203 gives level 1, difficulty 12 % 10 = 2 and task number 3, which the scripted value 2
    // chooses.
    game.level = id / 1000;
    game.difficulty = id / 100 % 10;
    game.task_count = 1;
    game.sound_on = -1;
    // The run chooses its task type first: value n − 1 chooses task number n.
    std::vector<int> values = {id % 100 - 1};
    values.insert(values.end(), draws.begin(), draws.end());
    script_random(values);
    std::string said_before_pick;
    // Only the first idle moment is kept; the Escapes posted then and later end the run.
    set_idle_hook([&] {
        if (said_before_pick.empty()) said_before_pick = transcript();
        post_key(key_escape);
    });
    run_training();
    set_idle_hook(nullptr);
    const std::string opening = "\n\n\n\n \n \n  ";
    return said_before_pick.substr(said_before_pick.find(opening) + opening.size());
}

std::vector<int> draws_from_seed(unsigned seed, int count) {
    script_random({});                // values still scripted would come first
    seed_random_from(seed);
    std::vector<int> draws;
    for (int k = 0; k < count; ++k) draws.push_back(game_rand());
    return draws;
}
