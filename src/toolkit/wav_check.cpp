// Whether a WAV file can be played, and its samples as the sound stream takes them. Every
// well-formed PCM or floating-point WAV the sound system can take is let through (8, 16, 24 or
// 32-bit integers, 32-bit floats, 1 to 8 channels, 8 to 192 kHz), whatever a phone or an audio
// editor saved; a file cut short, claiming more data than it holds, or in any other format (such
// as 384 kHz) is treated as missing. Its samples are made 16-bit mono at the stream's rate here,
// a block of frames at a time, so even the largest file needs little more memory than the cue.
#include "toolkit/internal.h"
#include "toolkit/sound_module/mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_float = 3;
constexpr std::uint16_t format_extensible = 0xfffe;
// An extensible chunk's sub-format is the plain format's tag followed by these 14 bytes
// (xxxxxxxx-0000-0010-8000-00aa00389b71).
constexpr unsigned char subformat_tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71};

// What the sound system takes and the stream is made from.
constexpr int playable_channels_most = 8;
constexpr int playable_rate_least = 8000;
constexpr int playable_rate_most = 192000;

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Where a playable file's samples lie and how they are laid out.
struct WavLayout {
    int channels = 0;
    int rate = 0;
    int bits = 0;                     // of each sample as stored
    bool floating = false;
    off_t data_at = 0;
    std::uint32_t data_bytes = 0;
    int frame_bytes() const { return channels * bits / 8; }
};

// The format tag, looking through an extensible chunk to the format it wraps; 0 when it wraps
// something unknown or its valid bits exceed the stored ones.
std::uint16_t plain_format(const unsigned char* fmt, std::uint32_t size) {
    const std::uint16_t tag = le16(fmt);
    if (tag != format_extensible) return tag;
    if (size < 40 || le16(fmt + 16) < 22) return 0;
    const int valid_bits = le16(fmt + 18);
    if (valid_bits > le16(fmt + 14) || std::memcmp(fmt + 26, subformat_tail, sizeof subformat_tail) != 0) return 0;
    return le16(fmt + 24);
}

// The format chunk names integer PCM or floats in a layout the sound system takes.
bool playable_format(const unsigned char* fmt, std::uint32_t size, WavLayout& layout) {
    if (size < 16) return false;
    const std::uint16_t format = plain_format(fmt, size);
    layout.channels = le16(fmt + 2);
    layout.rate = static_cast<int>(le32(fmt + 4));
    const int frame_bytes = le16(fmt + 12);
    layout.bits = le16(fmt + 14);
    layout.floating = format == format_float;
    const bool bits_fit = layout.floating ? layout.bits == 32
                                          : format == format_pcm && layout.bits % 8 == 0 && layout.bits >= 8 &&
                                                layout.bits <= 32;
    return bits_fit && layout.channels >= 1 && layout.channels <= playable_channels_most &&
           layout.rate >= playable_rate_least && layout.rate <= playable_rate_most &&
           frame_bytes == layout.frame_bytes();
}

// Reads exactly size bytes at offset; false when the file holds fewer.
bool read_at(int descriptor, off_t offset, unsigned char* bytes, size_t size) {
    return ::pread(descriptor, bytes, size, offset) == static_cast<ssize_t>(size);
}

bool check_chunks(int descriptor, off_t file_size, WavLayout& layout) {
    unsigned char header[12];
    if (file_size < 44 || !read_at(descriptor, 0, header, sizeof header)) return false;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return false;

    bool format_seen = false;
    off_t at = 12;
    while (at + 8 <= file_size) {
        unsigned char chunk[8];
        if (!read_at(descriptor, at, chunk, sizeof chunk)) return false;
        const std::uint32_t size = le32(chunk + 4);
        const off_t body = at + 8;
        if (body + static_cast<off_t>(size) > file_size) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            const size_t wanted = std::min<size_t>(size, sizeof fmt);
            if (!read_at(descriptor, body, fmt, wanted) || !playable_format(fmt, size, layout)) return false;
            format_seen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            layout.data_at = body;
            layout.data_bytes = size;
            return format_seen && size >= static_cast<std::uint32_t>(layout.frame_bytes());
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}

// One sample on the 16-bit scale: 8-bit samples are unsigned around 128, wider ones keep their
// lower bits as a fraction, floats run from -1 to 1 (beyond it they are clipped, and what is no
// number is silence).
float sample_at(const unsigned char* p, const WavLayout& layout) {
    if (layout.floating) {
        const float value = std::bit_cast<float>(le32(p));
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) * 32768.0f : 0.0f;
    }
    switch (layout.bits) {
    case 8: return static_cast<float>((p[0] - 128) * 256);
    case 16: return static_cast<std::int16_t>(le16(p));
    case 24: {
        const std::uint32_t high = (p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24);
        return static_cast<float>(static_cast<std::int32_t>(high)) / 65536.0f;
    }
    default: return static_cast<float>(static_cast<std::int32_t>(le32(p))) / 65536.0f;
    }
}

