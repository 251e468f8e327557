// The worksheet's command line: LEVEL STUFE and its options read and checked, its lines of --help,
// and the command that writes the sheet.
#pragma once

#include <string>
#include <vector>

#include "paper/worksheet.h"

// ---- the command (worksheet_line.cpp)
int run_worksheet_command(int argc, char** argv);   // the exit code
bool names_worksheet(int argc, char** argv);        // --worksheet stands on the command line
extern const char* const worksheet_usage;           // its lines of --help: the call
extern const char* const worksheet_options;         // and its options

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
