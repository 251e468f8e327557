// The player's journal in whole sessions: what is written, when, and what is left alone.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "cli/program.h"
#include "journal/schema.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/game_state.h"
#include "support/player.h"
#include "support/text.h"
#include "toolkit/testing.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

// tasks() fills this by position, so the fields stand in the order of its SELECT: four numbers,
// then three texts. A field added here needs its column at the same place there.
struct TaskRow {
    int level = 0, difficulty = 0, task_id = 0, seconds = 0;
    std::string question, result, played;
};

// Filled by position in runs(), so this order and that of its SELECT must change together.
struct RunRow {
    int tasks = 0, right = 0, wrong = 0, skipped = 0, planned = 0;
    std::string grade, ended;
};

// What the test saw at each pick: the task and the answer it gave.
struct Played {
    int task_id = 0;
    Answer answer = Answer::right;
};

std::string text(sqlite3_stmt* row, int column) {
    // SQLite gives a null pointer for NULL, which a std::string must not be built from, so NULL
    // reads as an empty text. The bytes are copied because SQLite's pointer does not outlast the
    // next step or the finalize.
    const unsigned char* value = sqlite3_column_text(row, column);
    return value ? reinterpret_cast<const char*>(value) : "";
}


// Points XDG_DATA_HOME at a folder of the test's own, so the game's journal is written there and
// not among the user's data. play() runs a session, and the readers below fetch the rows from the
// file afterwards.
class JournalTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
        home = fs::path(testing::TempDir()) / ("journal_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(home);
        fs::create_directories(home);
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied, because the setenv below may invalidate the pointer from getenv. had_saved tells
        // an unset variable from an empty one, so TearDown restores either as it was.
        saved = old ? old : "";
        had_saved = old != nullptr;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    void TearDown() override {
        // The journal is switched off before the environment and the folder it belongs to are
        // changed.
        keep_journal_for(nullptr);
        if (had_saved) setenv("XDG_DATA_HOME", saved.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        // The folder may have lost its write permission, without which remove_all could not empty
        // it. It may also not exist, as in a test that stores nothing; the error code takes that
        // quietly.
        fs::permissions(file().parent_path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(home, ignored);
    }
    // The test chooses home alone; the rest of the path is where the game puts its journal under
    // XDG_DATA_HOME.
    fs::path file() const { return home / "zifflor" / "journal.sqlite"; }
    // A new game without its journal, for the next case of a table, and the session it plays.
    void start_afresh() {
        testing_reset();
        reset_game();
        // Removes the journal's folder and leaves home, which XDG_DATA_HOME still names.
        fs::remove_all(home / "zifflor");
    }
    PlayerSession fresh_session(int level, int difficulty, int runs, int task_count, const std::vector<Answer>& answers) {
        start_afresh();
        PlayerSession session;
        session.level = level;
        session.difficulty = difficulty;
        session.runs = runs;
        session.task_count = task_count;
        session.answers = answers;
        return session;
    }

    // Plays the session for the player, noting each task and the answer given to it.
    std::vector<Played> play(const char* player, PlayerSession& session) {
        // One entry per pick, not per task: a task that takes two picks is noted twice. The tests
        // that compare this list with the stored rows play cells with one pick per task.
        std::vector<Played> played;
        keep_journal_for(player);
        // The test's own hook is copied and runs inside the new one. The session comes by
        // reference, so hooks that read session.picks see the count of the session being played.
        auto before = session.before_pick;
        session.before_pick = [&, before] {
            if (before) before();
            // The test's hook may just have closed the program; the task then waiting gets no
            // answer and must not be noted.
            if (!is_running()) return;
            // picks counts the picks already made and so is the index of the next answer: with 4
            // made, answers[4] is the fifth. Past the end of the list, session.rest answers.
            const size_t k = static_cast<size_t>(session.picks);
            played.push_back({game.current_task, k < session.answers.size() ? session.answers[k] : session.rest});
            // The test clock stands still by itself, so these 3 s are the answering time the
            // seconds column must show.
            advance_clock(3);
        };
        // Set after the test has filled the session, so a before_start of the test's own would be
        // replaced here.
        session.before_start = [] { game.sound_on = -1; };
        play_session(session);
        return played;
    }

    // Each row the query yields, read back through SQLite itself.
    template <typename Row>
    std::vector<Row> rows_of(const char* sql, Row (*read)(sqlite3_stmt*)) {
        std::vector<Row> rows;
        sqlite3* db = nullptr;
        // Opened read-only, which never creates a missing file: a journal that was not written
        // fails here instead of looking empty.
        EXPECT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // Stays null when the query cannot be prepared; the loop below is then skipped and the
        // result is empty, with the failure already reported.
        sqlite3_stmt* select = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &select, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (select && sqlite3_step(select) == SQLITE_ROW) rows.push_back(read(select));
        // The statement goes before the connection: sqlite3_close refuses to close while a
        // statement is still open.
        sqlite3_finalize(select);
        sqlite3_close(db);
        return rows;
    }

    std::vector<TaskRow> tasks() {
        // Ordered by id, the order in which the rows were stored, so row i can be compared with
        // the i-th task played.
        return rows_of<TaskRow>("SELECT level, difficulty, task_id, seconds, question, result, played FROM tasks ORDER BY id",
                                [](sqlite3_stmt* row) {
                                    return TaskRow{sqlite3_column_int(row, 0), sqlite3_column_int(row, 1),
                                                   sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                                                   text(row, 4), text(row, 5), text(row, 6)};
                                });
    }

    std::vector<RunRow> runs() {
        return rows_of<RunRow>("SELECT tasks, right, wrong, skipped, planned, grade, ended FROM runs ORDER BY id",
                               [](sqlite3_stmt* row) {
                                   return RunRow{sqlite3_column_int(row, 0), sqlite3_column_int(row, 1),
                                                 sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                                                 sqlite3_column_int(row, 4), text(row, 5), text(row, 6)};
                               });
    }

    // Each task's answer given; none where the column holds NULL.
    std::vector<std::optional<std::string>> answers() {
        return rows_of<std::optional<std::string>>("SELECT answer FROM tasks ORDER BY id", [](sqlite3_stmt* row) {
            // Asks for the column's type first, because text() would turn NULL into an empty
            // string and a skipped task would look like an empty answer.
            return sqlite3_column_type(row, 0) == SQLITE_NULL ? std::optional<std::string>() : text(row, 0);
        });
    }

    std::vector<std::string> players() {
        return rows_of<std::string>("SELECT name FROM players ORDER BY id",
                                    [](sqlite3_stmt* row) { return text(row, 0); });
    }

    fs::path home;
    std::string saved;
    bool had_saved = false;
};

// The words the result column must hold for each kind of answer.
const char* result_of(Answer answer) {
    switch (answer) {
    case Answer::right: return "richtig";
    case Answer::wrong: return "falsch";
    case Answer::escape: return "übersprungen";
    }
    return "";
}

// Two runs: a mixed run of 12 at level 2 and a lost one at level 1 (six wrong answers).
TEST_F(JournalTest, TheJournalHoldsExactlyTheTasksPlayedAndEachRun) {
    PlayerSession session;
    session.runs = 2;
    session.level = 2;
    session.difficulty = 3;
    // Nine right, two wrong and one skipped, the totals expected of the first run below.
    session.answers = {Answer::wrong, Answer::right, Answer::escape, Answer::right, Answer::right, Answer::right,
                       Answer::wrong, Answer::right, Answer::right, Answer::right, Answer::right, Answer::right};
    // Entries 12 to 17 of the list, the answers of the second run.
    for (int i = 0; i < 6; ++i) session.answers.push_back(Answer::wrong);
    // Changes the session between the runs, so the second is played at level 1, difficulty 1.
    session.after_run = [&] {
        session.level = 1;
        session.difficulty = 1;
    };
    const std::vector<Played> played = play("Anna", session);

    EXPECT_EQ(count_of(transcript(), " Hallo Anna!"), 1);
    EXPECT_EQ(count_of(transcript(), "Tagebuch ist aus"), 0);
    const std::vector<TaskRow> rows = tasks();
    ASSERT_EQ(rows.size(), played.size());
    // 12 tasks of the first run and 6 of the second, which was planned for 12 but ended with its
    // sixth wrong answer.
    ASSERT_EQ(rows.size(), 18u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].task_id, played[i].task_id);
        EXPECT_EQ(rows[i].level, i < 12 ? 2 : 1);
        EXPECT_EQ(rows[i].difficulty, i < 12 ? 3 : 1);
        EXPECT_EQ(rows[i].result, result_of(played[i].answer));
        EXPECT_EQ(rows[i].seconds, played[i].answer == Answer::wrong ? 7 : 3) << "3 s to answer, 4 s showing the solution";
        EXPECT_NE(rows[i].question.find_first_not_of(" \n"), std::string::npos);
        EXPECT_NE(transcript().find(rows[i].question), std::string::npos) << "the question as it was printed";
        EXPECT_EQ(rows[i].question.find("LSG"), std::string::npos) << "the question alone, no solution line";
        // The length of a time such as 2027-01-02 10:00:05.
        EXPECT_EQ(rows[i].played.size(), 19u);
    }
    const std::vector<RunRow> run_rows = runs();
    ASSERT_EQ(run_rows.size(), 2u);
    // 9 right, 2 wrong and 1 skipped make the 12. The skip was the third task, so the grade box
    // has long counted it as right: 9 + 1 = 10.
    EXPECT_EQ(run_rows[0].tasks, 12);
    EXPECT_EQ(run_rows[0].right, 9);
    EXPECT_EQ(run_rows[0].wrong, 2);
    EXPECT_EQ(run_rows[0].skipped, 1);
    EXPECT_EQ(run_rows[0].grade, "2");   // 10 of 12 as the grade box counts them
    EXPECT_EQ(run_rows[0].ended, "geschafft");
    EXPECT_EQ(run_rows[1].tasks, 6);
    EXPECT_EQ(run_rows[1].wrong, 6);
    // A lost run keeps an empty grade, and its planned count stays 12 although 6 tasks were
    // played.
    EXPECT_EQ(run_rows[1].grade, "");
    EXPECT_EQ(run_rows[1].ended, "game over");
    EXPECT_EQ(run_rows[1].planned, 12);
}

