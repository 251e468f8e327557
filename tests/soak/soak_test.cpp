// Every level and difficulty played many times by a bot through the window, the way children
// play: runs of 1 to 24 tasks, right, wrong and skipped answers mixed, two-value tasks picked in
// both orders, the sound on and off. After every task the bot checks what the screen offers:
// the solution among the boxes (for figure tasks the asked figure in box lsg), rows in which no
// two boxes read the same, a two-value task's own pair judged right, and the solution lines
// the run prints agreeing with what it stored. ZIFFLOR_SOAK_TASKS sets the tasks per level and
// difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "state/game_state.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

const fs::path built_data = ZIFFLOR_DATA_DIR;

struct Cell {
    int level, difficulty;
};

void PrintTo(const Cell& c, std::ostream* os) { *os << c.level << "/" << c.difficulty; }

std::vector<Cell> every_cell() {
    std::vector<Cell> cells;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) cells.push_back({level, difficulty});
    return cells;
}

int tasks_per_cell() {
    const char* wanted = std::getenv("ZIFFLOR_SOAK_TASKS");
    return wanted ? std::max(1, std::atoi(wanted)) : 2800;
}

// What the bot counted over one cell.
struct Tally {
    long tasks = 0;
    long rows = 0;                    // candidate rows looked at
    long rows_with_duplicates = 0;    // rows in which two boxes read the same: each a failure
    long solution_lines = 0;          // solution lines read back and compared
};

// What a box reads: a number its digits, a decimal what the panel prints for it.
std::string shown(int value) { return std::to_string(value); }

std::string shown(double value) {
    char text[64];
    decimal_box_text(value, text, sizeof text);
    return text;
}

template <typename Value>
std::vector<std::string> row_texts(const Value* row, int n) {
    std::vector<std::string> texts;
    for (int j = 1; j <= n; ++j) texts.push_back(shown(row[j]));
    return texts;
}

std::string listed(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) list += "[" + text + "]";
    return list;
}

// The row offers the solution's text once and no text twice; a twin is a failure and counted.
template <typename Value>
void check_row(const Value* row, int n, Value solution, Tally& tally) {
    const std::vector<std::string> texts = row_texts(row, n);
    const std::string wanted = shown(solution);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), wanted), 1) << wanted << " in " << listed(texts);
    ++tally.rows;
    const std::set<std::string> distinct(texts.begin(), texts.end());
    if (distinct.size() != texts.size()) {
        ++tally.rows_with_duplicates;
        ADD_FAILURE() << "two boxes read the same: " << listed(texts);
    }
}

bool is_figure_panel() {
    return game.panel_layout == panel::flat_figures || game.panel_layout == panel::solids ||
           game.panel_layout == panel::angles_lines;
}

// The panel now on screen offers the task's solution once; its rows are counted.
void check_panel(Tally& tally) {
    const int t = game.task_no;
    const int n = std::clamp(game.box_count, 1, max_slots);
    SCOPED_TRACE(testing::Message() << "task " << game.current_task << " lsg " << game.lsg[t]);
    if (is_figure_panel()) {
        ASSERT_GE(game.lsg[t], 1);
        ASSERT_LE(game.lsg[t], 6);
        EXPECT_EQ(figure_kind_in_box(game.lsg[t]), asked_figure_kind()) << "the asked figure in box lsg";
        return;
    }
    if (game.panel_layout == panel::comparison) {
        EXPECT_TRUE(game.lsg[t] >= 1 && game.lsg[t] <= 3);
        return;
    }
    if (game.panel_layout == panel::operators) {
        EXPECT_TRUE(game.lsg[t] >= 1 && game.lsg[t] <= 4);
        return;
    }
    if (game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole) {
        check_row(game.candidates_real[t], n, game.lsg_real[t], tally);
        return;
    }
    check_row(game.candidates[t], n, game.lsg[t], tally);
    if (game.box_kind == boxes::two_rows) {
        check_row(game.candidates2[t], n, game.lsg2[t], tally);
        EXPECT_EQ(pair_gives_target(game.lsg[t], game.lsg2[t]), 1)
            << game.lsg[t] << " and " << game.lsg2[t] << " by Operant " << to_int(game.Operant) << " for " << game.lsg3[t];
    }
}

// What a task's solution line and wrong-answer message state, read back from what the
// terminal got while the task was played, against what the task stored.
struct Stored {
    int task_no = 0;
    int lsg = 0, lsg2 = 0;
    double lsg_real = 0;
    bool figure = false, sign_panel = false;
};

