// The real program's worksheets, read back with poppler's pdftotext and pdftoppm: the tasks a
// run with the same seed asks, the answer key, the pictures, the pages, and the errors.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/pdf_text.h"
#include "cli/program.h"
#include "state/game_state.h"
#include "support/player.h"
#include "tasks/run_as_played.h"
#include "toolkit/testing.h"

namespace {

std::string temp_path(const std::string& name) { return ::testing::TempDir() + name; }


// ---------------------------------------------------------------- a run with the same seed

struct AskedTask {
    std::string question;
    std::string solution;             // the key line the sheet must print for it
};

// Plays a whole run right through the window, sound off so that nothing between the tasks
// draws a random number (the player's way), and returns its tasks with the seed the run drew from the clock.
std::vector<AskedTask> played_run(int level, int difficulty, const std::vector<int>& types, int tasks,
                                  unsigned& seed) {
    PlayerSession session = answering_right(level, difficulty, tasks);
    const auto sound_off = session.before_start;
    session.before_start = [&] {
        sound_off();
        if (types.empty()) return;
        for (int n = 1; n <= max_task_types; ++n)
            game.task_table[level][difficulty][n] =
                std::find(types.begin(), types.end(), n) != types.end() ? n : 0;
    };
    std::vector<size_t> task_starts;  // where the transcript stood at each task's first pick
    int last_task = 0;
    session.before_pick = [&] {
        if (game.task_no == last_task) return;  // the second pick of a two-value task
        // The run seeded its generator from the clock in milliseconds just before its first
        // task, and nothing has waited since.
        if (last_task == 0) seed = static_cast<unsigned>(std::floor(manual_clock() * 1000.0));
        last_task = game.task_no;
        task_starts.push_back(transcript().size());
    };
    play_session(session);

    // Each task's question ends its part of the transcript before its pick; its solution line,
    // where the run prints one, follows the pick.
    const std::string text = transcript();
    std::vector<AskedTask> asked;
    for (size_t t = 0; t < task_starts.size(); ++t) {
        const size_t from = t == 0 ? 0 : task_starts[t - 1];
        const std::string before = text.substr(from, task_starts[t] - from);
        AskedTask task{tidy(before.substr(before.rfind("\n\n\n"))), ""};
        const size_t after_end = t + 1 < task_starts.size() ? task_starts[t + 1] : text.size();
        const std::string after = text.substr(task_starts[t], after_end - task_starts[t]);
        const size_t solution = after.find("LSG =");
        if (solution != std::string::npos && solution < after.find("\n\n\n"))
            task.solution = tidy(after.substr(solution, after.find('\n', solution) - solution));
        else
            task.solution = "LSG = Feld " + std::to_string(game.lsg[t + 1]);
        asked.push_back(task);
    }
    return asked;
}

// Paper is ticked where the window is clicked: "Klicke auf das Quadrat!" is asked on the sheet
// as "Kreuze das Quadrat an!", and nothing else of a question differs.
std::string on_paper(const std::string& question) {
    return std::regex_replace(question, std::regex("Klicke auf (.*[^ ]) *!"), "Kreuze $1 an!");
}

std::string sheet_path(const std::string& name) {
    const std::string path = temp_path(name);
    std::remove(path.c_str());
    return path;
}

Outcome make_sheet(const std::string& arguments, const std::string& pdf) {
    return run_program("--worksheet " + arguments + " --pdf '" + pdf + "'");
}

class Worksheet : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

// A value of the key and of the run's solution line read as a number: "7,60" and "7.600" alike.
double key_value(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::atof(text.c_str());
}

// The run's solution line "LSG = 7.600" as the paper's key writes it, "Lösung: 7,60": the same
// figure box, the same pair, the same value in the box's decimals.
void expect_key_of_run(const std::string& printed, const std::string& of_run) {
    const std::string paper = "Lösung: ", screen = "LSG = ";
    ASSERT_EQ(printed.rfind(paper, 0), 0u) << printed;
    ASSERT_EQ(of_run.rfind(screen, 0), 0u) << of_run;
    const std::string value = printed.substr(paper.size()), run_value = of_run.substr(screen.size());
    EXPECT_EQ(value.find('.'), std::string::npos) << printed;
    const bool decimal = run_value.find('.') != std::string::npos && run_value.find(';') == std::string::npos;
    if (decimal)
        EXPECT_NEAR(key_value(value), key_value(run_value), 1e-9) << printed << " for " << of_run;
    else
        EXPECT_EQ(value, run_value);
}

// The decimal comma the sheet writes where the screen shows the point, and the blank before a
// unit: "9.0km" on the screen is "9,0 km" on paper.
std::string with_decimal_comma(const std::string& text) {
    const std::string comma = std::regex_replace(text, std::regex("([0-9])\\.([0-9])"), "$1,$2");
    return std::regex_replace(comma, std::regex("([0-9])(km|m|dm|cm|mm|kg|g|t|l|ml|h|min)\\b"), "$1 $2");
}

// A sheet of one type is that type's tasks as a run of it asks them: the draws, the candidates
// and the solutions, every question and every key line of the sheet, in order, numbered. With
// more types the sheet's first task is the run's first.
TEST_F(Worksheet, HoldsTheTasksARunWithTheSameSeedAsks) {
    const struct {
        int level, difficulty;
        std::vector<int> types;
    } cases[] = {
        {11, 1, {3}},         // figure boxes, the key names the box
        {11, 1, {}},          // every type: the first task only
        {9, 1, {3}},          // decimals
        {9, 1, {1, 5}},       // two types: the first task only
        {7, 2, {4}},          // two values
        {12, 3, {16}},        // a word problem with decimal boxes
    };
    for (const auto& c : cases) {
        std::string types_option;
        for (int n : c.types) types_option += (types_option.empty() ? " --types " : ",") + std::to_string(n);
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.difficulty) + types_option);
        unsigned seed = 0;
        const std::vector<AskedTask> asked = played_run(c.level, c.difficulty, c.types, 12, seed);
        ASSERT_EQ(asked.size(), 12u);

