// Small text files: the sound parameter file is read and written through these.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <cstdio>
#include <cstring>

struct TextFile {
    std::FILE* stream;
};

TextFile* file_open(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    // Only the two modes the game uses; anything else could truncate or append unexpectedly.
    if (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w+b") != 0) return nullptr;
    std::FILE* stream = std::fopen(path, mode);
    if (!stream) return nullptr;
    return new TextFile{stream};
}

int file_print(TextFile* file, const char* format, ...) {
    if (!file) return 0;
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);
    return static_cast<int>(std::fwrite(text.data(), 1, text.size(), file->stream));
}

char* file_read_line(char* buffer, int n, TextFile* file) {
    // With room for no character a caller reading to the end would never get there.
    if (!buffer || !file || n < 2) return nullptr;
    int stored = 0;
    int c = 0;
    while (stored < n - 1 && (c = std::fgetc(file->stream)) != EOF) {
        if (c == '\r') continue;
        buffer[stored++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[stored] = '\0';
    if (stored == 0 && c == EOF) return nullptr;
    return buffer;
}

void file_close(TextFile* file) {
    if (!file) return;
    std::fclose(file->stream);
    delete file;
}
