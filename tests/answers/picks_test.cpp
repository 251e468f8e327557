// The four answer inputs: which click takes which box, judging and counting, the reminder,
// Escape, and what the main area shows afterwards.
#include <string>

#include "answers_fixture.h"

namespace {

// None of the candidates or box numbers used here has this value, so finding it afterwards proves
// that nothing was written.
constexpr int no_pick = -99;
const int green = 0x00ff00;
const char* const right_sound = "sound/RIGHT/right-0.wav";
const char* const wrong_sound = "sound/WRONG/wrong-0.wav";

struct HitCase {
    int x, y;
    int expected;  // the value taken, or no_pick
};

// Shared start for the input tests: an open main area, a known picture behind it, and six
// different candidates, so that the value taken tells which box was hit.
class PicksTest : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
        game.picture_width = 1280;
        game.picture_height = 720;
        // With whole-number colours row 20 gives 255 − 3 = 251 or so, row 400 gives 182 (0xb6) and
        // row 719 gives 124; the tests below compare with these greys.
        fill_picture(0, 1280, 0, 720, 0);  // a black picture: row j fades to 255 − 255·j/1400
        set_row(game.candidates[1], std::vector<int>{11, 12, 13, 14, 15, 16});
        // The solution is the first box's value, so a click in the first column is right and one
        // in another column is wrong.
        game.lsg[1] = 11;
        game.tipp = game.tipp2 = no_pick;
        game.tipp_real = no_pick;
    }
    int area(int x, int y) { return area_pixel(game.main_area, x, y); }
    // Marks kept by the saved region, and one outside it.
    void mark_area() {
        // Both points are at row 400, far below the boxes. After a pick, green at x 500 means the
        // saved region was put back, while the faded grey means the picture was painted there
        // instead.
        select_area(game.main_area);
        set_pixel(500, 400, green);
        set_pixel(1100, 400, green);
    }
};

// The black picture, faded at row 400.
const int faded_black_row_400 = 0xb6b6b6;

// The hit columns are 120 wide and wider than the drawn boxes: x 0 to 120 is the first box, 121 to
// 240 the second, and 720 is the last hit of the sixth. Rows 5 to 50 count, both ends included.
TEST_F(PicksTest, NumberHitColumnsAndBand) {
    const HitCase cases[] = {
        {120, 30, 11}, {121, 30, 12}, {0, 5, 11}, {60, 50, 11}, {720, 30, 16},
        {721, 30, no_pick}, {60, 4, no_pick}, {60, 51, no_pick}, {-1, 30, no_pick},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        game.tipp = no_pick;
        game.right_count = game.wrong_count = 0;
        // After a miss the input goes on waiting, so Escape is needed to end it. After a hit the
        // input returns before it gets that far.
        play_steps({click_at(c.x, c.y), press_key(key_escape)});
        pick_number(1);
        EXPECT_EQ(game.tipp, c.expected);
        // A hit is judged exactly once, as right or wrong, and a miss leaves both counters alone.
        EXPECT_EQ(game.right_count + game.wrong_count, c.expected == no_pick ? 0 : 1);
    }
}

// The column alone decides: x 400 lies between 361 and 480, the fourth column, so the fourth
// candidate, 14, is taken. box_count limits what is drawn, not what can be hit.
TEST_F(PicksTest, NumberTakesAnUndrawnPositionWithThreeBoxes) {
    game.box_count = 3;
    play_steps({click_at(400, 30)});
    pick_number(1);
    EXPECT_EQ(game.tipp, 14);
}

