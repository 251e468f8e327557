// The catalogue's titles where the player meets them: the hint in the terminal while the main
// screen waits, and the tooltips of the Level and Stufe controls, read back from the widgets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "state/game_state.h"
#include "support/player.h"
#include "tasks/catalogue.h"
#include "toolkit/testing.h"

namespace {

class TitlesShown : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
    }
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start = end + 1))
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::string last_line(const std::string& text) { return lines_of(text).back(); }

// A session of one run without sound, in which every answer is `answer`.
PlayerSession quiet_session(int level, int difficulty, int task_count, Answer answer = Answer::right) {
    PlayerSession session;
    session.level = level;
    session.difficulty = difficulty;
    session.task_count = task_count;
    session.rest = answer;
    session.before_start = [] { game.sound_on = -1; };
    return session;
}

// Runs start-up, then this once the program waits for its first input.
void at_first_wait(const std::function<void()>& look) {
    bool looked = false;
    set_idle_hook([&] {
        if (!looked) look();
        looked = true;
        close_program();
    });
    game_main();
    set_idle_hook(nullptr);
    ASSERT_TRUE(looked);
}

TEST_F(TitlesShown, TheTerminalSaysWhatToDoOnceStartedUp) {
    at_first_wait([] { EXPECT_EQ(last_line(terminal_text("term")), waiting_hint(1, 1)); });
    EXPECT_EQ(waiting_hint(1, 1), " Level 1, Stufe 1: Plus bis 10 mit Plättchen — wähle und drücke START!");
}

// After a faultless run of six the terminal's four lines are the grade, the gap, "neu starten ?"
// and the line below it, which the hint takes: it adds no line of its own.
TEST_F(TitlesShown, AfterARunTheHintTakesTheLastLineAndTheOutcomeStaysInView) {
    PlayerSession session = quiet_session(3, 2, 6);
    play_session(session);
    ASSERT_EQ(session.runs_done, 1);
    const std::vector<std::string> lines = lines_of(terminal_text("term"));
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> last_four(lines.end() - 4, lines.end());
    EXPECT_EQ(last_four, (std::vector<std::string>{" Note: 1 SUPER ! ", "", " neu starten ? ",
                                                   "  " + waiting_hint(3, 2)}));
}

TEST_F(TitlesShown, AfterAGameOverTheHintFollowsNeuStartenOnItsLine) {
    PlayerSession session = quiet_session(7, 2, 6, Answer::wrong);
    play_session(session);
    const std::string shown = terminal_text("term");
    EXPECT_NE(shown.find(" GAME OVER "), std::string::npos);
    EXPECT_TRUE(shown.ends_with("\n\n neu starten ? \n  " + waiting_hint(7, 2))) << shown;
}

// Each run ends with its own hint, for the settings shown then.
TEST_F(TitlesShown, EveryRunEndsWithTheHintOfTheControls) {
    PlayerSession session = quiet_session(12, 3, 2);
    session.runs = 2;
    play_session(session);
    ASSERT_EQ(session.runs_done, 2);
    const std::string said = transcript();
    size_t hints = 0;
    for (size_t at = said.find(waiting_hint(12, 3)); at != std::string::npos;
         at = said.find(waiting_hint(12, 3), at + 1))
        ++hints;
    EXPECT_EQ(hints, 2u);
    EXPECT_LT(said.find(waiting_hint(1, 1)), said.find("\n\n\n\n \n \n  "));   // the first, at start
}

// The hint of every level and difficulty stands in one terminal line, after "  ".
TEST_F(TitlesShown, EveryHintFitsOneTerminalLine) {
    PlayerSession session = quiet_session(1, 1, 6);
    session.after_run = [] {
        for (int level = 1; level <= max_level; ++level)
            for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
                EXPECT_TRUE(fits_terminal_line("term", "  " + waiting_hint(level, difficulty)))
                    << waiting_hint(level, difficulty);
    };
    play_session(session);
    ASSERT_EQ(session.runs_done, 1);
}

TEST_F(TitlesShown, TheLevelTooltipNamesItsThreeStufen) {
    at_first_wait([] {
        EXPECT_EQ(shown_tooltip("udStufe"),
                  "Level 1\nStufe 1: Plus bis 10 mit Plättchen\nStufe 2: Minus bis 10, Plus bis 20\n"
                  "Stufe 3: Drei Zahlen, Doppelt, Hälfte");
        set_control_value("udStufe", 11);
        EXPECT_EQ(shown_tooltip("udStufe"), "Level 11\nStufe 1: " + std::string(cell_title(11, 1)) +
                                                "\nStufe 2: " + cell_title(11, 2) + "\nStufe 3: " +
                                                cell_title(11, 3));
    });
}

TEST_F(TitlesShown, TheStufeTooltipFollowsBothControls) {
    at_first_wait([] {
        EXPECT_EQ(shown_tooltip("udSchwierigkeit"), "Level 1, Stufe 1: Plus bis 10 mit Plättchen");
        set_control_value("udStufe", 11);
        set_control_value("udSchwierigkeit", 2);
        EXPECT_EQ(shown_tooltip("udSchwierigkeit"), "Level 11, Stufe 2: Ecken, Kanten, Flächen");
        set_control_value("udStufe", 7);
        EXPECT_EQ(shown_tooltip("udSchwierigkeit"), "Level 7, Stufe 2: " + std::string(cell_title(7, 2)));
        EXPECT_EQ(shown_tooltip("udAnzahlAufgaben"), "");   // the other controls have none
        EXPECT_EQ(shown_tooltip("btStart"), "");
    });
}

}  // namespace
