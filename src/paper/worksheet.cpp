// The worksheet: tasks made one after the other exactly as a run makes them (the same choice
// among the enabled types, the same draws and candidates), each described for paper while it is
// still in the main area.
#include "paper/worksheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "answers/panel_geometry.h"
#include "paper/report.h"
#include "run/run.h"
#include "state/game_state.h"
#include "state/palette.h"
#include "state/random_range.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int preview_task_count = 12;
constexpr int run_task_numbers = max_tasks - 1;  // a run's task numbers 1..24, used again in turn

// ---------------------------------------------------------------- the task table

bool listed(const std::vector<int>& types, int n) {
    return std::find(types.begin(), types.end(), n) != types.end();
}

// Only the listed task numbers (all without a list) whose type the catalogue holds.
void enable_types(const WorksheetRequest& line) {
    int* entries = game.task_table[line.level][line.difficulty];
    const int count = game.task_type_count[line.level][line.difficulty];
    for (int n = 1; n <= count && n <= max_task_types; ++n) {
        const bool wanted = line.types.empty() || listed(line.types, n);
        entries[n] = wanted && task_type_exists(line.level * 1000 + line.difficulty * 100 + n) ? n : 0;
    }
}

bool any_type_enabled(const WorksheetRequest& line) {
    for (int n = 1; n <= max_task_types; ++n)
        if (game.task_table[line.level][line.difficulty][n] != 0) return true;
    return false;
}

// ---------------------------------------------------------------- a task described for paper

// Lines without their outer blanks and with runs of blanks made one; blank lines dropped.
std::vector<std::string> tidy_lines(const char* text) {
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') {
            flush();
        } else if (*p == ' ' || *p == '\t' || *p == '\r') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += *p;
        }
    }
    flush();
    return lines;
}

// ---------------------------------------------------------------- numbers as a German writes them

bool digit_at(const std::string& text, size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
}

bool letter_at(const std::string& text, size_t i) {
    return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) != 0;
}

// "16.05 Uhr" is a time, written with its point.
bool time_of_day_at(const std::string& text, size_t point) {
    if (!digit_at(text, point + 1) || !digit_at(text, point + 2) || digit_at(text, point + 3)) return false;
    size_t after = point + 3;
    while (after < text.size() && text[after] == ' ') ++after;
    return text.compare(after, 3, "Uhr") == 0;
}

// The units a number is written before; on paper a blank stands between them.
bool unit_at(const std::string& text, size_t from) {
    static const char* const units[] = {"km", "m", "dm", "cm", "mm", "kg", "g", "t", "l", "ml", "h", "min"};
    for (const char* unit : units) {
        const size_t length = std::char_traits<char>::length(unit);
        if (text.compare(from, length, unit) == 0 && !letter_at(text, from + length)) return true;
    }
    return false;
}

// Lengths, weights and money on screen stand with the decimal point the game prints; on paper a
// German child reads "7.000 km" as seven thousand, so a decimal takes the comma ("7,000 km",
// "9,50 m"). Times of day keep their point.
std::string decimal_comma(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool decimal_point = c == '.' && digit_at(line, i - 1) && i > 0 && digit_at(line, i + 1);
        out += decimal_point && !time_of_day_at(line, i) ? ',' : c;
        if (digit_at(line, i) && letter_at(line, i + 1) && unit_at(line, i + 1)) out += ' ';
    }
    return out;
}

bool figure_layout() {
    return game.panel_layout == panel::flat_figures || game.panel_layout == panel::solids ||
           game.panel_layout == panel::angles_lines;
}


AreaPart row_box(int j, int step, int top) {
    return {panel_geometry::box_left(j, step), top, panel_geometry::box_width(step), panel_geometry::box_height};
}

AreaPart figure_box(int b) {
    using namespace panel_geometry;
    return {figure_box_left(b, game.wide_box_width), figure_box_top, figure_box_size, figure_box_size};
}

std::vector<std::string> number_labels(const int* row) {
    std::vector<std::string> labels;
    for (int j = 1; j <= boxes_in_use(); ++j) labels.push_back(std::to_string(row[j]));
    return labels;
}

std::vector<std::string> decimal_labels() {
    std::vector<std::string> labels;
    for (int j = 1; j <= boxes_in_use(); ++j) {
        char text[64];
        decimal_box_text(game.candidates_real[game.task_no][j], text, sizeof text);
        labels.push_back(decimal_comma(one_line(text)));
    }
    return labels;
}

