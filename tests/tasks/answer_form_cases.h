// Cases of the task types that ask for two missing numbers, shared by the level tables.
#pragma once

#include <utility>
#include <vector>

#include "tasks/task_case.h"

// The pair the rows ask for, what it must give, and how it is combined (an operation's code 1..4).
inline TaskCase two_numbers(int id, std::vector<int> draws, const char* question, int first,
                            int second, int result, int operant) {
    return {.id = id, .draws = std::move(draws), .question = question, .lsg = first,
            .lsg2 = second, .lsg3 = result, .Operant = static_cast<Operation>(operant),
            .box_kind = boxes::two_rows};
}
