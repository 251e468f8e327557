// The players as the parents' window keeps them: made, changed, refused, counted and removed,
// and every file the journal must not write left as it is.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "journal/journal_fixture.h"

namespace {

using namespace journal_test;

// The PNG signature and some text, 25 bytes in all. It is no real image, but save_player accepts
// it; the size cases below build on it.
const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of a picture";

// Leaves the id unset, which makes save_player add a new player, and the settings at their
// defaults, with sound on.
PlayerProfile profile(const char* name, int avatar = 0, const std::string& picture = "") {
    PlayerProfile player;
    player.name = name;
    player.avatar = avatar;
    player.picture_png = picture;
    return player;
}

TEST_F(JournalFileTest, APlayerIsStoredAndChangedWithItsPictureAndSettings) {
    // A zero byte in the middle shows that a picture is kept by its length and not cut at the
    // first zero. It is added as a string of its own because a literal would end there.
    PlayerProfile anna = profile("Anna", 0, png + std::string(1, '\0') + "after a zero byte");
    // In the order read_aloud, helps, sound; each differs from or matches a check further down.
    anna.settings = {true, true, false};
    StoreState state = StoreState::cannot_open;
    std::string problem;
    ASSERT_TRUE(save_player(path.c_str(), anna, state, problem)) << problem;
    EXPECT_EQ(state, StoreState::open);
    // save_player writes the new player's id back into the profile. The later save relies on it to
    // change this player instead of adding another.
    EXPECT_NE(anna.id, 0);
    PlayerProfile ben = profile("Ben", 17);
    ASSERT_TRUE(save_player(path.c_str(), ben, state, problem)) << problem;
    // Exactly these two bits: a journal the store makes is readable and writable for its owner and
    // for nobody else.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    std::vector<PlayerProfile> players;
    ASSERT_EQ(read_players(path.c_str(), players), StoreState::open);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].id, anna.id);
    EXPECT_EQ(players[0].picture_png, anna.picture_png);
    EXPECT_TRUE(players[0].settings.read_aloud);
    EXPECT_TRUE(players[0].settings.helps);
    EXPECT_FALSE(players[0].settings.sound);
    EXPECT_EQ(players[1].avatar, 17);
    EXPECT_EQ(players[1].picture_png, "");
    EXPECT_TRUE(players[1].settings.sound);

    // Renamed, its picture taken away, its settings changed: the same player still.
    anna.name = "Anna-Lena";
    // An empty picture means none. The id stays as it was, and by it the save finds the player
    // despite the new name.
    anna.picture_png.clear();
    anna.avatar = 3;
    anna.settings = {false, true, true};
    ASSERT_TRUE(save_player(path.c_str(), anna, state, problem)) << problem;
    ASSERT_EQ(read_players(path.c_str(), players), StoreState::open);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].name, "Anna-Lena");
    EXPECT_EQ(players[0].id, anna.id);
    EXPECT_EQ(players[0].picture_png, "");
    EXPECT_EQ(players[0].avatar, 3);
    EXPECT_FALSE(players[0].settings.read_aloud);
    // Anna's picture that was taken away and Ben's that never was: both are stored as NULL, not as
    // an empty value.
    EXPECT_EQ(rows_of(path, "SELECT count(*) FROM players WHERE picture IS NULL"), std::vector<std::string>{"2"});
    // Keeping its own name is no clash.
    ASSERT_TRUE(save_player(path.c_str(), anna, state, problem)) << problem;
}

