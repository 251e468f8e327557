// Bad input fed to the routines that read text and files from outside: one feed per kind of
// input. A feed runs the program's own routine on the bytes and returns "" when it came through
// sane, else a line saying what went wrong. The fuzz programs and the regression tests both use
// them, so a file that once broke a routine is replayed exactly as the fuzzer fed it.
//
// The file-based feeds write into the working folder; run them in a scratch folder.
#pragma once

#include <string>
#include <vector>

using BadInputFeed = std::string (*)(const std::string& bytes);

struct BadInputKind {
    const char* name;                  // also the folder under fuzz/corpus/ and fuzz/regressions/
    BadInputFeed feed;
};

// The sound parameter file, read by load_sound_parameters.
std::string feed_sound_parameters(const std::string& bytes);
// Characters typed into the console, read line by line with read_number.
std::string feed_typed_line(const std::string& bytes);
// A key list as the window, the areas and the image buffer take it.
std::string feed_key_list(const std::string& bytes);
// Control-bar markup for build_form.
std::string feed_form_markup(const std::string& bytes);
// A BMP file for the image buffer (load_image).
std::string feed_bmp_image(const std::string& bytes);
// A BMP, JPEG or PNG file for the picture reader (open_picture).
std::string feed_picture(const std::string& bytes);
// A reward picture file, loaded into the picture planes by load_reward_picture.
std::string feed_reward_picture(const std::string& bytes);
// A WAV file for the sound check and the cue's samples (is_playable_wav, read_wav_samples).
std::string feed_wav_file(const std::string& bytes);

extern const BadInputKind bad_input_kinds[8];
// The feed of that name, or null.
BadInputFeed bad_input_feed(const std::string& name);

// Every file kept for a kind: its seeds (fuzz/corpus/<kind>/) and the inputs that once broke it
// (fuzz/regressions/<kind>/), in name order.
std::vector<std::string> bad_input_files(const std::string& kind);
// Feeds each of them in turn, in a scratch folder of its own; one line "file: what went wrong"
// for each that did not come through sane.
std::vector<std::string> replay_bad_input(const std::string& kind);
