// The journal's players as the parents' window keeps them: read, made, changed and removed,
// each in one transaction of its own.
#include <string>
#include <vector>

#include "journal/schema.h"
#include "journal/store.h"

namespace {

constexpr int highest_avatar = 100;                  // the game's avatar faces 1..100
constexpr size_t largest_picture = 1024 * 1024;      // bytes; the window scales pictures down first
// The literal holds no zero byte, so the string has all eight bytes of the signature and its
// size() can serve as the length to compare.
const std::string png_signature = "\x89PNG\r\n\x1a\n";

// Why the player cannot be stored as it is; "" when it can.
std::string refusal(const PlayerProfile& player) {
    if (const std::string refused = player_name_refusal(player.name.c_str()); !refused.empty()) return refused;
    // 0 passes as well as 1 to 100: it is the column's default and what a journal of the first
    // schema reads as.
    if (player.avatar < 0 || player.avatar > highest_avatar) return "Dieses Gesicht gibt es nicht.";
    if (player.picture_png.size() > largest_picture) return "Das Bild ist zu groß: höchstens 1 MB.";
    // An empty picture means none and is accepted. One shorter than the signature, say three
    // bytes, compares unequal and is refused; beyond these first eight bytes the content is not
    // looked at.
    if (!player.picture_png.empty() && player.picture_png.compare(0, png_signature.size(), png_signature) != 0)
        return "Das Bild ist kein PNG-Bild.";
    return "";
}

// Leaving out the player's own id lets a profile be saved again under its unchanged name. The name
// column is UNIQUE anyway, but asking first gives the parents a message of its own instead of a
// general failure of the write. The comparison is exact, so "Anna" and "anna" are two names.
bool name_taken(Database* db, const PlayerProfile& player) {
    SqlStatement find(db, "SELECT 1 FROM players WHERE name = ?1 AND id <> ?2");
    find.bind_all(player.name, player.id);
    return find.next_row();
}

// Fills ?1 to ?6 for both the INSERT and the UPDATE of write_profile, so the two must keep name,
// avatar, picture, read_aloud, helps and sound under the same numbers. The UPDATE's id follows as
// ?7.
void bind_profile(SqlStatement& statement, const PlayerProfile& player) {
    statement.bind_all(player.name, player.avatar, SqlBlob{player.picture_png}, player.settings.read_aloud ? 1 : 0,
                       player.settings.helps ? 1 : 0, player.settings.sound ? 1 : 0);
}

// Stores the player inside the change; the problem when it is refused.
StoreState write_profile(Database* db, PlayerProfile& player, std::string& problem) {
    if (name_taken(db, player)) {
        problem = "Den Namen „" + player.name + "“ gibt es schon.";
        // A refusal is told by problem alone while the state stays open, so the caller has to look
        // at problem before it commits.
        return StoreState::open;
    }
    if (player.id == 0) {
        SqlStatement insert(db, "INSERT INTO players(name, avatar, picture, read_aloud, helps, sound, created)"
                                " VALUES(?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime'))");
        bind_profile(insert, player);
        if (!insert.run()) return state_of_last_error(db);
        // Set before the commit, so the id is only provisional until save_player has ended the
        // change.
        player.id = last_row_id(db);
        return StoreState::open;
    }
    SqlStatement update(db, "UPDATE players SET name = ?1, avatar = ?2, picture = ?3, read_aloud = ?4, helps = ?5,"
                            " sound = ?6 WHERE id = ?7");
    bind_profile(update, player);
    update.bind(7, player.id);
    if (!update.run()) return state_of_last_error(db);
    // An UPDATE that finds no such id still succeeds, with 0 rows changed; this is how a player
    // removed in the meantime is noticed.
    if (rows_changed(db) != 1) problem = "Dieses Kind gibt es im Tagebuch nicht mehr.";
    return StoreState::open;
}

}  // namespace

