/*
 * Plays the ghost hunt from start to end without a real clock, mouse or chance: random draws are
 * scripted, pointer moves are posted as events, and pauses and sounds are read back from logs. The
 * hunt runs inside one blocking call, so a test acts during it through the wait hook, which
 * HuntWatch turns into the attempt and cycle just drawn. There it can read pixels, move the
 * pointer or close the program. Scripts must list the draws in the order the hunt takes them, and
 * a pointer event has to be posted before the hunt, or it counts as closed.
 */
#include "media_fixture.h"
#include "support/text.h"

#include <algorithm>
#include <string>

namespace {

using Strings = std::vector<std::string>;
using Waits = std::vector<double>;

constexpr int red = 0xff0000;
// Brightness 200, so a dark ghost visibly lowers it and an untouched pixel is easy to tell.
constexpr unsigned grey_200 = 0xc8c8c8;

const std::string alarm_texts =
    "\n\n GEISTER - A L A R M"
    "\n Im Bild erscheint ein Geist!\n Drücke mit der Maus solange auf die Nase,\n bis er verschwindet.   ";

// Scripted draws of the first ghost: picture 1, u = 0.9, x0 = 640, y0 = 360.
const std::vector<int> first_ghost_at_640_360 = {0, 4, 500, 300};

// Follows the hunt by its pauses: the pause after each pass tells the attempt, a 9-second pause
// shows the nose of a missed ghost.
struct HuntWatch {
    int attempt = 0;                       // of the ghost shown last
    int cycles = -1;                       // the strength it was drawn with
    std::function<void(HuntWatch&)> on_ghost;
    std::function<void(HuntWatch&)> on_nose;
};

// Gives 0 for pauses that do not belong to a pass, such as 0.01 or 7 seconds. The comparison is
// exact, so these must be the very values the hunt waits for.
int attempt_of_pause(double s) {
    const double pauses[] = {0.1, 0.2, 0.4, 0.6};
    for (int k = 0; k < 4; ++k)
        if (s == pauses[k]) return k + 1;
    return 0;
}

void watch_hunt(HuntWatch& watch) {
    // The hook keeps a reference, so the watch has to live until the hunt is over. Its callbacks
    // run inside the pause, after the pass has been drawn and before the next one looks at the
    // pointer.
    set_wait_hook([&watch](double s) {
        if (s == 9) {
            if (watch.on_nose) watch.on_nose(watch);
            return;
        }
        const int attempt = attempt_of_pause(s);
        if (attempt == 0) return;
        // A new pause length means a new attempt. The first 0.1 sets cycles to 0, the next one to
        // 1 and the 151st to 150; the first 0.2 then starts again at 1.
        if (attempt != watch.attempt) {
            watch.attempt = attempt;
            watch.cycles = attempt == 1 ? 0 : 1;   // later attempts start one cycle on
        } else {
            ++watch.cycles;
        }
        if (watch.on_ghost) watch.on_ghost(watch);
    });
}

// Window point of main_area point (x, y).
void pointer_to(int x, int y) { post_move(game.main_area_x + x, game.main_area_y + y); }
// Still posts an event, and that matters: with nothing posted the hunt would end before its first
// pass.
void pointer_away() { post_move(0, 0); }

class GhostHuntTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        write_file("Bilder/videob_1.bmp", plain_bmp(64, 36, grey_200));
        write_file("Bilder/geist.bmp", plain_bmp(90, 110, 0x202020));
        fresh_hunt();
    }
    // A fresh game and window for the next hunt (the files stay).
    void fresh_hunt() {
        // The resets come first, since the areas and the picture count set after them are what the
        // hunt works with. Tests that try several cases call this for each one, so that logs,
        // script and hook do not carry over.
        testing_reset();
        reset_media_game();
        open_media_areas();
        game.picture_count = 1;
    }
};

