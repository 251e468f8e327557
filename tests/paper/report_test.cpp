// The real program's report of a known journal: its figures read back with pdftotext, its
// charts on a rendered page, its practice sheet, the CSV read back field by field, and the
// errors.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/pdf_text.h"
#include "cli/program.h"
#include "paper/csv_rows.h"
#include "journal/store.h"
#include "support/text.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

// Runs the real program as a separate process on a journal of known content and judges it by exit
// code, output and the files it leaves. The fixture stores known_tasks below its own folder and
// closes the store; report() then starts the program with XDG_DATA_HOME set to that folder, so
// that it finds this journal and not the user's. The same table serves again as the expected
// content of the CSV, while the PDF's figures are written out by hand in the tests. A change to
// the table therefore means counting those figures anew.
struct KnownTask {
    int run;                          // 0, 1, 2 (Anna's) or 3 (Ben's)
    const char* played;
    int task_id;
    const char* question;             // as the game printed it
    const char* question_in_csv;      // its lines as the CSV holds them
    const char* result;
    const char* answer = "";          // the box the child took; none for a skipped task
};

// Anna: 25 tasks in three runs on three days, 18 right, 6 wrong, 1 skipped; Ben: one task.
const KnownTask known_tasks[] = {
    {0, "2026-03-02 16:00:10", 2101, "\n\n 3 + 4 = ??", "3 + 4 = ??", "richtig"},
    {0, "2026-03-02 16:00:20", 2101, "\n\n 5 + 2 = ??", "5 + 2 = ??", "falsch", "8"},
    {0, "2026-03-02 16:00:30", 2102, "\n\n 6 + 1 = ??", "6 + 1 = ??", "richtig"},
    {0, "2026-03-02 16:00:40", 2101, "\n\n Beispiel-2101  7 + 1 = ??", "Beispiel-2101 7 + 1 = ??", "falsch", "9"},
    {0, "2026-03-02 16:00:50", 2102, "\n\n 2 + 2 = ??", "2 + 2 = ??", "richtig"},
    {0, "2026-03-02 16:01:00", 2102, "\n\n 2 + 3 = ??", "2 + 3 = ??", "richtig"},
    {0, "2026-03-02 16:01:10", 2102, "\n\n 2 + 4 = ??", "2 + 4 = ??", "richtig"},
    {0, "2026-03-02 16:01:20", 2102, "\n\n 2 + 5 = ??", "2 + 5 = ??", "richtig"},
    {0, "2026-03-02 16:01:30", 2102, "\n\n 2 + 6 = ??", "2 + 6 = ??", "richtig"},
    {0, "2026-03-02 16:01:40", 2102, "\n\n 2 + 7 = ??", "2 + 7 = ??", "richtig"},
    {1, "2026-03-03 17:00:10", 3201, "\n Tim hat \"7\" Äpfel;\n er isst 2. Wie viele?", "Tim hat \"7\" Äpfel;\ner isst 2. Wie viele?", "falsch"},
    {1, "2026-03-03 17:00:20", 3201, "\n\n 40 - 12 = ??", "40 - 12 = ??", "falsch"},
    {1, "2026-03-03 17:00:30", 3202, "\n\n Beispiel-3202 ?? + 8 = 20", "Beispiel-3202 ?? + 8 = 20", "falsch"},
    {1, "2026-03-03 17:00:40", 3201, "\n\n Beispiel-3201 50 - 17 = ??", "Beispiel-3201 50 - 17 = ??", "falsch"},
    {1, "2026-03-03 17:00:50", 3202, "\n\n ?? + 5 = 11", "?? + 5 = 11", "übersprungen"},
    {1, "2026-03-03 17:01:00", 3202, "\n\n ?? + 4 = 11", "?? + 4 = 11", "richtig"},
    {1, "2026-03-03 17:01:10", 3202, "\n\n ?? + 3 = 11", "?? + 3 = 11", "richtig"},
    {1, "2026-03-03 17:01:20", 3202, "\n\n ?? + 2 = 11", "?? + 2 = 11", "richtig"},
    {1, "2026-03-03 17:01:30", 3202, "\n\n ?? + 1 = 11", "?? + 1 = 11", "richtig"},
    {1, "2026-03-03 17:01:40", 3202, "\n\n ?? + 6 = 11", "?? + 6 = 11", "richtig"},
    {2, "2026-03-05 15:00:10", 2101, "\n\n 1 + 1 = ??", "1 + 1 = ??", "richtig"},
    {2, "2026-03-05 15:00:20", 2101, "\n\n 1 + 2 = ??", "1 + 2 = ??", "richtig"},
    {2, "2026-03-05 15:00:30", 2101, "\n\n 1 + 3 = ??", "1 + 3 = ??", "richtig"},
    {2, "2026-03-05 15:00:40", 2101, "\n\n 1 + 4 = ??", "1 + 4 = ??", "richtig"},
    {2, "2026-03-05 15:00:50", 2101, "\n\n 1 + 5 = ??", "1 + 5 = ??", "richtig"},
    {3, "2026-03-04 10:00:00", 1101, "\n\n Bens Aufgabe", "Bens Aufgabe", "falsch"},
};

