// The parameter editor of an installed game: it saves into the player's own folder.
#include "editor_fixture.h"

#include <sys/stat.h>

#include "media/media.h"
#include "support/data_folders.h"

namespace {

const char* const parameter_file = "sound/soundparameter.txt";
// The first and last values, 10 and 16, differ from the 9 and 20 typed in the test, so a reload
// shows which file was read.
const std::string installed_counts = "10\n30\n6\n6\n19\n5\n17\n16\n2\n5\n26\n16\n";

class InstalledParametersTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ::chmod(folder.c_str(), 0755);  // an unprivileged user must reach the data folder
        data = folder / "share";
        write_file(data / parameter_file, installed_counts);
        use_data_home(folder / "home");
        // Has to follow write_file, which needs a writable folder. If it fails, gtest skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(enter_read_only_data_folder(data));
    }
    void TearDown() override {
        make_writable_again(data);
        EditorTest::TearDown();
    }
    KeptDataHome kept_data_home;
    fs::path data;
};

TEST_F(InstalledParametersTest, OptionenSavesIntoTheUsersFolderAndTheNextStartReadsItFromThere) {
    const fs::path saved = folder / "home/zifflor" / parameter_file;
    play_steps({[] {
                    clear_transcript();
                    post_control("btparam");
                    // Twelve answers, one for each line of the parameter file and in the same
                    // order.
                    for (const char* line : {"9", "8", "6", "5", "4", "3", "2", "1", "2", "3", "4", "20"})
                        post_text(line);
                },
                [] {}});
    EXPECT_TRUE(contains(transcript(), "\n 11 Parameters are saved !")) << transcript();
    EXPECT_EQ(file_bytes(saved), "9\n8\n6\n5\n4\n3\n2\n1\n2\n3\n4\n20\n");
    EXPECT_EQ(file_bytes(data / parameter_file), installed_counts);

    // Wipes the values the editor left in memory, so the 20 and 9 below must come from loading;
    // the installed file would give 16 and 10.
    game = GameState{};
    load_sound_parameters();           // as the next start-up does
    EXPECT_EQ(game.picture_count, 20);
    EXPECT_EQ(game.soundvideo, 9);
}

}  // namespace
