/*
 * Tests the hook that runs after a wait, on a manual clock that moves only by the lengths waited.
 * Hooks capture locals of their test, so the reset before each test also keeps an old hook from
 * running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/testing.h"

namespace {

class WaitHook : public testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(WaitHook, RunsAfterEachRealWaitWithItsLengthOnceTheClockMoved) {
    std::vector<double> lengths;
    std::vector<double> clocks;
    set_wait_hook([&](double s) {
        lengths.push_back(s);
        clocks.push_back(manual_clock());
    });
    wait_seconds(0.5);
    wait_seconds(0);
    wait_seconds(-1);
    wait_seconds(2);
    EXPECT_EQ(lengths, (std::vector<double>{0.5, 2}));
    // The second reading is 0.5 + 2, so the clock moves before the hook runs; zero and negative
    // waits add nothing.
    EXPECT_EQ(clocks, (std::vector<double>{0.5, 2.5}));
}

TEST_F(WaitHook, MayMoveThePointerAndCloseTheProgram) {
    int runs = 0;
    set_wait_hook([&](double) {
        if (++runs == 1) post_move(30, 40);
        else close_program();
    });
    wait_seconds(1);
    EXPECT_EQ(mouse_x(), 30);
    EXPECT_EQ(mouse_y(), 40);
    // The move made inside the hook is queued like any other event.
    EXPECT_EQ(pending_events(), 1);
    wait_seconds(1);
    EXPECT_FALSE(is_running());
    wait_seconds(1);                       // closing: no more hook runs
    EXPECT_EQ(runs, 2);
}

TEST_F(WaitHook, IsGoneAfterAReset) {
    int runs = 0;
    set_wait_hook([&](double) { ++runs; });
    testing_reset();
    wait_seconds(1);
    EXPECT_EQ(runs, 0);
}

}  // namespace
