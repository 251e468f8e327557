// Another PC's journal merged in: new players added, a player of the same name given the runs it
// lacks with their tasks, nothing overwritten, nothing twice; a source it cannot read changes nothing.
#include <string>
#include <vector>

#include "journal/journal_fixture.h"

namespace {

using namespace journal_test;

// The eight bytes every PNG file starts with, then plain text. That is enough for save_player to
// take it as a picture, and the text makes it easy to tell apart.
const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "Bens Bild";

// Takes the profile by value on purpose: save_player writes the new id into the copy, so the
// caller's profile stays without one. SetUp can then store the same Anna in a second file, where
// an id from the first could be unknown or belong to someone else.
void store(const std::string& file, PlayerProfile player) {
    StoreState state = StoreState::open;
    std::string problem;
    ASSERT_TRUE(save_player(file.c_str(), player, state, problem)) << problem;
}

// Gives 0 if the file holds no player of that name. Ids belong to one file, so they have to be
// looked up in the file they are used with.
long long id_of(const std::string& file, const char* name) {
    std::vector<PlayerProfile> players;
    EXPECT_EQ(read_players(file.c_str(), players), StoreState::open);
    for (const PlayerProfile& player : players)
        if (player.name == name) return player.id;
    return 0;
}

// A run with one task per answer ("" for a skipped one).
void add_run(const std::string& file, const char* name, const char* begun, const std::vector<std::string>& answers) {
    // The open store is shared state without a handle. It has to be closed again at the end, so
    // that the next call can open the other file.
    ASSERT_EQ(open_journal_store(file.c_str()), StoreState::open);
    std::vector<StoredTask> tasks;
    RunTotals totals;
    for (const std::string& answer : answers) {
        // Each task bears the time the run began. An empty answer makes it a skipped one, any
        // other a wrong one: {"12 ; 5", ""} gives two tasks, one wrong and one skipped.
        tasks.push_back({0, begun, 4, 2, 4201, std::string("\n Aufgabe ") + name, answer.empty() ? "übersprungen" : "falsch",
                         6, answer});
        ++totals.tasks;
        (answer.empty() ? totals.skipped : totals.wrong) += 1;
    }
    // A text of its own, so the test can see that a merge takes over how a run ended.
    totals.ended = "abgebrochen";
    long long run = 0;
    ASSERT_EQ(store_judged_tasks(run, {id_of(file, name), begun, 4, 2, 12}, tasks, totals, 100), StoreState::open);
    close_journal_store();
}

// Sets up two journals that overlap in part. Anna is in both with one run in common, the other
// journal has a second run of hers, and Ben with his run is there alone.
class MergeTest : public JournalFileTest {
protected:
    void SetUp() override {
        // Has to come first: it makes the folder and sets the path that the rest builds on.
        JournalFileTest::SetUp();
        other = (folder / "other.sqlite").string();
        PlayerProfile anna;
        anna.name = "Anna";
        anna.avatar = 5;
        anna.settings.helps = true;
        store(path, anna);
        add_run(path, "Anna", "2026-11-02 10:00:00", {"7"});
        // The other journal's Anna gets another face and other settings, so a merge that overwrote
        // the player here would show.
        anna.avatar = 9;
        anna.settings = {true, false, false};
        store(other, anna);
        PlayerProfile ben;
        ben.name = "Ben";
        ben.picture_png = png;
        ben.settings.read_aloud = true;
        store(other, ben);
        // The same player and the same start as the run in the first journal: this is the one the
        // merge must recognise.
        add_run(other, "Anna", "2026-11-02 10:00:00", {"7"});
        add_run(other, "Anna", "2026-11-03 11:00:00", {"12 ; 5", ""});
        // Begun at the very moment of Anna's second run, yet a run of its own. A start time tells
        // runs apart only within one player.
        add_run(other, "Ben", "2026-11-03 11:00:00", {"Quadrat"});
    }
    std::string other;
};

TEST_F(MergeTest, NewPlayersAreAddedAndAPlayerOfTheSameNameGetsTheRunsItLacks) {
    MergeCounts counts;
    // Both begin with a state that is not expected, so finding them open shows that the merge has
    // set them.
    StoreState state = StoreState::cannot_open, from_state = StoreState::cannot_open;
    const std::string source_before = file_bytes(other);
    ASSERT_TRUE(merge_journal(path.c_str(), other.c_str(), counts, state, from_state));
    EXPECT_EQ(state, StoreState::open);
    EXPECT_EQ(from_state, StoreState::open);
    // Ben is added and Anna merged. The two runs are Anna's second and Ben's, with 2 + 1 = 3
    // tasks; Anna's first run is the one already there.
    EXPECT_EQ(counts.players_added, 1);
    EXPECT_EQ(counts.players_merged, 1);
    EXPECT_EQ(counts.runs_added, 2);
    EXPECT_EQ(counts.runs_already_there, 1);
    EXPECT_EQ(counts.tasks_added, 3);
    EXPECT_TRUE(file_bytes(other) == source_before) << "the source is only read";

    std::vector<PlayerProfile> players;
    ASSERT_EQ(read_players(path.c_str(), players), StoreState::open);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].avatar, 5) << "a player here keeps its own picture and settings";
    EXPECT_TRUE(players[0].settings.helps);
    EXPECT_FALSE(players[0].settings.read_aloud);
    EXPECT_EQ(players[1].picture_png, png);
    EXPECT_TRUE(players[1].settings.read_aloud);
    JournalRecords records;
    ASSERT_EQ(read_journal_store(path.c_str(), "Anna", "", records), StoreState::open);
    ASSERT_EQ(records.runs.size(), 2u);
    EXPECT_EQ(records.runs[1].started, "2026-11-03 11:00:00");
    EXPECT_EQ(records.runs[1].totals.tasks, 2);
    EXPECT_EQ(records.runs[1].totals.ended, "abgebrochen");
    // One task of the run that was here before and two of the merged one, so tasks[1] is the first
    // that came over.
    ASSERT_EQ(records.tasks.size(), 3u);
    EXPECT_EQ(records.tasks[1].answer, "12 ; 5");
    // The task must point to the id its run has in this journal.
    EXPECT_EQ(records.tasks[1].run, records.runs[1].id);
    // Looks at the column itself, as the records read above would not show whether the answer is
    // NULL or an empty text.
    EXPECT_EQ(rows_of(path, "SELECT count(*) FROM tasks WHERE answer IS NULL"), std::vector<std::string>{"1"})
        << "a skipped task still gave no answer";
    ASSERT_EQ(read_journal_store(path.c_str(), "Ben", "", records), StoreState::open);
    ASSERT_EQ(records.tasks.size(), 1u);
    EXPECT_EQ(records.tasks[0].answer, "Quadrat");

    // The same journal once more, and the journal into itself: nothing twice.
    const std::vector<std::string> tasks_before = rows_of(path, "SELECT * FROM tasks ORDER BY id");
    // The same counts are passed again, still holding the first merge's numbers. They must start
    // anew, or the sum below would be 6 instead of 0 (1 player, 2 runs, 3 tasks).
    ASSERT_TRUE(merge_journal(path.c_str(), other.c_str(), counts, state, from_state));
    EXPECT_EQ(counts.players_added + counts.runs_added + counts.tasks_added, 0);
    // All of the other journal's runs now: two of Anna's and one of Ben's.
    EXPECT_EQ(counts.runs_already_there, 3);
    ASSERT_TRUE(merge_journal(path.c_str(), path.c_str(), counts, state, from_state));
    EXPECT_EQ(counts.runs_added, 0);
    EXPECT_EQ(rows_of(path, "SELECT * FROM tasks ORDER BY id"), tasks_before);
}

