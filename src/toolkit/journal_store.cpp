// The journal store: one SQLite database of players, their runs and every task judged. Every
// name and text goes in as a bound parameter; a database this program cannot safely write
// (locked, read-only, damaged, of a newer schema, or not its own) is left exactly as it is.
#include "toolkit/toolkit.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Written to user_version when the tables are made and compared at each opening; 0 is taken, as
// SQLite reports it for a fresh file.
constexpr int schema_version = 1;
constexpr int busy_wait_ms = 100;  // another game's write takes far less; longer is a lock

// The UNIQUE name is what store_player's INSERT OR IGNORE relies on. The defaults in runs stand
// until update_totals fills them, since store_run does not set those columns.
const char* const schema_sql =
    "CREATE TABLE players("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " created TEXT NOT NULL);"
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
    " seconds INTEGER NOT NULL);"
    "CREATE INDEX tasks_by_run ON tasks(run);"
    "CREATE INDEX runs_by_player ON runs(player, started);";

sqlite3* db = nullptr;  // the store the game writes; null while the journal is off

// ---------------------------------------------------------------- statements

// One prepared statement, finalized when it goes out of scope.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* in, const char* sql) {
        // A failed prepare leaves a null handle: binds then only return an error and step gives
        // SQLITE_ERROR, so callers need to check just the step.
        if (sqlite3_prepare_v2(in, sql, -1, &handle, nullptr) != SQLITE_OK) handle = nullptr;
    }
    // Finalizing null does nothing. A Statement must end before its connection is closed, because
    // sqlite3_close refuses while a statement is unfinalized.
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
    void bind(int index, long long value) { sqlite3_bind_int64(handle, index, value); }
    void bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be passed
        // although it is gone before step runs.
        sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return handle ? sqlite3_step(handle) : SQLITE_ERROR; }
    long long integer(int column) { return sqlite3_column_int64(handle, column); }
    std::string text(int column) {
        // The text is fetched before its byte count, so the count belongs to the UTF-8 form. A
        // NULL column gives an empty string.
        const unsigned char* value = sqlite3_column_text(handle, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<size_t>(sqlite3_column_bytes(handle, column)))
                     : std::string();
    }
};

