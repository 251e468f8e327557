// The candidate rows: the wrong answers around the solution, distinct rows, shuffle and sort.
#include <algorithm>
#include <set>

#include "answers_fixture.h"

namespace {

// Runs the candidate generators, dedupes, shuffles and sorts on the global game and compares the
// resulting rows slot by slot. A test stores the solution L in lsg, lsg2 or lsg_real, where needed
// also in slot 1, sets candidate_shift and calls the function, which rewrites the row in place.
// Random numbers come from a script set before the call; a script ending in this sentinel must
// have exactly one value left afterwards, which proves the number of draws. Rows count from 1, and
// box_count decides how many slots belong to them. The game persists through the cases of one
// loop, so a case must set the inputs it depends on.
constexpr int untouched = 777;  // a scripted random value no generator may draw

// One integer case. The randoms are listed in the order they are drawn, and an empty list means
// that the generator must draw nothing.
struct IntRowCase {
    int solution;
    int shift;
    std::vector<int> randoms;
    std::vector<int> expected;  // slots 1..6
};

class CandidatesTest : public AnswersTest {};

// Slots 2 to 6 take the offsets +1, −2, +3, −4, +5, each added to the shift. For 7 with shift −3
// this gives 5, 2, 7, 0 and 9, and the 7 steps on to 8. Above 50 the offsets and the shift count
// in tens and a draw adds jitter: 51 with shift 0 and draw 0 puts 51 + 10 − 2 = 59 in slot 2. A
// negative result loses its sign.
TEST_F(CandidatesTest, SpreadAroundTheSolution) {
    const IntRowCase cases[] = {
        {7, -3, {}, {7, 5, 2, 8, 0, 9}},    // 7 is hit and moved out to 8
        {0, 0, {}, {0, 1, 2, 3, 4, 5}},     // -2 and -4 folded
        {50, 0, {}, {50, 51, 48, 53, 46, 55}},  // still the small pattern, no jitter
        {51, 0, {0, 1, 2, 3, 3}, {51, 59, 30, 81, 12, 102}},  // tens with jitter -2..+1
        {51, -1, {2, 0, 0, 0, 0}, {51, 61, 19, 69, 1, 89}},   // a hit, and -1 folded
    };
    for (const IntRowCase& c : cases) {
        SCOPED_TRACE(c.solution);
        game.lsg[1] = c.solution;
        game.candidates[1][1] = c.solution;
        game.candidate_shift = c.shift;
        std::vector<int> randoms = c.randoms;
        // A surplus draw would take this last value and leave 0 in the script; a missing draw
        // would leave more than 1.
        randoms.push_back(untouched);
        script_random(randoms);
        spread_candidates();
        EXPECT_EQ(row_of(game.candidates[1], 6), c.expected);
        EXPECT_EQ(scripted_random_left(), 1);
    }
}

// The 99 is a decoy: a generator reading the first row's solution would give numbers near 99. The
// first row must also keep its starting 0 in slot 2.
TEST_F(CandidatesTest, SpreadSecondRowUsesTheSecondSolution) {
    game.lsg[1] = 99;
    game.lsg2[1] = 7;
    game.candidates2[1][1] = 7;
    game.candidate_shift = -3;
    spread_candidates2();
    EXPECT_EQ(row_of(game.candidates2[1], 6), (std::vector<int>{7, 5, 2, 8, 0, 9}));
    EXPECT_EQ(game.candidates[1][2], 0);
}

// Sorting comes last because the earlier steps rely on the solution being in slot 1; here it moves
// the 7 from slot 1 to slot 4. The spread row is already distinct, so the dedupe leaves it alone
// and no script is needed.
TEST_F(CandidatesTest, SpreadThenSortReadsAscending) {
    game.lsg[1] = 7;
    game.candidates[1][1] = 7;
    game.candidate_shift = -3;
    spread_candidates();
    dedupe_candidates();
    sort_candidates();
    EXPECT_EQ(row_of(game.candidates[1], 6), (std::vector<int>{0, 2, 5, 7, 8, 9}));

    set_row(game.candidates2[1], std::vector<int>{9, 3, 7, 1, 8, 2});
    sort_candidates2();
    EXPECT_EQ(row_of(game.candidates2[1], 6), (std::vector<int>{1, 2, 3, 7, 8, 9}));
}

// Slot k is L + (k − 1) + shift, in tens once L exceeds 50. For 5 with shift −6 slot 2 comes to 0
// and becomes 10, while slots 3 to 6 run from 1 to 4. For 60 with shift 1 slot 2 is 60 + 10 · 2 =
// 80. The run may hold equal values, as the row for 1 shows, so it needs a dedupe afterwards.
TEST_F(CandidatesTest, StepRunFromTheSolution) {
    const IntRowCase cases[] = {
        {1, -6, {}, {1, 2, 2, 2, 2, 2}},          // every value <= 0 becomes 2·L
        {5, -6, {}, {5, 10, 1, 2, 3, 4}},         // only the 0 becomes 2·L
        {50, -6, {}, {50, 45, 46, 47, 48, 49}},
        {51, -6, {}, {51, 1, 11, 21, 31, 41}},    // tens above 50, no jitter
        {60, 1, {}, {60, 80, 90, 100, 110, 120}},
    };
    for (const IntRowCase& c : cases) {
        SCOPED_TRACE(c.solution);
        game.lsg[1] = c.solution;
        game.candidates[1][1] = c.solution;
        game.candidate_shift = c.shift;
        script_random({untouched});
        step_candidates();
        EXPECT_EQ(row_of(game.candidates[1], 6), c.expected);
        EXPECT_EQ(scripted_random_left(), 1);
    }
}

// Slots 1 to 3 are input here and must survive; only the slots from 4 on are computed, the first
// as 3 + 3 − 2 = 4.
TEST_F(CandidatesTest, OperatorsFillFromSlotFour) {
    game.lsg[1] = 3;
    game.candidate_shift = -2;
    set_row(game.candidates[1], std::vector<int>{3, -3, -6});
    operator_candidates();
    EXPECT_EQ(row_of(game.candidates[1], 6), (std::vector<int>{3, -3, -6, 4, 5, 6}));
}

// The 42 shows that slot 1 is overwritten too, unlike in the spread and step rows.
TEST_F(CandidatesTest, NumbersAreTheBoxNumbers) {
    game.candidates[1][1] = 42;
    number_candidates();
    EXPECT_EQ(row_of(game.candidates[1], 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

struct RealRowCase {
    double solution;
    int shift;
    std::vector<int> randoms;
    std::vector<double> expected;  // slots 1..6
};

// Checks the first row for as many slots as expected holds. The comparison allows a few units in
// the last place, so rounding in the decimal sums does not fail a case.
void expect_real_row(const std::vector<double>& expected) {
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_DOUBLE_EQ(game.candidates_real[1][k + 1], expected[k]);
    }
}

using RealGenerator = void (*)();

// Runs one decimal generator through its cases, with the same sentinel check as the integer rows.
// It does not set game.decimals, so a test that depends on the shown text sets it beforehand.
void check_real_cases(RealGenerator generator, const std::vector<RealRowCase>& cases) {
    for (const RealRowCase& c : cases) {
        SCOPED_TRACE(c.solution);
        game.lsg_real[1] = c.solution;
        game.candidates_real[1][1] = c.solution;
        game.candidate_shift = c.shift;
        std::vector<int> randoms = c.randoms;
        randoms.push_back(untouched);
        script_random(randoms);
        generator();
        expect_real_row(c.expected);
        EXPECT_EQ(scripted_random_left(), 1);
    }
}

// The offsets are those of the spread, but the shift is ignored and a result above 9 is brought
// back to one digit: 9 + 3 = 12 becomes 3. Equal values may remain, as the two 5s show.
TEST_F(CandidatesTest, DigitsAroundTheSolution) {
    check_real_cases(digit_candidates_real, {
        {9, 4, {}, {9, 1, 7, 3, 5, 5}},   // 10, 12, 14 reduced by 9; no shift
        {0, -3, {}, {0, 1, 2, 3, 4, 5}},  // -2 and -4 folded
    });
}

// The upper end of a range belongs to it: 500 still steps by 5, 501 by 10. For 10.5 the step of 5
// gives 20.5 in slot 2 and −4.5 in slot 3.
TEST_F(CandidatesTest, ScaledByTheSolutionsSize) {
    // Slot 2 is L + 2m and slot 3 is L − 3m for the step m of the solution's range.
    const struct {
        double solution;
        double step;
    } ranges[] = {
        {10, 1}, {10.5, 5}, {500, 5}, {501, 10}, {5000, 10}, {5001, 100},
        {50000, 100}, {50001, 500}, {500000, 500}, {500001, 1000},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.solution);
        game.lsg_real[1] = r.solution;
        // The −1 must be replaced, since this generator writes the solution into slot 1 itself;
        // the shift of 5 must have no effect.
        game.candidates_real[1][1] = -1;
        game.candidate_shift = 5;
        scaled_candidates_real();
        expect_real_row({r.solution, r.solution + 2 * r.step, r.solution - 3 * r.step,
                         r.solution + 4 * r.step, r.solution - 5 * r.step,
                         r.solution + 6 * r.step});
    }
    game.lsg_real[1] = 1;
    scaled_candidates_real();
    expect_real_row({1, 3, -2, 5, -4, 7});  // negative values are kept
}

// Decimals follow the integer pattern and keep their fraction. For 60.5 the draw 3 means a jitter
// of +1, so slot 2 is 60.5 + 10 + 1 = 71.5.
TEST_F(CandidatesTest, SpreadDecimals) {
    check_real_cases(spread_candidates_real, {
        {7.5, -3, {}, {7.5, 5.5, 2.5, 8.5, 0.5, 9.5}},
        {50, 0, {}, {50, 51, 48, 53, 46, 55}},
        {60.5, 0, {3, 0, 1, 2, 2}, {60.5, 71.5, 38.5, 89.5, 20.5, 110.5}},
    });
}

// A candidate that reads as the solution counts as hitting it: 0.55 − 3 + 3 lands a hair below
// 0.55, which two decimals show as 0.55, so it moves on to 1.55.
TEST_F(CandidatesTest, SpreadDecimalsMovesAValueThatReadsAsTheSolution) {
    game.decimals = 2;
    check_real_cases(spread_candidates_real, {
        {0.01 * 5 + 0.5, -3, {}, {0.55, 1.45, 4.45, 1.55, 6.45, 2.55}},
    });
    // Guards the case itself: the two sums really differ as doubles, so a plain comparison would
    // miss the hit.
    EXPECT_NE(0.01 * 5 + 0.5 - 3 + 3, 0.01 * 5 + 0.5);
}

// Slots 2 and 3 hold a tenth and ten times the solution, and only slots 4 to 6 follow the spread
// pattern, hence three draws for 200. There slot 5 is 200 − 400 − 300 = −500, which is folded to
// 500.
TEST_F(CandidatesTest, TenfoldSlipsOfTheDecimalPoint) {
    check_real_cases(tenfold_candidates_real, {
        {3.5, 0, {}, {3.5, 0.35, 35, 6.5, 0.5, 8.5}},
        {100, 0, {}, {100, 10, 1000, 103, 96, 105}},
        // above 100 by hundreds with jitter; slot 4 hits the solution and moves by tens
        {200, -3, {2, 2, 2}, {200, 20, 2000, 210, 500, 400}},
    });
}

// The later slot of an equal pair is raised by a drawn amount, a draw of 0 meaning 1. In the first
// row slot 6 clears slot 1 first, 7 + 1 = 8, then slot 3 becomes 2 + 3 and slot 5 becomes 2 + 4.
// In the second, 3 + 2 = 5 meets slot 2 and needs another raise to 6.
TEST_F(CandidatesTest, DedupeKeepsSlotOneAndMakesTheRowDistinct) {
    const struct {
        std::vector<int> row;
        std::vector<int> randoms;
        std::vector<int> expected;
    } cases[] = {
        {{7, 2, 2, 9, 2, 7}, {0, 2, 3}, {7, 2, 5, 9, 6, 8}},
        {{1, 5, 3, 3, 10, 11}, {1, 0}, {1, 5, 3, 6, 10, 11}},  // a raise makes a new pair
        {{4, 4, 1, 2, 3, 5}, {23}, {4, 16, 1, 2, 3, 5}},       // equal to the solution
        {{1, 2, 3, 4, 5, 6}, {}, {1, 2, 3, 4, 5, 6}},          // nothing to do, no draw
    };
    for (const auto& c : cases) {
        set_row(game.candidates[1], c.row);
        std::vector<int> randoms = c.randoms;
        randoms.push_back(untouched);
        script_random(randoms);
        dedupe_candidates();
        EXPECT_EQ(row_of(game.candidates[1], 6), c.expected);
        EXPECT_EQ(scripted_random_left(), 1);
    }
}

// The same draw of 23 raises the second row by 24 but the decimal row by 12, as it does the first
// row above.
TEST_F(CandidatesTest, DedupeRaisesEachRowByItsOwnAmount) {
    set_row(game.candidates2[1], std::vector<int>{4, 4, 1, 2, 3, 5});
    script_random({23});
    dedupe_candidates2();
    EXPECT_EQ(game.candidates2[1][2], 28);

    set_row(game.candidates_real[1], std::vector<double>{2.5, 2.5, 1, 2, 3, 4});
    script_random({23});
    dedupe_candidates_real();
    EXPECT_DOUBLE_EQ(game.candidates_real[1][1], 2.5);
    EXPECT_DOUBLE_EQ(game.candidates_real[1][2], 14.5);
}

// Decimals are equal where their boxes read the same; boxes without text compare values.
TEST_F(CandidatesTest, DedupeDecimalsComparesThemAsShown) {
    const struct {
        int decimals;
        std::vector<double> row;
        std::vector<int> randoms;
        std::vector<double> expected;
    } cases[] = {
        {0, {5, 0.5, 50, 7, 0, 9}, {0}, {5, 0.5, 50, 7, 1, 9}},       // 0.5 and 0 both read 0
        {2, {0.55, 0.01 * 5 + 0.5 - 3 + 3, 1.45, 4.45, 6.45, 2.55}, {2},
         {0.55, 3.55, 1.45, 4.45, 6.45, 2.55}},                          // a twin of the solution
        {1, {2.5, 2.51, 3, 4, 5, 6}, {0}, {2.5, 3.51, 3, 4, 5, 6}},     // both read 2.5
        {5, {2.5, 2.51, 3, 4, 5, 6}, {}, {2.5, 2.51, 3, 4, 5, 6}},      // no text: values differ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        game.decimals = c.decimals;
        set_row(game.candidates_real[1], c.row);
        std::vector<int> randoms = c.randoms;
        randoms.push_back(untouched);
        script_random(randoms);
        dedupe_candidates_real();
        expect_real_row(c.expected);
        EXPECT_EQ(scripted_random_left(), 1);
    }
}

// No script is set, so the raises are unknown and only what must hold for any draw is checked:
// slot 1 stays and the six values differ. The row starts as 1 followed by five 2s.
TEST_F(CandidatesTest, StepRunOfEqualValuesEndsDistinct) {
    game.lsg[1] = 1;
    game.candidates[1][1] = 1;
    game.candidate_shift = -6;
    step_candidates();
    dedupe_candidates();
    const std::vector<int> row = row_of(game.candidates[1], 6);
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), 6u);
}

