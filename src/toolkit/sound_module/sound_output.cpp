// The sound output module: WAV cues through one QSoundEffect, speech through one QAudioSink that
// a timer feeds with the samples the speech thread hands over. Loaded by the toolkit at the first
// sound (see sound_output.h); nothing else links Qt Multimedia.
#include "toolkit/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <mutex>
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
long long bytes_out = 0;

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

bool open_output() {
    if (opened) return effect != nullptr;
    opened = true;
    device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    effect = new QSoundEffect(device);
    feeder = new QTimer();
    feeder->setInterval(feed_ms);
    QObject::connect(feeder, &QTimer::timeout, [] { feed(); });
    return true;
}

void stop_pcm() {
    forget_utterance();
    if (feeder) feeder->stop();
    if (sink) sink->stop();
    sink_input = nullptr;
    bytes_out = 0;
}

void play_file(const char* path) {
    if (!open_output()) return;
    stop_pcm();
    effect->stop();
    if (!path) return;
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    effect->play();
    cue_started.start();
}

void begin_pcm(int utterance, int rate) {
    if (!open_output()) return;
    stop_pcm();
    if (!sink || sink_rate != rate) {
        delete sink;
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink = new QAudioSink(device, format);
        sink_rate = rate;
    }
    {
        const std::lock_guard<std::mutex> hold(pending_lock);
        pending_utterance = utterance;
    }
    feeder->start();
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
    stop_pcm();
    delete sink;
    sink = nullptr;
    delete feeder;
    feeder = nullptr;
    delete effect;
    effect = nullptr;
    opened = false;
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
