// How the run is going: game over and encouragement before a task, time, grade, avatar and
// bars after it, and the outcome at the end.
#include <string>

#include "media/media.h"
#include "run/run.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

constexpr int progress_length = 315;
constexpr int bar_length = 196;
constexpr int bar_height = 24;
using palette::black;

// The status areas print in the font every area starts with; the grade and the time banner in
// narrow_status_font.
constexpr const char* status_font = "9x15";
constexpr const char* narrow_font = narrow_status_font;

// Grades by the share of right answers over the whole run, best first. A second text is
// printed over the first, so the two combine into "2 +" or "3 +".
struct GradeRow {
    double from;                 // lowest share that earns this grade
    const char* text;
    const char* overprint;       // or null
};
constexpr GradeRow grade_rows[] = {
    {1.0, " 1  ", nullptr},      // every answer right
    {0.95, " 1", nullptr},
    {0.9, " 2  ", " 2 +"},
    {0.8, " 2  ", nullptr},
    {0.7, " 3  ", " 3 +"},
    {0.6, " 3  ", nullptr},      // below: no grade
};

// part / whole as a real; 0 for a run without tasks.
double share(int part, int whole) {
    return whole < 1 ? 0.0 : static_cast<double>(part) / whole;
}

// A bar of part · length / whole pixels, the product taken as a real and truncated.
void draw_bar(const DisplayArea& area, int part, int length, int whole, int colour) {
    select_area(area);
    fill_rect(0, 0, static_cast<int>(static_cast<double>(part) * length / whole), bar_height, colour);
    show_area(area);
}

void draw_grade(double ratio) {
    for (const GradeRow& row : grade_rows) {
        if (ratio < row.from) continue;
        print_text(10, 5, black, row.text);
        if (row.overprint != nullptr) print_text(10, 5, black, row.overprint);
        if (row.from == 1.0) print_to("term", "\n\n Note: %d SUPER ! ", 1);
        return;
    }
}

}  // namespace

bool check_run_state() {
    game.reachable_ratio = share(game.task_count - game.wrong_count, game.task_count);
    if (run_is_lost()) {
        cue_game_over();
        return false;
    }
    // Encouragement shortly before the end, only for a player with few wrong answers.
    if (game.reachable_ratio > 0.9 && game.task_count - 5 < game.task_no &&
        game.task_no < game.task_count - 2 && game.task_no > 5)
        cue_keep_it_up();
    return true;
}

void show_time_bar(int elapsed, int total) {
    if (elapsed != 0 && total >= elapsed && total > 0) {
        select_area(game.time_area);
        fill_rect(0, 0, static_cast<int>(static_cast<double>(elapsed) / total * bar_length),
                  bar_height, palette::time_bar_green);
        show_area(game.time_area);
    }
    if (total < elapsed) {
        select_area(game.time_area);
        fill_rect(0, 0, bar_length, bar_height, palette::time_over_red);
        use_font_named(narrow_font);
        print_text(10, 5, black, " !  T I M E    O V E R  !");
        use_font_named(status_font);   // the caption at the next START as before
        show_area(game.time_area);
    }
    select_area(game.main_area);
}

void show_task_status() {
    game.elapsed_seconds += clock_seconds() - game.task_start_time;
    show_time_bar(game.elapsed_seconds, game.total_time);
    game.success_ratio = share(game.right_count, game.task_count);
    select_area(game.main_area);
    use_font_named("9x15");
    if (game.task_count > 5) {
        select_area(game.grade_area);
        use_font_named(narrow_font);
        fill_rect(0, 0, 40, 24, palette::yellow);
        draw_grade(game.success_ratio);
        show_area(game.grade_area);
        select_area(game.main_area);
    }
    if (game.task_count > 11 && game.sound_on == 1) show_avatar(game.success_ratio);
    // A task that was not judged wrong counts as right, also one skipped with Escape.
    game.right_count = game.task_no - game.wrong_count;
    if (game.task_count > 1) {
        draw_bar(game.right_area, game.right_count, bar_length, game.task_count, palette::right_bar_green);
        draw_bar(game.wrong_area, game.wrong_count, bar_length, game.task_count, palette::wrong_bar_orange);
        draw_bar(game.progress_area, game.task_no, progress_length, game.task_count, palette::blue);
    }
}

// The grade box as it reads for that share: "1", "2 +", "2", "3 +", "3", or "" for none.
std::string grade_shown(double ratio) {
    for (const GradeRow& row : grade_rows) {
        if (ratio < row.from) continue;
        std::string text = row.overprint != nullptr ? row.overprint : row.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        return text;
    }
    return "";
}

bool run_is_lost() { return game.reachable_ratio <= 0.5; }

bool run_completed() { return game.task_no == game.task_count + 1; }

bool run_is_champion() {
    return game.reachable_ratio == 1.0 && run_completed() && game.task_no >= 20;
}

void finish_run() {
    game.reachable_ratio = share(game.task_count - game.wrong_count, game.task_count);
    if (run_is_champion() && game.sound_on == 1) {
        select_area(game.main_area);
        cue_champion();
        show_area(game.main_area);
    }
    if (game.reachable_ratio > 0.5 && game.task_no < 20 && game.sound_on == 1) cue_finished();
    print_to("term", "\n\n neu starten ? \n  ");
}
