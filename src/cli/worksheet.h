// Printable worksheets: tasks of one level and difficulty made as a run makes them, printed on
// A4 pages with empty squares to tick, and a last page with the solutions.
#pragma once

#include <string>
#include <vector>

#include "toolkit/toolkit.h"

// ---- the command (worksheet.cpp)
int run_worksheet_command(int argc, char** argv);   // the exit code

// ---- its command line (worksheet_line.cpp)
bool names_worksheet(int argc, char** argv);        // --worksheet stands on the command line
extern const char* const worksheet_usage;           // its lines of --help: the call
extern const char* const worksheet_options;         // and its options

constexpr int default_task_count = 12;
constexpr int most_tasks = 60;

struct WorksheetLine {
    int level = 0;
    int difficulty = 0;
    int count = default_task_count;
    bool seed_given = false;
    unsigned seed = 0;
    std::vector<int> types;           // the enabled task numbers; empty: all of them
    const char* pdf_path = nullptr;
    bool help = false;
    std::string error;                // the one line printed for a malformed command line
};

WorksheetLine parse_worksheet_line(int argc, char** argv);
// The ranges, and every named task type in the catalogue (fills task_type_count on the way);
// "" when all hold.
std::string range_error(const WorksheetLine& line);

// ---- one task as the sheet prints it (worksheet.cpp)

// A part of the main area in pixels; w = 0 for nothing.
struct AreaPart {
    int x = 0, y = 0, w = 0, h = 0;
};

struct SheetTask {
    std::vector<std::string> question;               // its lines, without blank lines and runs of blanks
    AreaPart drawing;                                // what the task drew beside its answer boxes
    std::vector<std::string> row_captions;           // one per box row when there are two, else none
    std::vector<std::vector<std::string>> box_rows;  // what each box of a row shows
    std::vector<AreaPart> figure_boxes;              // the insides of the figure boxes, box 1 first
    std::string solution;                            // the line of the answer key
};

// What a task printed, as the sheet prints it: its lines without blank lines and runs of blanks
// (as one line: one_line of the run).
std::vector<std::string> printed_lines(const char* text);
// Task index of a sheet (1 first) made as the run's task loop makes it, of the level,
// difficulty and enabled task types set in the game state; false when the table offers none.
bool make_task_for_sheet(int index, SheetTask& task);

// ---- the pages (worksheet_pages.cpp)

// The printed part of the paper, in millimetres, on every sheet and report.
namespace printed_part {
constexpr double left_edge = 18.0;
constexpr double right_edge = page_width_mm - 18.0;
constexpr double top_edge = 15.0;
constexpr double bottom_edge = page_height_mm - 20.0;
constexpr double footer_top = page_height_mm - 15.0;
}  // namespace printed_part

struct SheetTitle {
    int level = 0;
    int difficulty = 0;
    unsigned seed = 0;                               // printed, so that the sheet can be made again
};
// Pages are drawn while the task is still in the main area, for its pictures. A new document,
// or (own_document false) the next pages of the document already begun; a heading given stands
// instead of the level and difficulty.
void begin_sheet_pages(const SheetTitle& title, bool own_document = true, const std::string& heading = "");
void add_sheet_task(int number, const SheetTask& task);
// The answer key, then the file written whole; false when it could not be written.
bool finish_sheet_pages(const std::vector<std::string>& solutions, const char* path);
void add_sheet_key(const std::vector<std::string>& solutions);   // the key alone

// ---- a practice sheet of chosen task types (worksheet_practice.cpp)
// One task of each type, made as a run makes it, as pages of the document begun, with its key.
// Returns how many tasks it holds.
int add_practice_sheet(const std::vector<int>& task_ids, const std::string& heading, unsigned seed);
int sheet_page_count();                              // task pages and the key so far
