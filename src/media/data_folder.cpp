// Where the game finds sound/, Bilder/, champion/ and avatar/: the working folder is made that
// folder, since every media path is relative to it; and whether the player's own folder lies
// over it.
#include "media/media.h"
#include "toolkit/toolkit.h"

#include <cstdlib>
#include <filesystem>
#include <string>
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

// By the desktop's rule for per-user data: $XDG_DATA_HOME when it names an absolute folder, else
// ~/.local/share.
std::string user_data_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && data_home[0] == '/') return std::string(data_home) + "/zifflor";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/zifflor";
    return "";
}

namespace {

// A data folder the game may write to (a copy made by the build, one of the player's own) is
// used as it is. An installed one is read-only: then the player's own folder lies over it, so
// the parameter editor can save and parents can add pictures and sounds.
void choose_user_folder() {
    std::error_code error;
    const bool writable =
        folder_writable(".") && (!fs::is_directory("sound", error) || folder_writable("sound"));
    overlay_user_folder(writable ? nullptr : user_data_folder().c_str());
}

bool enter_media_folder(const char* explicit_folder, const char* program_path) {
    if (explicit_folder) {
        std::error_code error;
        return fs::is_directory(explicit_folder, error) && enter(explicit_folder);
    }
    std::error_code error;
    if (holds_media(fs::current_path(error))) return true;
    const fs::path beside = program_folder(program_path);
    const fs::path candidates[] = {
        beside / "data",                        // beside the program (the build's own)
        beside / ".." / "share" / "zifflor",    // installed
        ZIFFLOR_DATA_DIR,                       // made by the build this program came from
    };
    for (const fs::path& folder : candidates)
        if (holds_media(folder)) return enter(folder);
    return true;
}

}  // namespace

bool enter_data_folder(const char* explicit_folder, const char* program_path) {
    if (!enter_media_folder(explicit_folder, program_path)) return false;
    choose_user_folder();
    return true;
}