        const std::string pdf = sheet_path("zifflor_sheet_run.pdf");
        const Outcome run = make_sheet(std::to_string(c.level) + " " + std::to_string(c.difficulty) +
                                           " --count 12 --seed " + std::to_string(seed) + types_option,
                                       pdf);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        std::vector<std::string> pages = page_texts(pdf);
        ASSERT_GE(pages.size(), 2u);
        const std::vector<std::string> key = lines_of(pages.back());
        pages.pop_back();
        std::string sheet;
        for (const std::string& page : pages) sheet += tidy(page) + " ";

        const size_t compared = c.types.size() == 1 ? asked.size() : 1;
        size_t at = 0;
        for (size_t t = 0; t < compared; ++t) {
            const std::string numbered = std::to_string(t + 1) + ". " + with_decimal_comma(on_paper(asked[t].question));
            const size_t found = sheet.find(numbered, at);
            ASSERT_NE(found, std::string::npos) << numbered << "\nafter " << at << " in\n" << sheet;
            at = found + numbered.size();
        }
        EXPECT_EQ(sheet.find("lick"), std::string::npos) << sheet;
        if (c.level == 11 && c.difficulty == 1) { EXPECT_NE(sheet.find(" an!"), std::string::npos) << sheet; }
        ASSERT_GE(key.size(), 3u);
        EXPECT_EQ(key[0], "Lösungen");
        std::vector<std::string> printed_key;
        // The other right pairs that follow " oder " are checked against the boxes below.
        for (const std::string& line : key)
            if (line.find("Lösung:") != std::string::npos)
                printed_key.push_back(line.substr(line.find("Lösung:"), line.find(" oder ") - line.find("Lösung:")));
        ASSERT_EQ(printed_key.size(), asked.size());
        for (size_t t = 0; t < compared; ++t) {
            SCOPED_TRACE(t + 1);
            expect_key_of_run(printed_key[t], asked[t].solution);
        }
    }
}

TEST_F(Worksheet, TheSameSeedMakesTheSameSheetAnotherSeedAnother) {
    const std::string first = sheet_path("zifflor_sheet_a.pdf"), second = sheet_path("zifflor_sheet_b.pdf"),
                      other = sheet_path("zifflor_sheet_c.pdf");
    ASSERT_EQ(make_sheet("9 2 --count 20 --seed 4242", first).exit_code, 0);
    ASSERT_EQ(make_sheet("9 2 --count 20 --seed 4242", second).exit_code, 0);
    ASSERT_EQ(make_sheet("9 2 --count 20 --seed 4243", other).exit_code, 0);
    EXPECT_EQ(page_texts(first), page_texts(second));
    EXPECT_NE(page_texts(first), page_texts(other));
    EXPECT_NE(tidy(page_texts(first).front()).find("Blatt-Nr. 4242"), std::string::npos);
}

