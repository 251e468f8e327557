// The run's picture drawn faded into the main area.
#include <algorithm>
#include <utility>
#include <vector>

#include "answers/answers_fixture.h"
#include "media/media.h"

namespace {

const int white = 0xffffff;

class FadedPictureTest : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
    }
    int area(int x, int y) { return area_pixel(game.main_area, x, y); }
};

TEST_F(FadedPictureTest, FadesFromWhiteAtTheTopToHalfAtTheBottom) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 720; ++y) {
            game.picture_planes.red[x][y] = 0;
            game.picture_planes.green[x][y] = 100;
            game.picture_planes.blue[x][y] = 255;
        }
    draw_faded_picture(0, 0, 1280, 720);
    const struct {
        int row;
        int colour;
    } rows[] = {
        {0, rgb(255, 255, 255)},
        {1, rgb(254, 254, 255)},
        {400, rgb(182, 210, 255)},
        {719, rgb(124, 175, 255)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(area(3, r.row), r.colour);
    }
}

TEST_F(FadedPictureTest, ScalesToCoverTheArea) {
    const struct {
        const char* name;
        int w, h;
        int mark_x, mark_y;   // the one black picture pixel
        int area_x, area_y;   // an area pixel that shows it
        int dark;             // its faded grey
        std::vector<std::pair<int, int>> white_pixels;  // neighbours that do not show it
    } cases[] = {
        {"2560 x 1440, every second pixel", 2560, 1440, 400, 200, 200, 100, 236,
         {{201, 100}, {200, 101}, {199, 100}}},
        {"640 x 480, each pixel twice", 640, 480, 100, 50, 201, 101, 236,
         {{202, 100}, {199, 100}, {200, 102}, {200, 99}}},
        {"1280 x 1000, lower rows cut", 1280, 1000, 5, 719, 5, 719, 124, {{5, 718}, {6, 719}}},
        // larger than the planes: what lies beyond them is white, never read
        {"12000 x 8000, beyond the planes", 12000, 8000, 5990, 93, 639, 10, 253,
         {{640, 10}, {1279, 719}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int right = std::min(c.mark_x + 20, plane_columns);
        const int bottom = std::min(c.mark_y + 20, plane_rows);
        fill_picture(std::max(c.mark_x - 20, 0), right, std::max(c.mark_y - 20, 0), bottom, 255);
        fill_picture(c.mark_x, c.mark_x + 1, c.mark_y, c.mark_y + 1, 0);
        draw_faded_picture(0, 0, c.w, c.h);
        EXPECT_EQ(area(c.area_x, c.area_y), rgb(c.dark, c.dark, c.dark));
        for (const auto& [x, y] : c.white_pixels) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(area(x, y), white);
        }
    }
    // 640 × 480: all four area pixels of the picture pixel are dark
    fill_picture(90, 110, 40, 60, 255);
    fill_picture(100, 101, 50, 51, 0);
    draw_faded_picture(0, 0, 640, 480);
    EXPECT_EQ(area(200, 100), rgb(236, 236, 236));
    EXPECT_EQ(area(201, 100), rgb(236, 236, 236));
    EXPECT_EQ(area(200, 101), rgb(236, 236, 236));
}

TEST_F(FadedPictureTest, EmptyPictureLeavesTheAreaWhite) {
    select_area(game.main_area);
    clear_area(0x123456);
    draw_faded_picture(0, 0, 0, 0);
    EXPECT_EQ(area(0, 0), white);
    EXPECT_EQ(area(640, 360), white);
    EXPECT_EQ(area(1279, 719), white);
}

// The faded picture as it was drawn before the copy was kept: each area pixel computed from
// the planes on the spot, the fade of each byte by the same expression.
int drawn_on_the_spot(int i, int j, int w, int h) {
    const double s = std::min(static_cast<double>(w) / 1280, static_cast<double>(h) / 720);
    const int px = static_cast<int>(i * s), py = static_cast<int>(j * s);
    if (px >= std::min(w, plane_columns) || py >= std::min(h, plane_rows)) return white;
    const auto fade = [j](int c) { return static_cast<int>((c - 255) * (1.0 / 1400) * j + 255); };
    const PlanarImage& p = game.picture_planes;
    return rgb(fade(p.red[px][py]), fade(p.green[px][py]), fade(p.blue[px][py]));
}

// A picture of every colour byte in every plane, different in each.
void fill_pattern(int w, int h) {
    forget_faded_picture();
    for (int y = 0; y < std::min(h, plane_rows); ++y)
        for (int x = 0; x < std::min(w, 1400); ++x) {
            game.picture_planes.red[x][y] = static_cast<unsigned char>(x * 7 + y);
            game.picture_planes.green[x][y] = static_cast<unsigned char>(y * 3 + x / 5);
            game.picture_planes.blue[x][y] = static_cast<unsigned char>(x ^ y);
        }
}

TEST_F(FadedPictureTest, TheRunsCopyIsTheDrawingPixelForPixel) {
    const struct {
        int w, h;
    } sizes[] = {{1280, 720}, {640, 480}, {1400, 720}, {300, 900}, {12000, 8000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        fill_pattern(size.w, size.h);
        draw_faded_picture(0, 0, size.w, size.h);
        select_area(game.main_area);
        clear_area(0x123456);
        draw_faded_picture(0, 0, size.w, size.h);
        int differing = 0;
        for (int j = 0; j < 720; ++j)
            for (int i = 0; i < 1280; ++i) differing += area(i, j) != drawn_on_the_spot(i, j, size.w, size.h);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(FadedPictureTest, TheCopyIsMadeAnewForAnotherPicture) {
    // black on the left 640 columns, white beyond: the bottom-right pixel tells the scale
    fill_picture(0, 1280, 0, 720, 255);
    fill_picture(0, 640, 0, 720, 0);
    draw_faded_picture(0, 0, 1280, 720);
    EXPECT_EQ(area(1279, 719), white);
    draw_faded_picture(0, 0, 640, 360);
    EXPECT_EQ(area(1279, 719), rgb(124, 124, 124));
    // other planes, as after a load
    fill_picture(0, 1280, 0, 720, 255);
    draw_faded_picture(0, 0, 640, 360);
    EXPECT_EQ(area(1279, 719), white);
}

}  // namespace
