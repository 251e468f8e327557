// Vorlesen in whole sessions: the switch below TON, each question spoken as it is printed, the
// voice stopped by an answer, ENDE and the closing window, F2 saying the question again, and TON
// off keeping it silent. What would be spoken is read from the speech log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "media/media.h"
#include "media/spoken_german.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "session/built_media.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

const std::string stop = speech_stop_entry;

class ReadAloud : public BuiltMediaSession {};

void click_switch() {
    post_click(read_aloud_place.x + read_aloud_place.width / 2, read_aloud_place.y + read_aloud_place.height / 2);
}

int switch_colour() { return area_pixel(game.read_aloud_area, 2, 2); }

// The words are the normaliser's reading of text the terminal has just printed: of its last
// lines, some tail reads as them.
bool spoken_from_the_end_of(const std::string& printed, const std::string& words) {
    for (size_t from = printed.size(); from-- > 0 && printed.size() - from < 600;)
        if (spoken_german(printed.substr(from)) == words) return true;
    return false;
}

std::vector<std::string> utterances() {
    std::vector<std::string> words;
    for (const std::string& entry : speech_log())
        if (entry != stop) words.push_back(entry);
    return words;
}

TEST_F(ReadAloud, OffAtStartAndSilentUntilItsSwitchIsClicked) {
    PlayerSession session;
    session.task_count = 3;
    session.before_start = [&] { EXPECT_EQ(switch_colour(), palette::sound_off_red); };
    play_session(session);
    EXPECT_EQ(game.read_aloud, -1);
    EXPECT_TRUE(speech_log().empty());
}

TEST_F(ReadAloud, OnEveryQuestionIsSpokenAsPrintedAndEachAnswerStopsIt) {
    PlayerSession session;
    session.task_count = 12;
    session.level = 2;
    session.answers = {Answer::right, Answer::wrong, Answer::right, Answer::wrong};
    session.before_start = [&] { click_switch(); };
    std::vector<std::string> heard_at_pick;
    session.before_pick = [&] {
        EXPECT_EQ(switch_colour(), palette::sound_on_green);
        ASSERT_FALSE(speech_log().empty());
        heard_at_pick.push_back(speech_log().back());
        EXPECT_TRUE(spoken_from_the_end_of(transcript(), speech_log().back())) << speech_log().back();
    };
    play_session(session);
    EXPECT_EQ(heard_at_pick.size(), 12u);
    // Question, stopped by its answer, question, …: one utterance a task, none left sounding.
    const std::vector<std::string> log = speech_log();
    ASSERT_EQ(log.size(), 24u);
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i] == stop, i % 2 == 1) << i << ": " << log[i];
    EXPECT_EQ(utterances(), heard_at_pick);
    for (const std::string& words : heard_at_pick)
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [](char c) { return c >= '0' && c <= '9'; }), 0) << words;
}

// A right pick's cue and the next question come in the same moment, the words cut before the cue;
// a wrong pick waits for its solution line first. Nothing waits for a cue to end.
TEST_F(ReadAloud, TheNextQuestionIsSpokenTheMomentItsCueStarts) {
    PlayerSession session;
    session.task_count = 6;
    session.answers = {Answer::wrong, Answer::right, Answer::right, Answer::wrong, Answer::right};
    session.before_start = [&] { click_switch(); };
    struct AtPick {
        double clock;
        size_t cues, spoken;
    };
    std::vector<AtPick> at_picks;
    session.before_pick = [&] { at_picks.push_back({manual_clock(), sound_log().size(), speech_log().size()}); };
    play_session(session);
    ASSERT_EQ(at_picks.size(), 6u);
    for (size_t i = 0; i + 1 < at_picks.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const bool right = session.answers[i] == Answer::right;
        EXPECT_EQ(at_picks[i + 1].clock - at_picks[i].clock, right ? 0.0 : 5.0);
        EXPECT_EQ(at_picks[i + 1].cues, at_picks[i].cues + 1);
        ASSERT_EQ(at_picks[i + 1].spoken, at_picks[i].spoken + 2);
        EXPECT_EQ(speech_log()[at_picks[i].spoken], stop);
    }
}

TEST_F(ReadAloud, F2SaysTheQuestionAgainWithoutReachingTheGame) {
    PlayerSession session;
    session.task_count = 2;
    session.before_start = [&] { click_switch(); };
    session.before_pick = [&] {
        if (session.picks != 0) return;
        post_window_key("F2");
        EXPECT_EQ(pending_events(), 0);
    };
    play_session(session);
    const std::vector<std::string> words = utterances();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], words[1]) << "the first question twice";
    EXPECT_EQ(game.right_count, 2) << "F2 was never taken as an answer";
}

// The last question said again at the menu is cut by ENDE, and by the closing window.
TEST_F(ReadAloud, EndeAndTheClosingWindowStopTheVoice) {
    for (const bool with_ende : {true, false}) {
        SCOPED_TRACE(with_ende ? "ENDE" : "closed");
        testing_reset();
        reset_game();
        PlayerSession session;
        session.task_count = 1;
        session.before_start = [&] { click_switch(); };
        session.after_run = [&] {
            post_window_key("F2");
            ASSERT_NE(speech_log().back(), stop);
            if (with_ende) post_control("btEnde");
            else close_program();
        };
        play_session(session);
        const std::vector<std::string> log = speech_log();
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[2], log[0]);
        EXPECT_EQ(log[3], stop);
    }
}

