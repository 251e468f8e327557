// Sound: one WAV cue at a time through the sound output module, loaded at the first cue (so
// start-up never maps the sound stack), and the log of every cue asked for. The file is read
// here and handed over as samples, so the output never waits on a file.
#include "toolkit/internal.h"
#include "toolkit/sound_output.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace {

std::vector<std::string> played_paths;
const SoundOutput* output = nullptr;
bool output_tried = false;

const SoundOutput* load_output() {
    const auto entry = reinterpret_cast<SoundOutputEntry>(module_entry("libzifflor_sound.so", "zifflor_sound_output"));
    return entry ? entry() : nullptr;
}

}  // namespace

const SoundOutput* sound_output() {
    if (output_tried || in_test_mode() || !QCoreApplication::instance()) return output;
    output_tried = true;
    const SoundOutput* loaded = load_output();
    if (loaded && loaded->open()) output = loaded;
    return output;
}

void play_sound(const char* path) {
    played_paths.emplace_back(path ? path : "");
    stop_speaking();                  // one sound at a time: a cue ends what is spoken
    if (in_test_mode() || !path) return;
    const SoundOutput* player = sound_output();
    if (!player) return;
    // A missing or broken file still ends the cue before it.
    std::vector<short> samples;
    read_wav_samples(path_to_read(path, Lookup::both_folders).c_str(), samples);
    player->play_cue(samples.data(), static_cast<int>(samples.size()));
}

std::vector<std::string> sound_log() {
    return played_paths;
}

void clear_sound_log() {
    played_paths.clear();
}

void reset_sound() {
    played_paths.clear();
    reset_speech();
    if (output) output->close();
    output = nullptr;
    output_tried = false;
}

void release_sound() { reset_sound(); }
