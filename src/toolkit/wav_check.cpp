// Whether a file is a complete PCM WAV. Qt's sound effect blocks the program for good while it
// waits on a file it cannot finish loading (empty, cut short, or claiming more data than it
// holds), so every cue is checked before Qt sees it and anything else is treated as missing.
#include "toolkit/internal.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_extensible = 0xfffe;

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The format chunk names plain PCM with a usable layout.
bool usable_format(const unsigned char* fmt, std::uint32_t size) {
    if (size < 16) return false;
    const std::uint16_t format = le16(fmt);
    const std::uint16_t channels = le16(fmt + 2);
    const std::uint32_t rate = le32(fmt + 4);
    const std::uint16_t bits = le16(fmt + 14);
    if (format != format_pcm && format != format_extensible) return false;
    return channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000 &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

bool is_complete_pcm_wav(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff file_size = file.tellg();
    if (file_size < 44) return false;
    file.seekg(0);
    unsigned char header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return false;

    bool format_seen = false;
    std::streamoff at = 12;
    while (at + 8 <= file_size) {
        unsigned char chunk[8];
        file.seekg(at);
        if (!file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return false;
        const std::uint32_t size = le32(chunk + 4);
        const std::streamoff body = at + 8;
        if (body + static_cast<std::streamoff>(size) > file_size) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !file.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return false;
            if (!usable_format(fmt, size)) return false;
            format_seen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return format_seen && size > 0;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}
