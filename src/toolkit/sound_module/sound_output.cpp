// The sound output module: WAV cues through one QSoundEffect, speech through one QAudioSink that
// a timer feeds with the samples the speech thread hands over. Loaded by the toolkit at the first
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
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int feed_ms = 10;                    // how often the speech sink is topped up
constexpr qint64 longest_cue_wait_ms = 15000;  // speech never waits longer for a cue to end

bool opened = false;
QAudioDevice device;
QSoundEffect* effect = nullptr;                // made when the device is found
QTimer* feeder = nullptr;
QAudioSink* sink = nullptr;                    // made for the first utterance, kept per rate
int sink_rate = 0;
QIODevice* sink_input = nullptr;               // the sink's input while an utterance sounds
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

// Hands the device what it has room for; starts the sink once no cue sounds any more.
void feed() {
    if (!sink) return;
    if (!sink_input) {
        if (cue_sounding()) return;
        sink_input = sink->start();
        if (!sink_input) {
            feeder->stop();
            return;
        }
    }
    const std::lock_guard<std::mutex> hold(pending_lock);
    const qsizetype room = sink->bytesFree() & ~qsizetype{1};
    const qsizetype count = std::min<qsizetype>(room, static_cast<qsizetype>(pending.size()));
    if (pending.empty() && pending_complete) feeder->stop();  // nothing more to come: idle again
    if (count <= 0) return;
    const qint64 written = sink_input->write(pending.data(), count);
    if (written <= 0) return;
    pending.erase(pending.begin(), pending.begin() + written);
    bytes_out += written;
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
    feeder = new QTimer();
    feeder->setInterval(feed_ms);
    QObject::connect(feeder, &QTimer::timeout, [] { feed(); });
}

void stop_sink() {
    if (feeder) feeder->stop();
    if (sink) sink->stop();
    sink_input = nullptr;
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
    if (!sink || sink_rate != rate) {
        delete sink;
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink = new QAudioSink(device, format);
        sink_rate = rate;
    }
    feeder->start();
}

void release_device() {
    stop_sink();
    delete sink;
    sink = nullptr;
    delete feeder;
    feeder = nullptr;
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
