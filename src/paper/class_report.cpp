// The class report: every child of one journal in one table (tasks, share right, last played,
// weakest cell), then for each child the cells and task types it finds hardest.
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "journal/store.h"
#include "paper/paper.h"
#include "paper/report.h"
#include "run/journal.h"
#include "state/palette.h"
#include "toolkit/toolkit.h"

namespace {

// The size of the running text in the children's parts; child_part also measures the room kept
// below a heading with it.
constexpr double text_points = 10.0;
constexpr size_t weakest_cells_shown = 3;
constexpr size_t wrong_types_shown = 5;

// The class table's line of a child, the same as the parents' window shows, and the child's own
// figures for its part below the table.
struct Child {
    // Line for the class table; its name is also the key under which the child's records are read.
    ClassRow row;
    ReportFigures figures;
};

// Every child with its figures; false with the line that says why not.
bool read_children(const char* journal, std::vector<Child>& children, std::string& problem) {
    // With an error code, exists does not throw: a path that cannot be checked gives false and is
    // reported like a journal that is not there.
    std::error_code unknown;
    if (!std::filesystem::exists(journal, unknown)) {
        problem = std::string("das Tagebuch ") + journal + " gibt es noch nicht";
        return false;
    }
    std::vector<ClassRow> rows;
    StoreState state = read_class_table(journal, rows);
    // The names keep the order of rows, because the callback below finds its child by position: n
    // is an index into both.
    std::vector<std::string> names;
    for (const ClassRow& row : rows) names.push_back(row.name);
    // The second read runs only if the first one opened the journal, and it writes into the same
    // state, so one check afterwards covers a failure of either.
    if (state == StoreState::open)
        state = read_journal_stores(journal, names, "", [&](size_t n, const JournalRecords& records) {
            // The figures are worked out inside the callback, so a child's full records need not
            // be kept. The empty since takes in the whole journal.
            children.push_back({rows[n], report_figures(records, rows[n].name, "")});
        });
    if (state != StoreState::open) {
        problem = unreadable_journal(journal, state);
        return false;
    }
    // A journal that opens but holds no child is a failure too, with a line of its own, so that no
    // empty report is written.
    if (children.empty()) problem = std::string("im Tagebuch ") + journal + " steht noch kein Kind";
    return !children.empty();
}

// Percent, with 0 for no tasks instead of a division by zero. The 100.0 comes first so that the
// sum is done in floating point: 3 of 4 gives 75.0.
double share_of(int right, int tasks) { return tasks < 1 ? 0.0 : 100.0 * right / tasks; }

std::string weakest_cell_text(const ClassRow& row) {
    // Without tasks there is no weakest cell, and its level and Stufe say nothing.
    if (row.weakest_tasks < 1) return "–";
    return "Level " + std::to_string(row.weakest_level) + ", Stufe " + std::to_string(row.weakest_difficulty) +
           " (" + percent_text(share_of(row.weakest_right, row.weakest_tasks)) + ")";
}

void class_table(const std::vector<Child>& children) {
    std::vector<std::vector<std::string>> rows;
    for (const Child& child : children) {
        const ClassRow& row = child.row;
        // A child who has not played has no time stored. Otherwise the first ten characters are
        // the day, so "2027-01-02 16:05:00" is shown as "02.01.2027".
        rows.push_back({row.name, std::to_string(row.tasks), std::to_string(row.right),
                        percent_text(share_of(row.right, row.tasks)),
                        row.last_played.empty() ? "–" : german_time(row.last_played.substr(0, 10)),
                        weakest_cell_text(row)});
    }
    // The order must match the fields pushed above. The widths add up to 174 mm; report_table does
    // not check that sum against the page.
    report_table({{"Kind", 40, false}, {"Aufgaben", 19, true}, {"richtig", 16, true}, {"Anteil richtig", 25, true},
                  {"zuletzt gespielt", 32, true}, {"schwächste Stufe", 42, false}},
                 rows);
    report_note("Schwächste Stufe: die Stufe mit dem kleinsten Anteil richtig; bei gleichem Anteil die mit mehr "
                "Aufgaben.");
}

// The cells with a wrong answer, the smallest share right first.
std::vector<ShareRow> weakest_cells(const ReportFigures& figures) {
    std::vector<ShareRow> cells;
    // A cell counts as weak only through a wrong answer: one with 2 right and 3 skipped has a
    // share of 40 % and is still left out.
    for (const ShareRow& cell : figures.cells)
        if (cell.wrong > 0) cells.push_back(cell);
    // The sort is stable, so cells with the same share stay ordered by level and then Stufe, as
    // report_figures delivers them.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const ShareRow& a, const ShareRow& b) { return share_right(a) < share_right(b); });
    if (cells.size() > weakest_cells_shown) cells.resize(weakest_cells_shown);
    return cells;
}

// Twice the line height is reserved below the heading, so it does not stand alone at the foot of a
// page.
void child_part(const Child& child) {
    const ReportFigures& figures = child.figures;
    const std::vector<ShareRow> cells = weakest_cells(figures);
    report_heading(figures.player + " – " + counted(figures.all.tasks, "Aufgabe", "Aufgaben") + ", " +
                       counted(figures.runs, "Durchgang", "Durchgänge"),
                   pdf_line_height(text_points) * 2);
    if (cells.empty()) {
        // No wrong answers can mean a clean record or no tasks at all; the number of tasks tells
        // the two apart.
        const char* none = figures.all.tasks > 0 ? "Keine Aufgabe wurde falsch beantwortet." : "Noch nicht gespielt.";
        report_line(text_points, false, palette::black, none);
        return;
    }
    for (const ShareRow& cell : cells)
        report_line(text_points, false, palette::black,
                    cell_name(cell.level, cell.difficulty) + " – " + std::to_string(cell.right) + " von " +
                        counted(cell.tasks, "Aufgabe", "Aufgaben") + " richtig (" + percent_text(share_right(cell)) +
                        ")");
    // Reached only with at least one wrong answer, so most_wrong has an entry here and the table
    // is not empty.
    report_wrong_types(figures.most_wrong, wrong_types_shown);
}

}  // namespace

bool write_class_report_pdf(const char* journal, const char* pdf_path, std::string& problem) {
    problem.clear();
    if (journal == nullptr || pdf_path == nullptr) {
        problem = "kein Tagebuch oder keine Datei genannt";
        return false;
    }
    // The target is checked and the children are read before the PDF is begun, so a refused path
    // or an unreadable journal ends the call with nothing drawn.
    if (refused_target(pdf_path, journal, problem)) return false;
    std::vector<Child> children;
    if (!read_children(journal, children, problem)) return false;
    // The document must be begun before begin_report_pages, which draws the footer of its first
    // page at once.
    begin_pdf("Zifflor – Klassenbericht");
    begin_report_pages("Zifflor – Klassenbericht");
    report_title("Klassenbericht", "Zifflor · " + counted(static_cast<int>(children.size()), "Kind", "Kinder") +
                                       " · erstellt am " + german_time(journal_now().substr(0, 10)));
    class_table(children);
    for (const Child& child : children) child_part(child);
    if (!finish_pdf(pdf_path)) {
        problem = not_written(pdf_path);
        return false;
    }
    return true;
}