TEST_F(JournalFileTest, APlayerThatCannotBeStoredIsRefusedWithAGermanLine) {
    PlayerProfile anna = profile("Anna");
    StoreState state = StoreState::cannot_open;
    std::string problem;
    ASSERT_TRUE(save_player(path.c_str(), anna, state, problem));
    // The label for the trace, the player to refuse, and how the message must begin; the rest of
    // the line is left open.
    struct Case {
        const char* what;
        PlayerProfile player;
        const char* problem;
    };
    PlayerProfile unknown = profile("Ben");
    // No player has this id. The name Ben is free, so the refusal can only come from the id.
    unknown.id = anna.id + 41;
    PlayerProfile renamed = profile("Anna");
    // Where two rules apply, the expected line shows which goes first: a direction override alone
    // has no visible character either, yet the message is the one about the writing direction. The
    // limits are tried just beyond their edge, with 41 characters, face 101 and a picture 25 bytes
    // over 1 MB.
    const std::vector<Case> cases = {
        {"no name", profile(""), "Der Name muss 1 bis 40 Zeichen lang sein"},
        {"a control character", profile("Anna\n"), "Der Name muss 1 bis 40 Zeichen lang sein"},
        {"41 characters", profile(std::string(41, 'x').c_str()), "Der Name muss 1 bis 40 Zeichen lang sein"},
        {"broken UTF-8", profile("\xc3"), "Der Name muss 1 bis 40 Zeichen lang sein"},
        {"blanks of every width alone", profile(" \u00a0\u2003\u3000"), "Der Name muss mindestens ein sichtbares Zeichen"},
        {"zero-width characters alone", profile("\u200b\u200c\u200d\u2060\ufeff"),
         "Der Name muss mindestens ein sichtbares Zeichen"},
        {"a direction override alone", profile("\u202e"), "Der Name darf keine Zeichen enthalten, die die Schreibrichtung"},
        {"an override inside a name", profile("Anna\u202eneB"), "Der Name darf keine Zeichen enthalten, die die Schreibrichtung"},
        {"an isolate around a name", profile("\u2067Anna\u2069"), "Der Name darf keine Zeichen enthalten, die die Schreibrichtung"},
        {"a right-to-left mark", profile("Anna\u200f"), "Der Name darf keine Zeichen enthalten, die die Schreibrichtung"},
        {"an Arabic letter mark", profile("\u061cAnna"), "Der Name darf keine Zeichen enthalten, die die Schreibrichtung"},
        {"a name taken", profile("Anna"), "Den Namen „Anna“ gibt es schon."},
        {"an unknown id", unknown, "Dieses Kind gibt es im Tagebuch nicht mehr."},
        {"a face that does not exist", profile("Ben", 101), "Dieses Gesicht gibt es nicht."},
        {"a picture over 1 MB", profile("Ben", 0, png + std::string(1024 * 1024, 'p')), "Das Bild ist zu groß"},
        {"a picture that is no PNG", profile("Ben", 0, "GIF89a..."), "Das Bild ist kein PNG-Bild."},
    };
    const std::string before = file_bytes(path);
    // A copy of each case, because save_player takes a profile it may write to and the list is
    // const.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        const long long id_before = c.player.id;
        EXPECT_FALSE(save_player(path.c_str(), c.player, state, problem));
        // rfind from position 0 finds the text only at the very start, so this asks whether the
        // message begins with it.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
        // A refused player is no fault of the journal. state speaks of the file and problem of the
        // player, and callers need to keep the two apart.
        EXPECT_EQ(state, StoreState::open) << "the file itself is fine";
        // A refused save must not touch the id, or a second try with a corrected profile would go
        // to the wrong player.
        EXPECT_EQ(c.player.id, id_before);
        EXPECT_TRUE(file_bytes(path) == before);
    }
    // The other side of the limits: 25 bytes and 1048551 more make exactly 1048576, and 100 is a
    // face that exists.
    PlayerProfile largest = profile("Ben", 100, png + std::string(1024 * 1024 - png.size(), 'p'));
    EXPECT_TRUE(save_player(path.c_str(), largest, state, problem)) << "1 MB exactly is taken";
}

// No journal yet: no players, nothing to count, and nothing made by looking.
TEST_F(JournalFileTest, AJournalNotMadeYetHoldsNoPlayers) {
    // Filled beforehand, as are the table and the counts below, so the test sees that each call
    // clears what it was given.
    std::vector<PlayerProfile> players{profile("stale")};
    EXPECT_EQ(read_players(path.c_str(), players), StoreState::open);
    EXPECT_TRUE(players.empty());
    std::vector<ClassRow> table(1);
    EXPECT_EQ(read_class_table(path.c_str(), table), StoreState::open);
    EXPECT_TRUE(table.empty());
    int runs = 7, tasks = 7;
    EXPECT_EQ(count_player_records(path.c_str(), 1, runs, tasks), StoreState::open);
    EXPECT_EQ(runs + tasks, 0);
    // Removing from a journal that does not exist counts as done, not as an error.
    EXPECT_EQ(remove_player(path.c_str(), 1), StoreState::open);
    // Comes last, so that it speaks for all four calls: none of them may create the file.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(JournalFileTest, RemovingAPlayerTakesItsRunsAndTasksAndNothingElse) {
    const std::string file = copy_of_first_schema();
    std::vector<PlayerProfile> players;
    ASSERT_EQ(read_players(file.c_str(), players), StoreState::open);
    // The counts below are Anna's, so the test stops here if the first player is someone else.
    ASSERT_EQ(players[0].name, "Anna");
    int runs = 0, tasks = 0;
    ASSERT_EQ(count_player_records(file.c_str(), players[0].id, runs, tasks), StoreState::open);
    // Of the file's three runs and eight tasks two and seven are hers, which leaves one of each
    // for the checks after the removal.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(tasks, 7);
    ASSERT_EQ(remove_player(file.c_str(), players[0].id), StoreState::open);
    EXPECT_EQ(rows_of(file, "SELECT name FROM players ORDER BY id"),
              (std::vector<std::string>{"Bob'); DROP TABLE players;-- \"Ä\"", "Zoë"}));
    EXPECT_EQ(rows_of(file, "SELECT count(*) FROM runs"), std::vector<std::string>{"1"});
    EXPECT_EQ(rows_of(file, "SELECT question FROM tasks"), std::vector<std::string>{"\n 1/2 + 1/4 = ??"});
    // The id is that of the player just removed. Asking for it is no error and gives zeros.
    ASSERT_EQ(count_player_records(file.c_str(), players[0].id, runs, tasks), StoreState::open);
    EXPECT_EQ(runs + tasks, 0);
}

