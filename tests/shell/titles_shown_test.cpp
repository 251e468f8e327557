// The catalogue's titles where the player meets them: the tooltips of the Level and Stufe
// controls, read back from the widgets, and, with Hilfen on, the hint in the terminal while the
// main screen waits (spoken with Vorlesen); without Hilfen the terminal holds only what start-up
// and the run print.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editors/editor_fixture.h"
#include "media/media.h"
#include "media/spoken_german.h"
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

// What start-up prints of its own in this working folder: the parameter file's message, when
// the file is missing.
std::string printed_by_loading_parameters() {
    clear_transcript();
    load_sound_parameters();
    const std::string printed = transcript();
    testing_reset();
    reset_game();
    return printed;
}

const std::string run_end = "\n\n neu starten ? \n  ";

// A control turned as the player turns it: a new value and its event.
std::function<void()> turn(const char* control, int value) {
    return [=] {
        set_control_value(control, value);
        post_control(control);
    };
}

TEST_F(TitlesShown, TheTerminalSaysWhatToDoOnceStartedUp) {
    game.helps = 1;
    at_first_wait([] { EXPECT_EQ(last_line(terminal_text("term")), waiting_hint(1, 1)); });
    EXPECT_EQ(waiting_hint(1, 1), " Level 1, Stufe 1: Plus bis 10 mit Plättchen — wähle und drücke START!");
}

// After a faultless run of six the terminal's four lines are the grade, the gap, "neu starten ?"
// and the line below it, which the hint takes: it adds no line of its own.
TEST_F(TitlesShown, AfterARunTheHintTakesTheLastLineAndTheOutcomeStaysInView) {
    game.helps = 1;
    PlayerSession session = quiet_session(3, 2, 6);
    play_session(session);
    ASSERT_EQ(session.runs_done, 1);
    const std::vector<std::string> lines = lines_of(terminal_text("term"));
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> last_four(lines.end() - 4, lines.end());
    EXPECT_EQ(last_four, (std::vector<std::string>{" Note: 1 SUPER ! ", "", " neu starten ? ",
                                                   "  " + waiting_hint(3, 2)}));
}

// Level turned after the run: the hint below "neu starten ?" is rewritten in its place.
TEST_F(TitlesShown, AfterARunATurnRewritesTheHintBelowNeuStarten) {
    game.helps = 1;
    PlayerSession session = quiet_session(3, 2, 6);
    session.after_run = turn("udStufe", 4);
    play_session(session);
    const std::vector<std::string> lines = lines_of(terminal_text("term"));
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> last_four(lines.end() - 4, lines.end());
    EXPECT_EQ(last_four, (std::vector<std::string>{" Note: 1 SUPER ! ", "", " neu starten ? ",
                                                   "  " + waiting_hint(4, 2)}));
}

TEST_F(TitlesShown, AfterAGameOverTheHintFollowsNeuStartenOnItsLine) {
    game.helps = 1;
    PlayerSession session = quiet_session(7, 2, 6, Answer::wrong);
    play_session(session);
    const std::string shown = terminal_text("term");
    EXPECT_NE(shown.find(" GAME OVER "), std::string::npos);
    EXPECT_TRUE(shown.ends_with("\n\n neu starten ? \n  " + waiting_hint(7, 2))) << shown;
}

