// A child's report: the player's journal read without changing it, its figures, the CSV of every
// judged task, and the PDF with the practice sheet on its last pages.
#include "paper/report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <string>
#include <vector>

#include "paper/worksheet.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/random_range.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"
#include "toolkit/toolkit.h"

namespace {

// The practice sheet takes its types from the same list, so this limits the sheet as well as the
// table.
constexpr int most_wrong_types = 10;

// A result that is neither "richtig" nor "falsch" counts as skipped, so right, wrong and skipped
// always add up to tasks.
void count_into(ShareRow& row, const StoredTask& task) {
    ++row.tasks;
    if (task.result == "richtig") ++row.right;
    else if (task.result == "falsch") ++row.wrong;
    else ++row.skipped;
}

// Times start with year, month and day, so the text order of these keys is also the order of the
// dates. A text shorter than ten characters is returned whole.
std::string day_of(const std::string& time) { return time.substr(0, 10); }

// The order of the map's keys becomes the order of the rows: days by date, levels by number, cells
// by level and then Stufe.
template <typename Key>
std::vector<ShareRow> rows_of(const std::map<Key, ShareRow>& grouped) {
    std::vector<ShareRow> rows;
    for (const auto& [key, row] : grouped) rows.push_back(row);
    return rows;
}

// The oldest answers beyond this number are dropped in note_wrong_answer.
constexpr size_t answers_per_type = 3;

// The question as the child answered it: the answer in its one gap, else after an arrow.
std::string as_answered(const std::string& question, const std::string& answer) {
    const std::string gap = "??";
    const size_t at = question.find(gap);
    if (at != std::string::npos && question.find(gap, at + gap.size()) == std::string::npos)
        return question.substr(0, at) + answer + question.substr(at + gap.size());
    return question + " → " + answer;
}

void note_wrong_answer(WrongType& type, const StoredTask& task) {
    // A task judged wrong without a stored answer still counts in most_wrong, but there is nothing
    // to show for it here.
    if (task.answer.empty()) return;
    const std::string answered = as_answered(one_line(task.question.c_str()), task.answer);
    auto& answers = type.answers;
    // Removing an equal entry before inserting keeps the answers different and moves a repeated
    // one to the front: with A, B stored, another B gives B, A.
    answers.erase(std::remove(answers.begin(), answers.end(), answered), answers.end());
    answers.insert(answers.begin(), answered);                  // the latest first
    if (answers.size() > answers_per_type) answers.resize(answers_per_type);
}

// Groups the tasks by type and keeps those with a wrong answer. "Latest" means last in
// records.tasks; nothing here sorts by time, so the example and the answers depend on the order in
// which the journal was read.
std::vector<WrongType> most_wrong(const JournalRecords& records) {
    std::map<int, WrongType> types;
    for (const StoredTask& task : records.tasks) {
        WrongType& type = types[task.task_id];
        type.task_id = task.task_id;
        // Counted before the result is looked at, so skipped and right tasks are part of played as
        // well.
        ++type.played;
        if (task.result != "falsch") continue;
        ++type.wrong;
        type.example = one_line(task.question.c_str());   // the latest one
        note_wrong_answer(type, task);
    }
    std::vector<WrongType> wrong;
    for (const auto& [id, type] : types)
        if (type.wrong > 0) wrong.push_back(type);
    // Compares the shares by multiplying crosswise, without a division: 3 wrong of 4 against 3
    // wrong of 10 gives 3 * 10 > 3 * 4, so the first leads. If the shares are equal too, the
    // stable sort leaves the smaller task id in front.
    std::stable_sort(wrong.begin(), wrong.end(), [](const WrongType& a, const WrongType& b) {
        if (a.wrong != b.wrong) return a.wrong > b.wrong;
        return a.wrong * b.played > b.wrong * a.played;      // the larger share wrong first
    });
    if (wrong.size() > most_wrong_types) wrong.resize(most_wrong_types);
    return wrong;
}

// Doubles each quote inside, so a"b becomes "a""b".
std::string in_quotes(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A field as a spreadsheet reads it back: quoted, with its quotes doubled, where it holds the
// separator, a quote, a line break or blanks at an end. A NUL (only an edited journal holds one)
// is left out: a spreadsheet would stop reading the file there. A text of the journal that a
// spreadsheet would take for a formula (=, +, -, @, a tab or a carriage return first) gets a '
// before it, inside its quotes, so it stays text; the numbers the report writes stay numbers.
std::string csv_field(const std::string& stored, bool journal_text) {
    std::string text = stored;
    // The NULs must go before the strchr test below: strchr also finds the NUL that ends its list,
    // so a text starting with one would be taken for a formula.
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    // Returns at once, since the quotes already cover separators and line breaks: =1+2 is written
    // as "'=1+2".
    if (journal_text && !text.empty() && std::strchr("=+-@\t\r", text.front())) return in_quotes("'" + text);
    const bool needs_quotes = text.find_first_of(";\"\r\n") != std::string::npos ||
                              (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    return needs_quotes ? in_quotes(text) : text;
}

// Joins the printed lines with a line feed, which makes csv_field quote the field. Empty lines at
// the start add nothing, because the break is put in only once there is text.
std::string question_lines(const std::string& question) {
    std::string text;
    for (const std::string& line : printed_lines(question.c_str())) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// An empty reason is a valid answer: unreadable_journal then leaves out the colon as well.
const char* unreadable_reason(StoreState state) {
    switch (state) {
    case StoreState::locked: return "ein anderes Programm hält es gesperrt";
    case StoreState::corrupt: return "die Datei ist beschädigt oder gehört einem anderen Programm";
    case StoreState::newer: return "es stammt von einer neueren Version von Zifflor";
    default: return "";
    }
}

// The types a sheet can be made of: a task id of an edited journal may name none.
std::vector<int> practice_types(const ReportFigures& figures) {
    // Keeps the order of most_wrong, the most often wrong first. The result may be empty even when
    // there are wrong answers.
    std::vector<int> ids;
    for (const WrongType& type : figures.most_wrong)
        if (task_type_exists(type.task_id)) ids.push_back(type.task_id);
    return ids;
}

// The report's pages and its practice sheet; the number of tasks on that sheet, -1 when the
// file could not be written.
int write_report_pdf(const ReportFigures& figures, const JournalRecords& records, const char* pdf_path) {
    // The document is begun here, the report pages come first and the practice sheet is added to
    // the same document, so finish_pdf must stay the last step.
    const std::string title = "Zifflor – Bericht für " + figures.player;
    begin_pdf(title.c_str());
    draw_report_pages(figures, records);
    seed_random();
    const unsigned seed = random_seed();
    const int practice = add_practice_sheet(practice_types(figures), "Übungsblatt für " + figures.player, seed);
    // The failure is -1 and not 0, because a report whose sheet has no tasks is still a PDF
    // written; make_child_report tests for >= 0.
    return finish_pdf(pdf_path) ? practice : -1;
}

// The player's records, or false with the line that says why there are none.
bool read_player(const char* journal, const char* player, const char* since, JournalRecords& records,
                 std::string& problem) {
    // A null since is read as the empty text, which stands for the whole journal.
    const StoreState state = read_journal_store(journal, player, since ? since : "", records);
    std::error_code missing;
    const bool exists = std::filesystem::exists(journal, missing);
    // The missing file is tested before the state, so it gets the line about the child having no
    // journal and not the one about an unreadable file. Whether the player is known is asked only
    // once the journal is open.
    if (!exists || (state == StoreState::open && !records.player_known)) {
        // An empty journal path would leave empty brackets in the line, so journal_file_unknown is
        // put there instead.
        problem = std::string("für ") + player + " gibt es kein Tagebuch (" + (*journal ? journal : journal_file_unknown) + ")";
        return false;
    }
    if (state != StoreState::open) {
        problem = unreadable_journal(journal, state);
        return false;
    }
    return true;
}

}  // namespace

std::string not_written(const char* path) {
    // Asks for the reason anew, so the same function serves a target refused beforehand and a
    // write that failed later. With no refusal the general line is returned; the result is never
    // empty, which make_child_report relies on.
    switch (target_refusal(path)) {
    case TargetRefusal::guarded_database:
        return std::string(path) + " ist das Tagebuch selbst oder gehört zu ihm und wird nicht überschrieben";
    case TargetRefusal::write_protected: return std::string(path) + " ist schreibgeschützt und wird nicht überschrieben";
    case TargetRefusal::none: break;
    }
    return std::string(path) + " konnte nicht geschrieben werden";
}

std::string unreadable_journal(const char* journal, StoreState state) {
    const std::string reason = unreadable_reason(state);
    return std::string("das Tagebuch ") + journal + " kann nicht gelesen werden" + (reason.empty() ? "" : ": " + reason);
}

bool refused_target(const char* target, const char* journal, std::string& problem) {
    // The guard must come before target_refusal, which otherwise could not recognise the journal's
    // own files. It is set even when target is null.
    guard_database_file(journal);
    // A null target is a file nobody asked for, not a refusal.
    if (target == nullptr || target_refusal(target) == TargetRefusal::none) return false;
    problem = not_written(target);
    return true;
}

// Only exactly 1 takes the singular, so 0 gives "0 Aufgaben".
std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string left_out_line(int rows) {
    return "Ausgelassen: " + counted(rows, "Zeile", "Zeilen") + " des Tagebuchs mit unlesbaren Zahlen";
}

// The digits of a stored time "YYYY-MM-DD…" are where they stand.
bool stored_day_at_front(const std::string& stored) {
    // The length is tested first, so the fixed positions read here and below exist. Only the shape
    // is checked, not the calendar: "2027-99-99" passes.
    if (stored.size() < 10 || stored[4] != '-' || stored[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (stored[static_cast<size_t>(i)] < '0' || stored[static_cast<size_t>(i)] > '9') return false;
    return true;
}

std::string german_time(const std::string& stored) {
    if (!stored_day_at_front(stored)) return stored;
    // Whatever follows the day is kept unchanged: "2027-01-02 16:05" becomes "02.01.2027 16:05",
    // and a bare day simply has nothing left after position 10.
    return stored.substr(8, 2) + "." + stored.substr(5, 2) + "." + stored.substr(0, 4) + stored.substr(10);
}

std::string chart_day(const std::string& day) {
    // Text that is no day becomes the label as it stands, so its value is still shown in the
    // chart.
    if (!stored_day_at_front(day)) return day;
    return day.substr(8, 2) + "." + day.substr(5, 2) + ".";
}

std::string run_end_text(const JournalRun& run) {
    const std::string& ended = run.totals.ended;
    const bool faultless = run.totals.wrong == 0;
    // This must be asked before the plain "geschafft" below, which would otherwise also catch runs
    // without a mistake. "champion" counts as faultless whatever the number of wrong answers.
    if (ended == "champion" || (ended == "geschafft" && faultless)) return "fehlerfrei";
    if (ended == "geschafft") return "geschafft";
    if (ended == "game over") return "zu viele Fehler";
    if (ended == "abgebrochen") return "abgebrochen";
    return "–";
}

// The game shows a grade only in runs of more than five tasks.
constexpr int fewest_tasks_with_grade = 6;

std::string run_grade_text(const JournalRun& run) {
    // The planned length decides, not the tasks played: a run planned for 10 tasks shows its
    // stored grade even if fewer were played.
    if (run.planned < fewest_tasks_with_grade || run.totals.grade.empty()) return "–";
    return run.totals.grade;
}

// Explains the words run_end_text returns, so a change to them has to be made here too.
const char* const run_end_explained =
    "Ende: fehlerfrei = bis zur letzten Aufgabe ohne Fehler; geschafft = bis zur letzten Aufgabe "
    "gespielt; zu viele Fehler = das Spiel hat den Durchgang beendet (Game over); abgebrochen = "
    "vor der letzten Aufgabe beendet.";
// The 5 in this text is one less than fewest_tasks_with_grade; the two must be changed together.
const char* const run_grade_explained =
    "Note: so, wie das Spiel sie am Ende zeigte; „–“ = keine Note (das Spiel zeigt bei 5 oder "
    "weniger Aufgaben keine, und keine unter 60 % richtig).";

// Skipped tasks are part of the divisor: 6 right, 2 wrong and 2 skipped give 60 and not 75.
double share_right(const ShareRow& row) { return row.tasks < 1 ? 0.0 : 100.0 * row.right / row.tasks; }

// Builds the figures in two passes. The tasks create and fill the rows of days, levels and cells;
// the runs are then added to rows that already exist.
ReportFigures report_figures(const JournalRecords& records, const std::string& player, const std::string& since) {
    ReportFigures figures;
    figures.player = player;
    figures.since = since;
    figures.runs = static_cast<int>(records.runs.size());
    std::map<std::string, ShareRow> days;
    std::map<int, ShareRow> levels;
    std::map<std::pair<int, int>, ShareRow> cells;
    // Each task is counted once in the total, once in its day, once in its level and once in its
    // cell, so the tasks of the days, of the levels and of the cells each add up to all.tasks.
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
        // Runs without a judged task are left out of days and cells but are part of figures.runs,
        // so the runs of the days may add up to less than the total.
        if (run.totals.tasks < 1) continue;
        // A run belongs to the day it started, even if it went on past midnight. find is used
        // instead of [] so that a day on which no task was played gets no empty row.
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
    // Numbers the runs 1, 2, 3 in the order of the records, as size() is read before the entry
    // goes in: ids 17 and 23 become 1 and 2. A repeated id keeps its first number.
    for (const JournalRun& run : records.runs) run_numbers.emplace(run.id, static_cast<int>(run_numbers.size()) + 1);
    // The byte-order mark tells a spreadsheet program the file is UTF-8, so "übersprungen" reads right.
    std::string csv = "\xEF\xBB\xBFZeit;Durchgang;Level;Stufe;Aufgabe;Titel;Frage;Ergebnis;Antwort;Sekunden\r\n";
    for (const StoredTask& task : records.tasks) {
        // The order must match the header line above and the flags below. A task whose run is not
        // among the records gets the number 0, because [] adds a missing entry with that value.
        const std::string fields[] = {
            german_time(task.played), std::to_string(run_numbers[task.run]), std::to_string(task.level),
            std::to_string(task.difficulty), std::to_string(task.task_id), task_type_title(task.task_id),
            question_lines(task.question), task.result, task.answer, std::to_string(task.seconds),
        };
        // True marks the texts that come from the journal: time, question, result and answer. The
        // title comes from the catalogue, and the numbers must stay false so that a spreadsheet
        // can calculate with them.
        constexpr bool journal_text[std::size(fields)] = {true, false, false, false, false, false, true, true, true, false};
        for (size_t i = 0; i < std::size(fields); ++i) csv += (i ? ";" : "") + csv_field(fields[i], journal_text[i]);
        csv += "\r\n";
    }
    return csv;
}

bool make_child_report(const char* journal, const char* player, const char* since, const char* pdf_path,
                       const char* csv_path, ReportMade& made, std::string& problem) {
    // Clears what an earlier call left in the same object, so a call that fails early reports
    // nothing written.
    made = {};
    problem.clear();
    JournalRecords records;
    // One of the two files is enough; only when both paths are null is there nothing to do.
    if (journal == nullptr || player == nullptr || (pdf_path == nullptr && csv_path == nullptr)) {
        problem = "kein Tagebuch, kein Kind oder keine Datei genannt";
        return false;
    }
    if (!read_player(journal, player, since, records, problem)) return false;
    // Both targets are checked before either is written; otherwise a refused PDF would leave a CSV
    // behind. A null path passes.
    for (const char* target : {csv_path, pdf_path})
        if (refused_target(target, journal, problem)) return false;
    const ReportFigures figures = report_figures(records, player, since ? since : "");
    made.tasks = figures.all.tasks;
    made.runs = figures.runs;
    made.rows_left_out = records.rows_left_out;
    if (csv_path != nullptr) {
        made.csv_written = file_write_whole(csv_path, report_csv(records));
        // A failed CSV does not stop the PDF: the line is kept, the PDF is still tried, and the
        // call returns false in the end.
        if (!made.csv_written) problem = not_written(csv_path);
    }
    if (pdf_path != nullptr) {
        made.practice_tasks = write_report_pdf(figures, records, pdf_path);
        made.pdf_written = made.practice_tasks >= 0;
        // Only an empty problem is filled, so the line about the CSV survives when both files
        // fail.
        if (!made.pdf_written && problem.empty()) problem = not_written(pdf_path);
    }
    // Success is read from problem alone, so each failure above has to leave a line in it.
    return problem.empty();
}

bool write_child_report(const char* journal, const char* player, const char* since, const char* pdf_path,
                        const char* csv_path, std::string& problem) {
    ReportMade made;
    return make_child_report(journal, player, since, pdf_path, csv_path, made, problem);
}

bool write_practice_sheet_pdf(const char* journal, const char* player, const char* pdf_path, std::string& problem) {
    problem.clear();
    JournalRecords records;
    if (journal == nullptr || player == nullptr || pdf_path == nullptr) {
        problem = "kein Tagebuch, kein Kind oder keine Datei genannt";
        return false;
    }
    // The empty since takes in the whole journal, so the sheet also draws on mistakes made long
    // ago.
    if (!read_player(journal, player, "", records, problem)) return false;
    if (refused_target(pdf_path, journal, problem)) return false;
    const ReportFigures figures = report_figures(records, player, "");
    // Types an edited journal names that no catalogue holds give no sheet either.
    const std::vector<int> types = practice_types(figures);
    if (types.empty()) {
        problem = std::string(player) + " hat noch keine Aufgabe falsch beantwortet: es gibt nichts zu üben";
        return false;
    }
    seed_random();
    const unsigned seed = random_seed();
    // Unlike write_report_pdf, this function does not call begin_pdf itself; its call of
    // add_practice_sheet differs in the last argument, true here.
    add_practice_sheet(types, "Übungsblatt für " + figures.player, seed, true);
    if (!finish_pdf(pdf_path)) {
        problem = not_written(pdf_path);
        return false;
    }
    return true;
}
