// Opening what the game reads (pictures, sounds, the parameter file: only regular files, never
// waiting), small text files (the sound parameter file is read and written through these), and
// files written whole or not at all: every one through replace_file_contents, which writes where
// a link points and keeps the old file's mode.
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

// Read through the stream; written into text and put on the disk whole when closed, so a save
// that fails half-way leaves the old file as it was.
struct TextFile {
    std::FILE* stream = nullptr;      // reading
    std::string path;                 // writing: where the text goes
    std::string text;
};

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

mode_t current_umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The old file's group where the user belongs to it; else the user's own, as a new file has.
void keep_group(int descriptor, gid_t group) {
    if (::fchown(descriptor, static_cast<uid_t>(-1), group) != 0) return;
}

// The file's new contents in a temporary file beside it, made afresh under a name of its own
// (never through a link planted there), with the old file's mode and group (a new one's as the
// umask gives), renamed over it once every byte is on the disk.
bool write_beside_and_rename(const std::string& file, const char* data, qsizetype size) {
    struct stat old {};
    const bool existed = ::stat(file.c_str(), &old) == 0;
    const mode_t mode = existed ? old.st_mode & 0777 : 0666 & ~current_umask();
    std::string temporary = file + ".part-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    if (existed) keep_group(descriptor, old.st_gid);
    bool complete = ::fchmod(descriptor, mode) == 0 && write_all(descriptor, data, size) && ::fsync(descriptor) == 0;
    complete = ::close(descriptor) == 0 && complete;
    complete = complete && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!complete) ::unlink(temporary.c_str());
    return complete;
}

// A file may be made or replaced at path (its links followed): a regular file the effective
// user may write there, or none yet in a folder where files may be made (a read-only mount says
// no either way); never a guarded database by any of its names.
bool may_replace(const std::string& path) {
    const std::string file = followed_links(path);
    if (target_refusal(file.c_str()) != TargetRefusal::none) return false;
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0) return S_ISREG(info.st_mode);
    const int error = errno;          // before the folder's name is made, which may set it
    const size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    return error == ENOENT && folder_writable(folder.c_str());
}

// Where a link names the file, the file it points to gets the new contents, never a file put in
// the link's place.
bool replace_file_contents(const std::string& path, const char* data, qsizetype size) {
    return may_replace(path) && write_beside_and_rename(followed_links(path), data, size);
}

}  // namespace

TextFile* file_open(const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    // Only the two modes the game uses; anything else could truncate or append unexpectedly.
    if (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w+b") != 0) return nullptr;
    if (mode[0] == 'w') {
        const std::string path = path_to_write(name, true);
        return may_replace(path) ? new TextFile{nullptr, path, {}} : nullptr;
    }
    const int descriptor = open_regular_file(path_to_read(name, Lookup::both_folders));
    std::FILE* stream = descriptor < 0 ? nullptr : ::fdopen(descriptor, "r");
    if (!stream) {
        if (descriptor >= 0) ::close(descriptor);
        return nullptr;
    }
    return new TextFile{stream, {}, {}};
}

int file_print(TextFile* file, const char* format, ...) {
    if (!file || file->stream) return 0;
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);
    file->text += text;
    return static_cast<int>(text.size());
}

char* file_read_line(char* buffer, int n, TextFile* file) {
    // With room for no character a caller reading to the end would never get there.
    if (!buffer || !file || !file->stream || n < 2) return nullptr;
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
    const bool complete = file->stream
                              ? std::fclose(file->stream) == 0
                              : replace_file_contents(file->path, file->text.data(),
                                                      static_cast<qsizetype>(file->text.size()));
    delete file;
    return complete;
}

bool file_write_whole(const char* path, const std::string& bytes) {
    return path && *path && write_whole_file(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// A device or pipe is written directly; a file through a temporary file.
bool write_whole_file(const std::string& path, const QByteArray& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY);
        if (descriptor < 0) return false;
        const bool written = write_all(descriptor, bytes.constData(), bytes.size());
        return ::close(descriptor) == 0 && written;
    }
    return replace_file_contents(path, bytes.constData(), bytes.size());
}
