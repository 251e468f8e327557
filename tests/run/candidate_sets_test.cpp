// Which generator fills the boxes of each level and difficulty: every task type of a cell made as
// the run makes it from fixed draws, its boxes compared, unshuffled, with the boxes the cell's
// own generator makes from the same solution and the same draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "answers/answers.h"
#include "tasks/run_as_played.h"

namespace {

using Generator = void (*)();

struct CellGenerator {
    int level, difficulty;
    Generator generator;          // the wrong boxes around the solution in slot 1
    bool decimal = false;
    std::optional<decltype(game.box_kind)> box_kind = {};   // set before the generator where the cell sets one
};

const CellGenerator cell_generators[] = {
    {1, 1, spread_candidates},  {1, 2, spread_candidates},  {1, 3, spread_candidates},
    {2, 1, spread_candidates},  {2, 2, spread_candidates},  {2, 3, spread_candidates},
    {3, 1, spread_candidates},  {3, 2, spread_candidates},  {3, 3, spread_candidates},
    {4, 1, spread_candidates},  {4, 2, spread_candidates},  {4, 3, spread_candidates},
    {5, 1, spread_candidates},  {5, 2, spread_candidates},  {5, 3, spread_candidates},
    {6, 1, spread_candidates},  {6, 2, spread_candidates},  {6, 3, spread_candidates},
    {7, 3, spread_candidates},  {8, 1, step_candidates},    {8, 2, spread_candidates},
    {9, 1, spread_candidates_real, true},                   {9, 2, spread_candidates_real, true},
    {9, 3, spread_candidates_real, true},
    {10, 2, spread_candidates_real, true, boxes::decimals_whole},
    {10, 3, tenfold_candidates_real, true, boxes::decimals_whole},
    {11, 2, spread_candidates},  {12, 1, spread_candidates},
};

constexpr int task_no = 3;

template <typename Value>
std::vector<Value> sorted_boxes(const Value* row) {
    std::vector<Value> boxes(row + 1, row + 1 + boxes_in_use());
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

// The task alone, made as the run makes it up to its candidates; the draws it took.
int make_task_alone(const CellGenerator& c, int n, const std::vector<int>& draws) {
    testing_reset();
    open_area_place(area_places[0]);
    game.task_count = 12;
    game.level = c.level;
    game.difficulty = c.difficulty;
    begin_run();
    game.task_no = task_no;
    begin_task();
    start_task();
    script_random(draws);
    game.current_task = c.level * 1000 + c.difficulty * 100 + n;
    generate_task(game.current_task);
    return static_cast<int>(draws.size()) - scripted_random_left();
}

TEST(CandidateSets, EachCellFillsItsBoxesWithItsOwnGenerator) {
    fill_task_tables();
    std::mt19937 random_values(20270102);
    int types = 0;
    for (const CellGenerator& c : cell_generators) {
        for (int n = 1; n <= game.task_type_count[c.level][c.difficulty]; ++n) {
            SCOPED_TRACE(c.level * 1000 + c.difficulty * 100 + n);
            std::vector<int> draws(300);
            for (int& v : draws) v = static_cast<int>(random_values() % 32768);

            testing_reset();
            open_area_place(area_places[0]);
            make_as_the_run_does(c.level, c.difficulty, n, draws, task_no);
            ASSERT_GT(scripted_random_left(), 0);
            const int shift = game.candidate_shift;
            const std::vector<int> made = sorted_boxes(game.candidates[task_no]);
            const std::vector<double> made_real = sorted_boxes(game.candidates_real[task_no]);

            // The same task, then its shift and the cell's generator by hand, the draws after
            // the shift's following on.
            const int taken = make_task_alone(c, n, draws);
            game.candidate_shift = shift;
            if (c.box_kind) game.box_kind = *c.box_kind;
            script_random(std::vector<int>(draws.begin() + taken + 1, draws.end()));
            if (c.decimal) {
                game.candidates_real[task_no][1] = game.lsg_real[task_no];
                c.generator();
                dedupe_candidates_real();
                EXPECT_EQ(made_real, sorted_boxes(game.candidates_real[task_no]));
            } else {
                game.candidates[task_no][1] = game.lsg[task_no];
                c.generator();
                dedupe_candidates();
                EXPECT_EQ(made, sorted_boxes(game.candidates[task_no]));
            }
            ++types;
        }
    }
    EXPECT_GT(types, 200);
}

}  // namespace