bool execute(sqlite3* in, const char* sql) { return sqlite3_exec(in, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A single whole number the statement yields; -1 when it yields none or fails.
long long single_number(sqlite3* in, const char* sql, int* code = nullptr) {
    Statement statement(in, sql);
    const int result = statement.step();
    // After a failed prepare, step knows only a general error; the connection holds the real
    // reason, such as a locked file or one that is no database.
    if (code) *code = statement ? result : sqlite3_errcode(in);
    return result == SQLITE_ROW ? statement.integer(0) : -1;
}

StoreState state_of_error(int code) {
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreState::locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return StoreState::read_only;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StoreState::corrupt;
    default: return StoreState::cannot_open;
    }
}

// ---------------------------------------------------------------- opening

// A file nobody may write is meant to stay as it is, also for a user the system would let in.
bool write_protected(const char* path) {
    struct stat info {};
    // Mode 0444 has none of the 0222 bits and counts as protected; 0644 keeps 0200 and does not. A
    // missing file gives false, so a new journal can still be made.
    return ::stat(path, &info) == 0 && (info.st_mode & 0222) == 0;
}

// A file cut short: SQLite reads the missing end of a page as zeros and finds nothing amiss.
// The file holds whole pages, and without a write-ahead log beside it all of them.
bool whole_pages(sqlite3* in) {
    const char* name = sqlite3_db_filename(in, "main");
    struct stat info {};
    // A database without a file, in memory or temporary, has an empty name and nothing to measure,
    // so it passes.
    if (!name || !*name || ::stat(name, &info) != 0) return true;
    const long long page = single_number(in, "PRAGMA page_size");
    const long long pages = single_number(in, "PRAGMA page_count");
    // With 4096-byte pages a file of 10000 bytes leaves a remainder of 1808 and is rejected.
    if (page <= 0 || info.st_size % page != 0) return false;
    struct stat log {};
    const bool logged = ::stat((std::string(name) + "-wal").c_str(), &log) == 0 && log.st_size > 0;
    // Pages already committed may still be only in the log. With 5 pages of 4096 bytes, a
    // 16384-byte file is short of 20480 and passes only if the log has content.
    return logged || info.st_size >= pages * page;
}

// What the open database is: ours and current, empty, or one to leave alone.
StoreState check_schema(sqlite3* in, bool& empty) {
    int code = SQLITE_OK;
    // SQLite reads the file lazily, so a file that is no database usually shows up at this first
    // query, not when it is opened.
    const long long version = single_number(in, "PRAGMA user_version", &code);
    if (version < 0) return state_of_error(code);
    const long long tables = single_number(in, "SELECT count(*) FROM sqlite_master", &code);
    if (tables < 0) return state_of_error(code);
    // Both must be zero: this is the state of the zero-byte file left by make_private_file, and
    // the caller's sign to create the tables.
    empty = version == 0 && tables == 0;
    // Decided before the integrity checks, so a newer database is reported as newer and is not
    // examined further.
    if (version > schema_version) return StoreState::newer;
    if (version == 0 && tables > 0) return StoreState::corrupt;   // another program's database
    if (version == schema_version) {
        if (!whole_pages(in)) return StoreState::corrupt;
        Statement check(in, "PRAGMA quick_check");
        if (check.step() != SQLITE_ROW) return state_of_error(sqlite3_errcode(in));
        // quick_check yields the single row "ok" or else rows describing damage, so the first row
        // decides.
        if (check.text(0) != "ok") return StoreState::corrupt;
    }
    return StoreState::open;
}

// Takes the write lock once, so a database another program holds is found now, not mid-run,
// and makes the tables in a new one.
StoreState prepare_for_writing(sqlite3* in) {
    // SQLite may fall back to a read-only connection although writing was asked for, and still
    // report success.
    if (sqlite3_db_readonly(in, "main") == 1) return StoreState::read_only;
    // The schema check runs under the write lock, so no other program can create tables between
    // the check and the creation. Of two games starting on one new file, the second finds the
    // finished schema.
    if (sqlite3_exec(in, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return state_of_error(sqlite3_errcode(in));
    bool empty = false;
    StoreState state = check_schema(in, empty);
    if (state == StoreState::open && empty) {
        const std::string make = std::string(schema_sql) + "PRAGMA user_version=" + std::to_string(schema_version);
        if (!execute(in, make.c_str())) state = state_of_error(sqlite3_errcode(in));
    }
    if (state == StoreState::open && !execute(in, "COMMIT")) state = state_of_error(sqlite3_errcode(in));
    if (state != StoreState::open) {
        // Undoes tables made so far and frees the lock. The error was turned into state
        // beforehand, because this call replaces the connection's last error code.
        execute(in, "ROLLBACK");
        return state;
    }
    // A write-ahead log commits without waiting for the disk each time, and a crash of the
    // program still keeps every commit; where the log cannot be made the plain journal serves.
    execute(in, "PRAGMA journal_mode=WAL");
    execute(in, "PRAGMA synchronous=NORMAL");
    return state;
}

sqlite3* open_connection(const char* path, int flags, int& code) {
    sqlite3* in = nullptr;
    // With NOFOLLOW the open fails when the path contains a symbolic link. The reason goes out
    // through code, as the handle is closed on failure.
    code = sqlite3_open_v2(path, &in, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close(in);
        return nullptr;
    }
    sqlite3_extended_result_codes(in, 0);
    sqlite3_busy_timeout(in, busy_wait_ms);
    return in;
}

// A new journal holds a child's results: readable by its own user alone, as SQLite's log files
// beside it then are too. An existing file keeps its permissions.
void make_private_file(const char* path) {
    // O_EXCL makes this fail on an existing file, which leaves its permissions alone. Other
    // failures are not reported here; the SQLite open that follows meets them.
    const int descriptor = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

bool make_parent_folder(const char* path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent part and lies in the current folder, so there is nothing to
    // create.
    if (folder.empty()) return true;
    std::filesystem::create_directories(folder, error);
    // This test alone decides; an error from the creation above is overwritten.
    return std::filesystem::is_directory(folder, error);
}

}  // namespace

StoreState open_journal_store(const char* path) {
    // The previous store is closed first, so after any failure below the journal is off instead of
    // still writing to the old file.
    close_journal_store();
    if (!path || !*path || !make_parent_folder(path)) return StoreState::cannot_open;
    if (write_protected(path)) return StoreState::read_only;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // SQLite creates its journal files beside the database, so the folder matters as well as the
    // file. This precedes make_private_file, so a refused folder gets no new file.
    if (!folder_writable(folder.empty() ? "." : folder.c_str())) return StoreState::read_only;
    make_private_file(path);
    int code = SQLITE_OK;
    sqlite3* in = open_connection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
    if (!in) return state_of_error(code);
    const StoreState state = prepare_for_writing(in);
    if (state != StoreState::open) {
        sqlite3_close(in);
        return state;
    }
    // Set only once every check has passed; the writing functions take a non-null db as a store
    // with the current schema.
    db = in;
    return state;
}

void close_journal_store() {
    // Closing null does nothing, so this may be called repeatedly or with no store open.
    sqlite3_close(db);
    db = nullptr;
}

bool journal_store_is_open() { return db != nullptr; }

// ---------------------------------------------------------------- writing

long long store_player(const char* name, const char* now) {
    if (!db || !name || !now) return 0;
    {
        // A known name is skipped and still ends in SQLITE_DONE, keeping its first created value.
        // Names compare by exact bytes: "Anna" and "anna" are two players.
        Statement insert(db, "INSERT OR IGNORE INTO players(name, created) VALUES(?1, ?2)");
        insert.bind(1, std::string(name));
        insert.bind(2, std::string(now));
        if (insert.step() != SQLITE_DONE) return 0;
    }
    // The id is looked up because an ignored insert does not set the last row id. 0 means failure.
    Statement find(db, "SELECT id FROM players WHERE name = ?1");
    find.bind(1, std::string(name));
    return find.step() == SQLITE_ROW ? find.integer(0) : 0;
}

long long store_run(const StoredRun& run) {
    if (!db) return 0;
    Statement insert(db, "INSERT INTO runs(player, started, level, difficulty, planned) VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, run.player);
    insert.bind(2, run.started);
    insert.bind(3, run.level);
    insert.bind(4, run.difficulty);
    insert.bind(5, run.planned);
    // The last row id is kept per connection, so a run inserted by another game at the same moment
    // cannot be returned here.
    return insert.step() == SQLITE_DONE ? sqlite3_last_insert_rowid(db) : 0;
}

namespace {

bool update_totals(long long run, const RunTotals& totals) {
    // The totals replace the stored ones and are not added to them, so callers pass the run's full
    // counts each time.
    Statement update(db, "UPDATE runs SET tasks = ?2, right = ?3, wrong = ?4, skipped = ?5, grade = ?6, ended = ?7"
                         " WHERE id = ?1");
    update.bind(1, run);
    update.bind(2, totals.tasks);
    update.bind(3, totals.right);
    update.bind(4, totals.wrong);
    update.bind(5, totals.skipped);
    update.bind(6, totals.grade);
    update.bind(7, totals.ended);
    // An UPDATE that matches no row also ends in SQLITE_DONE; the change count is what exposes an
    // unknown run id.
    return update.step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}

bool insert_task(const StoredTask& task) {
    Statement insert(db, "INSERT INTO tasks(run, played, level, difficulty, task_id, question, result, seconds)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.bind(1, task.run);
    insert.bind(2, task.played);
    insert.bind(3, task.level);
    insert.bind(4, task.difficulty);
    insert.bind(5, task.task_id);
    insert.bind(6, task.question);
    insert.bind(7, task.result);
    insert.bind(8, task.seconds);
    return insert.step() == SQLITE_DONE;
}

}  // namespace

bool store_task(const StoredTask& task, const RunTotals& totals) {
    // If the transaction cannot begin there is nothing to undo, so this returns without a
    // rollback.
    if (!db || !execute(db, "BEGIN IMMEDIATE")) return false;
    // The task and the run's new totals are stored together or not at all; an unknown run id makes
    // update_totals fail and takes the task back out.
    if (insert_task(task) && update_totals(task.run, totals) && execute(db, "COMMIT")) return true;
    // Also needed after a failed COMMIT, which can leave the transaction open and make the next
    // BEGIN fail.
    execute(db, "ROLLBACK");
    return false;
}

// A single UPDATE is its own transaction, so no BEGIN is needed.
bool store_run_totals(long long run, const RunTotals& totals) { return db && update_totals(run, totals); }

// ---------------------------------------------------------------- reading

namespace {

void read_runs(sqlite3* in, long long player, const std::string& since, JournalRecords& records) {
    // Times compare as text, so they need a fixed-width form: "9:00" would sort after "10:00". An
    // empty since matches everything. The subquery adds runs begun earlier that have a task played
    // since then, so each task from read_tasks finds its run.
    Statement select(in, "SELECT id, started, level, difficulty, planned, tasks, right, wrong, skipped, grade, ended"
                         " FROM runs WHERE player = ?1"
                         " AND (started >= ?2 OR id IN (SELECT run FROM tasks WHERE played >= ?2))"
                         " ORDER BY started, id");
    select.bind(1, player);
    select.bind(2, since);
    while (select.step() == SQLITE_ROW) {
        JournalRun run;
        run.player = player;
        run.id = select.integer(0);
        run.started = select.text(1);
        run.level = static_cast<int>(select.integer(2));
        run.difficulty = static_cast<int>(select.integer(3));
        run.planned = static_cast<int>(select.integer(4));
        run.totals.tasks = static_cast<int>(select.integer(5));
        run.totals.right = static_cast<int>(select.integer(6));
        run.totals.wrong = static_cast<int>(select.integer(7));
        run.totals.skipped = static_cast<int>(select.integer(8));
        run.totals.grade = select.text(9);
        run.totals.ended = select.text(10);
        records.runs.push_back(run);
    }
}

void read_tasks(sqlite3* in, long long player, const std::string& since, JournalRecords& records) {
    // Tasks carry no player of their own, so the join through runs selects them; the id settles
    // the order of equal times.
    Statement select(in, "SELECT t.run, t.played, t.level, t.difficulty, t.task_id, t.question, t.result, t.seconds"
                         " FROM tasks t JOIN runs r ON r.id = t.run"
                         " WHERE r.player = ?1 AND t.played >= ?2 ORDER BY t.played, t.id");
    select.bind(1, player);
    select.bind(2, since);
    while (select.step() == SQLITE_ROW) {
        StoredTask task;
        task.run = select.integer(0);
        task.played = select.text(1);
        task.level = static_cast<int>(select.integer(2));
        task.difficulty = static_cast<int>(select.integer(3));
        task.task_id = static_cast<int>(select.integer(4));
        task.question = select.text(5);
        task.result = select.text(6);
        task.seconds = static_cast<int>(select.integer(7));
        records.tasks.push_back(task);
    }
}

}  // namespace

StoreState read_journal_store(const char* path, const char* player, const char* since, JournalRecords& records) {
    // Cleared first, so a failed read cannot leave records from an earlier one.
    records = {};
    struct stat info {};
    if (!path || ::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return StoreState::cannot_open;
    int code = SQLITE_OK;
    // A separate connection, independent of db; read-only, it never creates a file.
    sqlite3* in = open_connection(path, SQLITE_OPEN_READONLY, code);
    if (!in) return state_of_error(code);
    StoreState state = StoreState::open;
    // One transaction around all queries gives them the same snapshot, so a task stored meanwhile
    // by a running game cannot appear without its run.
    if (execute(in, "BEGIN")) {
        bool empty = false;
        state = check_schema(in, empty);
        // An empty database is no error: the state stays open and the records stay empty.
        if (state == StoreState::open && !empty) {
            Statement find(in, "SELECT id FROM players WHERE name = ?1");
            find.bind(1, std::string(player ? player : ""));
            const int found = find.step();
            if (found == SQLITE_ROW) {
                records.player_known = true;
                read_runs(in, find.integer(0), since ? since : "", records);
                read_tasks(in, find.integer(0), since ? since : "", records);
            } else if (found != SQLITE_DONE) {
                // SQLITE_DONE means only that no such player exists, and the state stays open;
                // other results are real errors.
                state = state_of_error(sqlite3_errcode(in));
            }
        }
        execute(in, "COMMIT");
    } else {
        state = state_of_error(sqlite3_errcode(in));
    }
    sqlite3_close(in);
    return state;
}
