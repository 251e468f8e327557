/*
 * Checks the sound log and the test that decides whether a WAV file can be played. The log tests
 * call play_sound and read back, through sound_log, the paths it was given, in call order. The WAV
 * tests start from a complete file described by WavParts, change one or a few fields, let
 * wav_bytes turn the parts into bytes, write them to disk and ask is_playable_wav for its verdict.
 * The log is shared by the tests, so each one starts from a reset.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/internal.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

class Sound : public ::testing::Test {
protected:
    // The log outlives a single test, so without this reset the exact comparisons below would
    // depend on which tests ran before.
    void SetUp() override { testing_reset(); }
};

TEST_F(Sound, EveryPathIsLoggedInOrderWhetherTheFileExistsOrNot) {
    const std::string present = ::testing::TempDir() + "zifflor_sound_test.wav";
    // The unnamed stream is closed at the end of this statement, so the file exists with its four
    // bytes before play_sound runs. Those bytes alone are no playable WAV, yet the path is
    // expected in the log.
    std::ofstream(present, std::ios::binary) << "RIFF";
    play_sound("sound/no-such-cue.wav");
    play_sound(present.c_str());
    play_sound("sound/no-such-cue.wav");
    EXPECT_EQ(sound_log(), (std::vector<std::string>{"sound/no-such-cue.wav", present, "sound/no-such-cue.wav"}));
    clear_sound_log();
    EXPECT_TRUE(sound_log().empty());
    // Clearing must only empty the log, not switch it off: the next cue is the sole entry.
    play_sound("sound/RIGHT1.wav");
    EXPECT_EQ(sound_log(), std::vector<std::string>{"sound/RIGHT1.wav"});
}

TEST_F(Sound, ResetEmptiesTheLog) {
    play_sound("sound/ENDE1.wav");
    testing_reset();
    EXPECT_TRUE(sound_log().empty());
}

// A WAV file of little-endian fields; the cases change one thing each.
struct WavParts {
    std::string riff = "RIFF";
    std::string wave = "WAVE";
    int format = 1;
    int channels = 1;
    // Rate, channels and bits also feed the derived byte rate, and the frame size unless that is
    // set.
    int rate = 22050;
    int bits = 16;
    int data_bytes = 200;           // samples actually written
    int data_size_claimed = -1;     // the data chunk's size field; -1: the true size
    int frame_bytes = -1;           // the block-align field; -1: channels × bits / 8
    int subformat = 1;              // of an extensible format chunk (0xfffe): 1 is PCM
    bool fmt_chunk = true;
    std::string extra_chunk;        // a chunk before the data, e.g. "LIST"
};

// Low byte first by shifting, so the result does not depend on the machine's byte order: 22050 is
// 0x5622 and becomes 22 56 00 00.
void put32(std::string& out, unsigned v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

// The body is built first because the RIFF size counts everything after its own field. With the
// default parts that is 4 + 24 + 208 = 236 bytes, and the whole file has 244.
std::string wav_bytes(const WavParts& p) {
    std::string body = p.wave;
    if (p.fmt_chunk) {
        const bool extensible = p.format == 0xfffe;
        body += "fmt ";
        // The longer chunk is the usual 16 bytes, a 2-byte size field and the 22 bytes it
        // announces: 2 + 4 + 2 + 14.
        put32(body, extensible ? 40 : 16);
        put16(body, p.format);
        put16(body, p.channels);
        put32(body, p.rate);
        // Bytes per second, 22050 × 1 × 16 / 8 = 44100 by default. It follows channels and bits
        // even when frame_bytes is overridden, so that case has just the one wrong field.
        put32(body, p.rate * p.channels * p.bits / 8);
        put16(body, p.frame_bytes < 0 ? p.channels * p.bits / 8 : p.frame_bytes);
        put16(body, p.bits);
        if (extensible) {
            put16(body, 22);        // the size of what follows
            put16(body, p.bits);    // valid bits
            put32(body, 0);         // channel mask
            put16(body, p.subformat);
            // The explicit length keeps the zero bytes; built from the bare literal, the string
            // would end at the first one.
            body += std::string("\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 14);
        }
    }
    if (!p.extra_chunk.empty()) {
        body += p.extra_chunk;
        // The size field says 3 while 4 bytes follow, as padding is not counted. A reader that
        // skips just 3 bytes looks for the data chunk one byte too early.
        put32(body, 3);
        body += std::string("abc") + '\0';  // odd size, padded
    }
    body += "data";
    // A claimed size changes this field alone; the bytes written below still number data_bytes.
    put32(body, p.data_size_claimed < 0 ? p.data_bytes : p.data_size_claimed);
    body += std::string(p.data_bytes, '\x10');
    std::string out = p.riff;
    put32(out, static_cast<unsigned>(body.size()));
    return out + body;
}

TEST_F(Sound, OnlyCompletePcmWavFilesReachThePlayer) {
    // Every call starts from fresh default parts, so no row of the table inherits a change from
    // another.
    const auto with = [](auto change) {
        WavParts p;
        change(p);
        return wav_bytes(p);
    };
    // Kept for the rows that cut it: 30 bytes end inside the format chunk, and 194 of the 244
    // leave 150 of the 200 data bytes.
    const std::string complete = wav_bytes({});
    const struct {
        const char* name;
        std::string bytes;
        bool playable;
    } cases[] = {
        {"complete", complete, true},
        {"with a padded chunk before the data", with([](WavParts& p) { p.extra_chunk = "LIST"; }), true},
        {"stereo 8 bit", with([](WavParts& p) { p.channels = 2; p.bits = 8; }), true},
        {"empty", "", false},
        {"only RIFF", "RIFF", false},
        {"cut inside the header", complete.substr(0, 30), false},
        {"cut inside the data", complete.substr(0, complete.size() - 50), false},
        {"data size beyond the file", with([](WavParts& p) { p.data_size_claimed = 100000; }), false},
        {"no data", with([](WavParts& p) { p.data_bytes = 0; }), false},
        {"no format chunk", with([](WavParts& p) { p.fmt_chunk = false; }), false},
        {"not PCM", with([](WavParts& p) { p.format = 0x55; }), false},
        {"no channels", with([](WavParts& p) { p.channels = 0; }), false},
        {"stereo 16 bit at 48 kHz", with([](WavParts& p) { p.channels = 2; p.rate = 48000; }), true},
        {"mono 8 bit at 8 kHz", with([](WavParts& p) { p.bits = 8; p.rate = 8000; }), true},
        {"extensible PCM", with([](WavParts& p) { p.format = 0xfffe; }), true},
        {"extensible, not PCM", with([](WavParts& p) { p.format = 0xfffe; p.subformat = 3; }), false},
        {"8 channels, 384 kHz, 32 bit", with([](WavParts& p) { p.channels = 8; p.rate = 384000; p.bits = 32; }), false},
        {"3 channels", with([](WavParts& p) { p.channels = 3; }), false},
        {"96 kHz", with([](WavParts& p) { p.rate = 96000; }), false},
        {"an odd rate", with([](WavParts& p) { p.rate = 22051; }), false},
        {"24 bit", with([](WavParts& p) { p.bits = 24; }), false},
        {"32 bit", with([](WavParts& p) { p.bits = 32; }), false},
        {"floating point", with([](WavParts& p) { p.format = 3; p.bits = 32; }), false},
        {"frame size not matching", with([](WavParts& p) { p.frame_bytes = 4; }), false},
        {"not RIFF", with([](WavParts& p) { p.riff = "RIFX"; }), false},
        {"not WAVE", with([](WavParts& p) { p.wave = "AVI "; }), false},
    };
    const std::string path = ::testing::TempDir() + "zifflor_wav_check.wav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One path serves all rows; truncating removes the previous row's bytes, and the stream is
        // closed before the check reads the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(is_playable_wav(path.c_str()), c.playable);
    }
    EXPECT_FALSE(is_playable_wav(::testing::TempDir().c_str())) << "a folder";
    // Opened for reading, a FIFO would wait for a writer for good.
    const std::string fifo = ::testing::TempDir() + "zifflor_wav_check_fifo.wav";
    ::unlink(fifo.c_str());
    // Leftovers of an earlier run are unlinked first, since mkfifo fails on an existing name. The
    // assertion stops the test here, because without a FIFO the next check would pass merely for a
    // missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(is_playable_wav(fifo.c_str())) << "a FIFO";
    ::unlink(fifo.c_str());
    EXPECT_FALSE(is_playable_wav("sound/no-such-cue.wav"));
}

}  // namespace