TEST_F(GhostHuntTest, PointerOnTheCentreFindsTheGhostAtOnce) {
    // Picture 3 of three: its left half blue, its right half green, enlarged to the area.
    write_file("Bilder/videob_3.bmp", bmp_file(640, 360, [](int x, int) { return x < 320 ? 0x0000ffu : 0x00ff00u; }));
    game.picture_count = 3;
    // Picture 3 (draw + 1), u = 0.9, corner (640, 360), and last the number of the praise sound,
    // ENDE-3.
    script_random({2, 4, 500, 300, 3});
    // Half of the 90 x 110 ghost added to its corner gives the nose.
    pointer_to(640 + 45, 360 + 55);
    ghost_hunt();
    EXPECT_EQ(transcript(), alarm_texts + "\n\n Spitze!\n Du hast 0 Zyklen benötigt ");
    EXPECT_EQ(sound_log(), (Strings{"sound/ENDE/ENDE-0.wav", "sound/ENDE/ENDE-3.wav"}));
    // The 7 seconds after the praise are the only pause: the pointer is checked before the first
    // ghost is drawn.
    EXPECT_EQ(wait_log(), Waits{7});
    EXPECT_EQ(scripted_random_left(), 0);
    EXPECT_EQ(area_pixel(game.main_area, 0, 0), 0x0000ff);
    // Each picture pixel covers two columns, so area column 639 shows picture column 319, still
    // blue, and 640 shows 320, the first green one.
    EXPECT_EQ(area_pixel(game.main_area, 639, 719), 0x0000ff);
    EXPECT_EQ(area_pixel(game.main_area, 640, 360), 0x00ff00);   // no ghost was drawn
    EXPECT_EQ(area_pixel(game.main_area, 1279, 719), 0x00ff00);
    EXPECT_EQ(game.ghost_width, 90);
    EXPECT_EQ(game.ghost_height, 110);
}

TEST_F(GhostHuntTest, FoundInTheSecondAttemptAtCycle20CountsBothAttempts) {
    // The second ghost: wrong-5, u = 0.7, x0 = 240, y0 = 360 + 200 - 240 = 320.
    std::vector<int> draws = first_ghost_at_640_360;
    draws.insert(draws.end(), {5, 2, 100, 200, 6});
    script_random(draws);
    pointer_away();
    HuntWatch watch;
    watch.on_ghost = [](HuntWatch& w) {
        // The pointer moves during the pause of cycle 19, so the next pass, cycle 20, finds the
        // nose. The total is 150 from the missed attempt plus 20.
        if (w.attempt == 2 && w.cycles == 19) pointer_to(240 + 45, 320 + 55);
    };
    watch_hunt(watch);
    ghost_hunt();

    EXPECT_EQ(transcript(), alarm_texts + "\n\n Neuer Versuch (2), den Geist zu entdecken ! " +
                                "\n\n Sehr gut!\n Du hast 170 Zyklen benötigt ");
    EXPECT_EQ(sound_log(), (Strings{"sound/ENDE/ENDE-0.wav", "sound/WRONG/wrong-5.wav",
                                    "sound/WRONG/wrong-0.wav", "sound/ENDE/ENDE-6.wav"}));
    Waits expected;
    // The first attempt makes 151 passes, 0 to 150, and shows the nose for 9 seconds within the
    // last one, before its short pause.
    for (int cycles = 0; cycles <= 150; ++cycles) {
        expected.push_back(0.1);
        if (cycles == 150) expected.push_back(9);
        expected.push_back(0.01);
    }
    // Nineteen passes only, as cycle 20 finds the ghost before it pauses.
    for (int cycles = 1; cycles < 20; ++cycles) expected.insert(expected.end(), {0.2, 0.01});
    expected.push_back(7);
    EXPECT_EQ(wait_log(), expected);
    EXPECT_EQ(scripted_random_left(), 0);
}