TEST_F(MergeTest, AJournalOfTheFirstSchemaMergesIntoANewOne) {
    // Neither the file nor its folder exists yet; the merge has to make both.
    const std::string fresh = (folder / "fresh" / "journal.sqlite").string();
    const std::string old = copy_of_first_schema("old.sqlite");
    const std::string before = file_bytes(old);
    MergeCounts counts;
    StoreState state = StoreState::cannot_open, from_state = StoreState::cannot_open;
    ASSERT_TRUE(merge_journal(fresh.c_str(), old.c_str(), counts, state, from_state));
    EXPECT_EQ(counts.players_added, 3);
    EXPECT_EQ(counts.runs_added, 3);
    EXPECT_EQ(counts.tasks_added, 8);
    EXPECT_TRUE(file_bytes(old) == before);
    // The extra parentheses keep the macro from splitting the list at its commas. The name with
    // quotes and SQL in it must arrive as plain text.
    EXPECT_EQ(rows_of(fresh, "SELECT name, avatar, read_aloud, helps, sound FROM players ORDER BY id"),
              (std::vector<std::string>{"Anna|0|0|0|1", "Bob'); DROP TABLE players;-- \"Ä\"|0|0|0|1", "Zoë|0|0|0|1"}));
    // Compares the texts in the order of their ids, so the tasks must also keep their order.
    EXPECT_EQ(rows_of(fresh, "SELECT question, result FROM tasks ORDER BY id"),
              rows_of(old, "SELECT question, result FROM tasks ORDER BY id"));
}

