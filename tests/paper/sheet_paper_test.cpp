// Sheets as a German teacher reads them, made as the parents' window makes them: every key line
// written exactly as one of its task's boxes reads, no decimal point anywhere on the paper, the
// heading naming the cell's title, and every enabled type once before any comes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/pdf_text.h"
#include "journal/records.h"
#include "paper/paper.h"
#include "run/run.h"
#include "state/game_state.h"
#include "support/text.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

std::string temp_path(const std::string& name) { return ::testing::TempDir() + name; }

struct PrintedTask {
    std::vector<std::string> lines;   // after its number
    std::string question;             // its lines but the boxes
    std::set<std::string> boxes;      // what its boxes read (a figure box: its number)
    std::set<std::string> first_row, second_row;
};

struct PrintedSheet {
    std::string text;                 // every page
    std::vector<std::string> heading_lines;  // the first page's first lines
    std::map<int, PrintedTask> tasks;
    std::map<int, std::string> key;   // what follows "Lösung: "
};

std::set<std::string> words_of(const std::string& line) {
    std::set<std::string> words;
    std::stringstream in(line);
    for (std::string word; in >> word;) words.insert(word);
    return words;
}

// The sheet read back: the tasks by their numbers, each with the lines that are its boxes
// (nothing but values or signs, a row of two values named by its caption), and the key.
PrintedSheet read_sheet(const std::string& pdf) {
    PrintedSheet sheet;
    std::vector<std::string> pages = page_texts(pdf);
    EXPECT_GE(pages.size(), 2u);
    if (pages.size() < 2) return sheet;
    for (const std::string& page : pages) sheet.text += page + "\n";
    sheet.heading_lines = lines_of(pages.front());
    const std::regex numbered("^([0-9]+)\\. (.*)$"), box_line("^(-?[0-9]+(,[0-9]+)?|[-+*:<=>])( (-?[0-9]+(,[0-9]+)?|[-+*:<=>]))*$");
    for (const std::string& line : lines_of(pages.back())) {
        std::smatch m;
        if (std::regex_match(line, m, std::regex("^([0-9]+)\\. Lösung: (.*)$"))) sheet.key[std::stoi(m[1])] = m[2];
    }
    pages.pop_back();
    int current = 0;
    for (const std::string& page : pages)
        for (const std::string& line : lines_of(page)) {
            std::smatch m;
            if (line.find("Blatt-Nr.") != std::string::npos) continue;
            std::string rest = line;
            if (std::regex_match(line, m, numbered)) {
                current = std::stoi(m[1]);
                rest = m[2];
            }
            if (current == 0) continue;
            PrintedTask& task = sheet.tasks[current];
            task.lines.push_back(rest);
            if (rest.rfind("erste Zahl ", 0) == 0) task.first_row = words_of(rest.substr(11));
            else if (rest.rfind("zweite Zahl ", 0) == 0) task.second_row = words_of(rest.substr(12));
            else if (std::regex_match(rest, box_line))
                for (const std::string& word : words_of(rest)) task.boxes.insert(word);
            else
                task.question += rest + " ";
        }
    return sheet;
}

// Each key line reads as its task's boxes: the value of a box, the sign of a box, the number of
// a figure box, or for two values a box of each row in every pair.
void expect_key_as_boxes(const PrintedSheet& sheet) {
    ASSERT_EQ(sheet.key.size(), sheet.tasks.size());
    for (const auto& [n, task] : sheet.tasks) {
        SCOPED_TRACE("task " + std::to_string(n) + ": " + (task.lines.empty() ? "" : task.lines.front()));
        const std::string& solution = sheet.key.at(n);
        std::smatch m;
        if (std::regex_match(solution, m, std::regex("^Feld ([1-6])$"))) {
            EXPECT_TRUE(task.boxes.count(m[1])) << solution;
        } else if (solution.find(" ; ") != std::string::npos) {
            const std::regex pair("(-?[0-9]+) ; (-?[0-9]+)");
            int pairs = 0;
            for (std::sregex_iterator p(solution.begin(), solution.end(), pair), end; p != end; ++p, ++pairs) {
                EXPECT_TRUE(task.first_row.count((*p)[1])) << solution;
                EXPECT_TRUE(task.second_row.count((*p)[2])) << solution;
            }
            EXPECT_GE(pairs, 1) << solution;
        } else {
            EXPECT_TRUE(task.boxes.count(solution)) << "\"" << solution << "\" is no box of the task";
        }
    }
}

