// The journal store: what it writes reads back, a task and its totals are kept together, and a
// database it may not write is found so before anything is written.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "journal/store.h"
#include "toolkit/testing.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {


class JournalStoreTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) / ("store_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        path = (folder / "deeper" / "journal.sqlite").string();
    }
    void TearDown() override {
        close_journal_store();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    std::string path;
};

StoredTask task_of(long long run, const char* played, int id, const char* question, const char* result) {
    return {run, played, id / 1000, id / 100 % 10, id, question, result, 4, ""};
}

TEST_F(JournalStoreTest, WhatIsWrittenReadsBackForItsPlayerFromAGivenDay) {
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open) << "the file and its folders are made";
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << "a child's results for its own user alone";
    const long long anna = store_player("Anna", "2026-03-01 10:00:00");
    const long long ben = store_player("Ben", "2026-03-01 10:00:00");
    EXPECT_EQ(store_player("Anna", "2026-03-02 10:00:00"), anna) << "a known player keeps its id";
    ASSERT_NE(anna, ben);
    const long long first = store_run({anna, "2026-03-01 10:00:05", 2, 1, 12});
    const long long second = store_run({anna, "2026-03-04 09:00:00", 3, 2, 12});
    const long long bens = store_run({ben, "2026-03-04 09:00:00", 1, 1, 12});
    ASSERT_TRUE(store_task(task_of(first, "2026-03-01 10:00:09", 2101, "\n 3 + 4 = ??", "richtig"), {1, 1, 0, 0, "", ""}));
    ASSERT_TRUE(store_task(task_of(second, "2026-03-04 09:00:07", 3203, "\"x\"; '\n", "falsch"), {1, 0, 1, 0, "", ""}));
    ASSERT_TRUE(store_task(task_of(bens, "2026-03-04 09:00:09", 1101, "1 + 1", "richtig"), {1, 1, 0, 0, "", ""}));
    ASSERT_TRUE(store_run_totals(second, {1, 0, 1, 0, "", "abgebrochen"}));
    close_journal_store();

    JournalRecords records;
    ASSERT_EQ(read_journal_store(path.c_str(), "Anna", "", records), StoreState::open);
    EXPECT_TRUE(records.player_known);
    ASSERT_EQ(records.runs.size(), 2u);
    ASSERT_EQ(records.tasks.size(), 2u);
    EXPECT_EQ(records.tasks[1].question, "\"x\"; '\n");
    EXPECT_EQ(records.tasks[1].task_id, 3203);
    EXPECT_EQ(records.tasks[1].level, 3);
    EXPECT_EQ(records.tasks[1].result, "falsch");
    EXPECT_EQ(records.runs[1].totals.ended, "abgebrochen");
    EXPECT_EQ(records.runs[0].planned, 12);

    ASSERT_EQ(read_journal_store(path.c_str(), "Anna", "2026-03-02", records), StoreState::open);
    ASSERT_EQ(records.tasks.size(), 1u);
    EXPECT_EQ(records.tasks[0].task_id, 3203);
    EXPECT_EQ(records.runs.size(), 1u);
    // A run begun before midnight counts from the day its tasks were played.
    ASSERT_EQ(read_journal_store(path.c_str(), "Anna", "2026-03-01 10:00:07", records), StoreState::open);
    ASSERT_EQ(records.tasks.size(), 2u);
    ASSERT_EQ(records.runs.size(), 2u);
    EXPECT_EQ(records.runs[0].id, first);

    ASSERT_EQ(read_journal_store(path.c_str(), "Carla", "", records), StoreState::open);
    EXPECT_FALSE(records.player_known);
    EXPECT_EQ(read_journal_store((folder / "none.sqlite").c_str(), "Anna", "", records), StoreState::cannot_open);
}

