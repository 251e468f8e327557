// What the session tests share: a fresh toolkit and game, started in the media folder the build
// made (the test is skipped when no media were built).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "support/player.h"
#include "toolkit/testing.h"

inline const std::filesystem::path built_data = ZIFFLOR_DATA_DIR;

class BuiltMediaSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(built_data / "sound")) GTEST_SKIP() << "no media were built";
        testing_reset();
        reset_game();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(built_data);
    }
    void TearDown() override {
        if (!previous.empty()) std::filesystem::current_path(previous);
    }
    std::filesystem::path previous;
};
