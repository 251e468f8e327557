// SQLite access: opening a database file safely, transactions, statements with bound
// parameters, and what an error means. A database this program cannot safely write (locked,
// read-only, damaged, of a newer version, or not its own) is left exactly as it is. The library
// is opened when the first database is, so a program that keeps none never maps it.
#include "toolkit/toolkit.h"

#include <dlfcn.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

struct Database {
    sqlite3* handle = nullptr;
};

namespace {

// The library's functions this file calls, each under its name without "sqlite3_".
#define SQLITE_FUNCTIONS(F)                                                                              \
    F(open_v2) F(close) F(prepare_v2) F(step) F(finalize) F(reset) F(exec) F(errcode) F(db_filename)     \
    F(extended_result_codes) F(busy_timeout) F(db_readonly) F(get_autocommit) F(last_insert_rowid)       \
    F(changes) F(bind_int64) F(bind_text) F(bind_blob) F(bind_null) F(column_int64) F(column_text)       \
    F(column_bytes) F(column_blob)

struct Library {
#define SQLITE_POINTER(name) decltype(&sqlite3_##name) name = nullptr;
    SQLITE_FUNCTIONS(SQLITE_POINTER)
#undef SQLITE_POINTER
};
Library sqlite;                       // filled once, when the first database is opened
bool sqlite_tried = false;
bool sqlite_ready = false;

// Opens the library once; false when it or one of its functions is missing.
bool load_sqlite() {
    if (sqlite_tried) return sqlite_ready;
    sqlite_tried = true;
    void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    bool found = true;
#define SQLITE_LOOKUP(name)                                                                                \
    sqlite.name = reinterpret_cast<decltype(sqlite.name)>(dlsym(library, "sqlite3_" #name));                \
    found = found && sqlite.name != nullptr;
    SQLITE_FUNCTIONS(SQLITE_LOOKUP)
#undef SQLITE_LOOKUP
    sqlite_ready = found;
    return found;
}

// A single whole number the statement yields; -1 when it yields none or fails.
long long single_number(sqlite3* in, const char* sql, int* code = nullptr) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite.prepare_v2(in, sql, -1, &statement, nullptr) != SQLITE_OK) {
        if (code) *code = sqlite.errcode(in);
        return -1;
    }
    const int result = sqlite.step(statement);
    const long long value = result == SQLITE_ROW ? sqlite.column_int64(statement, 0) : -1;
    if (code) *code = result == SQLITE_ROW ? SQLITE_OK : sqlite.errcode(in);
    sqlite.finalize(statement);
    return value;
}

DatabaseState state_of_code(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DatabaseState::locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return DatabaseState::read_only;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DatabaseState::corrupt;
    default: return DatabaseState::cannot_open;
    }
}

// A file nobody may write is meant to stay as it is, also for a user the system would let in.
bool write_protected(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && (info.st_mode & 0222) == 0;
}

// A file cut short: SQLite reads the missing end of a page as zeros and finds nothing amiss.
// The file holds whole pages, and without a write-ahead log beside it all of them.
bool whole_pages(sqlite3* in) {
    const char* name = sqlite.db_filename(in, "main");
    struct stat info {};
    if (!name || !*name || ::stat(name, &info) != 0) return true;
    const long long page = single_number(in, "PRAGMA page_size");
    const long long pages = single_number(in, "PRAGMA page_count");
    if (page <= 0 || info.st_size % page != 0) return false;
    struct stat log {};
    const bool logged = ::stat((std::string(name) + "-wal").c_str(), &log) == 0 && log.st_size > 0;
    return logged || info.st_size >= pages * page;
}

// A new file holds what a user keeps to himself: readable by its own user alone, as SQLite's
// log files beside it then are too. An existing file keeps its permissions.
void make_private_file(const char* path) {
    const int descriptor = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

bool make_parent_folder(const char* path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return true;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

// Whether the file may be written at all, before SQLite touches it.
DatabaseState writable_state(const char* path) {
    if (!make_parent_folder(path)) return DatabaseState::cannot_open;
    if (write_protected(path)) return DatabaseState::read_only;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder_writable(folder.empty() ? "." : folder.c_str())) return DatabaseState::read_only;
    make_private_file(path);
    return DatabaseState::open;
}

// A log a writer left beside the file holds changes the file itself does not (yet): an empty
// one, as a reader leaves it, holds none.
bool log_beside(const char* path, const char* suffix) {
    struct stat info {};
    return ::lstat((std::string(path) + suffix).c_str(), &info) == 0 && info.st_size > 0;
}

// Where the folder cannot take the shared-memory file a reader of a file in write-ahead-log mode
// needs, and nothing of a writer's is left beside it, the file is opened as one that does not
// change: read as it stands, nothing made beside it. The name as a URI, each byte that would
// mean something there written as %XX.
std::string name_to_open(const char* path, int& flags) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder_writable(folder.empty() ? "." : folder.c_str()) || log_beside(path, "-wal") ||
        log_beside(path, "-journal"))
        return path;
    std::string uri = "file:";
    for (const unsigned char c : std::string(path)) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    flags |= SQLITE_OPEN_URI;
    return uri + "?immutable=1";
}

}  // namespace

