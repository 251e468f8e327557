// zifflor --catalogue: every level and difficulty with its title, and each of the 353 task types
// with its title and an example question that a real run asks with the same draws.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/program.h"
#include "run/run.h"
#include "state/game_state.h"
#include "support/first_task.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"

namespace {

// The listing's JSON strings hold escaped quotes, backslashes and \uXXXX controls only.
std::string unescaped(const std::string& text) {
    // Turns a JSON string's content back into plain text. Its input was matched by json_text,
    // which takes a backslash only together with the character after it, so there is always one to
    // read.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
        } else if (text[++i] == 'u') {
            // Four hex digits follow the u. One char is enough because only control characters are
            // written this way; the digits are then skipped so that they are not copied as text.
            out += static_cast<char>(std::stoi(text.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            // Apart from n, an escaped character stands for itself, which covers the quote and the
            // backslash.
            out += text[i] == 'n' ? '\n' : text[i];
        }
    }
    return out;
}

// Filled by position in read_listing, so the order of the fields here must match the braces there.
struct Listed {
    int level = 0, stufe = 0;
    std::string title;
    struct Type {
        int id;
        std::string title, example;
    };
    std::vector<Type> types;
};

// A backslash always takes the next character with it, so an escaped quote does not end the
// string. The raw string needs its own delimiter because the pattern itself contains a bracket
// followed by a quote.
const char* const json_text = R"re("((?:[^"\\]|\\.)*)")re";

// One line per cell: {"level":L,"stufe":S,"title":"…","types":[{"id":…,"title":"…","example":"…"},…]}
std::vector<Listed> read_listing(const std::string& out) {
    // The groups are level, stufe, title and the whole inside of the types list. The comma at the
    // end is optional because the last cell has none.
    const std::regex cell(std::string(R"(^\{"level":(\d+),"stufe":(\d+),"title":)") + json_text +
                          R"(,"types":\[(.*)\]\},?$)");
    const std::regex type(std::string(R"(\{"id":(\d+),"title":)") + json_text + R"(,"example":)" +
                          json_text + R"(\})");
    std::vector<Listed> cells;
    // Skips the opening bracket's line. Without any newline find gives npos, npos + 1 is 0, and
    // the loop ends at once with no cells.
    size_t start = out.find('\n') + 1;
    for (size_t end = out.find('\n', start); end != std::string::npos; end = out.find('\n', start = end + 1)) {
        const std::string line = out.substr(start, end - start);
        std::smatch m;
        // The closing bracket is passed over here. A badly formed cell is dropped in the same way
        // and shows up as a wrong number of cells in the test below.
        if (!std::regex_match(line, m, cell)) continue;
        Listed listed{std::stoi(m[1]), std::stoi(m[2]), unescaped(m[3]), {}};
        // A named copy, because the regex iterator keeps pointing into the string it searches; a
        // temporary would be gone during the loop.
        const std::string types = m[4];
        for (std::sregex_iterator t(types.begin(), types.end(), type), none; t != none; ++t)
            listed.types.push_back({std::stoi((*t)[1]), unescaped((*t)[2]), unescaped((*t)[3])});
        cells.push_back(listed);
    }
    return cells;
}

class CatalogueListing : public ::testing::Test {
protected:
    // The listing is made once and shared by the suite's tests, which only read it, so none of
    // them depends on another.
    static void SetUpTestSuite() { run = new Outcome(run_program("--catalogue")); }
    static void TearDownTestSuite() { delete run; }
    static Outcome* run;
};
Outcome* CatalogueListing::run = nullptr;

TEST_F(CatalogueListing, IsAJsonListOfTheThirtySixCells) {
    ASSERT_EQ(run->exit_code, 0) << run->err;
    EXPECT_EQ(run->err, "");
    EXPECT_TRUE(run->out.starts_with("[\n{\"level\":1,\"stufe\":1,"));
    EXPECT_TRUE(run->out.ends_with("\"}]}\n]\n"));
    const std::vector<Listed> cells = read_listing(run->out);
    // This has to be an ASSERT: the loop below indexes cells without checking and must not run on
    // a shorter list. It also fixes the order, all difficulties of one level before the next
    // level.
    ASSERT_EQ(cells.size(), 36u);
    size_t k = 0;
    for (int level = 1; level <= max_level; ++level)
        for (int stufe = 1; stufe <= max_difficulty; ++stufe, ++k) {
            EXPECT_EQ(cells[k].level, level);
            EXPECT_EQ(cells[k].stufe, stufe);
            EXPECT_EQ(cells[k].title, cell_title(level, stufe));
        }
}

TEST_F(CatalogueListing, HoldsEveryTaskTypeWithItsTitleInItsCell) {
    // A set counts a repeated id once, so reaching catalogue_task_types means that many different
    // types were listed.
    std::set<int> listed;
    for (const Listed& cell : read_listing(run->out))
        for (size_t n = 1; n <= cell.types.size(); ++n) {
            const Listed::Type& type = cell.types[n - 1];
            // The id is built from the cell and the place in its list, counted from 1: level 7,
            // stufe 3, eighteenth type gives 7318. A gap or a swap within a cell fails here.
            EXPECT_EQ(type.id, cell.level * 1000 + cell.stufe * 100 + static_cast<int>(n));
            EXPECT_TRUE(task_type_exists(type.id)) << type.id;
            EXPECT_EQ(type.title, task_type_title(type.id));
            EXPECT_FALSE(type.example.empty()) << type.id;
            listed.insert(type.id);
        }
    EXPECT_EQ(listed.size(), std::size_t(catalogue_task_types));
    for (int id : {1101, 7318, 10104, 11227, 12321}) EXPECT_EQ(listed.count(id), 1u) << id;
}

// The example of type id is what a training run asks as its first task of that type when its
// generator gives the values that start from the seed id.
TEST_F(CatalogueListing, EveryExampleIsTheQuestionARunAsksWithTheSameDraws) {
    for (const Listed& cell : read_listing(run->out))
        for (const Listed::Type& type : cell.types) {
            SCOPED_TRACE(type.id);
            // The id doubles as the seed, so each example can be repeated on its own, whichever
            // types were listed before it.
            const std::vector<int> draws = draws_from_seed(static_cast<unsigned>(type.id), 400);
            EXPECT_EQ(type.example, one_line(first_task_of_a_run(type.id, draws).c_str()));
        }
}

// Compares a second listing with the shared one character by character, so an example that
// depended on anything but its id would show up.
TEST_F(CatalogueListing, IsTheSameEveryTime) {
    EXPECT_EQ(run_program("--catalogue").out, run->out);
}

// Combined with any of these options, in either order, the command must fail with code 2, print
// nothing to the normal output and explain itself in the error text.
TEST(CatalogueCommand, StandsAlone) {
    for (const char* line : {"--catalogue --preview 1101", "--preview 1101 --catalogue", "--catalogue --random 5",
                             "--catalogue --png x.png", "--catalogue --task-no 2",
                             "--catalogue --spieler Anna", "--bericht --spieler Anna --catalogue"}) {
        const Outcome run = run_program(line);
        EXPECT_EQ(run.exit_code, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        EXPECT_TRUE(run.err.starts_with("zifflor: ")) << line << ": " << run.err;
    }
    const Outcome help = run_program("--help");
    EXPECT_NE(help.out.find("zifflor --catalogue"), std::string::npos);
    EXPECT_NE(help.out.find("--catalogue "), std::string::npos);
}

// Every run of blanks, tabs and line ends becomes one blank, and those at the start and end
// vanish, so text made only of them becomes empty. Letters outside ASCII pass through unchanged.
TEST(OneLine, JoinsThePrintedLinesWithSingleBlanks) {
    EXPECT_EQ(one_line(""), "");
    EXPECT_EQ(one_line("\n\n\n  \n "), "");
    EXPECT_EQ(one_line("\n\n\n 3   +   4  = ??    "), "3 + 4 = ??");
    EXPECT_EQ(one_line("\n\n\n Jan hat\n 3 Äpfel.\t\r\n Wie viele ? "), "Jan hat 3 Äpfel. Wie viele ?");
}

}  // namespace
