// The modules an installed program loads: where it looks for them beside its own place, against
// where the build's install rules put them, and a module put there is loaded from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/internal.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

// The folder the build's install script puts that file into, below the install prefix
// ("/bin"); "" when no rule installs it. Tests run in the build folder.
std::string installed_folder(const std::string& file_name) {
    const std::string destination = "file(INSTALL DESTINATION \"${CMAKE_INSTALL_PREFIX}";
    const std::string file_end = "/" + file_name + "\")";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::current_path())) {
        if (entry.path().filename() != "cmake_install.cmake") continue;
        std::ifstream script(entry.path());
        for (std::string line; std::getline(script, line);) {
            const size_t at = line.find(destination);
            if (at == std::string::npos || line.size() < file_end.size() ||
                line.compare(line.size() - file_end.size(), file_end.size(), file_end) != 0)
                continue;
            const size_t from = at + destination.size();
            return line.substr(from, line.find('"', from) - from);
        }
    }
    return "";
}

struct Module {
    const char* file;
    const char* symbol;
};
const Module modules[] = {{"libzifflor_sound.so", "zifflor_sound_output"},
                          {"libzifflor_charts.so", "zifflor_chart_drawing"}};

TEST(Modules, TheInstalledProgramLoadsEachModuleFromWhereTheInstallPutsIt) {
    testing_reset();
    const std::string program_folder = installed_folder("zifflor");
    ASSERT_FALSE(program_folder.empty()) << "the install script holds the program";
    const fs::path prefix = fs::path(::testing::TempDir()) / "zifflor_modules_prefix";
    fs::remove_all(prefix);
    fs::create_directories(prefix.string() + program_folder);
    for (const Module& module : modules) {
        SCOPED_TRACE(module.file);
        const std::string module_folder = installed_folder(module.file);
        ASSERT_FALSE(module_folder.empty()) << "the install script holds the module";
        const fs::path installed = prefix.string() + module_folder + "/" + module.file;
        const std::vector<std::string> places = module_places(prefix.string() + program_folder, module.file);
        bool looked_there = false;
        for (const std::string& place : places) looked_there |= fs::path(place).lexically_normal() == installed;
        EXPECT_TRUE(looked_there) << installed;

        EXPECT_EQ(module_entry_from(places, module.symbol), nullptr) << "nothing installed yet";
        fs::create_directories(installed.parent_path());
        fs::copy_file(module.file, installed);     // the module the build made
        EXPECT_NE(module_entry_from(places, module.symbol), nullptr);
    }
    fs::remove_all(prefix);
}

// Started in the build tree, the program finds the modules beside itself first.
TEST(Modules, TheProgramInTheBuildTreeLooksBesideItselfFirst) {
    const std::vector<std::string> places = module_places("/home/anna/zifflor/build", "libzifflor_charts.so");
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places[0], "/home/anna/zifflor/build/libzifflor_charts.so");
}

}  // namespace