TEST_F(JournalTest, ALongFaultlessRunEndsAsChampion) {
    PlayerSession session;
    // No answers are listed, so session.rest gives all 20. A run of this length without a fault
    // ends as "champion", where the 12 tasks with mistakes above ended as "geschafft".
    session.task_count = 20;
    play("Ben", session);
    const std::vector<RunRow> run_rows = runs();
    ASSERT_EQ(run_rows.size(), 1u);
    EXPECT_EQ(run_rows[0].ended, "champion");
    EXPECT_EQ(run_rows[0].grade, "1");
}

// The stored grade is the one the box shows after the run's last task, also when that task was
// skipped (the box counts a skip as right only from the next task on).
TEST_F(JournalTest, TheStoredGradeIsTheGradeTheBoxShowsLast) {
    PlayerSession session;
    session.task_count = 6;
    session.answers = {Answer::right, Answer::right, Answer::right, Answer::right, Answer::right, Answer::escape};
    play("Cem", session);
    const std::vector<RunRow> run_rows = runs();
    ASSERT_EQ(run_rows.size(), 1u);
    EXPECT_EQ(run_rows[0].skipped, 1);
    // The skip was the sixth and last task, so no later task makes it count as right: 5 of 6, not
    // 6 of 6.
    EXPECT_EQ(run_rows[0].grade, grade_shown(5.0 / 6));
    // Guards the check above: if 5/6 and 1 gave the same grade, it would prove nothing.
    EXPECT_NE(run_rows[0].grade, grade_shown(1.0));
}

