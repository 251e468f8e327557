// The worksheet's command: the sheet the command line asks for, its ranges checked against the
// catalogue, and the command that writes it.
#pragma once

#include <string>
#include <vector>

#include "paper/worksheet.h"

struct WorksheetLine {
    int level = 0;
    int difficulty = 0;
    int count = default_task_count;
    bool seed_given = false;
    unsigned seed = 0;
    std::vector<int> types;           // the enabled task numbers; empty: all of them
    const char* pdf_path = nullptr;
};

int run_worksheet_command(const WorksheetLine& line, int argc, char** argv);   // the exit code
// The ranges, and every named task type in the catalogue (fills task_type_count on the way);
// "" when all hold.
std::string range_error(const WorksheetLine& line);
