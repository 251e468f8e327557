// The sound output module: WAV cues through one QSoundEffect, speech through a QAudioSink per
// utterance that reads the samples the speech thread hands over as the device asks for them. Loaded by the toolkit at the first
// sound (see sound_output.h); nothing else links Qt Multimedia. Every Qt Multimedia object lives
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

constexpr int cue_check_ms = 10;               // how often speech looks whether the cue has ended
constexpr qint64 longest_cue_wait_ms = 15000;  // speech never waits longer for a cue to end

bool opened = false;
QAudioDevice device;
QSoundEffect* effect = nullptr;                // made when the device is found
QTimer* cue_check = nullptr;                   // runs while speech waits for a cue to end
QAudioSink* sink = nullptr;                    // the current utterance's
QElapsedTimer cue_started;
std::atomic<long long> bytes_out = 0;

// What the speech thread hands over; the utterance number tells stale samples apart.
std::mutex pending_lock;
int pending_utterance = 0;                     // 0: no utterance takes samples
std::vector<char> pending;
bool pending_complete = false;                 // every sample of the utterance is in pending

bool cue_sounding() {
    if (!effect || !cue_started.isValid() || cue_started.elapsed() > longest_cue_wait_ms) return false;
    return effect->isPlaying() || effect->status() == QSoundEffect::Loading;
}

// What the speech thread has handed over, read by the sink as fast as the device plays it (the
// sink asks for it, so the device's buffering decides; a sink fed by pushing stalls in it).
class PendingSamples : public QIODevice {
public:
    PendingSamples() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        const std::lock_guard<std::mutex> hold(pending_lock);
        return static_cast<qint64>(pending.size()) + QIODevice::bytesAvailable();
    }
    bool atEnd() const override {
        const std::lock_guard<std::mutex> hold(pending_lock);
        return pending_complete && pending.empty();
    }

protected:
    qint64 readData(char* data, qint64 most) override {
        const std::lock_guard<std::mutex> hold(pending_lock);
        const qint64 count = std::min<qint64>(most, static_cast<qint64>(pending.size())) & ~qint64{1};
        if (count <= 0) return pending_complete ? -1 : 0;
        std::memcpy(data, pending.data(), static_cast<size_t>(count));
        pending.erase(pending.begin(), pending.begin() + count);
        bytes_out += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};
PendingSamples* samples_source = nullptr;

// Starts the utterance's sink once no cue sounds any more.
void start_when_free() {
    if (!sink || cue_sounding()) return;
    cue_check->stop();
    if (!samples_source->isOpen()) samples_source->open(QIODevice::ReadOnly);
    sink->start(samples_source);
}

void forget_utterance() {
    const std::lock_guard<std::mutex> hold(pending_lock);
    pending_utterance = 0;
    pending.clear();
    pending_complete = false;
}

// ---------------------------------------------------------------- on the sound thread

void find_device() {
    if (opened) return;
    opened = true;
    device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    effect = new QSoundEffect(device);
    samples_source = new PendingSamples();
    cue_check = new QTimer();
    cue_check->setInterval(cue_check_ms);
    QObject::connect(cue_check, &QTimer::timeout, [] { start_when_free(); });
}

void stop_sink() {
    if (cue_check) cue_check->stop();
    if (sink) sink->stop();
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
    // A sink of its own for each utterance: one started again after a stop may never sound.
    delete sink;
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink = new QAudioSink(device, format);
    cue_check->start();
    start_when_free();
}

void release_device() {
    stop_sink();
    delete sink;
    sink = nullptr;
    delete cue_check;
    cue_check = nullptr;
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

void end_pcm(int utterance) {
    const std::lock_guard<std::mutex> hold(pending_lock);
    if (utterance == pending_utterance) pending_complete = true;
}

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
