// What the journal's tests share: a folder of their own, the file of the first schema, files the
// journal must leave alone, and a look into a file through SQLite itself.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "journal/schema.h"
#include "journal/store.h"
#include "support/file_bytes.h"

namespace journal_test {

namespace fs = std::filesystem;


// A journal of the first schema as the store wrote it, with three players (one of them with
// quotes and SQL in its name, one without runs), three runs and eight tasks.
inline fs::path first_schema_fixture() {
    return fs::path(__FILE__).parent_path() / "fixtures" / "journal_version_1.sqlite";
}

// Every row a query yields, each row's columns as text joined by "|" (NULL as "∅").
inline std::vector<std::string> rows_of(const fs::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &select, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(select); ++column) {
            const unsigned char* value = sqlite3_column_text(select, column);
            row += (column ? "|" : "") + (value ? std::string(reinterpret_cast<const char*>(value)) : "∅");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

inline void run_sql_on(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A file the journal may read or not, but must never write.
struct Untouchable {
    const char* name;
    StoreState state;
    void (*make)(const fs::path& file);
};

inline void write_file(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline const std::vector<Untouchable>& untouchables() {
    static const std::vector<Untouchable> kinds = {
        {"damaged", StoreState::corrupt,
         [](const fs::path& file) { write_file(file, "SQLite format 3" + std::string(1, '\0') + std::string(5000, 'x')); }},
        {"cut short", StoreState::corrupt,
         [](const fs::path& file) {
             fs::copy_file(first_schema_fixture(), file);
             fs::resize_file(file, fs::file_size(file) / 2 + 100);
         }},
        {"another program's", StoreState::corrupt,
         [](const fs::path& file) { run_sql_on(file, "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT)"); }},
        {"another program's that bears the first version", StoreState::corrupt,
         [](const fs::path& file) { run_sql_on(file, "CREATE TABLE notes(x); PRAGMA user_version=1"); }},
        {"of a newer version", StoreState::newer,
         [](const fs::path& file) {
             fs::copy_file(first_schema_fixture(), file);
             run_sql_on(file, ("PRAGMA user_version=" + std::to_string(journal_version + 1)).c_str());
         }},
    };
    return kinds;
}

class JournalFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("journal_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "journal.sqlite").string();
    }
    void TearDown() override {
        close_journal_store();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The first schema's file as a journal of this test.
    std::string copy_of_first_schema(const char* name = "journal.sqlite") {
        const fs::path copy = folder / name;
        fs::copy_file(first_schema_fixture(), copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
        return copy.string();
    }
    fs::path folder;
    std::string path;
};

}  // namespace journal_test
