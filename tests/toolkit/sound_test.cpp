/*
 * Checks the path of a sound from a WAV file to the stream: which files count as playable, which
 * samples they turn into, and how the mixer joins a cue with spoken words. The WAV files are built
 * in memory from parts whose defaults make a playable file, then written over one temporary file
 * case after case and read back from there. The mixer tests need no files: each puts samples into
 * its own Mixer and pulls the mix out again, so time passes there only by the number of samples
 * read.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/internal.h"
#include "toolkit/sound_module/mixer.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(Sound, EveryPathIsLoggedInOrderWhetherTheFileExistsOrNot) {
    const std::string present = ::testing::TempDir() + "zifflor_sound_test.wav";
    // The file holds four bytes, so it exists without being playable, and its path must be logged
    // all the same. The stream is a temporary that closes at the end of the statement, before the
    // path is played.
    std::ofstream(present, std::ios::binary) << "RIFF";
    play_sound("sound/no-such-cue.wav");
    play_sound(present.c_str());
    play_sound("sound/no-such-cue.wav");
    EXPECT_EQ(sound_log(), (std::vector<std::string>{"sound/no-such-cue.wav", present, "sound/no-such-cue.wav"}));
    clear_sound_log();
    EXPECT_TRUE(sound_log().empty());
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
    int rate = 22050;
    int bits = 16;
    int data_bytes = 200;           // samples actually written
    int data_size_claimed = -1;     // the data chunk's size field; -1: the true size
    int frame_bytes = -1;           // the block-align field; -1: channels × bits / 8
    int subformat = 1;              // of an extensible format chunk (0xfffe): 1 is PCM, 3 floats
    int valid_bits = -1;            // of an extensible format chunk; -1: bits
    bool fmt_chunk = true;
    std::string extra_chunk;        // a chunk before the data, e.g. "LIST"
};

// Writes the lowest byte first whatever the host's byte order: 22050 is 0x5622 and becomes 22 56
// 00 00.
void put32(std::string& out, unsigned v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
// Only the low 16 bits are stored; anything above them is dropped.
void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

// The body is built first because the size field after "RIFF" counts everything that follows it.
// With the defaults that is 4 + 24 + 208 = 236 bytes, making a file of 244 whose samples begin at
// byte 44.
std::string wav_bytes(const WavParts& p) {
    std::string body = p.wave;
    if (p.fmt_chunk) {
        const bool extensible = p.format == 0xfffe;
        body += "fmt ";
        // The extensible form adds 24 bytes to the common 16: a size field of 2 and the 22 bytes
        // it announces.
        put32(body, extensible ? 40 : 16);
        put16(body, p.format);
        put16(body, p.channels);
        put32(body, p.rate);
        // Derived from rate, channels and bits even when frame_bytes is set, so a wrong frame size
        // is the only field that disagrees.
        put32(body, p.rate * p.channels * p.bits / 8);
        put16(body, p.frame_bytes < 0 ? p.channels * p.bits / 8 : p.frame_bytes);
        put16(body, p.bits);
        if (extensible) {
            put16(body, 22);        // the size of what follows
            put16(body, p.valid_bits < 0 ? p.bits : p.valid_bits);
            put32(body, 0);         // channel mask
            put16(body, p.subformat);
            // The length 14 must be given because the literal starts with zero bytes, where a
            // plain conversion to a string would end. Together with the two bytes of subformat it
            // fills the 16-byte identifier that closes the chunk.
            body += std::string("\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 14);
        }
    }
    if (!p.extra_chunk.empty()) {
        body += p.extra_chunk;
        // The size says 3 while four bytes follow: chunks start at even offsets and the padding is
        // not counted. A reader that skips by the size alone lands one byte before "data".
        put32(body, 3);
        body += std::string("abc") + '\0';  // odd size, padded
    }
    body += "data";
    // A claimed size changes this field only; the samples written and the RIFF size below still
    // follow data_bytes.
    put32(body, p.data_size_claimed < 0 ? p.data_bytes : p.data_size_claimed);
    body += std::string(p.data_bytes, '\x10');
    std::string out = p.riff;
    put32(out, static_cast<unsigned>(body.size()));
    return out + body;
}

// Limits are tested from both sides: 7999 and 8000 Hz, 192000 and 192001 Hz, 8 and 9 channels. The
// data of the 9 channels is a whole 11 frames of 18 bytes, so that the channel count alone is
// wrong. A remainder after the last whole frame is accepted: 3 channels make 33 frames of the 200
// bytes and leave 2 over.
TEST_F(Sound, EveryCompletePcmOrFloatWavFileReachesThePlayer) {
    const auto with = [](auto change) {
        WavParts p;
        change(p);
        return wav_bytes(p);
    };
    // Of these 244 bytes, the first 30 end within the format chunk. Without the last 50, only 150
    // bytes of data are left while the size field still says 200, so the file must be refused.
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
        {"extensible, not PCM", with([](WavParts& p) { p.format = 0xfffe; p.subformat = 2; }), false},
        {"8 channels, 384 kHz, 32 bit", with([](WavParts& p) { p.channels = 8; p.rate = 384000; p.bits = 32; }), false},
        {"3 channels", with([](WavParts& p) { p.channels = 3; }), true},
        {"8 channels", with([](WavParts& p) { p.channels = 8; p.data_bytes = 208; }), true},
        {"9 channels", with([](WavParts& p) { p.channels = 9; p.data_bytes = 198; }), false},
        {"96 kHz", with([](WavParts& p) { p.rate = 96000; }), true},
        {"192 kHz", with([](WavParts& p) { p.rate = 192000; }), true},
        {"above 192 kHz", with([](WavParts& p) { p.rate = 192001; }), false},
        {"below 8 kHz", with([](WavParts& p) { p.rate = 7999; }), false},
        {"an odd rate", with([](WavParts& p) { p.rate = 22051; }), true},
        {"24 bit", with([](WavParts& p) { p.bits = 24; p.data_bytes = 201; }), true},
        {"32 bit", with([](WavParts& p) { p.bits = 32; }), true},
        {"12 bit", with([](WavParts& p) { p.bits = 12; }), false},
        {"40 bit", with([](WavParts& p) { p.bits = 40; }), false},
        {"floating point", with([](WavParts& p) { p.format = 3; p.bits = 32; }), true},
        {"floating point of 64 bits", with([](WavParts& p) { p.format = 3; p.bits = 64; }), false},
        {"floating point of 16 bits", with([](WavParts& p) { p.format = 3; }), false},
        {"extensible floating point", with([](WavParts& p) { p.format = 0xfffe; p.subformat = 3; p.bits = 32; }), true},
        {"extensible, 20 of 24 bits valid", with([](WavParts& p) { p.format = 0xfffe; p.bits = 24; p.valid_bits = 20; p.data_bytes = 201; }), true},
        {"extensible, more bits valid than stored", with([](WavParts& p) { p.format = 0xfffe; p.valid_bits = 17; }), false},
        {"data shorter than a frame", with([](WavParts& p) { p.channels = 8; p.data_bytes = 14; }), false},
        {"frame size not matching", with([](WavParts& p) { p.frame_bytes = 4; }), false},
        {"not RIFF", with([](WavParts& p) { p.riff = "RIFX"; }), false},
        {"not WAVE", with([](WavParts& p) { p.wave = "AVI "; }), false},
    };
    const std::string path = ::testing::TempDir() + "zifflor_wav_check.wav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes here, so the bytes are in the file before it is checked.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(is_playable_wav(path.c_str()), c.playable);
    }
    EXPECT_FALSE(is_playable_wav(::testing::TempDir().c_str())) << "a folder";
    // Opened for reading, a FIFO would wait for a writer for good.
    const std::string fifo = ::testing::TempDir() + "zifflor_wav_check_fifo.wav";
    ::unlink(fifo.c_str());
    // An assertion, because without a FIFO the next check would pass merely for a missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(is_playable_wav(fifo.c_str())) << "a FIFO";
    ::unlink(fifo.c_str());
    EXPECT_FALSE(is_playable_wav("sound/no-such-cue.wav"));
}

}  // namespace

namespace {

// A cue's or the words' samples, all of one value.
std::vector<short> level(short value, int count) { return std::vector<short>(static_cast<size_t>(count), value); }

// Moves the mixer on by count samples. The buffer starts at -1 so that a sample left unwritten
// differs from silence, and the read must deliver the full count even when nothing is left to
// play.
std::vector<short> read_next(Mixer& mixer, int count) {
    std::vector<short> out(static_cast<size_t>(count), -1);
    EXPECT_EQ(read_mixed(mixer, out.data(), count), count);
    return out;
}

// The two values add up to 11000, far below the 16-bit limit, so no expected sum is changed by
// clipping.
constexpr short cue_value = 10000;
constexpr short word_value = 1000;
// The cast drops a fraction; the exact comparisons below need the mixer to arrive at the same
// whole number.
const short cue_under = static_cast<short>(cue_value * cue_under_words);

TEST(SoundMixer, WordsStartAtOnceUnderACueThatGoesOnQuieterAndComesBack) {
    Mixer mixer;
    // Long enough to outlast the words and both glides, so the last read still finds the cue
    // playing.
    const std::vector<short> cue = level(cue_value, stream_rate * 15);   // a cue of 15 seconds
    mix_cue(mixer, cue.data(), static_cast<int>(cue.size()));
    EXPECT_EQ(read_next(mixer, 100), level(cue_value, 100));
    begin_words(mixer, 7);
    const std::vector<short> words = level(word_value, stream_rate);
    add_words(mixer, 7, words.data(), static_cast<int>(words.size()));
    const std::vector<short> first = read_next(mixer, cue_glide_samples * 2);
    // A sum above cue_value needs the words in it, and it also means the cue has lost less than
    // word_value so far: it glides instead of jumping.
    EXPECT_GT(first.front(), cue_value) << "the words in the very first read";
    EXPECT_GT(first.front(), first[cue_glide_samples / 2]) << "the cue glides down";
    // Two glide lengths were read, so the last sample lies well after the glide, with the cue at
    // its lower level.
    EXPECT_EQ(first.back(), word_value + cue_under);
    // Only samples of the words count, not the 100 of the cue read before they began.
    EXPECT_EQ(words_read(mixer), cue_glide_samples * 2);
    // Stops exactly at the last word sample, so the next read holds the cue alone, with twice the
    // time its rise needs.
    read_next(mixer, stream_rate - cue_glide_samples * 2);        // the rest of the words
    EXPECT_EQ(read_next(mixer, cue_glide_samples * 2).back(), cue_value) << "the cue back at full strength";
}

// The voice's leading silence leaves the cue as it was, so it is not lowered before a word sounds.
TEST(SoundMixer, TheCueGoesQuieterOnlyOnceAWordIsHeard) {
    Mixer mixer;
    const std::vector<short> cue = level(cue_value, stream_rate);
    mix_cue(mixer, cue.data(), static_cast<int>(cue.size()));
    begin_words(mixer, 1);
    // The threshold value itself still counts as silence; only a louder sample lowers the cue.
    std::vector<short> words = level(audible_word_sample, 300);
    // Keeps the 300 quiet samples and appends two glide lengths of word_value.
    words.resize(300 + cue_glide_samples * 2, word_value);
    add_words(mixer, 1, words.data(), static_cast<int>(words.size()));
    EXPECT_EQ(read_next(mixer, 300), level(cue_value + audible_word_sample, 300));
    EXPECT_EQ(read_next(mixer, cue_glide_samples * 2).back(), word_value + cue_under);
}

// Each case ends the words with 400 of their 500 samples unread.
TEST(SoundMixer, AStopACueOrNewWordsDropWhatIsStillToBeSaid) {
    const std::vector<short> words = level(word_value, stream_rate);
    const std::vector<short> cue = level(cue_value, 200);
    const struct {
        const char* name;
        // A plain function pointer takes no captures, so the cue is handed in as an argument.
        void (*end)(Mixer&, const std::vector<short>& cue);
        short after;                                   // what the next read plays
    } cases[] = {
        {"a stop", [](Mixer& m, const std::vector<short>&) { stop_words(m); }, 0},
        {"a cue", [](Mixer& m, const std::vector<short>& c) { mix_cue(m, c.data(), static_cast<int>(c.size())); }, cue_value},
        {"a silent cue", [](Mixer& m, const std::vector<short>&) { mix_cue(m, nullptr, 0); }, 0},
        {"new words", [](Mixer& m, const std::vector<short>&) { begin_words(m, 8); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer;
        begin_words(mixer, 7);
        add_words(mixer, 7, words.data(), 500);
        EXPECT_EQ(read_next(mixer, 100), level(word_value, 100));
        c.end(mixer, cue);
        // The number 7 no longer names the current words, so these samples must be dropped. If
        // they were taken, the next read would be louder by word_value.
        add_words(mixer, 7, words.data(), 500);      // late samples of the words that were stopped
        // The cue is 200 samples long and fills exactly this read, so silence must follow in every
        // case.
        EXPECT_EQ(read_next(mixer, 200), level(c.after, 200));
        EXPECT_EQ(read_next(mixer, 100), level(0, 100));
    }
}

// Ten seconds of silence let the stream rest; any sound, or words begun, keep it.
TEST(SoundMixer, TheStreamMayRestOnlyAfterTenSecondsOfSilence) {
    Mixer mixer;
    const std::vector<short> cue = level(cue_value, 100);
    const int most = stream_rate / 50;
    // Reads in whole steps of a fiftieth of a second, so it may read a little more than asked.
    // What it reads is not checked, and the first call also plays the 100 samples of the cue.
    const auto read_silence = [&](long long samples) {
        for (long long done = 0; done < samples; done += most) read_next(mixer, most);
    };
    mix_cue(mixer, cue.data(), 100);
    // The cue's samples are part of this stretch, so the silence after it is still too short. The
    // two steps that follow carry it past the limit.
    read_silence(silence_before_rest - most);
    EXPECT_FALSE(may_rest(mixer));
    read_silence(2 * most);
    EXPECT_TRUE(may_rest(mixer));
    begin_words(mixer, 3);
    EXPECT_FALSE(may_rest(mixer)) << "words on their way";
    // No samples ever arrive for words 3, so this is silence again: words that were begun but
    // never come do not keep the stream awake for good.
    read_silence(silence_before_rest + most);
    EXPECT_TRUE(may_rest(mixer));
    mix_cue(mixer, cue.data(), 100);
    EXPECT_FALSE(may_rest(mixer)) << "a cue to play";
}

// The samples the stream takes from files of every playable layout: 16-bit mono at its rate.
TEST_F(Sound, CueFilesBecomeMonoSamplesAtTheStreamsRate) {
    // Wraps the given samples in a header that fits them. The data chunk comes last, so the filler
    // from wav_bytes is replaced by overwriting the end of the file.
    const auto file_of = [](int channels, int rate, int bits, const std::string& data, int format = 1) {
        WavParts p;
        p.format = format;
        p.subformat = 3;                           // floats, when extensible
        p.channels = channels;
        p.rate = rate;
        p.bits = bits;
        p.data_bytes = static_cast<int>(data.size());
        std::string bytes = wav_bytes(p);
        bytes.replace(bytes.size() - data.size(), data.size(), data);
        return bytes;
    };
    // Channels are averaged: (1000 + 3000) / 2 = 2000 for each frame.
    std::string stereo16;                          // left 1000, right 3000, four frames
    for (int i = 0; i < 4; ++i) {
        put16(stereo16, 1000);
        put16(stereo16, 3000);
    }
    // The first 6 bytes, 0, 100 and 200, also serve at half the rate: the values between are
    // interpolated to 0, 50, 100, 150, 200, and nothing is added after the last sample.
    std::string mono16_at_double_rate;             // 0, 100, 200, … : every second one is kept
    for (int i = 0; i < 8; ++i) put16(mono16_at_double_rate, static_cast<unsigned>(i * 100));
    // Each step away from 128 is worth 256, so 0x81 becomes 256 and 0x7f becomes -256.
    const std::string mono8 = std::string("\x80\x81\x7f", 3);  // unsigned around 128
    // Wider samples on the 16-bit scale, their lower bits a fraction that is rounded: the largest,
    // the smallest, 256.5 and 1.5.
    const std::string mono24 = std::string("\xff\xff\x7f" "\x00\x00\x80" "\x80\x00\x01", 9);
    // The largest value would round up to 32768 and is held at 32767. The last one is 0x00018000 /
    // 65536 = 1.5, rounded to 2.
    const std::string mono32 = std::string("\xff\xff\xff\x7f" "\x00\x00\x00\x80" "\x00\x80\x01\x00", 12);
    // The scale is 32768, so 0.5 gives 16384, and even 1 goes one beyond the range and is clipped.
    std::string floats;                            // 0.5, -1, 1, 2 (clipped), NaN (silence)
    for (const float value : {0.5f, -1.0f, 1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()})
        put32(floats, std::bit_cast<std::uint32_t>(value));
    std::string eight_channels;                    // 0, 800, … 5600: 2800 on average
    for (int i = 0; i < 2; ++i)
        for (int channel = 0; channel < 8; ++channel) put16(eight_channels, static_cast<unsigned>(channel * 800));
    std::string three_channels_at_double_rate;     // (300·i, 0, 0): 100·i in mono
    for (int i = 0; i < 8; ++i) {
        put16(three_channels_at_double_rate, static_cast<unsigned>(i * 300));
        put16(three_channels_at_double_rate, 0);
        put16(three_channels_at_double_rate, 0);
    }
    // Averaging 20·i with the silent channel gives 10·i. At frame 4.354 that is 43.5, rounded to
    // 44; at 13.061 it is 130.6, rounded to 131. The next position, 17.415, lies after the last
    // frame, 17, so there are only four samples.
    std::string ramp24_at_96k;                     // 10·i at 96 kHz, 24-bit stereo, one channel silent
    for (int i = 0; i < 18; ++i) {
        for (const int value : {i * 20, 0}) {
            // Moves the 16-bit value to the 24-bit scale with an empty low byte, so the only
            // rounding is that of the interpolation.
            const unsigned stored = static_cast<unsigned>(value) << 8;
            ramp24_at_96k += {static_cast<char>(stored & 0xff), static_cast<char>((stored >> 8) & 0xff),
                              static_cast<char>((stored >> 16) & 0xff)};
        }
    }
    const struct {
        const char* name;
        std::string bytes;
        std::vector<short> samples;
    } cases[] = {
        {"as the stream takes it", file_of(1, stream_rate, 16, mono16_at_double_rate.substr(0, 6)), {0, 100, 200}},
        {"stereo 16 bit", file_of(2, stream_rate, 16, stereo16), level(2000, 4)},
        {"twice the rate", file_of(1, stream_rate * 2, 16, mono16_at_double_rate), {0, 200, 400, 600}},
        {"half the rate", file_of(1, stream_rate / 2, 16, mono16_at_double_rate.substr(0, 6)), {0, 50, 100, 150, 200}},
        {"8 bit", file_of(1, stream_rate, 8, mono8), {0, 256, -256}},
        {"24 bit", file_of(1, stream_rate, 24, mono24), {32767, -32768, 257}},
        {"32 bit", file_of(1, stream_rate, 32, mono32), {32767, -32768, 2}},
        {"floating point", file_of(1, stream_rate, 32, floats, 3), {16384, -32768, 32767, 32767, 0}},
        {"extensible floating point", file_of(1, stream_rate, 32, floats, 0xfffe), {16384, -32768, 32767, 32767, 0}},
        {"8 channels", file_of(8, stream_rate, 16, eight_channels), level(2800, 2)},
        {"3 channels at twice the rate", file_of(3, stream_rate * 2, 16, three_channels_at_double_rate), {0, 200, 400, 600}},
        // 96000 / 22050 frames a sample: at 0, 4.354, 8.707, 13.061
        {"96 kHz, 24 bit", file_of(2, 96000, 24, ramp24_at_96k), {0, 44, 87, 131}},
    };
    const std::string path = ::testing::TempDir() + "zifflor_cue_samples.wav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        // The old content must be replaced by the file's samples, not added to.
        std::vector<short> samples = {1};
        EXPECT_TRUE(read_wav_samples(path.c_str(), samples));
        EXPECT_EQ(samples, c.samples);
    }
    // Only the first longest_cue_seconds of a longer file are taken.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << file_of(1, 8000, 8, std::string(8000 * (longest_cue_seconds + 1), '\x90'));
    std::vector<short> samples;
    EXPECT_TRUE(read_wav_samples(path.c_str(), samples));
    EXPECT_LE(samples.size(), static_cast<size_t>(longest_cue_seconds * stream_rate));
    // One frame at 8000 Hz spans about 2.76 samples of the stream, and interpolation ends at the
    // last frame, so the result may fall a few samples short.
    EXPECT_GE(samples.size(), static_cast<size_t>(longest_cue_seconds * stream_rate - 3));
    // 0x90 is 16 above the midpoint of 128, and a constant level passes through the rate change
    // unaltered.
    EXPECT_EQ(samples.back(), 16 * 256);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "RIFF";
    // A file that is refused must leave the vector empty, so stale samples are put in first.
    samples = {1};
    EXPECT_FALSE(read_wav_samples(path.c_str(), samples));
    EXPECT_TRUE(samples.empty());
}

}  // namespace
