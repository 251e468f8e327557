// The pages of a worksheet: a heading with lines for the name and the date, the tasks numbered
// (question, drawing, empty squares to tick), never one split over two pages, and the answer key.
#include <algorithm>
#include <string>
#include <vector>

#include "paper/worksheet.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "tasks/catalogue.h"
#include "toolkit/toolkit.h"

namespace {

using namespace printed_part;

constexpr double title_points = 18.0;
constexpr double text_points = 12.0;
constexpr double small_points = 8.0;
constexpr double key_points = 11.0;

constexpr double text_indent = 10.0;          // question, drawing and boxes stand right of "12."
constexpr double gap_after_text = 2.0;
constexpr double gap_between_tasks = 7.0;
constexpr double mm_per_pixel = 0.18;         // the main area's pixels on paper
constexpr double figure_mm_per_pixel = 0.23;  // figure boxes a little larger, to be told apart
constexpr double tallest_drawing = 45.0;      // a task takes at most about a quarter page
constexpr double tick_side = 4.2;             // the empty square to tick
constexpr double tick_to_label = 1.5;
constexpr double between_boxes = 7.0;
constexpr double caption_width = 28.0;        // "erste Zahl" before a row of two
constexpr double figure_gap = 4.0;
constexpr double thin_pen = 0.25;
constexpr double fine_pen = 0.15;
constexpr int key_rows_per_column = 30;
constexpr double key_gap = 2.5;               // between two solutions of the key
constexpr double key_column_gap = 4.0;        // before the next column

const int grey = rgb(110, 110, 110);

struct Pages {
    SheetTitle title;
    std::string heading;                      // instead of the level and difficulty, when given
    int page = 0;                             // the current page, 1 first
    double y = 0.0;                           // where the next task may begin
};
Pages pages;  // the sheet being laid out, one at a time; no other file reads it

std::string title_text() {
    if (!pages.heading.empty()) return pages.heading;
    return "Zifflor – Level " + std::to_string(pages.title.level) + ", Stufe " +
           std::to_string(pages.title.difficulty);
}

void start_page() {
    if (pages.page > 0) next_pdf_page();
    ++pages.page;
    pages.y = top_edge;
    const std::string footer = title_text() + " · Blatt-Nr. " + std::to_string(pages.title.seed) +
                               " · Seite " + std::to_string(pages.page);
    pdf_text((page_width_mm - pdf_text_width(small_points, false, footer.c_str())) / 2, footer_top,
             small_points, false, grey, footer.c_str());
}

// A line for writing on, after its label.
void writing_line(double x, double y, const char* label, double line_end) {
    pdf_text(x, y, text_points, false, palette::black, label);
    const double start = x + pdf_text_width(text_points, false, label) + 2.0;
    const double base = y + pdf_line_height(text_points) - 1.0;
    pdf_line(start, base, line_end, base, thin_pen, palette::black);
}

// A sheet of one level and difficulty names what it practises: "Level 3, Stufe 3: …", in smaller
// type where a long title would pass the edge.
std::string heading_text() {
    if (!pages.heading.empty()) return pages.heading;
    return "Level " + std::to_string(pages.title.level) + ", Stufe " + std::to_string(pages.title.difficulty) +
           ": " + cell_title(pages.title.level, pages.title.difficulty);
}

void draw_heading() {
    const std::string heading = heading_text();
    double points = title_points;
    while (points > text_points && pdf_text_width(points, true, heading.c_str()) > right_edge - left_edge) points -= 1.0;
    pdf_text(left_edge, pages.y, points, true, palette::black, heading.c_str());
    pages.y += pdf_line_height(title_points) + 5.0;
    writing_line(left_edge, pages.y, "Name:", 120.0);
    writing_line(128.0, pages.y, "Datum:", right_edge);
    pages.y += pdf_line_height(text_points) + 9.0;
}

// The words of a line.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A solution of the key in the pieces that stay on one line: the first pair, then each
// "oder 12 ; 6" after it.
std::vector<std::string> key_pieces(const std::string& solution) {
    const std::string separator = " oder ";
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = solution.find(separator); at != std::string::npos; at = solution.find(separator, start)) {
        pieces.push_back(solution.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(solution.substr(start));
    return pieces;
}

// Pieces in text of that size, joined by blanks and broken where they would pass the width.
std::vector<std::string> wrapped(const std::vector<std::string>& pieces, double width, double points = text_points) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& piece : pieces) {
        const std::string longer = current.empty() ? piece : current + " " + piece;
        if (!current.empty() && pdf_text_width(points, false, longer.c_str()) > width) {
            lines.push_back(current);
            current = piece;
        } else {
            current = longer;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Every part of a task goes through one of these with draw false to measure it, then with
// draw true to print it at the same places; each returns the height it takes.

double question_part(int number, const SheetTask& task, double x, double y, bool draw) {
    const double line_height = pdf_line_height(text_points);
    if (draw) {
        const std::string label = std::to_string(number) + ".";
        pdf_text(left_edge, y, text_points, true, palette::black, label.c_str());
    }
    double height = 0.0;
    for (const std::string& line : task.question)
        for (const std::string& piece : wrapped(words_of(line), right_edge - x)) {
            if (draw) pdf_text(x, y + height, text_points, false, palette::black, piece.c_str());
            height += line_height;
        }
    return std::max(height, line_height) + gap_after_text;
}

double drawing_part(const SheetTask& task, double x, double y, bool draw) {
    const AreaPart& part = task.drawing;
    if (part.w < 1 || part.h < 1) return 0.0;
    const double scale = std::min({mm_per_pixel, (right_edge - x) / part.w, tallest_drawing / part.h});
    if (draw) pdf_area_part(game.main_area, part.x, part.y, part.w, part.h, x, y, scale, palette::white);
    return part.h * scale + gap_after_text;
}

void tick_square(double x, double y) { pdf_square(x, y, tick_side, thin_pen, palette::black); }

// Each figure in its box, printed on white, with a square to tick and the box's number below.
double figure_part(const SheetTask& task, double x, double y, bool draw) {
    const int count = static_cast<int>(task.figure_boxes.size());
    if (count == 0) return 0.0;
    const AreaPart& first = task.figure_boxes.front();
    const double side = std::min(first.w * figure_mm_per_pixel, (right_edge - x - (count - 1) * figure_gap) / count);
    for (int b = 0; draw && b < count; ++b) {
        const AreaPart& box = task.figure_boxes[static_cast<size_t>(b)];
        const double box_x = x + b * (side + figure_gap);
        pdf_area_part(game.main_area, box.x, box.y, box.w, box.h, box_x, y, side / box.w, palette::yellow);
        pdf_square(box_x, y, side, fine_pen, grey);
        const double tick_x = box_x + (side - tick_side) / 2;
        tick_square(tick_x, y + side + 2.0);
        const std::string label = std::to_string(b + 1);
        pdf_text(tick_x - 1.0 - pdf_text_width(small_points, false, label.c_str()), y + side + 2.5,
                 small_points, false, grey, label.c_str());
    }
    return side + 2.0 + tick_side + gap_after_text;
}

// The widest value or sign of the task's boxes: its rows stand in the same columns.
double widest_label(const SheetTask& task) {
    double widest = 0.0;
    for (const std::vector<std::string>& row : task.box_rows)
        for (const std::string& label : row)
            widest = std::max(widest, pdf_text_width(text_points, false, label.c_str()));
    return widest;
}

// A row of boxes: a square to tick before each value or sign, broken onto more lines if needed.
double box_row(const std::vector<std::string>& labels, const std::string& caption, double label_width,
               double x, double y, bool draw) {
    const double row_height = pdf_line_height(text_points) + 1.5;
    const double column = tick_side + tick_to_label + label_width + between_boxes;
    double row_start = x;
    if (!caption.empty()) {
        if (draw) pdf_text(x, y, text_points, false, grey, caption.c_str());
        row_start += caption_width;
    }
    double at = row_start, height = row_height;
    for (const std::string& label : labels) {
        if (at > row_start && at + column - between_boxes > right_edge) {
            at = row_start;
            height += row_height;
        }
        const double line_top = y + height - row_height;
        if (draw) {
            tick_square(at, line_top + (pdf_line_height(text_points) - tick_side) / 2);
            pdf_text(at + tick_side + tick_to_label, line_top, text_points, false, palette::black, label.c_str());
        }
        at += column;
    }
    return height;
}

double boxes_part(const SheetTask& task, double x, double y, bool draw) {
    const double label_width = widest_label(task);
    double height = 0.0;
    for (size_t r = 0; r < task.box_rows.size(); ++r) {
        const std::string caption = r < task.row_captions.size() ? task.row_captions[r] : "";
        height += box_row(task.box_rows[r], caption, label_width, x, y + height, draw);
    }
    return height;
}

double task_block(int number, const SheetTask& task, double top, bool draw) {
    const double x = left_edge + text_indent;
    double y = top;
    y += question_part(number, task, x, y, draw);
    y += drawing_part(task, x, y, draw);
    y += figure_part(task, x, y, draw);
    y += boxes_part(task, x, y, draw);
    return y - top;
}

// ---------------------------------------------------------------- the answer key

// The key in one or two columns, each solution broken into lines of its column; where the
// columns would run past the page, the gaps between solutions narrow.
struct KeyLayout {
    double gap = key_gap;
    int columns = 1;
    int per_column = 0;
    std::vector<std::vector<std::string>> lines;   // of each solution
};

double key_column_width(int columns) { return (right_edge - left_edge) / columns; }

KeyLayout fit_key(const std::vector<std::string>& solutions, double room) {
    KeyLayout key;
    const int count = static_cast<int>(solutions.size());
    key.columns = count > key_rows_per_column ? 2 : 1;
    key.per_column = std::max(1, (count + key.columns - 1) / key.columns);
    const double width = key_column_width(key.columns) - text_indent - key_column_gap;
    for (const std::string& solution : solutions) key.lines.push_back(wrapped(key_pieces(solution), width, key_points));
    double tallest = 0.0, column = 0.0;
    for (size_t i = 0; i < key.lines.size(); ++i) {
        if (i % static_cast<size_t>(key.per_column) == 0) column = 0.0;
        column += static_cast<double>(key.lines[i].size()) * pdf_line_height(key_points) + key.gap;
        tallest = std::max(tallest, column);
    }
    if (tallest > room) key.gap = std::max(0.0, key.gap - (tallest - room) / key.per_column);
    return key;
}

void draw_key(const std::vector<std::string>& solutions) {
    start_page();
    pdf_text(left_edge, pages.y, title_points, true, palette::black, "Lösungen");
    pages.y += pdf_line_height(title_points) + 1.0;
    const std::string subtitle = title_text() + " · Blatt-Nr. " + std::to_string(pages.title.seed);
    pdf_text(left_edge, pages.y, key_points, false, grey, subtitle.c_str());
    pages.y += pdf_line_height(key_points) + 6.0;
    const KeyLayout key = fit_key(solutions, bottom_edge - pages.y);
    const double line_height = pdf_line_height(key_points);
    double y = pages.y;
    for (size_t i = 0; i < key.lines.size(); ++i) {
        const int column = static_cast<int>(i) / key.per_column;
        if (static_cast<int>(i) % key.per_column == 0) y = pages.y;
        const double x = left_edge + column * key_column_width(key.columns);
        const std::string number = std::to_string(i + 1) + ".";
        pdf_text(x, y, key_points, true, palette::black, number.c_str());
        for (const std::string& line : key.lines[i]) {
            pdf_text(x + text_indent, y, key_points, false, palette::black, line.c_str());
            y += line_height;
        }
        y += key.gap;
    }
}

}  // namespace

void begin_sheet_pages(const SheetTitle& title, bool own_document, const std::string& heading) {
    pages = {};
    pages.title = title;
    pages.heading = heading;
    if (own_document)
        begin_pdf(title_text().c_str());
    else
        next_pdf_page();
    start_page();
    draw_heading();
}

void add_sheet_task(int number, const SheetTask& task) {
    const double height = task_block(number, task, pages.y, false);
    const bool page_has_tasks = pages.y > top_edge + 0.5 && !(pages.page == 1 && number == 1);
    if (pages.y + height > bottom_edge && page_has_tasks) start_page();
    task_block(number, task, pages.y, true);
    pages.y += height + gap_between_tasks;
}

bool finish_sheet_pages(const std::vector<std::string>& solutions, const char* path) {
    draw_key(solutions);
    return finish_pdf(path);
}

void add_sheet_key(const std::vector<std::string>& solutions) { draw_key(solutions); }

std::vector<std::string> lines_within(const std::string& text, double width, double points) {
    return wrapped(words_of(text), width, points);
}

int sheet_page_count() { return pages.page; }
