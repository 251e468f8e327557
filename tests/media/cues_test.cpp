/*
 * Runs the spoken cues against scripted random numbers and compares what they leave behind: the
 * sound log, the wait log, the transcript, fields of the shared game state and pixels of the
 * display areas. Variant numbers come either from the game state or from a scripted draw, so each
 * test sets these before it calls a cue. Logs build up over calls, which is why table-driven tests
 * reset them for each case. The sound switch is checked by drawing its expected picture
 * separately.
 */
#include "media_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using Waits = std::vector<double>;

class CuesTest : public MediaTest {};

TEST_F(CuesTest, EachCuePlaysItsFileWithItsVariantAndWaits) {
    struct Case {
        const char* name;
        void (*cue)();
        std::vector<int> random;
        Strings sounds;
        Waits waits;
        std::string text;
    };
    // Set once for the whole table: these numbers have to survive the testing_reset at the start
    // of each case, as the file names below depend on them.
    game.right_no = 2;
    game.wrong_no = 5;
    game.keepitup_no = 3;
    game.over_no = 4;
    const Case cases[] = {
        {"greeting draws rand() % 31 afresh", cue_greeting, {40}, {"sound/ANFANG/ANFANG-9.wav"}, {}, ""},
        {"greeting's last variant", cue_greeting, {30}, {"sound/ANFANG/ANFANG-30.wav"}, {}, ""},
        {"long run", cue_long_run, {}, {"sound/CHAMPION/champion-a1.wav"}, {}, ""},
        {"right", cue_right, {}, {"sound/RIGHT/right-2.wav"}, {}, ""},
        {"wrong waits a second", cue_wrong, {}, {"sound/WRONG/wrong-5.wav"}, {1}, ""},
        {"keep it up", cue_keep_it_up, {}, {"sound/WEIERSO/weiterso-3.wav"}, {}, ""},
        {"game over", cue_game_over, {}, {"sound/OVER/over-4.wav"}, {},
         "\n\n\n\n GAME OVER \n Zu viele Fehler! \n  "},
        {"finished draws rand() % 20, no hyphen", cue_finished, {45}, {"sound/GESCHAFFT/geschafft5.wav"}, {2}, ""},
        {"farewell with r % 7 = 1", cue_farewell, {15}, {"sound/ENDE/ENDE-1.wav"}, {4},
         "\n\n\n\n\n\n                         < E N D E >"},
        {"farewell with r % 7 = 6", cue_farewell, {32766}, {"sound/ENDE/ENDE-6.wav"}, {4},
         "\n\n\n\n\n\n                         < E N D E >"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_reset();
        script_random(c.random);
        c.cue();
        // Zero left over means the cue drew every scripted number, so an entry with an empty list
        // expects no draw from it.
        EXPECT_EQ(scripted_random_left(), 0);
        EXPECT_EQ(sound_log(), c.sounds);
        EXPECT_EQ(wait_log(), c.waits);
        EXPECT_EQ(transcript(), c.text);
        // back() needs at least one sound in each table entry; the path must stay in the game
        // state after playing.
        EXPECT_STREQ(game.sound_path, c.sounds.back().c_str());
    }
}

TEST_F(CuesTest, FarewellAfterAGhostHuntPlaysVariantZero) {
    script_random({14});
    cue_farewell();
    ASSERT_FALSE(sound_log().empty());
    EXPECT_EQ(sound_log().back(), "sound/ENDE/ENDE-0.wav");
    // rfind with position 0 tests only the start of the transcript, so further text after the
    // farewell is accepted.
    EXPECT_EQ(transcript().rfind("\n\n\n\n\n\n                         < E N D E >", 0), 0u);
}

TEST_F(CuesTest, ChampionPrintsDrawsItsPictureThenPlaysAndWaits) {
    open_media_areas();
    // The picture is 64 by 36 and must fill 1280 by 720, a factor of 20 both ways; picture_width
    // still reports the 64 of the file.
    write_file("champion/videob_4.bmp", plain_bmp(64, 36, 0x3366cc));
    game.champion_no = 4;
    cue_champion();
    EXPECT_EQ(transcript(), "\n\n\n\n YOU ARE THE CHAMPION \n kein Fehler! \n  ");
    EXPECT_EQ(sound_log(), Strings{"sound/CHAMPION/champion-4.wav"});
    EXPECT_EQ(wait_log(), Waits{5});
    EXPECT_EQ(game.picture_width, 64);
    EXPECT_EQ(area_pixel(game.main_area, 0, 0), 0x3366cc);
    EXPECT_EQ(area_pixel(game.main_area, 1279, 719), 0x3366cc);
}

TEST_F(CuesTest, RemindersFollowTheStageAndTheReminderSet) {
    struct Case {
        int wait_no;
        Strings sounds;   // after three reminders in a row
    };
    // Stage 0 plays warten-1 for every set. Stages 1 and 2 have sounds only in sets 0 and 1; the
    // others stay silent while their stage still advances.
    const Case cases[] = {
        {0, {"sound/warten-1.wav", "sound/warten-2.wav", "sound/warten-3.wav", "sound/warten-3.wav"}},
        {1, {"sound/warten-1.wav", "sound/warten-5.wav", "sound/warten-4.wav", "sound/warten-4.wav"}},
        {2, {"sound/warten-1.wav"}},
        {-1, {"sound/warten-1.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait_no);
        testing_reset();
        game.wait_no = c.wait_no;
        // The previous case leaves the stage at 2, so it must go back to 0 here.
        game.wait_stage = 0;
        std::vector<int> stages;
        // The fourth call shows that stage 2 is the last one and repeats its sound.
        for (int k = 0; k < 4; ++k) {
            cue_waiting();
            stages.push_back(game.wait_stage);
        }
        EXPECT_EQ(sound_log(), c.sounds);
        EXPECT_EQ(stages, (std::vector<int>{1, 2, 2, 2}));
        EXPECT_TRUE(wait_log().empty());
    }
}

// The indicator as the game must show it, drawn independently into an area of the same size.
std::vector<int> indicator_pixels(const DisplayArea& area) {
    std::vector<int> pixels;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 40; ++x) pixels.push_back(area_pixel(area, x, y));
    return pixels;
}

std::vector<int> expected_indicator(int colour, const char* text) {
    DisplayArea reference;
    open_area(reference, "x=0,y=0,xs=40,ys=25,backgroundcolor=white");
    fill_rect(0, 0, 40, 25, colour);
    print_text(10, 5, rgb(0, 0, 0), text);
    return indicator_pixels(reference);
}

TEST_F(CuesTest, SoundSwitchShowsAusOnRedThenAnOnGreen) {
    open_media_areas();
    const std::vector<int> off = expected_indicator(rgb(255, 100, 100), "AUS");
    const std::vector<int> on = expected_indicator(rgb(100, 255, 100), " AN");
    // If both references came out alike, the comparisons below could not tell the two states
    // apart.
    ASSERT_NE(off, on);
    toggle_sound();
    EXPECT_EQ(game.sound_on, -1);
    EXPECT_EQ(indicator_pixels(game.sound_area), off);
    toggle_sound();
    EXPECT_EQ(game.sound_on, 1);
    EXPECT_EQ(indicator_pixels(game.sound_area), on);
    EXPECT_TRUE(sound_log().empty());
}

}  // namespace
