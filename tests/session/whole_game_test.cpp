// Whole sessions with the media made at build time, as a child plays them: every sound the game
// asks for is there, and no picture or parameter file is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "session/built_media.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

class WholeGame : public BuiltMediaSession {};

TEST_F(WholeGame, EverySoundOfAChampionAMixedAndALostRunAndTheFarewellExists) {
    // Run 1: 19 right answers (champion); run 2: 12 tasks with wrong answers, a skipped task and
    // a reminder; run 3: six wrong answers (game over); then ENDE with the sound on.
    std::vector<Answer> answers(19, Answer::right);
    for (Answer a : {Answer::wrong, Answer::right, Answer::escape, Answer::wrong, Answer::right,
                     Answer::right, Answer::right, Answer::right, Answer::right, Answer::right,
                     Answer::right, Answer::right})
        answers.push_back(a);
    for (int i = 0; i < 6; ++i) answers.push_back(Answer::wrong);
    int runs_started = 0;
    PlayerSession session;
    session.runs = 3;
    session.answers = answers;
    session.before_start = [&] {
        ++runs_started;
        session.task_count = runs_started == 1 ? 19 : 12;
        session.level = runs_started == 2 ? 2 : 1;
    };
    session.before_pick = [&] {
        if (session.picks == 21) advance_clock(101);   // no input for 101 seconds: a reminder
    };
    session.after_run = [&] {
        if (session.runs_done == 3) post_control("btEnde");
    };
    play_session(session);

    const std::vector<std::string> sounds = sound_log();
    ASSERT_GT(sounds.size(), 30u);
    for (const std::string& path : sounds) EXPECT_TRUE(fs::is_regular_file(path)) << path;
    auto played = [&](const std::string& part) {
        for (const std::string& path : sounds)
            if (path.find(part) != std::string::npos) return true;
        return false;
    };
    for (const char* kind : {"ANFANG", "RIGHT", "WRONG", "CHAMPION", "GESCHAFFT", "OVER",
                             "warten-1", "ENDE"})
        EXPECT_TRUE(played(kind)) << kind;

    const std::string text = transcript();
    EXPECT_EQ(text.find("NO Frame"), std::string::npos);
    EXPECT_EQ(text.find("Datei soundparameter fehlt!"), std::string::npos);
    EXPECT_NE(text.find("YOU ARE THE CHAMPION"), std::string::npos);
    EXPECT_NE(text.find("GAME OVER"), std::string::npos);
    EXPECT_NE(text.find("< E N D E >"), std::string::npos);
    EXPECT_GT(game.avatar_width, 0);                     // the avatar of the 19-task run loaded
}

}  // namespace