// The boxes the panel drew, as places in the main area and as what the sheet prints for them.
std::vector<AreaPart> describe_boxes(SheetTask& task) {
    using namespace panel_geometry;
    std::vector<AreaPart> places;
    const int t = game.task_no;
    if (figure_layout()) {
        for (int b = 1; b <= hit_positions; ++b) {
            places.push_back(figure_box(b));
            const AreaPart box = places.back();
            task.figure_boxes.push_back({box.x + 1, box.y + 1, box.w - 1, box.h - 1});  // inside the frame
        }
        return places;
    }
    if (sign_in_box(game.panel_layout, 1) != nullptr) {
        std::vector<std::string> signs;
        for (int j = 1; sign_in_box(game.panel_layout, j) != nullptr; ++j) {
            signs.push_back(sign_in_box(game.panel_layout, j));
            places.push_back(row_box(j, game.box_width, first_row_top));
        }
        task.box_rows.push_back(signs);
        return places;
    }
    if (game.panel_layout != panel::numbers) return places;
    const bool decimal = game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole;
    const int step = decimal ? game.wide_box_width : game.box_width;
    for (int j = 1; j <= boxes_in_use(); ++j) places.push_back(row_box(j, step, first_row_top));
    switch (game.box_kind) {
        case boxes::plain:
        case boxes::box_numbers: task.box_rows.push_back(number_labels(game.candidates[t])); break;
        case boxes::decimals:
        case boxes::decimals_whole: task.box_rows.push_back(decimal_labels()); break;
        case boxes::two_rows:
            for (int j = 1; j <= boxes_in_use(); ++j) places.push_back(row_box(j, step, second_row_top));
            task.box_rows.push_back(number_labels(game.candidates[t]));
            task.box_rows.push_back(number_labels(game.candidates2[t]));
            task.row_captions = {"erste Zahl", "zweite Zahl"};
            break;
        default: break;
    }
    return places;
}

// A box with its raised frame reaches one pixel past its rectangle on every side.
bool inside_a_box(int x, int y, const std::vector<AreaPart>& boxes) {
    for (const AreaPart& box : boxes)
        if (x >= box.x - 2 && x <= box.x + box.w + 2 && y >= box.y - 2 && y <= box.y + box.h + 2)
            return true;
    return false;
}