// A run that does not exist takes no totals: the task written with them is not kept either.
TEST_F(JournalStoreTest, ATaskAndItsRunTotalsAreKeptTogetherOrNotAtAll) {
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    const long long anna = store_player("Anna", "2026-03-01 10:00:00");
    const long long run = store_run({anna, "2026-03-01 10:00:05", 1, 1, 12});
    EXPECT_FALSE(store_task(task_of(run + 7, "2026-03-01 10:00:09", 1101, "q", "richtig"), {1, 1, 0, 0, "", ""}));
    EXPECT_TRUE(store_task(task_of(run, "2026-03-01 10:00:09", 1101, "q", "richtig"), {1, 1, 0, 0, "", ""}));
    close_journal_store();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM tasks", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1) << "the task whose totals failed is not kept";
    sqlite3_finalize(count);
    sqlite3_close(db);
    JournalRecords records;
    ASSERT_EQ(read_journal_store(path.c_str(), "Anna", "", records), StoreState::open);
    EXPECT_EQ(records.tasks.size(), 1u);
    ASSERT_EQ(records.runs.size(), 1u);
    EXPECT_EQ(records.runs[0].totals.tasks, 1);
}

// The parents' window removes the child the game is playing: the game's next write fails
// whole, leaving no task or run behind without its player.
TEST_F(JournalStoreTest, APlayerRemovedWhileItPlaysGetsNothingMoreStored) {
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    const long long anna = store_player("Anna", "2026-03-01 10:00:00");
    long long run = 0;
    const StoredRun begun{anna, "2026-03-01 10:00:05", 1, 1, 12};
    const std::vector<StoredTask> task = {task_of(0, "2026-03-01 10:00:09", 1101, "q", "richtig")};
    ASSERT_EQ(store_judged_tasks(run, begun, task, {1, 1, 0, 0, "", ""}, 100), StoreState::open);
    ASSERT_EQ(remove_player(path.c_str(), anna), StoreState::open);
    EXPECT_NE(store_judged_tasks(run, begun, task, {2, 2, 0, 0, "", ""}, 100), StoreState::open);
    long long next_run = 0;
    EXPECT_NE(store_judged_tasks(next_run, begun, task, {1, 1, 0, 0, "", ""}, 100), StoreState::open);
    EXPECT_EQ(next_run, 0);
    close_journal_store();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT (SELECT count(*) FROM runs) + (SELECT count(*) FROM tasks)", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

// Reading leaves a database as it was, even one it cannot read.
TEST_F(JournalStoreTest, ReadingNeverChangesTheFile) {
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    store_player("Anna", "2026-03-01 10:00:00");
    close_journal_store();
    const std::string before = file_bytes(path);
    JournalRecords records;
    EXPECT_EQ(read_journal_store(path.c_str(), "Anna", "", records), StoreState::open);
    EXPECT_EQ(file_bytes(path), before);

    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(5000, 'z');
    EXPECT_EQ(read_journal_store(path.c_str(), "Anna", "", records), StoreState::corrupt);
    EXPECT_EQ(file_bytes(path), std::string(5000, 'z'));
}

// A read-only database as the system sees it, for a user without root rights (root may write
// whatever the permission bits say). The child reports what the store found.
TEST_F(JournalStoreTest, AFileTheUserMayNotWriteIsReadOnly) {
    // The test's own temporary folder is closed to other users: this one lies where they may look.
    char open_folder[] = "/tmp/zifflor-store-XXXXXX";
    ASSERT_NE(mkdtemp(open_folder), nullptr);
    folder = open_folder;
    path = (folder / "deeper" / "journal.sqlite").string();
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    close_journal_store();
    // Folder and file belong to root; the plain user may write neither, or the folder alone.
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_exec | fs::perms::group_read |
                               fs::perms::others_exec | fs::perms::others_read;
    fs::permissions(folder, readable);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become a plain user";
    for (const fs::perms deeper : {readable, fs::perms::all}) {
        fs::permissions(fs::path(path).parent_path(), deeper);
        const std::string before = file_bytes(path);
        const pid_t child = fork();
        if (child == 0) {
            const uid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(9);
            _exit(static_cast<int>(open_journal_store(path.c_str())));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(StoreState::read_only));
        EXPECT_TRUE(file_bytes(path) == before);
        EXPECT_FALSE(fs::exists(path + "-wal"));
    }
}

}  // namespace
