// The sound output: cues and spoken words through Qt Multimedia, in a module of its own
// (libzifflor_sound.so) that the toolkit loads at the first sound, so a program that never
// sounds never maps the sound stack. Plain C across the boundary; every call returns at once and
// may come from any thread: the module keeps one stream on a thread of its own, so the sound
// system can never hold the game up. Samples are 16-bit mono at stream_rate (see mixer.h).
#pragma once

extern "C" {

struct SoundOutput {
    // Starts the module's thread, which looks for the audio device; without one nothing will
    // ever sound. True: the calls below may be made.
    bool (*open)();
    // Stops the cue and the words that sound and starts this cue (no samples: only the stop).
    void (*play_cue)(const short* samples, int count);
    // Utterance number utterance takes samples from now on; the words before it stop. It starts
    // at once: a cue that still sounds goes on under it, quieter.
    void (*begin_pcm)(int utterance);
    // Samples of the utterance; those of any other utterance are dropped.
    void (*add_pcm)(int utterance, const short* samples, int count);
    void (*stop_pcm)();               // the words stop at once
    // Samples of the current utterance handed to the device so far.
    long long (*pcm_samples_out)();
    // Before the application object goes. When the sound system keeps the module's thread for
    // good, the program ends here (exit code 0) rather than hang on it.
    void (*close)();
};

// The module's one exported symbol.
const SoundOutput* zifflor_sound_output();
using SoundOutputEntry = const SoundOutput* (*)();
}
