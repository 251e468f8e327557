// The task types of level 9, each made from scripted draws: the widths of the printed units,
// the decimal solution and the decimals its boxes show.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tasks/task_case.h"

namespace {

// What make_task_case leaves in lsg: a decimal type writes no whole-number solution.
constexpr int lsg_left_as_preset = -7;

TaskCase decimal(int id, std::vector<int> draws, const char* question, double solution,
                 int decimals) {
    return {.id = id, .draws = std::move(draws), .question = question, .lsg = lsg_left_as_preset,
            .lsg_real = solution, .box_kind = boxes::decimals, .decimals = decimals};
}

const TaskCase task_cases[] = {
    // ---- lengths
    // x = 3, k = 5: 3 km in two columns, 5000 m in four
    decimal(9101, {2, 4}, "\n\n\n   3km + 5000m = ?? km  ", 8, 3),
    // x = 10, k = 1: 500 m with one leading space
    decimal(9102, {9, 0}, "\n\n\n  10km +  500m = ?? km  ", 10.5, 3),
    decimal(9102, {0, 9}, "\n\n\n   1km + 5000m = ?? km  ", 6, 3),
    // x = 0.5, k = 3
    decimal(9103, {0, 2}, "\n\n\n  0.5km + 1500m = ?? km  ", 2, 3),
    decimal(9103, {19, 0}, "\n\n\n  10.0km +  500m = ?? km  ", 10.5, 3),
    // x = 2.5, y = 1000
    decimal(9104, {4, 1}, "\n\n\n  2.500km + 1000m = ?? m  ", 3500, 0),
    // x = 3.5, y = 25
    decimal(9105, {6, 4}, "\n\n\n  3.50m +   25cm = ?? m  ", 3.75, 2),
    decimal(9105, {19, 99}, "\n\n\n  10.00m +  500cm = ?? m  ", 15, 2),
    decimal(9106, {19, 39}, "\n\n\n  10.00m +  200cm = ?? cm  ", 1200, 0),
    decimal(9107, {39, 1}, "\n\n\n  20.0m +   10dm = ?? m  ", 21, 1),
    // x = 1.5, y = 5 in four columns
    decimal(9108, {2, 0}, "\n\n\n  1.5m +    5dm = ?? dm  ", 20, 0),
    decimal(9109, {8, 5}, "\n\n\n  4.5cm +   30mm = ?? cm  ", 7.5, 1),
    decimal(9110, {0, 0}, "\n\n\n  0.5cm +    5mm = ?? mm  ", 10, 0),
    // x = 2 dm, y = 40 mm
    decimal(9111, {3, 7}, "\n\n\n  2.0dm +   40mm = ?? cm  ", 24, 1),
    // x = 20 cm, y = 250 mm
    decimal(9112, {39, 49}, "\n\n\n  20.0cm +  250mm = ?? dm  ", 4.5, 2),
    decimal(9112, {4, 9}, "\n\n\n  2.5cm +   50mm = ?? dm  ", 0.75, 2),

    // ---- masses
    // k = 10: 10000 g needs five columns
    decimal(9201, {0, 9}, "\n\n\n   1kg + 10000g = ?? kg  ", 11, 3),
    decimal(9202, {4, 1}, "\n\n\n   5kg + 1000g = ?? kg  ", 6, 3),
    decimal(9203, {19, 9}, "\n\n\n  10.0kg + 5000g = ?? kg  ", 15, 3),
    decimal(9204, {0, 0}, "\n\n\n  0.500kg +  500g = ?? g  ", 1000, 0),
    // x = 1.5, k = 7
    decimal(9205, {2, 6}, "\n\n\n  1.5t + 3500kg = ?? t  ", 5, 3),
    decimal(9206, {39, 9}, "\n\n\n  20.000t + 5000kg = ?? kg  ", 25000, 0),

    // ---- times
    // b = 5·12 = 60 minutes or seconds
    decimal(9301, {4, 11}, "\n\n\n  Wie viel Minuten sind 5 h und 60 min ??  ", 360, 0),
    decimal(9301, {0, 0}, "\n\n\n  Wie viel Minuten sind 1 h und 5 min ??  ", 65, 0),
    decimal(9302, {0, 11}, "\n\n\n  Wie viel Sekunden sind 1 min und 60 sec ??  ", 120, 0),
    decimal(9303, {9}, "\n\n\n  Wie viel Stunden sind 600 Minuten ??  ", 10, 0),
    decimal(9304, {2}, "\n\n\n  Wie viel Stunden sind 3 Tage ?? ", 72, 0),
    decimal(9305, {3}, "\n\n\n  Wie viel Tage sind 96 Stunden ??  ", 4, 0),
    decimal(9306, {1}, "\n\n\n  Wie viel Monate sind 2 Jahre ??  ", 24, 0),
    decimal(9307, {4}, "\n\n\n  Wie viel Jahre sind 60 Monate ??  ", 5, 0),

    // ---- each draw once at the top of its range and once one past it, which wraps to the
    // bottom: a range one wider or narrower gives another number
    decimal(9101, {9, 10}, "\n\n\n  10km + 1000m = ?? km  ", 11, 3),
    decimal(9101, {10, 9}, "\n\n\n   1km + 10000m = ?? km  ", 11, 3),
    decimal(9102, {9, 10}, "\n\n\n  10km +  500m = ?? km  ", 10.5, 3),
    decimal(9102, {10, 9}, "\n\n\n   1km + 5000m = ?? km  ", 6, 3),
    decimal(9103, {19, 10}, "\n\n\n  10.0km +  500m = ?? km  ", 10.5, 3),
    decimal(9103, {20, 9}, "\n\n\n  0.5km + 5000m = ?? km  ", 5.5, 3),
    decimal(9104, {39, 10}, "\n\n\n  20.000km +  500m = ?? m  ", 20500, 0),
    decimal(9104, {40, 9}, "\n\n\n  0.500km + 5000m = ?? m  ", 5500, 0),
    decimal(9105, {19, 100}, "\n\n\n  10.00m +    5cm = ?? m  ", 10.05, 2),
    decimal(9105, {20, 99}, "\n\n\n  0.50m +  500cm = ?? m  ", 5.5, 2),
    decimal(9106, {19, 40}, "\n\n\n  10.00m +    5cm = ?? cm  ", 1005, 0),
    decimal(9106, {20, 39}, "\n\n\n  0.50m +  200cm = ?? cm  ", 250, 0),
    decimal(9107, {39, 40}, "\n\n\n  20.0m +    5dm = ?? m  ", 20.5, 1),
    decimal(9107, {40, 39}, "\n\n\n  0.5m +  200dm = ?? m  ", 20.5, 1),
    decimal(9108, {19, 40}, "\n\n\n  10.0m +    5dm = ?? dm  ", 105, 0),
    decimal(9108, {20, 39}, "\n\n\n  0.5m +  200dm = ?? dm  ", 205, 0),
    decimal(9111, {19, 40}, "\n\n\n  10.0dm +    5mm = ?? cm  ", 100.5, 1),
    decimal(9111, {20, 39}, "\n\n\n  0.5dm +  200mm = ?? cm  ", 25, 1),
    decimal(9112, {39, 50}, "\n\n\n  20.0cm +    5mm = ?? dm  ", 2.05, 2),
    decimal(9112, {40, 49}, "\n\n\n  0.5cm +  250mm = ?? dm  ", 2.55, 2),
    decimal(9301, {4, 12}, "\n\n\n  Wie viel Minuten sind 5 h und 5 min ??  ", 305, 0),
    decimal(9301, {5, 11}, "\n\n\n  Wie viel Minuten sind 1 h und 60 min ??  ", 120, 0),
    decimal(9302, {4, 12}, "\n\n\n  Wie viel Sekunden sind 5 min und 5 sec ??  ", 305, 0),
    decimal(9302, {5, 11}, "\n\n\n  Wie viel Sekunden sind 1 min und 60 sec ??  ", 120, 0),
    decimal(9303, {10}, "\n\n\n  Wie viel Stunden sind 60 Minuten ??  ", 1, 0),
    decimal(9304, {3}, "\n\n\n  Wie viel Stunden sind 1 Tage ?? ", 24, 0),
    decimal(9305, {4}, "\n\n\n  Wie viel Tage sind 24 Stunden ??  ", 1, 0),
    decimal(9306, {4}, "\n\n\n  Wie viel Monate sind 5 Jahre ??  ", 60, 0),
    decimal(9306, {5}, "\n\n\n  Wie viel Monate sind 1 Jahre ??  ", 12, 0),
    decimal(9307, {5}, "\n\n\n  Wie viel Jahre sind 12 Monate ??  ", 1, 0),
};

class LevelNine : public TaskTable {};
TASK_TABLE(LevelNine, task_cases);

}  // namespace