// The window closed while the fifth task waits: the four judged tasks are kept, the one on
// screen is not, and the run says it was broken off.
TEST_F(JournalTest, ClosingMidRunKeepsEveryJudgedTask) {
    PlayerSession session;
    session.answers = {Answer::right, Answer::wrong, Answer::right, Answer::right};
    session.before_pick = [&] {
        // Four picks are made and the fifth task waits. play() calls this hook before it notes the
        // task, finds the game no longer running and leaves the fifth out.
        if (session.picks == 4) close_program();
    };
    const std::vector<Played> played = play("Anna", session);
    const std::vector<TaskRow> rows = tasks();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].task_id, played[i].task_id);
    const std::vector<RunRow> run_rows = runs();
    ASSERT_EQ(run_rows.size(), 1u);
    EXPECT_EQ(run_rows[0].tasks, 4);
    EXPECT_EQ(run_rows[0].ended, "abgebrochen");
}

// Closed while the solution of a wrong answer is shown: that answer was judged and stays.
TEST_F(JournalTest, ClosingWhileAWrongAnswerIsShownKeepsIt) {
    PlayerSession session;
    session.answers = {Answer::right, Answer::wrong};
    set_wait_hook([](double seconds) {
        // The 4 s wait is the one that shows the solution after a wrong answer, so the program
        // closes right in it and at no other wait.
        if (seconds == 4) close_program();
    });
    play("Anna", session);
    // The hook is global; left in place it would close the program in the sessions that follow.
    set_wait_hook(nullptr);
    const std::vector<TaskRow> rows = tasks();
    // The right answer and the wrong one. The run was planned for more tasks, but none followed
    // the close.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].result, "falsch");
}

