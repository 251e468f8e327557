/*
 * Checks how enter_data_folder picks the working folder: a path given outright must exist and be a
 * folder, while a null one keeps a working folder that already holds media and otherwise falls
 * back to the built data. Each test compares the current path afterwards, so a failure that still
 * moves the process is caught too.
 */
#include "media_fixture.h"

namespace {

class DataFolderTest : public MediaTest {};

TEST_F(DataFolderTest, AnExplicitFolderIsEnteredWhenItExists) {
    fs::create_directories("mine/elsewhere");
    // Resolved before the call, because the relative path would no longer lead there once the
    // working folder has changed.
    const fs::path wanted = fs::canonical("mine/elsewhere");
    EXPECT_TRUE(enter_data_folder("mine/elsewhere", "/nowhere/zifflor"));
    EXPECT_EQ(fs::current_path(), wanted);
}

TEST_F(DataFolderTest, AMissingExplicitFolderFailsAndStaysPut) {
    const fs::path here = fs::current_path();
    write_file("a-file", "not a folder");
    for (const char* missing : {"no-such-folder", "a-file", ""}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(enter_data_folder(missing, "/nowhere/zifflor"));
        EXPECT_EQ(fs::current_path(), here);
    }
}

TEST_F(DataFolderTest, AWorkingFolderWithMediaIsKept) {
    for (const char* media : {"sound", "Bilder"}) {
        SCOPED_TRACE(media);
        // Both folders go first, so that each name has to be enough alone.
        fs::remove_all("sound");
        fs::remove_all("Bilder");
        fs::create_directories(media);
        const fs::path here = fs::current_path();
        EXPECT_TRUE(enter_data_folder(nullptr, "/nowhere/zifflor"));
        EXPECT_EQ(fs::current_path(), here);
    }
}

TEST_F(DataFolderTest, WithoutMediaHereTheBuiltDataFolderIsEntered) {
    if (!fs::is_directory(fs::path(ZIFFLOR_DATA_DIR) / "sound")) GTEST_SKIP() << "no media were built";
    EXPECT_TRUE(enter_data_folder(nullptr, "/nowhere/zifflor"));
    EXPECT_EQ(fs::current_path(), fs::canonical(ZIFFLOR_DATA_DIR));
}

}  // namespace
