// The window on screens of every size: untouched where it fits, scaled evenly as a whole where
// it does not, full screen with F11; presses and pointer moves come back in window coordinates.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>

#include "toolkit/testing.h"

namespace {

constexpr int window_w = 1305;
constexpr int window_h = 915;

class FitView : public testing::Test {
protected:
    void SetUp() override { testing_reset(); }

    void open_on(int screen_w, int screen_h) {
        pretend_screen(screen_w, screen_h);
        open_window("ZIFFLOR-MATHE-1-4 screen %dx%d;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0", screen_w,
                    screen_h);
        settle();
    }
    static void settle() { QCoreApplication::processEvents(); }
};

// Where the game's point shows: the screen pixel whose middle lies nearest to it.
int pixel_of(double game, double scale, double offset) {
    return static_cast<int>(std::floor(offset + (game + 0.5) * scale));
}

struct Point {
    int x, y;
};
// Corners, the first answer box, the middle, the ENDE button.
constexpr Point game_points[] = {{0, 0}, {window_w - 1, window_h - 1}, {70, 205}, {652, 457}, {569, 16}};

// Presses at each point as shown; the pointer must come back within one game pixel (a screen
// pixel covers more than one game pixel when scaled down) and each press posts one click.
void expect_presses_map_back(const ShownWindow& shown) {
    for (const Point& p : game_points) {
        SCOPED_TRACE(testing::Message() << "game point " << p.x << "," << p.y);
        while (pending_events() > 0) next_event();
        post_window_press(pixel_of(p.x, shown.scale, shown.left), pixel_of(p.y, shown.scale, shown.top));
        EXPECT_NEAR(mouse_x(), p.x, 1);
        EXPECT_NEAR(mouse_y(), p.y, 1);
        ASSERT_EQ(pending_events(), 1);
        EXPECT_EQ(next_event(), click_code());
    }
}

TEST_F(FitView, AScreenThatHoldsTheWindowShowsItUntouched) {
    for (const Point screen : {Point{1920, 1080}, Point{1305, 915}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        testing_reset();
        open_on(screen.x, screen.y);
        const ShownWindow shown = shown_window_view();
        EXPECT_EQ(shown.width, window_w);
        EXPECT_EQ(shown.height, window_h);
        EXPECT_EQ(shown.scale, 1.0);
        EXPECT_FALSE(shown.full_screen);
        EXPECT_FALSE(shown.in_view);
        for (const Point& p : game_points) {
            post_window_press(p.x, p.y);
            EXPECT_EQ(mouse_x(), p.x);
            EXPECT_EQ(mouse_y(), p.y);
        }
    }
}

TEST_F(FitView, ASmallerScreenShowsTheWholeWindowScaledEvenly) {
    for (const Point screen : {Point{1366, 768}, Point{1280, 800}, Point{1024, 600}, Point{1280, 900}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        testing_reset();
        open_on(screen.x, screen.y);
        const ShownWindow shown = shown_window_view();
        EXPECT_LT(shown.scale, 1.0);
        EXPECT_LE(shown.width, screen.x);
        EXPECT_LT(shown.height, screen.y);            // room for the title bar
        EXPECT_GT(shown.height, screen.y - 60);       // but not smaller than it needs to be
        // One scale both ways, and the whole window inside what is shown.
        EXPECT_NEAR(shown.width, window_w * shown.scale, 1.0);
        EXPECT_NEAR(shown.height, window_h * shown.scale, 1.0);
        EXPECT_GE(shown.left, 0.0);
        EXPECT_GE(shown.top, 0.0);
        EXPECT_LE(shown.left + window_w * shown.scale, shown.width + 0.01);
        EXPECT_LE(shown.top + window_h * shown.scale, shown.height + 0.01);
        EXPECT_EQ(window_width(), window_w);           // the game's own size stays
        EXPECT_EQ(window_height(), window_h);
        expect_presses_map_back(shown);
    }
}

TEST_F(FitView, PointerMovesAreMappedBackToo) {
    open_on(1366, 768);
    const ShownWindow shown = shown_window_view();
    // The pointer over the main area, as the ghost hunt follows it to the ghost's nose.
    for (const Point& p : game_points) {
        SCOPED_TRACE(testing::Message() << "game point " << p.x << "," << p.y);
        post_window_move(pixel_of(p.x, shown.scale, shown.left), pixel_of(p.y, shown.scale, shown.top));
        EXPECT_NEAR(mouse_x(), p.x, 1);
        EXPECT_NEAR(mouse_y(), p.y, 1);
    }
    ASSERT_EQ(pending_events(), 1);                 // moves merge into one code
    EXPECT_NE(next_event(), click_code());
}

TEST_F(FitView, F11TogglesAFullScreenFittedAndCentredWithoutReachingTheGame) {
    for (const Point screen : {Point{1366, 768}, Point{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        testing_reset();
        open_on(screen.x, screen.y);
        const ShownWindow windowed = shown_window_view();

        post_window_key("F11");
        settle();
        EXPECT_EQ(pending_events(), 0);
        const ShownWindow full = shown_window_view();
        EXPECT_TRUE(full.full_screen);
        // The platform's whole screen, the window fitted into it and centred between bars.
        EXPECT_EQ(full.width, screen_setting("screenxs"));
        EXPECT_EQ(full.height, screen_setting("screenys"));
        const double scale = std::min(double(full.width) / window_w, double(full.height) / window_h);
        EXPECT_NEAR(full.scale, scale, 1e-9);
        EXPECT_NEAR(full.left, (full.width - window_w * scale) / 2, 1.0);
        EXPECT_NEAR(full.top, (full.height - window_h * scale) / 2, 1.0);
        expect_presses_map_back(full);

        post_window_key("F11");
        settle();
        EXPECT_EQ(pending_events(), 0);
        const ShownWindow back = shown_window_view();
        EXPECT_FALSE(back.full_screen);
        EXPECT_EQ(back.width, windowed.width);
        EXPECT_EQ(back.height, windowed.height);
        EXPECT_NEAR(back.scale, windowed.scale, 1e-9);
        expect_presses_map_back(back);
    }
}

TEST_F(FitView, OtherKeysStillReachTheGameThroughTheScaledWindow) {
    open_on(1366, 768);
    post_window_key("Esc");
    post_window_key("F10");
    ASSERT_EQ(pending_events(), 2);
    EXPECT_EQ(next_event(), key_escape);
    EXPECT_NE(next_event(), 0);
}

}  // namespace
