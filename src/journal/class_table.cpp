// The class table: every player of the journal in one line, with its totals, the time it last
// played and the level and Stufe it does worst at.
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "journal/schema.h"
#include "journal/store.h"

namespace {

struct Cell {
    int level = 0;
    int difficulty = 0;
    int tasks = 0;
    int right = 0;
};

// The smaller share right; of two alike the one played more, then the lower level and Stufe.
bool weaker(const Cell& a, const Cell& b) {
    const long long left = static_cast<long long>(a.right) * b.tasks;
    const long long other = static_cast<long long>(b.right) * a.tasks;
    if (left != other) return left < other;
    if (a.tasks != b.tasks) return a.tasks > b.tasks;
    return a.level != b.level ? a.level < b.level : a.difficulty < b.difficulty;
}

void add_cell(ClassRow& row, const Cell& cell, bool& has_weakest) {
    if (cell.tasks <= 0) return;
    const Cell weakest{row.weakest_level, row.weakest_difficulty, row.weakest_tasks, row.weakest_right};
    if (has_weakest && !weaker(cell, weakest)) return;
    has_weakest = true;
    row.weakest_level = cell.level;
    row.weakest_difficulty = cell.difficulty;
    row.weakest_tasks = cell.tasks;
    row.weakest_right = cell.right;
}

// A count as an int: a sum past what one holds (only an edited journal makes one) stays at the most.
int saturated(long long count) { return static_cast<int>(std::clamp<long long>(count, 0, INT_MAX)); }

// Each player's totals and weakest cell, from its runs' totals by level and Stufe. A run whose
// numbers no count of the game holds (an edited journal's) is read past.
bool read_cells(Database* db, std::map<long long, ClassRow*>& by_player) {
    SqlStatement select(db, "SELECT player, level, difficulty, sum(tasks), sum(right), sum(wrong), sum(skipped)"
                            " FROM runs WHERE level BETWEEN -2147483648 AND 2147483647"
                            " AND difficulty BETWEEN -2147483648 AND 2147483647"
                            " AND min(tasks, right, wrong, skipped) >= 0"
                            " AND max(tasks, right, wrong, skipped) <= 2147483647"
                            " GROUP BY player, level, difficulty");
    std::map<long long, bool> has_weakest;
    while (select.next_row()) {
        const auto found = by_player.find(select.integer(0));
        if (found == by_player.end()) continue;
        ClassRow& row = *found->second;
        const Cell cell{static_cast<int>(select.integer(1)), static_cast<int>(select.integer(2)),
                        saturated(select.integer(3)), saturated(select.integer(4))};
        row.tasks = saturated(static_cast<long long>(row.tasks) + cell.tasks);
        row.right = saturated(static_cast<long long>(row.right) + cell.right);
        row.wrong = saturated(row.wrong + select.integer(5));
        row.skipped = saturated(row.skipped + select.integer(6));
        add_cell(row, cell, has_weakest[row.player]);
    }
    return !select.failed();
}

// The last task each player played: the latest of its runs' last tasks, each found in the
// run's own part of the tasks' index.
bool read_last_played(Database* db, std::map<long long, ClassRow*>& by_player) {
    SqlStatement select(db, "SELECT r.player, max((SELECT max(t.played) FROM tasks t WHERE t.run = r.id))"
                            " FROM runs r GROUP BY r.player");
    while (select.next_row()) {
        const auto found = by_player.find(select.integer(0));
        if (found != by_player.end()) found->second->last_played = select.text(1);
    }
    return !select.failed();
}

}  // namespace

StoreState read_class_table(const char* path, std::vector<ClassRow>& rows) {
    rows.clear();
    StoreState state = StoreState::cannot_open;
    int version = 0;
    Database* db = open_stored_journal(path, state, version);
    if (!db) return state;
    SqlStatement players(db, "SELECT id, name FROM players ORDER BY name");
    while (players.next_row()) {
        ClassRow row;
        row.player = players.integer(0);
        row.name = players.text(1);
        rows.push_back(row);
    }
    std::map<long long, ClassRow*> by_player;
    for (ClassRow& row : rows) by_player[row.player] = &row;
    if (players.failed() || !read_cells(db, by_player) || !read_last_played(db, by_player)) {
        state = state_of_last_error(db);
        rows.clear();
    }
    end_journal_reading(db);
    return state;
}