// A frame as one mono sample: its channels averaged.
float mono_at(const unsigned char* frame, const WavLayout& layout) {
    const int sample_bytes = layout.bits / 8;
    float sum = 0;
    for (int channel = 0; channel < layout.channels; ++channel) sum += sample_at(frame + channel * sample_bytes, layout);
    return sum / static_cast<float>(layout.channels);
}

// Frames taken one at a time, given out as samples at stream_rate: each output sample lies
// between two neighbouring frames and is read from the straight line between them.
struct RateChange {
    double step = 1;                  // frames per output sample
    size_t frames = 0;                // frames taken so far
    float last = 0;                   // the latest of them
    size_t made = 0;                  // output samples given out
    std::vector<short>* out = nullptr;

    double position() const { return static_cast<double>(made) * step; }
    void give(float value) {
        out->push_back(static_cast<short>(std::lround(std::clamp(value, -32768.0f, 32767.0f))));
        ++made;
    }
    void take(float frame) {
        // The output samples from the latest frame up to (not at) this one.
        if (frames > 0)
            for (double at = position(); at < static_cast<double>(frames); at = position()) {
                const float part = static_cast<float>(at - static_cast<double>(frames - 1));
                give(last * (1 - part) + frame * part);
            }
        last = frame;
        ++frames;
    }
    void finish() {
        if (frames > 0 && position() <= static_cast<double>(frames - 1)) give(last);
    }
};

// The data's first longest_cue_seconds, read and converted a block at a time.
bool stream_samples(int descriptor, const WavLayout& layout, std::vector<short>& samples) {
    constexpr size_t block_frames = 4096;
    const size_t frame_bytes = static_cast<size_t>(layout.frame_bytes());
    const size_t frames = std::min<size_t>(layout.data_bytes / frame_bytes,
                                           static_cast<size_t>(longest_cue_seconds) * static_cast<size_t>(layout.rate));
    RateChange change;
    change.step = static_cast<double>(layout.rate) / stream_rate;
    change.out = &samples;
    samples.reserve(static_cast<size_t>(static_cast<double>(frames) / change.step) + 1);
    std::vector<unsigned char> block(block_frames * frame_bytes);
    // A 16-bit mono file at the stream's own rate, as the default cues are, is taken as it lies.
    const bool as_it_lies = layout.channels == 1 && layout.bits == 16 && !layout.floating && layout.rate == stream_rate;
    for (size_t done = 0; done < frames;) {
        const size_t count = std::min(block_frames, frames - done);
        if (!read_at(descriptor, layout.data_at + static_cast<off_t>(done * frame_bytes), block.data(), count * frame_bytes))
            return false;
        for (size_t i = 0; i < count; ++i) {
            const unsigned char* frame = block.data() + i * frame_bytes;
            if (as_it_lies)
                samples.push_back(static_cast<std::int16_t>(le16(frame)));
            else
                change.take(mono_at(frame, layout));
        }
        done += count;
    }
    change.finish();
    return true;
}

}  // namespace

bool is_playable_wav(const char* path) {
    const int descriptor = path ? open_regular_file(path) : -1;
    if (descriptor < 0) return false;
    struct stat info {};
    WavLayout layout;
    const bool playable = ::fstat(descriptor, &info) == 0 && check_chunks(descriptor, info.st_size, layout);
    ::close(descriptor);
    return playable;
}

bool read_wav_samples(const char* path, std::vector<short>& samples) {
    samples.clear();
    const int descriptor = path ? open_regular_file(path) : -1;
    if (descriptor < 0) return false;
    struct stat info {};
    WavLayout layout;
    const bool read = ::fstat(descriptor, &info) == 0 && check_chunks(descriptor, info.st_size, layout) &&
                      stream_samples(descriptor, layout, samples);
    ::close(descriptor);
    if (!read) samples.clear();
    return read && !samples.empty();
}