// A missing journal, or one without tables yet, gives an empty list and the state open. When a
// read fails halfway, the players read before it stay in the list, so the state must be checked
// too.
StoreState read_players(const char* path, std::vector<PlayerProfile>& players) {
    players.clear();
    StoreState state = StoreState::cannot_open;
    int version = 0;
    // Asked before every start of the game: the few rows of the players, without a check of every
    // page of a large journal; a damaged page they stand on still fails the read.
    Database* db = open_stored_journal(path, state, version, DatabaseCheck::header_only);
    if (!db) return state;
    // player_columns yields five columns, which become 2 to 6 below. For the first schema they are
    // constants, so an old journal reads as avatar 0, no picture and sound on without being
    // upgraded.
    const std::string sql = std::string("SELECT id, name, ") + player_columns(version) + " FROM players ORDER BY name";
    SqlStatement select(db, sql.c_str());
    while (select.next_row()) {
        PlayerProfile player;
        player.id = select.integer(0);
        player.name = select.text(1);
        player.avatar = static_cast<int>(select.integer(2));
        player.picture_png = select.bytes(3);
        player.settings.read_aloud = select.integer(4) != 0;
        player.settings.helps = select.integer(5) != 0;
        player.settings.sound = select.integer(6) != 0;
        players.push_back(player);
    }
    // next_row() ends the loop at the last row and on an error alike. The error has to be fetched
    // here, while the connection is still open.
    if (select.failed()) state = state_of_last_error(db);
    end_journal_reading(db);
    return state;
}

// True only once the change is committed; on false, problem holds the line to show. The profile is
// checked before the file is opened, so a refused one neither creates nor upgrades a journal.
bool save_player(const char* path, PlayerProfile& player, StoreState& state, std::string& problem) {
    state = StoreState::open;
    problem = refusal(player);
    if (!problem.empty()) return false;
    Database* db = begin_journal_change(path, state);
    if (!db) {
        problem = store_state_text(state);
        return false;
    }
    const long long id_before = player.id;
    const StoreState written = write_profile(db, player, problem);
    const bool refused = !problem.empty();
    // A refused change is rolled back; the file itself is fine.
    state = end_journal_change(db, refused ? StoreState::cannot_open : written);
    if (refused) state = StoreState::open;
    if (!refused && state == StoreState::open) return true;
    // The insert may have given the player an id that was then rolled back. If a new player kept,
    // say, 7 instead of going back to 0, the next try would be an UPDATE that finds no row.
    player.id = id_before;
    if (!refused) problem = store_state_text(state);
    return false;
}

StoreState count_player_records(const char* path, long long player, int& runs, int& tasks) {
    runs = 0;
    tasks = 0;
    StoreState state = StoreState::cannot_open;
    int version = 0;
    Database* db = open_stored_journal(path, state, version);
    if (!db) return state;
    // Both places of ?1 take the one value bound. A count without GROUP BY gives one row even for
    // an unknown player (0 and 0), so no row at all means an error.
    SqlStatement count(db, "SELECT count(*), (SELECT count(*) FROM tasks WHERE run IN"
                           " (SELECT id FROM runs WHERE player = ?1)) FROM runs WHERE player = ?1");
    count.bind(1, player);
    if (count.next_row()) {
        runs = static_cast<int>(count.integer(0));
        tasks = static_cast<int>(count.integer(1));
    } else {
        state = state_of_last_error(db);
    }
    end_journal_reading(db);
    return state;
}

StoreState remove_player(const char* path, long long player) {
    // begin_journal_change would create the missing file just to delete nothing from it.
    if (journal_missing(path)) return StoreState::open;
    StoreState state = StoreState::cannot_open;
    Database* db = begin_journal_change(path, state);
    if (!db) return state;
    // The order matters: tasks are found through their runs, so with the runs deleted first they
    // could no longer be traced to the player.
    const char* const steps[] = {
        "DELETE FROM tasks WHERE run IN (SELECT id FROM runs WHERE player = ?1)",
        "DELETE FROM runs WHERE player = ?1",
        "DELETE FROM players WHERE id = ?1",
    };
    for (const char* sql : steps) {
        SqlStatement step(db, sql);
        step.bind(1, player);
        if (!step.run()) {
            // Any state but open makes end_journal_change roll back, which also undoes the steps
            // that had succeeded.
            state = state_of_last_error(db);
            break;
        }
    }
    return end_journal_change(db, state);
}

// The empty text for open matches save_player's rule that an empty problem means none. With no
// default label, compilers can warn when a new state is not handled here.
const char* store_state_text(StoreState state) {
    switch (state) {
    case StoreState::open: return "";
    case StoreState::locked: return "Das Tagebuch ist gesperrt: ein anderes Programm benutzt es gerade.";
    case StoreState::read_only: return "Das Tagebuch ist schreibgeschützt und wird nicht geändert.";
    case StoreState::corrupt: return "Das Tagebuch ist beschädigt oder gehört einem anderen Programm.";
    case StoreState::newer: return "Das Tagebuch stammt von einer neueren Version von Zifflor.";
    case StoreState::cannot_open: break;
    }
    return "Das Tagebuch kann nicht geöffnet oder angelegt werden.";
}