// A source that cannot be read, or a journal that may not be written: both stay as they were.
TEST_F(MergeTest, NothingChangesWhenEitherJournalCannotBeUsed) {
    const std::string before = file_bytes(path);
    MergeCounts counts;
    StoreState state = StoreState::cannot_open, from_state = StoreState::open;
    for (const Untouchable& kind : untouchables()) {
        SCOPED_TRACE(kind.name);
        const std::string source = (folder / "bad.sqlite").string();
        // Some kinds are made with copy_file, which fails if the file is already there, so the one
        // from the round before has to go first.
        fs::remove(source);
        kind.make(source);
        const std::string source_before = file_bytes(source);
        // First the unusable file as the source: its state is reported in from_state, while state
        // says that the journal here is fine.
        EXPECT_FALSE(merge_journal(path.c_str(), source.c_str(), counts, state, from_state));
        EXPECT_EQ(from_state, kind.state);
        EXPECT_EQ(state, StoreState::open);
        EXPECT_TRUE(file_bytes(path) == before);
        EXPECT_TRUE(file_bytes(source) == source_before);

        // Now with the roles swapped. The good journal is the source, so the file's state must
        // turn up in state instead.
        EXPECT_FALSE(merge_journal(source.c_str(), other.c_str(), counts, state, from_state));
        EXPECT_EQ(state, kind.state);
        EXPECT_EQ(from_state, StoreState::open);
        EXPECT_TRUE(file_bytes(source) == source_before);
        EXPECT_EQ(counts.runs_added, 0);
    }
    // A name the game never stores, after a player that merges well: the source is not the game's.
    run_sql_on(other, "INSERT INTO players(name, created) VALUES('Zoe' || char(10) || 'x', '2026-11-01 08:00:00')");
    EXPECT_FALSE(merge_journal(path.c_str(), other.c_str(), counts, state, from_state));
    EXPECT_EQ(from_state, StoreState::corrupt);
    EXPECT_EQ(state, StoreState::open);
    EXPECT_TRUE(file_bytes(path) == before);
    // A missing source is an error here, unlike in read_players, which takes a missing journal for
    // an empty one.
    EXPECT_FALSE(merge_journal(path.c_str(), (folder / "none.sqlite").c_str(), counts, state, from_state));
    EXPECT_EQ(from_state, StoreState::cannot_open);
    EXPECT_TRUE(file_bytes(path) == before);
}

}  // namespace
