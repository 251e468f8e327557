// Sound synthesis for the default cues: additive instruments, note lists, the voice lines.
#include "sound_synth.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

constexpr double two_pi = 6.283185307179586;

// ---- the instruments: partials as (frequency ratio, loudness), an envelope and a vibrato
struct Partial {
    double ratio;
    double loudness;
};
struct Timbre {
    std::array<Partial, 5> partials;
    double attack_s;           // rise to full loudness
    double decay_per_s;        // exponential fall after the attack (0: held, then released)
    double release_s;          // fade at the note's end
    double vibrato_depth;      // relative frequency swing
};

constexpr Timbre timbres[] = {
    // bell: slightly inharmonic partials that die away at different speeds
    {{{{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {4.07, 0.15}, {5.4, 0.08}}}, 0.004, 2.6, 0.05, 0.0},
    // marimba: warm and woody, quick fall
    {{{{1.0, 1.0}, {4.0, 0.25}, {9.9, 0.05}, {0.0, 0.0}, {0.0, 0.0}}}, 0.003, 5.0, 0.04, 0.0},
    // flute: soft attack, held, a gentle vibrato
    {{{{1.0, 1.0}, {2.0, 0.18}, {3.0, 0.07}, {0.0, 0.0}, {0.0, 0.0}}}, 0.05, 0.0, 0.08, 0.006},
    // music box: bright and small
    {{{{1.0, 1.0}, {3.0, 0.2}, {5.98, 0.12}, {8.1, 0.05}, {0.0, 0.0}}}, 0.002, 3.8, 0.04, 0.0},
    // soft organ: round, held
    {{{{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.25}, {4.0, 0.12}, {6.0, 0.05}}}, 0.03, 0.0, 0.07, 0.003},
    // brass-like: for the fanfares, a little bite at the start
    {{{{1.0, 1.0}, {2.0, 0.7}, {3.0, 0.5}, {4.0, 0.3}, {5.0, 0.18}}}, 0.025, 0.6, 0.06, 0.004},
};

double note_frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void add_tone(Samples& out, double start_s, double length_s, double frequency, const Timbre& timbre,
              double loudness) {
    const int first = int(start_s * sample_rate);
    const int count = int(length_s * sample_rate);
    if (first + count > int(out.size())) out.resize(first + count, 0.0f);
    double norm = 0;
    for (const Partial& p : timbre.partials) norm += p.loudness;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / sample_rate;
        double envelope = t < timbre.attack_s ? t / timbre.attack_s : 1.0;
        if (timbre.decay_per_s > 0 && t > timbre.attack_s)
            envelope *= std::exp(-(t - timbre.attack_s) * timbre.decay_per_s);
        const double left = length_s - t;
        if (left < timbre.release_s) envelope *= left / timbre.release_s;
        const double wobble = 1.0 + timbre.vibrato_depth * std::sin(two_pi * 5.5 * t);
        double value = 0;
        for (const Partial& p : timbre.partials) {
            if (p.loudness == 0) continue;
            // Higher partials fade faster, as on real struck instruments.
            const double fade = timbre.decay_per_s > 0 ? std::exp(-t * p.ratio * 0.8) : 1.0;
            value += p.loudness * fade * std::sin(two_pi * frequency * p.ratio * wobble * t);
        }
        out[first + i] += float(loudness * envelope * value / norm);
    }
}

}  // namespace

int timbre_count() { return int(std::size(timbres)); }

void play_tune(Samples& out, double start_s, const Tune& tune, const Performance& how) {
    const Timbre& timbre = timbres[how.timbre % timbre_count()];
    const double beat_s = 60.0 / (tune.beats_per_minute * how.tempo);
    for (const TuneNote& note : tune.notes) {
        const double frequency = note_frequency(tune.key + how.transpose + note.pitch);
        add_tone(out, start_s + note.beat * beat_s, note.beats * beat_s + timbre.release_s,
                 frequency, timbre, note.loudness * how.loudness);
    }
}

double tune_seconds(const Tune& tune, const Performance& how) {
    double end = 0;
    for (const TuneNote& note : tune.notes) {
        end = std::max(end, note.beat + note.beats);
    }
    return end * 60.0 / (tune.beats_per_minute * how.tempo);
}

void mix_in(Samples& out, const Samples& part, double start_s, double loudness) {
    const int first = int(start_s * sample_rate);
    if (first + part.size() > out.size()) out.resize(first + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) out[first + i] += float(part[i] * loudness);
}

Bytes finish_sound(Samples samples, double peak) {
    // A few milliseconds of fade at both ends, so no cue starts or stops with a click.
    const int fade = std::min<int>(int(samples.size() / 2), sample_rate / 200);
    for (int i = 0; i < fade; ++i) {
        samples[i] *= float(i) / fade;
        samples[samples.size() - 1 - i] *= float(i) / fade;
    }
    float highest = 0;
    for (float s : samples) highest = std::max(highest, std::fabs(s));
    if (highest > 0)
        for (float& s : samples) s *= float(peak / highest);
    samples.resize(samples.size() + sample_rate / 20, 0.0f);   // a short silent tail
    return wav_bytes(samples);
}

