// The journal's schema: its tables as a new file gets them, the step from the first schema, and
// the checks every opening makes before anything is read or written.
#include "journal/schema.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace {

const char* const tables_sql =
    "CREATE TABLE players("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " created TEXT NOT NULL,"
    " avatar INTEGER NOT NULL DEFAULT 0,"
    " picture BLOB,"
    " read_aloud INTEGER NOT NULL DEFAULT 0,"
    " helps INTEGER NOT NULL DEFAULT 0,"
    " sound INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE runs("
    " id INTEGER PRIMARY KEY,"
    " player INTEGER NOT NULL REFERENCES players(id),"
    " started TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " difficulty INTEGER NOT NULL,"
    " planned INTEGER NOT NULL,"
    " tasks INTEGER NOT NULL DEFAULT 0,"
    " right INTEGER NOT NULL DEFAULT 0,"
    " wrong INTEGER NOT NULL DEFAULT 0,"
    " skipped INTEGER NOT NULL DEFAULT 0,"
    " grade TEXT NOT NULL DEFAULT '',"
    " ended TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE tasks("
    " id INTEGER PRIMARY KEY,"
    " run INTEGER NOT NULL REFERENCES runs(id),"
    " played TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " difficulty INTEGER NOT NULL,"
    " task_id INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " result TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " answer TEXT);"
    "CREATE INDEX runs_by_player ON runs(player, started);"
    "CREATE INDEX tasks_by_run ON tasks(run, played);"
    "PRAGMA user_version=2;";

// The first schema had neither the players' pictures and settings nor the answers given, and
// found a run's tasks by the run alone; a skipped task has no answer, as the rows of old do.
const char* const from_first_sql =
    "ALTER TABLE players ADD COLUMN avatar INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN picture BLOB;"
    "ALTER TABLE players ADD COLUMN read_aloud INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN helps INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN sound INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE tasks ADD COLUMN answer TEXT;"
    "DROP INDEX tasks_by_run;"
    "CREATE INDEX tasks_by_run ON tasks(run, played);"
    "PRAGMA user_version=2;";

// Whether the file holds the tables and columns its version says, as the queries read them: a
// file of another program's that only bears a journal's version is never changed.
bool tables_fit(Database* db, int version) {
    const std::string probes[] = {
        std::string("SELECT id, name, created, ") + player_columns(version) + " FROM players",
        "SELECT id, player, started, level, difficulty, planned, tasks, right, wrong, skipped, grade, ended FROM runs",
        std::string("SELECT t.id, t.run, t.played, t.level, t.difficulty, t.task_id, t.question, t.result, t.seconds, ") +
            answer_column(version) + " FROM tasks t",
    };
    for (const std::string& probe : probes)
        if (!SqlStatement(db, (probe + " LIMIT 0").c_str())) return false;
    return true;
}

// The file's state and version, checked as a journal: a file with tables unlike its version's is
// another program's.
StoreState checked_journal(Database* db, int& version, DatabaseCheck depth = DatabaseCheck::every_page) {
    const StoreState state = check_database(db, journal_version, version, depth);
    if (state != StoreState::open || version == 0 || tables_fit(db, version)) return state;
    version = 0;
    return StoreState::corrupt;
}

// Makes the tables of a new file, or brings one of the first schema up to date, inside the
// transaction the caller holds.
StoreState bring_up_to_date(Database* db) {
    int version = 0;
    const StoreState state = checked_journal(db, version);
    if (state != StoreState::open || version == journal_version) return state;
    if (!run_sql(db, version == 0 ? tables_sql : from_first_sql)) {
        const StoreState failed = state_of_last_error(db);
        // A step that does not fit the file's tables: the file is not what its version says.
        return failed == StoreState::cannot_open ? StoreState::corrupt : failed;
    }
    return StoreState::open;
}

}  // namespace

Database* open_journal_for_writing(const char* path, int busy_wait_ms, StoreState& state) {
    Database* db = open_database(path, DatabaseAccess::write, busy_wait_ms, state);
    if (!db) return nullptr;
    state = begin_writing(db) ? bring_up_to_date(db) : state_of_last_error(db);
    if (state == StoreState::open && !commit(db)) state = state_of_last_error(db);
    if (state != StoreState::open) {
        roll_back(db);
        close_database(db);
        return nullptr;
    }
    use_write_ahead_log(db);
    return db;
}

Database* begin_journal_change(const char* path, StoreState& state) {
    Database* db = open_journal_for_writing(path, window_wait_ms, state);
    if (db && !begin_writing(db)) {
        state = state_of_last_error(db);
        close_database(db);
        return nullptr;
    }
    return db;
}

Database* open_journal_for_reading(const char* path, StoreState& state, int& version, DatabaseCheck depth) {
    version = 0;
    Database* db = open_database(path, DatabaseAccess::read, window_wait_ms, state);
    if (!db) return nullptr;
    state = begin_reading(db) ? checked_journal(db, version, depth) : state_of_last_error(db);
    if (state != StoreState::open) {
        end_journal_reading(db);
        return nullptr;
    }
    return db;
}

Database* open_stored_journal(const char* path, StoreState& state, int& version, DatabaseCheck depth) {
    version = 0;
    state = StoreState::open;
    if (journal_missing(path)) return nullptr;
    Database* db = open_journal_for_reading(path, state, version, depth);
    if (db && version == 0) {
        end_journal_reading(db);
        return nullptr;
    }
    return db;
}

StoreState end_journal_change(Database* db, StoreState state) {
    if (state == StoreState::open && !commit(db)) state = state_of_last_error(db);
    if (state != StoreState::open) roll_back(db);
    close_database(db);
    return state;
}

void end_journal_reading(Database* db) {
    roll_back(db);
    close_database(db);
}

bool journal_missing(const char* path) {
    struct stat info {};
    return path && *path && ::lstat(path, &info) != 0 && errno == ENOENT;
}

const char* player_columns(int version) {
    return version >= 2 ? "avatar, picture, read_aloud, helps, sound" : "0, NULL, 0, 0, 1";
}

const char* answer_column(int version) { return version >= 2 ? "t.answer" : "NULL"; }
