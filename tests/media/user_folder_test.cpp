// The player's own folder over a read-only data folder: what is read from where, and where the
// parameter file is saved.
#include "media_fixture.h"

#include <sys/stat.h>

#include <map>

#include "support/data_folders.h"

namespace {

// The colour of a loaded picture tells which file it came from. Red is written only to the data
// folder and the other three only to the user's folder.
constexpr unsigned red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, grey = 0x808080;

// Relative, so that the same path can be joined to either folder.
const char* const parameter_file = "sound/soundparameter.txt";
const std::string data_counts = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
// The data folder's numbers in reverse. Line n holds 13 - n here and n there, which are never
// equal, so each single count shows which file it was read from.
const std::string user_counts = "12\n11\n10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n";

std::vector<int> counts_in_file_order() {
    // This order has to stay that of the lines in the file, as the tests compare it with the
    // numbers from top to bottom.
    return {game.soundvideo,     game.soundanfang,   game.soundchampion, game.soundende,
            game.soundgeschafft, game.soundkeepitup, game.soundover,     game.soundright,
            game.soundwait,      game.soundwell,     game.soundwrong,    game.picture_count};
}

// Joins the three colour planes into one value that can be compared with the constants above. The
// planes are indexed by column first, then row.
int plane_colour(const PlanarImage& planes, int x, int y) {
    return rgb(planes.red[x][y], planes.green[x][y], planes.blue[x][y]);
}

class UserFolderTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ::chmod(folder.c_str(), 0755);  // an unprivileged user must reach the data folder
        data = folder / "data";
        fs::create_directories(data / "sound");
        fs::create_directories(data / "Bilder");
        // Only the data folder gets a parameter file. The user's folder is not even created, so
        // that a test can see it being made.
        write_file(data / parameter_file, data_counts);
        use_data_home(folder / "home");
        user = folder / "home" / "zifflor";
    }
    void TearDown() override {
        // The write permission comes back before the base class tidies up, since a test may have
        // left the folder read-only.
        make_writable_again(data);
        MediaTest::TearDown();
    }
    // A failed assertion leaves only this helper; the test that called it runs on.
    void enter_installed() { ASSERT_TRUE(enter_read_only_data_folder(data)); }

    // As a member it is built before SetUp changes the data home and destroyed after TearDown.
    KeptDataHome kept_data_home;
    fs::path data, user;
};

