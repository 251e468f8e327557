// The real program's files (the report's CSV and PDF, a worksheet, the preview's picture and
// words) where they land: never over the journal or the files SQLite keeps beside it, by any
// name; over a file a link names, keeping its mode; never over a write-protected file.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/program.h"
#include "journal/store.h"
#include "support/test_folder.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

// Each command that writes a file, the file's name to follow.
const char* const commands[] = {
    "--bericht --spieler Anna --csv",
    "--bericht --spieler Anna --pdf",
    "--worksheet 1 1 --count 2 --pdf",
    "--preview 1101 --random 3,4 --png",
    "--preview 1101 --random 3,4 --speak",
};

constexpr int tasks_written = 3;

struct FileState {
    bool exists = false;
    ino_t inode = 0;
    mode_t mode = 0;
    std::string bytes;
};
FileState state_of(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};
    return {true, info.st_ino, info.st_mode, file_bytes(path.string())};
}

// How many tasks a journal file holds, read as SQLite reads it; -1 when it holds no task table.
int tasks_in(const fs::path& journal) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(journal.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM tasks", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

class Targets : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        home = fresh_test_folder("zifflor_targets_");
        for (const char* folder : {"zifflor", "other"}) fs::create_directory(home / folder);
    }
    void TearDown() override { fs::remove_all(home); }

    fs::path journal() const { return home / "zifflor" / "journal.sqlite"; }

    // The command with the target last, started in the folder named, on the journal of home.
    Outcome run_into(const char* command, const std::string& target, const fs::path& working = fs::path()) {
        const fs::path folder = working.empty() ? home : working;
        return run_command("cd '" + folder.string() + "' && env XDG_DATA_HOME='" + home.string() + "' '" +
                           program_path() + "' " + command + " '" + target + "'");
    }

    // Anna's tasks written by the game's own journal writer in a child process, killed before it
    // could close the journal: its commits are all in the write-ahead log.
    void write_tasks_and_kill_the_writer() {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            bool stored = open_journal_store(journal().c_str()) == StoreState::open;
            const long long anna = store_player("Anna", "2027-01-02 09:00:00");
            const long long run = store_run({anna, "2027-01-02 09:00:00", 1, 1, tasks_written});
            RunTotals totals;
            for (int i = 1; i <= tasks_written; ++i) {
                ++totals.tasks;
                ++totals.right;
                stored = stored && store_task({run, "2027-01-02 09:00:0" + std::to_string(i), 1, 1, 1101,
                                               "\n\n 1 + " + std::to_string(i) + " = ??", "richtig", 4, ""},
                                              totals);
            }
            const char said = stored ? 'y' : 'n';
            if (::write(ready[1], &said, 1) != 1) _exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char said = 0;
        EXPECT_EQ(::read(ready[0], &said, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(said, 'y');
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    fs::path home;
};

TEST_F(Targets, NoCommandReplacesTheJournalOrItsLogByAnyName) {
    write_tasks_and_kill_the_writer();
    const fs::path folder = journal().parent_path();
    const fs::path log = folder / "journal.sqlite-wal";
    const fs::path shared = folder / "journal.sqlite-shm";
    // The tasks are in the log alone: the main file without it holds none.
    ASSERT_GT(fs::file_size(log), 0u);
    fs::create_directories(home / "main-alone");
    fs::copy_file(journal(), home / "main-alone" / "journal.sqlite");
    ASSERT_LE(tasks_in(home / "main-alone" / "journal.sqlite"), 0);

    fs::create_symlink(log, home / "other" / "link-to-the-log.csv");
    fs::create_hard_link(log, home / "other" / "hard-link-to-the-log.csv");
    struct Target {
        const char* name;
        std::string path;
        fs::path working;             // where the program starts; home when empty
    };
    const std::vector<Target> targets = {
        {"the log", log.string(), {}},
        {"a link to the log", (home / "other" / "link-to-the-log.csv").string(), {}},
        {"a hard link to the log", (home / "other" / "hard-link-to-the-log.csv").string(), {}},
        {"the log through ..", "../zifflor/./journal.sqlite-wal", home / "other"},
        {"the log by a relative name", "journal.sqlite-wal", folder},
        {"the journal itself", (home / "other" / ".." / "zifflor" / "journal.sqlite").string(), {}},
        {"its shared memory", shared.string(), {}},
        {"its rollback journal, not there yet", (folder / "journal.sqlite-journal").string(), {}},
    };
    const FileState main_before = state_of(journal()), log_before = state_of(log), shared_before = state_of(shared);
    for (const char* command : commands) {
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(command) + " into " + target.name);
            const Outcome run = run_into(command, target.path, target.working);
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_TRUE(run.err.starts_with("zifflor: ")) << run.err;
            EXPECT_TRUE(run.err.ends_with(" ist das Tagebuch selbst oder gehört zu ihm und wird nicht überschrieben\n"))
                << run.err;
            EXPECT_TRUE(state_of(log).bytes == log_before.bytes);
            EXPECT_EQ(state_of(log).inode, log_before.inode);
            EXPECT_TRUE(state_of(journal()).bytes == main_before.bytes);
            EXPECT_EQ(state_of(shared).inode, shared_before.inode);
            EXPECT_TRUE(fs::is_symlink(home / "other" / "link-to-the-log.csv"));
            EXPECT_FALSE(fs::exists(folder / "journal.sqlite-journal"));
        }
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"journal.sqlite", "journal.sqlite-shm", "journal.sqlite-wal"}));
    // Every task is still there, and the report finds them.
    const Outcome report = run_into(commands[0], (home / "other" / "bericht.csv").string());
    EXPECT_EQ(report.exit_code, 0) << report.err;
    EXPECT_EQ(report.out, (home / "other" / "bericht.csv").string() + ": 3 Aufgaben\n");
    EXPECT_EQ(tasks_in(journal()), tasks_written);
}

