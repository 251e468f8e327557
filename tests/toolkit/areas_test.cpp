/*
 * Checks the toolkit's display areas pixel by pixel: opening, selecting, drawing, clipping, saving
 * and showing. Drawing calls and get_pixel() work on one shared current area, which open_area()
 * and select_area() change, while area_pixel() reads the area it is given. The first fixture opens
 * no window and compares pixel counts and positions with values worked out by hand. The second
 * opens a window before its area and grabs the area's widget, to tell what has been drawn from
 * what has been shown. Both start from testing_reset(), so no test depends on another.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/internal.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int white = 0xffffff;
constexpr int red = 0xff0000;

// The area is small enough, 10 by 8, for expected counts to be worked out by hand.
class Areas : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_area(area, "x=0,y=0,xs=%d,ys=%d,bgcolor=ffffff", width, height);
    }

    // Looks only at the current area and only as far as width and height, so a test that opens
    // another area must select the right one before counting.
    int count(int colour) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += get_pixel(x, y) == colour;
        return n;
    }
    // Goes row by row, so lists compared with the result must be ordered by y first and then by x.
    std::vector<std::pair<int, int>> pixels(int colour) {
        std::vector<std::pair<int, int>> found;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (get_pixel(x, y) == colour) found.emplace_back(x, y);
        return found;
    }

    DisplayArea area;
    // Size used for opening the area and for the scans above. A test that reopens the area in
    // another size has to change both members as well.
    int width = 10;
    int height = 8;
};

TEST_F(Areas, OpenClearsToTheBackgroundAndMakesTheAreaCurrent) {
    struct Case { const char* colour; int expected; };
    const Case cases[] = {{"e0e0e0", 0xe0e0e0}, {"yellow", 0xffff00}, {"white", 0xffffff}};
    for (const Case& c : cases) {
        // A fresh object in each pass, so open_area() has to give it an id of its own.
        DisplayArea other;
        open_area(other, "label,x=%d,y=%d,xs=%d,ys=%d,backgroundcolor=%s", 5, 6, 3, 2, c.colour);
        EXPECT_NE(other.id, area.id);
        // Read without select_area(), which shows that opening alone made the new area current.
        EXPECT_EQ(get_pixel(2, 1), c.expected) << c.colour;
        EXPECT_EQ(get_pixel(3, 0), -1);   // 3 × 2: column 3 is outside
        EXPECT_EQ(area_pixel(other, 0, 0), c.expected);
    }
    // The current area is now another one, so the first is read by name. Its far corner must have
    // kept its colour.
    EXPECT_EQ(area_pixel(area, 9, 7), white);
}

TEST_F(Areas, ReopeningAnAreaKeepsItsIdAndTakesTheNewSize) {
    const int id = area.id;
    fill_rect(0, 0, 10, 8, red);
    open_area(area, "x=0,y=0,xs=4,ys=3,bgcolor=yellow");
    EXPECT_EQ(area.id, id);
    // This pixel was red before, so reopening also cleared the old picture. Column 4 existed in
    // the old size and is now outside.
    EXPECT_EQ(get_pixel(3, 2), 0xffff00);
    EXPECT_EQ(get_pixel(4, 2), -1);
}

TEST_F(Areas, PixelsOutsideTheAreaAreIgnoredAndReadAsMinusOne) {
    struct Case { int x, y; bool inside; };
    // The extreme values check that the bounds test does not overflow. The smallest int is written
    // as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {0, 0, true}, {9, 7, true}, {9, 0, true}, {0, 7, true},
        {-1, 0, false}, {0, -1, false}, {10, 0, false}, {0, 8, false},
        {-100000, 5, false}, {5, 2147483647, false}, {-2147483647 - 1, -1, false},
    };
    for (const Case& c : cases) {
        set_pixel(c.x, c.y, red);
        EXPECT_EQ(get_pixel(c.x, c.y), c.inside ? red : -1) << c.x << "," << c.y;
    }
    // Just the four corners were inside. An outside write that wrapped into a neighbouring row
    // would raise the count.
    EXPECT_EQ(count(red), 4);
}

TEST_F(Areas, SelectedAreaTakesTheDrawing) {
    DisplayArea other;
    open_area(other, "x=20,y=0,xs=5,ys=5,bgcolor=white");
    select_area(area);
    set_pixel(1, 1, red);
    select_area(other);
    // Same coordinates as the red pixel, but the other area is current now, so its own background
    // is read.
    EXPECT_EQ(get_pixel(1, 1), white);
    set_pixel(2, 2, 0x00ff00);
    EXPECT_EQ(area_pixel(area, 1, 1), red);
    EXPECT_EQ(area_pixel(area, 2, 2), white);
    EXPECT_EQ(area_pixel(other, 2, 2), 0x00ff00);
    // Column 5 exists in the first area but not in this 5 by 5 one, so the limits must come from
    // the area asked for.
    EXPECT_EQ(area_pixel(other, 5, 0), -1);
    EXPECT_EQ(area_pixel(DisplayArea{}, 0, 0), -1);
}

TEST_F(Areas, ClearFillsTheWholeCurrentArea) {
    set_pixel(3, 3, red);
    clear_area(0x123456);
    EXPECT_EQ(count(0x123456), width * height);
}

TEST_F(Areas, RectanglesFillColumnsXToXPlusWMinusOneClipped) {
    struct Case { int x, y, w, h, expected; };
    // The expected value is the number of pixels left after clipping. A corner at (8, 6) leaves
    // columns 8 and 9 and rows 6 and 7, so 4. In the last row x + w exceeds the int range, yet
    // columns 5 to 9 and rows 5 to 7 must be filled, so 15.
    const Case cases[] = {
        {2, 3, 4, 2, 8},
        {-2, -2, 4, 4, 4},          // top-left corner: columns 0, 1 and rows 0, 1
        {8, 6, 5, 5, 4},            // bottom-right corner
        {0, 0, 0, 5, 0},
        {0, 0, 5, -1, 0},
        {-100, -100, 1000, 1000, 80},
        {10, 0, 3, 3, 0},           // just right of the area
        {-2147483647, 0, 2147483647, 2, 0},  // ends at column -1 without overflowing
        {5, 5, 2147483647, 2147483647, 15},
    };
    for (const Case& c : cases) {
        // Starts each case on white, so the count belongs to that case alone.
        clear_area(white);
        fill_rect(c.x, c.y, c.w, c.h, red);
        EXPECT_EQ(count(red), c.expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    clear_area(white);
    fill_rect(2, 3, 4, 2, red);
    // x = 2 with w = 4 covers columns 2 to 5, and y = 3 with h = 2 covers rows 3 and 4. The next
    // column and the next row stay white.
    EXPECT_EQ(get_pixel(2, 3), red);
    EXPECT_EQ(get_pixel(5, 4), red);
    EXPECT_EQ(get_pixel(6, 4), white);
    EXPECT_EQ(get_pixel(5, 5), white);
}

TEST_F(Areas, DiscsHoldEveryPixelWithinTheRadius) {
    // Must match the size opened below, or count() would miss most of the disc.
    width = 41;
    height = 41;
    open_area(area, "x=0,y=0,xs=41,ys=41,bgcolor=white");
    struct Case { int x, y, r, expected; };
    // For the corner case, the full 317 less the 41 pixels on the axes leaves 276, or 69 per
    // quadrant. With two half axes of 10 and the centre that makes 90. A disc around x = -12 with
    // radius 10 ends at column -2 and leaves nothing.
    const Case cases[] = {
        {20, 20, 0, 1},
        {20, 20, 1, 5},
        {20, 20, 10, 317},          // lattice points with dx² + dy² ≤ 100
        {0, 0, 10, 90},             // a quarter of it, axes included
        {20, 20, -1, 0},
        {-12, 20, 10, 0},
        {20, 20, 1000, 41 * 41},
    };
    for (const Case& c : cases) {
        clear_area(white);
        fill_disc(c.x, c.y, c.r, red);
        EXPECT_EQ(count(red), c.expected) << c.x << "," << c.y << " r=" << c.r;
    }
    clear_area(white);
    fill_disc(5, 5, 1, red);
    const std::vector<std::pair<int, int>> plus = {{5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}};
    EXPECT_EQ(pixels(red), plus);
    clear_area(white);
    fill_disc(20, 20, 10, red);
    EXPECT_EQ(get_pixel(30, 20), red);
    EXPECT_EQ(get_pixel(31, 20), white);
    EXPECT_EQ(get_pixel(26, 28), red);    // 36 + 64 = 100
    EXPECT_EQ(get_pixel(27, 28), white);  // 49 + 64 > 100
}

TEST_F(Areas, LinesDrawBothEndPointsOnePixelWide) {
    struct Case { int x1, y1, x2, y2, expected; };
    // An unclipped line has as many pixels as its longer extent plus one: from (0, 7) to (9, 3)
    // that is 9 + 1 = 10. Clipped lines count only what lies inside, so -5 to 4 leaves columns 0
    // to 4.
    const Case cases[] = {
        {1, 2, 7, 2, 7},
        {7, 2, 1, 2, 7},
        {3, 0, 3, 7, 8},
        {0, 0, 5, 5, 6},
        {0, 0, 2, 7, 8},            // steep: one pixel per row
        {0, 7, 9, 3, 10},           // shallow: one pixel per column
        {4, 4, 4, 4, 1},
        {-5, 2, 4, 2, 5},           // partly outside
        {-1000, -1000, -5, -5, 0},  // wholly outside
        {-100000, 3, 100000, 3, 10},
    };
    for (const Case& c : cases) {
        clear_area(white);
        draw_line(c.x1, c.y1, c.x2, c.y2, red);
        EXPECT_EQ(count(red), c.expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        // The end point can be read back only if it lies inside the area; get_pixel() gives -1
        // elsewhere.
        if (c.expected > 0 && c.x2 >= 0 && c.y2 >= 0 && c.x2 < width && c.y2 < height) {
            EXPECT_EQ(get_pixel(c.x2, c.y2), red);
        }
    }
    clear_area(white);
    draw_line(0, 0, 5, 5, red);
    const std::vector<std::pair<int, int>> diagonal = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    EXPECT_EQ(pixels(red), diagonal);
}

TEST_F(Areas, LineToStartsAtThePenThatDrawLineLeft) {
    draw_line(1, 1, 5, 1, red);
    line_to(5, 6, 0x0000ff);
    EXPECT_EQ(get_pixel(5, 3), 0x0000ff);
    EXPECT_EQ(get_pixel(5, 6), 0x0000ff);
    // Rows 1 to 6, with the starting point included: the pixel at (5, 1), red until then, is drawn
    // over.
    EXPECT_EQ(count(0x0000ff), 6);
    line_to(1, 6, 0x00ff00);              // the pen moved on to 5, 6
    EXPECT_EQ(count(0x00ff00), 5);
    EXPECT_EQ(get_pixel(1, 6), 0x00ff00);

    clear_area(white);
    draw_line(-1000, -1000, -5, -5, red); // draws nothing, still moves the pen
    line_to(3, 3, red);
    // The line runs from the pen at (-5, -5) to (3, 3), and only its part from (0, 0) on is
    // inside. A pen left at an earlier position would give other pixels.
    EXPECT_EQ(pixels(red), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(Areas, SavedPngHoldsTheAreaPicture) {
    set_pixel(4, 5, red);
    const std::string path = ::testing::TempDir() + "zifflor_area.png";
    ASSERT_TRUE(save_area_png(area, path.c_str()));
    const QImage saved(QString::fromStdString(path));
    // Fatal, because an image that failed to load has no pixels to compare below.
    ASSERT_EQ(saved.size(), QSize(10, 8));
    // QImage::pixel() returns the alpha value in the top byte, which the mask removes before the
    // comparison.
    EXPECT_EQ(saved.pixel(4, 5) & 0xffffffu, static_cast<unsigned>(red));
    EXPECT_EQ(saved.pixel(3, 5) & 0xffffffu, static_cast<unsigned>(white));
    // Saving must report failure for an area that was not opened, and likewise for a path whose
    // folder does not exist.
    EXPECT_FALSE(save_area_png(DisplayArea{}, path.c_str()));
    EXPECT_FALSE(save_area_png(area, (::testing::TempDir() + "no/such/folder/a.png").c_str()));
}

// With a window the area's widget shows only what show_area copied.
class AreasInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_window("ZIFFLOR,x=0,y=0,xs=200,ys=100,bgcolor=white");
        open_area(area, "x=20,y=30,xs=40,ys=20,bgcolor=white");
    }
    DisplayArea area;
};

TEST_F(AreasInWindow, DrawingBecomesVisibleOnlyWhenShown) {
    ASSERT_NE(window_surface(), nullptr);
    QWidget* widget = nullptr;
    // The test has no handle to the area's widget, so it finds it by the position and size given
    // to open_area().
    for (QWidget* child : window_surface()->findChildren<QWidget*>())
        if (child->geometry() == QRect(20, 30, 40, 20)) widget = child;
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
    const auto shown = [&](int x, int y) { return widget->grab().toImage().pixel(x, y) & 0xffffffu; };

    fill_rect(0, 0, 40, 20, red);
    EXPECT_EQ(shown(5, 5), 0xffffffu);
    show_area(area);
    EXPECT_EQ(shown(5, 5), static_cast<unsigned>(red));
    // Drawing again after a show must stay unseen too, which would fail if the widget shared the
    // picture's memory instead of holding a copy.
    set_pixel(5, 5, 0x0000ff);
    EXPECT_EQ(shown(5, 5), static_cast<unsigned>(red));
    show_current_area();
    EXPECT_EQ(shown(5, 5), 0x0000ffu);
}

// Between two shows the screen holds what was shown last, pixel for pixel, whatever is drawn
// meanwhile and in whichever rows; a show brings every drawn row at once.
TEST_F(AreasInWindow, TheScreenHoldsWhatWasLastShownUntilTheNextShow) {
    QWidget* widget = nullptr;
    for (QWidget* child : window_surface()->findChildren<QWidget*>())
        if (child->geometry() == QRect(20, 30, 40, 20)) widget = child;
    ASSERT_NE(widget, nullptr);
    DisplayArea other;
    open_area(other, "x=100,y=30,xs=30,ys=30,bgcolor=yellow");
    // Opening the other area made it current, and the steps below draw into whichever area is
    // current.
    select_area(area);
    // What has been drawn, read from the area itself. It lists pixels in the same row order as
    // on_screen, so the two vectors can be compared directly.
    const auto picture_now = [&] {
        std::vector<int> pixels;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) pixels.push_back(area_pixel(area, x, y));
        return pixels;
    };
    const auto on_screen = [&] {
        const QImage image = widget->grab().toImage();
        std::vector<int> pixels;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) pixels.push_back(static_cast<int>(image.pixel(x, y) & 0xffffffu));
        return pixels;
    };
    struct Step {
        const char* what;
        std::function<void()> draw;
    };
    const Step steps[] = {
        {"rectangle in rows 2 to 5", [] { fill_rect(3, 2, 10, 4, red); }},
        {"pixel far below", [] { set_pixel(30, 17, 0x00ff00); }},
        {"text", [] { print_text(2, 4, 0x0000ff, "Ab\ncd"); }},
        {"line across every row", [] { draw_line(0, 0, 39, 19, 0x123456); }},
        {"another area between", [&] {
             // Drawing elsewhere must neither reach this widget nor lose rows still waiting to be
             // shown. The step selects the first area again because the following ones rely on it.
             select_area(other);
             fill_rect(0, 0, 30, 30, 0x654321);
             select_area(area);
             set_pixel(1, 10, 0xabcdef);
         }},
        {"disc", [] { fill_disc(20, 10, 6, 0x00ffff); }},
        {"clear", [] { clear_area(0xff00ff); }},
        {"pixel on top", [] { set_pixel(0, 0, 0x010203); }},
    };
    std::vector<int> shown = picture_now();
    // Nothing has been shown yet, so a freshly opened area must already agree with its widget.
    ASSERT_EQ(on_screen(), shown);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(steps[i].what);
            steps[i].draw();
            EXPECT_EQ(on_screen(), shown);
            // Round 0 shows after steps 1, 3, 5 and 7, round 1 after 0, 2, 4 and 6. So each show
            // brings two steps at once, except the first of round 1. In round 0 the first show
            // must bring rows 2 to 5 together with row 17.
            if ((i + round) % 2 == 0) continue;
            show_area(area);
            shown = picture_now();
            EXPECT_EQ(on_screen(), shown);
        }
}

}  // namespace