// There are as many swaps as boxes, each taking two draws that count slots from 0. With three
// boxes the row goes 20, 10, 30 and then 20, 30, 10; the 40 in slot 4 lies outside the row and
// stays.
TEST_F(CandidatesTest, ShuffleSwapsDrawnPairs) {
    game.box_count = 3;
    set_row(game.candidates[1], std::vector<int>{10, 20, 30, 40});
    script_random({0, 1, 1, 2, 0, 0, untouched});  // swap 1–2, 2–3, 1–1
    shuffle_candidates();
    EXPECT_EQ(row_of(game.candidates[1], 4), (std::vector<int>{20, 30, 10, 40}));
    EXPECT_EQ(scripted_random_left(), 1);

    game.box_count = 6;
    set_row(game.candidates_real[1], std::vector<double>{1, 2, 3, 4, 5, 6});
    script_random({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, untouched});  // swap 6–1, 1–1 ×4, 2–3
    shuffle_candidates_real();
    expect_real_row({6, 3, 2, 4, 5, 1});
    EXPECT_EQ(scripted_random_left(), 1);
}

// Slots from 4 on hold −k as markers, so a write past box_count shows up in whichever row it hits.
// The game is reset for each function because the one before has changed the rows.
TEST_F(CandidatesTest, ThreeBoxesTouchSlotsOneToThreeOnly) {
    const struct {
        const char* name;
        void (*generator)();
    } generators[] = {
        {"spread", spread_candidates}, {"spread2", spread_candidates2},
        {"step", step_candidates}, {"operator", operator_candidates},
        {"number", number_candidates}, {"digit", digit_candidates_real},
        {"scaled", scaled_candidates_real}, {"spread_real", spread_candidates_real},
        {"tenfold", tenfold_candidates_real}, {"dedupe", dedupe_candidates},
        {"dedupe2", dedupe_candidates2}, {"dedupe_real", dedupe_candidates_real},
        {"shuffle", shuffle_candidates}, {"shuffle_real", shuffle_candidates_real},
        {"sort", sort_candidates}, {"sort2", sort_candidates2},
    };
    for (const auto& g : generators) {
        SCOPED_TRACE(g.name);
        reset_answer_game();
        game.box_count = 3;
        game.candidate_shift = -3;
        game.lsg[1] = game.lsg2[1] = 60;
        game.lsg_real[1] = 60;
        for (int k = 1; k <= max_slots; ++k) {
            const int value = k <= 3 ? 60 : -k;  // equal values so the dedupes have work
            game.candidates[1][k] = game.candidates2[1][k] = value;
            game.candidates_real[1][k] = value;
        }
        g.generator();
        for (int k = 4; k <= max_slots; ++k) {
            EXPECT_EQ(game.candidates[1][k], -k);
            EXPECT_EQ(game.candidates2[1][k], -k);
            EXPECT_EQ(game.candidates_real[1][k], -k);
        }
    }
}

}  // namespace