class Report : public testing::Test {
protected:
    // The journal is written last, once the empty folder stands. If an ASSERT fails while it is
    // written, googletest skips the test's body, so no test runs on half a journal.
    void SetUp() override {
        home = fs::path(testing::TempDir()) / ("report_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(home);
        fs::create_directories(home);
        write_known_journal();
    }
    void TearDown() override { fs::remove_all(home); }

    // The program looks for its journal at this place below XDG_DATA_HOME, so this path and the
    // variable set in report() have to agree.
    fs::path journal() const { return home / "zifflor" / "journal.sqlite"; }
    std::string out(const char* name) const { return (home / name).string(); }
    // The arguments go through a shell, which is why the tests put single quotes round paths.
    Outcome report(const std::string& arguments) {
        return run_program("--bericht " + arguments, "XDG_DATA_HOME='" + home.string() + "'");
    }

    // Stores the players, then the runs, then the tasks, because a run needs its player's id and a
    // task its run's id.
    void write_known_journal() {
        ASSERT_EQ(open_journal_store(journal().c_str()), StoreState::open);
        const long long anna = store_player("Anna", "2026-03-01 12:00:00");
        const long long ben = store_player("Ben", "2026-03-01 12:00:00");
        // The order is fixed by KnownTask::run, which is the index into this array as well as into
        // ids and totals. Ben's run lies between Anna's second and third day, so a report that
        // mixed the players would show it.
        const StoredRun runs[] = {{anna, "2026-03-02 16:00:00", 2, 1, 10},
                                  {anna, "2026-03-03 17:00:00", 3, 2, 10},
                                  {anna, "2026-03-05 15:00:00", 2, 1, 5},
                                  {ben, "2026-03-04 10:00:00", 1, 1, 1}};
        long long ids[4] = {};
        for (int i = 0; i < 4; ++i) ids[i] = store_run(runs[i]);
        RunTotals totals[4];
        for (const KnownTask& known : known_tasks) {
            RunTotals& run = totals[known.run];
            // The task is counted before it is stored, since store_task takes the run's totals
            // along and they should include it.
            ++run.tasks;
            run.right += std::string(known.result) == "richtig";
            run.wrong += std::string(known.result) == "falsch";
            run.skipped += std::string(known.result) == "übersprungen";
            // Level and Stufe come from the number: 3202 / 1000 = 3, and 3202 / 100 % 10 = 2. The
            // 5 is the seconds, the same for each task, and comes back as the last column of the
            // CSV.
            const StoredTask task{ids[known.run], known.played, known.task_id / 1000, known.task_id / 100 % 10,
                                  known.task_id, known.question, known.result, 5, known.answer};
            ASSERT_TRUE(store_task(task, run));
        }
        totals[0].ended = "geschafft";
        totals[1].ended = "game over";
        totals[2].ended = "geschafft";
        totals[0].grade = "2";
        totals[2].grade = "1";        // stored, but a run of five tasks shows no grade
        // Only Anna's three runs get an end. The second has no grade stored, which the report
        // shows as a dash.
        for (int i = 0; i < 3; ++i) store_run_totals(ids[i], totals[i]);
        // The program reads the journal from another process, so this one lets go of it first.
        close_journal_store();
    }

    fs::path home;
};

// Anna's 25 tasks stand first in known_tasks and in order of time, so row i of the CSV belongs to
// entry i - 1, with row 0 as the header.
TEST_F(Report, TheCsvHoldsEveryJudgedTaskOfThePlayerFieldForField) {
    const std::string csv = out("anna.csv");
    const Outcome run = report("--spieler Anna --csv '" + csv + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("25 Aufgaben"), std::string::npos) << run.out;
    const std::string text = file_bytes(csv);
    const std::string byte_order_mark = "\xEF\xBB\xBF";
    // rfind with position 0 can match only at the very start. The mark has to be there before it
    // is cut off below; left in place it would become part of the first header field.
    ASSERT_EQ(text.rfind(byte_order_mark, 0), 0u) << "a spreadsheet reads the file as UTF-8";
    const auto rows = spreadsheet_rows(text.substr(byte_order_mark.size()));
    // Stops on a wrong count, because the loop uses the row's number as an index into known_tasks.
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Zeit", "Durchgang", "Level", "Stufe", "Aufgabe", "Titel", "Frage",
                                                 "Ergebnis", "Antwort", "Sekunden"}));
    for (size_t i = 1; i < rows.size(); ++i) {
        const KnownTask& known = known_tasks[i - 1];
        SCOPED_TRACE(known.played);
        const std::string played = known.played;   // "2026-03-02 16:00:10" read as "02.03.2026 16:00:10"
        // Day, month and year are cut out at 8, 5 and 0; the rest from position 10 keeps its
        // leading blank and the time.
        const std::string german = played.substr(8, 2) + "." + played.substr(5, 2) + "." + played.substr(0, 4) +
                                   played.substr(10);
        // The column Durchgang counts from 1, so run 0 is expected as "1". The task about Tim is
        // the hard one: its question holds quotes, a semicolon and a line break, and must still
        // come back as one field, without the blanks the game printed at the start of its lines.
        EXPECT_EQ(rows[i], (std::vector<std::string>{german, std::to_string(known.run + 1),
                                                     std::to_string(known.task_id / 1000),
                                                     std::to_string(known.task_id / 100 % 10),
                                                     std::to_string(known.task_id), task_type_title(known.task_id),
                                                     known.question_in_csv, known.result, known.answer, "5"}));
    }
}