// Times of day keep their point ("16.05 Uhr"); no other point stands between digits.
void expect_no_decimal_point(const std::string& text) {
    const std::string without_times = std::regex_replace(text, std::regex("[0-9]{1,2}\\.[0-9]{2} Uhr"), "");
    std::smatch m;
    EXPECT_FALSE(std::regex_search(without_times, m, std::regex(".{0,30}[0-9]\\.[0-9].{0,30}"))) << m.str(0);
}

class SheetPaper : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(SheetPaper, EveryKeyReadsAsItsBoxesAndNoDecimalPointIsOnPaper) {
    int decimal_keys = 0, checked = 0, times_of_day = 0;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (unsigned seed : {1u, 2u}) {
                SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(difficulty) + " seed " + std::to_string(seed));
                const std::string pdf = temp_path("zifflor_paper_sweep.pdf");
                std::string problem;
                ASSERT_TRUE(write_worksheet_pdf({level, difficulty, 16, {}, seed}, pdf.c_str(), problem)) << problem;
                const PrintedSheet sheet = read_sheet(pdf);
                ASSERT_EQ(sheet.tasks.size(), 16u);
                expect_key_as_boxes(sheet);
                expect_no_decimal_point(sheet.text);
                // A time of day is no decimal: "16.05 Uhr" keeps its point.
                EXPECT_FALSE(std::regex_search(sheet.text, std::regex("[0-9],[0-9]{2} Uhr")));
                const std::regex time_of_day("[0-9]{1,2}\\.[0-9]{2} Uhr");
                times_of_day += static_cast<int>(std::distance(
                    std::sregex_iterator(sheet.text.begin(), sheet.text.end(), time_of_day), std::sregex_iterator()));
                // The heading names the cell's title.
                ASSERT_FALSE(sheet.heading_lines.empty());
                EXPECT_EQ(sheet.heading_lines.front(), "Level " + std::to_string(level) + ", Stufe " +
                                                           std::to_string(difficulty) + ": " +
                                                           cell_title(level, difficulty));
                for (const auto& [n, solution] : sheet.key) decimal_keys += solution.find(',') != std::string::npos;
                checked += static_cast<int>(sheet.key.size());
            }
    EXPECT_EQ(checked, 36 * 2 * 16);
    EXPECT_GT(decimal_keys, 40) << "the sweep holds decimal boxes";
    EXPECT_GT(times_of_day, 0) << "and times of day";
}

// Decimal task types answered wrong make a practice sheet that writes them as a German does.
TEST_F(SheetPaper, ThePracticeSheetWritesTheDecimalComma) {
    const fs::path folder = fs::path(testing::TempDir()) / "paper_practice";
    fs::remove_all(folder);
    const std::string journal = (folder / "journal.sqlite").string();
    ASSERT_EQ(open_journal_store(journal.c_str()), StoreState::open);
    const long long anna = store_player("Anna", "2027-01-01 12:00:00");
    const long long run = store_run({anna, "2027-01-02 09:00:00", 9, 1, 10});
    RunTotals totals;
    const int decimal_types[] = {9101, 9103, 9105, 9109, 12316};
    for (int id : decimal_types) {
        ASSERT_TRUE(task_type_exists(id)) << id;
        ++totals.tasks;
        ++totals.wrong;
        ASSERT_TRUE(store_task({run, "2027-01-02 09:00:10", id / 1000, id / 100 % 10, id, "?", "falsch", 3, "1"}, totals));
    }
    close_journal_store();
    const std::string pdf = (folder / "uebung.pdf").string();
    std::string problem;
    ASSERT_TRUE(write_practice_sheet_pdf(journal.c_str(), "Anna", pdf.c_str(), problem)) << problem;
    const PrintedSheet sheet = read_sheet(pdf);
    EXPECT_EQ(sheet.tasks.size(), std::size(decimal_types));
    expect_key_as_boxes(sheet);
    expect_no_decimal_point(sheet.text);
    EXPECT_TRUE(contains(sheet.text, ",")) << sheet.text;
    fs::remove_all(folder);
}

