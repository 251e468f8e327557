// Where a file written whole lands: over the file a link names, with the old file's mode; never
// over a write-protected file, and never over a guarded database or the files SQLite keeps
// beside it, whatever name the target is given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_folder.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file fails the comparisons
// with "new" or "old" instead of stopping the test.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next line runs. An existing file is emptied first and keeps its mode.
void write_text(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// stat follows links, so for a link this is the mode of the file it leads to; 0 stands for a file
// that cannot be examined.
mode_t mode_of(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The two ways the toolkit writes a file whole: bytes at once, and a text file printed into.
struct Writer {
    const char* name;
    std::function<bool(const std::string& path, const std::string& text)> write;
};
// Both report success as a bool, so each test can run the same checks on either. The text file
// passes its text through "%s", so a percent sign in it is not taken as a format, and its answer
// is that of file_close, since the target changes only at the close.
const Writer writers[] = {
    {"bytes", [](const std::string& path, const std::string& text) { return file_write_whole(path.c_str(), text); }},
    {"text file",
     [](const std::string& path, const std::string& text) {
         TextFile* file = file_open(path.c_str(), "w+b");
         if (file == nullptr) return false;
         file_print(file, "%s", text.c_str());
         return file_close(file);
     }},
};

class FileTargets : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        folder = fresh_test_folder("zifflor_file_targets_");
        fs::create_directories(folder / "elsewhere");
        old_mask = ::umask(022);
    }
    void TearDown() override {
        ::umask(old_mask);
        testing_reset();
        fs::remove_all(folder);
    }
    // What a folder holds, by name.
    std::vector<std::string> names_in(const fs::path& where) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where)) names.push_back(entry.path().filename().string());
        // A directory iterator promises no order; sorting lets the tests compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder;
    mode_t old_mask = 0;
};

TEST_F(FileTargets, AReplacedFileKeepsItsModeAndANewOneTakesTheUmasks) {
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const fs::path shared = folder / "bericht.csv";
        write_text(shared, "old");
        // 0640 differs from the 0644 a new file gets under umask 022, so the check below can tell
        // a kept mode from a fresh one.
        ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);
        ASSERT_TRUE(writer.write(shared.string(), "new"));
        EXPECT_EQ(read_text(shared), "new");
        EXPECT_EQ(mode_of(shared), 0640u);
        const struct {
            mode_t mask;
            const char* name;
        } fresh_files[] = {{022, "new-022"}, {027, "new-027"}};
        for (const auto& fresh : fresh_files) {
            ::umask(fresh.mask);
            ASSERT_TRUE(writer.write((folder / fresh.name).string(), "x"));
            EXPECT_EQ(mode_of(folder / fresh.name), 0666u & ~fresh.mask) << fresh.name;
        }
        ::umask(022);
        // The full list also shows that no temporary file stayed behind; "elsewhere" comes from
        // SetUp.
        EXPECT_EQ(names_in(folder), (std::vector<std::string>{"bericht.csv", "elsewhere", "new-022", "new-027"}));
        // The next writer must again meet names that do not exist, or the modes of its new files
        // would be those of the old ones.
        for (const char* name : {"bericht.csv", "new-022", "new-027"}) fs::remove(folder / name);
    }
}

TEST_F(FileTargets, AWriteProtectedFileIsRefusedAndStaysAsItWas) {
    const fs::path protected_file = folder / "blatt.pdf";
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        write_text(protected_file, "old");
        // Replacing a file by renaming another over it needs write permission on the folder only,
        // so the system would not stop that for a file of mode 0444. The refusal has to come from
        // looking at the file's own mode.
        ASSERT_EQ(::chmod(protected_file.c_str(), 0444), 0);
        EXPECT_EQ(target_refusal(protected_file.c_str()), TargetRefusal::write_protected);
        EXPECT_FALSE(writer.write(protected_file.string(), "new"));
        EXPECT_EQ(read_text(protected_file), "old");
        EXPECT_EQ(names_in(folder), (std::vector<std::string>{"blatt.pdf", "elsewhere"}));
        // Through a link it is the same file.
        const fs::path link = folder / "elsewhere" / "link.pdf";
        fs::create_symlink(protected_file, link);
        EXPECT_FALSE(writer.write(link.string(), "new"));
        EXPECT_EQ(read_text(protected_file), "old");
        EXPECT_TRUE(fs::is_symlink(link));
        fs::remove(link);
        // With only the mode changed the refusal is gone, so it hung on the write permission and
        // not on the name or the folder.
        ASSERT_EQ(::chmod(protected_file.c_str(), 0644), 0);
        EXPECT_EQ(target_refusal(protected_file.c_str()), TargetRefusal::none);
        fs::remove(protected_file);
    }
}

