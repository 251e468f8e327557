// The report command: the player's journal read without changing it, its figures, the CSV of
// every judged task, and the PDF with the practice sheet on its last pages.
#include "cli/report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <string>
#include <vector>

#include "cli/worksheet.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/random_range.h"
#include "tasks/catalogue.h"
#include "toolkit/toolkit.h"

namespace {

// Reads one player's journal, reduces it to counts and writes them as CSV, PDF or both.
// run_report_command reads the store once and hands the same records to write_csv and write_pdf.
// The CSV has one record for each task, while the PDF goes through report_figures, which groups
// the tasks by day, by level and by level with difficulty. The list of types most often answered
// wrong serves twice, as a table in the report and as the choice of types for the practice sheet.
// The PDF calls depend on their order, from start_headless and begin_pdf to finish_pdf and
// stop_headless.
constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int most_wrong_types = 10;

// Century years need the later tests: 1900 divides by 4 and by 100 but not by 400, so it is no
// leap year, while 2000 is one.
bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1..12, since month - 1 indexes the table; valid_calendar_date tests the month
// before it calls this.
int days_in_month(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap_year(year) ? 29 : days[month - 1];
}

// digits characters of text from first on, as a number; -1 when one is no digit.
int digits_at(const char* text, int first, int digits) {
    int value = 0;
    for (int i = first; i < first + digits; ++i) {
        // -1 lies below every lower limit in valid_calendar_date, so "2026-0a-14" fails there as a
        // month below 1 without a test of its own.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Any result other than the two named ones counts as skipped, so right, wrong and skipped add up
// to tasks. The runs of the row are counted elsewhere, in report_figures.
void count_into(ShareRow& row, const StoredTask& task) {
    ++row.tasks;
    if (task.result == "richtig") ++row.right;
    else if (task.result == "falsch") ++row.wrong;
    else ++row.skipped;
}

// The first ten characters of a time are its date, YYYY-MM-DD. In this form the order of the
// strings is the order of the days, which the map of days relies on.
std::string day_of(const std::string& time) { return time.substr(0, 10); }

// A map is walked in key order, so the rows come out sorted: days by date, levels ascending, cells
// by level and then difficulty.
template <typename Key>
std::vector<ShareRow> rows_of(const std::map<Key, ShareRow>& grouped) {
    std::vector<ShareRow> rows;
    for (const auto& [key, row] : grouped) rows.push_back(row);
    return rows;
}

// Each task counts as played for its type, skipped ones too, but only wrong ones raise wrong and
// replace the example. Types never answered wrong are left out before sorting.
std::vector<WrongType> most_wrong(const JournalRecords& records) {
    std::map<int, WrongType> types;
    for (const StoredTask& task : records.tasks) {
        WrongType& type = types[task.task_id];
        type.task_id = task.task_id;
        ++type.played;
        if (task.result != "falsch") continue;
        ++type.wrong;
        type.example = one_line(task.question.c_str());   // the latest one
    }
    std::vector<WrongType> wrong;
    for (const auto& [id, type] : types)
        if (type.wrong > 0) wrong.push_back(type);
    // The types arrive in order of task_id, and the stable sort keeps that order where both the
    // wrong count and the share are equal.
    std::stable_sort(wrong.begin(), wrong.end(), [](const WrongType& a, const WrongType& b) {
        if (a.wrong != b.wrong) return a.wrong > b.wrong;
        // Compares the two shares without dividing: 3 wrong of 4 goes before 3 wrong of 10,
        // because 3 * 10 is more than 3 * 4.
        return a.wrong * b.played > b.wrong * a.played;      // the larger share wrong first
    });
    if (wrong.size() > most_wrong_types) wrong.resize(most_wrong_types);
    return wrong;
}

// A field as a spreadsheet reads it back: quoted, with its quotes doubled, where it holds the
// separator, a quote, a line break or blanks at an end.
std::string csv_field(const std::string& text) {
    const bool quoted = text.find_first_of(";\"\r\n") != std::string::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) return text;
    std::string out = "\"";
    // The field a;"b" becomes "a;""b""" with its outer quotes.
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The lines come back tidied and without blank ones, so text is empty only before the first. The
// line breaks put between them make csv_field quote a question of several lines.
std::string question_lines(const std::string& question) {
    std::string text;
    for (const std::string& line : printed_lines(question.c_str())) text += (text.empty() ? "" : "\n") + line;
    return text;
}

const char* unreadable_reason(StoreState state) {
    switch (state) {
    case StoreState::locked: return "ein anderes Programm hält es gesperrt";
    case StoreState::corrupt: return "die Datei ist beschädigt oder gehört einem anderen Programm";
    case StoreState::newer: return "es stammt von einer neueren Version von Zifflor";
    default: return "es kann nicht gelesen werden";
    }
}

bool write_csv(const ReportLine& line, const JournalRecords& records) {
    if (!file_write_whole(line.csv_path, report_csv(records))) {
        std::fprintf(stderr, "zifflor: %s konnte nicht geschrieben werden\n", line.csv_path);
        return false;
    }
    std::printf("%s: %zu Aufgaben\n", line.csv_path, records.tasks.size());
    return true;
}

std::vector<int> practice_types(const ReportFigures& figures) {
    std::vector<int> ids;
    for (const WrongType& type : figures.most_wrong) ids.push_back(type.task_id);
    return ids;
}

// The figures need no drawing and are ready before the headless start. The practice sheet is added
// after the report's pages, which puts it last in the same PDF.
bool write_pdf(const ReportLine& line, const JournalRecords& records, int argc, char** argv) {
    const ReportFigures figures = report_figures(records, line.player, line.since ? line.since : "");
    start_headless(argc, argv);
    const std::string title = std::string("Zifflor – Bericht für ") + line.player;
    begin_pdf(title.c_str());
    draw_report_pages(figures, records);
    seed_random();
    const unsigned seed = random_seed();
    const int practice = add_practice_sheet(practice_types(figures), std::string("Übungsblatt für ") + line.player, seed);
    // The outcome is kept so that stop_headless runs whether or not the file could be written.
    const bool written = finish_pdf(line.pdf_path);
    stop_headless();
    if (!written) {
        std::fprintf(stderr, "zifflor: %s konnte nicht geschrieben werden\n", line.pdf_path);
        return false;
    }
    std::printf("%s: Bericht über %d Aufgaben in %d Durchgängen, Übungsblatt mit %d Aufgaben\n", line.pdf_path,
                figures.all.tasks, figures.runs, practice);
    return true;
}

}  // namespace

bool valid_calendar_date(const char* text) {
    // The length is tested before any character is read by position, so a short text is never read
    // past its end.
    if (text == nullptr || std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
    const int year = digits_at(text, 0, 4), month = digits_at(text, 5, 2), day = digits_at(text, 8, 2);
    // The tests run from left to right, and days_in_month is reached only with a month of 1..12.
    // "2024-02-29" passes; "2026-02-29" fails because that February has 28 days.
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month);
}

// Skipped tasks count in the divisor: 3 right, 1 wrong and 2 skipped give 50, not 75.
double share_right(const ShareRow& row) { return row.tasks < 1 ? 0.0 : 100.0 * row.right / row.tasks; }

// One pass over the tasks fills all groups, and a row comes into being with its first task. The
// runs are added afterwards, since they belong only to rows that exist by then.
ReportFigures report_figures(const JournalRecords& records, const std::string& player, const std::string& since) {
    ReportFigures figures;
    figures.player = player;
    figures.since = since;
    figures.runs = static_cast<int>(records.runs.size());
    std::map<std::string, ShareRow> days;
    std::map<int, ShareRow> levels;
    std::map<std::pair<int, int>, ShareRow> cells;
    for (const StoredTask& task : records.tasks) {
        count_into(figures.all, task);
        ShareRow& day = days[day_of(task.played)];
        day.label = day_of(task.played);
        count_into(day, task);
        ShareRow& level = levels[task.level];
        level.label = "Level " + std::to_string(task.level);
        level.level = task.level;
        count_into(level, task);
        ShareRow& cell = cells[{task.level, task.difficulty}];
        cell.level = task.level;
        cell.difficulty = task.difficulty;
        count_into(cell, task);
    }
    figures.all.runs = figures.runs;
    for (const JournalRun& run : records.runs) {
        // A run without a task is left out of the day and cell rows but is still in figures.runs,
        // so the runs of the days can add up to less than that total.
        if (run.totals.tasks < 1) continue;
        // A run counts on the day it started, its tasks on the day each was played. One that goes
        // past midnight has tasks on two days but counts as a run on the first only. find, unlike
        // [], adds no row for a day without tasks.
        const auto day = days.find(day_of(run.started));
        if (day != days.end()) ++day->second.runs;
        const auto cell = cells.find({run.level, run.difficulty});
        if (cell != cells.end()) ++cell->second.runs;
    }
    figures.days = rows_of(days);
    figures.levels = rows_of(levels);
    figures.cells = rows_of(cells);
    figures.most_wrong = most_wrong(records);
    return figures;
}

std::string report_csv(const JournalRecords& records) {
    std::map<long long, int> run_numbers;
    // Numbers the runs 1, 2, 3 in the order of the records, whatever their ids are. The size is
    // read before the entry goes in, hence the + 1.
    for (const JournalRun& run : records.runs) run_numbers.emplace(run.id, static_cast<int>(run_numbers.size()) + 1);
    std::string csv = "Zeit;Durchgang;Level;Stufe;Aufgabe;Titel;Frage;Ergebnis;Sekunden\r\n";
    for (const StoredTask& task : records.tasks) {
        // The order must match the header line above, since nothing else ties a value to its
        // column.
        const std::string fields[] = {
            task.played, std::to_string(run_numbers[task.run]), std::to_string(task.level),
            std::to_string(task.difficulty), std::to_string(task.task_id), task_type_title(task.task_id),
            question_lines(task.question), task.result, std::to_string(task.seconds),
        };
        for (size_t i = 0; i < std::size(fields); ++i) csv += (i ? ";" : "") + csv_field(fields[i]);
        csv += "\r\n";
    }
    return csv;
}

int run_report_command(const ReportLine& line, int argc, char** argv) {
    const std::string path = journal_file();
    JournalRecords records;
    const StoreState state = read_journal_store(path.c_str(), line.player, line.since ? line.since : "", records);
    std::error_code missing;
    const bool exists = std::filesystem::exists(path, missing);
    // A missing file and an unknown player give the same message. player_known is looked at only
    // when the store opened; an existing file that did not open gets its reason below.
    if (!exists || (state == StoreState::open && !records.player_known)) {
        std::fprintf(stderr, "zifflor: für %s gibt es kein Tagebuch (%s)\n", line.player, path.c_str());
        return exit_failed;
    }
    if (state != StoreState::open) {
        std::fprintf(stderr, "zifflor: das Tagebuch %s kann nicht gelesen werden: %s\n", path.c_str(),
                     unreadable_reason(state));
        return exit_failed;
    }
    // A report written over the journal itself would lose it.
    for (const char* target : {line.csv_path, line.pdf_path}) {
        std::error_code unknown;
        // equivalent compares the files and not their spelling, so a relative path or a link to
        // the journal is caught too. A target that does not exist yet gives false and goes on.
        if (target != nullptr && std::filesystem::equivalent(target, path, unknown)) {
            std::fprintf(stderr, "zifflor: %s ist das Tagebuch selbst und wird nicht überschrieben\n", target);
            return exit_failed;
        }
    }
    bool written = true;
    if (line.csv_path != nullptr) written = write_csv(line, records) && written;
    // The call stands before && written, so the PDF is still made after the CSV has failed; the
    // exit code then reports the failure.
    if (line.pdf_path != nullptr) written = write_pdf(line, records, argc, argv) && written;
    std::fflush(stdout);
    return written ? exit_ok : exit_failed;
}