// A question's shape: its words and signs without numbers, blanks and punctuation, which paper
// writes its own way.
std::string shape_of(const std::string& question) {
    std::string shape;
    for (char c : question)
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 ||
            std::string("+-*:=?<>").find(c) != std::string::npos)
            shape += c;
    return shape;
}

// The shapes of the examples of a cell's enabled types, sorted; empty where two types ask
// alike, a type's words vary from task to task, or a type is ticked on paper, which asks it in
// other words.
std::vector<std::string> distinct_example_shapes(int level, int difficulty, const std::vector<int>& types) {
    fill_task_tables();
    std::vector<std::string> shapes;
    for (int n = 1; n <= game.task_type_count[level][difficulty]; ++n) {
        const bool enabled = types.empty() || std::find(types.begin(), types.end(), n) != types.end();
        const int id = level * 1000 + difficulty * 100 + n;
        if (!enabled || !task_type_exists(id)) continue;
        const std::string example = example_question(id, 1);
        if (example.find("Klicke") != std::string::npos) return {};
        for (unsigned seed : {2u, 3u, 4u})
            if (shape_of(example_question(id, seed)) != shape_of(example)) return {};   // its words vary
        shapes.push_back(shape_of(example));
    }
    std::sort(shapes.begin(), shapes.end());
    if (std::adjacent_find(shapes.begin(), shapes.end()) != shapes.end()) return {};
    return shapes;
}

// Sheets of as many tasks as the cell has types enabled, and of twice as many: each type once,
// then each a second time (the shapes of a round's questions are those of the types' own
// examples, one each); the order differs from seed to seed. Every cell whose types ask apart.
TEST_F(SheetPaper, ASheetShowsEveryEnabledTypeOnceBeforeAnyAgain) {
    struct Case {
        int level, difficulty;
        std::vector<int> types;       // empty: all of them
    };
    std::vector<Case> cases;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            if (distinct_example_shapes(level, difficulty, {}).size() >= 4) cases.push_back({level, difficulty, {}});
    ASSERT_GE(cases.size(), 3u);
    cases.push_back({cases.front().level, cases.front().difficulty, {1, 3, 4}});
    for (const Case& c : cases) {
        std::string listed;
        for (int n : c.types) listed += " " + std::to_string(n);
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.difficulty) + listed);
        const std::vector<std::string> example_shapes = distinct_example_shapes(c.level, c.difficulty, c.types);
        const int count = static_cast<int>(example_shapes.size());
        ASSERT_GE(count, 3);
        std::vector<std::vector<std::string>> orders;
        for (unsigned seed : {5u, 6u}) {
            const std::string pdf = temp_path("zifflor_paper_deck.pdf");
            std::string problem;
            ASSERT_TRUE(write_worksheet_pdf({c.level, c.difficulty, 2 * count, c.types, seed}, pdf.c_str(), problem))
                << problem;
            const PrintedSheet sheet = read_sheet(pdf);
            ASSERT_EQ(static_cast<int>(sheet.tasks.size()), 2 * count);
            std::vector<std::string> order;
            for (const auto& [n, task] : sheet.tasks) order.push_back(shape_of(task.question));
            for (int round = 0; round < 2; ++round) {
                std::vector<std::string> shapes(order.begin() + round * count, order.begin() + (round + 1) * count);
                std::sort(shapes.begin(), shapes.end());
                EXPECT_EQ(shapes, example_shapes) << "round " << round + 1;
            }
            orders.push_back(order);
        }
        EXPECT_NE(orders[0], orders[1]);
    }
}

}  // namespace
