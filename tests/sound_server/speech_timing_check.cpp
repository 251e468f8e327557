// Plays a level-1 run with Vorlesen through the game's real sound output, as a child who presses
// F2 before every pick plays it: the greeting, each question spoken as it is printed, F2, the
// pick (task 1 wrong, every other right) with the game's own cues, encouragement and waits. It
// records the silent sink's monitor of the private sound server meanwhile (parec, 16-bit mono at
// the stream's rate, so every cue arrives sample for sample), finds each cue in the recording,
// takes it away, and what is left is speech. Prints the figures and exits 1 when a limit is
// missed: each question heard within 300 ms of being printed, F2 within 300 ms of the key, the
// words silenced within 50 ms of a wrong pick, and no cue or question lost.
//   speech_timing_check DATA_FOLDER [ROUNDS]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "media/media.h"
#include "run/run.h"
#include "state/game_state.h"
#include "toolkit/internal.h"
#include "toolkit/sound_module/mixer.h"
#include "toolkit/testing.h"
#include "monitor_recording.h"

namespace {

constexpr double question_limit = 0.3;      // printed → first word heard
constexpr double repeat_limit = 0.3;        // F2 → first word heard
constexpr double silence_limit = 0.05;      // wrong pick → the words silent
constexpr int block = stream_rate / 100;    // speech is looked for in pieces of 10 ms
constexpr double speech_rms = 150;          // what is left of a piece once the cue is taken away
constexpr double cut_at_once = 0.005;       // a cue followed this soon by the next is never heard

// When each sample sounded: a piece arrives some time after its last sample sounded, never
// before, so each sample takes the earliest time that the arrivals of the next second allow
// (further on, the two clocks may have drifted apart by more than the pieces wait).
std::vector<double> sample_times(const Recorder& recorder) {
    const std::vector<Arrival>& arrivals = recorder.arrivals;
    std::vector<double> times(recorder.samples.size());
    size_t begin = 0;
    for (size_t k = 0, last = 0; k < arrivals.size(); ++k) {
        last = std::max(last, k);
        while (last + 1 < arrivals.size() && arrivals[last + 1].time < arrivals[k].time + 1) ++last;
        double earliest_start = 1e300;      // the least of arrival − recorded length
        for (size_t j = k; j <= last; ++j)
            earliest_start = std::min(earliest_start, arrivals[j].time - static_cast<double>(arrivals[j].end) / stream_rate);
        for (size_t n = begin; n < arrivals[k].end; ++n) times[n] = earliest_start + static_cast<double>(n) / stream_rate;
        begin = arrivals[k].end;
    }
    return times;
}

size_t index_at(const std::vector<double>& times, double t) {
    return static_cast<size_t>(std::lower_bound(times.begin(), times.end(), t) - times.begin());
}

// ---------------------------------------------------------------- what was played

enum class Kind { run_start, cue, question, repeat, wrong_pick };

struct Event {
    Kind kind;
    double time;
    std::string cue;                        // the cue's file
};
std::vector<Event> events;

void note(Kind kind, const std::string& cue = "") { events.push_back({kind, now(), cue}); }

// The cues the game's own call played (one, or none when TON would have kept it silent).
template <typename Call>
void cue(Call call) {
    const size_t before = sound_log().size();
    const double at = now();
    call();
    const std::vector<std::string> log = sound_log();
    for (size_t i = before; i < log.size(); ++i) events.push_back({Kind::cue, at, log[i]});
}

// Until the words are out: nothing more handed to the device for a while.
void wait_for_words() {
    long long seen = -1;
    for (int quiet = 0, tries = 0; quiet < 3 && tries < 200; ++tries) {
        const long long out = speech_bytes_out();
        quiet = out == seen && out > 0 ? quiet + 1 : 0;
        seen = out;
        wait_seconds(0.05);
    }
    wait_seconds(0.3);                      // the stream's buffer plays out
}

const char* const printed_questions[] = {
    "\n\n\n 4   -   2  = ??    ", "\n\n\n 3   +   5  = ??    ", "\n\n\n 7   -   3  = ??    ",
    "\n\n\n 2   +   6  = ??    ",
};

// One run as the game plays it: greeting, then for each task its encouragement, its question,
// F2 once the words are out, and the pick (wrong ones while F2's words still sound).
void play_run(int round) {
    game.task_count = 12;
    game.wrong_count = 0;
    game.right_count = 0;
    choose_cue_variants();
    note(Kind::run_start);
    cue(cue_greeting);
    for (game.task_no = 1; game.task_no <= game.task_count; ++game.task_no) {
        cue([] { check_run_state(); });
        note(Kind::question);
        read_question_aloud(printed_questions[(game.task_no + round) % 4]);
        wait_for_words();
        note(Kind::repeat);
        repeat_speech();
        const bool right = game.task_no != 1;
        if (right) wait_for_words();
        else wait_seconds(0.8);
        if (!right) note(Kind::wrong_pick);
        stop_speaking();
        if (right) {
            ++game.right_count;
            cue(cue_right);
        } else {
            ++game.wrong_count;
            cue(cue_wrong);
            wait_seconds(4);
        }
    }
    wait_seconds(1.5);
}

// ---------------------------------------------------------------- finding cues and speech

// Where the cue starts in the recording, from a little before it was asked for to a second after
// (three for the program's first sound, whose stream a fresh sound server can take two seconds to
// open, which delays it but loses nothing): its first samples, sounding alone, arrive exactly;
// -1 when it never sounded.
long long find_cue(const std::vector<short>& recording, const std::vector<short>& cue, size_t asked,
                   bool first_sound) {
    const size_t latest = asked + (first_sound ? 3 : 1) * stream_rate;
    constexpr int compared = stream_rate / 5;
    constexpr int needed = 100;             // exact loud samples: never by chance
    long long best = -1;
    int best_score = 0;
    const size_t from = asked > static_cast<size_t>(stream_rate / 10) ? asked - stream_rate / 10 : 0;
    for (size_t start = from; start < latest && start + compared < recording.size(); ++start) {
        int score = 0;
        for (int i = 0; i < compared && static_cast<size_t>(i) < cue.size(); ++i)
            if (std::abs(cue[i]) > 200 && std::abs(recording[start + i] - cue[i]) <= 4) ++score;
        if (score > best_score) {
            best_score = score;
            best = static_cast<long long>(start);
        }
    }
    if (best_score < needed && best_score > 0)
        std::fprintf(stderr, "speech timing: a cue's best match was %d exact samples, %.3f s after it was asked for\n",
                     best_score, (static_cast<double>(best) - static_cast<double>(asked)) / stream_rate);
    return best_score >= needed ? best : -1;
}

// A cue found in the recording: its samples from start on, until the next cue cuts it.
struct PlacedCue {
    std::vector<short> samples;
    long long start = 0;
    long long end = 0;
};

// What is left of samples first … first + count once a cue is taken away, fitted by a strength
// that may glide as the mix makes it (least squares of r ≈ (a + b·i)·c): the sum of squares.
double left_after(const std::vector<short>& recording, size_t first, const float* cue, int count) {
    double cc = 0, cci = 0, ccii = 0, rc = 0, rci = 0;
    for (int i = 0; i < count; ++i) {
        const double c = cue[i], r = recording[first + i];
        cc += c * c, cci += c * c * i, ccii += c * c * i * i, rc += r * c, rci += r * c * i;
    }
    const double det = cc * ccii - cci * cci;
    const double a = det > 1e-6 ? (rc * ccii - rci * cci) / det : 0;
    const double b = det > 1e-6 ? (rci * cc - rc * cci) / det : 0;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const double e = recording[first + i] - (a + b * i) * cue[i];
        sum += e * e;
    }
    return sum;
}

