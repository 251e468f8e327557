// Speaks a long sentence through the game's real sound output and, two and a half seconds after it
// began to sound, a short one, as a new question cuts the old; then prints how long each lasts on
// its own (in seconds), so the script that records the sound server can tell a cut from one
// played after the other.
#include <cstdio>
#include <string>

#include "toolkit/testing.h"

namespace {

const char* const long_words =
    "Ein Bauer hat siebzehn Kühe, dreiundzwanzig Schafe und vierzig Hühner. Wie viele Tiere hat "
    "der Bauer zusammen auf seinem großen Hof am Rand des Dorfes?";
const char* const short_words = "Drei plus vier.";

// Seconds of speech the words make, from the WAV file the engine writes for them.
double spoken_seconds(const char* words, const std::string& path) {
    if (!write_speech_wav(words, path.c_str())) return -1;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    std::fseek(file, 0, SEEK_END);
    const long bytes = std::ftell(file);
    std::fclose(file);
    std::remove(path.c_str());
    return (bytes - 44) / 2.0 / 22050.0;
}

}  // namespace

int main(int argc, char** argv) {
    start_headless(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    const double long_seconds = spoken_seconds(long_words, folder + "/long.wav");
    const double short_seconds = spoken_seconds(short_words, folder + "/short.wav");
    prepare_speech();
    speak(long_words);
    // From the moment the device takes its first samples (a new stream may wait on the server).
    for (int tries = 0; tries < 1000 && speech_bytes_out() == 0; ++tries) wait_seconds(0.01);
    wait_seconds(2.5);
    speak(short_words);
    // Long enough for the rest of the long sentence, had it not been cut.
    wait_seconds(long_seconds + 1.0);
    stop_headless();
    std::printf("%.2f %.2f\n", long_seconds, short_seconds);
    return long_seconds > 0 && short_seconds > 0 ? 0 : 1;
}