// x 60 takes 11, the solution, and x 180 takes 12. A wrong answer prints the solution and waits 4
// seconds even when silent; the wait of 1 second comes only with the sound.
TEST_F(PicksTest, NumberJudgesAndCounts) {
    const struct {
        const char* name;
        int sound_on;
        int x;
        int right, wrong;
        std::string text;
        std::vector<std::string> sounds;
        std::vector<double> waits;
    } cases[] = {
        {"right", 1, 60, 1, 0, "", {right_sound}, {}},
        {"right, silent", -1, 60, 1, 0, "", {}, {}},
        {"wrong", 1, 180, 0, 1, "\n!! Lösung war : 11  !!", {wrong_sound}, {1, 4}},
        {"wrong, silent", -1, 180, 0, 1, "\n!! Lösung war : 11  !!", {}, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The transcript and both logs are compared as a whole, so each case must start with them
        // empty; the main area is then opened again for the input.
        testing_reset();
        open_main_area();
        game.sound_on = c.sound_on;
        game.right_count = game.wrong_count = 0;
        play_steps({click_at(c.x, 30)});
        pick_number(1);
        EXPECT_EQ(game.right_count, c.right);
        EXPECT_EQ(game.wrong_count, c.wrong);
        EXPECT_EQ(transcript(), c.text);
        EXPECT_EQ(sound_log(), c.sounds);
        EXPECT_EQ(wait_log(), c.waits);
    }
}

TEST_F(PicksTest, EscapeJudgesNothingAndOtherEventsAreIgnored) {
    game.sound_on = 1;
    // The key and the mouse move reach the input first and must neither end it nor count as an
    // answer; only Escape makes it return.
    play_steps({press_key('a'), [] { post_move(300, 300); }, press_key(key_escape)});
    pick_number(1);
    EXPECT_EQ(game.tipp, no_pick);
    EXPECT_EQ(game.right_count, 0);
    EXPECT_EQ(game.wrong_count, 0);
    EXPECT_TRUE(sound_log().empty());
    EXPECT_EQ(transcript(), "");
}

TEST_F(PicksTest, NumberLeavesTheFadedPictureAfterThePick) {
    select_area(game.main_area);
    // Drawn beforehand so that there is a panel to remove: (60, 20) lies inside the first box and
    // would not be grey if the box were still there.
    draw_answer_panel();
    play_steps({click_at(60, 30)});
    pick_number(1);
    EXPECT_EQ(area(60, 0), 0xffffff);
    EXPECT_EQ(area(60, 20), rgb(251, 251, 251));  // the panel is gone
    EXPECT_EQ(area(5, 719), rgb(124, 124, 124));
}

// x 300 is in the third column. On a sign panel the answer is 3, the box's number, and not the
// third candidate, 13, so the solution has to be given as a box number too.
TEST_F(PicksTest, SignPanelsAnswerWithTheBoxNumber) {
    game.panel_layout = panel::operators;
    game.lsg[1] = 3;
    play_steps({click_at(300, 30)});
    pick_number(1);
    EXPECT_EQ(game.tipp, 3);
    EXPECT_EQ(game.right_count, 1);
}

// Each reminder waits 10 seconds longer than the one before: 100 seconds, then 110 more, which is
// 210 on the clock. The sound's number goes up along with it.
TEST_F(PicksTest, ReminderAfterAHundredSecondsThenLonger) {
    game.sound_on = 1;
    game.wait_stage = 2;  // an earlier input's stage; this input starts again at 0
    std::vector<double> clock_at;
    std::vector<size_t> sounds_at;
    auto record = [&] {
        clock_at.push_back(manual_clock());
        sounds_at.push_back(sound_log().size());
    };
    // A step that posts nothing lets the input wait until its reminder is due, and the next step
    // then runs just after the reminder. The last one records before it posts Escape, while the
    // input is still running.
    play_steps({[] {}, record, [&] { record(); post_key(key_escape); }});
    pick_number(1);
    EXPECT_EQ(clock_at, (std::vector<double>{100, 210}));
    EXPECT_EQ(sounds_at, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(sound_log(), (std::vector<std::string>{"sound/warten-1.wav", "sound/warten-2.wav"}));
}

// Only the number input starts its reminders from the first stage again; the figure, decimal and
// two-row inputs keep the stage an earlier input reached, so their first reminder comes later.
TEST_F(PicksTest, EachInputsFirstReminderFollowsItsStage) {
    using Pick = void (*)(int);
    // The first wait is 100 + 10 · stage seconds and the sound's number is stage + 1, so a kept
    // stage of 2 gives 120 seconds and warten-3. The number input gives 100 and warten-1 from
    // either stage.
    const struct {
        const char* name;
        Pick pick;
        int stage_before;
        double first_reminder_at;
        const char* sound;
    } cases[] = {
        {"number", pick_number, 2, 100, "sound/warten-1.wav"},
        {"number from stage 0", pick_number, 0, 100, "sound/warten-1.wav"},
        {"figure", pick_figure, 2, 120, "sound/warten-3.wav"},
        {"figure from stage 1", pick_figure, 1, 110, "sound/warten-2.wav"},
        {"decimal", pick_decimal, 2, 120, "sound/warten-3.wav"},
        {"two rows", pick_two_rows, 2, 120, "sound/warten-3.wav"},
        {"two rows from stage 0", pick_two_rows, 0, 100, "sound/warten-1.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected times are absolute, so the manual clock has to start from 0 again in every
        // case.
        testing_reset();
        open_main_area();
        game.sound_on = 1;
        game.wait_stage = c.stage_before;
        // Stays at −1 if the input returns without reaching the step after the reminder.
        double reminded_at = -1;
        play_steps({[] {}, [&] { reminded_at = manual_clock(); post_key(key_escape); }});
        c.pick(1);
        EXPECT_EQ(reminded_at, c.first_reminder_at);
        EXPECT_EQ(sound_log(), (std::vector<std::string>{c.sound}));
    }
}

// The key x is no answer, but it arrives at 60 seconds and the full wait starts over: 60 + 100 =
// 160, not 100.
TEST_F(PicksTest, AnyEventRestartsTheReminder) {
    game.sound_on = 1;
    double reminded_at = 0;
    play_steps({[] { advance_clock(60); post_key('x'); }, [] {},
                [&] { reminded_at = manual_clock(); post_key(key_escape); }});
    pick_number(1);
    EXPECT_EQ(reminded_at, 160);
    EXPECT_EQ(sound_log(), (std::vector<std::string>{"sound/warten-1.wav"}));
}

// The wait still runs out at 100 seconds, but without sound the stage stays at 0 and nothing is
// played.
TEST_F(PicksTest, NoReminderWithSoundOff) {
    double stage_after = -1;
    play_steps({[] {}, [&] { stage_after = game.wait_stage; post_key(key_escape); }});
    pick_number(1);
    EXPECT_EQ(manual_clock(), 100);
    EXPECT_EQ(stage_after, 0);
    EXPECT_TRUE(sound_log().empty());
}

// Columns end every 150 pixels, the first at 150 and the sixth at 900, and the first band begins
// as far left as −110. x 500 gives box 4, whose column ends at 600. Rows 5 to 100 count, and the
// value taken is the box number, not the candidate.
TEST_F(PicksTest, FigureBandReachesLeftOfEachColumn) {
    game.panel_layout = panel::flat_figures;
    const HitCase cases[] = {
        {-110, 50, 1}, {-111, 50, no_pick}, {150, 50, 1}, {151, 50, 2}, {500, 5, 4},
        {900, 100, 6}, {901, 50, no_pick}, {500, 4, no_pick}, {500, 101, no_pick},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        game.tipp = no_pick;
        play_steps({click_at(c.x, c.y), press_key(key_escape)});
        pick_figure(1);
        EXPECT_EQ(game.tipp, c.expected);
    }
}

TEST_F(PicksTest, FigureMarksEveryClickInRed) {
    game.panel_layout = panel::flat_figures;
    std::vector<int> seen;
    // Row 300 is below the boxes, so the click takes nothing and the input goes on. The colours
    // must be read in the next step, while the input still runs, because the area is painted anew
    // when it ends.
    play_steps({click_at(500, 300), [&] {
                    seen = {area(498, 298), area(501, 301), area(497, 298), area(502, 301)};
                    post_key(key_escape);
                }});
    pick_figure(1);
    // The mark is a square of 4 × 4 pixels from 2 before the click to 1 after it: 498 to 501
    // across and 298 to 301 down.
    EXPECT_EQ(seen, (std::vector<int>{0xff0000, 0xff0000, 0xffffff, 0xffffff}));
}

// With 0 or 1 picks the saved region comes back after the input, so the panel can be used again;
// with 2 picks the faded picture covers it as well. The point at x 1100 is outside the region and
// is faded in every case.
TEST_F(PicksTest, FigureRestoresBelowTheBoxesUntilATwoValueTask) {
    game.panel_layout = panel::flat_figures;
    game.lsg[1] = 2;
    const struct {
        int picks;
        int expected;
    } cases[] = {{0, green}, {1, green}, {2, faded_black_row_400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks);
        game.picks = c.picks;
        // The marks are set in every round because the pick before has painted over at least one
        // of them.
        mark_area();
        play_steps({click_at(200, 50)});
        pick_figure(1);
        EXPECT_EQ(game.tipp, 2);
        EXPECT_EQ(area(500, 400), c.expected);
        EXPECT_EQ(area(1100, 400), faded_black_row_400);
    }
}

// Columns are 150 wide here, so x 150 is the first box and 151 the second, and row 51 is already
// too low. The message prints the solution with six decimals whatever the boxes show.
TEST_F(PicksTest, DecimalJudgesByWhatTheBoxShows) {
    set_row(game.candidates_real[1], std::vector<double>{3.5, 0.35, 35, 6.5, 0.5, 8.5});
    game.lsg_real[1] = 3.5;
    game.decimals = 2;
    const struct {
        PanelLayout layout;
        int x, y;
        double tipp;
        int right, wrong;
        std::string text;
    } cases[] = {
        {panel::numbers, 150, 30, 3.5, 1, 0, ""},
        {panel::numbers, 151, 30, 0.35, 0, 1, "\n!! Lösung war : 3.500000  !!"},
        {panel::numbers, 900, 50, 8.5, 0, 1, "\n!! Lösung war : 3.500000  !!"},
        {panel::numbers, 75, 51, no_pick, 0, 0, ""},
        {panel::comparison, 151, 30, 2, 0, 1, "\n!! Lösung war : 3.500000  !!"},  // the box number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Candidates, solution and decimals were set once before the loop and have to outlast this
        // reset; layout, tipp_real and the counters are set anew for each case.
        testing_reset();
        open_main_area();
        game.panel_layout = c.layout;
        game.tipp_real = no_pick;
        game.right_count = game.wrong_count = 0;
        play_steps({click_at(c.x, c.y), press_key(key_escape)});
        pick_decimal(1);
        EXPECT_EQ(game.tipp_real, c.tipp);
        EXPECT_EQ(game.right_count, c.right);
        EXPECT_EQ(game.wrong_count, c.wrong);
        EXPECT_EQ(transcript(), c.text);
        EXPECT_EQ(wait_log(), c.wrong ? std::vector<double>{4} : std::vector<double>{});
    }
}

// A box that reads as the solution is right even where its value differs in the last bits;
// the message names the stored solution.
TEST_F(PicksTest, DecimalBoxReadingAsTheSolutionIsRight) {
    const double above_085 = 0.01 * 35 + 0.5;  // a hair above 0.85
    // Both numbers are compared as the box would print them. 1.2344 and 1.2341 both read 1.234 and
    // count as equal, while 1.2346 reads 1.235. 0.25 with one decimal reads 0.2, since an exact
    // half goes to the even digit, so a box with 0.3 is wrong.
    const struct {
        int decimals;
        double solution, box;
        bool right;
    } cases[] = {
        {2, above_085, 0.85, true},  {3, above_085, 0.85, true},  {2, above_085, 0.86, false},
        {0, 5, 5.2, true},           {0, 5, 5.5, false},          {1, 0.25, 0.3, false},
        {3, 1.2344, 1.2341, true},   {3, 1.2344, 1.2346, false},
        {5, 0.85, above_085, false},  // boxes without text compare their values
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.decimals << ": " << c.box);
        testing_reset();
        open_main_area();
        game.decimals = c.decimals;
        game.lsg_real[1] = c.solution;
        // The other five values differ from every solution used, and x 75 always clicks the first
        // box, the one under test.
        set_row(game.candidates_real[1], std::vector<double>{c.box, 99, 98, 97, 96, 95});
        game.right_count = game.wrong_count = 0;
        play_steps({click_at(75, 30)});
        pick_decimal(1);
        EXPECT_EQ(game.right_count, c.right ? 1 : 0);
        EXPECT_EQ(game.wrong_count, c.right ? 0 : 1);
    }
}

// The first column holds 9 above 4, and 9 − 4 = 5 is the wanted result, so clicking both boxes at
// x 60 solves the task. A 0 in tipp or tipp2 means not taken, as no candidate is 0.
class TwoRowsTest : public PicksTest {
protected:
    void SetUp() override {
        PicksTest::SetUp();
        set_row(game.candidates[1], std::vector<int>{9, 1, 2, 3, 5, 6});
        set_row(game.candidates2[1], std::vector<int>{4, 7, 8, 10, 11, 12});
        game.Operant = operation::difference;
        game.lsg3[1] = 5;
        game.tipp = game.tipp2 = 0;
        game.picks = 0;
    }
};

// The first row takes y 5 to 50 and the second 51 to 100, which includes the gap above its boxes.
// The columns are those of the number input, so x 121 is the second box, 7.
TEST_F(TwoRowsTest, RowBands) {
    const struct {
        int x, y;
        int tipp, tipp2;
        std::string text;
    } cases[] = {
        {60, 50, 9, 0, "\n 1. Reihe:  9  "},
        {60, 51, 0, 4, "\n 2. Reihe:  4  "},
        {60, 69, 0, 4, "\n 2. Reihe:  4  "},  // above the drawn second row
        {121, 100, 0, 7, "\n 2. Reihe:  7  "},
        {60, 101, 0, 0, ""},
        {60, 4, 0, 0, ""},
        {721, 30, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        clear_transcript();
        game.tipp = game.tipp2 = 0;
        // Every click has to be the first of its pair; with picks left at 1 a hit would complete a
        // pair and be judged.
        game.picks = 0;
        play_steps({click_at(c.x, c.y), press_key(key_escape)});
        pick_two_rows(1);
        EXPECT_EQ(game.tipp, c.tipp);
        EXPECT_EQ(game.tipp2, c.tipp2);
        EXPECT_EQ(game.picks, c.text.empty() ? 0 : 1);
        EXPECT_EQ(transcript(), c.text);
    }
}

// The row clicked, not the order, decides between tipp and tipp2, so both orders give 9 − 4. Only
// the printed lines follow the order of the clicks.
TEST_F(TwoRowsTest, EitherOrderJudgesThePair) {
    const struct {
        const char* name;
        int first_y, second_y;
        std::string text;
    } cases[] = {
        {"first row first", 30, 80, "\n 1. Reihe:  9  \n 2. Reihe:  4  "},
        {"second row first", 80, 30, "\n 2. Reihe:  4  \n 1. Reihe:  9  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_reset();
        open_main_area();
        game.picks = 0;
        game.right_count = game.wrong_count = 0;
        // Both clicks are queued at once, and each call of pick_two_rows uses one. The first call
        // must leave the counters at 0, because the pair is judged only when it is complete.
        play_steps({click_at(60, c.first_y), click_at(60, c.second_y)});
        pick_two_rows(1);
        EXPECT_EQ(game.right_count + game.wrong_count, 0);
        pick_two_rows(1);
        EXPECT_EQ(game.picks, 2);
        EXPECT_EQ(game.right_count, 1);
        EXPECT_EQ(game.wrong_count, 0);
        EXPECT_EQ(transcript(), c.text);
        EXPECT_EQ(sound_log(), (std::vector<std::string>{right_sound}));
    }
}

// The first call takes the click and the second gets Escape, so picks stays at 1 and the pair is
// never complete.
TEST_F(TwoRowsTest, EscapeBeforeTheSecondPickLeavesItUnjudged) {
    play_steps({click_at(60, 30), press_key(key_escape)});
    pick_two_rows(1);
    pick_two_rows(1);
    EXPECT_EQ(game.picks, 1);
    EXPECT_EQ(game.right_count + game.wrong_count, 0);
}

TEST_F(TwoRowsTest, FirstPickRestoresThePanelSecondClears) {
    mark_area();
    play_steps({click_at(60, 30)});
    pick_two_rows(1);
    EXPECT_EQ(area(500, 400), green);
    EXPECT_EQ(area(1100, 400), faded_black_row_400);
    // Marked again so that a grey point after the second pick shows what that pick painted, not
    // something left from the first.
    mark_area();
    play_steps({click_at(60, 80)});
    pick_two_rows(1);
    EXPECT_EQ(area(500, 400), faded_black_row_400);
}

TEST_F(TwoRowsTest, CheckTwoValuesByOperant) {
    // The operant 1 adds, 2 subtracts, 3 multiplies and 4 divides, with tipp always on the left: 9
    // − 4 gives 5, but 4 − 9 does not. For a quotient tipp2 must divide tipp without remainder: 9
    // / 2 cuts off to 4 and is still wrong.
    const struct {
        int operant, tipp, tipp2, wanted;
        int right, wrong;
    } cases[] = {
        {1, 2, 3, 5, 1, 0},   {1, 2, 3, 6, 0, 1},   {2, 9, 4, 5, 1, 0},
        {2, 4, 9, 5, 0, 1},   {3, 4, 5, 20, 1, 0},  {3, 4, 5, 9, 0, 1},
        {4, 8, 2, 4, 1, 0},   {4, -8, 2, -4, 1, 0},  {4, 0, 7, 0, 1, 0},
        {4, 9, 2, 4, 0, 1},   {4, -9, 2, -4, 0, 1},  // a remainder: no exact quotient
        {4, 11, 2, 5, 0, 1},  {4, 37, 7, 5, 0, 1},   {4, 41, 8, 5, 0, 1},
        {4, 9, 0, 0, 0, 1},   {4, 0, 0, 0, 0, 1},    // no quotient: wrong, no crash
        {0, 2, 3, 5, 0, 0},   {5, 2, 3, 5, 0, 0},    // no operation: nothing judged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operant << ": " << c.tipp << ", " << c.tipp2);
        testing_reset();
        game.sound_on = -1;  // the pair's cues play whatever the switch says
        game.picks = 2;
        // The field takes no plain int, so the cast is needed to reach values outside the four
        // operations.
        game.Operant = static_cast<Operation>(c.operant);   // 0 and 5 too
        game.tipp = c.tipp;
        game.tipp2 = c.tipp2;
        game.lsg3[1] = c.wanted;
        game.right_count = game.wrong_count = 0;
        check_two_values();
        EXPECT_EQ(game.right_count, c.right);
        EXPECT_EQ(game.wrong_count, c.wrong);
        std::vector<std::string> sounds;
        if (c.right) sounds.push_back(right_sound);
        if (c.wrong) sounds.push_back(wrong_sound);
        EXPECT_EQ(sound_log(), sounds);
    }
    // tipp and tipp2 are still 2 and 3 from the last case and 5 is wanted, so the sum would be
    // right. Nothing is counted only because picks is 1.
    game.picks = 1;
    game.Operant = operation::sum;
    game.right_count = game.wrong_count = 0;
    check_two_values();
    EXPECT_EQ(game.right_count + game.wrong_count, 0);
}

}  // namespace
