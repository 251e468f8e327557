// What the journal benchmarks share: tasks written into runs of a fixed length, each with its
// run's totals, as the game writes them while a child plays.
#pragma once

#include "journal/store.h"

// Task n of a player stored; every tasks_per_run tasks a new run begins with it. run and totals
// carry from one call to the next. False when a row was not written.
inline bool store_task_in_runs(StoredTask task, long long player, int n, int tasks_per_run, long long& run,
                               RunTotals& totals) {
    if (n % tasks_per_run == 0) {
        run = store_run({player, task.played, task.level, task.difficulty, tasks_per_run});
        totals = {};
    }
    task.run = run;
    ++totals.tasks;
    totals.right += task.result == "richtig";
    totals.wrong += task.result == "falsch";
    totals.skipped += task.result == "übersprungen";
    return store_task(task, totals);
}
