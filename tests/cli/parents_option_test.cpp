// --eltern: the game's process becomes the parents' window found beside the program or in
// ../lib/zifflor/, with the data folder passed on; without it, one German line and exit 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program.h"

namespace fs = std::filesystem;

namespace {

// A stand-in window program that writes where it was found and what it was given.
void place_window_program(const fs::path& path, const std::string& said) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\necho \"" << said << " $*\"\nexit 7\n";
    fs::permissions(path, fs::perms::owner_all);
}

struct Placement {
    const char* name;
    bool beside;
    bool in_lib;
    int exit_code;
    const char* out;
};

TEST(ParentsOption, StartsTheWindowProgramFoundBesideOrInLib) {
    const Placement placements[] = {
        {"missing", false, false, 1, ""},
        {"in lib", false, true, 7, "lib --data /x/daten\n"},
        {"beside and in lib", true, true, 7, "beside --data /x/daten\n"},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        const fs::path root = fs::path(testing::TempDir()) / "zifflor_parents_option";
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::copy_file(program_path(), root / "bin" / "zifflor");
        if (placement.beside) place_window_program(root / "bin" / "zifflor-eltern", "beside");
        if (placement.in_lib) place_window_program(root / "lib" / "zifflor" / "zifflor-eltern", "lib");
        const Outcome outcome = run_command("'" + (root / "bin" / "zifflor").string() + "' --eltern --data /x/daten");
        EXPECT_EQ(outcome.exit_code, placement.exit_code);
        EXPECT_EQ(outcome.out, placement.out);
        if (placement.exit_code == 1) {
            EXPECT_NE(outcome.err.find("zifflor-eltern) fehlt"), std::string::npos) << outcome.err;
        }
        fs::remove_all(root);
    }
}

TEST(ParentsOption, StandsAloneButForTheDataFolder) {
    const Outcome outcome = run_program("--eltern --vorlesen");
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_EQ(outcome.err, "zifflor: --eltern steht für sich allein (nur --data darf dabei sein)\n");
}

}  // namespace
