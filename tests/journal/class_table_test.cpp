// The class table: each player's totals, the time it last played and its weakest cell.
#include <string>
#include <vector>

#include "journal/journal_fixture.h"

namespace {

using namespace journal_test;

// One run of the player, its tasks' results "r", "f" or "s" each, a minute apart from begun
// (or from first_played).
void play_run(long long player, const char* begun, int level, int difficulty, const std::string& results,
              const char* first_played = nullptr) {
    std::vector<StoredTask> tasks;
    RunTotals totals;
    for (size_t i = 0; i < results.size(); ++i) {
        std::string played = first_played ? first_played : begun;
        played[15] = static_cast<char>('0' + i);   // "YYYY-MM-DD HH:M?"
        const char result = results[i];
        tasks.push_back({0, played, level, difficulty, level * 1000 + difficulty * 100 + 1, "q",
                         result == 'r' ? "richtig" : result == 'f' ? "falsch" : "übersprungen", 3,
                         result == 's' ? "" : "5"});
        ++totals.tasks;
        totals.right += result == 'r';
        totals.wrong += result == 'f';
        totals.skipped += result == 's';
    }
    long long run = 0;
    ASSERT_EQ(store_judged_tasks(run, {player, begun, level, difficulty, 12}, tasks, totals, 100), StoreState::open);
}

TEST_F(JournalFileTest, TheClassTableHoldsEveryPlayerWithItsTotalsAndWeakestCell) {
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    const long long ben = store_player("Ben", "2026-11-01 08:00:00");
    const long long anna = store_player("Anna", "2026-11-01 08:00:00");
    store_player("Carla", "2026-11-01 08:00:00");
    play_run(anna, "2026-11-02 10:00:00", 2, 1, "rrrrrrrrff");
    play_run(anna, "2026-11-03 10:00:00", 3, 2, "rfs");
    play_run(anna, "2026-11-04 10:00:00", 2, 1, "rr");
    // Two cells of a half right each: the one played more is the weaker.
    play_run(ben, "2026-11-02 09:00:00", 1, 1, "rf");
    play_run(ben, "2026-11-02 09:10:00", 1, 2, "rrff");
    // A run begun earlier but played to a later time, as two PCs' runs merged may be.
    play_run(ben, "2026-11-02 09:20:00", 2, 1, "r", "2026-11-02 09:50:00");
    play_run(ben, "2026-11-02 09:30:00", 2, 1, "r");
    close_journal_store();

    std::vector<ClassRow> rows;
    ASSERT_EQ(read_class_table(path.c_str(), rows), StoreState::open);
    ASSERT_EQ(rows.size(), 3u);
    const ClassRow& a = rows[0];
    EXPECT_EQ(a.name, "Anna");
    EXPECT_EQ(a.player, anna);
    EXPECT_EQ(a.tasks, 15);
    EXPECT_EQ(a.right, 11);
    EXPECT_EQ(a.wrong, 3);
    EXPECT_EQ(a.skipped, 1);
    EXPECT_EQ(a.last_played, "2026-11-04 10:01:00");
    EXPECT_EQ(a.weakest_level, 3);
    EXPECT_EQ(a.weakest_difficulty, 2);
    EXPECT_EQ(a.weakest_tasks, 3);
    EXPECT_EQ(a.weakest_right, 1);
    const ClassRow& b = rows[1];
    EXPECT_EQ(b.name, "Ben");
    EXPECT_EQ(b.tasks, 8);
    EXPECT_EQ(b.last_played, "2026-11-02 09:50:00");
    EXPECT_EQ(b.weakest_level, 1);
    EXPECT_EQ(b.weakest_difficulty, 2);
    EXPECT_EQ(b.weakest_tasks, 4);
    const ClassRow& c = rows[2];
    EXPECT_EQ(c.name, "Carla");
    EXPECT_EQ(c.tasks, 0);
    EXPECT_EQ(c.last_played, "");
    EXPECT_EQ(c.weakest_level, 0);
}

// Runs of an edited journal with numbers no count holds, or a level no game has: read past, the
// player's other runs counted as before.
TEST_F(JournalFileTest, TheClassTableReadsPastRunsWithNumbersNoCountHolds) {
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    const long long anna = store_player("Anna", "2026-11-01 08:00:00");
    play_run(anna, "2026-11-02 10:00:00", 2, 1, "rrf");
    for (const char* begun : {"2026-11-03 10:00:00", "2026-11-04 10:00:00", "2026-11-05 10:00:00"})
        play_run(anna, begun, 3, 1, "rr");
    close_journal_store();
    run_sql_on(path, "UPDATE runs SET tasks = 9223372036854775807, right = 9223372036854775807"
                     " WHERE started = '2026-11-03 10:00:00';"
                     "UPDATE runs SET right = -5 WHERE started = '2026-11-04 10:00:00';"
                     "UPDATE runs SET level = 4294967299 WHERE started = '2026-11-05 10:00:00'");
    std::vector<ClassRow> rows;
    ASSERT_EQ(read_class_table(path.c_str(), rows), StoreState::open);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tasks, 3);
    EXPECT_EQ(rows[0].right, 2);
    EXPECT_EQ(rows[0].weakest_level, 2);
}

}  // namespace
