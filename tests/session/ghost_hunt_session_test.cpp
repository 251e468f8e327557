// Leaving the game with the media made at build time, on the one exit in seven that starts the
// ghost hunt: the ghost grows on the reward picture, the player finds its nose in the second
// attempt, and the farewell follows. Pictures of the growing ghost go into the build's
// artefacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "shell/shell.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

const fs::path built_data = ZIFFLOR_DATA_DIR;
const fs::path artefacts = built_data.parent_path() / "artefacts";

class GhostHuntSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_regular_file(built_data / "Bilder/geist.bmp")) GTEST_SKIP() << "no media were built";
        testing_reset();
        reset_game();
        previous = fs::current_path();
        fs::current_path(built_data);
        fs::create_directories(artefacts);
    }
    void TearDown() override {
        if (!previous.empty()) fs::current_path(previous);
    }
    fs::path previous;
};

int brightness(int colour) { return (((colour >> 16) & 0xff) + ((colour >> 8) & 0xff) + (colour & 0xff)) / 3; }

// The mean brightness of a main_area rectangle.
double mean_brightness(int x, int y, int w, int h) {
    double sum = 0;
    for (int i = x; i < x + w; ++i)
        for (int j = y; j < y + h; ++j) sum += brightness(area_pixel(game.main_area, i, j));
    return sum / (w * h);
}

TEST_F(GhostHuntSession, TheGhostGrowsOnThePictureIsFoundByItsNoseAndTheFarewellFollows) {
    // r = 0: the hunt; picture 1; the first ghost with u = 0.9 at (640, 360); after the miss
    // wrong-7, the second ghost with u = 0.9 at (340, 360); then ENDE-0 for the find.
    const std::vector<int> draws = {0, 0, 4, 500, 300, 7, 4, 200, 240, 0};
    constexpr int second_x0 = 340, second_y0 = 360;
    int idle_calls = 0;
    set_idle_hook([&] {
        ++idle_calls;
        if (idle_calls == 1) {             // the main screen is up: leave with the sound on
            script_random(draws);
            post_control("btEnde");
        } else if (idle_calls == 2) {      // the hunt waits for a first move
            post_move(5, 5);
        } else {
            close_program();
        }
    });
    std::vector<double> ghost_brightness;  // over the first ghost's body, as it grows
    int attempt = 0, cycles = 0;
    set_wait_hook([&](double s) {
        if (s == 0.1 || s == 0.2) {
            const int shown = s == 0.1 ? 1 : 2;
            cycles = shown == attempt ? cycles + 1 : shown == 1 ? 0 : 1;
            attempt = shown;
        } else {
            return;
        }
        if (attempt == 1 && (cycles == 0 || cycles == 30 || cycles == 90 || cycles == 150)) {
            ghost_brightness.push_back(mean_brightness(640 + 20, 360 + 20, 50, 70));
            if (cycles > 0) {
                const fs::path png = artefacts / ("ghost_" + std::to_string(cycles) + ".png");
                EXPECT_TRUE(save_area_png(game.main_area, png.c_str())) << png;
            }
        }
        if (attempt == 2 && cycles == 19)
            post_move(game.main_area_x + second_x0 + game.ghost_width / 2,
                      game.main_area_y + second_y0 + game.ghost_height / 2);
    });

    game_main();
    set_wait_hook(nullptr);
    set_idle_hook(nullptr);

    EXPECT_EQ(idle_calls, 2);              // the program ended by itself after the farewell
    EXPECT_EQ(scripted_random_left(), 0);
    const std::string text = transcript();
    EXPECT_EQ(text.find("NO Frame"), std::string::npos);
    const std::string ending = "\n\n\n\n\n\n                         < E N D E >\n\n GEISTER - A L A R M";
    EXPECT_NE(text.find(ending), std::string::npos);
    EXPECT_NE(text.find("Neuer Versuch (2)"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n\n Sehr gut!\n Du hast 170 Zyklen benötigt ")) << text;

    const std::vector<std::string> sounds = sound_log();
    ASSERT_GE(sounds.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 5, sounds.end()),
              (std::vector<std::string>{"sound/ENDE/ENDE-0.wav", "sound/WRONG/wrong-7.wav",
                                        "sound/WRONG/wrong-0.wav", "sound/ENDE/ENDE-0.wav",
                                        "sound/ENDE/ENDE-0.wav"}));
    for (const std::string& path : sounds) EXPECT_TRUE(fs::is_regular_file(path)) << path;
    const std::vector<double> waits = wait_log();
    ASSERT_GE(waits.size(), 2u);
    EXPECT_EQ(waits[waits.size() - 2], 7);     // after the find
    EXPECT_EQ(waits.back(), 4);                // after the farewell

    // The ghost darkens its part of the picture a little more at every step.
    ASSERT_EQ(ghost_brightness.size(), 4u);
    for (size_t k = 1; k < ghost_brightness.size(); ++k)
        EXPECT_LT(ghost_brightness[k], ghost_brightness[k - 1] - 5) << k;
}

}  // namespace
