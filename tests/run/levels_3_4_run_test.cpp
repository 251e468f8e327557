// Whole runs at levels 3 and 4: every difficulty plays its tasks to the end of the run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

// The pieces of the transcript before each solution line, and what follows the last.
std::vector<std::string> split_at_solution_lines(const std::string& text) {
    const std::string line = " \n LSG = ";
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + line.size();
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

TEST(LevelsThreeAndFourRun, EveryDifficultyPlaysItsTwelveTasksToTheEnd) {
    for (int level = 3; level <= 4; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) {
            SCOPED_TRACE(level * 10 + difficulty);
            testing_reset();
            reset_game();
            std::set<int> ids;
            PlayerSession session = silent_run(level, difficulty, 12);
            session.before_pick = [&] { ids.insert(game.current_task); };
            play_session(session);

            EXPECT_EQ(session.picks, 12);
            EXPECT_EQ(game.right_count, 12) << "every solution was among the boxes";
            EXPECT_EQ(game.wrong_count, 0);
            const int first = level * 1000 + difficulty * 100;
            for (int id : ids) {
                EXPECT_GT(id, first);
                EXPECT_LE(id, first + game.task_type_count[level][difficulty]);
            }
            // Each task asked its question before its solution line, and the run closed.
            const std::vector<std::string> pieces = split_at_solution_lines(transcript());
            ASSERT_EQ(pieces.size(), 13u);
            for (size_t k = 0; k < 12; ++k) EXPECT_NE(pieces[k].find('?'), std::string::npos) << k;
            EXPECT_NE(pieces[12].find("\n\n neu starten ? \n  "), std::string::npos);
        }
}

}  // namespace