// An existing file keeps its mode, a write-protected one is refused and stays, and a link stays
// a link with the file it names replaced.
TEST_F(Targets, EveryCommandKeepsAFilesModeRefusesAProtectedOneAndWritesThroughALink) {
    ASSERT_EQ(open_journal_store(journal().c_str()), StoreState::open);
    const long long anna = store_player("Anna", "2027-01-02 09:00:00");
    const long long run = store_run({anna, "2027-01-02 09:00:00", 1, 1, 1});
    ASSERT_TRUE(store_task({run, "2027-01-02 09:00:05", 1, 1, 1101, "\n\n 1 + 1 = ??", "falsch", 4, "3"}, {1, 0, 1, 0, "", ""}));
    close_journal_store();
    const fs::path shared = home / "other" / "geteilt";
    const fs::path locked = home / "other" / "schreibgeschützt";
    const fs::path real = home / "zifflor-dateien" / "echt";
    const fs::path link = home / "other" / "verweis";
    fs::create_directories(real.parent_path());
    fs::create_symlink(real, link);
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        for (const fs::path& file : {shared, locked, real}) std::ofstream(file) << "old";
        fs::permissions(shared, fs::perms(0640));
        fs::permissions(locked, fs::perms(0444));
        fs::permissions(real, fs::perms(0664));

        Outcome outcome = run_into(command, shared.string());
        EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
        EXPECT_NE(file_bytes(shared.string()), "old");
        EXPECT_EQ(state_of(shared).mode & 07777, 0640u);

        outcome = run_into(command, locked.string());
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_NE(outcome.err.find("zifflor: " + locked.string() + " ist schreibgeschützt und wird nicht überschrieben\n"),
                  std::string::npos)
            << outcome.err;
        EXPECT_EQ(file_bytes(locked.string()), "old");

        outcome = run_into(command, link.string());
        EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(file_bytes(real.string()), "old");
        EXPECT_EQ(state_of(real).mode & 07777, 0664u);
        EXPECT_EQ(std::distance(fs::directory_iterator(home / "other"), fs::directory_iterator()), 3);
        EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()), 1);
        fs::permissions(locked, fs::perms(0644));
    }
}

}  // namespace
