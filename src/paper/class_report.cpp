// The class report: every child of one journal in one table (tasks, share right, last played,
// weakest cell), then for each child the cells and task types it finds hardest.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "paper/paper.h"
#include "paper/report.h"
#include "run/journal.h"
#include "state/palette.h"
#include "toolkit/toolkit.h"

namespace {

constexpr double text_points = 10.0;
constexpr size_t weakest_cells_shown = 3;
constexpr size_t wrong_types_shown = 5;

struct ChildFigures {
    std::string last_played;          // "" when never
    ReportFigures figures;
};

// The names of the journal's players, read without changing the file. The journal's own reader
// takes one named player; this one query is the list of them.
bool read_player_names(const char* journal, std::vector<std::string>& names) {
    sqlite3* in = nullptr;
    if (sqlite3_open_v2(journal, &in, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(in);
        return false;
    }
    sqlite3_stmt* select = nullptr;
    bool read = sqlite3_prepare_v2(in, "SELECT name FROM players ORDER BY name", -1, &select, nullptr) == SQLITE_OK;
    int step = SQLITE_DONE;
    while (read && (step = sqlite3_step(select)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    read = read && step == SQLITE_DONE;
    sqlite3_finalize(select);
    sqlite3_close(in);
    return read;
}

// Every child with its figures; false with the line that says why not.
bool read_children(const char* journal, std::vector<ChildFigures>& children, std::string& problem) {
    std::error_code unknown;
    if (!std::filesystem::exists(journal, unknown)) {
        problem = std::string("das Tagebuch ") + journal + " gibt es noch nicht";
        return false;
    }
    JournalRecords records;
    StoreState state = read_journal_store(journal, "", "", records);
    std::vector<std::string> names;
    if (state == StoreState::open && !read_player_names(journal, names)) state = StoreState::cannot_open;
    if (state != StoreState::open) {
        problem = unreadable_journal(journal, state);
        return false;
    }
    for (const std::string& name : names) {
        state = read_journal_store(journal, name.c_str(), "", records);
        if (state != StoreState::open) {
            problem = unreadable_journal(journal, state);
            return false;
        }
        ChildFigures child;
        child.figures = report_figures(records, name, "");
        if (!records.tasks.empty()) child.last_played = records.tasks.back().played;
        children.push_back(child);
    }
    if (children.empty()) problem = std::string("im Tagebuch ") + journal + " steht noch kein Kind";
    return !children.empty();
}

std::string weakest_cell_text(const ReportFigures& figures) {
    const ShareRow* cell = weakest_cell(figures.cells);
    if (cell == nullptr) return "–";
    return "Level " + std::to_string(cell->level) + ", Stufe " + std::to_string(cell->difficulty) + " (" +
           percent_text(share_right(*cell)) + ")";
}

void class_table(const std::vector<ChildFigures>& children) {
    std::vector<std::vector<std::string>> rows;
    for (const ChildFigures& child : children) {
        const ShareRow& all = child.figures.all;
        rows.push_back({child.figures.player, std::to_string(all.tasks), std::to_string(all.right),
                        percent_text(share_right(all)),
                        child.last_played.empty() ? "–" : german_time(child.last_played.substr(0, 10)),
                        weakest_cell_text(child.figures)});
    }
    report_table({{"Kind", 40, false}, {"Aufgaben", 19, true}, {"richtig", 16, true}, {"Anteil richtig", 25, true},
                  {"zuletzt gespielt", 32, true}, {"schwächste Stufe", 42, false}},
                 rows);
    report_note("Schwächste Stufe: die Stufe mit dem kleinsten Anteil richtig; bei gleichem Anteil die mit mehr "
                "Aufgaben.");
}

// The cells with a wrong answer, the smallest share right first.
std::vector<ShareRow> weakest_cells(const ReportFigures& figures) {
    std::vector<ShareRow> cells;
    for (const ShareRow& cell : figures.cells)
        if (cell.wrong > 0) cells.push_back(cell);
    std::stable_sort(cells.begin(), cells.end(),
                     [](const ShareRow& a, const ShareRow& b) { return share_right(a) < share_right(b); });
    if (cells.size() > weakest_cells_shown) cells.resize(weakest_cells_shown);
    return cells;
}

void child_part(const ChildFigures& child) {
    const ReportFigures& figures = child.figures;
    const std::vector<ShareRow> cells = weakest_cells(figures);
    report_heading(figures.player + " – " + counted(figures.all.tasks, "Aufgabe", "Aufgaben") + ", " +
                       counted(figures.runs, "Durchgang", "Durchgänge"),
                   pdf_line_height(text_points) * 2);
    if (cells.empty()) {
        const char* none = figures.all.tasks > 0 ? "Keine Aufgabe wurde falsch beantwortet." : "Noch nicht gespielt.";
        report_line(text_points, false, palette::black, none);
        return;
    }
    for (const ShareRow& cell : cells)
        report_line(text_points, false, palette::black,
                    cell_name(cell.level, cell.difficulty) + " – " + std::to_string(cell.right) + " von " +
                        counted(cell.tasks, "Aufgabe", "Aufgaben") + " richtig (" + percent_text(share_right(cell)) +
                        ")");
    report_wrong_types(figures.most_wrong, wrong_types_shown);
}

}  // namespace

bool write_class_report_pdf(const char* journal, const char* pdf_path, std::string& problem) {
    problem.clear();
    if (journal == nullptr || pdf_path == nullptr) {
        problem = "kein Tagebuch oder keine Datei genannt";
        return false;
    }
    if (is_the_journal(pdf_path, journal)) {
        problem = the_journal_itself(pdf_path);
        return false;
    }
    std::vector<ChildFigures> children;
    if (!read_children(journal, children, problem)) return false;
    begin_pdf("Zifflor – Klassenbericht");
    begin_report_pages("Zifflor – Klassenbericht");
    report_title("Klassenbericht", "Zifflor · " + counted(static_cast<int>(children.size()), "Kind", "Kinder") +
                                       " · erstellt am " + german_time(journal_now().substr(0, 10)));
    class_table(children);
    for (const ChildFigures& child : children) child_part(child);
    if (!finish_pdf(pdf_path)) {
        problem = not_written(pdf_path);
        return false;
    }
    return true;
}
