// The sound output: WAV cues and spoken PCM through Qt Multimedia, in a module of its own
// (libzifflor_sound.so) that the toolkit loads at the first sound, so a program that never
// sounds never maps the sound stack. Plain C across the boundary; every call but add_pcm and
// end_pcm belongs to the GUI thread, and each returns at once: the module does the work on a
// thread of its own, so the sound system can never hold the game up.
#pragma once

extern "C" {

struct SoundOutput {
    // Starts the module's thread, which looks for the audio device; without one nothing will
    // ever sound. True: the calls below may be made.
    bool (*open)();
    // Stops the cue and the speech that sound, and starts the WAV file (an absolute path;
    // null: only the stop).
    void (*play_file)(const char* path);
    // 16-bit mono samples at rate for utterance number utterance from now on; the speech that
    // sounds stops. It waits for a cue that still sounds, then starts.
    void (*begin_pcm)(int utterance, int rate);
    // Samples of the utterance, from any thread; those of any other utterance are dropped.
    void (*add_pcm)(int utterance, const short* samples, int count);
    // The utterance has all its samples (any thread): the feeding ends once they are out.
    void (*end_pcm)(int utterance);
    void (*stop_pcm)();               // the speech stops at once
    // Bytes of the current utterance handed to the device so far.
    long long (*pcm_bytes_out)();
    // Before the application object goes. When the sound system keeps the module's thread for
    // good, the program ends here (exit code 0) rather than hang on it.
    void (*close)();
};

// The module's one exported symbol.
const SoundOutput* zifflor_sound_output();
using SoundOutputEntry = const SoundOutput* (*)();
}
