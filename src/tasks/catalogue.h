// The rows of the catalogue: each level file lists its task types by TaskId.
#pragma once

#include <span>

using TaskTypeFunction = void (*)();

// Where the wrong boxes of a task type come from, when not from its level's answer step.
enum class WrongBoxes : unsigned char {
    as_level,               // the answer step of the level and difficulty decides
    neighbouring_digits,    // the solution is one digit: the digits around it
};

struct TaskTypeRow {
    int id;                           // TaskId = level·1000 + difficulty·100 + task number
    TaskTypeFunction make;            // draws, stores the solution, prints the question
    WrongBoxes wrong_boxes = WrongBoxes::as_level;
};

// Every level file checks at compile time that its rows are ascending, unique, of its own level,
// with a difficulty of 1..3, and that each difficulty numbers its types 1, 2, 3 … without a gap,
// so that the count of a difficulty's rows is its highest task number.
template <std::size_t N>
constexpr bool rows_belong_to_level(const TaskTypeRow (&rows)[N], int level) {
    int previous = 0;
    for (const TaskTypeRow& row : rows) {
        const int difficulty = row.id / 100 % 10;
        if (row.id / 1000 != level || difficulty < 1 || difficulty > 3) return false;
        const bool same_difficulty = previous / 100 == row.id / 100;
        if (row.id % 100 != (same_difficulty ? previous % 100 + 1 : 1)) return false;
        if (row.id <= previous || row.make == nullptr) return false;
        previous = row.id;
    }
    return true;
}

// One span per level file.
std::span<const TaskTypeRow> task_types_level_01();
std::span<const TaskTypeRow> task_types_level_02();
std::span<const TaskTypeRow> task_types_level_03();
std::span<const TaskTypeRow> task_types_level_04();
std::span<const TaskTypeRow> task_types_level_05();
std::span<const TaskTypeRow> task_types_level_06();
std::span<const TaskTypeRow> task_types_level_07();
std::span<const TaskTypeRow> task_types_level_08();
std::span<const TaskTypeRow> task_types_level_09();
std::span<const TaskTypeRow> task_types_level_10();
std::span<const TaskTypeRow> task_types_level_11();
std::span<const TaskTypeRow> task_types_level_12();
