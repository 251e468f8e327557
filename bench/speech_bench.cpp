// Vorlesen's latency: a question printed → its first speech samples, through the normaliser,
// the speech thread and the engine, handed to the sound output (what the game does), and → the
// first of them that is heard: the first sample above silence that the null sink of the sound
// server the environment names has taken, seen on its monitor ("silent.monitor", recorded by
// parec; run_benchmarks.sh starts that server). The engine and the output are warmed up first,
// as they are once Vorlesen has been switched on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "../tests/sound_server/monitor_recording.h"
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

// ---------------------------------------------------------------- what the sink plays

constexpr int loud_sample = 300;        // above it a sample is heard (about −40 dB of full scale)
constexpr double quiet_before = 0.15;   // the sink silent this long: the last words are over

// Whether the last quiet_before seconds of the recording, all recorded after sample from,
// are silent.
bool quiet_since(Recorder& recorder, size_t from) {
    constexpr size_t quiet_samples = static_cast<size_t>(quiet_before * stream_rate);
    const std::lock_guard<std::mutex> hold(recorder.lock);
    const std::vector<short>& samples = recorder.samples;
    if (samples.size() < from + quiet_samples) return false;
    return std::none_of(samples.end() - quiet_samples, samples.end(),
                        [](short sample) { return std::abs(sample) > loud_sample; });
}

// When the first loud sample from index from on sounded (reckoned back from the arrival of its
// piece, so a piece's length does not count), or 0 while there is none; from moves past what
// was looked at.
double first_loud_sounded(Recorder& recorder, size_t& from) {
    const std::lock_guard<std::mutex> hold(recorder.lock);
    const std::vector<short>& samples = recorder.samples;
    for (; from < samples.size(); ++from) {
        if (std::abs(samples[from]) <= loud_sample) continue;
        const auto piece = std::upper_bound(recorder.arrivals.begin(), recorder.arrivals.end(), from,
                                            [](size_t index, const Arrival& arrival) { return index < arrival.end; });
        return piece->time - static_cast<double>(piece->end - from) / stream_rate;
    }
    return 0;
}

// ---------------------------------------------------------------- the benchmarks

// Waits (polling) until the condition holds; false after 5 s.
template <typename Condition>
bool wait_until(Condition condition) {
    const clock_type::time_point give_up = clock_type::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (clock_type::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

bool some_speech_out() { return speech_bytes_out() > 0; }
bool no_speech_out() { return speech_bytes_out() == 0; }

// Vorlesen on, the engine loaded and the output sounding once.
bool warm_up(benchmark::State& state, const char* printed) {
    game.read_aloud = 1;
    game.sound_on = 1;
    prepare_speech();
    read_question_aloud(printed);
    if (wait_until(some_speech_out)) return true;
    state.SkipWithError("no speech came out: no sound server or no speech engine");
    return false;
}

void question_to_samples_handed(benchmark::State& state) {
    const char* printed = printed_questions[state.range(0)];
    if (!warm_up(state, printed)) return;
    for (auto _ : state) {
        stop_speaking();
        if (!wait_until(no_speech_out)) break;
        const clock_type::time_point printed_at = clock_type::now();
        read_question_aloud(printed);
        if (!wait_until([] { return speech_samples_handed() > 0; })) {
            state.SkipWithError("the speech stopped coming out");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - printed_at).count());
    }
    stop_speaking();
}

void question_to_first_sample_heard(benchmark::State& state) {
    const char* printed = printed_questions[state.range(0)];
    Recorder recorder;
    start_recording(recorder);
    if (!wait_until([&] { return recorded(recorder) > 0; })) {
        stop_recording(recorder);
        state.SkipWithError("the sink's monitor could not be recorded (parec, silent.monitor)");
        return;
    }
    if (warm_up(state, printed)) {
        for (auto _ : state) {
            stop_speaking();
            const size_t stopped_at = recorded(recorder);
            if (!wait_until(no_speech_out) || !wait_until([&] { return quiet_since(recorder, stopped_at); })) break;
            size_t from = recorded(recorder);
            const double printed_at = now();
            read_question_aloud(printed);
            double sounded = 0;
            if (!wait_until([&] { return (sounded = first_loud_sounded(recorder, from)) > 0; })) {
                state.SkipWithError("no speech was heard on the sink");
                break;
            }
            state.SetIterationTime(std::max(0.0, sounded - printed_at));
        }
    }
    stop_speaking();
    stop_recording(recorder);
}

BENCHMARK(question_to_samples_handed)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(question_to_first_sample_heard)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    start_headless(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stop_headless();
    return 0;
}
