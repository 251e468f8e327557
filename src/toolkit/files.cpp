// Opening what the game reads (pictures, sounds, the parameter file: only regular files, never
// waiting), small text files (the sound parameter file is read and written through these), and
// files written whole or not at all.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opened without waiting: a FIFO would wait for a writer, a device for its hardware. What is
// opened that way and turns out to be anything but a regular file (a folder, too, which opens
// but reads as empty) is closed again at once.
int open_regular_file(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool open_regular_file(QFile& file, const std::string& path) {
    const int descriptor = open_regular_file(path);
    if (descriptor < 0) return false;
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(descriptor);
    return false;
}

struct TextFile {
    std::FILE* stream;
    bool writing;
};

TextFile* file_open(const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    // Only the two modes the game uses; anything else could truncate or append unexpectedly.
    if (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w+b") != 0) return nullptr;
    const bool reading = mode[0] == 'r';
    std::FILE* stream = nullptr;
    if (reading) {
        const int descriptor = open_regular_file(path_to_read(name, Lookup::both_folders));
        stream = descriptor < 0 ? nullptr : ::fdopen(descriptor, "r");
        if (!stream && descriptor >= 0) ::close(descriptor);
    } else {
        stream = std::fopen(path_to_write(name, true).c_str(), mode);
    }
    if (!stream) return nullptr;
    return new TextFile{stream, !reading};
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

bool file_close(TextFile* file) {
    if (!file) return false;
    bool complete = std::fflush(file->stream) == 0 && !std::ferror(file->stream);
    // On the disk, not only in the system's cache, before a caller builds on the file. A
    // stream that cannot be synced (a device) has nothing more to lose.
    if (complete && file->writing) complete = fsync(fileno(file->stream)) == 0 || errno == EINVAL;
    complete = std::fclose(file->stream) == 0 && complete;
    delete file;
    return complete;
}

bool file_writable(const char* name) {
    if (!name) return false;
    // Opening without creating or emptying asks the system itself, which also knows read-only
    // mounts and locked files that permission bits do not show.
    const int descriptor = open(path_to_write(name, false).c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) return errno == ENOENT;
    close(descriptor);
    return true;
}

bool file_rename(const char* from, const char* to) {
    return from && to && std::rename(path_to_write(from, false).c_str(), path_to_write(to, false).c_str()) == 0;
}

bool file_remove(const char* name) { return name && std::remove(path_to_write(name, false).c_str()) == 0; }

bool file_write_whole(const char* path, const std::string& bytes) {
    return path && *path && write_whole_file(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

namespace {

// Every byte written, retrying short writes; false when the system refuses one (a full disk,
// a file-size limit).
bool write_all(int descriptor, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

}  // namespace

// A device or pipe is written directly; a file through a temporary file beside it that
// replaces the old one only once every byte is on the disk.
bool write_whole_file(const std::string& path, const QByteArray& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY);
        if (descriptor < 0) return false;
        const bool written = write_all(descriptor, bytes.constData(), bytes.size());
        return ::close(descriptor) == 0 && written;
    }
    std::string temporary = path + ".part-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool complete = ::fchmod(descriptor, 0666 & ~mask) == 0 &&
                    write_all(descriptor, bytes.constData(), bytes.size()) && ::fsync(descriptor) == 0;
    complete = ::close(descriptor) == 0 && complete;
    complete = complete && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!complete) ::unlink(temporary.c_str());
    return complete;
}
