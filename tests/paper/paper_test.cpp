// What the parents' window makes on paper, called as it calls them (Qt already running): the
// report's German, the answers a child gave, the class report, a heading never alone at a page's
// foot, and a file that cannot be written left unmade with one German line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "cli/pdf_text.h"
#include "paper/paper.h"
#include "paper/report.h"
#include "run/journal.h"
#include "support/text.h"
#include "tasks/catalogue.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

// Calls the PDF and CSV writers inside the test process on journals the tests fill themselves,
// then reads the PDFs back as text and looks for German phrases. The fixture gives a test a folder
// of its own; write_journal turns plain tables of runs and tasks into stored rows and closes the
// store, and the writers then get the journal's path. The store is opened and closed by free
// functions without a handle, so it is state shared by the whole process. Two tests go round it:
// they build a JournalRun or JournalRecords in memory and ask for wording and figures directly.
struct TaskMade {
    const char* played;
    int task_id;
    const char* question;
    const char* result;
};

// The run's level and Stufe are not given here: write_journal takes them from the first task.
// planned may be larger than the number of tasks, which is how a run that stopped early is
// described. The texts are borrowed pointers, so whatever they point to has to live until
// write_journal returns.
struct RunMade {
    const char* player;
    const char* started;
    int planned;
    const char* ended;
    const char* grade;
    std::vector<TaskMade> tasks;
};