// Without --seed the sheet names the seed it took, and that seed makes it again.
TEST_F(Worksheet, ASheetWithoutSeedNamesTheOneThatMakesItAgain) {
    const std::string chosen = sheet_path("zifflor_sheet_chosen.pdf"), again = sheet_path("zifflor_sheet_again.pdf");
    const Outcome run = make_sheet("3 3", chosen);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::smatch number;
    const std::string footer = tidy(page_texts(chosen).front());
    ASSERT_TRUE(std::regex_search(footer, number, std::regex("Blatt-Nr\\. ([0-9]+)"))) << footer;
    EXPECT_NE(run.out.find("--seed " + number[1].str()), std::string::npos) << run.out;
    ASSERT_EQ(make_sheet("3 3 --seed " + number[1].str(), again).exit_code, 0);
    EXPECT_EQ(page_texts(chosen), page_texts(again));
}

// Counting on from what the sheet prints: the sign ticked in "a ?? b" or "a ? b = c" must be
// the key's, and every number task's solution stands among its boxes.
TEST_F(Worksheet, TheKeyAgreesWithTheBoxesOfEveryKind) {
    const struct {
        const char* arguments;
        const char* boxes;            // what each sign task's boxes read, or null
    } cases[] = {
        {"8 1 --types 5 --count 10", "< = >"},
        {"7 1 --count 10", "+ - * :"},
        {"10 2 --count 10", nullptr},
        {"12 2 --count 12", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string pdf = sheet_path("zifflor_sheet_kinds.pdf");
        ASSERT_EQ(make_sheet(std::string(c.arguments) + " --seed 99", pdf).exit_code, 0);
        std::vector<std::string> pages = page_texts(pdf);
        const std::vector<std::string> key = lines_of(pages.back());
        pages.pop_back();
        std::vector<std::string> lines;
        for (const std::string& page : pages)
            for (const std::string& line : lines_of(page)) lines.push_back(line);
        std::map<int, std::vector<std::string>> tasks;  // each task's lines after its number
        int current = 0;
        const std::regex numbered("^([0-9]+)\\. (.*)$");
        for (const std::string& line : lines) {
            std::smatch m;
            if (std::regex_match(line, m, numbered)) {
                current = std::stoi(m[1]);
                tasks[current].push_back(m[2]);
            } else if (current > 0 && line.find("Blatt-Nr.") == std::string::npos) {
                tasks[current].push_back(line);
            }
        }
        std::map<int, std::string> solutions;
        for (const std::string& line : key) {
            std::smatch m;
            if (std::regex_match(line, m, std::regex("^([0-9]+)\\. Lösung: (.*)$"))) solutions[std::stoi(m[1])] = m[2];
        }
        ASSERT_EQ(solutions.size(), tasks.size());
        for (const auto& [n, task] : tasks) {
            SCOPED_TRACE(n);
            ASSERT_GE(task.size(), 2u);
            const std::string& solution = solutions[n];
            const std::string& boxes = task.back();
            std::smatch m;
            if (c.boxes != nullptr && boxes == c.boxes) {
                ASSERT_TRUE(std::regex_match(solution, m, std::regex("^([-+*:<=>])$"))) << solution;
                const char sign = m[1].str()[0];
                std::smatch q;
                if (std::regex_match(task[0], q, std::regex("^(-?[0-9]+) \\?\\? (-?[0-9]+)$"))) {
                    const int a = std::stoi(q[1]), b = std::stoi(q[2]);
                    EXPECT_EQ(sign, a < b ? '<' : a == b ? '=' : '>') << task[0];
                } else if (std::regex_match(task[0], q, std::regex("^(-?[0-9]+) \\? (-?[0-9]+) = (-?[0-9]+)$"))) {
                    const int a = std::stoi(q[1]), b = std::stoi(q[2]), r = std::stoi(q[3]);
                    const int made = sign == '+' ? a + b : sign == '-' ? a - b : sign == '*' ? a * b : b ? a / b : -1;
                    EXPECT_EQ(made, r) << task[0];
                }
                continue;
            }
            // The key writes the solution exactly as its box reads.
            std::stringstream values(boxes);
            bool among = false;
            for (std::string value; values >> value;) among = among || value == solution;
            EXPECT_TRUE(among) << solution << " not among " << boxes;
        }
    }
}

// The pairs (first, second) of a key line "Lösung: 14 ; 7 oder 12 ; 6", in order.
std::vector<std::pair<int, int>> key_pairs(const std::string& solution) {
    std::vector<std::pair<int, int>> pairs;
    const std::regex pair("(-?[0-9]+) ; (-?[0-9]+)");
    for (std::sregex_iterator m(solution.begin(), solution.end(), pair), end; m != end; ++m)
        pairs.emplace_back(std::stoi((*m)[1]), std::stoi((*m)[2]));
    return pairs;
}

std::vector<int> numbers_after(const std::string& line, const std::string& caption) {
    EXPECT_EQ(line.rfind(caption, 0), 0u) << line;
    std::vector<int> numbers;
    std::stringstream values(line.substr(caption.size()));
    for (int value = 0; values >> value;) numbers.push_back(value);
    return numbers;
}

// Reckoned from the printed question and boxes alone, with exact division: every pair of a
// box of the first row and one of the second that gives the result is in the key, and the key
// names no other, so a teacher can mark any sheet from it.
TEST_F(Worksheet, TheKeyListsEveryRightPairOfThePrintedBoxes) {
    int tasks = 0, with_more_pairs = 0;
    for (const char* cell : {"7 2", "8 3"}) {
        for (const char* seed : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(cell) + " --seed " + seed);
            const std::string pdf = sheet_path("zifflor_sheet_pairs.pdf");
            ASSERT_EQ(make_sheet(std::string(cell) + " --count 60 --seed " + seed, pdf).exit_code, 0);
            // Raw text keeps the order the sheet draws in: a key line broken in two stays together.
            const Outcome raw = run_command("pdftotext -raw '" + pdf + "' -");
            ASSERT_EQ(raw.exit_code, 0) << raw.err;
            const size_t key_start = raw.out.find("Lösungen");
            ASSERT_NE(key_start, std::string::npos);
            const std::vector<std::string> sheet = lines_of(raw.out.substr(0, key_start));
            const std::string key = tidy(raw.out.substr(key_start));
            std::map<int, std::string> solutions;
            const std::regex entry("([0-9]+)\\. Lösung: ((-?[0-9]+ ; -?[0-9]+)( oder -?[0-9]+ ; -?[0-9]+)*)");
            for (std::sregex_iterator m(key.begin(), key.end(), entry), end; m != end; ++m)
                solutions[std::stoi((*m)[1])] = (*m)[2];
            ASSERT_EQ(solutions.size(), 60u) << key;
            // However long its lines, the key is one page, the last, above its footer and
            // within the page's width.
            const Layout layout = read_layout(pdf);
            double footer_y = 0;
            for (const Word& word : layout.words)
                if (word.page == layout.pages && word.text == "Blatt-Nr.") footer_y = std::max(footer_y, word.y0);
            for (const Word& word : layout.words) {
                if (word.text == "Lösungen") { EXPECT_EQ(word.page, layout.pages); }
                if (word.page != layout.pages || std::fabs(word.y0 - footer_y) < 1) continue;
                EXPECT_LT(word.y1, footer_y - 10) << word.text;
                EXPECT_LT(word.x1, layout.width - 10 * points_per_mm) << word.text;
            }
            const std::regex question("^([0-9]+)\\. \\?\\? ([-+*:]) \\?\\? = (-?[0-9]+)$");
            for (size_t i = 0; i < sheet.size(); ++i) {
                std::smatch q;
                if (!std::regex_match(sheet[i], q, question)) continue;
                ASSERT_LT(i + 2, sheet.size());
                const int n = std::stoi(q[1]), result = std::stoi(q[3]);
                const char sign = q[2].str()[0];
                SCOPED_TRACE(sheet[i]);
                std::vector<std::pair<int, int>> right;
                for (int a : numbers_after(sheet[i + 1], "erste Zahl"))
                    for (int b : numbers_after(sheet[i + 2], "zweite Zahl")) {
                        const bool gives = sign == '+' ? a + b == result
                                         : sign == '-' ? a - b == result
                                         : sign == '*' ? a * b == result
                                                       : b != 0 && a == result * b;
                        if (gives) right.emplace_back(a, b);
                    }
                std::vector<std::pair<int, int>> listed = key_pairs(solutions[n]);
                ASSERT_FALSE(listed.empty()) << solutions[n];
                EXPECT_NE(std::find(right.begin(), right.end(), listed.front()), right.end()) << solutions[n];
                std::sort(listed.begin(), listed.end());
                std::sort(right.begin(), right.end());
                EXPECT_EQ(listed, right) << solutions[n];
                ++tasks;
                with_more_pairs += right.size() > 1;
            }
        }
    }
    EXPECT_EQ(tasks, 360);
    EXPECT_GT(with_more_pairs, 50);
}

