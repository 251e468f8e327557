// The shared main of every test program: Qt on the offscreen platform, in test mode, and a
// temporary folder of its own (ctest runs many test programs side by side).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "toolkit/testing.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string folder = (std::filesystem::temp_directory_path() / "zifflor-test-XXXXXX").string();
    const bool own_folder = mkdtemp(folder.data()) != nullptr;
    if (own_folder) setenv("TEST_TMPDIR", folder.c_str(), 1);
    testing_start(argc, argv);
    const int result = RUN_ALL_TESTS();
    if (own_folder) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