TEST_F(GhostHuntTest, NoseTargetReaches4UpAnd9DownAnd4ToEachSide) {
    struct Case {
        int dx, dy;                        // from the ghost's centre
        bool found;
    };
    // Pairs on both sides of each edge: columns -4 to 4 and rows -4 to 9 count, both ends
    // included, and the corners belong to the target.
    const Case cases[] = {
        {0, 0, true},   {-4, 0, true},  {4, 0, true},   {-5, 0, false}, {5, 0, false},
        {0, -4, true},  {0, -5, false}, {0, 9, true},   {0, 10, false}, {-4, -4, true},
        {4, 9, true},   {5, 9, false},  {-4, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        fresh_hunt();
        script_random(first_ghost_at_640_360);
        pointer_to(640 + 45 + c.dx, 360 + 55 + c.dy);
        // Closing in the first pause keeps a miss to a single pass instead of four full attempts.
        set_wait_hook([](double) { close_program(); });
        ghost_hunt();
        EXPECT_EQ(count_of(transcript(), "Spitze!\n Du hast 0 Zyklen"), c.found ? 1 : 0);
        ASSERT_FALSE(wait_log().empty());
        // The first pause alone tells the outcome: 7 seconds follow the praise, 0.1 a pass without
        // a find.
        EXPECT_EQ(wait_log().front(), c.found ? 7 : 0.1);
    }
}

TEST_F(GhostHuntTest, OnlyGhostPixelsDarkerThan171BlendIntoThePicture) {
    struct Case {
        const char* name;
        unsigned background, ghost;
        int u_draw;                        // u = (u_draw % 5 + 5) / 10
        int cycles;
        int expected;
    };
    // d is the ghost's brightness less the background's, f = d * 0.0042 * cycles * u, and f is
    // added to each colour byte and the result cut to a whole number. For the first case 200 -
    // 17.01 = 182.99 becomes 182, or 0xb6.
    const Case cases[] = {
        // d = 170 - 200 = -30, f = -30 · 0.0042 · 150 · 0.9 = -17.01
        {"brightness 170 darkens", grey_200, 0xaaaaaa, 4, 150, 0xb6b6b6},
        {"brightness (170+171+171)/3 = 170 darkens", grey_200, 0xaaabab, 4, 150, 0xb6b6b6},
        {"brightness 171 is background", grey_200, 0xababab, 4, 150, 0xc8c8c8},
        {"white is background", grey_200, 0xffffff, 4, 150, 0xc8c8c8},
        {"the first pass is invisible", grey_200, 0x000000, 4, 0, 0xc8c8c8},
        // d = -200, f = -200 · 0.0042 · 30 · 0.5 = -12.6
        {"grows with the cycles, slowly at u 0.5", grey_200, 0x000000, 0, 30, 0xbbbbbb},
        // background (250,0,0), brightness 83, d = +87, f = +49.3: red passes 255
        {"above 255 becomes 255", 0xfa0000, 0xaaaaaa, 4, 150, 0xff3131},
        // background (20,255,255), brightness 176, f = -99.8: red falls below 0 and stays 20
        {"below 0 keeps the background", 0x14ffff, 0x000000, 4, 150, 0x149b9b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_hunt();
        write_file("Bilder/videob_1.bmp", plain_bmp(64, 36, c.background));
        // At corner (640, 360) this ghost covers columns 640 to 659 and rows 360 to 389.
        write_file("Bilder/geist.bmp", plain_bmp(20, 30, c.ghost));
        script_random({0, c.u_draw, 500, 300});
        pointer_away();
        std::vector<int> seen;
        HuntWatch watch;
        watch.on_ghost = [&](HuntWatch& w) {
            if (w.attempt != 1 || w.cycles != c.cycles) return;
            // The first two points are opposite corners of the ghost; the other three lie one
            // pixel to the left, right and below and must keep the background.
            for (auto [x, y] : {std::pair{640, 360}, {659, 389}, {639, 360}, {660, 389}, {640, 390}})
                seen.push_back(area_pixel(game.main_area, x, y));
            // Closes only after the wanted cycle has been read, so seen is filled once.
            close_program();
        };
        watch_hunt(watch);
        ghost_hunt();
        const int back = static_cast<int>(c.background);
        EXPECT_EQ(seen, (std::vector<int>{c.expected, c.expected, back, back, back}));
    }
}

TEST_F(GhostHuntTest, FourMissesShowFourRedNosesThenTheHuntEndsWithoutARating) {
    // First ghost at y0 = 360 + 479 - 300 = 539; the later ones use the narrower range:
    // (240, 599), (1139, 120), (140, 360), and one more drawn after the last miss.
    script_random({0, 4, 500, 479, 1, 0, 100, 479, 2, 1, 999, 0, 3, 2, 0, 240, 26, 3, 700, 10});
    const std::pair<int, int> corners[] = {{640, 539}, {240, 599}, {1139, 120}, {140, 360}};
    pointer_away();
    std::vector<std::vector<int>> noses;
    HuntWatch watch;
    watch.on_nose = [&](HuntWatch& w) {
        const auto [x0, y0] = corners[w.attempt - 1];
        // The red nose is a square of 10 x 10 pixels that begins at the ghost's centre: its first
        // and last pixels are read, then the neighbours just left and right of them.
        noses.push_back({area_pixel(game.main_area, x0 + 45, y0 + 55), area_pixel(game.main_area, x0 + 54, y0 + 64),
                         area_pixel(game.main_area, x0 + 44, y0 + 55), area_pixel(game.main_area, x0 + 55, y0 + 64)});
    };
    watch_hunt(watch);
    ghost_hunt();

    ASSERT_EQ(noses.size(), 4u);
    for (const std::vector<int>& nose : noses) {
        EXPECT_EQ(nose[0], red);
        EXPECT_EQ(nose[1], red);
        EXPECT_NE(nose[2], red);
        EXPECT_NE(nose[3], red);
    }
    const std::string text = transcript();
    // The fifth attempt is announced and its sounds are played, yet no pass follows: the pauses
    // below add up to four attempts only.
    EXPECT_EQ(text, alarm_texts + "\n\n Neuer Versuch (2), den Geist zu entdecken ! " +
                        "\n\n Neuer Versuch (3), den Geist zu entdecken ! " +
                        "\n\n Neuer Versuch (4), den Geist zu entdecken ! " +
                        "\n\n Neuer Versuch (5), den Geist zu entdecken ! ");
    EXPECT_EQ(sound_log(), (Strings{"sound/ENDE/ENDE-0.wav", "sound/WRONG/wrong-1.wav", "sound/WRONG/wrong-0.wav",
                                    "sound/WRONG/wrong-2.wav", "sound/WRONG/wrong-0.wav", "sound/WRONG/wrong-3.wav",
                                    "sound/WRONG/wrong-0.wav", "sound/WRONG/wrong-26.wav",
                                    "sound/WRONG/wrong-0.wav"}));
    const Waits waits = wait_log();
    auto pauses = [&](double s) { return std::count(waits.begin(), waits.end(), s); };
    // One more than the others, because the first attempt starts at cycle 0 and later ones at 1.
    EXPECT_EQ(pauses(0.1), 151);
    EXPECT_EQ(pauses(0.2), 150);
    EXPECT_EQ(pauses(0.4), 150);
    EXPECT_EQ(pauses(0.6), 150);
    EXPECT_EQ(pauses(9), 4);
    // All twenty draws are used up, including the four for the ghost that is never shown.
    EXPECT_EQ(scripted_random_left(), 0);
    // Every ghost and its nose were taken away again.
    for (auto [x0, y0] : corners)
        for (auto [dx, dy] : {std::pair{0, 0}, {45, 55}, {89, 109}})
            EXPECT_EQ(area_pixel(game.main_area, x0 + dx, y0 + dy), static_cast<int>(grey_200)) << x0 << "," << y0;
}

TEST_F(GhostHuntTest, ClosingTheProgramEndsTheHuntAtTheNextPass) {
    // From the farewell, which draws r = 0 first and plays its own sound after the hunt.
    script_random({0, 0, 4, 500, 300});
    pointer_away();
    int pauses = 0;
    set_wait_hook([&](double s) {
        // Only the 0.1 pauses count, one per pass, so the program closes in the middle of the
        // fifth.
        if (s == 0.1 && ++pauses == 5) close_program();
    });
    cue_farewell();
    Waits expected;
    // The pass in progress still finishes with its 0.01 pause; the 4 seconds after that belong to
    // the farewell.
    for (int pass = 0; pass < 5; ++pass) expected.insert(expected.end(), {0.1, 0.01});
    expected.push_back(4);
    EXPECT_EQ(wait_log(), expected);
    // The same file twice: once as the start of the hunt, once as the farewell's own sound for r =
    // 0.
    EXPECT_EQ(sound_log(), (Strings{"sound/ENDE/ENDE-0.wav", "sound/ENDE/ENDE-0.wav"}));
    EXPECT_EQ(transcript(), "\n\n\n\n\n\n                         < E N D E >" + alarm_texts);
}

TEST_F(GhostHuntTest, ClosingBeforeTheFirstEventRunsNoPass) {
    script_random(first_ghost_at_640_360);
    ghost_hunt();                          // nothing posted: the program counts as closing
    // The alarm text and its sound come before the first look at the events, so they appear even
    // here.
    EXPECT_TRUE(wait_log().empty());
    EXPECT_EQ(sound_log(), Strings{"sound/ENDE/ENDE-0.wav"});
    EXPECT_EQ(transcript(), alarm_texts);
}

TEST_F(GhostHuntTest, AGhostReachingPastTheAreaAndThePlanesIsDrawnAndTakenAwayInsideTheAreaOnly) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<int> draws;            // u, x0, y0 of the first ghost
        std::pair<int, int> under[2];      // area pixels under the ghost
        std::pair<int, int> beside;        // and one just outside it
    };
    // The wide ghost starts at x0 = 140 + 999 = 1139, which leaves columns 1139 to 1279 inside the
    // area. The tall one starts at y0 = 60 + 599 = 659 and shows rows 659 to 719.
    const Case cases[] = {
        {"wider than the planes, at the right", 6100, 20, {4, 999, 300}, {{1139, 360}, {1279, 379}}, {1138, 360}},
        {"taller than the planes, at the bottom", 20, 4100, {4, 500, 599}, {{640, 659}, {659, 719}}, {660, 719}},
    };
    const int grey = static_cast<int>(grey_200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_hunt();
        write_file("Bilder/geist.bmp", plain_bmp(c.width, c.height, 0x000000));
        std::vector<int> draws = {0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        // Drawn at the same size as the first, the second ghost covers either rows 120 to 139 or
        // columns 140 to 159, so it misses the points that are read again.
        draws.insert(draws.end(), {0, 0, 0, 0});   // the second ghost at (140, 120), out of the way
        script_random(draws);
        pointer_away();
        std::vector<int> full, restored;
        HuntWatch watch;
        watch.on_ghost = [&](HuntWatch& w) {
            // Attempt 1 is read at full strength, cycle 150. The first pass of attempt 2 reads the
            // same points after the old ghost was taken away, then closes.
            std::vector<int>& seen = w.attempt == 1 ? full : restored;
            if (w.attempt == 1 && w.cycles != 150) return;
            for (auto [x, y] : c.under) seen.push_back(area_pixel(game.main_area, x, y));
            seen.push_back(area_pixel(game.main_area, c.beside.first, c.beside.second));
            if (w.attempt == 2) close_program();
        };
        watch_hunt(watch);
        ghost_hunt();
        // The size is held to the 6000 x 4000 of the planes; a larger one would make the drawing
        // index beyond them.
        EXPECT_EQ(game.ghost_width, std::min(c.width, 6000));
        EXPECT_EQ(game.ghost_height, std::min(c.height, 4000));
        // 200 − 200 · 0.0042 · 150 · 0.9 = 86.6
        EXPECT_EQ(full, (std::vector<int>{0x565656, 0x565656, grey}));
        EXPECT_EQ(restored, (std::vector<int>{grey, grey, grey}));
    }
}

TEST_F(GhostHuntTest, WithoutAGhostPictureNothingIsDrawnAndTheNoseIsAtTheCorner) {
    fs::remove("Bilder/geist.bmp");
    script_random(first_ghost_at_640_360);
    // With the width at -1 the target lies around (x0, y0) itself, and this is its farthest corner
    // that still counts.
    pointer_to(644, 369);                  // 4 right of and 9 below (x0, y0)
    ghost_hunt();
    EXPECT_EQ(game.ghost_width, -1);
    EXPECT_EQ(transcript(), alarm_texts + "\n\n Spitze!\n Du hast 0 Zyklen benötigt ");

    fresh_hunt();
    script_random(first_ghost_at_640_360);
    pointer_away();
    std::vector<int> seen;
    HuntWatch watch;
    watch.on_ghost = [&](HuntWatch& w) {
        // Both points would lie inside a ghost of the usual size. Attempt 2 closes at cycle 1, so
        // only the first attempt can fill seen.
        if (w.cycles == 150) seen = {area_pixel(game.main_area, 640, 360), area_pixel(game.main_area, 700, 420)};
        if (w.attempt == 2) close_program();
    };
    watch_hunt(watch);
    ghost_hunt();
    EXPECT_EQ(seen, (std::vector<int>{static_cast<int>(grey_200), static_cast<int>(grey_200)}));
    EXPECT_EQ(count_of(transcript(), "Neuer Versuch (2)"), 1);
}

TEST_F(GhostHuntTest, CaptureCopiesTheAreaAndKeepsThePictureSize) {
    select_area(game.main_area);
    fill_rect(0, 0, 1280, 720, 0x102030);
    // A patch in the last corner shows that the copy reaches column 1279 and row 719; the pixel at
    // column 1269 lies just left of it and proves that nothing has shifted.
    fill_rect(1270, 710, 10, 10, 0xa0b0c0);
    // Deliberately different from the captured 1280 x 720, so a capture that stored its own size
    // would be noticed.
    game.picture_width = 64;
    game.picture_height = 36;
    capture_main_area(1280, 720);
    const PlanarImage& p = game.picture_planes;
    EXPECT_EQ(rgb(p.red[0][0], p.green[0][0], p.blue[0][0]), 0x102030);
    EXPECT_EQ(rgb(p.red[1279][719], p.green[1279][719], p.blue[1279][719]), 0xa0b0c0);
    EXPECT_EQ(rgb(p.red[1269][719], p.green[1269][719], p.blue[1269][719]), 0x102030);
    EXPECT_EQ(game.picture_width, 64);
    EXPECT_EQ(game.picture_height, 36);
}

TEST_F(GhostHuntTest, TheGhostPictureFillsTheGhostPlanes) {
    // Each pixel has a colour of its own, red growing with x and blue with y: (2, 1) gives
    // 0x102030 + 0x020000 + 1 = 0x122031. Swapped axes, rows upside down or mixed-up planes would
    // all show.
    write_file("Bilder/geist.bmp", bmp_file(3, 2, [](int x, int y) { return unsigned(0x102030 + x * 0x010000 + y * 0x000001); }));
    load_ghost_picture();
    EXPECT_EQ(game.ghost_width, 3);
    EXPECT_EQ(game.ghost_height, 2);
    const PlanarImage& g = game.ghost_planes;
    EXPECT_EQ(rgb(g.red[2][1], g.green[2][1], g.blue[2][1]), 0x122031);
    EXPECT_EQ(rgb(g.red[0][0], g.green[0][0], g.blue[0][0]), 0x102030);
}

}  // namespace
