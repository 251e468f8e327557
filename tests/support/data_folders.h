// Data folders as an installed game finds them: read-only to the player, with the player's own
// folder (the XDG data home) laid over them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Keeps XDG_DATA_HOME and HOME as they were when it was made, and puts them back when it goes.
class KeptDataHome {
public:
    KeptDataHome();
    ~KeptDataHome();
    KeptDataHome(const KeptDataHome&) = delete;
    KeptDataHome& operator=(const KeptDataHome&) = delete;

private:
    std::optional<std::string> data_home_;
    std::optional<std::string> home_;
};

// Sets XDG_DATA_HOME to data_home for this process (the player's folder is data_home/zifflor).
void use_data_home(const std::filesystem::path& data_home);

// Enters folder as the data folder the way the program does, while the folder (and its sound/)
// cannot be written by the one entering it: the test's own user when that is not root, else
// an unprivileged user for the moment of entering. False when that could not be arranged.
bool enter_read_only_data_folder(const std::filesystem::path& folder);

// Undoes what enter_read_only_data_folder did to the folder's permissions (for clean-up).
void make_writable_again(const std::filesystem::path& folder);