// The link stays a link and the file it names gets the new contents, made beside that file;
// nothing is left beside the link.
TEST_F(FileTargets, ALinkedTargetIsWrittenWhereTheLinkPoints) {
    struct Case {
        const char* name;
        std::string link_text;        // what the link holds, relative to the link's folder or not
        fs::path lands;               // the file that gets the contents
        bool file_there;
    };
    const fs::path real = folder / "elsewhere" / "real.wav";
    const Case cases[] = {
        {"an absolute link", real.string(), real, true},
        {"a relative link", "elsewhere/real.wav", real, true},
        {"a link to a file not made yet", "elsewhere/later.wav", folder / "elsewhere" / "later.wav", false},
        {"a link to a link", "second-link", real, true},
    };
    // This link serves the last case: ton.wav leads to second-link, which leads to
    // elsewhere/real.wav. It stays for all rounds and dangles whenever real.wav is removed, so it
    // appears in each listing of the folder.
    fs::create_symlink("elsewhere/real.wav", folder / "second-link");
    for (const Writer& writer : writers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            if (c.file_there) {
                write_text(c.lands, "old");
                // 0664 is a mode that umask 022 would not give a new file, so finding it
                // afterwards proves it was carried over. The case without a file expects 0644
                // instead.
                ASSERT_EQ(::chmod(c.lands.c_str(), 0664), 0);
            }
            const fs::path link = folder / "ton.wav";
            fs::create_symlink(c.link_text, link);
            ASSERT_TRUE(writer.write(link.string(), "new"));
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(read_text(c.lands), "new");
            EXPECT_EQ(mode_of(c.lands), c.file_there ? 0664u : 0644u);
            EXPECT_EQ(names_in(folder), (std::vector<std::string>{"elsewhere", "second-link", "ton.wav"}));
            // Exactly one name may be here: the file written. A leftover temporary file would show
            // up, and so would real.wav if the link to later.wav had been followed wrongly.
            EXPECT_EQ(names_in(folder / "elsewhere"), std::vector<std::string>{c.lands.filename().string()});
            // fs::remove takes away the link itself and not what it names, so the file needs a
            // removal of its own.
            fs::remove(link);
            fs::remove(c.lands);
        }
    }
}

TEST_F(FileTargets, ALoopOfLinksIsNeverReplacedByAFile) {
    // a leads to b and b back to a, so following them never reaches a file. A writer that fell
    // back to the given name would put a regular file in place of the link, which the two checks
    // after the write would notice.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    for (const Writer& writer : writers) {
        EXPECT_FALSE(writer.write((folder / "a").string(), "new")) << writer.name;
        EXPECT_TRUE(fs::is_symlink(folder / "a"));
        EXPECT_EQ(names_in(folder), (std::vector<std::string>{"a", "b", "elsewhere"}));
    }
}

