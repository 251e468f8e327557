// The report command: --bericht for the player named, its files handed to the paper, and a line
// for each file written.
#include "cli/report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli.h"
#include "paper/report.h"
#include "run/journal.h"
#include "toolkit/toolkit.h"

namespace {

// Checks calendar dates given as text and runs the report command. run_report_command hands the
// player, the start day and both paths to make_child_report, then turns the ReportMade into lines
// on stdout and a failure into a line on stderr with exit code 1. valid_calendar_date stands
// apart: the command passes since on without calling it.
constexpr int exit_ok = 0;
constexpr int exit_failed = 1;

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, since month - 1 indexes the table.
int days_in_month(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap_year(year) ? 29 : days[month - 1];
}

// digits characters of text from first on, as a number; -1 when one is no digit.
int digits_at(const char* text, int first, int digits) {
    int value = 0;
    for (int i = first; i < first + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

bool valid_calendar_date(const char* text) {
    // Null is ruled out before strlen, and the length is settled before fixed positions are read.
    if (text == nullptr || std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
    const int year = digits_at(text, 0, 4), month = digits_at(text, 5, 2), day = digits_at(text, 8, 2);
    // A -1 from digits_at fails the lower bounds, and month is tested before days_in_month indexes
    // with it. 2023-02-29 fails because 29 > 28.
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month);
}

int run_report_command(const ReportLine& line, int argc, char** argv) {
    const std::string journal = journal_file();
    if (line.pdf_path != nullptr) start_headless(argc, argv);
    ReportMade made;
    std::string problem;
    const bool written =
        make_child_report(journal.c_str(), line.player, line.since, line.pdf_path, line.csv_path, made, problem);
    if (line.pdf_path != nullptr) stop_headless();
    // The lines printed follow the flags in made, not written, so a failed run still names a file
    // flagged as written.
    if (made.csv_written) std::printf("%s: %s\n", line.csv_path, counted(made.tasks, "Aufgabe", "Aufgaben").c_str());
    if (made.pdf_written)
        std::printf("%s: Bericht über %s in %s, Übungsblatt mit %s\n", line.pdf_path,
                    counted(made.tasks, "Aufgabe", "Aufgaben").c_str(),
                    counted(made.runs, "Durchgang", "Durchgängen").c_str(),
                    counted(made.practice_tasks, "Aufgabe", "Aufgaben").c_str());
    if (made.rows_left_out > 0) std::printf("%s\n", left_out_line(made.rows_left_out).c_str());
    if (!written) std::fprintf(stderr, "zifflor: %s\n", problem.c_str());
    return with_output_written(written ? exit_ok : exit_failed);
}
