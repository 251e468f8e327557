#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(Sound, EveryPathIsLoggedInOrderWhetherTheFileExistsOrNot) {
    const std::string present = ::testing::TempDir() + "zifflor_sound_test.wav";
    std::ofstream(present, std::ios::binary) << "RIFF";
    play_sound("sound/no-such-cue.wav");
    play_sound(present.c_str());
    play_sound("sound/no-such-cue.wav");
    EXPECT_EQ(sound_log(), (std::vector<std::string>{"sound/no-such-cue.wav", present, "sound/no-such-cue.wav"}));
    clear_sound_log();
    EXPECT_TRUE(sound_log().empty());
    play_sound("sound/RIGHT1.wav");
    EXPECT_EQ(sound_log(), std::vector<std::string>{"sound/RIGHT1.wav"});
}

TEST_F(Sound, ResetEmptiesTheLog) {
    play_sound("sound/ENDE1.wav");
    testing_reset();
    EXPECT_TRUE(sound_log().empty());
}

}  // namespace
