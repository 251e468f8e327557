// Input made before a moment: presses and keys waiting are dropped, the rest stays queued, and
// the second press of a double-click begun before is no press of its own.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/testing.h"

namespace {

class EarlierInput : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_window("t,xs=300,ys=200");
        build_form("<button=btStart,START,xs=70>");
    }
};

std::vector<int> drain() {
    std::vector<int> codes;
    while (pending_events() > 0) codes.push_back(next_event());
    return codes;
}

TEST_F(EarlierInput, PressesAndKeysWaitingAreDroppedTheRestStays) {
    RepeatTimer timer;
    start_timer(timer, 10);
    post_click(50, 60);
    post_key(key_escape);
    post_control("btStart");
    post_key('7');
    post_move(5, 5);
    advance_clock(0.01);                      // the timer's tick
    post_key(13);
    drop_earlier_input();
    const std::vector<int> kept = drain();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_TRUE(event_is(kept[0], "btStart"));
    EXPECT_NE(kept[1], click_code());         // the move
    EXPECT_EQ(kept[2], timer.code);
    post_click(50, 60);                       // made afterwards: taken
    post_key(key_escape);
    EXPECT_EQ(drain(), (std::vector<int>{click_code(), key_escape}));
}

TEST_F(EarlierInput, TheSecondPressOfADoubleClickBegunBeforeIsDropped) {
    const struct {
        const char* what;
        int x, y;
        double after;                         // seconds after the first press
        bool taken;
    } cases[] = {
        {"a double-click 120 ms apart", 100, 100, 0.12, false},
        {"a few pixels off", 104, 97, 0.12, false},
        {"slower than a double-click", 100, 100, 0.5, true},
        {"on another box", 130, 100, 0.12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_reset();
        post_click(100, 100);
        EXPECT_EQ(next_event(), click_code());   // the first press answers what waited for it
        drop_earlier_input();                    // the next question is on screen
        post_press_after(c.x, c.y, c.after);
        EXPECT_EQ(pending_events(), c.taken ? 1 : 0);
        EXPECT_EQ(mouse_x(), c.x);               // the pointer follows every press
        post_press_after(c.x, c.y, 1.0);         // the next press is the player's own
        EXPECT_EQ(pending_events(), c.taken ? 2 : 1);
    }
}

TEST_F(EarlierInput, ADoubleClickMadeAfterCountsTwice) {
    drop_earlier_input();
    post_click(100, 100);
    post_press_after(100, 100, 0.12);         // both presses after the moment: two presses
    EXPECT_EQ(drain(), (std::vector<int>{click_code(), click_code()}));
}

}  // namespace