// Closed during the wait after the last task's wrong answer: every task was played.
TEST_F(JournalTest, ARunClosedAfterItsLastAnswerCountsAsPlayedToItsEnd) {
    PlayerSession session;
    session.task_count = 3;
    // The wrong answer comes last, so the 4 s wait in which the hook closes the program follows
    // the third and final task.
    session.answers = {Answer::right, Answer::right, Answer::wrong};
    set_wait_hook([](double seconds) {
        if (seconds == 4) close_program();
    });
    play("Anna", session);
    set_wait_hook(nullptr);
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0].tasks, 3);
    // "geschafft" and not "abgebrochen": what counts is that 3 of 3 tasks were judged, not that
    // the program was closed.
    EXPECT_EQ(runs()[0].ended, "geschafft");
}

TEST_F(JournalTest, ANameWithQuotesAndSqlIsStoredAsItStands) {
    // The apostrophe would end a string literal if the name were pasted into an SQL text, and what
    // follows would then run as a statement of its own.
    const char* name = "Bob'); DROP TABLE players;-- \"Ä\"";
    // Checked first, so that a refused name is not mistaken for a fault in storing it.
    ASSERT_TRUE(valid_player_name(name));
    PlayerSession session;
    session.task_count = 3;
    play(name, session);
    // This also shows that the players table still exists, since the query needs it.
    EXPECT_EQ(players(), std::vector<std::string>{name});
    EXPECT_EQ(tasks().size(), 3u);
    EXPECT_EQ(count_of(transcript(), std::string(" Hallo ") + name + "!"), 1);
}