// Every call on a file it must not write: the file's state, and the file byte for byte.
TEST_F(JournalFileTest, EveryCallLeavesAFileItMustNotWriteAsItIs) {
    for (const Untouchable& kind : untouchables()) {
        SCOPED_TRACE(kind.name);
        // The file of the round before has to go, or the next kind could not be copied to its
        // place.
        fs::remove(path);
        kind.make(path);
        const std::string before = file_bytes(path);
        std::vector<PlayerProfile> players;
        EXPECT_EQ(read_players(path.c_str(), players), kind.state);
        std::vector<ClassRow> table;
        EXPECT_EQ(read_class_table(path.c_str(), table), kind.state);
        int runs = 0, tasks = 0;
        EXPECT_EQ(count_player_records(path.c_str(), 1, runs, tasks), kind.state);
        EXPECT_EQ(remove_player(path.c_str(), 1), kind.state);
        // A player that could be stored, so the refusal comes from the file alone.
        PlayerProfile carla = profile("Carla");
        StoreState state = StoreState::open;
        std::string problem;
        EXPECT_FALSE(save_player(path.c_str(), carla, state, problem));
        EXPECT_EQ(state, kind.state);
        // When the file is the reason, the message is the line for its state and not one about the
        // player.
        EXPECT_EQ(problem, store_state_text(kind.state));
        JournalRecords records;
        EXPECT_EQ(read_journal_store(path.c_str(), "Anna", "", records), kind.state);
        EXPECT_EQ(open_journal_store(path.c_str()), kind.state) << "the game's start";
        // Closing is allowed after an opening that failed, as the fixture's TearDown also relies
        // on.
        close_journal_store();
        EXPECT_TRUE(file_bytes(path) == before);
        // SQLite can put a write-ahead log beside the database, which comparing the file's own
        // bytes would not show.
        EXPECT_FALSE(fs::exists(path + "-wal"));
    }
}

// Read-only: it can be read, never changed. Locked for longer than a task's write: said so.
TEST_F(JournalFileTest, AReadOnlyOrLockedJournalIsReadButNotChanged) {
    const std::string file = copy_of_first_schema();
    // Opened by the store once while it may still be written, so whatever opening does to a first
    // schema's file is done before its bytes are kept for comparison.
    ASSERT_EQ(open_journal_store(file.c_str()), StoreState::open);
    close_journal_store();
    fs::permissions(file, fs::perms::owner_read);
    const std::string before = file_bytes(file);
    std::vector<PlayerProfile> players;
    EXPECT_EQ(read_players(file.c_str(), players), StoreState::open);
    EXPECT_EQ(players.size(), 3u);
    PlayerProfile carla = profile("Carla");
    StoreState state = StoreState::open;
    std::string problem;
    EXPECT_FALSE(save_player(file.c_str(), carla, state, problem));
    EXPECT_EQ(state, StoreState::read_only);
    EXPECT_EQ(remove_player(file.c_str(), players[0].id), StoreState::read_only);
    EXPECT_TRUE(file_bytes(file) == before);

    // The right to write is given back, so that the lock is the only thing left to stop the save.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // Takes SQLite's write lock at once without changing anything. Other writers are held off,
    // while readers can still read.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(save_player(file.c_str(), carla, state, problem));
    EXPECT_EQ(state, StoreState::locked);
    EXPECT_EQ(problem, "Das Tagebuch ist gesperrt: ein anderes Programm benutzt es gerade.");
    EXPECT_EQ(read_players(file.c_str(), players), StoreState::open) << "a reader never waits for a writer";
    // Ends the transaction with nothing written, so the file must still equal the bytes kept
    // before the read-only part.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(file_bytes(file) == before);
}

// Needs no journal file, so it does without the fixture and its folder.
TEST(JournalStateText, EachStateHasItsOwnGermanLine) {
    // The open state is left out and checked at the end: its text is empty, and back() must not be
    // called on an empty string.
    const StoreState states[] = {StoreState::locked, StoreState::read_only, StoreState::corrupt, StoreState::newer,
                                 StoreState::cannot_open};
    std::vector<std::string> lines;
    for (StoreState state : states) {
        const std::string line = store_state_text(state);
        EXPECT_EQ(line.rfind("Das Tagebuch ", 0), 0u) << line;
        EXPECT_EQ(line.back(), '.');
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Looks among the lines collected so far, so two states sharing one text would be noticed
        // at the second.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        lines.push_back(line);
    }
    EXPECT_EQ(std::string(store_state_text(StoreState::open)), "");
}

}  // namespace
