// Speech as the game sees it: what is spoken and where it stops (the speech log; no device in
// test mode), F2 in the window, and the WAV file of spoken words made by the real engine.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/internal.h"
#include "toolkit/testing.h"
#include "support/file_bytes.h"

namespace {

using Log = std::vector<std::string>;
const std::string stop = speech_stop_entry;

class Speech : public testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(Speech, NewWordsCutTheOldAndAStopComesOnceWhileSounding) {
    speak("drei plus vier");
    speak("fünf minus zwei");
    stop_speaking();
    stop_speaking();
    EXPECT_EQ(speech_log(), (Log{"drei plus vier", stop, "fünf minus zwei", stop}));
}

TEST_F(Speech, ACueEndsWhatIsSpokenAndNothingLeavesSilence) {
    speak("wie viel ist zwei mal drei");
    play_sound("sound/RIGHT/right-0.wav");
    speak("");
    speak(nullptr);
    EXPECT_EQ(speech_log(), (Log{"wie viel ist zwei mal drei", stop}));
}

TEST_F(Speech, F2SaysTheLastWordsAgainAndNeverReachesTheGame) {
    open_window("speech,x=0,y=0,xs=200,ys=100");
    post_window_key("F2");                       // nothing said yet: nothing to repeat
    speak("sieben plus acht");
    stop_speaking();
    post_window_key("F2");
    post_window_key("F2");
    EXPECT_EQ(speech_log(), (Log{"sieben plus acht", stop, "sieben plus acht", stop, "sieben plus acht"}));
    EXPECT_EQ(pending_events(), 0);
    speak("");                                   // silence leaves nothing to say again
    post_window_key("F2");
    EXPECT_EQ(speech_log().back(), stop);
}

TEST_F(Speech, ClosingTheWindowStopsTheVoice) {
    speak("neun geteilt durch drei");
    close_program();
    EXPECT_EQ(speech_log(), (Log{"neun geteilt durch drei", stop}));
}

TEST_F(Speech, ResetEmptiesTheLogAndForgetsTheWords) {
    open_window("speech,x=0,y=0,xs=200,ys=100");
    speak("eins");
    testing_reset();
    EXPECT_TRUE(speech_log().empty());
    open_window("speech,x=0,y=0,xs=200,ys=100");
    post_window_key("F2");
    EXPECT_TRUE(speech_log().empty());
}


TEST_F(Speech, WordsBecomeACompleteWavFileWrittenWhole) {
    const std::string path = testing::TempDir() + "zifflor_speech.wav";
    ASSERT_TRUE(write_speech_wav("zweihundertfünfzigtausend", path.c_str()));
    EXPECT_TRUE(is_playable_wav(path.c_str()));
    const std::string bytes = file_bytes(path);
    ASSERT_GT(bytes.size(), 44u);
    // Mono 16-bit at the engine's rate, well over half a second of speech.
    EXPECT_EQ(bytes[22], 1);
    EXPECT_EQ(bytes[34], 16);
    const unsigned rate = static_cast<unsigned char>(bytes[24]) | static_cast<unsigned char>(bytes[25]) << 8;
    EXPECT_GT(bytes.size() - 44, rate);

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "old";
    EXPECT_FALSE(write_speech_wav("eins", (testing::TempDir() + "no-such-folder/x.wav").c_str()));
    EXPECT_FALSE(write_speech_wav("", path.c_str())) << "nothing to say makes no file";
    EXPECT_EQ(file_bytes(path), "old");
}

}  // namespace