// TON off after a spoken run leaves nothing for F2 and keeps the next run silent; a second click
// turns the switch back off.
TEST_F(ReadAloud, TonOffKeepsItSilentAndTheSwitchTurnsBackOff) {
    PlayerSession session;
    session.task_count = 3;
    session.runs = 2;
    size_t spoken_in_first_run = 0;
    session.before_start = [&] {
        if (session.runs_done == 0) {
            click_switch();
            return;
        }
        spoken_in_first_run = speech_log().size();
        post_control("btton");
    };
    session.before_pick = [&] {
        if (session.runs_done == 1) post_window_key("F2");   // TON off: nothing to say again
    };
    play_session(session);
    EXPECT_EQ(spoken_in_first_run, 6u);
    EXPECT_EQ(speech_log().size(), 6u);
    EXPECT_EQ(game.read_aloud, 1);

    testing_reset();
    reset_game();
    PlayerSession twice;
    twice.task_count = 1;
    twice.before_start = [&] {
        click_switch();
        click_switch();
    };
    play_session(twice);
    EXPECT_TRUE(speech_log().empty());
    EXPECT_EQ(game.read_aloud, -1);
    EXPECT_EQ(switch_colour(), palette::sound_off_red);
}

// With Vorlesen on, TON off shows it silenced and TON on shows it on again; with Vorlesen off
// TON changes nothing on the switch.
TEST_F(ReadAloud, TonOffShowsTheSwitchSilenced) {
    PlayerSession session;
    session.task_count = 1;
    session.runs = 4;
    std::vector<int> colours;
    session.before_start = [&] {
        colours.push_back(switch_colour());
        if (session.runs_done == 0) click_switch();
        if (session.runs_done == 2) click_switch();
        post_control("btton");
    };
    play_session(session);
    colours.push_back(switch_colour());
    EXPECT_EQ(colours, (std::vector<int>{palette::sound_off_red, read_aloud_silenced_grey, palette::sound_on_green,
                                         palette::sound_off_red, palette::sound_off_red}));
}

// The window where the switch, the sound indicator and the terminal stand.
struct WindowPart {
    int x, y, w, h;
};
using Pixels = std::vector<int>;

Pixels part_of(const Pixels& window, int window_width, const WindowPart& part) {
    Pixels pixels;
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x) pixels.push_back(window[static_cast<size_t>(y * window_width + x)]);
    return pixels;
}

// In each of its looks the switch is wholly seen, and the sound indicator and the terminal show
// exactly what they show without it.
TEST_F(ReadAloud, TheSwitchStandsClearOfTheSoundIndicatorAndTheTerminal) {
    PlayerSession session;
    session.task_count = 1;
    session.before_start = [&] {
        WindowPart sound{}, terminal{}, switch_part{};
        ASSERT_TRUE(area_rect(game.sound_area, sound.x, sound.y, sound.w, sound.h));
        ASSERT_TRUE(control_rect("term", terminal.x, terminal.y, terminal.w, terminal.h));
        ASSERT_TRUE(area_rect(game.read_aloud_area, switch_part.x, switch_part.y, switch_part.w, switch_part.h));
        EXPECT_EQ(switch_part.x, read_aloud_place.x);
        EXPECT_EQ(switch_part.y, read_aloud_place.y);
        Pixels sound_alone, terminal_alone;
        for (const int sound_on : {1, -1}) {
            game.sound_on = sound_on;
            show_sound_indicator();
            for (const int read_aloud : {-1, 1}) {
                SCOPED_TRACE(testing::Message() << "sound " << sound_on << ", read aloud " << read_aloud);
                game.read_aloud = read_aloud;
                show_read_aloud_switch();
                int width = 0, height = 0;
                const Pixels window = window_pixels(width, height);
                ASSERT_EQ(width, window_width());
                const Pixels sound_seen = part_of(window, width, sound);
                Pixels sound_drawn;
                for (int y = 0; y < sound.h; ++y)
                    for (int x = 0; x < sound.w; ++x) sound_drawn.push_back(area_pixel(game.sound_area, x, y));
                EXPECT_EQ(sound_seen, sound_drawn) << "the sound indicator shows its own pixels";
                Pixels switch_drawn;
                for (int y = 0; y < switch_part.h; ++y)
                    for (int x = 0; x < switch_part.w; ++x) switch_drawn.push_back(area_pixel(game.read_aloud_area, x, y));
                EXPECT_EQ(part_of(window, width, switch_part), switch_drawn) << "the switch is wholly seen";
                if (read_aloud == -1) terminal_alone = part_of(window, width, terminal);
                else EXPECT_EQ(part_of(window, width, terminal), terminal_alone) << "the terminal is the same";
            }
        }
        game.sound_on = 1;
        game.read_aloud = -1;
        show_sound_indicator();
        show_read_aloud_switch();
    };
    play_session(session);
}

TEST_F(ReadAloud, TheCommandLineStartsWithItOn) {
    std::string data = built_data.string();
    char name[] = "zifflor";
    char option[] = "--vorlesen";
    char data_option[] = "--data";
    char* argv[] = {name, option, data_option, data.data(), nullptr};
    ASSERT_EQ(handle_command_line(4, argv), -1);
    PlayerSession session;
    session.task_count = 1;
    session.before_start = [&] { EXPECT_EQ(switch_colour(), palette::sound_on_green); };
    play_session(session);
    EXPECT_EQ(utterances().size(), 1u);
}

}  // namespace
