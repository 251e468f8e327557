// The candidate rows of the current task: wrong answers around the solution in slot 1, then
// made distinct, shuffled or sorted. Slot 1 holds the solution on entry and is only ever moved
// by a shuffle or a sort.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "answers/answers.h"
#include "state/game_state.h"

int boxes_in_use() {
    return std::clamp(game.box_count, 0, max_slots);
}

namespace {

// +1 for even slots, -1 for odd ones: the wrong answers alternate above and below.
int slot_sign(int k) {
    return k % 2 == 0 ? 1 : -1;
}

// Small solutions step by ones, larger ones by tens with a jitter of -2..+1; a value that hits
// the solution moves one step further out.
template <typename Value>
void spread_row(Value* row, Value solution) {
    const int h = game.candidate_shift;
    for (int k = 2; k <= boxes_in_use(); ++k) {
        const int s = slot_sign(k);
        Value c;
        if (solution <= 50) {
            c = solution + h + (k - 1) * s;
            if (same_in_box(c, row[1])) c = solution + h + k * s;
        } else {
            const int r = game_rand() % 4;
            c = solution + 10 * h + (10 * k - 10) * s + r - 2;
            if (same_in_box(c, row[1])) c = solution + 10 * h + 10 * k * s;
        }
        row[k] = std::abs(c);
    }
}

// Raises every slot that equals an earlier one by 1 + rand() % spread, pass after pass, until
// a pass finds nothing equal or the pass counter runs past 100.
template <typename Value>
void dedupe_row(Value* row, int spread) {
    const int n = boxes_in_use();
    for (int counter = 1; counter <= 100; counter += game.box_count) {
        bool found_equal = false;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (same_in_box(row[j], row[i])) {
                    row[j] += 1 + game_rand() % spread;
                    found_equal = true;
                }
        if (!found_equal) return;
    }
}

template <typename Value>
void shuffle_row(Value* row) {
    const int n = boxes_in_use();
    if (n < 1) return;
    for (int swaps = 0; swaps < n; ++swaps) {
        const int p = 1 + game_rand() % n;
        const int q = 1 + game_rand() % n;
        std::swap(row[p], row[q]);
    }
}

void sort_row(int* row) {
    std::sort(row + 1, row + 1 + boxes_in_use());
}

// Distance between the scaled candidates, growing with the solution's size.
double scale_step(double solution) {
    if (solution <= 10) return 1;
    if (solution <= 500) return 5;
    if (solution <= 5000) return 10;
    if (solution <= 50000) return 100;
    if (solution <= 500000) return 500;
    return 1000;
}

}  // namespace

void spread_candidates() {
    spread_row(game.candidates[game.task_no], game.lsg[game.task_no]);
}

void spread_candidates2() {
    spread_row(game.candidates2[game.task_no], game.lsg2[game.task_no]);
}

void step_candidates() {
    int* row = game.candidates[game.task_no];
    const int solution = game.lsg[game.task_no];
    const int h = game.candidate_shift;
    for (int k = 2; k <= boxes_in_use(); ++k) {
        int c = solution <= 50 ? solution + h + k - 1 : solution + 10 * h + 10 * k - 10;
        if (c <= 0) c = 2 * solution;
        row[k] = c;
    }
}

void operator_candidates() {
    int* row = game.candidates[game.task_no];
    const int solution = game.lsg[game.task_no];
    for (int k = 4; k <= boxes_in_use(); ++k) row[k] = solution + game.candidate_shift + k - 1;
}

void number_candidates() {
    int* row = game.candidates[game.task_no];
    for (int k = 1; k <= boxes_in_use(); ++k) row[k] = k;
}

void digit_candidates_real() {
    double* row = game.candidates_real[game.task_no];
    const double solution = game.lsg_real[game.task_no];
    for (int k = 2; k <= boxes_in_use(); ++k) {
        const int s = slot_sign(k);
        double c = solution + (k - 1) * s;
        if (same_in_box(c, row[1])) c = solution + k * s;
        c = std::abs(c);
        if (c > 9) c -= 9;
        row[k] = c;
    }
}

void scaled_candidates_real() {
    double* row = game.candidates_real[game.task_no];
    const double solution = game.lsg_real[game.task_no];
    const double m = scale_step(solution);
    row[1] = solution;
    for (int k = 2; k <= boxes_in_use(); ++k) row[k] = solution + m * k * slot_sign(k);
}

void spread_candidates_real() {
    spread_row(game.candidates_real[game.task_no], game.lsg_real[game.task_no]);
}

// A tenth and ten times the solution: the classic slips of the decimal point.
void tenfold_candidates_real() {
    double* row = game.candidates_real[game.task_no];
    const double solution = game.lsg_real[game.task_no];
    const int h = game.candidate_shift;
    for (int k = 2; k <= boxes_in_use(); ++k) {
        const int s = slot_sign(k);
        double c;
        if (k == 2) {
            c = solution * 0.1;
        } else if (k == 3) {
            c = solution * 10;
        } else if (solution <= 100) {
            c = solution + h + (k - 1) * s;
            if (same_in_box(c, row[1])) c = solution + h + k * s;
        } else {
            const int r = game_rand() % 4;
            c = solution + 100 * h + (100 * k - 100) * s + r - 2;
            if (same_in_box(c, row[1])) c = solution + 10 * h + 10 * k * s;
        }
        row[k] = std::abs(c);
    }
}

void dedupe_candidates() {
    dedupe_row(game.candidates[game.task_no], 12);
}

void dedupe_candidates2() {
    dedupe_row(game.candidates2[game.task_no], 24);
}

void dedupe_candidates_real() {
    dedupe_row(game.candidates_real[game.task_no], 12);
}

void shuffle_candidates() {
    shuffle_row(game.candidates[game.task_no]);
}

void shuffle_candidates_real() {
    shuffle_row(game.candidates_real[game.task_no]);
}

void sort_candidates() {
    sort_row(game.candidates[game.task_no]);
}

void sort_candidates2() {
    sort_row(game.candidates2[game.task_no]);
}
