// The sound output module: cues and words mixed into one QAudioSink stream (see mixer.h), which
// starts at the first sound and then streams on, silence in between, until ten seconds of
// silence let it rest. One stream and no second player means nothing ever waits for anything
// else to end: words start while a cue still sounds, a stop takes effect within the stream's
// short buffer, and no player's idea of whether it still plays can hold the words back. A stream
// that begins anew waits on the sound server first, so a running one takes every new sound.
// Loaded by the toolkit at the first sound (see sound_output.h); nothing else links Qt
// Multimedia. Every Qt Multimedia object lives on the module's own thread, so a sound system that
// hangs (a server that never answers, a stream that never starts) never holds the game's thread up.
#include "toolkit/sound_output.h"
#include "toolkit/sound_module/mixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The stream buffers this long: what a stop leaves to play out, and what the thread may be late
// (at 40 ms the sound server's own timing already runs it dry now and then).
constexpr int buffer_ms = 60;

Mixer mixer;
bool opened = false;
QAudioDevice device;
QAudioSink* sink = nullptr;                    // made for the first sound, streams until it rests

void rest_sink() {
    if (sink) sink->stop();
    delete sink;
    sink = nullptr;
}

// The mix, read by the sink as fast as the device plays it; it never runs out. Unbuffered: a
// buffered device would read far ahead of the sink into a buffer of its own, where no stop
// reaches what waits to be played.
class MixedSamples : public QIODevice {
public:
    MixedSamples() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (qint64{1} << 30) + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const int count = read_mixed(mixer, reinterpret_cast<short*>(data), static_cast<int>(most / 2));
        // Not from inside the sink's own read: once it has returned, and only if still silent.
        if (may_rest(mixer))
            QTimer::singleShot(0, [] {
                if (may_rest(mixer)) rest_sink();
            });
        return count * qint64{2};
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};
MixedSamples* mixed = nullptr;

// ---------------------------------------------------------------- on the sound thread

void find_device() {
    if (opened) return;
    opened = true;
    device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    mixed = new MixedSamples();
}

void start_sink() {
    find_device();
    if (!mixed || sink) return;
    QAudioFormat format;
    format.setSampleRate(stream_rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink = new QAudioSink(device, format);
    sink->setBufferSize(stream_rate * buffer_ms / 1000 * 2);
    sink->start(mixed);
}

void release_device() {
    rest_sink();
    delete mixed;
    mixed = nullptr;
    opened = false;
}

// ---------------------------------------------------------------- the calls, from any thread

QThread* sound_thread = nullptr;
QObject* sound_home = nullptr;                 // lives on the sound thread; work runs as its queued calls
constexpr int ms_to_let_go = 1000;             // for the sound thread to finish at the end

template <typename Work>
void on_sound_thread(Work work) {
    QMetaObject::invokeMethod(sound_home, std::move(work), Qt::QueuedConnection);
}

// Whether there is a device shows on the sound thread, later; until then, and without one,
// the stream never starts and nothing sounds.
bool open_output() {
    if (sound_thread) return true;
    sound_thread = new QThread();
    sound_home = new QObject();
    sound_home->moveToThread(sound_thread);
    sound_thread->start();
    on_sound_thread(find_device);
    return true;
}

void play_cue(const short* samples, int count) {
    if (!open_output()) return;
    mix_cue(mixer, samples, count);
    if (count > 0) on_sound_thread(start_sink);
}

void begin_pcm(int utterance) {
    if (!open_output()) return;
    begin_words(mixer, utterance);
    on_sound_thread(start_sink);
}

void add_pcm(int utterance, const short* samples, int count) { add_words(mixer, utterance, samples, count); }

void stop_pcm() { stop_words(mixer); }

long long pcm_samples_out() { return words_read(mixer); }

void close_output() {
    mix_cue(mixer, nullptr, 0);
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
    .play_cue = play_cue,
    .begin_pcm = begin_pcm,
    .add_pcm = add_pcm,
    .stop_pcm = stop_pcm,
    .pcm_samples_out = pcm_samples_out,
    .close = close_output,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SoundOutput* zifflor_sound_output() { return &output; }
