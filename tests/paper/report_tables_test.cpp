// The report's tables from known records: runs counted by day and by cell however short, the
// order of the types most often wrong when they tie, and the CSV as a spreadsheet splits it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/csv_rows.h"
#include "paper/report.h"
#include "tasks/catalogue.h"
#include "toolkit/testing.h"

namespace {

JournalRun run_of(long long id, const char* started, int level, int difficulty, int tasks) {
    RunTotals totals;
    totals.tasks = tasks;
    return {{0, started, level, difficulty, tasks}, id, totals};
}

StoredTask task_of(long long run, const char* played, int task_id, const char* result,
                   const char* question = "\n\n 1 + 1 = ??") {
    return {run, played, task_id / 1000, task_id / 100 % 10, task_id, question, result, 4, "2"};
}

// A run of one task is a run like any other in the tables by day and by level and Stufe.
TEST(ReportTables, EveryRunCountsInItsDayAndCellEvenOfOneTask) {
    JournalRecords records;
    records.player_known = true;
    records.runs = {run_of(1, "2027-01-04 09:00:00", 2, 1, 3), run_of(2, "2027-01-04 10:00:00", 3, 2, 1),
                    run_of(3, "2027-01-05 09:00:00", 2, 1, 1)};
    for (const char* played : {"2027-01-04 09:00:10", "2027-01-04 09:00:20", "2027-01-04 09:00:30"})
        records.tasks.push_back(task_of(1, played, 2101, "richtig"));
    records.tasks.push_back(task_of(2, "2027-01-04 10:00:10", 3201, "falsch"));
    records.tasks.push_back(task_of(3, "2027-01-05 09:00:10", 2102, "richtig"));
    const ReportFigures figures = report_figures(records, "Anna", "");

    ASSERT_EQ(figures.days.size(), 2u);
    EXPECT_EQ(figures.days[0].label, "2027-01-04");
    EXPECT_EQ(figures.days[0].runs, 2);
    EXPECT_EQ(figures.days[0].tasks, 4);
    EXPECT_EQ(figures.days[1].runs, 1);
    EXPECT_EQ(figures.days[1].tasks, 1);
    ASSERT_EQ(figures.cells.size(), 2u);
    EXPECT_EQ(figures.cells[0].level * 10 + figures.cells[0].difficulty, 21);
    EXPECT_EQ(figures.cells[0].runs, 2);
    EXPECT_EQ(figures.cells[1].level * 10 + figures.cells[1].difficulty, 32);
    EXPECT_EQ(figures.cells[1].runs, 1);
    EXPECT_EQ(figures.cells[1].wrong, 1);
}

// Most wrong answers first; among as many, the larger share of its tasks wrong; among types
// alike in both, the lower task number, whatever order they were played in.
TEST(ReportTables, TheTypesMostOftenWrongTieByShareThenByNumber) {
    struct Played {
        int task_id, wrong, right;
    };
    const Played played[] = {
        {2104, 2, 0},     // 2 of 2 wrong, ties with 2102 in both
        {2101, 2, 2},     // 2 of 4
        {2103, 3, 7},     // the most wrong, at the smallest share
        {2102, 2, 0},
        {2105, 2, 1},     // 2 of 3
    };
    JournalRecords records;
    records.player_known = true;
    records.runs = {run_of(1, "2027-01-04 09:00:00", 2, 1, 20)};
    for (const Played& p : played) {
        for (int i = 0; i < p.right; ++i) records.tasks.push_back(task_of(1, "2027-01-04 09:01:00", p.task_id, "richtig"));
        for (int i = 0; i < p.wrong; ++i) records.tasks.push_back(task_of(1, "2027-01-04 09:02:00", p.task_id, "falsch"));
    }
    std::vector<int> order;
    for (const WrongType& type : report_figures(records, "Anna", "").most_wrong) order.push_back(type.task_id);
    EXPECT_EQ(order, (std::vector<int>{2103, 2102, 2104, 2105, 2101}));
}

// A word problem of two lines, with nothing else in it that asks for quotes, keeps its row.
TEST(ReportTables, AQuestionOfSeveralLinesStaysInOneCsvRow) {
    JournalRecords records;
    records.player_known = true;
    records.runs = {run_of(7, "2027-01-04 09:00:00", 3, 3, 2)};
    records.tasks = {task_of(7, "2027-01-04 09:00:10", 3301, "falsch",
                             "\n\n\n Lisa hat 5 Karten, Jan hat 7 Karten.\n Wie viele Karten haben beide ? "),
                     task_of(7, "2027-01-04 09:00:20", 3302, "richtig")};
    const std::string csv = report_csv(records);
    const std::string byte_order_mark = "\xEF\xBB\xBF";
    ASSERT_EQ(csv.rfind(byte_order_mark, 0), 0u);
    const auto rows = spreadsheet_rows(csv.substr(byte_order_mark.size()));
    ASSERT_EQ(rows.size(), 3u) << csv;
    EXPECT_EQ(rows[1], (std::vector<std::string>{"04.01.2027 09:00:10", "1", "3", "3", "3301", task_type_title(3301),
                                                 "Lisa hat 5 Karten, Jan hat 7 Karten.\nWie viele Karten haben beide ?",
                                                 "falsch", "2", "4"}));
    EXPECT_EQ(rows[2].at(4), "3302");
}

}  // namespace