// The user's folder holds both files as well, with other content, so reading 1 to 12 and a red
// picture proves that it is passed over.
TEST_F(UserFolderTest, AWritableDataFolderIsUsedAsItIs) {
    write_file(user / parameter_file, user_counts);
    write_file(user / "Bilder/videob_3.png", plain_bmp(2, 2, green));
    write_file(data / "Bilder/videob_3.bmp", plain_bmp(2, 2, red));
    ASSERT_TRUE(enter_data_folder(data.c_str(), "/nowhere/zifflor"));

    load_sound_parameters();
    EXPECT_EQ(counts_in_file_order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    load_reward_picture(3);
    EXPECT_EQ(plane_colour(game.picture_planes, 1, 1), int(red));

    game.soundvideo = 30;
    ASSERT_TRUE(save_sound_parameters());
    EXPECT_EQ(file_bytes(data / parameter_file).substr(0, 3), "30\n");
    EXPECT_EQ(file_bytes(user / parameter_file), user_counts);
}

TEST_F(UserFolderTest, TheUsersParameterFileWinsOverTheDataFolders) {
    enter_installed();
    load_sound_parameters();
    EXPECT_EQ(counts_in_file_order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Written after the folder was entered and the counts were loaded once, so the choice of file
    // has to be made anew at each load.
    write_file(user / parameter_file, user_counts);
    load_sound_parameters();
    EXPECT_EQ(counts_in_file_order(), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(transcript(), "");
}

// The order is bmp, jpg, png in the user's folder, and only then the data folder.
TEST_F(UserFolderTest, RewardPicturesTryEveryFormatInTheUsersFolderFirst) {
    // The reader tells the formats apart by their content, so BMP bytes stand in for all three.
    struct Case {
        const char* name;
        std::vector<std::string> user_files;  // endings of picture 3
        std::vector<std::string> data_files;
        unsigned colour;                      // the one that is shown
    };
    const Case cases[] = {
        {"only the data folder's", {}, {"bmp", "jpg"}, red},
        {"the user's png over the data folder's bmp", {"png"}, {"bmp"}, blue},
        {"the user's jpg before the user's png", {"jpg", "png"}, {"bmp"}, green},
        {"the user's bmp first", {"bmp", "jpg", "png"}, {"bmp"}, grey},
    };
    const std::map<std::string, unsigned> user_colour = {{"bmp", grey}, {"jpg", green}, {"png", blue}};
    enter_installed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are emptied of picture 3, or a file from an earlier row could win over this
        // row's files.
        fs::remove_all(user / "Bilder");
        for (const char* ending : {"bmp", "jpg", "png"}) fs::remove(data / "Bilder" / ("videob_3." + std::string(ending)));
        for (const std::string& ending : c.user_files)
            write_file(user / ("Bilder/videob_3." + ending), plain_bmp(4, 2, user_colour.at(ending)));
        for (const std::string& ending : c.data_files)
            write_file(data / ("Bilder/videob_3." + ending), plain_bmp(4, 2, red));
        load_reward_picture(3);
        // Column 3, row 1 is the last pixel of the 4 by 2 picture.
        EXPECT_EQ(plane_colour(game.picture_planes, 3, 1), int(c.colour));
    }
    EXPECT_EQ(transcript(), "");
}

TEST_F(UserFolderTest, TheBmpBufferAndMissingFilesFallBackToTheDataFolder) {
    write_file(data / "champion/videob_0.bmp", plain_bmp(3, 3, red));
    write_file(data / "champion/videob_1.bmp", plain_bmp(3, 3, red));
    // Picture 1 is in both folders and picture 0 only in the data folder, so one test sees the
    // preference and the fallback.
    write_file(user / "champion/videob_1.bmp", plain_bmp(3, 3, green));
    enter_installed();
    load_champion_picture(0);
    EXPECT_EQ(plane_colour(game.picture_planes, 2, 2), int(red));
    load_champion_picture(1);
    EXPECT_EQ(plane_colour(game.picture_planes, 2, 2), int(green));
}

TEST_F(UserFolderTest, TheParameterFileIsSavedInTheUsersFolderMadeAsNeeded) {
    enter_installed();
    // Without this check a folder left from before would hide that saving creates it.
    ASSERT_FALSE(fs::exists(user));
    load_sound_parameters();
    game.soundvideo = 30;
    ASSERT_TRUE(save_sound_parameters());
    EXPECT_EQ(file_bytes(user / parameter_file), "30\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n");
    EXPECT_EQ(file_bytes(data / parameter_file), data_counts);
    EXPECT_FALSE(fs::exists(user / "sound/soundparameter.txt.new"));
    // Read back from there at the next start.
    game.soundvideo = 1;
    // The count was set to 1, which is also the data folder's value, so 30 can only come from the
    // user's file.
    load_sound_parameters();
    EXPECT_EQ(game.soundvideo, 30);
}

TEST_F(UserFolderTest, WithoutAnAbsoluteDataHomeTheFolderIsInTheHomeFolder) {
    // An empty and a relative data home must both be treated as if none were set.
    for (const char* data_home : {"", "relative/share"}) {
        SCOPED_TRACE(data_home);
        setenv("XDG_DATA_HOME", data_home, 1);
        setenv("HOME", (folder / "house").c_str(), 1);
        // Entered anew in each pass, after the environment is set.
        enter_installed();
        ASSERT_TRUE(save_sound_parameters());
        EXPECT_TRUE(fs::is_regular_file(folder / "house/.local/share/zifflor" / parameter_file));
        // Otherwise the second pass could succeed on the file saved by the first.
        fs::remove_all(folder / "house");
        make_writable_again(data);
    }
}

}  // namespace
