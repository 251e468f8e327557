// generate_task: refreshes the success ratio, then makes the task type of one TaskId; and what
// the level files say of each level and difficulty, looked up by number.
#include "tasks/catalogue.h"

#include <iterator>
#include <vector>

#include "state/game_state.h"
#include "tasks/stand_in.h"
#include "tasks/tasks.h"

namespace {

using LevelGroup = std::span<const TaskTypeRow> (*)();
using LevelTitles = const CellTitles& (*)();
using LevelFactsOf = const LevelFacts& (*)();

// Every level file's rows, in the order of the levels.
constexpr LevelGroup level_groups[] = {
    task_types_level_01, task_types_level_02, task_types_level_03, task_types_level_04,
    task_types_level_05, task_types_level_06, task_types_level_07, task_types_level_08,
    task_types_level_09, task_types_level_10, task_types_level_11, task_types_level_12,
};
static_assert(std::size(level_groups) == max_level);

// Every level file's difficulty titles, in the same order.
constexpr LevelTitles level_titles[] = {
    cell_titles_level_01, cell_titles_level_02, cell_titles_level_03, cell_titles_level_04,
    cell_titles_level_05, cell_titles_level_06, cell_titles_level_07, cell_titles_level_08,
    cell_titles_level_09, cell_titles_level_10, cell_titles_level_11, cell_titles_level_12,
};
static_assert(std::size(level_titles) == std::size(level_groups));

// Every level file's facts, in the same order.
constexpr LevelFactsOf level_facts[] = {
    facts_level_01, facts_level_02, facts_level_03, facts_level_04,
    facts_level_05, facts_level_06, facts_level_07, facts_level_08,
    facts_level_09, facts_level_10, facts_level_11, facts_level_12,
};
static_assert(std::size(level_facts) == std::size(level_groups));

std::vector<TaskTypeRow> stand_ins;    // tests only, read by no other file; empty in the game

const TaskTypeRow* find_task_type(int task_id) {
    for (const TaskTypeRow& row : stand_ins)
        if (row.id == task_id) return &row;
    const int level = task_id / 1000;
    if (level < 1 || level > static_cast<int>(std::size(level_groups))) return nullptr;
    for (const TaskTypeRow& row : level_groups[level - 1]())
        if (row.id == task_id) return &row;
    return nullptr;
}

// The rows number each difficulty's types 1, 2, 3 … (checked beside them), so counting the rows
// gives the highest task number.
void count_task_types() {
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            game.task_type_count[level][difficulty] = 0;
    for (LevelGroup group : level_groups)
        for (const TaskTypeRow& row : group())
            game.task_type_count[row.id / 1000][row.id / 100 % 10] += 1;
}

}  // namespace

bool task_type_exists(int task_id) { return find_task_type(task_id) != nullptr; }

void fill_task_tables() {
    count_task_types();
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (int n = 1; n <= max_task_types; ++n)
                game.task_table[level][difficulty][n] =
                    n <= game.task_type_count[level][difficulty] ? n : 0;
}

WrongBoxes wrong_boxes_of(int task_id) {
    const TaskTypeRow* row = find_task_type(task_id);
    return row == nullptr ? WrongBoxes::as_level : row->wrong_boxes;
}

const char* task_type_title(int task_id) {
    const TaskTypeRow* row = find_task_type(task_id);
    return row == nullptr ? "" : row->title;
}

const char* cell_title(int level, int difficulty) {
    if (level < 1 || level > static_cast<int>(std::size(level_titles))) return "";
    if (difficulty < 1 || difficulty > static_cast<int>(CellTitles().size())) return "";
    return level_titles[level - 1]()[static_cast<std::size_t>(difficulty - 1)];
}

const CellFacts* cell_facts(int level, int difficulty) {
    if (level < 1 || level > max_level || difficulty < 1 || difficulty > max_difficulty) return nullptr;
    return &level_facts[level - 1]().cells[difficulty - 1];
}

// A level below 1 counts as the first, one above 12 as the last.
int klasse_for_level(int level) {
    const int clamped = level < 1 ? 1 : level > max_level ? max_level : level;
    return level_facts[clamped - 1]().school_year;
}

void fill_seconds_per_task() {
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            game.seconds_per_task[level][difficulty] = cell_facts(level, difficulty)->initial_seconds;
}

void generate_task(int task_id) {
    game.success_ratio =
        game.task_count < 1 ? 0.0 : static_cast<double>(game.right_count) / game.task_count;
    const TaskTypeRow* row = find_task_type(task_id);
    // A task number outside the solution arrays has no entry to write.
    if (row == nullptr || game.task_no < 0 || game.task_no > max_tasks) return;
    row->make();
}

// A stand-in takes the place of the make step alone: the rest of a catalogue row stays.
void put_stand_in_task_type(int id, TaskTypeFunction make) {
    for (TaskTypeRow& row : stand_ins)
        if (row.id == id) {
            row.make = make;
            return;
        }
    const TaskTypeRow* real = find_task_type(id);
    TaskTypeRow row = real != nullptr ? *real : TaskTypeRow{id, make, "Ersatzaufgabe"};
    row.make = make;
    stand_ins.push_back(row);
}

void clear_stand_in_task_types() { stand_ins.clear(); }