// Follows the figures through the whole PDF: the sums on the first page, the types most often
// wrong, the tables by cell, day and run, and at the end the practice sheet with its key.
TEST_F(Report, ThePdfHoldsTheFiguresOfTheJournal) {
    // The titles expected below come from the catalogue. If one of these types were gone from it,
    // the test should say so here and not through a puzzling mismatch later.
    for (int id : {2101, 2102, 3201, 3202}) ASSERT_TRUE(task_type_exists(id)) << id;
    const std::string pdf = out("anna.pdf");
    const Outcome run = report("--spieler Anna --pdf '" + pdf + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> pages = page_texts(pdf);
    // At least one page of report, the sheet and the key. The sheet is taken at size() - 2 further
    // down, which needs two pages or more.
    ASSERT_GE(pages.size(), 3u);
    const std::string first = tidy(pages[0]);
    EXPECT_NE(first.find("Bericht für Anna"), std::string::npos);
    // The three runs add up to 8 + 5 + 5 = 18 right, 2 + 4 + 0 = 6 wrong and 1 skipped; 18 of 25
    // is 72 %.
    EXPECT_NE(first.find("3 Durchgänge, 25 Aufgaben: 18 richtig (72 %), 6 falsch, 1 übersprungen"), std::string::npos)
        << first;
    // The tables may land on any page, so the pages are joined and searched as one text.
    std::string report_text;
    for (const std::string& page : pages) report_text += tidy(page) + "\n";
    // Most often wrong: 3201 three times, 2101 twice, 3202 once, each with its title and example.
    const size_t first_type = report_text.find(std::string("1. 3201 ") + task_type_title(3201) + " 3 3");
    // Behind the title stand wrong answers and tasks of the type. 2101 was played three times in
    // the first run and five times in the third, with 2 wrong: "2 8". The skipped task of 3202
    // counts among its 7 but not as wrong.
    const size_t second_type = report_text.find(std::string("2. 2101 ") + task_type_title(2101) + " 2 8");
    const size_t third_type = report_text.find(std::string("3. 3202 ") + task_type_title(3202) + " 1 7");
    EXPECT_NE(first_type, std::string::npos) << report_text;
    EXPECT_NE(second_type, std::string::npos);
    EXPECT_NE(third_type, std::string::npos);
    EXPECT_LT(first_type, second_type);
    EXPECT_LT(second_type, third_type);
    // The questions marked "Beispiel" are the latest wrong ones of their type, so these checks
    // show which of several mistakes is taken as the example.
    EXPECT_NE(report_text.find("z. B.: Beispiel-3201 50 - 17 = ??"), std::string::npos);
    EXPECT_NE(report_text.find("z. B.: Beispiel-2101 7 + 1 = ??"), std::string::npos);
    // The latest mistake comes first, with the answer put in the place of the box. The two
    // mistakes in 2101 are the only ones of Anna's stored with an answer.
    EXPECT_NE(report_text.find("Antworten des Kindes: Beispiel-2101 7 + 1 = 9 · 5 + 2 = 8"), std::string::npos)
        << report_text;
    EXPECT_NE(report_text.find("z. B.: Beispiel-3202 ?? + 8 = 20"), std::string::npos);
    // Ben's task is a wrong one, so it would turn up among the wrong types if the report did not
    // keep to its player.
    EXPECT_EQ(report_text.find("Bens Aufgabe"), std::string::npos) << "another player's tasks stay out";
    // Levels and Stufen: 15 tasks of 2/1 (13 right), 10 of 3/2 (5 right, 4 wrong, 1 skipped).
    EXPECT_NE(report_text.find(std::string("2 1 ") + cell_title(2, 1) + " 15 13 2 0 87 %"), std::string::npos);
    // Skipped tasks stay in the total from which the share is taken: 5 of 10 is 50 %, not 5 of 9.
    // In the cell above, 13 of 15 is 86.7 and is rounded to 87 %.
    EXPECT_NE(report_text.find(std::string("3 2 ") + cell_title(3, 2) + " 10 5 4 1 50 %"), std::string::npos);
    // The days and the runs.
    EXPECT_NE(report_text.find("02.03.2026 1 10 8 2 0 80 %"), std::string::npos);
    // The columns are runs, tasks, right, wrong, skipped and share.
    EXPECT_NE(report_text.find("03.03.2026 1 10 5 4 1 50 %"), std::string::npos);
    EXPECT_NE(report_text.find("05.03.2026 1 5 5 0 0 100 %"), std::string::npos);
    // Ten tasks earn a grade; a run of five shows none.
    EXPECT_NE(report_text.find("02.03.2026 16:00 2 1 10 von 10 8 2 2 geschafft"), std::string::npos) << report_text;
    // A run's row gives right and wrong but not skipped, so 5 and 4 stand beside 10 played. The
    // stored "game over" is worded as "zu viele Fehler", and the third run, stored as "geschafft",
    // becomes "fehlerfrei" because nothing in it was wrong.
    EXPECT_NE(report_text.find("03.03.2026 17:00 3 2 10 von 10 5 4 – zu viele Fehler"), std::string::npos);
    EXPECT_NE(report_text.find("05.03.2026 15:00 2 1 5 von 5 5 0 – fehlerfrei"), std::string::npos);
    // The practice sheet of the three types, with its key as the last page.
    const std::string sheet = tidy(pages[pages.size() - 2]);
    // The sheet is the last page but one, as its key follows on a page of its own.
    EXPECT_NE(sheet.find("Übungsblatt für Anna"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Name:"), std::string::npos);
    for (const char* number : {"1.", "2.", "3."}) EXPECT_NE(sheet.find(number), std::string::npos);
    // The search covers the whole page, so it holds only as long as no other text on the sheet
    // contains "4.".
    EXPECT_EQ(sheet.find("4."), std::string::npos);
    const std::string key = tidy(pages.back());
    EXPECT_EQ(key.rfind("Lösungen", 0), 0u) << key;
    // One solution for each of the three tasks on the sheet.
    EXPECT_EQ(count_of(key, "Lösung:"), 3) << key;
    EXPECT_NE(run.out.find("Übungsblatt mit 3 Aufgaben"), std::string::npos) << run.out;
}

// The given day itself counts: the runs of 3 and 5 March stay and that of 2 March goes. That
// leaves 10 + 5 = 15 tasks with 5 + 5 = 10 right, and 66.7 is rounded to 67 %.
TEST_F(Report, FromAGivenDayOnlyThoseTasksCount) {
    const std::string pdf = out("since.pdf"), csv = out("since.csv");
    const Outcome run = report("--spieler Anna --seit 2026-03-03 --pdf '" + pdf + "' --csv '" + csv + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(tidy(page_texts(pdf)[0]).find("2 Durchgänge, 15 Aufgaben: 10 richtig (67 %), 4 falsch, 1 übersprungen"),
              std::string::npos);
    // Fifteen tasks and the header. The byte order mark may stay on here, since it only lengthens
    // the first field and the rows are merely counted.
    EXPECT_EQ(spreadsheet_rows(file_bytes(csv)).size(), 16u);
}

// Every non-white pixel of the part of page 1 between top and bottom (points), as a share.
struct Ink {
    int drawn = 0;                    // pixels that are not white
    int series = 0;                   // pixels in the charts' blue
};

// Takes top and bottom in points from the page's upper edge, as the layout gives them, and turns
// them into pixel rows. The bottom row is left out, so two strips that meet at a title do not
// count it twice.
Ink ink_between(const std::string& png, double top, double bottom, double page_height) {
    Ink ink;
    PictureReader page;
    // A picture that cannot be opened yields no ink at all, which fails the callers' lower limits
    // instead of passing unnoticed.
    if (!open_picture(page, "%s", png.c_str())) return ink;
    // Taken from the two heights, so it fits whatever resolution the page was rendered at; at 60
    // dots an inch it is about 60 / 72 = 0.83 pixels a point.
    const double scale = page.height / page_height;
    for (int y = static_cast<int>(top * scale); y < static_cast<int>(bottom * scale) && y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const unsigned pixel = picture_pixel(page, x, y);
            const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
            // Nearly white counts as white, which keeps faint edge smoothing out: 250 in each
            // channel sums to 750 and is passed over, 240 sums to 720 and is counted.
            ink.drawn += r + g + b < 3 * 245;
            // Blue has to stand out clearly from both other channels, so grey and black, with
            // three equal values, do not count. A pixel of 40, 120, 200 does: 200 > 130 and 200 >
            // 170. Such a pixel is also in drawn, since red is then at most 164 and green at most
            // 204, and the sum stays below 735.
            ink.series += b > r + 90 && b > g + 50;
        }
    close_picture(page);
    return ink;
}

// The charts are drawn: between each chart's title and the next part the page shows the
// series in its blue, and axes and labels besides.
TEST_F(Report, ItsChartsAreDrawnOnThePage) {
    const std::string pdf = out("chart.pdf");
    ASSERT_EQ(report("--spieler Anna --pdf '" + pdf + "'").exit_code, 0);
    const Layout layout = read_layout(pdf);
    // -1 means not found, and the ASSERTs below stop on it before a strip is measured.
    double day_title = -1, level_title = -1, after_charts = -1;
    // The sum on the left avoids size() - 3, which would wrap round with fewer than three words. A
    // chart's title is known by "Anteil" with "pro" two words on; the word after that tells the
    // two charts apart.
    for (size_t i = 0; i + 3 < layout.words.size(); ++i) {
        const Word& word = layout.words[i];
        if (word.page != 1 || word.text != "Anteil" || layout.words[i + 2].text != "pro") continue;
        if (layout.words[i + 3].text == "Tag") day_title = word.y0;
        if (layout.words[i + 3].text == "Level") level_title = word.y0;
    }
    // Only the first match on the page is kept; a later one would stretch the second strip over
    // text below the charts.
    for (const Word& word : layout.words)
        if (word.page == 1 && word.text == "Aufgabenarten" && after_charts < 0) after_charts = word.y0;
    ASSERT_GT(day_title, 0);
    // The titles must lie at least 100 points apart, which shows that the charts stand one under
    // the other with room between them.
    ASSERT_GT(level_title, day_title + 100);
    ASSERT_GT(after_charts, level_title + 100);
    const std::string stem = out("chart_page");
    // With -singlefile pdftoppm adds no page number, so the picture is the stem with ".png" behind
    // it.
    ASSERT_EQ(run_command("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + stem + "'").exit_code, 0);
    const Ink days = ink_between(stem + ".png", day_title, level_title, layout.height);
    const Ink levels = ink_between(stem + ".png", level_title, after_charts, layout.height);
    // A thin line leaves far fewer pixels than filled bars, hence the lower limit for the days.
    EXPECT_GT(days.series, 40) << "the line of the days";
    EXPECT_GT(levels.series, 400) << "the bars of the levels";
    // drawn includes the blue pixels, so this asks for more than 200 of another colour.
    EXPECT_GT(days.drawn, days.series + 200) << "axes and labels";
    EXPECT_GT(levels.drawn, levels.series + 200);
}

// A program without its chart module beside it still writes the report, and says why the
// charts' room is empty.
TEST_F(Report, WithoutTheChartModuleTheReportSaysTheChartsAreMissing) {
    // Only the program file is copied, into an otherwise empty folder, so nothing it looks for
    // beside itself is there.
    const fs::path alone = home / "alone";
    fs::create_directories(alone);
    fs::copy_file(program_path(), alone / "zifflor");
    const std::string pdf = out("no_charts.pdf");
    // Starts the copy by its own path; report() would not do, as it leaves the choice of the
    // program to run_program.
    const Outcome run = run_command("env XDG_DATA_HOME='" + home.string() + "' '" + (alone / "zifflor").string() +
                                    "' --bericht --spieler Anna --pdf '" + pdf + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string first = tidy(page_texts(pdf).at(0));
    EXPECT_NE(first.find("Die Diagramme fehlen"), std::string::npos) << first;
    EXPECT_NE(first.find("3 Durchgänge, 25 Aufgaben"), std::string::npos);
}

// Exit code 2 stands for a command line that makes no sense, as against 1 for a report that could
// not be made.
TEST_F(Report, AMalformedCommandLineEndsWithExitCodeTwo) {
    const std::string pdf = out("never.pdf");
    // The two dates fail for different reasons: 2026-02-30 has the right form but is no day, while
    // 2026-3-1 lacks its zeros. Likewise --pdf is given once without a value and once with an
    // empty one.
    const std::string cases[] = {
        "",                                            // no player
        "--spieler Anna",                              // no file
        "--spieler '' --csv '" + pdf + "'",
        "--spieler " + std::string(41, 'x') + " --csv '" + pdf + "'",
        "--spieler Anna --seit 2026-02-30 --pdf '" + pdf + "'",
        "--spieler Anna --seit 2026-3-1 --pdf '" + pdf + "'",
        "--spieler Anna --pdf",
        "--spieler Anna --pdf '' ",
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        const Outcome run = report(arguments);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.err.rfind("zifflor: ", 0), 0u) << run.err;
    }
    // These options are tried without --bericht, so the program is run directly instead of through
    // report(), which would add it.
    for (const char* arguments : {"--pdf x.pdf", "--csv x.csv", "--seit 2026-01-01"}) {
        const Outcome run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments;
        EXPECT_NE(run.err.find("gehören zu --bericht"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(pdf));
}

// Three cases share one exit code: a journal that does not know the player, a data folder without
// a journal, and a journal that is no database.
TEST_F(Report, NoJournalForThePlayerOrNoneReadableEndsWithExitCodeOne) {
    const std::string csv = out("never.csv");
    Outcome run = report("--spieler Carla --csv '" + csv + "'");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("für Carla gibt es kein Tagebuch"), std::string::npos) << run.err;
    run = run_program("--bericht --spieler Anna --csv '" + csv + "'", "XDG_DATA_HOME='" + out("empty") + "'");
    EXPECT_EQ(run.exit_code, 1);
    // Overwrites the journal with bytes that do not begin like an SQLite file. The temporary
    // stream is closed at the end of the statement, so the content is on disk before the program
    // starts.
    std::ofstream(journal(), std::ios::binary | std::ios::trunc) << std::string(4096, 'z');
    run = report("--spieler Anna --csv '" + csv + "'");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("beschädigt"), std::string::npos) << run.err;
    // A damaged journal is left byte for byte as it was, neither replaced by a new one nor
    // emptied.
    EXPECT_EQ(file_bytes(journal().string()), std::string(4096, 'z'));
    EXPECT_FALSE(fs::exists(csv));
}

// Tries both kinds of file against each target that cannot be written. Besides the exit code and
// message, the report already lying there has to keep its content.
TEST_F(Report, AFileThatCannotBeWrittenEndsWithExitCodeOneAndLeavesTheOlderFile) {
    // A reader of the journal keeps its shared-memory file at its full size, so the program under
    // the file-size limit reads the journal and fails only where it writes.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(journal().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // The query is needed as well as the open: SQLite does not touch the file's content until the
    // first statement runs. The connection then stays open until the loop is over.
    ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM tasks", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string older = out("older.pdf");
    std::ofstream(older) << "older report";
    for (const char* option : {"--pdf", "--csv"}) {
        for (const UnwritableTarget& c : unwritable_targets(older, out("no-such-folder/bericht"))) {
            SCOPED_TRACE(std::string(option) + " into " + c.name);
            UnwritableTarget target = c;
            // The variable is exported in front of the target's own prefix, so it still reaches
            // the program when that prefix holds commands of its own.
            target.prefix = "export XDG_DATA_HOME='" + home.string() + "'; " + c.prefix;
            // The option stands last and without a path, since the target handed over with it says
            // where the output goes.
            const Outcome run = run_program_into(target, std::string("--bericht --spieler Anna ") + option);
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_NE(run.err.find("konnte nicht geschrieben werden"), std::string::npos) << run.err;
        }
    }
    EXPECT_EQ(file_bytes(older), "older report");
    sqlite3_close(reader);
}

// Writing the report over the journal would destroy the child's records, so both options have to
// refuse that path.
TEST_F(Report, TheJournalItselfIsNeverTheReportsFile) {
    const std::string before = file_bytes(journal().string());
    for (const char* option : {"--pdf", "--csv"}) {
        const Outcome run = report(std::string("--spieler Anna ") + option + " '" + journal().string() + "'");
        EXPECT_EQ(run.exit_code, 1) << option;
        EXPECT_NE(run.err.find("ist das Tagebuch selbst"), std::string::npos) << run.err;
    }
    // Compared as a truth value, so a failure does not print the database's bytes.
    EXPECT_TRUE(file_bytes(journal().string()) == before);
}

}  // namespace