// The root mean square of each 10 ms piece once the cues are taken away, each from where it
// starts to where the next cuts it. A stream that runs short for a moment plays the rest of its
// cue a few samples later, so each cue is followed piece by piece within a few samples of where
// it was.
std::vector<double> speech_left(const std::vector<short>& recording, const std::vector<PlacedCue>& cues) {
    constexpr int lag_step_most = 40;
    const size_t pieces = recording.size() / block;
    std::vector<double> squares(pieces, 0);
    std::vector<bool> covered(pieces * block, false);
    std::vector<float> part(block);
    for (const PlacedCue& cue : cues) {
        long long lag = 0;
        for (long long first = std::max(cue.start, 0LL); first < cue.end && first / block < static_cast<long long>(pieces);) {
            const long long piece_end = std::min((first / block + 1) * block, cue.end);
            const int count = static_cast<int>(piece_end - first);
            const auto left_with = [&](long long try_lag) {
                for (int i = 0; i < count; ++i) {
                    const long long at = first + i - cue.start - try_lag;
                    part[i] = at >= 0 && at < static_cast<long long>(cue.samples.size()) ? cue.samples[static_cast<size_t>(at)] : 0.0f;
                }
                return left_after(recording, static_cast<size_t>(first), part.data(), count);
            };
            double best = left_with(lag);
            long long best_lag = lag;
            for (long long step = -lag_step_most; step <= lag_step_most && count == block; ++step) {
                const double tried = left_with(lag + step);
                if (tried < best * 0.6) best = tried, best_lag = lag + step;
            }
            lag = best_lag;
            squares[static_cast<size_t>(first / block)] += best;
            for (long long n = first; n < piece_end; ++n) covered[static_cast<size_t>(n)] = true;
            first = piece_end;
        }
    }
    std::vector<double> left(pieces);
    for (size_t k = 0; k < pieces; ++k) {
        for (size_t n = k * block; n < (k + 1) * block; ++n)
            if (!covered[n]) squares[k] += static_cast<double>(recording[n]) * recording[n];
        left[k] = std::sqrt(squares[k] / block);
    }
    return left;
}

