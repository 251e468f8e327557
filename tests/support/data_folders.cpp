/*
 * Lets a test enter a data folder that the entering user cannot write to, then undo what that
 * changed. Entering takes write permission off the folder and its sound/ and, for root, swaps the
 * effective ids around the one call. The environment is separate: a KeptDataHome made before
 * use_data_home puts the old values back when it is destroyed.
 */
#include "support/data_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "media/media.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t unprivileged = 65534;  // "nobody"

void set_mode(const fs::path& folder, mode_t mode) {
    std::error_code ignored;
    for (const fs::path& part : {folder, folder / "sound"})
        if (fs::is_directory(part, ignored)) ::chmod(part.c_str(), mode);
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// An unset variable is not an empty one: nullopt unsets it again, while an empty string is set as
// such.
void restore(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

}  // namespace

KeptDataHome::KeptDataHome() : data_home_(environment("XDG_DATA_HOME")), home_(environment("HOME")) {}

KeptDataHome::~KeptDataHome() {
    restore("XDG_DATA_HOME", data_home_);
    restore("HOME", home_);
}

void use_data_home(const fs::path& data_home) { setenv("XDG_DATA_HOME", data_home.c_str(), 1); }

bool enter_read_only_data_folder(const fs::path& folder) {
    set_mode(folder, 0555);            // others may enter and read it, nobody may write
    if (::geteuid() != 0) return enter_data_folder(folder.c_str(), "/nowhere/zifflor");
    // Root may write anywhere; for the moment of entering it is someone who may not.
    if (::setegid(unprivileged) != 0 || ::seteuid(unprivileged) != 0) return false;
    const bool entered = enter_data_folder(folder.c_str(), "/nowhere/zifflor");
    // seteuid leaves the saved user id at root, so the process can come back.
    const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0;
    return entered && back;
}

void make_writable_again(const fs::path& folder) { set_mode(folder, 0755); }
