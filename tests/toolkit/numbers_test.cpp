/*
 * Checks colour packing, rounding and the game's random numbers. game_rand takes scripted values
 * first and then a generator that seed_random sets from the test clock. Both are shared state, so
 * testing_reset runs before each test to clear the script and restart the sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

class Numbers : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

std::vector<int> draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(game_rand());
    return values;
}

TEST_F(Numbers, RgbTakesTheLowEightBitsOfEachComponent) {
    struct Case { int r, g, b, expected; };
    const Case cases[] = {
        {0, 0, 0, 0x000000},
        {255, 0, 0, 0xff0000},
        {0, 255, 0, 0x00ff00},
        {0, 0, 255, 0x0000ff},
        {224, 224, 224, 0xe0e0e0},
        {256 + 1, -1, 0x1ab, 0x01ffab},   // only the low 8 bits count
    };
    // In the last row 257 keeps 1, -1 keeps 255 and 0x1ab keeps 0xab, which gives 0x01ffab.
    for (const Case& c : cases) EXPECT_EQ(rgb(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

TEST_F(Numbers, NearestWholeRoundsHalvesAwayFromZero) {
    struct Case { double x; int expected; };
    const Case cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.4, 2}, {-2.4, -2}, {2.6, 3}, {-2.6, -3},
        {0.5, 1}, {-0.5, -1}, {0.0, 0}, {0.49999, 0}, {7.0, 7},
        {1e20, INT_MAX}, {-1e20, INT_MIN},  // beyond the int range: the nearest int
    };
    for (const Case& c : cases) EXPECT_EQ(nearest_whole(c.x), c.expected) << c.x;
}

TEST_F(Numbers, GameRandStaysInRangeAndSpreadsEvenly) {
    const std::vector<int> values = draws(20000);
    int low_half = 0, odd = 0, below_ten = 0;
    // Each comparison adds 0 or 1, so the sums count the draws in the lower half, the odd ones and
    // the multiples of ten.
    for (int v : values) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
        low_half += v < 16384;
        odd += v % 2;
        below_ten += v % 10 == 0;
    }
    // For 20000 even draws the standard deviation is about 71 here and 42 for the multiples of
    // ten, so the margins leave room for chance but not for a real bias.
    EXPECT_NEAR(low_half, 10000, 400);
    EXPECT_NEAR(odd, 10000, 400);       // the low bits vary too (rand() % n is used everywhere)
    EXPECT_NEAR(below_ten, 2000, 200);
}

TEST_F(Numbers, ScriptedValuesComeFirstThenTheSeedGoesOn) {
    seed_random();
    const std::vector<int> unscripted = draws(3);

    // The clock has not moved, so this seeds the same sequence as above.
    seed_random();
    script_random({5, 0, 32767});
    EXPECT_EQ(scripted_random_left(), 3);
    EXPECT_EQ(game_rand(), 5);
    EXPECT_EQ(scripted_random_left(), 2);
    EXPECT_EQ(game_rand(), 0);
    EXPECT_EQ(game_rand(), 32767);
    EXPECT_EQ(scripted_random_left(), 0);
    EXPECT_EQ(draws(3), unscripted);    // the script does not advance the generator
}

TEST_F(Numbers, SeedingDoesNotDropTheScript) {
    const int values[] = {11, 12};
    preset_random_values(values, 2);
    seed_random();
    EXPECT_EQ(game_rand(), 11);
    EXPECT_EQ(game_rand(), 12);
}

TEST_F(Numbers, ScriptedValuesOutsideTheRangeAreFoldedIntoIt) {
    // Folding keeps the low 15 bits: 32775 becomes 7, and -1 becomes 32767.
    script_random({32768 + 7, -1});
    EXPECT_EQ(game_rand(), 7);
    EXPECT_EQ(game_rand(), 32767);
}

TEST_F(Numbers, SeedComesFromTheClock) {
    seed_random();
    const std::vector<int> at_zero = draws(5);
    seed_random();
    EXPECT_EQ(draws(5), at_zero);
    // Until the clock is advanced, repeated seeding gives the same draws.
    advance_clock(1.0);
    seed_random();
    EXPECT_NE(draws(5), at_zero);
}

TEST_F(Numbers, ResetStartsTheSameSequenceAgain) {
    script_random({1, 2, 3});
    // The comma operator resets first and draws afterwards, so the script 1, 2, 3 is gone before
    // the first draw.
    const std::vector<int> first = (testing_reset(), draws(5));
    testing_reset();
    EXPECT_EQ(scripted_random_left(), 0);
    EXPECT_EQ(draws(5), first);
}

}  // namespace
