// The media tests' common start: a fresh game, and a temporary working folder that fixture
// pictures and parameter files are written into (the old working folder comes back after).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "media/media.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "toolkit/testing.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

// Gives the media tests a known start: a fresh game state, the areas pictures are drawn into, and
// small files written on the spot. MediaTest resets the toolkit and the global game and moves into
// a new temporary folder, so relative paths in a test land there. A test that loads pictures calls
// open_media_areas itself, since the set-up does not.
inline void reset_media_game() {
    game = GameState{};
    game.sound_on = 1;
    set_main_area_geometry();
    fill_picture_plane_tables();
}

inline void open_media_areas() {
    open_window("ZIFFLOR-MATHE-1-4 test;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0");
    open_area_place(area_places[0]);
    open_area_place(area_places[2]);
    open_area_place(area_places[3]);
}

inline void write_file(const fs::path& path, const std::string& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}


// A 24-bit BMP whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
inline std::string bmp_file(int w, int h, const std::function<unsigned(int, int)>& colour) {
    // BMP rows are padded to a multiple of four bytes: w = 5 needs 15, and (15 + 3) / 4 * 4 gives
    // 16, so one zero byte follows each row.
    const int row_bytes = (w * 3 + 3) / 4 * 4;
    std::string b;
    auto u16 = [&](unsigned v) { b += char(v & 0xff), b += char((v >> 8) & 0xff); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xffff), u16(v >> 16); };
    b += "BM";
    u32(54 + row_bytes * h);
    u32(0);
    u32(54);
    u32(40);
    u32(std::uint32_t(w));
    u32(std::uint32_t(h));
    u16(1);
    u16(24);
    u32(0);
    u32(std::uint32_t(row_bytes * h));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    // A positive height means the bottom row is stored first, and each pixel is blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const unsigned c = colour(x, y);
            b += char(c & 0xff);
            b += char((c >> 8) & 0xff);
            b += char((c >> 16) & 0xff);
        }
        b.append(std::size_t(row_bytes - w * 3), '\0');
    }
    return b;
}

inline std::string plain_bmp(int w, int h, unsigned colour) {
    return bmp_file(w, h, [colour](int, int) { return colour; });
}

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_media_game();
        old_folder = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "zifflor-media-XXXXXX").string();
        // mkdtemp replaces the six X in place, so pattern holds the real name only after this
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::current_path(folder);
    }
    void TearDown() override {
        // Leaves the folder before deleting it; the error code below keeps a failed deletion from
        // throwing.
        fs::current_path(old_folder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path old_folder;
    fs::path folder;
};
