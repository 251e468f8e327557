// The rows of the catalogue: each level file lists its task types by TaskId.
#pragma once

#include <array>
#include <span>

#include "state/game_state.h"
#include "toolkit/utf8.h"

using TaskTypeFunction = void (*)();

// Task types in the whole catalogue, over every level and difficulty; the rows are held to it.
constexpr int catalogue_task_types = 353;

// Where the wrong boxes of a task type come from, when not from its level's answer step.
enum class WrongBoxes : unsigned char {
    as_level,               // the answer step of the level and difficulty decides
    neighbouring_digits,    // the solution is one digit: the digits around it
};

struct TaskTypeRow {
    int id;                           // TaskId = level·1000 + difficulty·100 + task number
    TaskTypeFunction make;            // draws, stores the solution, prints the question
    const char* title;                // what the type asks, in a few German words for parents and teachers
    WrongBoxes wrong_boxes = WrongBoxes::as_level;
};

// The short German names of a level's difficulties 1, 2 and 3 (Stufe 1..3).
using CellTitles = std::array<const char*, 3>;

// The title of one task type, "" for an id the catalogue does not hold.
const char* task_type_title(int task_id);
// The title of one level and difficulty, "" outside levels 1..12 and difficulties 1..3.
const char* cell_title(int level, int difficulty);

// Every level file checks at compile time that its rows are ascending, unique, of its own level,
// with a difficulty of 1..3, and that each difficulty numbers its types 1, 2, 3 … without a gap,
// so that the count of a difficulty's rows is its highest task number, which task_table must hold.
template <std::size_t N>
constexpr bool rows_belong_to_level(const TaskTypeRow (&rows)[N], int level) {
    int previous = 0;
    for (const TaskTypeRow& row : rows) {
        const int difficulty = row.id / 100 % 10;
        if (row.id / 1000 != level || difficulty < 1 || difficulty > 3) return false;
        const bool same_difficulty = previous / 100 == row.id / 100;
        if (row.id % 100 != (same_difficulty ? previous % 100 + 1 : 1)) return false;
        if (row.id % 100 > max_task_types) return false;
        if (row.id <= previous || row.make == nullptr) return false;
        previous = row.id;
    }
    return true;
}

// ---------------------------------------------------------------- answer kinds and seconds
// How the tasks of one level and difficulty are answered: which candidate boxes are made, which
// panel is drawn and which pick takes the answer. The run's answer step holds the steps of each.
enum class AnswerKind : unsigned char {
    sorted_numbers,             // whole-number boxes spread round the solution, ascending
    shuffled_numbers,           // the same boxes in random order
    sorted_numbers_unsolved,    // as sorted_numbers, and no solution line after the pick
    sorted_numbers_open_panel,  // as sorted_numbers, the number panel drawn whatever the task set
    shuffled_number_run,        // a run of consecutive values round the solution, in random order
    missing_operator,           // the four operator boxes; the answer is the operator's box
    two_values,                 // one pick in each of two sorted rows
    figure,                     // six figure boxes; no candidates, no solution line
    decimals,                   // decimal boxes spread round the solution, in random order
    whole_decimals_or_digits,   // level 10's decimal boxes: digits where the row asks for them
    whole_decimals,             // level 10's decimal boxes spread round the solution
    whole_decimals_tenfold,     // level 10's decimal boxes, the solution times powers of ten
    number_run_or_box_numbers,  // by the box kind the task set: a number run, or box numbers
    number_run_or_decimals,     // by the box kind the task set: a number run, or scaled decimals
};

// What one level and difficulty asks of the player, and how long it gives.
struct CellFacts {
    AnswerKind answer;
    int seconds;             // per task from the cell's first task on: a run sets it before each task
    int initial_seconds;     // per task at program start, which times the cell's first run
};

// A level's school year (1..4, shown at START) and its difficulties 1, 2 and 3.
struct LevelFacts {
    int school_year;
    CellFacts cells[3];
};

// Every level file checks its facts at compile time: a school year of 1..4 and seconds to answer in.
constexpr bool facts_are_sound(const LevelFacts& facts) {
    if (facts.school_year < 1 || facts.school_year > 4) return false;
    for (const CellFacts& cell : facts.cells)
        if (cell.seconds < 1 || cell.initial_seconds < 1) return false;
    return true;
}

// ---------------------------------------------------------------- titles
// Every level file checks at compile time that each row and each difficulty has a title, that no
// two rows of a difficulty share one (a teacher tells them apart by it), and that the titles are
// short: a difficulty's title stands in the hint line the main screen prints after a run, which
// fits the terminal's 76 columns with "Level 12" in front.
constexpr int longest_type_title = 40;   // characters
constexpr int longest_cell_title = 28;

constexpr bool same_text(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

constexpr bool title_fits(const char* title, int longest) {
    return title != nullptr && utf8_characters(title) > 0 && utf8_characters(title) <= longest;
}

template <std::size_t N>
constexpr bool titles_are_given(const TaskTypeRow (&rows)[N], const CellTitles& cells) {
    for (const char* cell : cells)
        if (!title_fits(cell, longest_cell_title)) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!title_fits(rows[i].title, longest_type_title)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].id / 100 == rows[i].id / 100 && same_text(rows[j].title, rows[i].title))
                return false;
    }
    return true;
}

// One span of rows, one set of difficulty titles and one set of facts per level file.
std::span<const TaskTypeRow> task_types_level_01();
const CellTitles& cell_titles_level_01();
const LevelFacts& facts_level_01();
std::span<const TaskTypeRow> task_types_level_02();
const CellTitles& cell_titles_level_02();
const LevelFacts& facts_level_02();
std::span<const TaskTypeRow> task_types_level_03();
const CellTitles& cell_titles_level_03();
const LevelFacts& facts_level_03();
std::span<const TaskTypeRow> task_types_level_04();
const CellTitles& cell_titles_level_04();
const LevelFacts& facts_level_04();
std::span<const TaskTypeRow> task_types_level_05();
const CellTitles& cell_titles_level_05();
const LevelFacts& facts_level_05();
std::span<const TaskTypeRow> task_types_level_06();
const CellTitles& cell_titles_level_06();
const LevelFacts& facts_level_06();
std::span<const TaskTypeRow> task_types_level_07();
const CellTitles& cell_titles_level_07();
const LevelFacts& facts_level_07();
std::span<const TaskTypeRow> task_types_level_08();
const CellTitles& cell_titles_level_08();
const LevelFacts& facts_level_08();
std::span<const TaskTypeRow> task_types_level_09();
const CellTitles& cell_titles_level_09();
const LevelFacts& facts_level_09();
std::span<const TaskTypeRow> task_types_level_10();
const CellTitles& cell_titles_level_10();
const LevelFacts& facts_level_10();
std::span<const TaskTypeRow> task_types_level_11();
const CellTitles& cell_titles_level_11();
const LevelFacts& facts_level_11();
std::span<const TaskTypeRow> task_types_level_12();
const CellTitles& cell_titles_level_12();
const LevelFacts& facts_level_12();
