// One task of a level-1 run end to end on the manual clock, as the run loop makes it: the task
// type, generate_task, the candidates and the panel, a right pick with its faded picture, the
// status bars. Reported in tasks per second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "media/media.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "shell/shell.h"
#include "support/player.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int run_length = 24;

// Start-up as the game does it (window, control bar, areas, tables), then START's settings.
void start_run(int level, int difficulty) {
    testing_reset();
    reset_game();
    fill_picture_plane_tables();
    register_builtin_fonts();
    open_window("ZIFFLOR-MATHE-1-4 bench;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0");
    open_window_parts();
    fill_task_tables();
    fill_seconds_per_task();
    game.sound_on = 1;
    game.level = level;
    game.difficulty = difficulty;
    game.klasse = klasse_for_level(level);
    game.task_count = run_length;
    game.picture_count = 1;
    load_reward_picture(1);
    draw_faded_picture(0, 0, game.picture_width, game.picture_height);
    game.total_time = game.seconds_per_task[level][difficulty] * run_length;
    begin_run();
    // A pick takes only presses made once its panel is shown: the answer is given while it waits.
    set_idle_hook([] { post_answer(Answer::right); });
}

// The task before its pick: the task type, generate_task, the candidates and the panel.
void task_up_to_its_pick() {
    begin_task();
    const int count = game.task_type_count[game.level][game.difficulty];
    game.current_task = game.task_table[game.level][game.difficulty][game_rand() % count + 1];
    check_run_state();
    start_task();
    prepare_task();
}

void after_the_pick() {
    show_task_status();
    select_area(game.main_area);
}

void next_task_no() {
    game.task_no = game.task_no % run_length + 1;
    if (game.task_no == 1) begin_run();
}

void whole_task(benchmark::State& state) {
    start_run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        next_task_no();
        task_up_to_its_pick();
        answer_task();
        after_the_pick();
        clear_transcript();
        clear_sound_log();
    }
    if (game.wrong_count != 0) state.SkipWithError("a right pick was counted wrong");
    state.counters["tasks_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(whole_task)->Args({1, 1})->Args({11, 1})->Unit(benchmark::kMillisecond);

// A right pick alone, from the click in the queue to the main area left for the next task: in
// a number panel (level 1) and in a figure panel (level 11, Stufe 1).
void right_pick(benchmark::State& state) {
    start_run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        next_task_no();
        task_up_to_its_pick();
        const auto started = std::chrono::steady_clock::now();
        answer_task();
        show_current_area();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(taken.count());
        after_the_pick();
        clear_transcript();
        clear_sound_log();
    }
    if (game.wrong_count != 0) state.SkipWithError("a right pick was counted wrong");
}
BENCHMARK(right_pick)->Args({1, 1})->Args({11, 1})->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    testing_start(argc, argv);
    if (!enter_data_folder(nullptr, argv[0])) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
