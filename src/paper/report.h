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
    int rows_left_out = 0;            // of the journal, unreadable (JournalRecords)
};
// write_child_report with what it wrote; problem holds the first thing that went wrong.
bool make_child_report(const char* journal, const char* player, const char* since, const char* pdf_path,
                       const char* csv_path, ReportMade& made, std::string& problem);

// ---- what every writer of the paper says when it cannot (report.cpp)
// "… konnte nicht geschrieben werden", or why the file may not be written at all: it is the
// journal or one of the journal's files, or it is write-protected.
std::string not_written(const char* path);
std::string unreadable_journal(const char* journal, StoreState state);
// True, with that line, when target may not be written: checked before a report writes any of
// its files, so a refused one leaves none behind. The journal is guarded from then on.
bool refused_target(const char* target, const char* journal, std::string& problem);

// ---- what the report says (report.cpp)
// "1 Aufgabe", "3 Aufgaben": the number with the word in its number.
std::string counted(int count, const char* one, const char* many);
// The line that says how many rows of the journal a report or a page left out.
std::string left_out_line(int rows);
// A stored time "2027-01-02 16:05:00" (or a day "2027-01-02") as a German reads it:
// "02.01.2027 16:05:00"; anything else stays as it is.
std::string german_time(const std::string& stored);
// A day as a chart's label: "02.01.".
std::string chart_day(const std::string& day);
// How a run ended, in the report's words ("fehlerfrei", "geschafft", "zu viele Fehler",
// "abgebrochen"; "–" when its end was not recorded).
std::string run_end_text(const JournalRun& run);
// The grade the game showed at the run's end, or "–" where it shows none.
std::string run_grade_text(const JournalRun& run);
// The lines under a table of runs that say what its Ende and Note mean.
extern const char* const run_end_explained;
extern const char* const run_grade_explained;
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
    // The wrong answers the child gave, latest first, each different, at most three; each is the
    // question with the answer in its gap ("3 + 4 = 6") or, without one gap, "question → answer".
    std::vector<std::string> answers;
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
std::string percent_text(double value);   // "20 %", "0 %"

// ---- pages for parents and teachers (report_pages.cpp): a footer on every page, headings
// kept with what follows them, tables whose header comes again on each new page
struct ReportColumn {
    const char* caption;
    double width;                     // millimetres
    bool right_aligned;
};
void begin_report_pages(const std::string& footer);   // the first page of the document begun
void report_heading(const std::string& text, double following_height);
void report_line(double points, bool bold, int colour, const std::string& text, double after = 1.0);
void report_title(const std::string& title, const std::string& subtitle);
void report_note(const std::string& text);            // a small grey line, broken to the width
void report_table(const std::vector<ReportColumn>& columns, const std::vector<std::vector<std::string>>& rows);
double report_table_start_height();                    // a table's header and its first row
// The ten types most often wrong, each with its title, an example and the answers given.
void report_wrong_types(const std::vector<WrongType>& types, size_t at_most);
// "Level 3, Stufe 2" with its title for a cell.
std::string cell_name(int level, int difficulty);
