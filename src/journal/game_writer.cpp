// What the game writes into the journal while it runs: its player, each run and each task
// judged, over one connection kept open for the whole game.
#include <string>
#include <vector>

#include "journal/records.h"
#include "journal/schema.h"

namespace {

// At start-up the game waits this long for a change of the parents' window; a lock held longer
// is another program's, and the game plays without its journal.
constexpr int opening_wait_ms = 2000;

// The store the game writes, its one connection to the file (no other file reads it); null while
// the journal is off.
Database* db = nullptr;

bool update_totals(long long run, const RunTotals& totals) {
    SqlStatement update(db, "UPDATE runs SET tasks = ?2, right = ?3, wrong = ?4, skipped = ?5, grade = ?6, ended = ?7"
                            " WHERE id = ?1");
    update.bind_all(run, totals.tasks, totals.right, totals.wrong, totals.skipped, totals.grade, totals.ended);
    return update.run() && rows_changed(db) == 1;
}

bool insert_tasks(long long run, const std::vector<StoredTask>& tasks) {
    SqlStatement insert(db, "INSERT INTO tasks(run, played, level, difficulty, task_id, question, result, seconds, answer)"
                            " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (const StoredTask& task : tasks) {
        insert.reset();
        insert.bind_all(run, task.played, task.level, task.difficulty, task.task_id, task.question, task.result,
                        task.seconds);
        // A skipped task gave no answer: none is stored, not an empty one.
        if (task.answer.empty())
            insert.bind_null(9);
        else
            insert.bind(9, task.answer);
        if (!insert.run()) return false;
    }
    return true;
}

}  // namespace

StoreState open_journal_store(const char* path) {
    close_journal_store();
    StoreState state = StoreState::cannot_open;
    db = open_journal_for_writing(path, opening_wait_ms, state);
    return state;
}

void close_journal_store() {
    close_database(db);
    db = nullptr;
}

bool journal_store_is_open() { return db != nullptr; }

long long store_player(const char* name, const char* now) {
    if (!db || !name || !now) return 0;
    {
        SqlStatement insert(db, "INSERT OR IGNORE INTO players(name, created) VALUES(?1, ?2)");
        insert.bind_all(std::string(name), std::string(now));
        if (!insert.run()) return 0;
    }
    SqlStatement find(db, "SELECT id FROM players WHERE name = ?1");
    find.bind(1, std::string(name));
    return find.next_row() ? find.integer(0) : 0;
}

long long store_run(const StoredRun& run) {
    if (!db) return 0;
    // A player the parents' window removed meanwhile gets no run.
    SqlStatement insert(db, "INSERT INTO runs(player, started, level, difficulty, planned)"
                            " SELECT ?1, ?2, ?3, ?4, ?5 WHERE EXISTS (SELECT 1 FROM players WHERE id = ?1)");
    insert.bind_all(run.player, run.started, run.level, run.difficulty, run.planned);
    return insert.run() && rows_changed(db) == 1 ? last_row_id(db) : 0;
}

bool store_task(const StoredTask& task, const RunTotals& totals) {
    if (!db || !begin_writing(db)) return false;
    if (insert_tasks(task.run, {task}) && update_totals(task.run, totals) && commit(db)) return true;
    roll_back(db);
    return false;
}

StoreState store_judged_tasks(long long& run_id, const StoredRun& run, const std::vector<StoredTask>& tasks,
                              const RunTotals& totals, int wait_ms) {
    if (!db) return StoreState::cannot_open;
    set_busy_wait(db, wait_ms);
    if (!begin_writing(db)) return state_of_last_error(db);
    const long long id = run_id != 0 ? run_id : store_run(run);
    if (id != 0 && insert_tasks(id, tasks) && update_totals(id, totals) && commit(db)) {
        run_id = id;
        return StoreState::open;
    }
    const StoreState state = state_of_last_error(db);
    roll_back(db);
    return state == StoreState::open ? StoreState::cannot_open : state;
}

bool store_run_totals(long long run, const RunTotals& totals) { return db && update_totals(run, totals); }
