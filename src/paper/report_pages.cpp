// The report's pages before its practice sheet: the figures at a glance, the share answered
// right per day and per level as charts, the runs over time, the levels and Stufen played, and
// the task types most often answered wrong with an example each.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "paper/report.h"
#include "paper/worksheet.h"
#include "run/journal.h"
#include "state/palette.h"
#include "tasks/catalogue.h"
#include "toolkit/toolkit.h"
#include "toolkit/utf8.h"

namespace {

using namespace printed_part;
constexpr double title_points = 18.0;
constexpr double heading_points = 13.0;
constexpr double text_points = 10.0;
constexpr double small_points = 8.0;
// Millimetres, like the other measures of the page; only the sizes of text are in points.
constexpr double chart_height = 72.0;
constexpr double cell_gap = 1.5;              // between a column's text and the next column
constexpr double thin_pen = 0.2;
constexpr size_t latest_runs = 15;

const int grey = rgb(110, 110, 110);

// Where the layout stands: page is 0 before the first page, and y is the height at which the next
// line is drawn, growing down the page. The drawing functions below move y on themselves.
struct Pages {
    std::string footer;
    int page = 0;
    double y = 0.0;
};
Pages pages;  // the report being laid out, one at a time; no other file reads it

void start_page() {
    // The document already has its first page when a report begins, so only later pages are asked
    // for.
    if (pages.page > 0) next_pdf_page();
    ++pages.page;
    pages.y = top_edge;
    // The footer is drawn as soon as a page starts, when the number of pages still to come is
    // unknown; that is why it gives no total.
    const std::string footer = pages.footer + " · Seite " + std::to_string(pages.page);
    pdf_text((page_width_mm - pdf_text_width(small_points, false, footer.c_str())) / 2, footer_top, small_points,
             false, grey, footer.c_str());
}

// Room for height more millimetres on this page, else the next page.
void make_room(double height) {
    // Something that ends exactly on bottom_edge still fits. height must be less than a whole
    // page: a larger one starts a new page and runs over its foot all the same.
    if (pages.y + height > bottom_edge) start_page();
}

// The single measure for a table row; page breaks and drawing both use it, so they agree on the
// space a row takes.
double row_height() { return pdf_line_height(text_points) + 0.8; }

// The longest start of text that fits width, ending with "…" when cut. Found by halving
// from a start about as wide, as a text of an edited journal may be megabytes long.
std::string fitted(const std::string& text, double width, bool bold, double points = text_points) {
    if (pdf_text_width(points, bold, text.c_str()) <= width) return text;
    std::vector<size_t> ends;         // where each character ends
    // A cut is allowed only where the next byte does not continue a character, so no UTF-8
    // character is split: the three bytes of "aß" give the ends 1 and 3.
    for (size_t at = 1; at <= text.size(); ++at)
        if (at == text.size() || !continues_character(text[at])) ends.push_back(at);
    // Zero characters give the "…" alone.
    auto shown = [&](size_t characters) { return text.substr(0, characters ? ends[characters - 1] : 0) + "…"; };
    auto fitting = [&](size_t characters) { return pdf_text_width(points, bold, shown(characters).c_str()) <= width; };
    // Only starts about as long as the width takes are measured: doubled until one is too wide.
    size_t fits = 0, too_wide = std::min<size_t>(64, ends.size());
    // Afterwards fits is 0 or a length that was measured to fit, and too_wide is one that does
    // not. The full length needs no measuring, as the whole text was already too wide without the
    // "…".
    while (too_wide < ends.size() && fitting(too_wide)) {
        fits = too_wide;
        too_wide = std::min(2 * too_wide, ends.size());
    }
    // Narrows the two bounds until they are neighbours. With room for 100 of 1000 characters the
    // doubling stops at 64 and 128; then 96 fits, 112 and 104 do not, 100 does, 102 and 101 do
    // not, and 100 remains.
    while (too_wide - fits > 1) {
        const size_t middle = (fits + too_wide) / 2;
        if (fitting(middle)) fits = middle;
        else too_wide = middle;
    }
    // A fits of 0 was never measured, so the "…" alone is tested here; a column too narrow even
    // for that stays empty.
    return fits == 0 && !fitting(0) ? "" : shown(fits);
}

// ---------------------------------------------------------------- tables

void table_row(const std::vector<ReportColumn>& columns, const std::vector<std::string>& cells, bool bold) {
    // Draws at the current height without asking for room; the callers make sure that the row fits
    // on the page.
    double x = left_edge;
    // Stops at the shorter of the two lists, so a row with missing cells leaves its last columns
    // empty.
    for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
        const std::string text = fitted(cells[i], columns[i].width - cell_gap, bold);
        const double width = pdf_text_width(text_points, bold, text.c_str());
        // Right-aligned text ends cell_gap before the next column: in a column from 40 mm that is
        // 19 mm wide, a text of 10 mm starts at 47.5 mm.
        const double at = columns[i].right_aligned ? x + columns[i].width - cell_gap - width : x;
        pdf_text(at, pages.y, text_points, bold, palette::black, text.c_str());
        x += columns[i].width;
    }
    pages.y += row_height();
}