// The smallest part of the main area that holds every pixel drawn outside the answer boxes,
// with a narrow white margin.
AreaPart drawn_part(const std::vector<AreaPart>& boxes) {
    constexpr int margin = 6;
    select_area(game.main_area);
    int left = game.main_area_width, top = game.main_area_height, right = -1, bottom = -1;
    for (int y = 0; y < game.main_area_height; ++y)
        for (int x = 0; x < game.main_area_width; ++x) {
            if (get_pixel(x, y) == palette::white || inside_a_box(x, y, boxes)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    right = std::min(game.main_area_width - 1, right + margin);
    bottom = std::min(game.main_area_height - 1, bottom + margin);
    return {left, top, right - left + 1, bottom - top + 1};
}

// The pairs of printed boxes other than the stored one that the game judges right as well
// (12 ; 6 beside 14 ; 7 for "?? : ?? = 2"), each after " oder ", first row in box order.
std::string other_right_pairs() {
    const int t = game.task_no;
    std::string pairs;
    if (game.box_kind != boxes::two_rows) return pairs;
    for (int i = 1; i <= boxes_in_use(); ++i)
        for (int j = 1; j <= boxes_in_use(); ++j) {
            const int first = game.candidates[t][i];
            const int second = game.candidates2[t][j];
            if (first == game.lsg[t] && second == game.lsg2[t]) continue;
            if (pair_gives_target(first, second) == 1)
                pairs += " oder " + std::to_string(first) + " ; " + std::to_string(second);
        }
    return pairs;
}

// What the right box shows: the label of the box in the sheet's row that holds the solution.
std::string right_box_label(const SheetTask& task) {
    const int t = game.task_no;
    if (task.box_rows.empty()) return std::to_string(game.lsg[t]);
    const std::vector<std::string>& row = task.box_rows.front();
    for (int j = 1; j <= static_cast<int>(row.size()); ++j) {
        const bool decimal = game.box_kind == boxes::decimals || game.box_kind == boxes::decimals_whole;
        const bool right = decimal ? same_in_box(game.candidates_real[t][j], game.lsg_real[t])
                                   : same_in_box(game.candidates[t][j], game.lsg[t]);
        if (right) return row[static_cast<size_t>(j - 1)];
    }
    return std::to_string(game.lsg[t]);
}

// The key's line of a task, each solution as its box on the sheet shows it: a figure task names
// its box, a sign task its sign, a two-value task every right pair of its boxes.
std::string solution_text(const SheetTask& task) {
    const int t = game.task_no;
    const int solution = game.lsg[t];
    std::string text;
    if (figure_layout())
        text = "Feld " + std::to_string(solution);
    else if (const char* sign = sign_in_box(game.panel_layout, solution))
        text = sign;
    else if (game.box_kind == boxes::two_rows)
        text = std::to_string(solution) + " ; " + std::to_string(game.lsg2[t]) + other_right_pairs();
    else
        text = right_box_label(task);
    return "Lösung: " + text;
}

// On paper a figure is ticked, not clicked: "Klicke auf das Quadrat!" reads "Kreuze das
// Quadrat an!"; every other line stays as the game asks it.
std::string for_paper(const std::string& line) {
    const std::string click = "Klicke auf ";
    const size_t at = line.find(click);
    if (at == std::string::npos) return line;
    const size_t from = at + click.size();
    size_t end = line.rfind('!');
    if (end == std::string::npos || end < from) end = line.size();
    std::string what = line.substr(from, end - from);
    while (!what.empty() && what.back() == ' ') what.pop_back();
    return line.substr(0, at) + "Kreuze " + what + " an" + line.substr(end);
}

std::vector<std::string> question_for_paper() {
    std::vector<std::string> lines = tidy_lines(terminal_transcript());
    for (std::string& line : lines) line = decimal_comma(for_paper(line));
    return lines;
}

// One task as the run's task loop makes it; false when the table offers none.
bool make_sheet_task(int index, SheetTask& task) {
    game.task_no = (index - 1) % run_task_numbers + 1;
    select_area(game.main_area);
    clear_area(palette::white);
    begin_task();
    if (!choose_task_type()) return false;
    start_task();
    clear_terminal_transcript();
    prepare_task();
    task.question = question_for_paper();
    const std::vector<AreaPart> boxes = describe_boxes(task);
    task.drawing = drawn_part(boxes);
    task.solution = solution_text(task);
    // Every later task of a run finds the main area in the font the status step leaves.
    select_area(game.main_area);
    use_font_named("9x15");
    return true;
}

// The task numbers enabled in the level and difficulty's table.
std::vector<int> enabled_types() {
    std::vector<int> enabled;
    const int* entries = game.task_table[game.level][game.difficulty];
    for (int n = 1; n <= max_task_types; ++n)
        if (entries[n] != 0) enabled.push_back(n);
    return enabled;
}

// A sheet shows each enabled type once before any comes again: the types already on it in this
// round are left out of the table the run's choice draws from, in the order the seed draws.
void leave_out_used(const std::vector<int>& enabled, std::vector<int>& used) {
    if (used.size() >= enabled.size()) used.clear();
    int* entries = game.task_table[game.level][game.difficulty];
    for (int n : enabled) entries[n] = listed(used, n) ? 0 : n;
}

bool request_in_range(const WorksheetRequest& request) {
    return request.level >= 1 && request.level <= max_level && request.difficulty >= 1 &&
           request.difficulty <= max_difficulty && request.count >= 1 && request.count <= most_tasks;
}

}  // namespace

// ---------------------------------------------------------------- for other sheets

std::vector<std::string> printed_lines(const char* text) { return tidy_lines(text); }
std::string paper_numbers(const std::string& line) { return decimal_comma(line); }
bool make_task_for_sheet(int index, SheetTask& task) { return make_sheet_task(index, task); }

// What start-up and START set before a run: tables, planes, fonts, the main area, settings.
void prepare_program(int task_id) {
    fill_picture_plane_tables();
    register_builtin_fonts();
    open_area_place(area_places[0]);   // the main area, as start-up opens it
    use_font(load_font("arial28"));
    set_main_area_geometry();
    fill_task_tables();
    fill_seconds_per_task();
    game.level = task_id / 1000;
    game.difficulty = task_id / 100 % 10;
    game.task_count = preview_task_count;
    game.klasse = klasse_for_level(game.level);
}

bool make_worksheet_pdf(const WorksheetRequest& request, const char* pdf_path, SheetMade& made, std::string& problem) {
    made = {};
    if (pdf_path == nullptr) {
        problem = "keine Datei für das Arbeitsblatt genannt";
        return false;
    }
    if (!request_in_range(request)) {
        problem = "Level " + std::to_string(request.level) + ", Stufe " + std::to_string(request.difficulty) +
                  " mit " + counted(request.count, "Aufgabe", "Aufgaben") + " gibt es nicht";
        return false;
    }
    prepare_program(request.level * 1000 + request.difficulty * 100 + 1);
    game.task_count = std::min(request.count, run_task_numbers);
    enable_types(request);
    if (!any_type_enabled(request)) {
        made.no_tasks = true;
        problem = "Level " + std::to_string(request.level) + ", Stufe " + std::to_string(request.difficulty) +
                  " hat keine Aufgaben";
        return false;
    }
    begin_run();
    seed_random_from(request.seed);
    begin_sheet_pages({request.level, request.difficulty, request.seed});
    const std::vector<int> enabled = enabled_types();
    std::vector<int> used;
    std::vector<std::string> solutions;
    for (int i = 1; i <= request.count; ++i) {
        SheetTask task;
        leave_out_used(enabled, used);
        if (!make_sheet_task(i, task)) break;
        used.push_back(game.current_task % 100);   // the task made names its whole id by then
        add_sheet_task(i, task);
        solutions.push_back(task.solution);
    }
    // The table as the request enabled it, for whatever comes after.
    used.clear();
    leave_out_used(enabled, used);
    made.tasks = static_cast<int>(solutions.size());
    made.task_pages = sheet_page_count();
    if (!finish_sheet_pages(solutions, pdf_path)) {
        problem = not_written(pdf_path);
        return false;
    }
    return true;
}

bool write_worksheet_pdf(const WorksheetRequest& request, const char* pdf_path, std::string& problem) {
    SheetMade made;
    return make_worksheet_pdf(request, pdf_path, made, problem);
}
