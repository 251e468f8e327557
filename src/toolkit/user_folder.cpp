// The user's own folder laid over the data folder. Every file the game opens goes through
// path_to_read or path_to_write, so no caller knows whether the overlay is there.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string user_folder;              // empty: no overlay, every name is opened as it stands

// Only names relative to the data folder are overlaid; an absolute path means that very file.
bool overlaid(const std::string& name) {
    return !user_folder.empty() && !name.empty() && name.front() != '/';
}

bool is_regular_file(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void overlay_user_folder(const char* folder) {
    user_folder = folder ? folder : "";
    while (user_folder.size() > 1 && user_folder.back() == '/') user_folder.pop_back();
}

bool folder_writable(const char* folder) {
    // The effective user decides, as it does when the file is written; a read-only mount says no
    // here too.
    return folder && *folder && ::faccessat(AT_FDCWD, folder, W_OK | X_OK, AT_EACCESS) == 0;
}

std::string path_to_read(const std::string& name, Lookup lookup) {
    if (lookup == Lookup::data_folder) return name;
    const bool in_user_folder = overlaid(name) && is_regular_file(user_folder + "/" + name);
    switch (lookup) {
    case Lookup::user_folder:
        return in_user_folder ? user_folder + "/" + name : std::string();
    case Lookup::data_folder:
        return name;
    case Lookup::both_folders:
        break;
    }
    return in_user_folder ? user_folder + "/" + name : name;
}

std::string path_to_write(const std::string& name, bool make_folders) {
    if (!overlaid(name)) return name;
    const std::string path = user_folder + "/" + name;
    if (make_folders) {
        std::error_code ignored;      // a folder that cannot be made shows when the file is opened
        fs::create_directories(fs::path(path).parent_path(), ignored);
    }
    return path;
}

void reset_user_folder() { user_folder.clear(); }
