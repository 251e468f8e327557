// Another PC's journal merged into this one: its players added, a player of the same name given
// the runs it does not hold yet (a run is known by its start), each with its tasks, all in one
// transaction. Nothing already stored is changed.
#include <string>

#include "journal/schema.h"
#include "journal/store.h"

namespace {

// The statements of one merge, prepared once for all its players, runs and tasks.
struct Merge {
    Database* from;
    Database* into;
    int from_version;
    MergeCounts& counts;
    bool source_failed = false;       // a row of the source could not be read
    bool source_foreign = false;      // or holds what the game never writes
    SqlStatement find_player{into, "SELECT id FROM players WHERE name = ?1"};
    SqlStatement add_player{into, "INSERT INTO players(name, created, avatar, picture, read_aloud, helps, sound)"
                                  " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"};
    SqlStatement find_run{into, "SELECT 1 FROM runs WHERE player = ?1 AND started = ?2"};
    SqlStatement add_run{into, "INSERT INTO runs(player, started, level, difficulty, planned, tasks, right, wrong,"
                               " skipped, grade, ended) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"};
    SqlStatement add_task{into, "INSERT INTO tasks(run, played, level, difficulty, task_id, question, result, seconds,"
                                " answer) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"};
};

// The player's id in the journal merged into, made from the source's row when it is new.
long long player_in_target(Merge& merge, SqlStatement& source) {
    // A name the game would never have stored is no journal of the game's.
    if (!valid_player_name(source.text(1).c_str())) {
        merge.source_failed = merge.source_foreign = true;
        return 0;
    }
    merge.find_player.reset();
    merge.find_player.bind(1, source.text(1));
    if (merge.find_player.next_row()) {
        ++merge.counts.players_merged;
        return merge.find_player.integer(0);
    }
    if (merge.find_player.failed()) return 0;
    SqlStatement& add = merge.add_player;
    add.reset();
    const std::string picture = source.bytes(4);
    add.bind_all(source.text(1), source.text(2), source.integer(3), SqlBlob{picture}, source.integer(5),
                 source.integer(6), source.integer(7));
    if (!add.run()) return 0;
    ++merge.counts.players_added;
    return last_row_id(merge.into);
}

bool copy_tasks(Merge& merge, long long from_run, long long into_run) {
    const std::string sql = std::string("SELECT t.played, t.level, t.difficulty, t.task_id, t.question, t.result,"
                                        " t.seconds, ") + answer_column(merge.from_version) +
                            " FROM tasks t WHERE t.run = ?1 ORDER BY t.id";
    SqlStatement tasks(merge.from, sql.c_str());
    tasks.bind(1, from_run);
    SqlStatement& add = merge.add_task;
    while (tasks.next_row()) {
        add.reset();
        add.bind_all(into_run, tasks.text(0), tasks.integer(1), tasks.integer(2), tasks.integer(3), tasks.text(4),
                     tasks.text(5), tasks.integer(6));
        if (tasks.text(7).empty())
            add.bind_null(9);
        else
            add.bind(9, tasks.text(7));
        if (!add.run()) return false;
        ++merge.counts.tasks_added;
    }
    merge.source_failed = tasks.failed();
    return !tasks.failed();
}

// One source run: known already by its start, or copied with its tasks.
bool merge_run(Merge& merge, long long player, SqlStatement& run) {
    merge.find_run.reset();
    merge.find_run.bind_all(player, run.text(1));
    if (merge.find_run.next_row()) {
        ++merge.counts.runs_already_there;
        return true;
    }
    if (merge.find_run.failed()) return false;
    SqlStatement& add = merge.add_run;
    add.reset();
    add.bind_all(player, run.text(1), run.integer(2), run.integer(3), run.integer(4), run.integer(5), run.integer(6),
                 run.integer(7), run.integer(8), run.text(9), run.text(10));
    if (!add.run()) return false;
    ++merge.counts.runs_added;
    return copy_tasks(merge, run.integer(0), last_row_id(merge.into));
}

bool merge_player(Merge& merge, SqlStatement& source) {
    const long long player = player_in_target(merge, source);
    if (player == 0) return false;
    SqlStatement runs(merge.from, "SELECT id, started, level, difficulty, planned, tasks, right, wrong, skipped,"
                                  " grade, ended FROM runs WHERE player = ?1 ORDER BY started, id");
    runs.bind(1, source.integer(0));
    while (runs.next_row())
        if (!merge_run(merge, player, runs)) return false;
    merge.source_failed = runs.failed();
    return !runs.failed();
}

bool merge_players(Merge& merge) {
    const std::string sql = std::string("SELECT id, name, created, ") + player_columns(merge.from_version) +
                            " FROM players ORDER BY id";
    SqlStatement players(merge.from, sql.c_str());
    while (players.next_row())
        if (!merge_player(merge, players)) return false;
    merge.source_failed = players.failed();
    return !players.failed();
}

}  // namespace

bool merge_journal(const char* path, const char* from_path, MergeCounts& counts, StoreState& state,
                   StoreState& from_state) {
    counts = {};
    state = StoreState::open;
    int from_version = 0;
    Database* from = open_journal_for_reading(from_path, from_state, from_version);
    if (!from) return false;
    Database* into = begin_journal_change(path, state);
    if (!into) {
        end_journal_reading(from);
        return false;
    }
    bool merged = true;
    bool source_failed = false;
    bool source_foreign = false;
    {
        Merge merge{from, into, from_version, counts};
        if (from_version != 0) merged = merge_players(merge);
        source_failed = merge.source_failed;
        source_foreign = merge.source_foreign;
    }
    if (!merged) {
        // A source that reads wrong halfway is damaged; otherwise the target could not be written.
        if (source_failed) from_state = source_foreign ? StoreState::corrupt : state_of_last_error(from);
        const StoreState target = source_failed ? StoreState::open : state_of_last_error(into);
        state = target == StoreState::open && !source_failed ? StoreState::cannot_open : target;
    }
    // The source's reading ends first, so a file merged into itself is not held by its reader
    // while the change is committed.
    end_journal_reading(from);
    const StoreState ended = end_journal_change(into, merged ? StoreState::open : StoreState::cannot_open);
    if (merged) state = ended;
    if (merged && state == StoreState::open) return true;
    counts = {};
    return false;
}
