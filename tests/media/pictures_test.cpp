/*
 * Checks how pictures travel from files into the colour planes and from there onto the screen
 * areas. Each test writes small BMP files into the temporary folder or fills the planes directly,
 * calls one loader or drawing function, and reads back the size, the plane pixels or the area
 * pixels held in the shared game state. Messages and waits are read from the testing toolkit's
 * transcript and wait log, so cases that check them per case reset the toolkit first. Tests that
 * look at area pixels open the areas before anything is drawn.
 */
#include "media_fixture.h"

namespace {

constexpr unsigned red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, grey = 0x808080;

// The planes are indexed column first, [x][y]; the three bytes are joined into one value that can
// be compared with pattern() and the colour constants.
int plane_colour(const PlanarImage& planes, int x, int y) {
    return rgb(planes.red[x][y], planes.green[x][y], planes.blue[x][y]);
}

// A pattern that tells every picture pixel apart for pictures up to 4096 × 4096.
int pattern(int x, int y) { return rgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)); }

// Puts a known picture into the planes without going through a loader. Only the first w columns
// and h rows are written; what lies beyond them stays as it was.
void fill_pattern(int w, int h) {
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // For example x = 300, y = 5 gives red 44, green 5 and blue 16, because 300 is 256 +
            // 44 and the 1 above the low byte moves into blue's upper half.
            const int c = pattern(x, y);
            game.picture_planes.red[x][y] = static_cast<unsigned char>(c >> 16);
            game.picture_planes.green[x][y] = static_cast<unsigned char>(c >> 8);
            game.picture_planes.blue[x][y] = static_cast<unsigned char>(c);
        }
    game.picture_width = w;
    game.picture_height = h;
}

class PicturesTest : public MediaTest {};