Database* open_database(const char* path, DatabaseAccess access, int busy_wait_ms, DatabaseState& state) {
    state = DatabaseState::cannot_open;
    if (!path || !*path) return nullptr;
    guard_database_file(path);
    int flags = SQLITE_OPEN_READONLY;
    std::string name = path;
    if (access == DatabaseAccess::write) {
        if (!load_sqlite()) return nullptr;   // before a new file is made for it
        state = writable_state(path);
        if (state != DatabaseState::open) return nullptr;
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else {
        struct stat info {};
        if (::lstat(path, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
        name = name_to_open(path, flags);
    }
    if (!load_sqlite()) {
        state = DatabaseState::cannot_open;
        return nullptr;
    }
    sqlite3* in = nullptr;
    const int code = sqlite.open_v2(name.c_str(), &in, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        sqlite.close(in);
        state = state_of_code(code);
        return nullptr;
    }
    sqlite.extended_result_codes(in, 0);
    sqlite.busy_timeout(in, busy_wait_ms);
    if (access == DatabaseAccess::write && sqlite.db_readonly(in, "main") == 1) {
        sqlite.close(in);
        state = DatabaseState::read_only;
        return nullptr;
    }
    state = DatabaseState::open;
    return new Database{in};
}

void close_database(Database* db) {
    if (!db) return;
    sqlite.close(db->handle);
    delete db;
}

void set_busy_wait(Database* db, int busy_wait_ms) {
    if (db) sqlite.busy_timeout(db->handle, busy_wait_ms);
}

DatabaseState check_database(Database* db, int newest_version, int& version, DatabaseCheck depth) {
    version = 0;
    int code = SQLITE_OK;
    const long long stored = single_number(db->handle, "PRAGMA user_version", &code);
    if (stored < 0) return state_of_code(code);
    const long long tables = single_number(db->handle, "SELECT count(*) FROM sqlite_master", &code);
    if (tables < 0) return state_of_code(code);
    if (stored > newest_version) return DatabaseState::newer;
    if (stored == 0 && tables > 0) return DatabaseState::corrupt;   // another program's database
    if (stored == 0) return DatabaseState::open;
    if (!whole_pages(db->handle)) return DatabaseState::corrupt;
    if (depth == DatabaseCheck::every_page) {
        SqlStatement check(db, "PRAGMA quick_check");
        if (!check.next_row()) return state_of_last_error(db);
        if (check.text(0) != "ok") return DatabaseState::corrupt;
    }
    version = static_cast<int>(stored);
    return DatabaseState::open;
}

bool run_sql(Database* db, const char* sql) {
    return db && sqlite.exec(db->handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool begin_writing(Database* db) { return run_sql(db, "BEGIN IMMEDIATE"); }
bool begin_reading(Database* db) { return run_sql(db, "BEGIN"); }
bool commit(Database* db) { return run_sql(db, "COMMIT"); }
void roll_back(Database* db) {
    if (db && !sqlite.get_autocommit(db->handle)) run_sql(db, "ROLLBACK");
}

DatabaseState state_of_last_error(Database* db) {
    return db ? state_of_code(sqlite.errcode(db->handle)) : DatabaseState::cannot_open;
}

long long last_row_id(Database* db) { return sqlite.last_insert_rowid(db->handle); }
int rows_changed(Database* db) { return sqlite.changes(db->handle); }

void use_write_ahead_log(Database* db) {
    run_sql(db, "PRAGMA journal_mode=WAL");
    run_sql(db, "PRAGMA synchronous=NORMAL");
}

// ---------------------------------------------------------------- statements

namespace {
sqlite3_stmt* statement_of(void* handle) { return static_cast<sqlite3_stmt*>(handle); }
}  // namespace

SqlStatement::SqlStatement(Database* db, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    if (db && sqlite.prepare_v2(db->handle, sql, -1, &prepared, nullptr) == SQLITE_OK) handle = prepared;
}

// A statement that was never prepared (its handle null) calls nothing: the library may not be open.
SqlStatement::~SqlStatement() {
    if (handle) sqlite.finalize(statement_of(handle));
}

void SqlStatement::bind(int index, long long value) {
    if (handle) sqlite.bind_int64(statement_of(handle), index, value);
}

void SqlStatement::bind(int index, const std::string& text) {
    if (handle)
        sqlite.bind_text(statement_of(handle), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqlStatement::bind(int index, const SqlBlob& blob) {
    if (blob.bytes.empty()) return bind_null(index);
    if (handle)
        sqlite.bind_blob(statement_of(handle), index, blob.bytes.data(), static_cast<int>(blob.bytes.size()),
                      SQLITE_TRANSIENT);
}

void SqlStatement::bind_null(int index) {
    if (handle) sqlite.bind_null(statement_of(handle), index);
}

bool SqlStatement::next_row() {
    last_step = handle ? sqlite.step(statement_of(handle)) : SQLITE_MISUSE;
    return last_step == SQLITE_ROW;
}

bool SqlStatement::run() {
    while (next_row()) {
    }
    return last_step == SQLITE_DONE;
}

bool SqlStatement::failed() const { return last_step != SQLITE_ROW && last_step != SQLITE_DONE; }

void SqlStatement::reset() {
    if (handle) sqlite.reset(statement_of(handle));
}

long long SqlStatement::integer(int column) { return handle ? sqlite.column_int64(statement_of(handle), column) : 0; }

std::string SqlStatement::text(int column) {
    if (!handle) return "";
    const unsigned char* value = sqlite.column_text(statement_of(handle), column);
    return value ? std::string(reinterpret_cast<const char*>(value),
                               static_cast<size_t>(sqlite.column_bytes(statement_of(handle), column)))
                 : std::string();
}

std::string SqlStatement::bytes(int column) {
    if (!handle) return "";
    const void* value = sqlite.column_blob(statement_of(handle), column);
    return value ? std::string(static_cast<const char*>(value),
                               static_cast<size_t>(sqlite.column_bytes(statement_of(handle), column)))
                 : std::string();
}
