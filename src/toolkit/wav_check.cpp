// Whether a WAV file can be played, and its samples as the sound stream takes them. A file cut
// short or claiming more data than it holds, or in a format few sound systems play (8 channels of
// 32 bits at 384 kHz), is treated as missing: only a complete file in a common format is let
// through, and its samples are made 16-bit mono at the stream's rate here.
#include "toolkit/internal.h"
#include "toolkit/sound_module/mixer.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_extensible = 0xfffe;
// The sub-format of an extensible chunk that names plain PCM: 00000001-0000-0010-8000-00aa00389b71.
constexpr unsigned char pcm_subformat[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71};

// What sound cards and sound servers all play: mono or stereo, 8 or 16 bits, the common rates.
constexpr int playable_channels_most = 2;
constexpr int playable_bits[] = {8, 16};
constexpr int playable_rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

template <typename Table>
bool listed(const Table& table, int value) {
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

// Where a playable file's samples lie and how they are laid out.
struct WavLayout {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    off_t data_at = 0;
    std::uint32_t data_bytes = 0;
};

// The format chunk names plain PCM in a layout the sound output is known to play.
bool playable_format(const unsigned char* fmt, std::uint32_t size, WavLayout& layout) {
    if (size < 16) return false;
    const std::uint16_t tag = le16(fmt);
    const bool extensible_pcm = tag == format_extensible && size >= 40 &&
                                std::memcmp(fmt + 24, pcm_subformat, sizeof pcm_subformat) == 0;
    if (tag != format_pcm && !extensible_pcm) return false;
    layout.channels = le16(fmt + 2);
    layout.rate = static_cast<int>(le32(fmt + 4));
    const int frame_bytes = le16(fmt + 12);
    layout.bits = le16(fmt + 14);
    return layout.channels >= 1 && layout.channels <= playable_channels_most && listed(playable_rates, layout.rate) &&
           listed(playable_bits, layout.bits) && frame_bytes == layout.channels * layout.bits / 8;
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
            return format_seen && size > 0;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}

// One sample of a frame as 16 bits: 8-bit samples are unsigned around 128.
int sample_at(const unsigned char* frame, int channel, int bits) {
    if (bits == 8) return (frame[channel] - 128) * 256;
    return static_cast<std::int16_t>(le16(frame + 2 * channel));
}

// The frames as mono at stream_rate: channels averaged, the rate changed by reading between
// neighbouring frames.
std::vector<short> stream_samples(const std::vector<unsigned char>& bytes, const WavLayout& layout) {
    const int frame_bytes = layout.channels * layout.bits / 8;
    if (layout.channels == 1 && layout.bits == 16 && layout.rate == stream_rate) {
        // Already as the stream takes it (the default cues): a cue is read while a click waits.
        std::vector<short> same(bytes.size() / 2);
        for (size_t i = 0; i < same.size(); ++i) same[i] = static_cast<std::int16_t>(le16(bytes.data() + 2 * i));
        return same;
    }
    const size_t frames = bytes.size() / static_cast<size_t>(frame_bytes);
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int channel = 0; channel < layout.channels; ++channel)
            sum += sample_at(bytes.data() + i * static_cast<size_t>(frame_bytes), channel, layout.bits);
        mono[i] = static_cast<float>(sum) / static_cast<float>(layout.channels);
    }
    const double step = static_cast<double>(layout.rate) / stream_rate;
    const size_t count = frames == 0 ? 0 : static_cast<size_t>((static_cast<double>(frames) - 1) / step) + 1;
    std::vector<short> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const size_t before = static_cast<size_t>(at);
        const size_t after = std::min(before + 1, frames - 1);
        const double part = at - static_cast<double>(before);
        out[i] = static_cast<short>(std::lround(mono[before] * (1 - part) + mono[after] * part));
    }
    return out;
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
    bool read = ::fstat(descriptor, &info) == 0 && check_chunks(descriptor, info.st_size, layout);
    if (read) {
        const int frame_bytes = layout.channels * layout.bits / 8;
        const std::uint32_t longest = static_cast<std::uint32_t>(longest_cue_seconds * layout.rate * frame_bytes);
        std::vector<unsigned char> bytes(std::min(layout.data_bytes, longest));
        read = read_at(descriptor, layout.data_at, bytes.data(), bytes.size());
        if (read) samples = stream_samples(bytes, layout);
    }
    ::close(descriptor);
    return read && !samples.empty();
}