TEST_F(PicturesTest, RewardPictureIsTakenAsBmpElseJpgElsePng) {
    // The reader tells the formats apart by their content, so BMP bytes stand in for all three.
    struct Case {
        const char* name;
        std::vector<std::string> files;  // of picture 3
        unsigned colour;
    };
    const Case cases[] = {
        {"bmp first", {"bmp", "jpg", "png"}, red},
        {"jpg without bmp", {"jpg", "png"}, green},
        {"png last", {"png"}, blue},
    };
    const std::map<std::string, unsigned> colour_of = {{"bmp", red}, {"jpg", green}, {"png", blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first case's bmp would still be there and would win in the next two
        // cases.
        fs::remove_all("Bilder");
        for (const std::string& kind : c.files)
            write_file("Bilder/videob_3." + kind, plain_bmp(4, 2, colour_of.at(kind)));
        load_reward_picture(3);
        EXPECT_EQ(game.picture_width, 4);
        EXPECT_EQ(game.picture_height, 2);
        // (3, 1) is the last pixel of the 4 × 2 picture, and its colour tells which of the files
        // was read.
        EXPECT_EQ(plane_colour(game.picture_planes, 3, 1), int(c.colour));
    }
    // The transcript isn't reset between the cases, so this one check covers all three loads.
    EXPECT_EQ(transcript(), "");
}

TEST_F(PicturesTest, MissingOrCorruptRewardPictureKeepsTheOldOne) {
    const std::string good = plain_bmp(8, 8, green);
    struct Case {
        const char* name;
        std::string bytes;  // of Bilder/videob_7.bmp; empty: no file
    };
    // The whole 8 × 8 file has 54 + 192 bytes. The truncated one keeps the full header but only 40
    // pixel bytes, so it announces a size that it can't fill.
    const Case cases[] = {
        {"no file", ""},
        {"truncated", good.substr(0, 54 + 40)},
        {"not a picture", "BM this is not a picture at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_reset();
        fs::remove_all("Bilder");
        if (!c.bytes.empty()) write_file("Bilder/videob_7.bmp", c.bytes);
        // The old picture is 5 × 6, unlike the 8 × 8 that the truncated file announces, so a size
        // taken over from a failed load would show.
        fill_pattern(5, 6);
        load_reward_picture(7);
        EXPECT_EQ(transcript(), "\n!!! NO Frame 7 !!!!");
        EXPECT_EQ(game.picture_width, 5);
        EXPECT_EQ(game.picture_height, 6);
        // The last pixel of the old picture must survive too, not only its size.
        EXPECT_EQ(plane_colour(game.picture_planes, 4, 5), pattern(4, 5));
    }
}

// Every START loads a picture through a new reader; found or not, none is left behind.
TEST_F(PicturesTest, LoadingPicturesLeavesNoReaderBehind) {
    write_file("Bilder/videob_2.png", plain_bmp(4, 2, red));
    // Forty loads, half of them failing, so a reader left behind on either path would add up well
    // past the limit below.
    for (int round = 0; round < 20; ++round) {
        load_reward_picture(2);
        load_reward_picture(9);  // no such picture
    }
    // The last call failed, so the width is still that of picture 2.
    EXPECT_EQ(game.picture_width, 4);
    EXPECT_LE(picture_reader_records(), 1);
}

TEST_F(PicturesTest, PictureBeyondThePlanesWarnsWaitsAndIsStoredClamped) {
    struct Case {
        int w, h;
        std::string warning;
        int stored_w, stored_h;
    };
    // One pixel too many in either direction gives the warning and is cut off, while a width of
    // exactly 6000 passes silently. The warning names the size in the file, not the stored one.
    const Case cases[] = {
        {6001, 2, "\n WARNUNG Bild zu groß  6001/2  maximal erlaubt 6000/4000 Pixel", 6000, 2},
        {2, 4001, "\n WARNUNG Bild zu groß  2/4001  maximal erlaubt 6000/4000 Pixel", 2, 4000},
        {6000, 1, "", 6000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        testing_reset();
        write_file("Bilder/videob_1.bmp", bmp_file(c.w, c.h, [](int x, int y) { return unsigned(pattern(x, y)); }));
        load_reward_picture(1);
        EXPECT_EQ(transcript(), c.warning);
        // A warning is followed by exactly one wait of ten seconds; without a warning there is no
        // wait at all.
        EXPECT_EQ(wait_log(), c.warning.empty() ? std::vector<double>{} : std::vector<double>{10});
        EXPECT_EQ(game.picture_width, c.stored_w);
        EXPECT_EQ(game.picture_height, c.stored_h);
        // The last stored pixel is compared, for 6001 × 2 the one at (5999, 1), so the cut must
        // drop the far edge and not shift or shrink the picture.
        const int x = c.stored_w - 1, y = c.stored_h - 1;
        EXPECT_EQ(plane_colour(game.picture_planes, x, y), pattern(x, y));
    }
}

// The decoded rows are given back while they are stored: every row still arrives whole.
TEST_F(PicturesTest, EveryPixelOfALoadedPictureReachesThePlanes) {
    struct Case {
        int w, h;
    };
    // The widths cover different row paddings: 700 pixels fill 2100 bytes and need none, while 257
    // pixels take 771 bytes and one pixel takes 3, each with one byte of padding.
    for (const Case c : {Case{700, 300}, Case{257, 33}, Case{1, 17}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        testing_reset();
        write_file("Bilder/videob_1.bmp", bmp_file(c.w, c.h, [](int x, int y) { return unsigned(pattern(x, y)); }));
        load_reward_picture(1);
        // The sizes are asserted first, so that a wrong size ends the test before the pixels are
        // compared.
        ASSERT_EQ(game.picture_width, c.w);
        ASSERT_EQ(game.picture_height, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) ASSERT_EQ(plane_colour(game.picture_planes, x, y), pattern(x, y)) << x << "," << y;
    }
}

TEST_F(PicturesTest, BufferedPicturesAreStoredClampedToThePlanes) {
    open_media_areas();
    // Champion and avatar pictures obey the same 6000 × 4000 limit as reward pictures, here
    // exceeded by one column and then by one row.
    write_file("champion/videob_2.bmp", plain_bmp(6001, 1, grey));
    load_champion_picture(2);
    EXPECT_EQ(game.picture_width, 6000);
    EXPECT_EQ(game.picture_height, 1);
    EXPECT_EQ(plane_colour(game.picture_planes, 5999, 0), int(grey));
    write_file("avatar/videob_50.bmp", plain_bmp(1, 4001, grey));
    // A share of 0.5 selects avatar 50, the file just written.
    show_avatar(0.5);
    EXPECT_EQ(game.avatar_width, 1);
    EXPECT_EQ(game.avatar_height, 4000);
    // The avatar is drawn unscaled: its single column is grey down to row 161, and the column
    // beside it stays white.
    EXPECT_EQ(area_pixel(game.avatar_area, 0, 161), int(grey));
    EXPECT_EQ(area_pixel(game.avatar_area, 1, 0), 0xffffff);
}

TEST_F(PicturesTest, DrawingScalesToCoverTheMainArea) {
    open_media_areas();
    struct Case {
        int w, h;
        // Area pixel i shows picture pixel i * halves / 2, so with 1 the area columns 6 and 7 both
        // show picture column 3.
        int per_screen_pixel_halves;  // 2: natural size, 1: doubled
    };
    // The larger of the two factors needed to fill 1280 × 720 wins. 640 × 720 needs 2 across and 1
    // down, so it is doubled and its lower half falls outside.
    const Case cases[] = {
        {2560, 720, 2},   // natural size, cut after its left half
        {640, 360, 1},    // doubled both ways
        {640, 720, 1},    // doubled, only the upper half shown
        {1280, 720, 2},   // exactly the area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        fill_pattern(c.w, c.h);
        draw_picture(0, 0, c.w, c.h);
        // A grid of every 7th column and 5th row keeps the test quick. It doesn't reach the last
        // column or row, so the corner is checked separately below.
        for (int i = 0; i < 1280; i += 7)
            for (int j = 0; j < 720; j += 5) {
                const int x = i * c.per_screen_pixel_halves / 2, y = j * c.per_screen_pixel_halves / 2;
                ASSERT_EQ(area_pixel(game.main_area, i, j), pattern(x, y)) << i << "," << j;
            }
        EXPECT_EQ(area_pixel(game.main_area, 1279, 719),
                  pattern(1279 * c.per_screen_pixel_halves / 2, 719 * c.per_screen_pixel_halves / 2));
    }
}

TEST_F(PicturesTest, NothingLoadedDrawsNothing) {
    open_media_areas();
    // The planes hold coloured pixels beforehand, so anything drawn by mistake would show against
    // the white area.
    fill_pattern(4, 4);
    // Unlike a missing reward picture, a missing champion picture doesn't keep the old size.
    load_champion_picture(9);  // missing: -1 × -1
    EXPECT_EQ(game.picture_width, -1);
    EXPECT_EQ(game.picture_height, -1);
    draw_picture(0, 0, game.picture_width, game.picture_height);
    // A width of zero must draw nothing either, even with a full height.
    draw_picture(0, 0, 0, 720);
    for (int i = 0; i < 1280; i += 61)
        for (int j = 0; j < 720; j += 37) ASSERT_EQ(area_pixel(game.main_area, i, j), 0xffffff);
}

TEST_F(PicturesTest, AvatarNumberIsTheShareInHundredthsCutTowardZero) {
    open_media_areas();
    struct Case {
        double share;
        int avatar;
    };
    // 0.589 gives 58.9 and so avatar 58, not 59. Shares below one hundredth would give 0 and are
    // lifted to 1, the lowest number.
    const Case cases[] = {{0.0, 1}, {0.004, 1}, {0.019, 1}, {0.5, 50}, {0.589, 58}, {1.0, 100}};
    for (const Case& c : cases) {
        // Avatar n is n × 2 pixels of colour n, so its size and colour tell which was loaded.
        write_file("avatar/videob_" + std::to_string(c.avatar) + ".bmp",
                   plain_bmp(c.avatar, 2, unsigned(rgb(c.avatar, 0, 255 - c.avatar))));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        show_avatar(c.share);
        EXPECT_EQ(game.avatar_width, c.avatar);
        EXPECT_EQ(game.avatar_height, 2);
        // The last pixel of the expected avatar is read, for avatar 100 the one at (99, 1), so a
        // narrower picture would leave it white.
        EXPECT_EQ(area_pixel(game.avatar_area, c.avatar - 1, 1), rgb(c.avatar, 0, 255 - c.avatar));
        EXPECT_EQ(plane_colour(game.avatar_planes, 0, 0), rgb(c.avatar, 0, 255 - c.avatar));
    }
}

TEST_F(PicturesTest, MissingAvatarDrawsNothing) {
    open_media_areas();
    write_file("avatar/videob_1.bmp", "BM\x10\x00 truncated");
    show_avatar(0.01);
    // Like a missing champion picture, an unreadable avatar sets the size to -1, and both corners
    // of the avatar area stay white.
    EXPECT_EQ(game.avatar_width, -1);
    EXPECT_EQ(area_pixel(game.avatar_area, 0, 0), 0xffffff);
    EXPECT_EQ(area_pixel(game.avatar_area, 131, 161), 0xffffff);
}

TEST_F(PicturesTest, LogoFillsTheAvatarCornerAndGivesThePictureSize) {
    open_media_areas();
    // 132 × 162 is the size of the avatar area, so its opposite corners show the logo's own corner
    // pixels.
    write_file("avatar/logo_14.bmp", bmp_file(132, 162, [](int x, int y) { return unsigned(pattern(x, y)); }));
    show_logo();
    // The logo is drawn into the avatar area, but its size goes into the picture fields, not the
    // avatar ones.
    EXPECT_EQ(game.picture_width, 132);
    EXPECT_EQ(game.picture_height, 162);
    EXPECT_EQ(area_pixel(game.avatar_area, 0, 0), pattern(0, 0));
    EXPECT_EQ(area_pixel(game.avatar_area, 131, 161), pattern(131, 161));
    EXPECT_EQ(area_pixel(game.avatar_area, 70, 20), pattern(70, 20));
}

TEST_F(PicturesTest, StartPictureDrawsOneOfTheCountAndShowsItAfterASecond) {
    open_media_areas();
    // The pictures are 10, 20 and 30 pixels wide, so the width tells which one was loaded.
    for (int n = 1; n <= 3; ++n) write_file("Bilder/videob_" + std::to_string(n) + ".bmp", plain_bmp(n * 10, 9, grey));
    struct Case {
        int count;
        int random;
        int picture;
    };
    // The picture is the remainder of the random value by the count, plus one: 4 % 3 + 1 = 2. A
    // count of 0 gives picture 1, and for -3 the remainder 7 % -3 is 1, which gives picture 2.
    const Case cases[] = {{3, 4, 2}, {3, 2, 3}, {0, 5, 1}, {-3, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.random);
        // The wait log must start empty for each case; the areas are opened again after the reset.
        testing_reset();
        open_media_areas();
        game.picture_count = c.count;
        script_random({c.random});
        show_start_picture();
        EXPECT_EQ(game.picture_width, c.picture * 10);
        EXPECT_EQ(wait_log(), std::vector<double>{1});
        EXPECT_EQ(transcript(), "");
    }
}

// A run's faded picture is made once and copied after each pick; whatever gives the planes
// another picture makes the next copy show that one.
TEST_F(PicturesTest, EveryNewPictureGivesTheRunsFadedCopyAnew) {
    open_media_areas();
    // The three files have the same size, so a stale copy can't be noticed by its size but only by
    // its colour.
    write_file("Bilder/videob_1.bmp", plain_bmp(64, 36, red));
    write_file("Bilder/videob_2.bmp", plain_bmp(64, 36, blue));
    write_file("champion/videob_1.bmp", plain_bmp(64, 36, green));
    const auto bottom_left = [] {
        draw_faded_picture(0, 0, game.picture_width, game.picture_height);
        return get_pixel(5, 719);
    };
    load_reward_picture(1);
    // This first draw makes the faded copy, so the one inside bottom_left already repeats it.
    draw_faded_picture(0, 0, game.picture_width, game.picture_height);
    // Fading lifts a channel of 0 to 124 and leaves 255 as it is; the 128 of the grey below
    // becomes 189.
    EXPECT_EQ(bottom_left(), rgb(255, 124, 124));
    load_reward_picture(2);
    EXPECT_EQ(bottom_left(), rgb(124, 124, 255));
    load_champion_picture(1);
    EXPECT_EQ(bottom_left(), rgb(124, 255, 124));
    // the ghost hunt's captured main area: here a grey one
    select_area(game.main_area);
    clear_area(grey);
    capture_main_area(64, 36);
    EXPECT_EQ(bottom_left(), rgb(189, 189, 189));
}

// The pair that keeps a part of the area aside and puts it back: each pixel lands where it
// was, across tile edges (every 256 columns, 16 rows), and what lies beside the area is kept as
// get_pixel reads it there (every byte 0xff) and never drawn.
TEST_F(PicturesTest, AreaPartsGoIntoThePlanesAndBackPixelForPixel) {
    open_media_areas();
    select_area(game.main_area);
    // Each pixel gets a colour of its own, so one that lands in the wrong place is noticed.
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) set_pixel(x, y, pattern(x, y));
    // The bounds are inclusive, columns 250 to 1290 and rows 14 to 40. They cross the tile edges
    // at column 256 and rows 16 and 32, and run eleven columns past the area's last one, 1279.
    copy_area_to_planes(game.avatar_planes, 250, 1290, 14, 40);
    EXPECT_EQ(plane_colour(game.avatar_planes, 250, 14), pattern(250, 14));
    EXPECT_EQ(plane_colour(game.avatar_planes, 256, 16), pattern(256, 16));
    EXPECT_EQ(plane_colour(game.avatar_planes, 1279, 40), pattern(1279, 40));
    EXPECT_EQ(plane_colour(game.avatar_planes, 1280, 20), 0xffffff);
    EXPECT_EQ(plane_colour(game.avatar_planes, 1290, 40), 0xffffff);
    // Black makes it visible where pixels are put back and where they are not.
    clear_area(0);
    draw_planes_part(game.avatar_planes, 250, 1290, 14, 40);
    int differing = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            // No right bound is needed, because x ends at 1279 and the kept part reaches beyond
            // it.
            const bool inside = x >= 250 && y >= 14 && y <= 40;
            // Counting the differences gives one result for 921600 pixels instead of a failure
            // line for each.
            differing += get_pixel(x, y) != (inside ? pattern(x, y) : 0);
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
