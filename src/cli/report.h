// The report's command line: --bericht with its player, its files and the day it starts from.
#pragma once

struct ReportLine {
    const char* player = nullptr;
    const char* pdf_path = nullptr;
    const char* csv_path = nullptr;
    const char* since = nullptr;      // YYYY-MM-DD, or null for the whole journal
};

// YYYY-MM-DD naming a day of the calendar.
bool valid_calendar_date(const char* text);
int run_report_command(const ReportLine& line, int argc, char** argv);   // the exit code
