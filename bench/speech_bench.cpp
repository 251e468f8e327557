// Vorlesen's latency: a question printed → its first speech samples, through the normaliser,
// the speech thread and the engine, handed to the sound output (what the game does), and → the
// first of them taken by the device of the sound server the environment names (run_benchmarks.sh
// starts a silent PulseAudio, whose null sink adds its own wait before a new stream plays). The
// engine and the output are warmed up first, as they are once Vorlesen has been switched on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "media/media.h"
#include "state/game_state.h"
#include "toolkit/testing.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Questions as the catalogue prints them: a level-1 sum and a level-11 word problem.
const char* const printed_questions[] = {
    "\n\n\n 4   -   2  = ??    ",
    "\n\n Ein Zug fährt um 12.30 Uhr ab und ist 2 h 15 min unterwegs. \n Wann kommt er an? ",
};

using Progress = long long (*)();

// Waits (polling) until progress shows something, or nothing any more; false after 5 s.
bool wait_for(Progress progress, bool some) {
    const clock_type::time_point give_up = clock_type::now() + std::chrono::seconds(5);
    while ((progress() > 0) != some) {
        if (clock_type::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

void measure(benchmark::State& state, Progress progress) {
    const char* printed = printed_questions[state.range(0)];
    game.read_aloud = 1;
    game.sound_on = 1;
    prepare_speech();
    read_question_aloud(printed);
    if (!wait_for(speech_bytes_out, true)) {
        state.SkipWithError("no speech came out: no sound server or no speech engine");
        return;
    }
    for (auto _ : state) {
        stop_speaking();
        if (!wait_for(speech_bytes_out, false)) break;
        const clock_type::time_point printed_at = clock_type::now();
        read_question_aloud(printed);
        if (!wait_for(progress, true)) {
            state.SkipWithError("the speech stopped coming out");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - printed_at).count());
    }
    stop_speaking();
}

void question_to_samples_handed(benchmark::State& state) { measure(state, speech_samples_handed); }
void question_to_samples_on_device(benchmark::State& state) { measure(state, speech_bytes_out); }

BENCHMARK(question_to_samples_handed)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(question_to_samples_on_device)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    start_headless(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stop_headless();
    return 0;
}
