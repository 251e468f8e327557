// Printable worksheets: tasks of one level and difficulty made as a run makes them, printed on
// A4 pages with empty squares to tick, and a last page with the solutions.
#pragma once

#include <string>
#include <vector>

// ---- the command line (worksheet.cpp)
bool names_worksheet(int argc, char** argv);        // --worksheet stands on the command line
int run_worksheet_command(int argc, char** argv);   // the exit code
extern const char* const worksheet_usage;           // its lines of --help: the call
extern const char* const worksheet_options;         // and its options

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

// ---- the pages (worksheet_pages.cpp)
struct SheetTitle {
    int level = 0;
    int difficulty = 0;
    unsigned seed = 0;                               // printed, so that the sheet can be made again
};
// Pages are drawn while the task is still in the main area, for its pictures.
void begin_sheet_pages(const SheetTitle& title);
void add_sheet_task(int number, const SheetTask& task);
// The answer key, then the file written whole; false when it could not be written.
bool finish_sheet_pages(const std::vector<std::string>& solutions, const char* path);
int sheet_page_count();                              // task pages and the key so far