TEST_F(JournalTest, ThePlayerIsKeptOnceOverSeveralGames) {
    for (int game_no = 0; game_no < 2; ++game_no) {
        // Resets the toolkit and the game but keeps the file, unlike start_afresh, so the second
        // game finds the first one's journal. Two games of two tasks give 4 tasks and 2 runs for
        // one player.
        testing_reset();
        reset_game();
        PlayerSession session;
        session.task_count = 2;
        play("Anna", session);
    }
    EXPECT_EQ(players(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(tasks().size(), 4u);
    EXPECT_EQ(runs().size(), 2u);
}

TEST_F(JournalTest, WithoutAPlayerNothingIsStored) {
    PlayerSession session;
    session.task_count = 3;
    play(nullptr, session);
    // Not even the folder is made, so playing without a name leaves no trace on disk.
    EXPECT_FALSE(fs::exists(home / "zifflor"));
    EXPECT_EQ(count_of(transcript(), "Hallo"), 0);
}

// ---------------------------------------------------------------- the answer given

// What the panel of a task offered, read from the game's own boxes before the pick: each box's
// text and the solution's.
struct Offered {
    std::vector<std::string> boxes;
    std::string solution;
};

std::string decimal_shown(double value) {
    char text[64];
    // The text comes back through a buffer; its leading blanks are cut so that the boxes and the
    // stored answers compare by their number alone.
    decimal_box_text(value, text, sizeof text);
    std::string shown = text;
    return shown.substr(shown.find_first_not_of(' '));
}

Offered offered_now() {
    // Works for the current task and must run while its boxes stand, before the pick. The layout
    // is asked first and the box kind only for a panel of numbers, so the order of the branches
    // matters.
    const int t = game.task_no;
    Offered offered;
    if (game.panel_layout == panel::flat_figures || game.panel_layout == panel::solids ||
        game.panel_layout == panel::angles_lines) {
        for (int j = 1; j <= 6; ++j) offered.boxes.push_back(figure_name_in_box(j));
        // For figures, and for the signs below, lsg is the number of the right box and not a
        // value, so it goes through the same lookup as the boxes.
        offered.solution = figure_name_in_box(game.lsg[t]);
    } else if (game.panel_layout != panel::numbers) {
        // The sign panels differ in size; the loop ends at the first box for which sign_in_box
        // gives null.
        for (int j = 1; sign_in_box(game.panel_layout, j); ++j) offered.boxes.push_back(sign_in_box(game.panel_layout, j));
        offered.solution = sign_in_box(game.panel_layout, game.lsg[t]);
    } else if (game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole) {
        for (int j = 1; j <= boxes_in_use(); ++j) offered.boxes.push_back(decimal_shown(game.candidates_real[t][j]));
        offered.solution = decimal_shown(game.lsg_real[t]);
    } else if (game.box_kind == boxes::two_rows) {
        // A pair takes one value from each row, and a wrong pick may combine them freely, so every
        // combination is listed: six boxes in a row would give 36 texts.
        for (int j = 1; j <= boxes_in_use(); ++j)
            for (int k = 1; k <= boxes_in_use(); ++k)
                offered.boxes.push_back(std::to_string(game.candidates[t][j]) + " ; " +
                                        std::to_string(game.candidates2[t][k]));
        offered.solution = std::to_string(game.lsg[t]) + " ; " + std::to_string(game.lsg2[t]);
    } else {
        for (int j = 1; j <= boxes_in_use(); ++j) offered.boxes.push_back(std::to_string(game.candidates[t][j]));
        offered.solution = std::to_string(game.lsg[t]);
    }
    return offered;
}

// A right pick stores the solution's box, a wrong one another box the panel showed, a skip none:
// numbers, signs, decimals, both values of a pair, and the figure's name.
TEST_F(JournalTest, EachJudgedTaskStoresTheAnswerAsItsBoxShowedIt) {
    struct Cell {
        int level, difficulty;
        const char* what;
    };
    const Cell cells[] = {{1, 1, "numbers"}, {7, 1, "signs"}, {7, 2, "two values"}, {9, 1, "decimals"},
                          {11, 1, "figures"}, {11, 3, "angles and lines"}};
    // Covers both a wrong and a right answer on either side of the skip, so an answer left over
    // from an earlier task would show.
    const std::vector<Answer> given = {Answer::wrong, Answer::right, Answer::escape, Answer::wrong, Answer::right};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.what);
        PlayerSession session = fresh_session(cell.level, cell.difficulty, 1, static_cast<int>(given.size()), given);
        session.second_row_first = true;
        std::vector<Offered> offered;
        session.before_pick = [&] {
            // Notes each task once, before its first pick. At task 3 two entries exist and 2 < 3
            // lets the third in; after that 3 < 3 holds it back.
            if (is_running() && game.picks == 0 && offered.size() < static_cast<size_t>(game.task_no))
                offered.push_back(offered_now());
        };
        if (cell.level == 7 && cell.difficulty == 2) {
            // Each task takes two picks: the answers go to the tasks, one answer for both.
            session.answers = {Answer::wrong, Answer::wrong, Answer::right, Answer::right, Answer::escape,
                               Answer::wrong, Answer::wrong, Answer::right, Answer::right};
        }
        play("Anna", session);
        const std::vector<std::optional<std::string>> stored = answers();
        // One row per task, also for the cell with two picks a task. Both sizes are asserted
        // because the loop below indexes both lists.
        ASSERT_EQ(stored.size(), given.size());
        ASSERT_EQ(offered.size(), given.size());
        for (size_t i = 0; i < given.size(); ++i) {
            SCOPED_TRACE(i);
            const Offered& panel = offered[i];
            if (given[i] == Answer::escape) {
                EXPECT_FALSE(stored[i].has_value()) << *stored[i];
                continue;
            }
            ASSERT_TRUE(stored[i].has_value());
            if (given[i] == Answer::right) {
                EXPECT_EQ(*stored[i], panel.solution);
            } else {
                EXPECT_NE(*stored[i], panel.solution);
                // Being different from the solution is not enough: the text must be one that the
                // panel really showed.
                EXPECT_NE(std::find(panel.boxes.begin(), panel.boxes.end(), *stored[i]), panel.boxes.end())
                    << *stored[i] << " is the text of a box shown";
            }
        }
    }
}