// A guarded database and its log, shared memory and rollback journal, by every name they can be
// given; a name that only begins like them may be written.
TEST_F(FileTargets, AGuardedDatabaseAndTheFilesBesideItAreNeverReplaced) {
    const fs::path database = folder / "data" / "journal.sqlite";
    fs::create_directories(database.parent_path());
    write_text(database, "database");
    write_text(folder / "data" / "journal.sqlite-wal", "log");
    write_text(folder / "data" / "journal.sqlite-shm", "shared");
    fs::create_symlink(folder / "data" / "journal.sqlite-wal", folder / "elsewhere" / "link");
    // A hard link shares no part of its path with the database and resolves to nothing else, so
    // only the identity of the file behind it can give it away.
    fs::create_hard_link(folder / "data" / "journal.sqlite-shm", folder / "elsewhere" / "hard");
    // This one points to a rollback journal that does not exist, so there is no file to compare
    // and only the name it leads to can tell.
    fs::create_symlink(folder / "data" / "journal.sqlite-journal", folder / "elsewhere" / "dangling");
    const std::vector<std::string> before = names_in(folder / "data");
    // The path starts from the current folder and keeps its ".." and "." steps, so comparing it as
    // text with the guarded path would find no match.
    const std::string relative =
        fs::relative(folder / "elsewhere", fs::current_path()).string() + "/../data/./journal.sqlite";
    guard_database_file(database.c_str());
    const std::string refused[] = {
        database.string(),
        relative,
        relative + "-wal",
        (folder / "elsewhere" / "link").string(),
        (folder / "elsewhere" / "hard").string(),
        (folder / "data" / "journal.sqlite-journal").string(),   // not there yet: SQLite would take it
        (folder / "elsewhere" / "dangling").string(),
        (folder / "elsewhere" / ".." / "data" / "journal.sqlite-shm").string(),
    };
    for (const Writer& writer : writers) {
        for (const std::string& target : refused) {
            SCOPED_TRACE(std::string(writer.name) + " into " + target);
            EXPECT_EQ(target_refusal(target.c_str()), TargetRefusal::guarded_database);
            EXPECT_FALSE(writer.write(target, "report"));
        }
        // A write through the dangling link would create journal.sqlite-journal and add a name to
        // this list.
        EXPECT_EQ(names_in(folder / "data"), before);
        EXPECT_EQ(read_text(database), "database");
        EXPECT_EQ(read_text(folder / "data" / "journal.sqlite-wal"), "log");
        EXPECT_EQ(read_text(folder / "data" / "journal.sqlite-shm"), "shared");
        EXPECT_TRUE(fs::is_symlink(folder / "elsewhere" / "dangling"));
        // "-walk" merely begins with "-wal", and the other name has the right ending but belongs
        // to a database nobody guarded.
        EXPECT_TRUE(writer.write((folder / "data" / "journal.sqlite-walk").string(), "beside"));
        EXPECT_TRUE(writer.write((folder / "data" / "other.sqlite-wal").string(), "another"));
        // Both files have to go, or the next writer's comparison with the names taken before would
        // fail.
        fs::remove(folder / "data" / "journal.sqlite-walk");
        fs::remove(folder / "data" / "other.sqlite-wal");
    }
}

// open_database guards the file it opens, also where it opens none.
TEST_F(FileTargets, EveryDatabaseOpenedIsGuarded) {
    const fs::path database = folder / "opened.sqlite";
    DatabaseState state = DatabaseState::open;
    // The database is closed again at once, and the checks below still expect a refusal: the guard
    // outlasts the connection.
    close_database(open_database(database.c_str(), DatabaseAccess::write, 0, state));
    EXPECT_EQ(state, DatabaseState::open);
    const fs::path missing = folder / "elsewhere" / "never.sqlite";
    // Opening for reading does not create the missing file, so there is no database, yet its name
    // must be guarded from then on.
    EXPECT_EQ(open_database(missing.c_str(), DatabaseAccess::read, 0, state), nullptr);
    for (const fs::path& target : {database, fs::path(database.string() + "-wal"), missing})
        EXPECT_EQ(target_refusal(target.c_str()), TargetRefusal::guarded_database) << target;
    // A neighbour in the same folder stays free, so the guard covers single files and not their
    // folder.
    EXPECT_EQ(target_refusal((folder / "report.pdf").c_str()), TargetRefusal::none);
}

}  // namespace
