// The silent sink's monitor of the private sound server recorded while a check or a benchmark
// plays: parec as a process of its own (16-bit mono at the stream's rate, pieces of 10 ms), read
// on a thread of its own, each piece kept with the time it arrived. The server is the one
// PULSE_SERVER names, its sink "silent" (scripts/silent_sound_server.sh).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "toolkit/sound_module/mixer.h"

constexpr int monitor_piece = stream_rate / 100;

inline double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Arrival {
    size_t end;                             // samples recorded once this piece had come
    double time;
};

struct Recorder {
    pid_t pid = -1;
    int pipe_out = -1;
    std::thread reader;
    std::mutex lock;
    std::vector<short> samples;
    std::vector<Arrival> arrivals;
};

inline void start_recording(Recorder& recorder) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    recorder.pid = ::fork();
    if (recorder.pid == 0) {
        ::dup2(ends[1], 1);
        ::close(ends[0]);
        ::execlp("parec", "parec", "-d", "silent.monitor", "--raw", "--format=s16le", "--rate=22050", "--channels=1",
                 "--latency-msec=10", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    recorder.pipe_out = ends[0];
    recorder.reader = std::thread([&recorder] {
        std::vector<short> piece(monitor_piece);
        for (;;) {
            const ssize_t got = ::read(recorder.pipe_out, piece.data(), piece.size() * sizeof(short));
            if (got <= 0) return;
            const double at = now();
            const std::lock_guard<std::mutex> hold(recorder.lock);
            // A byte split between two reads is not worth keeping apart: pieces come whole.
            recorder.samples.insert(recorder.samples.end(), piece.begin(), piece.begin() + got / 2);
            recorder.arrivals.push_back({recorder.samples.size(), at});
        }
    });
}

inline size_t recorded(Recorder& recorder) {
    const std::lock_guard<std::mutex> hold(recorder.lock);
    return recorder.samples.size();
}

inline void stop_recording(Recorder& recorder) {
    if (recorder.pid > 0) {
        ::kill(recorder.pid, SIGTERM);
        ::waitpid(recorder.pid, nullptr, 0);
    }
    if (recorder.reader.joinable()) recorder.reader.join();
    if (recorder.pipe_out >= 0) ::close(recorder.pipe_out);
}
