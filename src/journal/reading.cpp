// One player's runs and tasks read back for the report and the parents' window, without
// changing the file.
#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "journal/records.h"
#include "journal/schema.h"

namespace {

// Whether the row's columns named are whole numbers an int holds.
bool numbers_fit(SqlStatement& row, std::initializer_list<int> columns) {
    // The columns are read as long long and cast to int only after this check. Without it
    // 4294967297 would typically come out as a believable 1; here it fails the test and the whole
    // row is left out.
    for (int column : columns) {
        const long long value = row.integer(column);
        if (value < INT_MIN || value > INT_MAX) return false;
    }
    return true;
}

// An empty since admits every run, as no text sorts before "". A run started at 23:50 with a task
// at 00:05 is included when since is the second day. Its totals are still those of the whole run,
// so they can exceed the tasks read_tasks returns for it.
bool read_runs(Database* db, long long player, const std::string& since, JournalRecords& records) {
    // A run begun before since counts when one of its tasks was played from since on.
    SqlStatement select(db, "SELECT id, started, level, difficulty, planned, tasks, right, wrong, skipped, grade, ended"
                            " FROM runs r WHERE player = ?1 AND (started >= ?2 OR EXISTS"
                            " (SELECT 1 FROM tasks t WHERE t.run = r.id AND t.played >= ?2))"
                            " ORDER BY started, id");
    select.bind(1, player);
    select.bind(2, since);
    while (select.next_row()) {
        // Columns 2 to 8 are the ones cast to int below; the id in column 0 stays a long long and
        // needs no check.
        if (!numbers_fit(select, {2, 3, 4, 5, 6, 7, 8})) {
            ++records.rows_left_out;
            continue;
        }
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
    // The loop also ends on an error, so the runs gathered so far are complete only when this is
    // true.
    return !select.failed();
}

// Tasks are chosen by their own time, not by the runs read_runs kept. A task can therefore name a
// run missing from records.runs, when that run's row was left out for its numbers; code that
// matches the two must allow for it.
bool read_tasks(Database* db, int version, long long player, const std::string& since, JournalRecords& records) {
    const std::string sql = std::string("SELECT t.run, t.played, t.level, t.difficulty, t.task_id, t.question, t.result,"
                                        " t.seconds, ") + answer_column(version) +
                            " FROM tasks t JOIN runs r ON r.id = t.run"
                            " WHERE r.player = ?1 AND t.played >= ?2 ORDER BY t.played, t.id";
    SqlStatement select(db, sql.c_str());
    select.bind(1, player);
    select.bind(2, since);
    while (select.next_row()) {
        // Level, difficulty, task_id and seconds; the run id in column 0 stays a long long. The
        // rows skipped here add to the same counter as those of read_runs.
        if (!numbers_fit(select, {2, 3, 4, 7})) {
            ++records.rows_left_out;
            continue;
        }
        StoredTask task;
        task.run = select.integer(0);
        task.played = select.text(1);
        task.level = static_cast<int>(select.integer(2));
        task.difficulty = static_cast<int>(select.integer(3));
        task.task_id = static_cast<int>(select.integer(4));
        task.question = select.text(5);
        task.result = select.text(6);
        task.seconds = static_cast<int>(select.integer(7));
        task.answer = select.text(8);
        records.tasks.push_back(task);
    }
    return !select.failed();
}

// The named player's runs and tasks into records; the state of an error, else open.
StoreState read_player(Database* db, int version, const char* player, const std::string& since,
                       JournalRecords& records) {
    records = {};
    SqlStatement find(db, "SELECT id FROM players WHERE name = ?1");
    find.bind(1, std::string(player ? player : ""));
    // A name not in the journal is no error: the state stays open, player_known stays false and
    // both lists are empty.
    if (find.next_row()) {
        records.player_known = true;
        const long long id = find.integer(0);
        // The tasks are not read once the runs have failed, so the error asked for next is that of
        // the query that failed.
        if (!read_runs(db, id, since, records) || !read_tasks(db, version, id, since, records))
            return state_of_last_error(db);
    } else if (find.failed()) {
        return state_of_last_error(db);
    }
    return StoreState::open;
}

}  // namespace

// The list holds one name, so the callback runs at most once. It copies the records, as the ones
// it is handed are dropped right after the call. On an error it is not called, and the caller gets
// empty records rather than half-read ones.
StoreState read_journal_store(const char* path, const char* player, const char* since, JournalRecords& records) {
    records = {};
    return read_journal_stores(path, {player ? player : ""}, since,
                               [&](size_t, const JournalRecords& read) { records = read; });
}

// All players are read within one read transaction, which stays open while each runs, so a slow
// callback prolongs it. The first error ends the loop: that player and the ones after it are not
// handed over, while those before it already were.
StoreState read_journal_stores(const char* path, const std::vector<std::string>& players, const char* since,
                               const std::function<void(size_t, const JournalRecords&)>& each) {
    StoreState state = StoreState::cannot_open;
    int version = 0;
    Database* db = open_journal_for_reading(path, state, version);
    if (!db) return state;
    const std::string from = since ? since : "";
    JournalRecords records;
    for (size_t n = 0; n < players.size() && state == StoreState::open; ++n) {
        // Version 0 is a file without the journal's tables, where the queries would fail. Each
        // player is then still handed over, with empty records and player_known false.
        if (version != 0) state = read_player(db, version, players[n].c_str(), from, records);
        if (state == StoreState::open) each(n, records);
        records = {};
    }
    end_journal_reading(db);
    return state;
}
