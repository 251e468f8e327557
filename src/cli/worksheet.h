// Printable worksheets: tasks of one level and difficulty made as a run makes them, printed on
// A4 pages with empty squares to tick, and a last page with the solutions.
#pragma once

#include <string>
#include <vector>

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