struct Figures {
    double first_question = 0, next_question = 0, repeat = 0, silence = 0;
    int cues_played = 0, cues_heard = 0, cues_cut_at_once = 0, questions = 0, questions_heard = 0;
};

// Speech: two pieces in a row with that much left (a cue that slipped by a few samples leaves
// one piece at most).
bool speech_at(const std::vector<double>& left, size_t k) {
    return k + 1 < left.size() && left[k] > speech_rms && left[k + 1] > speech_rms;
}

// Seconds from t to the first piece with speech, within the next five seconds (a cue long
// enough to hold it back); -1 when none.
double speech_after(const std::vector<double>& left, const std::vector<double>& times, double t) {
    for (size_t k = index_at(times, t) / block; k < left.size() && times[k * block] < t + 5; ++k)
        if (speech_at(left, k)) return std::max(0.0, times[k * block] - t);
    return -1;
}

// Seconds from t to the end of the last piece with speech within the next second; -1 when
// nothing was said in the 200 ms before t.
double silent_after(const std::vector<double>& left, const std::vector<double>& times, double t) {
    const size_t at = index_at(times, t) / block;
    bool spoken_before = false;
    for (size_t k = at > 20 ? at - 20 : 0; k < at && k < left.size(); ++k) spoken_before |= speech_at(left, k);
    if (!spoken_before) return -1;
    double last = 0;
    for (size_t k = at > 0 ? at - 1 : 0; k < left.size() && times[k * block] < t + 1; ++k)
        if (speech_at(left, k)) last = std::max(0.0, times[(k + 2) * block] - t);
    return last;
}

