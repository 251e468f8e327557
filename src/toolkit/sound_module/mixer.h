// What the one sound stream plays: the cue and the words mixed into one run of 16-bit mono
// samples, read as fast as the device takes them. Words start at once, whatever cue sounds: the
// cue goes on under them, quieter, and comes back to full strength when they end. A cue or a
// stop drops what is still to be said at once. Plain C++ with no sound system behind it, so the
// rules can be tried without a device; every call may come from any thread.
#pragma once

#include <mutex>
#include <vector>

constexpr int stream_rate = 22050;             // the stream's samples per second (the voice's own)
// A cue under words sounds at this share of its strength, from their first audible sample on (the
// voice's leading silence leaves the cue as it was).
constexpr float cue_under_words = 0.3f;
constexpr int audible_word_sample = 32;
// The cue's strength glides to its new level over this many samples, so the change never clicks.
constexpr int cue_glide_samples = stream_rate / 50;
// After this much silence the stream may rest (it would keep the program busy for nothing).
constexpr long long silence_before_rest = stream_rate * 10LL;

struct Mixer {
    std::mutex lock;                           // guards everything below
    std::vector<short> cue;                    // the cue that sounds, whole
    size_t cue_at = 0;                         // its next sample
    float cue_level = 1;                       // its strength now
    int utterance = 0;                         // the utterance that takes samples; 0: none
    std::vector<short> words;                  // its samples still to play
    size_t words_at = 0;
    bool words_audible = false;                // the utterance has been heard
    long long words_out = 0;                   // samples of the utterance read so far
    long long silence_run = 0;                 // samples of silence read since the last sound
};

// The cue ends what sounds (cue and words alike) and starts at once; no samples: only the stop.
void mix_cue(Mixer& mixer, const short* samples, int count);
// The utterance takes samples from now on; the words before it stop.
void begin_words(Mixer& mixer, int utterance);
// Samples of the utterance; those of any other are dropped.
void add_words(Mixer& mixer, int utterance, const short* samples, int count);
void stop_words(Mixer& mixer);                 // what is still to be said is dropped
long long words_read(Mixer& mixer);            // samples of the current utterance read so far
// The next most samples for the device, silence where nothing sounds; the count written.
int read_mixed(Mixer& mixer, short* out, int most);
// The stream has been silent long enough to rest, and nothing waits to sound.
bool may_rest(Mixer& mixer);
