// Whole runs in which the child double-clicks or presses during a wait: every task is answered
// by a press made once its own panel was on screen.
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "support/player.h"
#include "support/text.h"
#include "toolkit/testing.h"

namespace {

class DoubleClickSession : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
    }
    void TearDown() override { set_wait_hook(nullptr); }
};

// Answers judged with their cue: every right and wrong cue the run played.
int judged_answers() {
    int judged = 0;
    for (const std::string& sound : sound_log())
        judged += contains(sound, "sound/RIGHT/") || contains(sound, "sound/WRONG/");
    return judged;
}

TEST_F(DoubleClickSession, APressOrKeyDuringTheSolutionsWaitAnswersNoTask) {
    const struct {
        const char* what;
        void (*during_wait)();
    } cases[] = {
        {"the double-click's second press", [] { post_press_after(mouse_x(), mouse_y(), 0.12); }},
        {"a press on another box", [] { post_click(mouse_x() + 120, mouse_y()); }},
        {"Escape", [] { post_key(key_escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_reset();
        reset_game();
        PlayerSession session;
        session.answers = {Answer::wrong};  // then every answer right
        bool pressed = false;
        set_wait_hook([&](double seconds) {
            if (seconds == 4 && !pressed) {  // the wait under "Lösung war"
                pressed = true;
                c.during_wait();
            }
        });
        play_session(session);
        EXPECT_TRUE(pressed);
        EXPECT_EQ(session.picks, 12);        // the player answered every task itself
        EXPECT_EQ(game.wrong_count, 1);
        EXPECT_EQ(count_of(transcript(), "Lösung war"), 1);
    }
}

TEST_F(DoubleClickSession, TheSecondPressOfADoubleClickOnARightBoxAnswersNoTask) {
    PlayerSession session;
    session.answers = {Answer::right, Answer::escape};   // then every answer right
    session.before_start = [] { game.sound_on = 1; };
    session.before_pick = [&] {
        // Task 2's panel is on screen 120 ms after the press that answered task 1 (no wait
        // follows a right answer): the double-click's second press lands on it.
        if (session.picks == 1) post_press_after(mouse_x(), mouse_y(), 0.12);
    };
    play_session(session);
    EXPECT_EQ(judged_answers(), 11);                   // task 2 was skipped, not answered
    EXPECT_EQ(game.wrong_count, 0);
}

}  // namespace