// Tasks without a drawing are a question and a row or two of squares: twelve of them fill one
// or two pages in every level and difficulty, and the key still has a page of its own.
TEST_F(Worksheet, TwelveTasksWithoutADrawingFitOnTwoPages) {
    int sheets_without_drawings = 0;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) {
            const std::string cell = std::to_string(level) + " " + std::to_string(difficulty);
            SCOPED_TRACE(cell);
            const std::string pdf = sheet_path("zifflor_sheet_twelve.pdf");
            const Outcome run = make_sheet(cell + " --count 12 --seed 5", pdf);
            ASSERT_EQ(run.exit_code, 0) << run.err;
            const Outcome images = run_command("pdfimages -list '" + pdf + "'");
            ASSERT_EQ(images.exit_code, 0) << images.err;
            if (lines_of(images.out).size() > 2) continue;  // its heading only: no picture
            ++sheets_without_drawings;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(run.out, m, std::regex("auf ([0-9]+) Seiten?, Lösungen auf Seite ([0-9]+)")))
                << run.out;
            EXPECT_LE(std::stoi(m[1]), 2) << run.out;
            const Layout layout = read_layout(pdf);
            EXPECT_EQ(layout.pages, std::stoi(m[1]) + 1);
            for (const Word& word : layout.words) {
                if (word.text == "Lösungen") { EXPECT_EQ(word.page, layout.pages); }
                if (word.text == "Lösung:") { EXPECT_EQ(word.page, layout.pages); }
            }
        }
    EXPECT_GE(sheets_without_drawings, 20);
}