// ---------------------------------------------------------------- two programs at once

// Another program holds the journal from one pick on: over two tasks, over a run's end, or past
// the game's end. What found it held is written with the next task, in order and nothing lost,
// without a word; only a lock that outlasts the game turns the journal off, said once.
TEST_F(JournalTest, WhatFindsTheJournalLockedIsWrittenLaterOrTheGameSaysSo) {
    // The numbers of a case count picks already answered, as session.picks does.
    struct LockCase {
        const char* what;
        int runs, task_count;
        std::vector<Answer> answers;
        int held_from, released_at;       // picks answered; 0: never released
        size_t rows_kept;
        int said_off;
    };
    // In the first case the lock is taken after task 1 and released before task 4, so tasks 2 and
    // 3 wait and all 5 rows are kept. In the second it spans picks 1 to 4 and with them the end of
    // the first run after task 3. In the third it is never released, so the row of task 1 is all
    // that stays.
    const LockCase cases[] = {
        {"over two tasks", 1, 5, {Answer::right, Answer::wrong, Answer::right, Answer::escape, Answer::right}, 1, 3, 5, 0},
        {"over a run's end", 2, 3, {Answer::right, Answer::wrong, Answer::right, Answer::right, Answer::escape}, 1, 4, 6, 0},
        {"past the game's end", 1, 3, {}, 1, 0, 1, 1},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSession session = fresh_session(1, 1, c.runs, c.task_count, c.answers);
        sqlite3* other = nullptr;
        session.before_pick = [&] {
            // The first task is already stored by now. The check on other keeps the hook from
            // opening a second connection.
            if (session.picks == c.held_from && !other) {
                ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
                // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
                ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            }
            // A released_at of 0 never matches here: before the first pick the lock has not been
            // taken, so other is still null.
            if (session.picks == c.released_at && other) {
                sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close(other);
                other = nullptr;
            }
        };
        const std::vector<Played> played = play("Anna", session);
        // Lets go of the lock that the third case still holds, before tasks() reads the file. In
        // the other cases other is null again and there is nothing to close.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(played.size(), static_cast<size_t>(c.runs * c.task_count)) << "every run was played";
        EXPECT_EQ(count_of(transcript(), "Das Tagebuch ist aus: ein anderes Programm benutzt es gerade."), c.said_off)
            << transcript();
        const std::vector<TaskRow> rows = tasks();
        ASSERT_EQ(rows.size(), c.rows_kept);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Matching row i with the i-th task played shows that what had to wait was written in
            // its place and not behind later tasks.
            EXPECT_EQ(rows[i].task_id, played[i].task_id);
            EXPECT_EQ(rows[i].result, result_of(played[i].answer));
        }
        // With the journal turned off, the end of the run was not stored, so there are no run
        // totals to compare.
        if (c.said_off) continue;
        const std::vector<RunRow> run_rows = runs();
        ASSERT_EQ(run_rows.size(), static_cast<size_t>(c.runs));
        for (int r = 0; r < c.runs; ++r) {
            int wrong = 0, skipped = 0;
            // Run r owns the entries from r * task_count on: with 3 tasks a run, the second has 3
            // to 5. This works because tasks of level 1 take one pick each.
            for (int k = r * c.task_count; k < (r + 1) * c.task_count; ++k) {
                wrong += played[static_cast<size_t>(k)].answer == Answer::wrong;
                skipped += played[static_cast<size_t>(k)].answer == Answer::escape;
            }
            EXPECT_EQ(run_rows[r].tasks, c.task_count);
            EXPECT_EQ(run_rows[r].wrong, wrong);
            EXPECT_EQ(run_rows[r].skipped, skipped);
            EXPECT_EQ(run_rows[r].ended, "geschafft");
        }
    }
}

