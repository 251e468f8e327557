// One task of a level-1 run end to end on the manual clock, as the run loop makes it: the task
// type, generate_task, the candidates and the panel, a right pick with its faded picture, the
// status bars. Reported in tasks per second.
#include <benchmark/benchmark.h>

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
void start_level_one_run() {
    testing_reset();
    reset_game();
    fill_picture_plane_tables();
    register_builtin_fonts();
    open_window("ZIFFLOR-MATHE-1-4 bench;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0");
    build_form(control_bar_markup);
    open_areas();
    draw_status_captions();
    set_main_area_geometry();
    fill_task_tables();
    fill_seconds_per_task();
    game.sound_on = 1;
    game.level = 1;
    game.difficulty = 1;
    game.klasse = 1;
    game.task_count = run_length;
    game.picture_count = 1;
    load_reward_picture(1);
    game.total_time = game.seconds_per_task[1][1] * run_length;
    begin_run();
}

void one_task() {
    begin_task();
    const int count = game.task_type_count[game.level][game.difficulty];
    game.current_task = game.task_table[game.level][game.difficulty][game_rand() % count + 1];
    check_run_state();
    start_task();
    prepare_task();
    post_answer(Answer::right);
    answer_task();
    show_task_status();
    select_area(game.main_area);
}

void level_one_task(benchmark::State& state) {
    start_level_one_run();
    for (auto _ : state) {
        game.task_no = game.task_no % run_length + 1;
        if (game.task_no == 1) begin_run();
        one_task();
        clear_transcript();
        clear_sound_log();
    }
    if (game.wrong_count != 0) state.SkipWithError("a right pick was counted wrong");
    state.counters["tasks_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(level_one_task)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    testing_start(argc, argv);
    if (!enter_data_folder(nullptr, argv[0])) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
