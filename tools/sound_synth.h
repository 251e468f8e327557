// Building blocks of the synthesised cues: tunes, how they are played, mixing, finishing.
#pragma once

#include "media_tool.h"

#include <span>

using Samples = std::vector<float>;

struct TuneNote {
    double beat;               // when it starts
    double beats;              // how long it sounds
    int pitch;                 // semitones above the tune's key
    double loudness;           // 0..1
};
struct Tune {
    std::span<const TuneNote> notes;
    int key;                   // MIDI note number of pitch 0
    double beats_per_minute;
};
// How one variant plays a tune.
struct Performance {
    int transpose = 0;         // semitones
    double tempo = 1.0;        // factor on the tune's speed
    int timbre = 0;            // instrument, taken modulo timbre_count()
    double loudness = 1.0;
};

int timbre_count();
void play_tune(Samples& out, double start_s, const Tune& tune, const Performance& how);
double tune_seconds(const Tune& tune, const Performance& how);
void mix_in(Samples& out, const Samples& part, double start_s, double loudness);
// Fades the ends, scales the loudest sample to peak and encodes the WAV file.
Bytes finish_sound(Samples samples, double peak);
