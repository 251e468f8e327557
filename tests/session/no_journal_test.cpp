// A game without a player keeps no journal, and SQLite, which only a journal needs, is never
// mapped: the library is opened with the first database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "journal/store.h"
#include "session/built_media.h"
#include "support/player.h"

namespace {

bool sqlite_mapped() {
    std::ifstream maps("/proc/self/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("libc.so"), std::string::npos) << "the maps are read";
    return text.find("libsqlite3") != std::string::npos;
}

class NoJournal : public BuiltMediaSession {};

TEST_F(NoJournal, ARunWithoutAPlayerNeverMapsSqliteAndTheFirstJournalDoes) {
    ASSERT_FALSE(sqlite_mapped()) << "mapped before the game began";
    PlayerSession session = silent_run(1, 1, 3);
    play_session(session);
    EXPECT_EQ(session.runs_done, 1);
    EXPECT_FALSE(sqlite_mapped());

    const std::filesystem::path journal = std::filesystem::path(testing::TempDir()) / "no_journal" / "journal.sqlite";
    std::filesystem::remove_all(journal.parent_path());
    EXPECT_EQ(open_journal_store(journal.c_str()), StoreState::open);
    close_journal_store();
    EXPECT_TRUE(sqlite_mapped());
    std::filesystem::remove_all(journal.parent_path());
}

}  // namespace