// ---------------------------------------------------------------- what is left alone

// Each kind of database the game must not write; the game plays its run all the same.
struct Untouchable {
    // make leaves the database in its state before the game starts, and release undoes what make
    // still holds open. Both are plain function pointers, so the lambdas in the table cannot
    // capture.
    const char* name;
    void (*make)(const fs::path& file);
    void (*release)();
};

// Global, because make opens it and release closes it, and neither can carry it along.
sqlite3* holder = nullptr;   // a second program holding the database locked

void write_file(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Makes a small database with a players table and the given number in user_version, the field
// SQLite leaves to programs for their own use. With 0, its default, the file does not claim to be
// a journal.
void make_journal(const fs::path& file, int version) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string sql = "CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT); PRAGMA user_version=" +
                            std::to_string(version);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const Untouchable untouchables[] = {
    {"locked",
     [](const fs::path& file) {
         make_journal(file, 1);
         sqlite3_open(file.c_str(), &holder);
         // EXCLUSIVE keeps other connections from reading as well as from writing, so the game
         // meets the lock as soon as it looks into the file.
         sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
     },
     [] {
         sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
         sqlite3_close(holder);
         holder = nullptr;
     }},
    {"corrupt", [](const fs::path& file) { write_file(file, "SQLite format 3\0 this is not what it claims" + std::string(3000, 'x')); },
     [] {}},
    {"truncated",
     [](const fs::path& file) {
         make_journal(file, 1);
         // Cuts the file inside its content: 8192 bytes would become 4196. The header stays whole
         // and still names the old size.
         fs::resize_file(file, fs::file_size(file) / 2 + 100);
     },
     [] {}},
    {"read-only",
     [](const fs::path& file) {
         make_journal(file, 1);
         // Taken away after make_journal, which has to write the file first.
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     [] {}},
    {"of a newer version", [](const fs::path& file) { make_journal(file, journal_version + 1); }, [] {}},
    {"of another program", [](const fs::path& file) { make_journal(file, 0); }, [] {}},
    {"of another program, bearing the first version",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // The version number fits but the tables do not, so the number alone must not make the
         // game take the file for its own.
         sqlite3_exec(db, "CREATE TABLE notes(x); PRAGMA user_version=1", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     },
     [] {}},
};

TEST_F(JournalTest, ADatabaseItMustNotWriteIsLeftAsItIsAndTheGamePlays) {
    for (const Untouchable& kind : untouchables) {
        SCOPED_TRACE(kind.name);
        start_afresh();
        kind.make(file());
        // Read after make and before the game, so it is the state the game finds.
        const std::string before = file_bytes(file());
        PlayerSession session;
        session.task_count = 5;
        const std::vector<Played> played = play("Anna", session);
        // Released before the checks, so that the next round can remove the folder and build its
        // own database.
        kind.release();
        EXPECT_EQ(played.size(), 5u) << "the run was played";
        EXPECT_EQ(count_of(transcript(), "neu starten ?"), 1);
        EXPECT_EQ(count_of(transcript(), "Das Tagebuch ist aus"), 1) << transcript();
        // Compared inside EXPECT_TRUE so that a failure does not print two whole databases.
        EXPECT_TRUE(file_bytes(file()) == before) << "the file is byte for byte as it was";
        // SQLite keeps these files beside a database while it writes; finding neither shows that
        // no write was begun and left behind.
        EXPECT_FALSE(fs::exists(file().string() + "-wal"));
        EXPECT_FALSE(fs::exists(file().string() + "-journal"));
    }
}

// Without a home or a data folder there is no place for a journal: the game and the report say
// what is missing.
TEST_F(JournalTest, WithoutHomeOrDataHomeTheJournalIsOffAndWhatIsMissingIsNamed) {
    const char* old_home = std::getenv("HOME");
    // Copied before unsetenv, which may invalidate the pointer. TearDown puts back XDG_DATA_HOME
    // but not HOME, so this test restores HOME itself, right after the session.
    const std::string kept_home = old_home ? old_home : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    PlayerSession session;
    session.task_count = 5;
    EXPECT_EQ(play("Anna", session).size(), 5u);
    if (old_home) setenv("HOME", kept_home.c_str(), 1);
    EXPECT_EQ(count_of(transcript(), std::string("Das Tagebuch ist aus: ") + journal_file_unknown + "."), 1)
        << transcript();
    // The report runs as a program of its own, and the two -u options take both variables out of
    // its environment, whatever this process has set again by then.
    const Outcome report = run_program("--bericht --spieler Anna --csv anna.csv", "-u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(report.exit_code, 1);
    EXPECT_EQ(report.err, std::string("zifflor: für Anna gibt es kein Tagebuch (") + journal_file_unknown + ")\n");
    EXPECT_NE(std::string(journal_file_unknown).find("HOME"), std::string::npos);
    EXPECT_NE(std::string(journal_file_unknown).find("XDG_DATA_HOME"), std::string::npos);
}

// ---------------------------------------------------------------- names

TEST(PlayerName, OneToFortyCharactersOfAnyKindButControlCharacters) {
    // 40 characters but 80 bytes in UTF-8, so a limit that counted bytes would refuse this name.
    const std::string forty_umlauts = [] {
        std::string text;
        for (int i = 0; i < 40; ++i) text += "ä";
        return text;
    }();
    struct Case {
        std::string name;
        bool valid;
    };
    // The limit is tried on both sides, 40 and 41, with one-byte and with two-byte characters. The
    // entries in \x are raw bytes, because broken UTF-8 cannot be written as ordinary characters.
    const Case cases[] = {
        {"A", true},
        {"Anna-Lena", true},
        {"Jan Ole", true},
        {"Zoë", true},
        {"小明", true},
        {forty_umlauts, true},
        {forty_umlauts + "a", false},
        {std::string(40, 'x'), true},
        {std::string(41, 'x'), false},
        {"", false},
        {"   ", false},
        {"Anna\n", false},
        {"Tab\tName", false},
        {"\x7f", false},
        {"\xc3", false},            // a sequence cut short
        {"\xc0\xaf", false},        // an overlong slash
        {"\xed\xa0\x80", false},    // half of a surrogate pair
        {"\xc2\x85", false},        // a C1 control character
        {"\u202e", false},          // a direction override alone
        {"\u200b\ufeff", false},    // zero-width characters alone
        {"Anna\u2066", false},      // a direction isolate
        {"Anna\u00a0Lena", true},   // a blank that does not break
    };
    for (const Case& c : cases) EXPECT_EQ(valid_player_name(c.name.c_str()), c.valid) << c.name;
}

}  // namespace