void table_header(const std::vector<ReportColumn>& columns) {
    std::vector<std::string> captions;
    for (const ReportColumn& column : columns) captions.push_back(column.caption);
    table_row(columns, captions, true);
    // table_row has already moved y below the captions, so the line goes back 0.4 mm to stand just
    // under them. The 0.6 mm added next is part of report_table_start_height and must stay equal
    // to it.
    pdf_line(left_edge, pages.y - 0.4, right_edge, pages.y - 0.4, thin_pen, grey);
    pages.y += 0.6;
}

// The order is that of count_columns, since cells and columns are matched by position.
std::vector<std::string> counts(const ShareRow& row) {
    return {std::to_string(row.tasks), std::to_string(row.right), std::to_string(row.wrong),
            std::to_string(row.skipped), percent_text(share_right(row))};
}

// These five take 100 mm of the table's width; the columns put before them have to fit in the
// rest.
const ReportColumn count_columns[] = {
    {"Aufgaben", 19, true}, {"richtig", 15, true}, {"falsch", 14, true}, {"übersprungen", 27, true},
    {"Anteil richtig", 25, true},
};

std::vector<ReportColumn> with_counts(std::vector<ReportColumn> columns) {
    columns.insert(columns.end(), std::begin(count_columns), std::end(count_columns));
    return columns;
}

}  // namespace

// ---------------------------------------------------------------- for every report

// A thin space before the blank keeps "0 %" apart as far as "20 %" is where text is read back
// from the page by columns; printed, both look alike.
std::string percent_text(double value) {
    // Rounds to whole percent, so 249 of 250, which is 99.6, is shown as 100. The thin space takes
    // three bytes in UTF-8, and a share from 0 to 100 fits well within the 16.
    char text[16];
    std::snprintf(text, sizeof text, "%.0f\u2009 %%", value);
    return text;
}

std::string cell_name(int level, int difficulty) {
    return "Level " + std::to_string(level) + ", Stufe " + std::to_string(difficulty) + ": " +
           cell_title(level, difficulty);
}

void begin_report_pages(const std::string& footer) {
    // Resets page number and height left by an earlier report. The footer must be set before
    // start_page, which prints it.
    pages = {};
    pages.footer = footer;
    start_page();
}

void report_line(double points, bool bold, int colour, const std::string& text, double after) {
    // Room is made for the line itself but not for the gap after it, so a last line may stand
    // right at the foot. The text is not broken; longer ones go through report_note.
    make_room(pdf_line_height(points));
    pdf_text(left_edge, pages.y, points, bold, colour, text.c_str());
    pages.y += pdf_line_height(points) + after;
}

// A heading never stands alone at a page's foot: it goes to the next page unless what follows
// it begins below it.
void report_heading(const std::string& text, double following_height) {
    constexpr double before = 4.0, after = 2.0;
    // Reserves the gap, the heading and what follows in one step, so that the report_line below
    // finds its room and does not turn the page between them.
    make_room(before + pdf_line_height(heading_points) + after + following_height);
    pages.y += before;
    report_line(heading_points, true, palette::black, text, after);
}

void report_title(const std::string& title, const std::string& subtitle) {
    report_line(title_points, true, palette::black, title, 1.0);
    report_line(text_points, false, grey, subtitle, 4.0);
}

void report_note(const std::string& text) {
    // Each line makes its own room, so a long note may continue on the next page.
    for (const std::string& line : lines_within(text, right_edge - left_edge, small_points))
        report_line(small_points, false, grey, line, 0.3);
    pages.y += 1.0;
}

// Header and first row, plus the 0.6 mm that table_header adds under its line.
double report_table_start_height() { return 2 * row_height() + 0.6; }