Stored stored_now() {
    const int t = game.task_no;
    return {t, game.lsg[t], game.lsg2[t], game.lsg_real[t], is_figure_panel(),
            game.panel_layout == panel::comparison || game.panel_layout == panel::operators};
}

// The rest of the line from at on.
std::string line_from(const std::string& said, size_t at) {
    const size_t end = said.find('\n', at);
    return said.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void check_said(const std::string& said, const Stored& task, Tally& tally) {
    for (size_t at = said.find("LSG = "); at != std::string::npos; at = said.find("LSG = ", at + 1)) {
        const std::string line = line_from(said, at + 6);
        int first = 0, second = 0;
        double real = 0;
        ++tally.solution_lines;
        if (std::sscanf(line.c_str(), "%d ; %d", &first, &second) == 2) {
            EXPECT_EQ(first, task.lsg) << line;
            EXPECT_EQ(second, task.lsg2) << line;
        } else if (line.find('.') != std::string::npos) {
            ASSERT_EQ(std::sscanf(line.c_str(), "%lf", &real), 1) << line;
            EXPECT_NEAR(real, task.lsg_real, 0.0005) << line;
        } else {
            ASSERT_EQ(std::sscanf(line.c_str(), "%d", &first), 1) << line;
            EXPECT_EQ(first, task.lsg) << line;
        }
    }
    const std::string wrong = "Lösung war : ";
    for (size_t at = said.find(wrong); at != std::string::npos; at = said.find(wrong, at + 1)) {
        const std::string line = line_from(said, at + wrong.size());
        double value = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf", &value), 1) << line;
        if (line.find('.') != std::string::npos) {
            EXPECT_NEAR(value, task.lsg_real, 0.0000005) << line;
        } else {
            EXPECT_EQ(static_cast<int>(value), task.lsg) << line;
        }
    }
}

class Soak : public testing::TestWithParam<Cell> {
protected:
    void SetUp() override {
        previous = fs::current_path();
        if (fs::is_directory(built_data / "sound")) fs::current_path(built_data);
    }
    void TearDown() override { fs::current_path(previous); }
    fs::path previous;
};

TEST_P(Soak, EveryTaskOffersItsSolutionAndStatesIt) {
    const Cell cell = GetParam();
    std::mt19937 bot(static_cast<unsigned>(cell.level * 100 + cell.difficulty));
    Tally tally;
    const int target = tasks_per_cell();
    while (tally.tasks < target) {
        testing_reset();
        reset_game();
        PlayerSession session;
        session.level = cell.level;
        session.difficulty = cell.difficulty;
        session.task_count = 1 + static_cast<int>(bot() % 24);
        session.runs = 1 + static_cast<int>(bot() % 3);
        session.second_row_first = bot() % 2 == 0;
        for (int k = 0; k < 200; ++k) {
            const unsigned roll = bot() % 20;
            session.answers.push_back(roll < 12 ? Answer::right : roll < 17 ? Answer::wrong : Answer::escape);
        }
        const bool sound = bot() % 4 == 0;
        const double clock_shift = static_cast<double>(bot() % 100000) / 7.0;
        session.before_start = [&] {
            game.sound_on = sound ? 1 : -1;
            advance_clock(clock_shift);  // every START seeds the generator from the clock
        };
        // One check per task, at its first pick; the task before is read back then.
        int checked_run = -1, checked_task = 0;
        size_t said_from = 0;
        Stored last;
        const auto finish_task = [&] {
            const std::string said = transcript();
            if (checked_task != 0) check_said(said.substr(said_from), last, tally);
            said_from = said.size();
        };
        session.before_pick = [&] {
            if (session.runs_done == checked_run && game.task_no == checked_task) return;
            finish_task();
            checked_run = session.runs_done;
            checked_task = game.task_no;
            check_panel(tally);
            last = stored_now();
            ++tally.tasks;
        };
        session.after_run = [&] {
            finish_task();
            checked_task = 0;
        };
        play_session(session);
        if (testing::Test::HasFailure()) break;
    }
    std::printf("soak %d/%d: %ld tasks, %ld rows, %ld with two equal boxes (%.2f%%), %ld solution lines\n",
                cell.level, cell.difficulty, tally.tasks, tally.rows, tally.rows_with_duplicates,
                tally.rows ? 100.0 * tally.rows_with_duplicates / tally.rows : 0.0, tally.solution_lines);
    EXPECT_GE(tally.tasks, target);
}

INSTANTIATE_TEST_SUITE_P(EveryCell, Soak, testing::ValuesIn(every_cell()),
                         [](const testing::TestParamInfo<Cell>& info) {
                             return "level_" + std::to_string(info.param.level) + "_" +
                                    std::to_string(info.param.difficulty);
                         });

}  // namespace
