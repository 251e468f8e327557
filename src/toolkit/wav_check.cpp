// Whether a WAV file can be handed to the sound output. Qt's sound effect blocks the program for
// good while it waits on a file it cannot finish loading (empty, cut short, or claiming more data
// than it holds), and the sound system can hang on a format it takes but cannot play (8 channels
// of 32 bits at 384 kHz), so every cue is checked before Qt sees it: only a complete file in a
// format every sound output plays is let through, anything else is treated as missing.
#include "toolkit/internal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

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

// The format chunk names plain PCM in a layout the sound output is known to play.
bool playable_format(const unsigned char* fmt, std::uint32_t size) {
    if (size < 16) return false;
    const std::uint16_t tag = le16(fmt);
    const bool extensible_pcm = tag == format_extensible && size >= 40 &&
                                std::memcmp(fmt + 24, pcm_subformat, sizeof pcm_subformat) == 0;
    if (tag != format_pcm && !extensible_pcm) return false;
    const int channels = le16(fmt + 2);
    const int rate = static_cast<int>(le32(fmt + 4));
    const int frame_bytes = le16(fmt + 12);
    const int bits = le16(fmt + 14);
    return channels >= 1 && channels <= playable_channels_most && listed(playable_rates, rate) &&
           listed(playable_bits, bits) && frame_bytes == channels * bits / 8;
}

// Reads exactly size bytes at offset; false when the file holds fewer.
bool read_at(int descriptor, off_t offset, unsigned char* bytes, size_t size) {
    return ::pread(descriptor, bytes, size, offset) == static_cast<ssize_t>(size);
}

bool check_chunks(int descriptor, off_t file_size) {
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
            if (!read_at(descriptor, body, fmt, wanted) || !playable_format(fmt, size)) return false;
            format_seen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return format_seen && size > 0;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}

}  // namespace

bool is_playable_wav(const char* path) {
    const int descriptor = path ? open_regular_file(path) : -1;
    if (descriptor < 0) return false;
    struct stat info {};
    const bool playable = ::fstat(descriptor, &info) == 0 && check_chunks(descriptor, info.st_size);
    ::close(descriptor);
    return playable;
}
