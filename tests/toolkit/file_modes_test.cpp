// The mode of each new file the game writes: what the user's umask leaves of read and write for
// all (umask 022: 0644), as every program's files get; the journal alone stays the user's own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

class FileModes : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        folder = fs::path(::testing::TempDir()) / "zifflor_file_modes";
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The umask belongs to the whole process, so the old one is kept for TearDown to put back;
        // otherwise the tests that run later in this process would inherit the mask set here.
        old_mask = ::umask(022);
    }
    void TearDown() override {
        ::umask(old_mask);
        fs::remove_all(folder);
    }
    std::string path_of(const char* name) const { return (folder / name).string(); }

    fs::path folder;
    mode_t old_mask = 022;
};

mode_t mode_of(const std::string& path) {
    // The mask 07777 strips the file type bits that st_mode also carries. A file that cannot be
    // examined yields 0, which matches none of the modes expected below.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

struct Writer {
    const char* what;
    std::function<bool(const std::string&)> write;
};

const Writer writers[] = {
    {"whole file (the CSV)", [](const std::string& path) { return file_write_whole(path.c_str(), "a;b\r\n"); }},
    {"text file (the sound parameters)",
     [](const std::string& path) {
         TextFile* file = file_open(path.c_str(), "w+b");
         // "3\n" is two characters, hence the 2. The close has to succeed as well before the mode
         // is looked at.
         return file != nullptr && file_print(file, "%d\n", 3) == 2 && file_close(file);
     }},
    {"PDF (report and sheet)",
     [](const std::string& path) {
         begin_pdf("Blatt");
         return finish_pdf(path.c_str());
     }},
    {"picture of an area",
     [](const std::string& path) {
         DisplayArea area;
         open_area(area, "x=0,y=0,xs=8,ys=8,backgroundcolor=white");
         return save_area_png(area, path.c_str());
     }},
};

TEST_F(FileModes, ANewFileGetsWhatTheUmaskLeaves) {
    // The permission bits a mask names are taken from 0666: 022 leaves 0644, 027 leaves 0640, 002
    // leaves 0664 and 077 leaves 0600.
    for (const mode_t mask : {022, 027, 002, 077}) {
        ::umask(mask);
        for (const Writer& writer : writers) {
            SCOPED_TRACE(std::string(writer.what) + ", umask 0" + std::to_string(mask / 8 % 8) + std::to_string(mask % 8));
            const std::string path = path_of("new_file");
            // Every writer uses the same name, and a file that is replaced keeps its mode, so the
            // one from the round before must go first.
            fs::remove(path);
            ASSERT_TRUE(writer.write(path));
            EXPECT_EQ(mode_of(path), 0666 & ~mask);
        }
    }
}

// A child's journal holds what the family keeps to itself, whatever the umask allows.
TEST_F(FileModes, ANewJournalIsReadableByItsUserAlone) {
    const std::string path = path_of("journal.sqlite");
    DatabaseState state = DatabaseState::open;
    Database* database = open_database(path.c_str(), DatabaseAccess::write, 0, state);
    ASSERT_NE(database, nullptr);
    close_database(database);
    // SetUp's umask of 022 would leave 0644 here, so 0600 can only come from the opening itself.
    EXPECT_EQ(mode_of(path), 0600u);
}

}  // namespace
