// Where the game finds sound/, Bilder/, champion/ and avatar/: the working folder is made that
// folder, since every media path is relative to it.
#include "media/media.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool holds_media(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "sound", error) || fs::is_directory(folder / "Bilder", error);
}

bool enter(const fs::path& folder) {
    std::error_code error;
    fs::current_path(folder, error);
    return !error;
}

// The program's own folder: from the path it was started by, or, when that names no folder
// (found on PATH), from the system.
fs::path program_folder(const char* program_path) {
    std::error_code error;
    if (program_path && fs::path(program_path).has_parent_path())
        return fs::absolute(fs::path(program_path), error).parent_path();
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

}  // namespace

bool enter_data_folder(const char* explicit_folder, const char* program_path) {
    if (explicit_folder) {
        std::error_code error;
        return fs::is_directory(explicit_folder, error) && enter(explicit_folder);
    }
    std::error_code error;
    if (holds_media(fs::current_path(error))) return true;
    const fs::path beside = program_folder(program_path);
    const fs::path candidates[] = {
        ZIFFLOR_DATA_DIR,                       // made by this build
        beside / "data",                        // beside the program
        beside / ".." / "share" / "zifflor",    // installed
    };
    for (const fs::path& folder : candidates)
        if (holds_media(folder)) return enter(folder);
    return true;
}
