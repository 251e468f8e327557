// The sound output module: WAV cues through one QSoundEffect, speech through one QAudioSink that,
// once the first words came, streams on for good: the samples the speech thread hands over as the
// device asks for them, silence in between, until ten seconds of silence let it rest. A stream
// that begins anew would wait on the sound server first (a second and more on some), a stream
// that runs takes new words within its short buffer, and a cut drops only what is still to come.
// Loaded by the toolkit at the first sound (see sound_output.h); nothing else links Qt Multimedia. Every Qt Multimedia object lives
// on the module's own thread: the calls only hand their work over, so a sound system that hangs
// (a server that never answers, a stream that never starts) never holds the game's thread up.
#include "toolkit/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int buffer_divisor = 8;              // the speech stream buffers 1/8 s
// Silence goes out in small pieces, so little of it stands before the next words in the buffer.
constexpr qint64 silence_bytes = 22050 * 2 / 100;
// After this much silence the stream rests (it would keep the program busy for nothing); the next
// words start it again.
constexpr qint64 silence_before_rest = 22050 * 2 * 10;
constexpr qint64 longest_cue_wait_ms = 15000;  // speech never waits longer for a cue to end

bool opened = false;
QAudioDevice device;
QSoundEffect* effect = nullptr;                // made when the device is found
QAudioSink* sink = nullptr;                    // made for the first words, streams until it rests
QElapsedTimer cue_started;
std::atomic<long long> bytes_out = 0;

// What the speech thread hands over; the utterance number tells stale samples apart.
std::mutex pending_lock;
int pending_utterance = 0;                     // 0: no utterance takes samples
std::vector<char> pending;

bool cue_sounding() {
    if (!effect || !cue_started.isValid() || cue_started.elapsed() > longest_cue_wait_ms) return false;
    return effect->isPlaying() || effect->status() == QSoundEffect::Loading;
}

qint64 silence_run = 0;                        // bytes of silence since the last words (sound thread)

// The stream rests: no sink until the next words.
void rest_sink() {
    if (sink) sink->stop();
    delete sink;
    sink = nullptr;
    silence_run = 0;
}

// What the speech thread has handed over, read by the sink as fast as the device plays it; silence
// while there is nothing to say or a cue still sounds.
class PendingSamples : public QIODevice {
public:
    PendingSamples() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Silence never runs out, so the sink never stops to wait for more.
    qint64 bytesAvailable() const override { return (qint64{1} << 30) + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const std::lock_guard<std::mutex> hold(pending_lock);
        const qint64 count = std::min<qint64>(most, static_cast<qint64>(pending.size())) & ~qint64{1};
        if (count <= 0 || cue_sounding()) {
            const qint64 quiet = std::min<qint64>(most, silence_bytes) & ~qint64{1};
            std::memset(data, 0, static_cast<size_t>(quiet));
            silence_run += quiet;
            // Not from inside the sink's own read: once the read has returned.
            if (silence_run >= silence_before_rest && silence_run - quiet < silence_before_rest)
                // Words that came in between keep the stream: they set the run of silence back.
                QTimer::singleShot(0, [] {
                    if (silence_run >= silence_before_rest) rest_sink();
                });
            return quiet;
        }
        std::memcpy(data, pending.data(), static_cast<size_t>(count));
        pending.erase(pending.begin(), pending.begin() + count);
        bytes_out += count;
        silence_run = 0;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};
PendingSamples* samples_source = nullptr;


void forget_utterance() {
    const std::lock_guard<std::mutex> hold(pending_lock);
    pending_utterance = 0;
    pending.clear();
}

// ---------------------------------------------------------------- on the sound thread

void find_device() {
    if (opened) return;
    opened = true;
    device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    effect = new QSoundEffect(device);
    samples_source = new PendingSamples();
}

void stop_sink() {
    bytes_out = 0;
}

void start_file(const std::string& path) {
    find_device();
    if (!effect) return;
    stop_sink();
    effect->stop();
    if (path.empty()) return;
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    effect->play();
    cue_started.start();
}

void start_sink(int rate) {
    find_device();
    if (!effect) return;
    stop_sink();
    silence_run = 0;
    if (sink) return;
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink = new QAudioSink(device, format);
    sink->setBufferSize(rate * 2 / buffer_divisor);
    sink->start(samples_source);
}

void release_device() {
    stop_sink();
    rest_sink();
    delete samples_source;
    samples_source = nullptr;
    delete effect;
    effect = nullptr;
    opened = false;
}

// ---------------------------------------------------------------- the calls, from the game's thread

QThread* sound_thread = nullptr;
QObject* sound_home = nullptr;                 // lives on the sound thread; work runs as its queued calls
constexpr int ms_to_let_go = 1000;             // for the sound thread to finish at the end

template <typename Work>
void on_sound_thread(Work work) {
    QMetaObject::invokeMethod(sound_home, std::move(work), Qt::QueuedConnection);
}

// Whether there is a device shows on the sound thread, later; until then, and without one,
// every call does nothing there.
bool open_output() {
    if (sound_thread) return true;
    sound_thread = new QThread();
    sound_home = new QObject();
    sound_home->moveToThread(sound_thread);
    sound_thread->start();
    on_sound_thread(find_device);
    return true;
}

void stop_pcm() {
    forget_utterance();
    if (sound_thread) on_sound_thread(stop_sink);
}

void play_file(const char* path) {
    if (!open_output()) return;
    forget_utterance();
    on_sound_thread([file = std::string(path ? path : "")] { start_file(file); });
}

// The utterance takes samples from now on, though its sink starts on the sound thread later.
void begin_pcm(int utterance, int rate) {
    if (!open_output()) return;
    forget_utterance();
    {
        const std::lock_guard<std::mutex> hold(pending_lock);
        pending_utterance = utterance;
    }
    on_sound_thread([rate] { start_sink(rate); });
}

void add_pcm(int utterance, const short* samples, int count) {
    const std::lock_guard<std::mutex> hold(pending_lock);
    if (utterance != pending_utterance || count <= 0) return;
    const char* bytes = reinterpret_cast<const char*>(samples);
    pending.insert(pending.end(), bytes, bytes + static_cast<size_t>(count) * sizeof(short));
}

// The stream runs on with silence after the last samples: nothing to end.
void end_pcm(int) {}

long long pcm_bytes_out() { return bytes_out; }

void close_output() {
    forget_utterance();
    if (!sound_thread) return;
    on_sound_thread(release_device);
    sound_thread->quit();
    if (!sound_thread->wait(QDeadlineTimer(ms_to_let_go))) {
        // The sound system holds its thread for good. Nothing waits to be saved (files are
        // written whole when they are written), so the program ends here rather than hang on it.
        std::fputs("zifflor: die Tonausgabe reagiert nicht mehr; das Spiel endet ohne sie\n", stderr);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    delete sound_home;
    delete sound_thread;
    sound_home = nullptr;
    sound_thread = nullptr;
}

const SoundOutput output = {
    .open = open_output,
    .play_file = play_file,
    .begin_pcm = begin_pcm,
    .add_pcm = add_pcm,
    .end_pcm = end_pcm,
    .stop_pcm = stop_pcm,
    .pcm_bytes_out = pcm_bytes_out,
    .close = close_output,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SoundOutput* zifflor_sound_output() { return &output; }
