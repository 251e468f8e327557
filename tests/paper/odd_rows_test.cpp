// The real program's report of a journal edited by hand or damaged: whatever a row holds, the
// CSV and the PDF are written, each row shown as it stands (a text a spreadsheet would take for a
// formula kept as text) or left out with a line that says how many, and the program ends normally.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/pdf_text.h"
#include "cli/program.h"
#include "journal/store.h"
#include "paper/paper.h"
#include "paper/report.h"

namespace fs = std::filesystem;

namespace {

struct OddRow {
    const char* name;
    const char* sql;                  // run on a journal of Anna's one run with the task 2101 answered wrong
    const char* csv_holds;            // what the CSV shows of it; "" when its row is left out
    int left_out;                     // rows the report says it left out
};

const OddRow odd_rows[] = {
    {"a year alone as time", "UPDATE tasks SET played = '2026'; UPDATE runs SET started = '2026'", "\r\n2026;1;2;1;2101;",
     0},
    {"no time at all", "UPDATE tasks SET played = ''; UPDATE runs SET started = ''", "\r\n;1;2;1;2101;", 0},
    {"a time as a number", "UPDATE tasks SET played = 20260302", "\r\n20260302;1;", 0},
    {"a day cut short", "UPDATE tasks SET played = '2026-03-0'", "\r\n2026-03-0;1;", 0},
    {"an unknown task id", "UPDATE tasks SET task_id = 99999, level = 99, difficulty = 9", ";99;9;99999;;", 0},
    {"negative numbers", "UPDATE tasks SET task_id = -5, level = -1, difficulty = -2, seconds = -7", ";-1;-2;-5;;", 0},
    {"an unknown result", "UPDATE tasks SET result = 'vielleicht'", ";vielleicht;", 0},
    {"bytes that are no UTF-8", "UPDATE tasks SET question = CAST(X'C328FFFE3D3F3F' AS TEXT)", "\xC3(\xFF\xFE=??", 0},
    {"a NUL in the question and the answer",
     "UPDATE tasks SET question = CAST(X'41002042' AS TEXT), answer = CAST(X'380039' AS TEXT)", ";2101;Plus", 0},
    {"megabytes of text", "UPDATE tasks SET question = hex(zeroblob(1000000)), answer = hex(zeroblob(300000))",
     "0000000000", 0},
    {"a formula as the question", "UPDATE tasks SET question = '=1+1'", ";\"'=1+1\";", 0},
    {"a formula as the time", "UPDATE tasks SET played = '@SUM(A1)'", "\r\n\"'@SUM(A1)\";1;", 0},
    {"a formula as the result", "UPDATE tasks SET result = '+A2'", ";\"'+A2\";", 0},
    {"a formula as the answer", "UPDATE tasks SET answer = '-A3'", ";\"'-A3\";5\r\n", 0},
    {"a formula after a tab", "UPDATE tasks SET answer = char(9) || '=A4'", ";\"'\t=A4\";5\r\n", 0},
    {"a number no count holds", "UPDATE tasks SET seconds = 9223372036854775807", "", 1},
    {"a level below any", "UPDATE tasks SET level = -9223372036854775808", "", 1},
    {"a run with a number no count holds", "UPDATE runs SET planned = 4294967296", "\r\n02.03.2026 16:00:10;", 1},
};

void PrintTo(const OddRow& odd, std::ostream* out) { *out << odd.name; }

class OddJournal : public testing::Test {
protected:
    void SetUp() override {
        home = fs::path(testing::TempDir()) / "report_odd_rows";
        fs::remove_all(home);
        ASSERT_EQ(open_journal_store(journal().c_str()), StoreState::open);
        const long long anna = store_player("Anna", "2026-03-01 12:00:00");
        const long long run = store_run({anna, "2026-03-02 16:00:00", 2, 1, 10});
        RunTotals totals{1, 0, 1, 0, "", "abgebrochen"};
        ASSERT_TRUE(store_task({run, "2026-03-02 16:00:10", 2, 1, 2101, "\n\n 5 + 2 = ??", "falsch", 5, "8"}, totals));
        close_journal_store();
    }
    void TearDown() override { fs::remove_all(home); }
    fs::path journal() const { return home / "zifflor" / "journal.sqlite"; }
    fs::path home;
};

class OddRows : public OddJournal, public testing::WithParamInterface<OddRow> {};

TEST_P(OddRows, AreShownOrLeftOutAndSaidSo) {
    const OddRow& odd = GetParam();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(journal().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, odd.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    const std::string csv = (home / "anna.csv").string(), pdf = (home / "anna.pdf").string();
    // A report that takes longer than this over one task has lost itself in the row.
    const Outcome run = run_command("timeout 30 env XDG_DATA_HOME='" + home.string() + "' '" + program_path() +
                                    "' --bericht --spieler Anna --csv '" + csv + "' --pdf '" + pdf + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(file_bytes(pdf).rfind("%PDF", 0), 0u);
    const std::string text = file_bytes(csv);
    const bool task_shown = odd.csv_holds[0] != '\0';
    if (task_shown) {
        EXPECT_NE(text.find(odd.csv_holds), std::string::npos) << text.substr(0, 300);
    }
    EXPECT_NE(run.out.find(task_shown ? ": 1 Aufgabe\n" : ": 0 Aufgaben\n"), std::string::npos) << run.out;
    const bool said = run.out.find(left_out_line(odd.left_out)) != std::string::npos;
    EXPECT_EQ(said, odd.left_out > 0) << run.out;
    const std::vector<std::string> pages = page_texts(pdf);
    ASSERT_FALSE(pages.empty());
    const bool on_the_page = tidy(pages.front()).find(left_out_line(odd.left_out)) != std::string::npos;
    EXPECT_EQ(on_the_page, odd.left_out > 0) << pages.front();
    EXPECT_EQ(text.find('\0'), std::string::npos) << "a spreadsheet stops reading at a NUL";
}

INSTANTIATE_TEST_SUITE_P(Report, OddRows, testing::ValuesIn(odd_rows), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// Only task types of an edited journal that no catalogue holds were answered wrong: the practice
// sheet says there is nothing to practise instead of failing to write.
TEST_F(OddJournal, APracticeSheetOfUnknownTypesOnlyHasNothingToPractise) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(journal().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE tasks SET task_id = 99999", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string pdf = (home / "blatt.pdf").string();
    std::string problem;
    EXPECT_FALSE(write_practice_sheet_pdf(journal().c_str(), "Anna", pdf.c_str(), problem));
    EXPECT_NE(problem.find("es gibt nichts zu üben"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