// What the first task drew is on the rendered page, in the band between its question and its
// squares to tick (the grey frames of figure boxes are lighter than any drawn line).
TEST_F(Worksheet, TheFirstTasksDrawingIsOnTheRenderedPage) {
    const struct {
        const char* arguments;
        const char* drawing;
    } cases[] = {
        {"11 1 --count 3 --seed 11", "six figure boxes"},
        {"11 2 --count 3 --seed 11", "a solid"},
        {"12 2 --types 14 --count 2 --seed 11", "the wheel"},
        {"12 2 --types 13 --count 2 --seed 11", "the die"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        const std::string pdf = sheet_path("zifflor_sheet_drawing.pdf");
        ASSERT_EQ(make_sheet(c.arguments, pdf).exit_code, 0);
        const Layout layout = read_layout(pdf);
        std::vector<Word> below;              // page 1 from the first task's number down
        double number_top = -1;
        for (const Word& word : layout.words)
            if (word.page == 1 && word.text == "1." && number_top < 0) number_top = word.y0;
        ASSERT_GT(number_top, 0);
        for (const Word& word : layout.words)
            if (word.page == 1 && word.y0 >= number_top - 1) below.push_back(word);
        std::sort(below.begin(), below.end(), [](const Word& a, const Word& b) { return a.y0 < b.y0; });
        // The question begins on the line of its number, with no blank line before it.
        EXPECT_TRUE(std::any_of(below.begin(), below.end(), [&](const Word& word) {
            return std::fabs(word.y0 - number_top) < 1 && word.text != "1.";
        }));
        double question_bottom = below.front().y1, boxes_top = -1;
        for (const Word& word : below) {
            if (word.y0 > question_bottom + 5) {
                boxes_top = word.y0;
                break;
            }
            question_bottom = std::max(question_bottom, word.y1);
        }
        ASSERT_GT(boxes_top, question_bottom + 20) << "no room for a drawing";

        const std::string png_stem = temp_path("zifflor_sheet_page");
        ASSERT_EQ(run_command("pdftoppm -r 200 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + png_stem + "'").exit_code, 0);
        PictureReader page;
        ASSERT_TRUE(open_picture(page, "%s.png", png_stem.c_str()));
        const double scale = page.height / layout.height;
        int dark = 0;
        for (int y = static_cast<int>(question_bottom * scale) + 2; y < static_cast<int>(boxes_top * scale) - 2; ++y)
            for (int x = 0; x < page.width; ++x) {
                const unsigned pixel = picture_pixel(page, x, y);
                const int grey = (((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff)) / 3;
                dark += grey < 90;
            }
        close_picture(page);
        EXPECT_GT(dark, 300);
    }
}

// Sixty tasks: nothing reaches into the margins, a task never runs over onto the next page,
// every page after the first begins with a task, and the key is the last page, whole.
TEST_F(Worksheet, SixtyTasksOfLevelElevenStayWithinTheirPages) {
    for (const char* difficulty : {"1", "2"}) {
        SCOPED_TRACE(difficulty);
        const std::string pdf = sheet_path("zifflor_sheet_sixty.pdf");
        ASSERT_EQ(make_sheet(std::string("11 ") + difficulty + " --count 60 --seed 2024", pdf).exit_code, 0);
        const Layout layout = read_layout(pdf);
        ASSERT_GT(layout.pages, 3);
        const double margin = 10 * points_per_mm;
        int key_page = 0;
        for (const Word& word : layout.words) {
            EXPECT_GE(word.x0, margin) << word.text << " on page " << word.page;
            EXPECT_LE(word.x1, layout.width - margin) << word.text << " on page " << word.page;
            EXPECT_GE(word.y0, margin) << word.text << " on page " << word.page;
            EXPECT_LE(word.y1, layout.height - margin) << word.text << " on page " << word.page;
            if (word.text == "Lösungen") key_page = word.page;
        }
        EXPECT_EQ(key_page, layout.pages);

        // Every word of a page below a task's number and above the next belongs to that task:
        // a word above the first number of a later page would be a task run over.
        struct Number {
            int page;
            double y;
            int n;
        };
        std::vector<Number> numbers;
        std::vector<double> footer_y(static_cast<size_t>(layout.pages) + 1, -1);
        for (const Word& word : layout.words) {
            std::smatch m;
            if (word.text == "Blatt-Nr.") footer_y[static_cast<size_t>(word.page)] = word.y0;
            if (word.page != key_page && word.x0 < 60 && std::regex_match(word.text, m, std::regex("^([0-9]+)\\.$")))
                numbers.push_back({word.page, word.y0, std::stoi(m[1])});
        }
        ASSERT_EQ(numbers.size(), 60u);
        std::vector<int> words_of_task(61, 0);
        for (const Word& word : layout.words) {
            if (word.page == key_page || std::fabs(word.y0 - footer_y[static_cast<size_t>(word.page)]) < 1) continue;
            const Number* owner = nullptr;
            for (const Number& number : numbers)
                if (number.page == word.page && number.y <= word.y0 + 1 && (!owner || number.y > owner->y))
                    owner = &number;
            if (owner == nullptr) {
                if (word.page > 1) ADD_FAILURE() << word.text << " above the first task of page " << word.page;
                continue;
            }
            ++words_of_task[static_cast<size_t>(owner->n)];
        }
        for (int n = 1; n <= 60; ++n) EXPECT_GE(words_of_task[static_cast<size_t>(n)], 1 + 3 + 6) << n;
        // Pictures and lines keep the margins too: the outer strips of every rendered page are white.
        const std::string stem = temp_path("zifflor_sheet_sixty");
        ASSERT_EQ(run_command("pdftoppm -r 30 -gray '" + pdf + "' '" + stem + "'").exit_code, 0);
        int checked = 0;
        for (int p = 1; p <= layout.pages; ++p) {
            char name[64];
            std::snprintf(name, sizeof name, "-%02d.pgm", p);
            const std::string image = file_bytes(stem + name);
            std::istringstream header(image);
            std::string magic;
            int w = 0, h = 0, maxval = 0;
            header >> magic >> w >> h >> maxval;
            ASSERT_EQ(magic, "P5");
            const size_t start = image.size() - static_cast<size_t>(w) * h;
            const int strip = static_cast<int>(8.0 / 25.4 * 30);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (x < strip || x >= w - strip || y < strip || y >= h - strip) {
                        const unsigned char v = static_cast<unsigned char>(image[start + static_cast<size_t>(y) * w + x]);
                        if (v < 250) ADD_FAILURE() << "page " << p << " ink at " << x << "," << y;
                        ++checked;
                    }
        }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(Worksheet, MalformedSheetsStopWithOneGermanLineAndCodeTwo) {
    const std::string pdf = sheet_path("zifflor_sheet_never.pdf");
    const struct {
        std::string arguments;
        const char* says;             // the line names what is wrong
    } cases[] = {
        {"--worksheet 0 1 --pdf P", "Level 0"},
        {"--worksheet 13 1 --pdf P", "Level 13"},
        {"--worksheet 11 0 --pdf P", "Stufe 0"},
        {"--worksheet 11 4 --pdf P", "Stufe 4"},
        {"--worksheet 11 1 --count 0 --pdf P", "--count 0"},
        {"--worksheet 11 1 --count 61 --pdf P", "--count 61"},
        {"--worksheet 11 1 --types 1,13 --pdf P", "Aufgabe 13"},
        {"--worksheet 4 2 --types 7 --pdf P", "Aufgabe 7"},
        {"--worksheet 11 1 --types 0 --pdf P", "--types"},
        {"--worksheet 11 1 --types 1,,3 --pdf P", "--types"},
        {"--worksheet 11 1 --types x --pdf P", "--types"},
        {"--worksheet 11 1 --seed -1 --pdf P", "--seed"},
        {"--worksheet 11 1 --seed 4294967296 --pdf P", "--seed"},
        {"--worksheet 11 1 --count --pdf P", "--count"},
        {"--worksheet 11 --pdf P", "LEVEL und STUFE"},
        {"--worksheet eins 1 --pdf P", "LEVEL und STUFE"},
        {"--worksheet 11 1", "--pdf"},
        {"--worksheet 11 1 --pdf P --png x.png", "--png"},
        {"--worksheet 11 1 --pdf P --pdf P", "--pdf darf nur einmal"},
        {"--worksheet 11 1 --count 5 --pdf P --count 6", "--count darf nur einmal"},
        {"--worksheet 11 1 --worksheet 11 2 --pdf P", "--worksheet darf nur einmal"},
    };
    for (const auto& c : cases) {
        std::string arguments = c.arguments;
        const size_t path = arguments.find(" P");
        if (path != std::string::npos) arguments.replace(path + 1, 1, "'" + pdf + "'");
        const Outcome run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << arguments << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
        struct stat info {};
        EXPECT_NE(::stat(pdf.c_str(), &info), 0) << arguments << " left a file";
    }
}

bool folder_holds_part_files(const std::string& folder) {
    bool found = false;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            found = found || std::string(entry->d_name).find(".part-") != std::string::npos;
        closedir(dir);
    }
    return found;
}

// A sheet that cannot be written whole is an error; an older file of that name stays, and no
// piece of the new one is left beside it.
TEST_F(Worksheet, ASheetIsWrittenWholeOrNotAtAll) {
    const std::string folder = temp_path("zifflor_sheet_folder");
    ::mkdir(folder.c_str(), 0755);
    const std::string pdf = folder + "/blatt.pdf";
    std::ofstream(pdf, std::ios::binary | std::ios::trunc) << "older sheet";
    for (const UnwritableTarget& c : unwritable_targets(pdf, folder + "/no-such-folder/blatt.pdf")) {
        SCOPED_TRACE(c.name);
        const Outcome run = run_program_into(c, "--worksheet 11 1 --count 30 --seed 1 --pdf");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("konnte nicht geschrieben werden"), std::string::npos) << run.err;
    }
    EXPECT_EQ(file_bytes(pdf), "older sheet");
    EXPECT_FALSE(folder_holds_part_files(folder));
    ASSERT_EQ(make_sheet("11 1 --seed 1", pdf).exit_code, 0);
    EXPECT_EQ(file_bytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_FALSE(folder_holds_part_files(folder));
}

TEST_F(Worksheet, HelpNamesTheWorksheet) {
    for (const char* arguments : {"--help", "--worksheet 11 1 --help"}) {
        const Outcome run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 0) << arguments;
        EXPECT_NE(run.out.find("zifflor --worksheet LEVEL STUFE"), std::string::npos) << arguments;
        EXPECT_NE(run.out.find("--types LISTE"), std::string::npos) << arguments;
    }
}

}  // namespace
