// A journal of the first schema: read as it is, brought up to date with nothing lost when it is
// written, and left as it was when that cannot be done whole.
#include <string>
#include <vector>

#include "cli/program.h"
#include "journal/journal_fixture.h"
#include "paper/report.h"

namespace {

using namespace journal_test;

// The first schema's columns of every row, in their order.
std::vector<std::string> first_schema_rows(const fs::path& file) {
    std::vector<std::string> rows;
    for (const char* sql : {"SELECT id, name, created FROM players ORDER BY id",
                            "SELECT * FROM runs ORDER BY id",
                            "SELECT id, run, played, level, difficulty, task_id, question, result, seconds FROM tasks ORDER BY id"})
        for (const std::string& row : rows_of(file, sql)) rows.push_back(row);
    return rows;
}

TEST_F(JournalFileTest, AFileOfTheFirstSchemaIsReadWithoutAChange) {
    const std::string file = copy_of_first_schema();
    const std::string before = file_bytes(file);
    JournalRecords records;
    ASSERT_EQ(read_journal_store(file.c_str(), "Anna", "", records), StoreState::open);
    ASSERT_EQ(records.runs.size(), 2u);
    ASSERT_EQ(records.tasks.size(), 7u);
    EXPECT_EQ(records.tasks[3].question, "\"x\"; '\n");
    EXPECT_EQ(records.runs[0].totals.skipped, 1);
    for (const StoredTask& task : records.tasks) EXPECT_EQ(task.answer, "");
    std::vector<PlayerProfile> players;
    ASSERT_EQ(read_players(file.c_str(), players), StoreState::open);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].name, "Anna");
    EXPECT_EQ(players[2].name, "Zoë");
    EXPECT_EQ(players[1].avatar, 0);
    EXPECT_TRUE(players[1].settings.sound);
    EXPECT_FALSE(players[1].settings.helps);
    std::vector<ClassRow> table;
    ASSERT_EQ(read_class_table(file.c_str(), table), StoreState::open);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].tasks, 7);
    EXPECT_TRUE(file_bytes(file) == before) << "reading brings nothing up to date";
}

TEST_F(JournalFileTest, WritingBringsAFileOfTheFirstSchemaUpToDateWithNothingLost) {
    const std::string file = copy_of_first_schema();
    const std::vector<std::string> before = first_schema_rows(file);
    ASSERT_EQ(before.size(), 14u);
    ASSERT_EQ(open_journal_store(file.c_str()), StoreState::open);
    close_journal_store();
    EXPECT_EQ(rows_of(file, "PRAGMA user_version"), std::vector<std::string>{std::to_string(journal_version)});
    EXPECT_EQ(first_schema_rows(file), before);
    EXPECT_EQ(rows_of(file, "SELECT DISTINCT avatar, picture, read_aloud, helps, sound FROM players"),
              std::vector<std::string>{"0|∅|0|0|1"});
    EXPECT_EQ(rows_of(file, "SELECT count(*) FROM tasks WHERE answer IS NULL"), std::vector<std::string>{"8"});
    EXPECT_EQ(rows_of(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});

    // The file takes what the second schema holds, and reads back all of it.
    ASSERT_EQ(open_journal_store(file.c_str()), StoreState::open);
    long long run = 0;
    ASSERT_EQ(store_judged_tasks(run, {store_player("Anna", "2026-11-09 08:00:00"), "2026-11-09 08:00:01", 1, 1, 6},
                                 {{0, "2026-11-09 08:00:09", 1, 1, 1101, "\n 1 + 2 = ??", "falsch", 5, "4"}},
                                 {1, 0, 1, 0, "", ""}, 100),
              StoreState::open);
    close_journal_store();
    JournalRecords records;
    ASSERT_EQ(read_journal_store(file.c_str(), "Anna", "", records), StoreState::open);
    ASSERT_EQ(records.tasks.size(), 8u);
    EXPECT_EQ(records.tasks.back().answer, "4");
    EXPECT_EQ(records.runs.size(), 3u);
}

// The step fails at its last table: everything before it is undone, byte for byte.
TEST_F(JournalFileTest, AnUpgradeThatCannotBeMadeWholeLeavesTheFileAsItWas) {
    const std::string file = copy_of_first_schema();
    run_sql_on(file, "ALTER TABLE tasks ADD COLUMN answer TEXT");
    const std::string before = file_bytes(file);
    EXPECT_EQ(open_journal_store(file.c_str()), StoreState::corrupt);
    EXPECT_TRUE(file_bytes(file) == before);
    EXPECT_EQ(rows_of(file, "SELECT count(*) FROM pragma_table_info('players') WHERE name = 'avatar'"),
              std::vector<std::string>{"0"});
}

// Another program's file that bears the first schema's version: the game's start and the real
// program's report leave it byte for byte, and the report says what it is.
TEST_F(JournalFileTest, AnotherProgramsFileOfTheFirstVersionIsLeftByteForByte) {
    const fs::path file = folder / "zifflor" / "journal.sqlite";
    fs::create_directories(file.parent_path());
    run_sql_on(file, "CREATE TABLE notes(x); PRAGMA user_version=1");
    const std::string before = file_bytes(file);
    EXPECT_EQ(open_journal_store(file.c_str()), StoreState::corrupt);
    close_journal_store();
    const Outcome report = run_program("--bericht --spieler Anna --csv '" + (folder / "anna.csv").string() + "'",
                                       "XDG_DATA_HOME='" + folder.string() + "'");
    EXPECT_EQ(report.exit_code, 1);
    EXPECT_EQ(report.err, "zifflor: " + unreadable_journal(file.c_str(), StoreState::corrupt) + "\n");
    EXPECT_TRUE(file_bytes(file) == before);
    for (const char* beside : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(file.string() + beside)) << beside;
}

}  // namespace