class Paper : public testing::Test {
protected:
    // The folder carries the test's name, so tests running side by side do not share a journal. It
    // is emptied first because a run that was killed may have left files behind.
    void SetUp() override {
        testing_reset();
        home = fs::path(testing::TempDir()) /
               ("paper_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    // Closes the store before its folder goes: an ASSERT in write_journal returns before that
    // function's own close.
    void TearDown() override {
        close_journal_store();
        fs::remove_all(home);
    }

    std::string journal() const { return (home / "journal.sqlite").string(); }
    std::string out(const char* name) const { return (home / name).string(); }

    // An ASSERT here leaves only this function; the calling test goes on and then fails on what it
    // reads. Runs are stored in the order given, which lets a test put the players in another
    // order than the report should show.
    void write_journal(const std::vector<RunMade>& runs, const std::vector<const char*>& more_players = {}) {
        ASSERT_EQ(open_journal_store(journal().c_str()), StoreState::open);
        for (const RunMade& made : runs) {
            const long long player = store_player(made.player, "2027-01-01 12:00:00");
            // A task number holds its cell: 3201 / 1000 is level 3, and 3201 / 100 % 10 = 32 % 10
            // is Stufe 2. A run without tasks has no number to take apart and falls back to 1101,
            // level 1 and Stufe 1.
            const int first = made.tasks.empty() ? 1101 : made.tasks.front().task_id;
            const long long run = store_run({player, made.started, first / 1000, first / 100 % 10, made.planned});
            RunTotals totals;
            for (const TaskMade& task : made.tasks) {
                // The totals are raised before the task is stored, because store_task receives
                // both and the run's counts should include that task. The comparisons go through
                // std::string to compare the letters instead of the pointers, and add 1 or 0.
                ++totals.tasks;
                totals.right += std::string(task.result) == "richtig";
                totals.wrong += std::string(task.result) == "falsch";
                totals.skipped += std::string(task.result) == "übersprungen";
                ASSERT_TRUE(store_task({run, task.played, task.task_id / 1000, task.task_id / 100 % 10, task.task_id,
                                        task.question, task.result, 4, ""},
                                       totals));
            }
            // End and grade belong to the finished run, so they are set after the last task and
            // stored by a separate call.
            totals.ended = made.ended;
            totals.grade = made.grade;
            ASSERT_TRUE(store_run_totals(run, totals));
        }
        // These players get no run at all, the case of a child who is known but has not played
        // yet.
        for (const char* name : more_players) store_player(name, "2027-01-01 12:00:00");
        close_journal_store();
    }

    // Makes the PDF and joins its pages, one line a page, so a test need not know on which page a
    // table lands. The function returns a value, which rules out ASSERT; a failed write is noted
    // by EXPECT and the text then lacks the phrases looked for.
    std::string report_text(const char* player) {
        std::string problem;
        const std::string pdf = out("bericht.pdf");
        EXPECT_TRUE(write_child_report(journal().c_str(), player, nullptr, pdf.c_str(), nullptr, problem)) << problem;
        std::string text;
        for (const std::string& page : page_texts(pdf)) text += tidy(page) + "\n";
        return text;
    }

    fs::path home;
};

// One of each, none of the other, and many: every count in its number, every day as a German
// writes it, a share of nothing as "0 %".
TEST_F(Paper, TheReportSpeaksGermanInEveryNumber) {
    // In the second case two runs hold 2 + 1 = 3 wrong tasks, so the head says 3 Aufgaben and 0 %.
    // The day's row reads runs, tasks, right, wrong, skipped, share: 1 2 0 2 0 0 %. The run's row
    // reads level, Stufe, played of planned, right, wrong, grade, end. The first case has one of
    // each, to catch a plural where the singular belongs.
    const struct {
        const char* name;
        std::vector<RunMade> runs;
        std::vector<const char*> says;
    } cases[] = {
        {"one of each",
         {{"Anna", "2027-01-02 09:00:00", 1, "geschafft", "", {{"2027-01-02 09:00:05", 1101, "\n\n 1 + 1 = ??", "richtig"}}}},
         {"1 Durchgang, 1 Aufgabe: 1 richtig (100 %), 0 falsch, 0 übersprungen", "02.01.2027 1 1 1 0 0 100 %",
          "02.01.2027 09:00 1 1 1 von 1 1 0 – fehlerfrei"}},
        {"nothing right",
         {{"Anna", "2027-01-02 09:00:00", 10, "game over", "",
           {{"2027-01-02 09:00:05", 1101, "\n\n 1 + 1 = ??", "falsch"}, {"2027-01-02 09:00:09", 1101, "\n\n 2 + 1 = ??", "falsch"}}},
          {"Anna", "2027-01-03 10:00:00", 3, "abgebrochen", "", {{"2027-01-03 10:00:05", 1101, "\n\n 3 + 1 = ??", "falsch"}}}},
         {"2 Durchgänge, 3 Aufgaben: 0 richtig (0 %), 3 falsch, 0 übersprungen", "02.01.2027 1 2 0 2 0 0 %",
          "02.01.2027 09:00 1 1 2 von 10 0 2 – zu viele Fehler", "03.01.2027 10:00 1 1 1 von 3 0 1 – abgebrochen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would add its runs to the first one's journal and the
        // counts would be too high. Removing a file that is not there, as in the first pass, is no
        // error.
        fs::remove(journal());
        write_journal(c.runs);
        const std::string text = report_text("Anna");
        for (const char* part : c.says) EXPECT_TRUE(contains(text, part)) << part << "\nin\n" << text;
        EXPECT_TRUE(contains(text, run_end_explained)) << text;
        // The first ten characters of the current time are its day, the part the report prints as
        // its date of making.
        EXPECT_TRUE(contains(text, "erstellt am " + german_time(journal_now().substr(0, 10)))) << text;
        // The days of both cases begin with this prefix in the journal, so one search shows that
        // no stored form of a day slipped through to the paper.
        EXPECT_FALSE(contains(text, "2027-01-0")) << text;
        // The chart of the days labels them as a German writes a day.
        EXPECT_TRUE(contains(text, "02.01.")) << text;
    }
}

// How a run ended and its grade, as the report writes them from what the journal stored.
TEST_F(Paper, ARunsEndAndGradeAreTheGamesInTheReportsWords) {
    // Two borders matter here. The same stored end "geschafft" becomes "fehlerfrei" with 0 wrong
    // but stays "geschafft" with 2, and the same grade "1" is hidden at 5 planned tasks but shown
    // at 6.
    const struct {
        const char* ended;
        int planned, wrong;
        const char* grade;
        const char* end_text;
        const char* grade_text;
    } cases[] = {
        {"champion", 20, 0, "1", "fehlerfrei", "1"},
        {"geschafft", 12, 0, "1", "fehlerfrei", "1"},
        {"geschafft", 12, 2, "2 +", "geschafft", "2 +"},
        {"game over", 12, 7, "", "zu viele Fehler", "–"},
        {"abgebrochen", 24, 1, "3", "abgebrochen", "3"},
        {"geschafft", 5, 0, "1", "fehlerfrei", "–"},      // five tasks: the game shows no grade
        {"geschafft", 6, 0, "1", "fehlerfrei", "1"},
        {"", 12, 0, "", "–", "–"},                        // an end never recorded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ended) + " " + std::to_string(c.planned));
        // No journal is needed: the wording is asked of a run built by hand, with the fields that
        // are not set here left at their defaults.
        JournalRun run;
        run.planned = c.planned;
        run.totals.ended = c.ended;
        run.totals.wrong = c.wrong;
        run.totals.grade = c.grade;
        EXPECT_EQ(run_end_text(run), c.end_text);
        EXPECT_EQ(run_grade_text(run), c.grade_text);
    }
}

// The list of the types most often wrong shows what the child answered: a misread sum tells a
// parent more than "falsch".
TEST_F(Paper, TheMostOftenWrongTypesShowTheAnswersGiven) {
    JournalRecords records;
    records.player_known = true;
    // Five of the seven answers are wrong and the list holds three, the latest first, so "5 + 2 =
    // 8" drops out. The right and the skipped task must not appear. A single box is filled in
    // place, while two boxes keep the question and put the answers behind an arrow.
    const struct {
        const char* question;
        const char* result;
        const char* answer;
    } tasks[] = {
        {"\n\n 3 + 4 = ??", "falsch", "6"},   {"\n\n 5 + 2 = ??", "falsch", "8"},
        {"\n\n 3 + 4 = ??", "falsch", "6"},   {"\n\n 1 + 2 = ??", "richtig", "3"},
        {"\n\n ?? : ?? = 2", "falsch", "9 ; 3"}, {"\n\n 2 + 2 = ??", "übersprungen", ""},
        {"\n\n 1.5m + 20cm = ?? m", "falsch", "1.25"},
    };
    // The tasks share one type and one time, so they make a single entry and only their order in
    // the records tells which is the latest.
    for (const auto& task : tasks)
        records.tasks.push_back({1, "2027-01-02 09:00:00", 2, 1, 2101, task.question, task.result, 3, task.answer});
    const ReportFigures figures = report_figures(records, "Anna", "");
    // Stops here if the list is empty, since the next check takes its first element.
    ASSERT_EQ(figures.most_wrong.size(), 1u);
    // The figures keep the numbers as the journal has them, with a decimal point; the comma
    // appears only when the page is drawn, which the checks on the PDF's text show.
    EXPECT_EQ(figures.most_wrong[0].answers,
              (std::vector<std::string>{"1.5m + 20cm = 1.25 m", "?? : ?? = 2 → 9 ; 3", "3 + 4 = 6"}));
    // The records exist only in memory, so the pages are drawn directly instead of through
    // write_child_report, which wants a journal's path. Drawing has to stand between begin_pdf and
    // finish_pdf, which writes the file.
    begin_pdf("Bericht");
    draw_report_pages(figures, records);
    const std::string pdf = out("answers.pdf");
    ASSERT_TRUE(finish_pdf(pdf.c_str()));
    const std::string text = tidy(page_texts(pdf).at(0));
    // On paper, as the sheets write them: the decimal comma, a blank before the unit.
    EXPECT_TRUE(contains(text, "Antworten des Kindes: 1,5 m + 20 cm = 1,25 m · ?? : ?? = 2 → 9 ; 3 · 3 + 4 = 6")) << text;
    // The example is the latest question answered wrong, here the last task of the table.
    EXPECT_TRUE(contains(text, "z. B.: 1,5 m + 20 cm = ?? m")) << text;
}

// However many days come before them, the report's headings stand above what they head: the
// last line of a page above its footer is never a heading.
TEST_F(Paper, NoHeadingStandsAloneAtAPagesFoot) {
    const std::vector<std::string> headings = {"Durchgänge nach Tagen", "Die letzten Durchgänge", "Level und Stufen",
                                               "Die Aufgabenarten, die am häufigsten falsch beantwortet wurden"};
    // Counts the pages really checked. If the footer's wording changed, the loop would skip them
    // all and the test would pass without having looked at anything.
    int pages_seen = 0;
    // One more day a pass pushes the later parts down a little at a time, so the page breaks fall
    // at many different places among the headings.
    for (int days = 20; days <= 56; ++days) {
        SCOPED_TRACE(days);
        fs::remove(journal());
        std::vector<RunMade> runs;
        // The texts are gathered completely before any pointer into them is taken, because a
        // growing vector moves its strings and could leave earlier pointers dangling.
        std::vector<std::string> times;
        for (int d = 0; d < days; ++d) {
            char day[32];
            // Months of 28 days keep the dates real: d = 27 gives 2026-01-28, d = 28 gives
            // 2026-02-01, and the last, d = 55, gives 2026-02-28.
            std::snprintf(day, sizeof day, "2026-%02d-%02d 10:00:00", 1 + d / 28, 1 + d % 28);
            times.push_back(day);
        }
        for (const std::string& time : times)
            runs.push_back({"Anna", time.c_str(), 1, "geschafft", "", {{time.c_str(), 2101, "\n\n 3 + 4 = ??", "falsch"}}});
        write_journal(runs);
        std::string problem;
        const std::string pdf = out("lang.pdf");
        ASSERT_TRUE(write_child_report(journal().c_str(), "Anna", nullptr, pdf.c_str(), nullptr, problem)) << problem;
        for (const std::string& page : page_texts(pdf)) {
            const std::vector<std::string> lines = lines_of(page);
            // Pages without the report's footer are passed over. The size is tested first because
            // the line above the footer is taken at size() - 2, which would wrap round for a page
            // of one line.
            if (lines.size() < 2 || !contains(lines.back(), "Bericht für Anna · Seite")) continue;
            ++pages_seen;
            for (const std::string& heading : headings) EXPECT_NE(lines[lines.size() - 2], heading);
        }
    }
    // The loop makes 37 reports, so more than 60 pages means that many of them ran over a page
    // break.
    EXPECT_GT(pages_seen, 60);
}

// Ben is stored before Anna but expected after her, so the order cannot be that of storing. Anna
// has 2 of 2 right in one cell and 1 of 2 in the other: 3 of 4 make 75 %, and the weakest cell is
// Level 3, Stufe 2 with 50 %. Carla, without a run, still gets a row and a part of her own.
TEST_F(Paper, TheClassReportHoldsEveryChildOfTheJournal) {
    // A run plays one level and Stufe.
    write_journal({{"Ben", "2027-01-01 09:00:00", 1, "geschafft", "", {{"2027-01-01 09:00:05", 1101, "\n\n 1 + 1 = ??", "falsch"}}},
                   {"Ben", "2027-01-01 09:10:00", 1, "geschafft", "", {{"2027-01-01 09:10:09", 2101, "\n\n 4 + 4 = ??", "richtig"}}},
                   {"Anna", "2027-01-02 09:00:00", 2, "geschafft", "",
                    {{"2027-01-02 09:00:05", 2101, "\n\n 3 + 4 = ??", "richtig"},
                     {"2027-01-02 09:00:06", 2101, "\n\n 3 + 5 = ??", "richtig"}}},
                   {"Anna", "2027-01-02 09:10:00", 2, "geschafft", "",
                    {{"2027-01-02 09:10:07", 3201, "\n\n 30 - 4 = ??", "falsch"},
                     {"2027-01-02 09:10:08", 3201, "\n\n 30 - 5 = ??", "richtig"}}}},
                  {"Carla"});
    std::string problem;
    const std::string pdf = out("klasse.pdf");
    ASSERT_TRUE(write_class_report_pdf(journal().c_str(), pdf.c_str(), problem)) << problem;
    std::string text;
    for (const std::string& page : page_texts(pdf)) text += tidy(page) + "\n";
    for (const char* row : {"Anna 4 3 75 % 02.01.2027 Level 3, Stufe 2 (50 %)", "Ben 2 1 50 % 01.01.2027 Level 1, Stufe 1 (0 %)",
                            "Carla 0 0 0 % – –", "Klassenbericht", "3 Kinder"})
        EXPECT_TRUE(contains(text, row)) << row << "\nin\n" << text;
    // The children in their order, each with its weakest cell and its types most often wrong.
    const size_t anna = text.find("Anna – 4 Aufgaben, 2 Durchgänge");
    // The dash after the name belongs to the heading of a child's own part; the row in the table
    // above has none, so the search cannot stop there.
    const size_t ben = text.find("Ben – 2 Aufgaben, 2 Durchgänge");
    // Both places must exist before the text is cut, as substr throws for a start beyond the end.
    ASSERT_NE(anna, std::string::npos) << text;
    ASSERT_NE(ben, std::string::npos) << text;
    EXPECT_LT(anna, ben);
    // The piece from Anna's heading up to Ben's holds her part alone, so a match in another
    // child's part does not count.
    EXPECT_TRUE(contains(text.substr(anna, ben - anna), cell_name(3, 2) + " – 1 von 2 Aufgaben richtig (50 %)"))
        << text;
    // Behind the title stand the wrong answers and the tasks of that type: 1 wrong of 2.
    EXPECT_TRUE(contains(text.substr(anna, ben - anna), std::string("1. 3201 ") + task_type_title(3201) + " 1 2"));
    EXPECT_TRUE(contains(text.substr(ben), "z. B.: 1 + 1 = ??")) << text;
    EXPECT_TRUE(contains(text.substr(ben), "Carla – 0 Aufgaben, 0 Durchgänge Noch nicht gespielt.")) << text;
}

// A file that cannot be written, or a journal that cannot be read: no file, and one German line.
TEST_F(Paper, EveryWriterLeavesNoFileAndSaysWhyWhenItCannot) {
    // The one task is answered wrong on purpose: a practice sheet then has something to practise
    // and gets as far as the file it cannot write.
    write_journal({{"Anna", "2027-01-02 09:00:00", 1, "geschafft", "",
                    {{"2027-01-02 09:00:05", 1101, "\n\n 1 + 1 = ??", "falsch"}}}});
    const std::string good = journal(), missing = out("kein-tagebuch.sqlite");
    const std::string unmade = out("no-such-folder/blatt.pdf");
    struct Case {
        const char* what;
        std::function<bool(std::string&)> write;
        const char* says;
    };
    // Several cases are wrong in two ways, as their target folder is missing as well. The message
    // expected there names the other cause, the unknown cell, child or journal, and so fixes which
    // one is reported. The lambdas hold the paths by reference and must not outlive this test.
    const std::vector<Case> cases = {
        {"worksheet into a missing folder",
         [&](std::string& p) { return write_worksheet_pdf({3, 2, 4, {}, 7}, unmade.c_str(), p); },
         "konnte nicht geschrieben werden"},
        {"worksheet of no cell", [&](std::string& p) { return write_worksheet_pdf({13, 1, 4, {}, 7}, unmade.c_str(), p); },
         "gibt es nicht"},
        {"report into a missing folder",
         [&](std::string& p) { return write_child_report(good.c_str(), "Anna", nullptr, unmade.c_str(), nullptr, p); },
         "konnte nicht geschrieben werden"},
        {"CSV into a missing folder",
         [&](std::string& p) { return write_child_report(good.c_str(), "Anna", nullptr, nullptr, unmade.c_str(), p); },
         "konnte nicht geschrieben werden"},
        {"report of a child not in the journal",
         [&](std::string& p) { return write_child_report(good.c_str(), "Zoe", nullptr, unmade.c_str(), nullptr, p); },
         "für Zoe gibt es kein Tagebuch"},
        {"practice sheet into a missing folder",
         [&](std::string& p) { return write_practice_sheet_pdf(good.c_str(), "Anna", unmade.c_str(), p); },
         "konnte nicht geschrieben werden"},
        {"practice sheet from no journal",
         [&](std::string& p) { return write_practice_sheet_pdf(missing.c_str(), "Anna", unmade.c_str(), p); },
         "gibt es kein Tagebuch"},
        {"class report into a missing folder",
         [&](std::string& p) { return write_class_report_pdf(good.c_str(), unmade.c_str(), p); },
         "konnte nicht geschrieben werden"},
        {"class report from no journal",
         [&](std::string& p) { return write_class_report_pdf(missing.c_str(), unmade.c_str(), p); },
         "gibt es noch nicht"},
        {"class report over the journal itself",
         [&](std::string& p) { return write_class_report_pdf(good.c_str(), good.c_str(), p); },
         "ist das Tagebuch selbst"},
    };
    // Taken before the first case and compared after the last, so it covers the attempts to read
    // the journal as well as the one to write over it.
    const std::string before = file_bytes(good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(c.write(problem));
        EXPECT_TRUE(contains(problem, c.says)) << problem;
        // The message is meant as a single line, so a line break inside it counts as a failure.
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        EXPECT_FALSE(fs::exists(unmade));
        // Opening a database in SQLite's default way creates a file that is not there; asking for
        // a report must not leave an empty journal behind.
        EXPECT_FALSE(fs::exists(missing));
    }
    // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
    EXPECT_TRUE(file_bytes(good) == before);
}

}  // namespace