Bytes wav_bytes(const std::vector<float>& samples) {
    const std::uint32_t data_size = std::uint32_t(samples.size() * 2);
    Bytes out;
    out.reserve(44 + data_size);
    auto text = [&](const char* four) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(four[i]));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](unsigned v) {
        out.push_back(v & 0xff);
        out.push_back((v >> 8) & 0xff);
    };
    text("RIFF");
    u32(36 + data_size);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);                      // PCM
    u16(1);                      // mono
    u32(sample_rate);
    u32(sample_rate * 2);        // bytes per second
    u16(2);                      // bytes per frame
    u16(16);                     // bits per sample
    text("data");
    u32(data_size);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(unsigned(v) & 0xffff);
    }
    return out;
}

// ---------------------------------------------------------------- voice lines

namespace {

constexpr const char* phrases[] = {
    "Richtig!",                    // Voice::right
    "Super!",                      // Voice::super
    "Schade, leider falsch.",      // Voice::wrong
    "Weiter so!",                  // Voice::keep_it_up
    "Hallo! Los geht's!",          // Voice::greeting
    "Geschafft!",                  // Voice::finished
    "Du bist der Champion!",       // Voice::champion
    "Hallo, bist du noch da?",     // Voice::waiting
    "Tschüss!",                    // Voice::farewell
    "Oh nein, zu viele Fehler.",   // Voice::game_over
};
static_assert(std::size(phrases) == std::size_t(Voice::count));

std::vector<Samples> voices(std::size_t(Voice::count));

unsigned read_le(const Bytes& b, std::size_t at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// The samples of a 16-bit PCM WAV file, mixed to mono and brought to sample_rate; empty when the
// file is not one.
Samples read_wav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return {};
    unsigned channels = 0, rate = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        std::size_t size = read_le(b, at + 4, 4);
        const std::size_t body = at + 8;
        size = std::min(size, b.size() - body);        // a streamed file may state no size
        if (id == "fmt " && size >= 16) {
            channels = read_le(b, body + 2, 2);
            rate = read_le(b, body + 4, 4);
            bits = read_le(b, body + 14, 2);
        } else if (id == "data" && channels > 0 && rate > 0 && bits == 16) {
            const std::size_t frames = size / (2 * channels);
            Samples mono(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                double sum = 0;
                for (unsigned c = 0; c < channels; ++c)
                    sum += std::int16_t(read_le(b, body + 2 * (f * channels + c), 2)) / 32768.0;
                mono[f] = float(sum / channels);
            }
            if (rate == unsigned(sample_rate)) return mono;
            Samples resampled(std::size_t(double(frames) * sample_rate / rate));
            for (std::size_t i = 0; i < resampled.size(); ++i) {
                const double pos = double(i) * rate / sample_rate;
                const std::size_t k = std::size_t(pos);
                const double frac = pos - double(k);
                const float a = mono[std::min(k, frames - 1)];
                const float c = mono[std::min(k + 1, frames - 1)];
                resampled[i] = float(a + (c - a) * frac);
            }
            return resampled;
        }
        at = body + size + (size & 1);
    }
    return {};
}

// Cuts the silence the speech program puts before and after the words, and evens the volume.
Samples trim_and_level(Samples s) {
    const float quiet = 0.01f;
    auto first = std::find_if(s.begin(), s.end(), [&](float v) { return std::fabs(v) > quiet; });
    auto last = std::find_if(s.rbegin(), s.rend(), [&](float v) { return std::fabs(v) > quiet; });
    if (first == s.end()) return {};
    Samples words(first, last.base());
    float highest = 0;
    for (float v : words) highest = std::max(highest, std::fabs(v));
    for (float& v : words) v /= highest;
    return words;
}

}  // namespace

void prepare_voices(const std::string& espeak_program) {
    if (espeak_program.empty()) return;
    QTemporaryDir folder;
    if (!folder.isValid()) return;
    // All phrases are spoken at once; each is spoken only once and reused by many variants.
    std::vector<QProcess*> speakers;
    for (std::size_t i = 0; i < std::size(phrases); ++i) {
        auto* p = new QProcess;
        const QString file = folder.filePath(QString("voice-%1.wav").arg(i));
        // A friendly, slightly higher and slower voice; the phrase goes as one argument.
        p->start(QString::fromStdString(espeak_program),
                 {"-v", "de", "-p", "60", "-s", "145", "-w", file, QString::fromUtf8(phrases[i])});
        speakers.push_back(p);
    }
    for (std::size_t i = 0; i < speakers.size(); ++i) {
        QProcess* p = speakers[i];
        const bool spoken = p->waitForFinished(30000) && p->exitStatus() == QProcess::NormalExit &&
                            p->exitCode() == 0;
        if (spoken)
            voices[i] = trim_and_level(
                read_wav(folder.filePath(QString("voice-%1.wav").arg(i)).toStdString()));
        else
            std::fprintf(stderr, "zifflor_media: no voice for \"%s\"\n", phrases[i]);
        delete p;
    }
}

const Samples& voice(Voice which) { return voices[std::size_t(which)]; }
