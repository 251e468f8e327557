// The report from a player's journal: an A4 PDF for parents and teachers (runs, charts, levels
// played, the task types most often answered wrong, a practice sheet of them with its key) and
// every judged task as CSV. Each file is written whole or not at all.
#pragma once

#include <string>
#include <vector>

#include "journal/store.h"
#include "toolkit/toolkit.h"

struct ReportLine {
    bool wanted = false;              // --bericht
    const char* player = nullptr;
    const char* pdf_path = nullptr;
    const char* csv_path = nullptr;
    const char* since = nullptr;      // YYYY-MM-DD, or null for the whole journal
};

// YYYY-MM-DD naming a day of the calendar.
bool valid_calendar_date(const char* text);
int run_report_command(const ReportLine& line, int argc, char** argv);   // the exit code

// ---- what the report says (report.cpp)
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
