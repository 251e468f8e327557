// The player's journal: the player's row at start, the run's row with its first judged task,
// each task with the run's new totals in one transaction, and the run's end. The parents' window
// may hold the journal for a while: what finds it locked is written with the next task, or at
// the game's end.
#include "run/journal.h"

#include <ctime>
#include <string>
#include <vector>

#include "media/media.h"
#include "run/run.h"
#include "state/game_state.h"

namespace {

// A change of the parents' window takes a few milliseconds; a task waits this long for it and
// is otherwise written with the next one, so the game never stalls for long.
constexpr int task_wait_ms = 250;
// At the game's end whatever is left waits this long, as long as another journal merged in by
// the parents' window may take; a lock held longer is another program's.
constexpr int closing_wait_ms = 5000;

// A run as the journal keeps it until it is written.
struct RunRecord {
    StoredRun run;                      // as it began
    long long id = 0;                   // 0 until the run is stored
    std::vector<StoredTask> unwritten;  // judged, not written yet
    RunTotals totals;
    bool written = true;                // its tasks and totals are all in the file
};

struct Journal {
    std::string player;                 // "" while none is named
    long long player_id = 0;            // 0 while the journal is off
    bool run_begun = false;             // a task of the run on screen was judged
    RunRecord current;
    std::vector<RunRecord> ended;       // runs over that met the journal locked, oldest first
    bool said_off = false;
};
// The journal's own record of the game's player and of what is not written yet; no other file
// reads it (its records are the journal's types, which the game's state below them cannot hold).
Journal journal;

// One message per program run: the first reason the journal could not be kept.
const char* off_reason(StoreState state) {
    switch (state) {
    case StoreState::locked: return "ein anderes Programm benutzt es gerade";
    case StoreState::read_only: return "die Datei ist schreibgeschützt";
    case StoreState::corrupt: return "die Datei ist beschädigt oder gehört einem anderen Programm";
    case StoreState::newer: return "es stammt von einer neueren Version von Zifflor";
    case StoreState::open:
    case StoreState::cannot_open: break;
    }
    return "es kann nicht angelegt oder geschrieben werden";
}

void forget_runs() {
    journal.run_begun = false;
    journal.current = {};
    journal.ended.clear();
}

void turn_off(const char* reason) {
    close_journal_store();
    journal.player_id = 0;
    forget_runs();
    if (journal.said_off) return;
    journal.said_off = true;
    print_to("term", "\n Das Tagebuch ist aus: %s.", reason);
}

StoreState write_run(RunRecord& record, int wait_ms) {
    if (record.written) return StoreState::open;
    const StoreState state = store_judged_tasks(record.id, record.run, record.unwritten, record.totals, wait_ms);
    if (state == StoreState::open) {
        record.unwritten.clear();
        record.written = true;
    }
    return state;
}

// Writes what is not written yet, the runs over first; a lock that outlasts the wait leaves it
// for the next try unless this is the last one.
void write_unwritten(int wait_ms, bool last_try) {
    StoreState state = StoreState::open;
    while (state == StoreState::open && !journal.ended.empty()) {
        state = write_run(journal.ended.front(), wait_ms);
        if (state == StoreState::open) journal.ended.erase(journal.ended.begin());
    }
    if (state == StoreState::open) state = write_run(journal.current, wait_ms);
    if (state != StoreState::open && (state != StoreState::locked || last_try)) turn_off(off_reason(state));
}

}  // namespace

const char* const journal_file_unknown = "weder HOME noch XDG_DATA_HOME nennt einen Ordner";

std::string journal_file() {
    const std::string folder = user_data_folder();
    return folder.empty() ? "" : folder + "/journal.sqlite";
}

std::string journal_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void keep_journal_for(const char* player) {
    close_journal_store();
    journal = {};
    journal.player = player ? player : "";
}

void open_journal() {
    if (journal.player.empty()) return;
    print_to("term", " Hallo %s!", journal.player.c_str());
    const std::string path = journal_file();
    if (path.empty()) return turn_off(journal_file_unknown);
    const StoreState state = open_journal_store(path.c_str());
    if (state != StoreState::open) {
        turn_off(off_reason(state));
        return;
    }
    journal.player_id = store_player(journal.player.c_str(), journal_now().c_str());
    if (journal.player_id == 0) turn_off(off_reason(StoreState::cannot_open));
}

void close_journal() {
    if (journal_kept()) write_unwritten(closing_wait_ms, true);
    close_journal_store();
    journal.player_id = 0;
    forget_runs();
}

bool journal_kept() { return journal.player_id != 0; }

void journal_task_judged(const std::string& question, int right_before, int wrong_before) {
    if (!journal_kept()) return;
    const bool right = game.right_count > right_before;
    const bool wrong = game.wrong_count > wrong_before;
    // An input that ended without a pick because the window closed judged nothing.
    if (!right && !wrong && !is_running()) return;
    const std::string now = journal_now();
    RunRecord& record = journal.current;
    if (!journal.run_begun) {
        journal.run_begun = true;
        record = {};
        record.run = {journal.player_id, now, game.level, game.difficulty, game.task_count};
    }
    RunTotals& totals = record.totals;
    ++totals.tasks;
    totals.right += right ? 1 : 0;
    totals.wrong += wrong ? 1 : 0;
    totals.skipped += right || wrong ? 0 : 1;
    // The grade the box shows for this task: the share of right answers, as show_task_status takes it.
    totals.grade = grade_shown(game.task_count < 1 ? 0.0 : static_cast<double>(game.right_count) / game.task_count);
    record.unwritten.push_back({0, now, game.level, game.difficulty, game.current_task, question,
                                right ? "richtig" : wrong ? "falsch" : "übersprungen",
                                clock_seconds() - game.task_start_time, right || wrong ? game.answer_given : ""});
    record.written = false;
    write_unwritten(task_wait_ms, false);
}

void journal_run_ends() {
    if (!journal_kept() || !journal.run_begun) return;
    RunTotals& totals = journal.current.totals;
    // A run played to its end counts as such, also when the window closes during its last cue.
    if (run_is_champion())
        totals.ended = "champion";
    else if (run_completed())
        totals.ended = "geschafft";
    else if (is_running() && run_is_lost())
        totals.ended = "game over";
    else
        totals.ended = "abgebrochen";
    journal.current.written = false;
    write_unwritten(task_wait_ms, false);
    // Still locked: the run is written before the next one, or at the game's end.
    if (journal_kept() && !journal.current.written) journal.ended.push_back(journal.current);
    journal.run_begun = false;
    journal.current = {};
}
