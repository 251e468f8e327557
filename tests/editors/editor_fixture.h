// The editor tests' common start: a fresh game in a temporary working folder of its own, and
// scripted sessions of the whole program, one step each time the program waits for input.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editors/editors.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

using Step = std::function<void()>;

// Runs the program; each step runs when the program finds no input waiting (the previous
// input has been handled) and posts the next. Once the steps are used up the window closes,
// also where a reminder timer would go on waking the program.
inline void play_steps(std::vector<Step> steps) {
    size_t next = 0;
    set_idle_hook([&] {
        if (next < steps.size()) steps[next++]();
        else close_program();
    });
    game_main();
    set_idle_hook(nullptr);
    EXPECT_EQ(next, steps.size()) << "the program closed before every step ran";
}

inline void write_file(const fs::path& path, const std::string& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
        old_folder = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "zifflor-editors-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(old_folder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path old_folder;
    fs::path folder;
};