Figures measure(const Recorder& recorder) {
    const std::vector<double> times = sample_times(recorder);
    const std::vector<short>& recording = recorder.samples;
    std::vector<PlacedCue> cues;
    Figures figures;
    long long cut_at = static_cast<long long>(recording.size());
    double next_cue_at = 1e300;
    // Backwards, so each cue is cut where the next one starts.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->kind != Kind::cue) continue;
        std::vector<short> samples;
        const double asked_at = std::exchange(next_cue_at, event->time);
        if (!read_wav_samples(event->cue.c_str(), samples)) continue;
        // One cue at a time: the game's next cue, asked for at once, ends this one before it
        // can be heard (the right answer's cue before the encouragement).
        if (asked_at - event->time < cut_at_once) {
            ++figures.cues_cut_at_once;
            continue;
        }
        ++figures.cues_played;
        const size_t asked = index_at(times, event->time);
        const bool first_sound = std::none_of(std::next(event), events.rend(), [](const Event& e) { return e.kind == Kind::cue; });
        const long long start = find_cue(recording, samples, asked, first_sound);
        if (start < 0) {
            std::fprintf(stderr, "speech timing: the cue %s asked for at %.2f s was never heard\n", event->cue.c_str(),
                         static_cast<double>(asked) / stream_rate);
            continue;
        }
        ++figures.cues_heard;
        cues.push_back({std::move(samples), start, cut_at});
        cut_at = start;
    }
    const std::vector<double> left = speech_left(recording, cues);
    bool first = true;
    for (const Event& event : events) {
        if (event.kind == Kind::run_start) first = true;
        if (event.kind == Kind::run_start || event.kind == Kind::cue) continue;
        if (event.kind == Kind::wrong_pick) {
            const double silent = silent_after(left, times, event.time);
            if (silent < 0) std::fprintf(stderr, "speech timing: no words sounded at a wrong pick\n");
            figures.silence = std::max(figures.silence, silent < 0 ? 9.0 : silent);
            continue;
        }
        const double heard = speech_after(left, times, event.time);
        if (event.kind == Kind::repeat) {
            figures.repeat = std::max(figures.repeat, heard < 0 ? 9.0 : heard);
            if (heard < 0) std::fprintf(stderr, "speech timing: F2 was never heard\n");
            continue;
        }
        ++figures.questions;
        if (heard >= 0) ++figures.questions_heard;
        else std::fprintf(stderr, "speech timing: a question was never heard\n");
        double& worst = first ? figures.first_question : figures.next_question;
        worst = std::max(worst, heard < 0 ? 9.0 : heard);
        first = false;
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 1;
    std::filesystem::current_path(argv[1]);
    start_headless(argc, argv);
    load_sound_parameters();
    game.sound_on = 1;
    game.read_aloud = 1;
    prepare_speech();
    Recorder recorder;
    start_recording(recorder);
    // The engine loaded and the recorder running.
    for (int tries = 0; tries < 100 && recorded(recorder) == 0; ++tries) wait_seconds(0.05);
    wait_seconds(1);
    for (int round = 0; round < rounds; ++round) play_run(round);
    stop_recording(recorder);
    const Figures f = measure(recorder);
    stop_headless();
    std::printf("first_question_heard_ms %.0f\n", f.first_question * 1000);
    std::printf("next_question_heard_ms %.0f\n", f.next_question * 1000);
    std::printf("f2_heard_ms %.0f\n", f.repeat * 1000);
    std::printf("wrong_pick_silent_ms %.0f\n", f.silence * 1000);
    std::printf("cues_heard %d of %d (and %d cut at once by the next)\n", f.cues_heard, f.cues_played, f.cues_cut_at_once);
    std::printf("questions_heard %d of %d\n", f.questions_heard, f.questions);
    const bool kept = f.first_question <= question_limit && f.next_question <= question_limit &&
                      f.repeat <= repeat_limit && f.silence <= silence_limit && f.cues_played > 0 &&
                      f.cues_heard == f.cues_played && f.questions > 0 && f.questions_heard == f.questions;
    return kept ? 0 : 1;
}
