// Where a file the program writes lands, and what it may never replace: a link is followed to
// the file it names; a guarded database and the files SQLite keeps beside it are refused by any
// of their names (a link, a hard link, a path through ".."), and so is a write-protected file.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> guarded_databases;   // absolute paths, as opened or named

// The database itself and what SQLite keeps beside it: its write-ahead log, the log's shared
// memory and the rollback journal. Losing any of them loses committed data.
constexpr const char* database_files[] = {"", "-wal", "-shm", "-journal"};

constexpr int most_links = 40;        // as many as the system follows, so a loop of links ends

// What a path names: the file's device and inode when it is there, else its folder's and its
// own name (what it would be once made).
struct Identity {
    bool known = false;               // false: neither the file nor its folder is there
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;                 // of a file not made yet
};

Identity identity_of(const std::string& path) {
    const std::string file = followed_links(path);
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) return {true, true, info.st_dev, info.st_ino, ""};
    if (errno != ENOENT) return {};
    const fs::path where(file);
    const std::string folder = where.has_parent_path() ? where.parent_path().string() : ".";
    if (::stat(folder.c_str(), &info) != 0) return {};
    return {true, false, info.st_dev, info.st_ino, where.filename().string()};
}

bool same_file(const Identity& a, const Identity& b) {
    return a.known && b.known && a.exists == b.exists && a.device == b.device && a.inode == b.inode &&
           a.name == b.name;
}

bool is_guarded(const std::string& path) {
    const Identity target = identity_of(path);
    for (const std::string& database : guarded_databases)
        for (const char* ending : database_files)
            if (same_file(target, identity_of(database + ending))) return true;
    return false;
}

// As the journal is: no write permission for anyone, or none for the effective user.
bool write_protected(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ((info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0);
}

}  // namespace

std::string followed_links(const std::string& path) {
    std::string file = path;
    for (int step = 0; step < most_links; ++step) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error) return file;
        file = target.is_absolute() ? target.string() : (fs::path(file).parent_path() / target).string();
    }
    return file;
}

void guard_database_file(const char* path) {
    if (path == nullptr || *path == '\0') return;
    std::error_code error;
    const std::string absolute = fs::absolute(path, error).string();
    if (error || absolute.empty()) return;
    if (std::find(guarded_databases.begin(), guarded_databases.end(), absolute) == guarded_databases.end())
        guarded_databases.push_back(absolute);
}

TargetRefusal target_refusal(const char* path) {
    if (path == nullptr || *path == '\0') return TargetRefusal::none;
    if (is_guarded(path)) return TargetRefusal::guarded_database;
    if (write_protected(followed_links(path))) return TargetRefusal::write_protected;
    return TargetRefusal::none;
}

void reset_guarded_files() { guarded_databases.clear(); }
