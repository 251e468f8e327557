// The task types of level 4: repeated addition and the small times tables, division without
// remainder, the missing divisor or dividend.
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/fix_ups.h"
#include "tasks/kinds.h"

// The rows of one kind differ only in the ranges of a and b and share its helper (tasks/kinds.h);
// a missing dividend is drawn and stored as a product.

namespace {

// ---------------------------------------------------------------- difficulty 1

void task_4101() {
    const int a = random_in(1, 10);
    game.lsg[game.task_no] = 3 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d = ?? ", a, a, a);
}

void task_4102() { product(1, 4, 1, 4, "\n\n\n %d   *   %d  = ??  "); }
void task_4103() { product(1, 5, 5, 9, "\n\n\n %d   *   %d  = ??  "); }
void task_4104() { product(1, 6, 1, 6, "\n\n\n %d   *   %d  = ??  "); }
void task_4105() { product(1, 7, 1, 7, "\n\n\n %d   *   %d  = ??  "); }
void task_4106() { product(1, 5, 1, 10, "\n\n\n %d   *   %d  = ??  "); }
void task_4107() { product(1, 10, 1, 5, "\n\n\n %d   *   %d  = ??  "); }

void task_4108() {
    const int a = random_in(1, 10);
    game.lsg[game.task_no] = 4 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d  +  %d = ?? ", a, a, a, a);
}

void task_4109() {
    const int a = random_in(1, 10);
    game.lsg[game.task_no] = 5 * a;
    print_to("term", "\n\n\n %d  +  %d  +  %d  +  %d  +  %d = ?? ", a, a, a, a, a);
}

// ---------------------------------------------------------------- difficulty 2

void task_4201() { quotient(1, 4, 1, 4, "\n\n\n %d   :   %d  = ?? "); }
void task_4202() { quotient(1, 5, 1, 5, "\n\n\n %d   :   %d  = ?? "); }
void task_4203() { quotient(1, 6, 1, 6, "\n\n\n %d   :   %d  = ?? "); }
void task_4204() { quotient(1, 7, 1, 7, "\n\n\n %d   :   %d  = ?? "); }
void task_4205() { quotient(1, 5, 1, 10, "\n\n\n %d   :   %d  = ?? "); }
void task_4206() { quotient(1, 10, 1, 5, "\n\n\n %d   :   %d  = ?? "); }

// ---------------------------------------------------------------- difficulty 3

void task_4301() { missing_divisor(1, 4, 1, 4, "\n\n\n %d   :   ??  = %d "); }
void task_4302() { missing_divisor(1, 5, 1, 5, "\n\n\n %d   :   ??  = %d "); }
void task_4303() { missing_divisor(1, 6, 1, 6, "\n\n\n %d   :   ??  = %d "); }
void task_4304() { missing_divisor(1, 7, 1, 7, "\n\n\n %d   :   ??  = %d "); }
void task_4305() { missing_divisor(1, 5, 1, 10, "\n\n\n %d   :   ??  = %d "); }
void task_4306() { missing_divisor(1, 10, 1, 5, "\n\n\n %d   :   ??  = %d "); }

void task_4307() { product(1, 4, 1, 4, "\n\n\n ??   :   %d  = %d "); }
void task_4308() { product(1, 5, 1, 5, "\n\n\n ??   :   %d  = %d "); }
void task_4309() { product(1, 6, 1, 6, "\n\n\n ??   :   %d  = %d "); }
void task_4310() { product(1, 7, 1, 7, "\n\n\n ??   :   %d  = %d "); }
void task_4311() { product(1, 5, 1, 10, "\n\n\n ??   :   %d  = %d "); }
void task_4312() { product(1, 10, 1, 5, "\n\n\n ??   :   %d  = %d "); }

void task_4313() {
    const int a = random_in(1, 7);
    const int b = random_in(1, 7);
    game.lsg[game.task_no] = b;
    print_to("term", "\n\n\n Teile %d durch %d. Ergebnis = ?? ", a * b, a);
}

constexpr TaskTypeRow rows[] = {
    // difficulty 1: repeated addition, products from the small tables
    {4101, task_4101}, {4102, task_4102}, {4103, task_4103}, {4104, task_4104},
    {4105, task_4105}, {4106, task_4106}, {4107, task_4107}, {4108, task_4108},
    {4109, task_4109},
    // difficulty 2: division without remainder
    {4201, task_4201}, {4202, task_4202}, {4203, task_4203}, {4204, task_4204},
    {4205, task_4205}, {4206, task_4206},
    // difficulty 3: the missing divisor or dividend, division in words
    {4301, task_4301}, {4302, task_4302}, {4303, task_4303}, {4304, task_4304},
    {4305, task_4305}, {4306, task_4306}, {4307, task_4307}, {4308, task_4308},
    {4309, task_4309}, {4310, task_4310}, {4311, task_4311}, {4312, task_4312},
    {4313, task_4313},
};
static_assert(rows_belong_to_level(rows, 4));

}  // namespace

std::span<const TaskTypeRow> task_types_level_04() { return rows; }
