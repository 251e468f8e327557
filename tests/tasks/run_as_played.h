// Tasks of a level table made the way a run makes them, and whole runs of a level answered
// right by the scripted player.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/run.h"
#include "state/game_state.h"
#include "support/player.h"
#include "tasks/task_case.h"
#include "toolkit/testing.h"
#include "shell/shell.h"
#include "support/text.h"

// The run's presets, then the case of the level and difficulty for task number n, with these
// draws first (the task's own, then the candidates' and the panel's), into slot task_no, in the
// main area as it stands.
inline void make_as_the_run_does(int level, int difficulty, int n, const std::vector<int>& draws,
                                 int task_no) {
    game.task_count = 12;
    game.level = level;
    game.difficulty = difficulty;
    begin_run();
    game.task_no = task_no;
    begin_task();
    start_task();
    game.current_task = n;
    script_random(draws);
    prepare_task();
}

// The same from a fresh toolkit and a white main area, into the slot of the level tables.
inline void prepare_as_the_run_does(int level, int difficulty, int n, const std::vector<int>& draws) {
    testing_reset();
    open_area_place(area_places[0]);
    make_as_the_run_does(level, difficulty, n, draws, case_task_no);
}

// A run of `tasks` tasks from a fresh game, every answer right, without sound.
inline PlayerSession answering_right(int level, int difficulty, int tasks) {
    testing_reset();
    reset_game();
    PlayerSession session = silent_run(level, difficulty, tasks);
    return session;
}

// Every task of the run offered its solution: each pick was right, and the run reached its end.
inline void expect_all_right_to_the_end(const PlayerSession& session, int tasks) {
    EXPECT_EQ(session.picks, tasks);
    EXPECT_EQ(game.right_count, tasks);
    EXPECT_EQ(game.wrong_count, 0);
    EXPECT_TRUE(said("\n\n neu starten ? \n  "));
}
