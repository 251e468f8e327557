// The one sound stream's mix of cue and words; see mixer.h.
#include "toolkit/sound_module/mixer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The caller already holds the lock, which std::mutex does not let one thread take twice.
// words_out and utterance are left to the caller.
void drop_words(Mixer& mixer) {
    mixer.words.clear();
    mixer.words_at = 0;
    mixer.words_audible = false;
}

// The cue's strength one sample on, gliding toward where the words want it.
float glide(float level, float target) {
    // 0.7 over 441 samples is about 0.0016 a step, so a full swing takes 20 ms; min and max stop
    // it at the target.
    constexpr float step = (1 - cue_under_words) / cue_glide_samples;
    return level < target ? std::min(target, level + step) : std::max(target, level - step);
}

// Word and cue together can leave the 16-bit range: 30000 plus 20000 at 0.3 is 36000, held at
// 32767.
short clipped(float value) {
    return static_cast<short>(std::clamp(value, -32768.0f, 32767.0f));
}

}  // namespace

void mix_cue(Mixer& mixer, const short* samples, int count) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    // With no utterance current, add_words refuses samples that still arrive for the one cut off
    // here.
    mixer.utterance = 0;
    drop_words(mixer);
    mixer.cue.assign(samples, samples + std::max(count, 0));
    mixer.cue_at = 0;
    mixer.cue_level = 1;
    // An empty cue is only a stop, so it does not put off the stream's rest.
    if (count > 0) mixer.silence_run = 0;
}

void begin_words(Mixer& mixer, int utterance) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    mixer.utterance = utterance;
    drop_words(mixer);
    mixer.words_out = 0;
    // Restarts the count to rest, so the stream stays up while the first samples are still being
    // made.
    mixer.silence_run = 0;
}

void add_words(Mixer& mixer, int utterance, const short* samples, int count) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    if (utterance == 0 || utterance != mixer.utterance || count <= 0) return;
    mixer.words.insert(mixer.words.end(), samples, samples + count);
}

void stop_words(Mixer& mixer) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    mixer.utterance = 0;
    drop_words(mixer);
    mixer.words_out = 0;
}

long long words_read(Mixer& mixer) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    return mixer.words_out;
}

int read_mixed(Mixer& mixer, short* out, int most) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    if (most <= 0) return 0;
    const size_t cue_left = mixer.cue.size() - mixer.cue_at;
    const size_t words_left = mixer.words.size() - mixer.words_at;
    // The longer of the two decides: with most 512, 100 cue and 300 word samples left, 300 are
    // mixed and 212 zeroed.
    const size_t sounding = std::min<size_t>(static_cast<size_t>(most), std::max(cue_left, words_left));
    for (size_t i = 0; i < sounding; ++i) {
        const bool word_here = i < words_left;
        const short word = word_here ? mixer.words[mixer.words_at + i] : short{0};
        // Stays set once a sample exceeds the threshold, so pauses between words do not bring the
        // cue back up.
        mixer.words_audible = mixer.words_audible || std::abs(word) > audible_word_sample;
        float value = word;
        if (i < cue_left) {
            mixer.cue_level = glide(mixer.cue_level, word_here && mixer.words_audible ? cue_under_words : 1.0f);
            value += static_cast<float>(mixer.cue[mixer.cue_at + i]) * mixer.cue_level;
        }
        out[i] = clipped(value);
    }
    std::memset(out + sounding, 0, (static_cast<size_t>(most) - sounding) * sizeof(short));
    const size_t words_taken = std::min(words_left, sounding);
    mixer.cue_at += std::min(cue_left, sounding);
    mixer.words_at += words_taken;
    mixer.words_out += static_cast<long long>(words_taken);
    // What has been played is let go of now and then, not at every read.
    if (mixer.words_at > static_cast<size_t>(stream_rate)) {
        // Both steps go together: the index restarts because the samples before it are gone.
        mixer.words.erase(mixer.words.begin(), mixer.words.begin() + static_cast<long>(mixer.words_at));
        mixer.words_at = 0;
    }
    mixer.silence_run = sounding > 0 ? 0 : mixer.silence_run + most;
    return most;
}

bool may_rest(Mixer& mixer) {
    const std::lock_guard<std::mutex> hold(mixer.lock);
    // add_words leaves silence_run alone, so the positions must also show that nothing waits.
    return mixer.silence_run >= silence_before_rest && mixer.cue_at == mixer.cue.size() &&
           mixer.words_at == mixer.words.size();
}
