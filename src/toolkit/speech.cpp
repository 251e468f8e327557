// Speech: words spoken by espeak-ng's German voice. The library is opened only when speech is
// first wanted (prepare_speech), on a thread of its own that also synthesises every utterance
// into PCM; the samples go to the sound output as they come, so speech starts before the whole
// utterance is made and the GUI thread never waits for the engine.
#include "toolkit/internal.h"
#include "toolkit/sound_module/mixer.h"
#include "toolkit/sound_output.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {

constexpr int expected_rate = 22050;  // espeak-ng's own sample rate
constexpr int chunk_ms = 40;          // samples reach the output in pieces this long
constexpr int words_per_minute = 150; // a little slower than the engine's 175, for children

// ---------------------------------------------------------------- the engine (one user at a time)

struct Engine {
    bool tried = false;
    bool ready = false;
    int rate = expected_rate;
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) set_voice = nullptr;
    decltype(&espeak_SetParameter) set_parameter = nullptr;
    decltype(&espeak_SetSynthCallback) set_callback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
};
std::mutex engine_lock;               // guards engine and collect
Engine engine;
// Takes each piece of the utterance being made; false stops the making.
std::function<bool(const short*, int)> collect;

int on_samples(short* samples, int count, espeak_EVENT*) {
    if (!samples) return 0;           // the end of the utterance
    return collect && !collect(samples, count) ? 1 : 0;
}

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Opens the library and the German voice once; false when either is missing. Holds engine_lock.
bool load_engine() {
    if (engine.tried) return engine.ready;
    engine.tried = true;
    void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    if (!find(library, "espeak_Initialize", engine.initialize) ||
        !find(library, "espeak_SetVoiceByName", engine.set_voice) ||
        !find(library, "espeak_SetParameter", engine.set_parameter) ||
        !find(library, "espeak_SetSynthCallback", engine.set_callback) || !find(library, "espeak_Synth", engine.synth))
        return false;
    const int rate = engine.initialize(AUDIO_OUTPUT_SYNCHRONOUS, chunk_ms, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || engine.set_voice("de") != EE_OK) return false;
    engine.set_parameter(espeakRATE, words_per_minute, 0);
    engine.set_callback(on_samples);
    engine.rate = rate;
    engine.ready = true;
    return true;
}

// Makes the words into samples, each piece handed to take as it comes. Holds engine_lock.
void synthesise(const std::string& words, std::function<bool(const short*, int)> take) {
    if (!load_engine() || words.empty()) return;
    collect = std::move(take);
    engine.synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    collect = nullptr;
}

// ---------------------------------------------------------------- the speech thread

struct Request {
    int utterance = 0;
    std::string words;
    const SoundOutput* output = nullptr;
};

std::mutex request_lock;              // guards request, has_request, quitting
std::condition_variable request_ready;
Request request;
bool has_request = false;
bool quitting = false;
std::thread worker;
std::atomic<int> sounding_utterance{0};   // the utterance that may still sound; 0: none
std::atomic<bool> engine_missing{false};
std::atomic<long long> samples_handed{0};    // of the current utterance, to the sound output

void make_utterance(const Request& job) {
    const std::lock_guard<std::mutex> hold(engine_lock);
    synthesise(job.words, [&job](const short* samples, int count) {
        if (sounding_utterance.load() != job.utterance) return false;   // cut: stop making it
        job.output->add_pcm(job.utterance, samples, count);
        samples_handed += count;
        return true;
    });
}

void speech_thread() {
    {
        const std::lock_guard<std::mutex> hold(engine_lock);
        // The sound stream plays the voice's own rate only.
        engine_missing = !load_engine() || engine.rate != stream_rate;
    }
    for (;;) {
        Request job;
        {
            std::unique_lock<std::mutex> hold(request_lock);
            request_ready.wait(hold, [] { return has_request || quitting; });
            if (quitting) return;
            job = std::move(request);
            has_request = false;
        }
        if (!engine_missing) make_utterance(job);
    }
}

void hand_to_thread(Request job) {
    {
        const std::lock_guard<std::mutex> hold(request_lock);
        request = std::move(job);
        has_request = true;
    }
    request_ready.notify_one();
}

// ---------------------------------------------------------------- what the game asked for

std::vector<std::string> spoken;      // the speech log
std::string words_to_repeat;          // F2 says these again
bool sounding = false;                // an utterance began and has not been stopped
int last_utterance = 0;

void begin_utterance(const std::string& words) {
    spoken.push_back(words);
    sounding = true;
    if (in_test_mode()) return;
    prepare_speech();
    const SoundOutput* output = sound_output();
    if (!output || engine_missing) return;
    last_utterance = last_utterance % 1000000 + 1;
    sounding_utterance = last_utterance;
    samples_handed = 0;
    output->begin_pcm(last_utterance);
    hand_to_thread({last_utterance, words, output});
}

void put16(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, unsigned value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

QByteArray wav_file(const std::vector<short>& samples, int rate) {
    const unsigned data_bytes = static_cast<unsigned>(samples.size() * sizeof(short));
    QByteArray out("RIFF");
    put32(out, 36 + data_bytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);                    // PCM
    put16(out, 1);                    // mono
    put32(out, static_cast<unsigned>(rate));
    put32(out, static_cast<unsigned>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, data_bytes);
    out.append(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(data_bytes));
    return out;
}

}  // namespace

void prepare_speech() {
    if (in_test_mode() || worker.joinable()) return;
    quitting = false;
    worker = std::thread(speech_thread);
}

void speak(const char* words) {
    stop_speaking();
    words_to_repeat = words ? words : "";
    if (!words_to_repeat.empty()) begin_utterance(words_to_repeat);
}

void stop_speaking() {
    if (!sounding) return;
    sounding = false;
    spoken.emplace_back(speech_stop_entry);
    sounding_utterance = 0;
    if (const SoundOutput* output = in_test_mode() ? nullptr : sound_output()) output->stop_pcm();
}

void repeat_speech() {
    if (words_to_repeat.empty()) return;
    stop_speaking();
    begin_utterance(words_to_repeat);
}

bool write_speech_wav(const char* words, const char* path) {
    std::vector<short> samples;
    int rate = expected_rate;
    {
        const std::lock_guard<std::mutex> hold(engine_lock);
        if (!load_engine()) return false;
        rate = engine.rate;
        synthesise(words ? words : "", [&samples](const short* piece, int count) {
            samples.insert(samples.end(), piece, piece + count);
            return true;
        });
    }
    if (samples.empty() || !path || !*path) return false;
    return write_whole_file(path, wav_file(samples, rate));
}

void reset_speech() {
    if (worker.joinable()) {
        {
            const std::lock_guard<std::mutex> hold(request_lock);
            quitting = true;
            has_request = false;
        }
        request_ready.notify_one();
        sounding_utterance = 0;
        worker.join();
    }
    spoken.clear();
    words_to_repeat.clear();
    sounding = false;
}

std::vector<std::string> speech_log() { return spoken; }
void clear_speech_log() { spoken.clear(); }

long long speech_samples_handed() { return samples_handed; }

long long speech_bytes_out() {
    const SoundOutput* output = in_test_mode() ? nullptr : sound_output();
    return output ? output->pcm_samples_out() * 2 : 0;
}