// Every row, the header again at the top of each new page.
void report_table(const std::vector<ReportColumn>& columns, const std::vector<std::vector<std::string>>& rows) {
    // Keeps the header together with the first row; the rows after it are checked one at a time.
    make_room(report_table_start_height());
    table_header(columns);
    for (const std::vector<std::string>& row : rows) {
        // Asked here and not through make_room, because the header has to be drawn again exactly
        // when the page changes.
        if (pages.y + row_height() > bottom_edge) {
            start_page();
            table_header(columns);
        }
        table_row(columns, row, false);
    }
}

void report_wrong_types(const std::vector<WrongType>& types, size_t at_most) {
    const std::vector<ReportColumn> columns = {
        {"", 8, true}, {"Aufgabe", 17, true}, {"Titel", 95, false}, {"falsch", 16, true}, {"gespielt", 18, true}};
    // The small lines start under the title column, 25 mm in from the left edge.
    const double indent = left_edge + columns[0].width + columns[1].width;
    const double small_line = pdf_line_height(small_points) + 0.5;
    int rank = 0;
    for (const WrongType& type : types) {
        // rank is the number of types already printed, so an at_most of 0 prints nothing, not even
        // the header.
        if (static_cast<size_t>(rank) >= at_most) break;
        std::vector<std::string> notes = {"z. B.: " + paper_numbers(type.example)};
        if (!type.answers.empty()) {
            std::string given = "Antworten des Kindes: ";
            for (size_t i = 0; i < type.answers.size(); ++i) given += (i ? " · " : "") + paper_numbers(type.answers[i]);
            notes.push_back(given);
        }
        // The row and its one or two small lines are measured as one block, so a type is not split
        // between two pages.
        const double height = row_height() + static_cast<double>(notes.size()) * small_line + 1.0;
        // The header stands on the page of the first type, never alone.
        if (rank == 0) make_room(row_height() + 0.6 + height);
        if (rank == 0) table_header(columns);
        // Later types that do not fit take the header with them to the new page.
        if (pages.y + height > bottom_edge) {
            start_page();
            table_header(columns);
        }
        // rank is raised here, so the first type is number 1 and the tests for the first type
        // above do not hold again.
        table_row(columns, {std::to_string(++rank) + ".", std::to_string(type.task_id), task_type_title(type.task_id),
                            std::to_string(type.wrong), std::to_string(type.played)},
                  false);
        // Draws the small lines closer to their row. The block then takes half a millimetre less
        // than was reserved, so it stays within its room.
        pages.y -= 0.5;
        for (const std::string& note : notes) {
            // Notes are cut to the width and not broken, so each takes one line, as the height
            // above assumes.
            pdf_text(indent, pages.y, small_points, false, grey,
                     fitted(note, right_edge - indent, false, small_points).c_str());
            pages.y += small_line;
        }
        pages.y += 1.0;
    }
}

