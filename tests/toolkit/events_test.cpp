/*
 * Checks the event queue, the repeat timers and the manual clock that drives them. The post
 * functions put codes into the queue at once, advance_clock and wait_seconds move the clock and
 * let due timers add theirs, and next_event takes the oldest code out. With the queue empty,
 * next_event first runs the idle hook, then jumps the clock to the next tick, and returns 0 when
 * neither gives a code. Queue, pointer, clock and wait log are shared toolkit state, so each test
 * starts from testing_reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "toolkit/testing.h"

namespace {

class Events : public testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

// Asks pending_events before each read, because next_event on an empty queue would run the idle
// hook, move the clock or end the program.
std::vector<int> drain() {
    std::vector<int> codes;
    while (pending_events() > 0) codes.push_back(next_event());
    return codes;
}

TEST_F(Events, RingHoldsSixtyFourCodesAndDropsNewOnes) {
    // Posts the codes 33 to 97; the first 64 fit, so 96 is the last one kept and 97 is lost.
    for (int i = 1; i <= 65; ++i) post_key(32 + i);
    EXPECT_EQ(pending_events(), 64);
    const std::vector<int> codes = drain();
    ASSERT_EQ(codes.size(), 64u);
    EXPECT_EQ(codes.front(), 33);
    EXPECT_EQ(codes.back(), 32 + 64);     // the 65th was dropped
    post_key('x');                         // room again after draining
    EXPECT_EQ(next_event(), 'x');
}

TEST_F(Events, ClicksStoreThePointerAndMovesMerge) {
    post_move(5, 6);
    post_move(7, 8);                       // merges with the move before
    EXPECT_EQ(pending_events(), 1);
    EXPECT_EQ(mouse_x(), 7);
    EXPECT_EQ(mouse_y(), 8);
    post_click(80, 235);
    post_move(1, 2);                       // not at the end of a move: a new code
    post_move(3, 4);
    // One merged move, the click, and a second merged move. The pointer is kept apart from the
    // codes, so it already shows the last position while all three still wait.
    EXPECT_EQ(pending_events(), 3);
    const int move = next_event();
    EXPECT_EQ(next_event(), click_code());
    EXPECT_EQ(next_event(), move);
    EXPECT_NE(move, click_code());
    EXPECT_EQ(mouse_x(), 3);               // the pointer is where it moved last
    EXPECT_EQ(mouse_y(), 4);
}

TEST_F(Events, CodesOfKeysClicksMovesAndTimersAreDistinct) {
    // Neither timer is started: a timer has its own code from the moment it is constructed.
    RepeatTimer first, second;
    post_key(key_escape);
    post_key(13);
    post_click(1, 1);
    post_move(2, 2);
    const std::vector<int> codes = drain();
    const std::vector<int> all = {codes[0], codes[1], codes[2], codes[3], first.code, second.code};
    EXPECT_EQ(codes[0], 27);
    EXPECT_EQ(codes[1], 13);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << i << " " << j;
    // 0 is what next_event returns when nothing more can happen, so a real event must not use it.
    for (int code : all) EXPECT_NE(code, 0);
}

TEST_F(Events, TimerPostsEveryPeriodByTheManualClock) {
    RepeatTimer timer;
    start_timer(timer, 100000);
    advance_clock(99.999);
    EXPECT_EQ(pending_events(), 0);
    advance_clock(0.001);
    EXPECT_EQ(pending_events(), 1);
    advance_clock(250);                    // two more ticks, at 200 and 300 s
    EXPECT_EQ(drain(), (std::vector<int>{timer.code, timer.code, timer.code}));

    // The clock stands at 350 s, so the new period of 110 s ends at 460. The first advance to 450
    // also passes 400, where the old schedule would have ticked.
    start_timer(timer, 110000);            // a restart counts from now
    advance_clock(100);
    EXPECT_EQ(pending_events(), 0);
    advance_clock(10);
    EXPECT_EQ(pending_events(), 1);
    stop_timer(timer);
    advance_clock(1000);
    // Stopping prevents further ticks but leaves the code already queued.
    EXPECT_EQ(pending_events(), 1);
}

TEST_F(Events, TimerSkipsItsTickWhileMoreThan32EventsWait) {
    RepeatTimer timer;
    for (int i = 0; i < 33; ++i) post_key('a');
    start_timer(timer, 10);
    advance_clock(0.05);
    EXPECT_EQ(pending_events(), 33);       // all five ticks skipped
    // Leaves 32 waiting, which is not more than 32, so the next tick goes in and brings the count
    // back to 33. Only that one code arrives: the five skipped ticks are not made up for.
    next_event();
    advance_clock(0.01);                   // 32 waiting: this tick is posted
    EXPECT_EQ(pending_events(), 33);
    advance_clock(0.01);
    EXPECT_EQ(pending_events(), 33);
}

TEST_F(Events, TimerStopsWhenItGoesOutOfScope) {
    {
        // If the timer stayed active past its scope, next_event would jump to its tick at 1 s and
        // return its code instead of 0.
        RepeatTimer timer;
        start_timer(timer, 1000);
    }
    EXPECT_EQ(next_event(), 0);            // nothing can happen any more
    EXPECT_FALSE(is_running());
}

TEST_F(Events, TimersFireInTheOrderOfTheirTicks) {
    RepeatTimer slow, fast;
    start_timer(slow, 300);
    start_timer(fast, 200);
    advance_clock(0.6);                    // fast 0.2, slow 0.3, fast 0.4, fast and slow 0.6
    const std::vector<int> codes = drain();
    // Both timers are due at 0.6 s; the order within that tie is left open, so only the first
    // three codes are compared.
    ASSERT_EQ(codes.size(), 5u);
    EXPECT_EQ(codes[0], fast.code);
    EXPECT_EQ(codes[1], slow.code);
    EXPECT_EQ(codes[2], fast.code);
}

TEST_F(Events, WaitsCostNoRealTimeAndKeepEventsQueued) {
    post_key('q');
    const auto before = std::chrono::steady_clock::now();
    wait_seconds(100);
    wait_seconds(3.5);
    wait_seconds(0);
    wait_seconds(-2);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // 100 + 3.5 makes 103.5: the negative wait is logged but does not turn the clock back.
    // clock_seconds drops the fraction.
    EXPECT_DOUBLE_EQ(manual_clock(), 103.5);
    EXPECT_EQ(clock_seconds(), 103);
    EXPECT_EQ(wait_log(), (std::vector<double>{100, 3.5, 0, -2}));
    EXPECT_EQ(next_event(), 'q');
}

TEST_F(Events, WaitFiresTheTimersThatFallDue) {
    RepeatTimer timer;
    start_timer(timer, 1000);
    wait_seconds(4);
    EXPECT_EQ(pending_events(), 4);
}

TEST_F(Events, IdleNextEventRunsTheHookThenTheTimer) {
    RepeatTimer timer;
    int hook_runs = 0;
    set_idle_hook([&] {
        // Only the first run posts a click. On the second call the hook adds nothing, which is
        // what lets next_event go on to the timer.
        if (++hook_runs == 1) post_click(10, 20);
    });
    start_timer(timer, 100000);
    EXPECT_EQ(next_event(), click_code());
    EXPECT_EQ(next_event(), timer.code);   // the clock jumps to the next tick
    EXPECT_DOUBLE_EQ(manual_clock(), 100);
    stop_timer(timer);
    EXPECT_EQ(next_event(), 0);            // no input, no timer: the program counts as closing
    EXPECT_FALSE(is_running());
}

TEST_F(Events, ClosingEndsEverything) {
    post_key('a');
    RepeatTimer timer;
    start_timer(timer, 10);
    close_program();
    EXPECT_FALSE(is_running());
    // The 'a' queued before closing is no longer handed out, and the running timer is not waited
    // for.
    EXPECT_EQ(next_event(), 0);
    EXPECT_EQ(next_event(), 0);
    wait_seconds(4);
    EXPECT_DOUBLE_EQ(manual_clock(), 0);   // a wait returns at once
    EXPECT_EQ(read_number("", 9), 9);

    testing_reset();                       // running again
    EXPECT_TRUE(is_running());
    EXPECT_EQ(pending_events(), 0);
}

}  // namespace
