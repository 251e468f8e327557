// The report from a player's journal: an A4 PDF for parents and teachers (runs, charts, levels
// played, the task types most often answered wrong, a practice sheet of them with its key) and
// every judged task as CSV. Each file is written whole or not at all.
#pragma once

#include <string>
#include <vector>

#include "journal/store.h"
#include "paper/paper.h"
#include "toolkit/toolkit.h"

// What a child's report wrote, for the line that says so.
struct ReportMade {
    bool csv_written = false;
    bool pdf_written = false;
    int tasks = 0;                    // judged tasks in the report
    int runs = 0;
    int practice_tasks = 0;           // on its practice sheet
};
// write_child_report with what it wrote; problem holds the first thing that went wrong.
bool make_child_report(const char* journal, const char* player, const char* since, const char* pdf_path,
                       const char* csv_path, ReportMade& made, std::string& problem);

// ---- what the report says (report.cpp)
// "1 Aufgabe", "3 Aufgaben": the number with the word in its number.
std::string counted(int count, const char* one, const char* many);
struct ShareRow {
    std::string label;                // a day "2026-03-14", or a level and Stufe
    int level = 0;
    int difficulty = 0;
    int tasks = 0;
    int right = 0;
    int wrong = 0;
    int skipped = 0;
    int runs = 0;
};
struct WrongType {
    int task_id = 0;
    int wrong = 0;
    int played = 0;
    std::string example;              // a question of it once answered wrong, tidied
};
struct ReportFigures {
    std::string player;
    std::string since;                // "" for the whole journal
    int runs = 0;
    ShareRow all;
    std::vector<ShareRow> days;       // by date
    std::vector<ShareRow> levels;     // by level
    std::vector<ShareRow> cells;      // by level and Stufe
    std::vector<WrongType> most_wrong;  // at most ten, most often wrong first
};
ReportFigures report_figures(const JournalRecords& records, const std::string& player, const std::string& since);
double share_right(const ShareRow& row);   // percent, 0 for no tasks
// The CSV of every judged task, a header line first.
std::string report_csv(const JournalRecords& records);

// ---- the PDF (report_pages.cpp): the pages before the practice sheet
void draw_report_pages(const ReportFigures& figures, const JournalRecords& records);
