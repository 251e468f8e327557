/*
 * Tests how open_window reads its key string: title, position and size, with numbers filled in
 * printf style. Positions are checked against the screen size reported at run time, so no fixed
 * screen is assumed.
 */
#include <gtest/gtest.h>

#include "toolkit/testing.h"

namespace {

class Window : public testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(Window, TitleOfTheGameKeyStringShowsTheScreenSize) {
    // The string is a format, so a literal percent sign is written twice.
    open_window("ZIFFLOR-MATHE-1-4 screen %dx%d;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0", 1920, 1080);
    EXPECT_EQ(window_title(), "ZIFFLOR-MATHE-1-4 screen 1920x1080");
    EXPECT_EQ(window_width(), 1305);
    EXPECT_EQ(window_height(), 915);
}

TEST_F(Window, PercentPlacesTheCentreAndABigWindowStartsAtTheScreenEdge) {
    const int screen_w = screen_setting("screenxs");
    const int screen_h = screen_setting("screenys");
    ASSERT_GT(screen_w, 200);
    ASSERT_GT(screen_h, 100);

    open_window("small,x=50%%,y=25%%,xs=200,ys=100");
    // Half the screen less half the window's width of 200; the top works likewise with a quarter
    // and 50.
    EXPECT_EQ(window_left(), screen_w / 2 - 100);
    EXPECT_EQ(window_top(), screen_h / 4 - 50);

    open_window("fixed,x=7,y=9,xs=20,ys=10");
    EXPECT_EQ(window_title(), "fixed");
    EXPECT_EQ(window_left(), 7);
    EXPECT_EQ(window_top(), 9);

    // Centring would put the left edge at -150 and the top at -100; both become 0, while the size
    // is kept.
    open_window("huge,x=50%%,y=50%%,xs=%d,ys=%d", screen_w + 300, screen_h + 200);
    EXPECT_EQ(window_width(), screen_w + 300);
    EXPECT_EQ(window_height(), screen_h + 200);
    EXPECT_EQ(window_left(), 0);
    EXPECT_EQ(window_top(), 0);
}

TEST_F(Window, UnknownScreenSettingIsZero) {
    EXPECT_GT(screen_setting("screenxs"), 0);
    EXPECT_GT(screen_setting("screenys"), 0);
    EXPECT_EQ(screen_setting("screendepth"), 0);
}

}  // namespace
