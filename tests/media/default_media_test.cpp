// The media made at build time: every file the game can ask for with the parameter file's
// counts is there and loads, and the maker never overwrites a file changed by hand.
#include "media_fixture.h"
#include "toolkit/internal.h"

#include <algorithm>
#include <set>

namespace {

// Checks the media folder the build produced by letting the game's own cue and picture code ask
// for files in it, and runs the maker program on a scratch folder. The fixture makes the built
// folder the working folder, because the paths used are relative. In the sound test a cue leaves
// its request in the sound log, the log becomes a set of paths, and each path is tested as a
// playable file. Tests and code meet in the global game, so parameters are loaded before a count
// is used, and areas are opened before a picture is loaded.
const fs::path built_data = ZIFFLOR_DATA_DIR;
// parent_path() of a path ending in a slash only drops the slash, so the data folder has to be
// given without one.
const fs::path media_maker = fs::path(ZIFFLOR_DATA_DIR).parent_path() / "tools" / "zifflor_media";

class DefaultMediaTest : public MediaTest {
protected:
    void SetUp() override {
        // Runs first because it notes the folder to come back to; after a change to the built
        // folder it would note that one instead.
        MediaTest::SetUp();
        if (!fs::is_directory(built_data / "sound")) GTEST_SKIP() << "no media were built";
        fs::current_path(built_data);
    }
};

// Plays a cue once per variant and collects what it asked for.
std::set<std::string> asked_for(int variants, const std::function<void(int)>& cue) {
    clear_sound_log();
    for (int v = 0; v < variants; ++v) cue(v);
    const std::vector<std::string> log = sound_log();
    return {log.begin(), log.end()};
}

TEST_F(DefaultMediaTest, EverySoundACueCanAskForExists) {
    load_sound_parameters();
    ASSERT_EQ(transcript(), "");
    std::set<std::string> paths;
    auto collect = [&](int variants, const std::function<void(int)>& cue) {
        const std::set<std::string> asked = asked_for(variants, cue);
        // Variants that share a file give fewer paths than variants, and a cue that asks for a
        // further file gives more.
        EXPECT_EQ(int(asked.size()), variants);
        paths.insert(asked.begin(), asked.end());
    };
    collect(game.soundright, [](int v) { game.right_no = v; cue_right(); });
    // The ghost hunt asks for wrong-0 .. wrong-26 whatever the count says.
    collect(std::max(game.soundwrong, 27), [](int v) {
        game.wrong_no = v;
        cue_wrong();
    });
    collect(game.soundkeepitup, [](int v) { game.keepitup_no = v; cue_keep_it_up(); });
    collect(game.soundover, [](int v) { game.over_no = v; cue_game_over(); });
    collect(31, [](int v) { script_random({v}); cue_greeting(); });
    collect(20, [](int v) { script_random({v}); cue_finished(); });
    collect(6, [](int v) { script_random({v + 1}); cue_farewell(); });
    collect(1, [](int) { cue_long_run(); });
    for (int set = 0; set < std::min(game.soundwait, 2); ++set) {
        game.wait_no = set;
        // The stage is set once per set and the calls pass nothing, so the three different paths
        // expected have to come from the cue moving on by itself.
        game.wait_stage = 0;
        collect(3, [](int) { cue_waiting(); });
    }
    for (int v = 0; v < game.soundchampion; ++v) paths.insert("sound/CHAMPION/champion-" + std::to_string(v) + ".wav");
    paths.insert("sound/ENDE/ENDE-0.wav");
    // The player checks every cue the same way before it plays it.
    for (const std::string& path : paths) EXPECT_TRUE(is_playable_wav(path.c_str())) << path;
    EXPECT_GE(game.soundwait, 2) << "every reminder should be heard";
}

TEST_F(DefaultMediaTest, EveryPictureLoadsAtItsSize) {
    load_sound_parameters();
    open_media_areas();
    ASSERT_GE(game.picture_count, 12);
    for (int n = 1; n <= game.picture_count; ++n) {
        // Cleared so that 1280 has to come from this load and cannot be left over from the picture
        // before.
        game.picture_width = 0;
        load_reward_picture(n);
        EXPECT_EQ(game.picture_width, 1280) << n;
        EXPECT_EQ(game.picture_height, 720) << n;
    }
    for (int n = 0; n < game.soundchampion; ++n) {
        load_champion_picture(n);
        EXPECT_EQ(game.picture_width, 1280) << n;
        EXPECT_EQ(game.picture_height, 720) << n;
    }
    for (int n = 1; n <= 100; ++n) {
        // The extra 0.001 keeps a rounding error in n / 100.0 from putting the share below its
        // hundredth; n = 29 gives 0.291 and n = 100 gives 1.001.
        show_avatar(n / 100.0 + 0.001);
        EXPECT_EQ(game.avatar_width, 132) << n;
        EXPECT_EQ(game.avatar_height, 162) << n;
    }
    show_logo();
    EXPECT_EQ(game.picture_width, 132);
    EXPECT_EQ(game.picture_height, 162);
    EXPECT_TRUE(load_image(game.image_buffer, "ausgabegrafik1,load=Bilder/geist.bmp"));
    EXPECT_EQ(game.image_buffer.width, 90);
    EXPECT_EQ(game.image_buffer.height, 110);
    EXPECT_EQ(transcript(), "");
}

// The avatar follows a share that starts low in every run, so even the first face smiles: in
// every one the mouth's corners stand above its middle, and no face has a tear.
TEST_F(DefaultMediaTest, EveryAvatarSmiles) {
    open_media_areas();
    const auto is_mouth = [](int c) {
        const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
        return r > 140 && g < 110 && b < 110;
    };
    const auto is_tear = [](int c) {
        const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
        return b > 220 && r < 150 && g > 150 && g < 200;
    };
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(load_image(game.image_buffer, "ausgabegrafik1,load=avatar/videob_%d.bmp", n));
        // Both start outside columns 0 to 131, so a picture with no mouth pixel keeps left at 132
        // and fails the assertion on it.
        int left = 132, right = -1;
        int top_at[132];
        for (int x = 0; x < 132; ++x) {
            top_at[x] = -1;
            for (int y = 95; y < 150 && top_at[x] < 0; ++y)
                if (is_mouth(image_pixel(game.image_buffer, x, y))) top_at[x] = y;
            if (top_at[x] >= 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Fatal because these bounds keep the reads below inside top_at: left is at most 65 and
        // right at least 67, so left + 2 and right - 2 stay within 0 to 131.
        ASSERT_LT(left, 66);
        ASSERT_GT(right, 66);
        // Rows count downwards, so higher means smaller: with the middle at row 120 the corner
        // must be at row 117 or above. A column 66 without mouth keeps -1, which no corner can
        // undercut, and fails too.
        EXPECT_LT(top_at[left + 2], top_at[66] - 2) << "left corner above the middle";
        EXPECT_LT(top_at[right - 2], top_at[66] - 2) << "right corner above the middle";
        int tear_pixels = 0;
        for (int x = 20; x < 112; ++x)
            for (int y = 60; y < 140; ++y) tear_pixels += is_tear(image_pixel(game.image_buffer, x, y));
        EXPECT_EQ(tear_pixels, 0);
    }
}

TEST_F(DefaultMediaTest, TheGhostIsDarkOnWhiteWithItsNoseAtTheCentre) {
    open_media_areas();
    ASSERT_TRUE(load_image(game.image_buffer, "ausgabegrafik1,load=Bilder/geist.bmp"));
    auto brightness = [](int c) { return (((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff)) / 3; };
    EXPECT_LT(brightness(image_pixel(game.image_buffer, 45, 55)), 171);
    for (int corner : {image_pixel(game.image_buffer, 0, 0), image_pixel(game.image_buffer, 89, 0),
                       image_pixel(game.image_buffer, 0, 109), image_pixel(game.image_buffer, 89, 109)})
        EXPECT_EQ(corner, 0xffffff);
}

int run_maker(const fs::path& folder) {
    const std::string command = "'" + media_maker.string() + "' '" + folder.string() + "' >/dev/null";
    return std::system(command.c_str());
}

TEST_F(DefaultMediaTest, TheMakerKeepsFilesChangedByHandAndGivesWayToOwnPictures) {
    if (!fs::is_regular_file(media_maker)) GTEST_SKIP() << "the media maker was not built";
    const fs::path made = folder / "made";
    ASSERT_EQ(run_maker(made), 0);
    // Kept before the edits below, because the counts the maker wrote are put back at the end to
    // compare them with the files.
    const std::string first_parameters = file_bytes(made / "sound/soundparameter.txt");
    const std::string first_wrong = file_bytes(made / "sound/WRONG/wrong-3.wav");
    ASSERT_FALSE(first_wrong.empty());
    EXPECT_TRUE(fs::is_regular_file(made / ".zifflor-media-manifest"));

    write_file(made / "sound/RIGHT/right-0.wav", "my own sound");
    write_file(made / "sound/soundparameter.txt", "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n30\n");
    write_file(made / "Bilder/videob_5.png", "my own picture");
    // A missing file is not a change to keep: the second run has to make it again.
    fs::remove(made / "Bilder/videob_6.bmp");
    ASSERT_EQ(run_maker(made), 0);

    EXPECT_EQ(file_bytes(made / "sound/RIGHT/right-0.wav"), "my own sound");
    EXPECT_EQ(file_bytes(made / "sound/soundparameter.txt"), "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n30\n");
    EXPECT_FALSE(fs::exists(made / "Bilder/videob_5.bmp")) << "a .bmp would hide the own picture";
    EXPECT_TRUE(fs::is_regular_file(made / "Bilder/videob_6.bmp"));
    EXPECT_EQ(file_bytes(made / "sound/WRONG/wrong-3.wav"), first_wrong);

    // The counts the maker wrote match what it made.
    fs::current_path(made);
    write_file("sound/soundparameter.txt", first_parameters);
    load_sound_parameters();
    // Pictures count from 1 and sounds from 0, so with a count of 12 the last picture is 12 and
    // the last sound is 11.
    EXPECT_TRUE(fs::is_regular_file("Bilder/videob_" + std::to_string(game.picture_count) + ".bmp"));
    EXPECT_FALSE(fs::exists("Bilder/videob_" + std::to_string(game.picture_count + 1) + ".bmp"));
    EXPECT_TRUE(fs::is_regular_file("sound/RIGHT/right-" + std::to_string(game.soundright - 1) + ".wav"));
    EXPECT_FALSE(fs::exists("sound/RIGHT/right-" + std::to_string(game.soundright) + ".wav"));
    EXPECT_TRUE(fs::is_regular_file("champion/videob_" + std::to_string(game.soundchampion - 1) + ".bmp"));
}

}  // namespace
