// The region of the main area kept aside while an answer is awaited.
#include <algorithm>
#include <utility>

#include "answers_fixture.h"

namespace {

const int white = 0xffffff;

class RegionsTest : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
    }
    int area(int x, int y) { return area_pixel(game.main_area, x, y); }
};

TEST_F(RegionsTest, SaveIncludesBothEndsRestoreExcludesThem) {
    select_area(game.main_area);
    // Red, green and blue differ within each colour, so swapped planes would show.
    const int colours[] = {0x102030, 0x405060, 0x708090};
    set_pixel(10, 10, colours[0]);
    set_pixel(19, 19, colours[1]);
    set_pixel(20, 20, colours[2]);
    save_region(10, 20, 10, 20);
    // The planes are indexed by the area's own coordinates, not from the corner of the region, and
    // the end at 20 is saved.
    EXPECT_EQ(game.avatar_planes.red[20][20], 0x70);
    EXPECT_EQ(game.avatar_planes.green[20][20], 0x80);
    EXPECT_EQ(game.avatar_planes.blue[20][20], 0x90);

    // Wipes the area, so that colours found afterwards can only come from the planes.
    clear_area(white);
    restore_region(10, 20, 10, 20);
    EXPECT_EQ(area(10, 10), colours[0]);
    EXPECT_EQ(area(19, 19), colours[1]);
    // Restoring writes 10 to 19 only: the pixel at 20 was saved but stays white.
    EXPECT_EQ(area(20, 20), white);
    EXPECT_EQ(area(9, 10), white);
}

TEST_F(RegionsTest, RegionsStayInsideThePlanes) {
    select_area(game.main_area);
    set_pixel(0, 0, 0x0000ff);
    save_region(-5, 5, -5, 5);
    // This region runs past the far end of the planes. Nothing is compared there; the calls only
    // have to return.
    save_region(5990, 6100, 3990, 4100);
    clear_area(white);
    restore_region(-5, 6, -5, 6);
    restore_region(5990, 6100, 3990, 4100);
    EXPECT_EQ(area(0, 0), 0x0000ff);
}

}  // namespace
