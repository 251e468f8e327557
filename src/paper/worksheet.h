// Printable worksheets: tasks of one level and difficulty made as a run makes them, printed on
// A4 pages with empty squares to tick, and a last page with the solutions.
#pragma once

#include <string>
#include <vector>

#include "paper/paper.h"
#include "toolkit/toolkit.h"

// What start-up and START set before a run, without a window: tables, planes, fonts, the main
// area, and the level and difficulty of task_id. The preview and every sheet start here.
void prepare_program(int task_id);

constexpr int default_task_count = 12;
constexpr int most_tasks = 60;

// A worksheet made whole: how many tasks it holds and on how many task pages; the key follows.
struct SheetMade {
    bool no_tasks = false;            // the cell offers no enabled type: nothing was made
    int tasks = 0;
    int task_pages = 0;
};
// write_worksheet_pdf with what it made.
bool make_worksheet_pdf(const WorksheetRequest& request, const char* pdf_path, SheetMade& made,
                        std::string& problem);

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
// A line as paper writes it: decimals with the decimal comma and a blank before their unit
// ("7,000 km", "9,50 m"); times of day keep their point ("16.05 Uhr").
std::string paper_numbers(const std::string& line);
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
// The words of text in lines no wider than width (millimetres) in text of that size.
std::vector<std::string> lines_within(const std::string& text, double width, double points);

// ---- a practice sheet of chosen task types (worksheet_practice.cpp)
// One task of each type, made as a run makes it, as pages of the document begun (own_document:
// as a new document), with its key. Returns how many tasks it holds.
int add_practice_sheet(const std::vector<int>& task_ids, const std::string& heading, unsigned seed,
                       bool own_document = false);
int sheet_page_count();                              // task pages and the key so far
