// The game and the parents' window writing the same journal at once, in two processes: every
// write of both is kept, and neither is told of the other's lock.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "journal/journal_fixture.h"

namespace {

using namespace journal_test;

// The bound of the game's loop and also what the test expects afterwards. The journal must hold
// exactly 300 of these tasks and the game's single run must count 300, so a changed number carries
// through to the checks by itself.
constexpr int game_tasks = 300;
constexpr int window_players = 40;

// The game's side: each task written as it is judged, one that meets a lock written with the
// next, as the run loop does. The exit code says what went wrong.
int play_as_the_game(const std::string& path, int start_signal) {
    // Blocks until the test writes its one byte into the pipe, so the game starts writing when the
    // window's loop is about to begin.
    char go = 0;
    if (read(start_signal, &go, 1) != 1) return 10;
    if (open_journal_store(path.c_str()) != StoreState::open) return 11;
    const long long player = store_player("Kind", "2026-11-02 10:00:00");
    if (player == 0) return 12;
    // Declared outside the loop and handed to every store call, so that all tasks go into one run.
    // The test expects a single row for this player.
    long long run = 0;
    RunTotals totals;
    std::vector<StoredTask> unwritten;
    for (int n = 0; n < game_tasks; ++n) {
        // The answer is the loop's number, so no two tasks share one and count(DISTINCT answer)
        // can tell a lost or doubled task.
        unwritten.push_back({0, "2026-11-02 10:00:01", 1, 1, 1101, "\n Aufgabe " + std::to_string(n), "richtig", 1,
                             std::to_string(n)});
        // The totals cover the whole run so far, not just what is unwritten: after the fifth task
        // they say 5, even if the last two still wait in the list.
        ++totals.tasks;
        ++totals.right;
        const StoreState state = store_judged_tasks(run, {player, "2026-11-02 10:00:00", 1, 1, game_tasks}, unwritten,
                                                    totals, 250);
        // Emptied only once the store took the tasks. After a lock they stay, and the next call
        // hands them over together with the new one.
        if (state == StoreState::open) unwritten.clear();
        else if (state != StoreState::locked) return 13;
    }
    // If the last task met a lock, no further round would write it, so the rest is handed over
    // once more here.
    const bool all_written = unwritten.empty() ||
                             store_judged_tasks(run, {}, unwritten, totals, 2000) == StoreState::open;
    close_journal_store();
    return all_written ? 0 : 14;
}

TEST_F(JournalFileTest, TheGameAndTheParentsWindowWriteAtOnceAndKeepEverything) {
    // Makes the file before the fork and closes it again: an SQLite connection must not be carried
    // into a child process.
    ASSERT_EQ(open_journal_store(path.c_str()), StoreState::open);
    close_journal_store();
    const std::string other = copy_of_first_schema("other.sqlite");
    int signal[2];
    ASSERT_EQ(pipe(signal), 0);
    const pid_t game = fork();
    // The child leaves through _exit and never returns into the test. Otherwise it would run the
    // checks a second time, and the fixture's TearDown would delete the folder under the parent.
    if (game == 0) _exit(play_as_the_game(path, signal[0]));
    ASSERT_EQ(write(signal[1], "g", 1), 1);

    std::vector<std::string> problems;
    for (int n = 0; n < window_players; ++n) {
        PlayerProfile player;
        player.name = "Kind " + std::to_string(n);
        StoreState state = StoreState::open;
        std::string problem;
        // The first save adds the player and fills in its id; the second, with helps switched on,
        // changes that same player. That makes two writes of different kinds in each round.
        if (!save_player(path.c_str(), player, state, problem)) problems.push_back(problem);
        player.settings.helps = true;
        if (!save_player(path.c_str(), player, state, problem)) problems.push_back(problem);
        std::vector<ClassRow> table;
        if (read_class_table(path.c_str(), table) != StoreState::open) problems.push_back("class table");
        // One merge, at n = 20 of 40, so that a longer write falls among the small ones.
        if (n == window_players / 2) {
            MergeCounts counts;
            StoreState from_state = StoreState::open;
            if (!merge_journal(path.c_str(), other.c_str(), counts, state, from_state)) problems.push_back("merge");
        }
    }
    int status = 0;
    // The rows may be counted only after the game has ended, or its last tasks could still be
    // missing.
    ASSERT_EQ(waitpid(game, &status, 0), game);
    close(signal[0]);
    close(signal[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the game wrote every task without an error";
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Both counts come back as one row, "300|300": the first shows that none is lost or doubled,
    // the second that all differ.
    EXPECT_EQ(rows_of(path, "SELECT count(*), count(DISTINCT answer) FROM tasks WHERE question LIKE '%Aufgabe%'"),
              std::vector<std::string>{std::to_string(game_tasks) + "|" + std::to_string(game_tasks)});
    EXPECT_EQ(rows_of(path, "SELECT tasks FROM runs WHERE player = (SELECT id FROM players WHERE name = 'Kind')"),
              std::vector<std::string>{std::to_string(game_tasks)});
    // The blank in the pattern leaves out the game's own player "Kind". helps = 1 holds only if
    // the second save arrived too.
    EXPECT_EQ(rows_of(path, "SELECT count(*) FROM players WHERE name LIKE 'Kind %' AND helps = 1"),
              std::vector<std::string>{std::to_string(window_players)});
    // The game's 300 tasks and the eight the merge brought from the first schema's file.
    EXPECT_EQ(rows_of(path, "SELECT count(*) FROM tasks"), std::vector<std::string>{std::to_string(game_tasks + 8)});
}

}  // namespace
