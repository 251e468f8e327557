/*
 * Drives the program from start-up to its close without a player, then checks what it left behind:
 * the window, drawn areas, controls, the global game state and the logs of waits, sounds and
 * printed text. Input is queued from an idle hook, called when the program waits with nothing
 * queued, or comes from a scripted PlayerSession. A hook has to be set before game_main, which
 * returns only once the program closes. The game state and logs are global, so both are reset
 * before each test, and again for each case where a test runs the program several times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/game_state.h"
#include "state/palette.h"
#include "shell/shell.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

class GameMainTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
    }
};

// Tries pixels column by column and stops at the first match. The bounds w and h are exclusive, so
// callers pass the area's full size.
bool has_pixel(const DisplayArea& area, int w, int h, int colour) {
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (area_pixel(area, x, y) == colour) return true;
    return false;
}

// Compares doubles exactly, which works for whole seconds such as 4.0 because they have an exact
// binary form.
int count_of(const std::vector<double>& waits, double seconds) {
    return static_cast<int>(std::count(waits.begin(), waits.end(), seconds));
}

bool played(const char* path) {
    // One local copy, so that begin and end belong to the same vector.
    const std::vector<std::string> log = sound_log();
    return std::find(log.begin(), log.end(), path) != log.end();
}

// Start-up alone: with nothing to do the program counts as closing.
TEST_F(GameMainTest, StartUpOpensTheWindowWithTheScreenSize) {
    game_main();
    // Built from the screen size the toolkit reports, so the test does not depend on the machine's
    // screen.
    const std::string expected = "ZIFFLOR-MATHE-1-4 screen " + std::to_string(screen_setting("screenxs")) +
                                 "x" + std::to_string(screen_setting("screenys"));
    EXPECT_EQ(window_title(), expected);
    EXPECT_EQ(window_width(), 1305);
    EXPECT_EQ(window_height(), 915);
}

struct AreaCase {
    // A pointer to member, so the table names a field and game.*c.area reaches it in the global
    // state after start-up has opened it.
    DisplayArea GameState::*area;
    int width, height;
    int fill;          // colour at (2, 2), or -1 not checked
    bool captioned;    // black text printed into it
};

TEST_F(GameMainTest, StartUpDrawsTheNineAreasWithTheirCaptions) {
    game_main();
    const int white = rgb(255, 255, 255);
    const int caption = rgb(240, 240, 255);
    const AreaCase cases[] = {
        {&GameState::main_area, 1280, 720, white, false},
        {&GameState::progress_area, 315, 24, rgb(250, 250, 255), true},
        {&GameState::sound_area, 40, 25, rgb(100, 255, 100), true},
        {&GameState::avatar_area, 132, 162, -1, false},
        {&GameState::time_area, 196, 24, caption, true},
        {&GameState::right_area, 196, 24, caption, true},
        {&GameState::wrong_area, 196, 24, caption, true},
        {&GameState::klasse_area, 35, 24, white, false},
        {&GameState::grade_area, 40, 24, rgb(255, 255, 0), false},
    };
    for (const AreaCase& c : cases) {
        const DisplayArea& area = game.*c.area;
        // The trace shows width and height as one number, 1280720 for the main area. The three
        // areas of 196 by 24 share 196024, so there the trace alone does not tell which one
        // failed.
        SCOPED_TRACE(c.width * 1000 + c.height);
        // Together these three checks pin the exact size, since a pixel outside an area reads as
        // -1. For 40 by 25, (39, 24) must exist while (40, 24) and (39, 25) must not.
        EXPECT_NE(area_pixel(area, c.width - 1, c.height - 1), -1);
        EXPECT_EQ(area_pixel(area, c.width, c.height - 1), -1);
        EXPECT_EQ(area_pixel(area, c.width - 1, c.height), -1);
        if (c.fill != -1) { EXPECT_EQ(area_pixel(area, 2, 2), c.fill); }
        // Checked both ways: an area without a caption must not hold a single black pixel.
        EXPECT_EQ(has_pixel(area, c.width, c.height, 0), c.captioned);
    }
    // The main area ends at x = 10 + 1280 = 1290 and y = 180 + 720 = 900, which leaves 15 pixels
    // to the window's 1305 by 915.
    EXPECT_EQ(game.main_area_x, 10);
    EXPECT_EQ(game.main_area_y, 180);
    EXPECT_EQ(game.main_area_width, 1280);
    EXPECT_EQ(game.main_area_height, 720);
}

TEST_F(GameMainTest, StartUpBuildsTheControlBar) {
    game_main();
    EXPECT_EQ(control_value("udStufe"), 1);
    EXPECT_EQ(control_value("udSchwierigkeit"), 1);
    EXPECT_EQ(control_value("udAnzahlAufgaben"), 12);
    const char* buttons[][2] = {{"btEdit", "Aufgabenauswahl?"}, {"btStart", "START"}, {"btEnde", "ENDE"},
                                {"btton", "TON"}, {"btparam", "OPTIONEN"}};
    for (const auto& button : buttons) EXPECT_EQ(control_text(button[0]), button[1]);
    EXPECT_NE(find_control("term").id, 0);
}

TEST_F(GameMainTest, StartUpFillsTheTablesAndSettings) {
    game_main();
    // Runs over the whole row, so the entries behind the last type must be 0 as well: level 1,
    // Stufe 1 reads 1, 2, 3, 0, 0 and so on.
    for (int n = 1; n <= max_task_types; ++n) {
        EXPECT_EQ(game.task_table[1][1][n], n <= 3 ? n : 0) << n;
        EXPECT_EQ(game.task_table[11][2][n], n <= 27 ? n : 0) << n;
    }
    EXPECT_EQ(game.seconds_per_task[1][1], 10);
    EXPECT_EQ(game.seconds_per_task[11][1], 3);
    EXPECT_EQ(game.seconds_per_task[12][3], 60);
    EXPECT_EQ(game.box_count, 6);
    EXPECT_EQ(game.sound_on, 1);
    EXPECT_EQ(game.picture_count, 1);   // no parameter file beside the tests
    for (const PlanarImage* planes : {&game.picture_planes, &game.ghost_planes, &game.avatar_planes}) {
        EXPECT_NE(planes->red.bytes, nullptr);
        EXPECT_NE(planes->green.bytes, planes->red.bytes);
        EXPECT_NE(planes->blue.bytes, planes->green.bytes);
    }
}

// The switch flips a sign: one press takes sound_on from 1 to -1, a second brings it back to 1.
struct ToggleCase {
    int presses;
    int sound_on;
    int colour;
};

TEST_F(GameMainTest, SoundSwitchShowsItsState) {
    const ToggleCase cases[] = {{1, -1, rgb(255, 100, 100)}, {2, 1, rgb(100, 255, 100)}};
    for (const ToggleCase& c : cases) {
        testing_reset();
        reset_game();
        // Lets the hook post only once. On its next call it adds nothing, which counts as closing;
        // posting each time would keep the program running for ever.
        bool posted = false;
        set_idle_hook([&] {
            if (posted) return;
            posted = true;
            for (int i = 0; i < c.presses; ++i) post_control("btton");
        });
        game_main();
        EXPECT_EQ(game.sound_on, c.sound_on);
        EXPECT_EQ(area_pixel(game.sound_area, 2, 2), c.colour);
    }
}

// TON, Hilfen and Vorlesen as set for a player before the game began come through start-up
// (nothing set: TON on, both helps off), and TON turns from there as it always does.
TEST_F(GameMainTest, SettingsMadeBeforeTheGameSurviveStartUp) {
    struct Case {
        int sound_on, helps, read_aloud;           // set before; 0: not set
        int sound_after, helps_after, read_aloud_after;
    };
    const Case cases[] = {
        {0, 0, 0, 1, -1, -1},
        {-1, 1, 0, -1, 1, -1},
        {1, -1, 1, 1, -1, 1},
        {-1, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound_on * 100 + c.helps * 10 + c.read_aloud);
        testing_reset();
        reset_game();
        game.sound_on = c.sound_on;
        game.helps = c.helps;
        game.read_aloud = c.read_aloud;
        std::vector<int> sound_seen, colour_seen;
        int step = 0;
        // Records before it posts, so the first entry is the state start-up left and the next two
        // follow one press each. The third call posts nothing and ends the program, giving exactly
        // three entries: with -1 set before, -1, 1, -1 and red, green, red.
        set_idle_hook([&] {
            sound_seen.push_back(game.sound_on);
            colour_seen.push_back(area_pixel(game.sound_area, 2, 2));
            if (step++ < 2) post_control("btton");
        });
        game_main();
        const int on = palette::sound_on_green, off = palette::sound_off_red;
        const int shown = c.sound_after == 1 ? on : off, turned = c.sound_after == 1 ? off : on;
        EXPECT_EQ(sound_seen, (std::vector<int>{c.sound_after, -c.sound_after, c.sound_after}));
        EXPECT_EQ(colour_seen, (std::vector<int>{shown, turned, shown}));
        EXPECT_EQ(game.helps, c.helps_after);
        EXPECT_EQ(game.read_aloud, c.read_aloud_after);
    }
}

TEST_F(GameMainTest, EndeWithSoundOffReturnsAtOnce) {
    size_t waits_before = 0;
    bool posted = false;
    set_idle_hook([&] {
        if (posted) return;
        posted = true;
        // Taken, like the clearing below, before the queued events are handled, so the checks see
        // only what TON and ENDE cause.
        waits_before = wait_log().size();
        post_control("btton");
        post_control("btEnde");
        post_control("btStart");
        clear_transcript();
        clear_sound_log();
    });
    game_main();
    EXPECT_EQ(pending_events(), 1);   // START after ENDE was never taken
    EXPECT_EQ(transcript(), "");
    EXPECT_TRUE(sound_log().empty());
    EXPECT_EQ(wait_log().size(), waits_before);
}

TEST_F(GameMainTest, OtherEventsAreIgnored) {
    bool posted = false;
    set_idle_hook([&] {
        if (posted) return;
        posted = true;
        // Window coordinates: (400, 300) lies in the main area, which starts at (10, 180), and
        // (700, 15) lies above it.
        post_click(400, 300);
        post_click(700, 15);
        post_key('a');
        post_key(key_escape);
        clear_transcript();
    });
    game_main();
    EXPECT_EQ(transcript(), "");
    EXPECT_EQ(game.task_no, 0);
    EXPECT_EQ(game.sound_on, 1);
    // Ignored events must still be taken from the queue, not left in it.
    EXPECT_EQ(pending_events(), 0);
}

struct KlasseCase {
    int level;
    int klasse;
    int colour;
};

TEST_F(GameMainTest, StartShowsTheSchoolYear) {
    const KlasseCase cases[] = {{1, 1, rgb(150, 255, 150)},
                                {4, 2, rgb(255, 150, 150)},
                                {7, 3, rgb(150, 150, 255)},
                                {10, 4, rgb(100, 200, 255)}};
    for (const KlasseCase& c : cases) {
        testing_reset();
        reset_game();
        PlayerSession session;
        session.level = c.level;
        session.task_count = 1;
        session.rest = Answer::escape;
        play_session(session);
        EXPECT_EQ(game.klasse, c.klasse) << c.level;
        // Start-up leaves this area white and without black, so the fill and the black pixels both
        // show that the start has drawn it.
        EXPECT_EQ(area_pixel(game.klasse_area, 1, 1), c.colour) << c.level;
        EXPECT_TRUE(has_pixel(game.klasse_area, 35, 24, 0)) << c.level;
    }
}

TEST_F(GameMainTest, StartWithTheStartValues) {
    PlayerSession session;
    session.rest = Answer::escape;
    play_session(session);
    EXPECT_EQ(game.klasse, 1);
    // 12 tasks at the 10 seconds of level 1, Stufe 1.
    EXPECT_EQ(game.total_time, 120);
    EXPECT_EQ(game.soundvideo, 10);
    EXPECT_FALSE(played("sound/CHAMPION/champion-a1.wav"));
    EXPECT_EQ(game.elapsed_seconds, 0);
}

struct LongRunCase {
    int tasks;
    int sound_on;
    int four_second_waits;
    bool long_run_cue;
    bool greeting;
};

// rfind with position 0 can match only at the very beginning, so this is a prefix test.
bool greeted() {
    for (const std::string& path : sound_log())
        if (path.rfind("sound/ANFANG/", 0) == 0) return true;
    return false;
}

// Index of the first wait of that many seconds, or the log's size.
size_t first_wait(double seconds) {
    // A missing wait gives the log's size, so a result below the size means it was found.
    const std::vector<double> waits = wait_log();
    return static_cast<size_t>(std::find(waits.begin(), waits.end(), seconds) - waits.begin());
}

TEST_F(GameMainTest, LongRunsWaitBeforeTheStartPictureAndOnlySoundGreets) {
    // 20 tasks is the border: 19 gives no four-second wait, 20 gives one even with the sound off,
    // while the cue needs both 20 tasks and sound.
    const LongRunCase cases[] = {
        {20, -1, 1, false, false}, {20, 1, 1, true, true}, {19, 1, 0, false, true}};
    for (const LongRunCase& c : cases) {
        testing_reset();
        reset_game();
        PlayerSession session;
        session.task_count = c.tasks;
        session.rest = Answer::escape;
        // Set here rather than before the session, so start-up still runs with its own sound
        // setting.
        session.before_start = [&] { game.sound_on = c.sound_on; };
        play_session(session);
        EXPECT_EQ(count_of(wait_log(), 4.0), c.four_second_waits) << c.tasks;
        EXPECT_EQ(played("sound/CHAMPION/champion-a1.wav"), c.long_run_cue) << c.tasks;
        EXPECT_EQ(greeted(), c.greeting) << c.tasks;
        // The start picture's one-second wait follows the long-run wait, with sound or without.
        EXPECT_LT(first_wait(1.0), wait_log().size()) << c.tasks;
        // Without a four-second wait first_wait(4.0) is the log's size, and the comparison would
        // fail for the run of 19.
        if (c.four_second_waits > 0) {
            EXPECT_LT(first_wait(4.0), first_wait(1.0)) << c.tasks;
        }
    }
}

TEST_F(GameMainTest, TaskSelectionReadsTheControlsOfThatMoment) {
    int idles = 0;
    set_idle_hook([&] {
        // The first idle moment comes after start-up has set the controls to 1, 1 and 12, so 5, 2
        // and 7 can reach the game only if btEdit reads the controls when it is taken.
        if (++idles > 1) return;
        set_control_value("udStufe", 5);
        set_control_value("udSchwierigkeit", 2);
        set_control_value("udAnzahlAufgaben", 7);
        post_control("btEdit");
    });
    game_main();
    EXPECT_EQ(game.level, 5);
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(game.task_count, 7);
}

TEST_F(GameMainTest, RunTimeUsesTheSecondsOfTheRunBefore) {
    std::vector<int> total_times;
    PlayerSession session;
    session.level = 12;
    session.difficulty = 3;
    session.task_count = 10;
    session.runs = 2;
    session.rest = Answer::escape;
    // Copied after each run because game holds a single total, which the next run replaces.
    session.after_run = [&] { total_times.push_back(game.total_time); };
    play_session(session);
    // 600 is 10 tasks at the 60 seconds of level 12, Stufe 3. The second run's 100 comes to 10
    // seconds a task with the same session settings, a difference that a single run would not
    // show.
    EXPECT_EQ(total_times, (std::vector<int>{600, 100}));
    EXPECT_EQ(game.elapsed_seconds, 0);
}

}  // namespace
