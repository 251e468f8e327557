// The preview makes a task exactly as a run makes its first task: the same draws give the same
// question, solutions, presentation and candidate rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/program.h"
#include "media/spoken_german.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "shell/shell.h"
#include "support/first_task.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace {

// ---- reading the preview's JSON back

std::string json_string(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":\"");
    if (at == std::string::npos) return "<missing>";
    std::string text;
    // The skipped text is the key plus three quotes and a colon, so "question" moves at by 12,
    // onto the first character of the value.
    for (at += key.size() + 4; at < json.size() && json[at] != '"'; ++at) {
        if (json[at] != '\\') {
            text += json[at];
            continue;
        }
        // Stepping past the backslash here keeps an escaped quote from being taken for the end of
        // the string.
        const char escaped = json[++at];
        if (escaped == 'n') text += '\n';
        else if (escaped == 'u') {
            text += static_cast<char>(std::strtol(json.substr(at + 1, 4).c_str(), nullptr, 16));
            at += 4;
        } else text += escaped;
    }
    return text;
}

double json_number(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":");
    // A missing key gives -999999, which differs from the -1000000 that lsg2 can hold, so the two
    // are not confused.
    return at == std::string::npos ? -999999 : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

std::vector<double> json_row(const std::string& json, const std::string& key) {
    std::vector<double> row;
    size_t at = json.find("\"" + key + "\":[");
    if (at == std::string::npos) return row;
    const char* p = json.c_str() + at + key.size() + 4;
    while (*p != ']' && *p != '\0') {
        char* end = nullptr;
        row.push_back(std::strtod(p, &end));
        // From "2,5]" strtod takes 2 and stops at the comma, which is skipped; after 5 it stops at
        // the bracket, which ends the loop.
        p = *end == ',' ? end + 1 : end;
    }
    return row;
}

template <typename Value>
std::vector<double> row_of(const Value* row) {
    // The game's rows are read from index 1: with a box_count of 6 this copies entries 1 to 6. It
    // relies on game being filled already, and gives doubles so that whole and real rows compare
    // alike with json_row.
    return std::vector<double>(row + 1, row + 1 + game.box_count);
}

std::string joined(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

TEST(PreviewAndRun, TheSameDrawsMakeTheSameTask) {
    const struct {
        int id;
        std::vector<int> draws;
    } cases[] = {
        {1201, {5, 7, 3, 9, 11, 2, 4}},        // counters, the spread row sorted
        {3303, {2, 6, 6, 1, 4, 8, 1, 5, 9}},   // a redraw
        {7201, {5, 7, 9, 9, 9, 3, 3}},         // two rows
        {8105, {4, 4, 1}},                     // the comparison panel
        {9105, {3, 12, 8, 1, 5, 7}},           // decimals
        {10104, {1, 2, 3, 4, 5, 6, 7, 8}},     // the digit task
        {11101, {2, 4, 1, 0, 2, 1, 3, 2}},     // figure boxes
        {12213, {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4, 6}},  // the die
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Enough values for the candidates and the shuffle too, so that neither side's own seed
        // comes into play.
        std::vector<int> draws = c.draws;
        // The remainder keeps each value within 0 to 32767, as --random refuses larger ones such
        // as 40000. For 1201, k = 1 gives 9120 and k = 4 gives 32877, which wraps to 109.
        for (int k = 0; k < 80; ++k) draws.push_back((k * 7919 + c.id) % 32768);
        const Outcome preview = run_program("--preview " + std::to_string(c.id) + " --random " + joined(draws));
        ASSERT_EQ(preview.exit_code, 0) << preview.err;
        const std::string json = preview.out;
        // This fills the global game in the test's own process, so it must come before every
        // comparison with game below.
        const std::string run_said = first_task_of_a_run(c.id, draws);
        const std::string question = json_string(json, "question");
        // The run may say more after the question, so only the beginning is compared.
        EXPECT_EQ(run_said.substr(0, question.size()), question);
        EXPECT_EQ(json_string(json, "spoken"), spoken_german(question));
        const int t = 1;
        EXPECT_EQ(json_number(json, "lsg"), game.lsg[t]);
        EXPECT_EQ(json_number(json, "lsg2"), game.lsg2[t]);
        // Compared without tolerance, so the printed number must read back as exactly the value in
        // game.
        EXPECT_EQ(json_number(json, "lsg_real"), game.lsg_real[t]);
        EXPECT_EQ(json_number(json, "box_kind"), to_int(game.box_kind));
        EXPECT_EQ(json_number(json, "panel_layout"), to_int(game.panel_layout));
        EXPECT_EQ(json_number(json, "box_count"), game.box_count);
        EXPECT_EQ(json_row(json, "candidates"), row_of(game.candidates[t]));
        EXPECT_EQ(json_row(json, "candidates2"), row_of(game.candidates2[t]));
        EXPECT_EQ(json_row(json, "candidates_real"), row_of(game.candidates_real[t]));
    }
}

}  // namespace