namespace {

// ---------------------------------------------------------------- the parts

void summary(const ReportFigures& figures) {
    // An empty since means the whole journal, and the subtitle says so instead of naming a date.
    const std::string period =
        figures.since.empty() ? "alle Aufgaben im Tagebuch" : "Aufgaben seit " + german_time(figures.since);
    report_title("Bericht für " + figures.player,
                 "Zifflor · " + period + " · erstellt am " + german_time(journal_now().substr(0, 10)));
    const ShareRow& all = figures.all;
    report_line(heading_points, false, palette::black,
                counted(figures.runs, "Durchgang", "Durchgänge") + ", " + counted(all.tasks, "Aufgabe", "Aufgaben") +
                    ": " + std::to_string(all.right) + " richtig (" + percent_text(share_right(all)) + "), " +
                    std::to_string(all.wrong) + " falsch, " + std::to_string(all.skipped) + " übersprungen",
                3.0);
}

void charts(const ReportFigures& figures) {
    std::vector<ChartValue> days, levels;
    for (const ShareRow& day : figures.days) days.push_back({chart_day(day.label), share_right(day)});
    for (const ShareRow& level : figures.levels) levels.push_back({std::to_string(level.level), share_right(level)});
    // Each chart gets its own room, so the second may start on a new page while the first stays.
    make_room(chart_height);
    bool drawn = pdf_line_chart(left_edge, pages.y, right_edge - left_edge, chart_height, "Anteil richtig pro Tag", days);
    // The height is moved on whether or not the chart was drawn, so what follows stands in the
    // same place either way.
    pages.y += chart_height + 3.0;
    make_room(chart_height);
    // The call stands before && drawn so that the second chart is tried even after the first
    // failed; the other way round it would be skipped.
    drawn = pdf_bar_chart(left_edge, pages.y, right_edge - left_edge, chart_height, "Anteil richtig pro Level", levels) &&
            drawn;
    pages.y += chart_height + 3.0;
    // An installation without its chart module still gives the figures, and says why the room is empty.
    if (!drawn) report_line(text_points, false, grey, "Die Diagramme fehlen: libzifflor_charts.so wurde nicht gefunden.");
}

void runs_over_time(const ReportFigures& figures, const JournalRecords& records) {
    report_heading("Durchgänge nach Tagen", report_table_start_height());
    std::vector<std::vector<std::string>> rows;
    // Days with judged tasks are listed, also those on which no run started; their number of runs
    // is then 0.
    for (const ShareRow& day : figures.days) {
        std::vector<std::string> row = {german_time(day.label), std::to_string(day.runs)};
        for (const std::string& count : counts(day)) row.push_back(count);
        rows.push_back(row);
    }
    report_table(with_counts({{"Tag", 30, false}, {"Durchgänge", 24, true}}), rows);
    report_heading("Die letzten Durchgänge", report_table_start_height());
    rows.clear();
    // With 40 runs the list starts at index 25. The comparison comes first because the unsigned
    // subtraction would wrap round for fewer than 15.
    const size_t first = records.runs.size() > latest_runs ? records.runs.size() - latest_runs : 0;
    for (size_t i = first; i < records.runs.size(); ++i) {
        const JournalRun& run = records.runs[i];
        const RunTotals& totals = run.totals;
        // Sixteen characters keep hours and minutes and drop the seconds: "2027-01-02 16:05:00" is
        // shown as "02.01.2027 16:05".
        rows.push_back({german_time(run.started.substr(0, 16)), std::to_string(run.level),
                        std::to_string(run.difficulty),
                        std::to_string(totals.tasks) + " von " + std::to_string(run.planned),
                        std::to_string(totals.right), std::to_string(totals.wrong), run_grade_text(run),
                        run_end_text(run)});
    }
    report_table({{"Beginn", 32, false}, {"Level", 13, true}, {"Stufe", 13, true}, {"Aufgaben", 24, true},
                  {"richtig", 17, true}, {"falsch", 16, true}, {"Note", 14, true}, {"Ende", 45, false}},
                 rows);
    report_note(run_end_explained);
    report_note(run_grade_explained);
}

void levels_played(const ReportFigures& figures) {
    report_heading("Level und Stufen", report_table_start_height());
    std::vector<std::vector<std::string>> rows;
    for (const ShareRow& cell : figures.cells) {
        std::vector<std::string> row = {std::to_string(cell.level), std::to_string(cell.difficulty),
                                        cell_title(cell.level, cell.difficulty)};
        for (const std::string& count : counts(cell)) row.push_back(count);
        rows.push_back(row);
    }
    // Together with the counts the table is 174 mm wide. The title column has no caption and comes
    // third, matching the order in which the row is built.
    report_table(with_counts({{"Level", 13, true}, {"Stufe", 13, true}, {"", 48, false}}), rows);
}

void most_wrong(const ReportFigures& figures) {
    // The extra 8 mm leave room below the first row for its small lines, so that the heading stays
    // with the first type.
    report_heading("Die Aufgabenarten, die am häufigsten falsch beantwortet wurden", report_table_start_height() + 8.0);
    if (figures.most_wrong.empty()) {
        report_line(text_points, false, palette::black, "Keine Aufgabe wurde falsch beantwortet.");
        return;
    }
    // Shows the whole list, which report_figures has already limited; the class report passes a
    // smaller number instead.
    report_wrong_types(figures.most_wrong, figures.most_wrong.size());
    // True because write_report_pdf adds the practice sheet right after these pages; the two have
    // to stay in that order.
    report_line(text_points, false, grey, "Ein Übungsblatt mit diesen Aufgabenarten und seine Lösungen folgen.", 0);
}

}  // namespace

void draw_report_pages(const ReportFigures& figures, const JournalRecords& records) {
    // Must come before anything is drawn: it resets the layout and starts the first page. The
    // document itself has been begun by the caller.
    begin_report_pages("Zifflor – Bericht für " + figures.player);
    summary(figures);
    // Placed right under the summary, so a reader learns that rows are missing before coming to
    // the charts and tables.
    if (records.rows_left_out > 0) report_note(left_out_line(records.rows_left_out));
    charts(figures);
    most_wrong(figures);
    levels_played(figures);
    runs_over_time(figures, records);
}
