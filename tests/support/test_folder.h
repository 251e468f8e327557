// A fresh temporary folder of the running test's own, so test programs run side by side never
// share one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path fresh_test_folder(const std::string& prefix) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
