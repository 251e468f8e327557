// The journal's records: one SQLite database of players, their runs and every task judged, as
// the game writes it during a run and a report reads it back. A database that is locked,
// read-only, damaged, of a newer schema or another program's is left exactly as it is. Times are
// local "YYYY-MM-DD HH:MM:SS".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

// The journal file's state, as its database's.
using StoreState = DatabaseState;

struct RunTotals {
    int tasks = 0;                     // judged so far
    int right = 0;
    int wrong = 0;
    int skipped = 0;
    std::string grade;                 // as the grade box shows it ("2 +"); "" for none
    std::string ended;                 // how the run ended; "" while it goes on
};
struct StoredRun {
    long long player = 0;
    std::string started;
    int level = 0;
    int difficulty = 0;
    int planned = 0;                   // tasks the run was started with
};
struct StoredTask {
    long long run = 0;
    std::string played;
    int level = 0;
    int difficulty = 0;
    int task_id = 0;
    std::string question;              // as printed into the terminal
    std::string result;                // "richtig", "falsch" or "übersprungen"
    int seconds = 0;
    std::string answer;                // the answer given: a box's text, the two values, a figure's name; "" when skipped
};

// A player's name: 1 to 40 characters of UTF-8, none of them a control character or one that
// changes the writing direction, at least one of them visible (not blanks or zero-width
// characters alone). Quotes and anything else stand as they are.
bool valid_player_name(const char* name);
// Why a name is refused, as one German line; "" for a valid one.
std::string player_name_refusal(const char* name);

// ---- the game's writer: one connection, kept open for the whole game
// Opens the store for writing, making the file, its folder and its tables when missing, and
// bringing a file of an older schema up to date.
StoreState open_journal_store(const char* path);
void close_journal_store();
bool journal_store_is_open();
long long store_player(const char* name, const char* now);   // its id, made when new; 0 on failure
long long store_run(const StoredRun& run);                   // its id; 0 on failure
// The task and its run's totals in one transaction: both kept, or neither.
bool store_task(const StoredTask& task, const RunTotals& totals);
bool store_run_totals(long long run, const RunTotals& totals);
// Tasks not written yet, the run made first when run_id is 0, and the run's totals, all in one
// transaction; run_id is set once the run is stored. Locked: another program held the journal
// longer than wait_ms, and nothing was written, so the same may be tried again later.
StoreState store_judged_tasks(long long& run_id, const StoredRun& run, const std::vector<StoredTask>& tasks,
                              const RunTotals& totals, int wait_ms);

// ---- reading
// A run as it is read back: what was stored when it began, and its totals since.
struct JournalRun : StoredRun {
    long long id = 0;
    RunTotals totals;
};
struct JournalRecords {
    bool player_known = false;
    std::vector<JournalRun> runs;      // by their start
    std::vector<StoredTask> tasks;     // as they were played
    // Rows of an edited or damaged journal whose numbers no count of the game can hold; read
    // past, so that what they would show is never a number cut to size.
    int rows_left_out = 0;
};
// One player's runs and tasks from since on ("" for all; a date or time compares as text),
// read without changing the file.
StoreState read_journal_store(const char* path, const char* player, const char* since, JournalRecords& records);
// The same for each of several players in turn, in one reading of the file (the class report's):
// each player's records are handed to each with the player's index, then dropped.
StoreState read_journal_stores(const char* path, const std::vector<std::string>& players, const char* since,
                               const std::function<void(size_t, const JournalRecords&)>& each);