// Each run ends with its own hint, for the settings shown then.
TEST_F(TitlesShown, EveryRunEndsWithTheHintOfTheControls) {
    game.helps = 1;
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
    game.helps = 1;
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

// The whole terminal text at start and after a run of six, with Hilfen set before the game
// began and without.
TEST_F(TitlesShown, TheTerminalAtStartAndAfterARunHoldsTheHintOnlyWithHilfen) {
    const std::string own = printed_by_loading_parameters();
    ASSERT_EQ(own, "Datei soundparameter fehlt! ");   // the working folder of the tests has none
    struct Case {
        int helps;                     // as set before the game began; 0: never set
        std::string at_start, after_run;
    };
    const Case cases[] = {
        {0, own, run_end},
        {-1, own, run_end},
        {1, own + "\n" + waiting_hint(1, 1), run_end + waiting_hint(4, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helps);
        testing_reset();
        reset_game();
        game.helps = c.helps;
        std::string at_start;
        PlayerSession session = quiet_session(4, 3, 6);
        session.before_start = [&] {
            at_start = terminal_text("term");
            EXPECT_EQ(transcript(), at_start);
            game.sound_on = -1;
        };
        play_session(session);
        ASSERT_EQ(session.runs_done, 1);
        EXPECT_EQ(at_start, c.at_start);
        const std::string said = transcript();
        const size_t end = said.rfind(run_end);
        ASSERT_NE(end, std::string::npos) << said;
        EXPECT_EQ(said.substr(end), c.after_run);
        EXPECT_EQ(said.find("START!") == std::string::npos, c.helps != 1) << said;
        EXPECT_TRUE(terminal_text("term").ends_with(c.after_run));
    }
}

// The hint names the cell the controls show: turned, the next line names the new one; an event
// that changes neither names nothing again. Without Hilfen turning prints nothing.
TEST_F(TitlesShown, TheHintFollowsLevelAndStufeAsTheyTurn) {
    for (const int helps : {1, -1}) {
        SCOPED_TRACE(helps);
        testing_reset();
        reset_game();
        game.helps = helps;
        std::string at_start;
        std::vector<std::string> last_lines;
        std::vector<size_t> line_counts;
        auto look = [&] {
            last_lines.push_back(last_line(terminal_text("term")));
            line_counts.push_back(lines_of(terminal_text("term")).size());
        };
        play_steps({[&] { at_start = transcript(); turn("udStufe", 2)(); },
                  [&] { look(); turn("udSchwierigkeit", 3)(); },
                  [&] { look(); turn("udAnzahlAufgaben", 5)(); },
                  [&] { look(); turn("udStufe", 2)(); },
                  [&] { look(); turn("udStufe", 11)(); },
                  [&] { look(); post_control("btton"); },
                  look});
        if (helps == 1) {
            EXPECT_EQ(last_lines, (std::vector<std::string>{waiting_hint(2, 1), waiting_hint(2, 3),
                                                           waiting_hint(2, 3), waiting_hint(2, 3),
                                                           waiting_hint(11, 3), waiting_hint(11, 3)}));
            // Each new hint rewrites the one standing last, so what stood above it stays in view.
            EXPECT_EQ(line_counts, std::vector<size_t>(last_lines.size(), line_counts.front()));
            EXPECT_EQ(transcript(), at_start + "\n" + waiting_hint(2, 1) + "\n" + waiting_hint(2, 3) + "\n" +
                                        waiting_hint(11, 3));
        } else {
            EXPECT_EQ(transcript(), at_start);
        }
    }
}

// With Vorlesen on too, each hint is spoken as it is printed: at start, after a run, after a
// turn. Without Hilfen, or with TON off, nothing of it is spoken.
TEST_F(TitlesShown, WithVorlesenTheHintIsSpoken) {
    struct Case {
        int helps, sound_on;
        bool spoken;
    };
    for (const Case c : {Case{1, 1, true}, Case{-1, 1, false}, Case{1, -1, false}}) {
        SCOPED_TRACE(c.helps * 10 + c.sound_on);
        testing_reset();
        reset_game();
        game.helps = c.helps;
        game.read_aloud = 1;
        game.sound_on = c.sound_on;
        std::vector<std::string> hints_spoken;
        auto listen = [&] {
            for (const std::string& words : speech_log())
                if (words.find("START") != std::string::npos) hints_spoken.push_back(words);
            clear_speech_log();
        };
        play_steps({[&] { listen(); turn("udStufe", 6)(); }, listen});
        const std::vector<std::string> expected = {spoken_german(waiting_hint(1, 1)),
                                                   spoken_german(waiting_hint(6, 1))};
        EXPECT_EQ(hints_spoken, c.spoken ? expected : std::vector<std::string>{});
    }
    // The words are not the printed text: the numbers are spoken as words.
    EXPECT_EQ(spoken_german(waiting_hint(6, 1)).find('6'), std::string::npos);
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
