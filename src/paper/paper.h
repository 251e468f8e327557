// What the parents' window makes on paper, the same as the command line makes it. Each call needs
// Qt started (the command line starts it headless; the parents' window has its own application),
// changes the game state's task tables as a run would, and writes its file whole or not at all:
// false with one German line in problem when it could not.
#pragma once

#include <string>
#include <vector>

struct WorksheetRequest {
    int level = 1;
    int difficulty = 1;
    int count = 12;                   // 1..60
    std::vector<int> types;           // the enabled task numbers; empty: all of them
    unsigned seed = 0;                // printed in the footer; the same seed makes the same sheet
};
bool write_worksheet_pdf(const WorksheetRequest& request, const char* pdf_path, std::string& problem);

// One child's report (PDF with its practice sheet, and/or the CSV; a null path is not written).
bool write_child_report(const char* journal, const char* player, const char* since, const char* pdf_path,
                        const char* csv_path, std::string& problem);
// A practice sheet of the task types the child most often answered wrong, with its key.
bool write_practice_sheet_pdf(const char* journal, const char* player, const char* pdf_path, std::string& problem);
// Every child of the journal on one report: the class table and each child's weakest cells.
bool write_class_report_pdf(const char* journal, const char* pdf_path, std::string& problem);
