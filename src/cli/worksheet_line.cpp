// The worksheet's command: the ranges of the sheet asked for checked against the catalogue, and
// the sheet handed to the paper.
#include "cli/worksheet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "paper/paper.h"
#include "paper/report.h"
#include "paper/worksheet.h"
#include "state/game_state.h"
#include "state/random_range.h"
#include "tasks/tasks.h"

// Checks a worksheet request and has it written as a PDF. run_worksheet_command prints the text
// from range_error and ends with exit_usage unless that text is empty; only then does
// make_worksheet run, between start_headless and stop_headless. range_error tests level and
// difficulty first, because both index task_type_count afterwards.
std::string range_error(const WorksheetLine& line) {
    if (line.level < 1 || line.level > max_level)
        return "Level " + std::to_string(line.level) + " gibt es nicht (1 bis 12)";
    if (line.difficulty < 1 || line.difficulty > max_difficulty)
        return "Stufe " + std::to_string(line.difficulty) + " gibt es nicht (1 bis 3)";
    if (line.count < 1 || line.count > most_tasks)
        return "--count " + std::to_string(line.count) + ": ein Blatt hat 1 bis 60 Aufgaben";
    // The tables must be filled before the count is read; that count serves only the message
    // below.
    fill_task_tables();
    const int count = game.task_type_count[line.level][line.difficulty];
    for (int n : line.types)
        if (!task_type_exists(line.level * 1000 + line.difficulty * 100 + n))
            return "--types: Aufgabe " + std::to_string(n) + " gibt es in Level " +
                   std::to_string(line.level) + ", Stufe " + std::to_string(line.difficulty) +
                   " nicht (1 bis " + std::to_string(count) + ")";
    return "";
}

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

int make_worksheet(const WorksheetLine& line, int argc, char** argv) {
    start_headless(argc, argv);
    WorksheetRequest request{line.level, line.difficulty, line.count, line.types, line.seed};
    if (!line.seed_given) {
        // Without --seed the clock's seed chooses one, which the sheet prints.
        seed_random();
        // The chosen seed goes into the request, so the sheet and the line printed below carry the
        // same number.
        request.seed = random_seed();
    }
    SheetMade made;
    std::string problem;
    int code = exit_ok;
    if (make_worksheet_pdf(request, line.pdf_path, made, problem)) {
        // The solutions follow the task pages: with 2 of those, they are on page 3.
        std::printf("%s: %s auf %s, Lösungen auf Seite %d (--seed %u)\n", line.pdf_path,
                    counted(made.tasks, "Aufgabe", "Aufgaben").c_str(), counted(made.task_pages, "Seite", "Seiten").c_str(),
                    made.task_pages + 1, request.seed);
    } else {
        std::fprintf(stderr, "zifflor: %s\n", problem.c_str());
        // A request that yields no tasks counts as a usage error (2), other failures as 1.
        code = made.no_tasks ? exit_usage : exit_failed;
    }
    // Both outcomes reach this point, so the code is kept in a variable instead of returned early.
    stop_headless();
    return with_output_written(code);
}

}  // namespace

int run_worksheet_command(const WorksheetLine& line, int argc, char** argv) {
    const std::string error = range_error(line);
    if (!error.empty()) {
        std::fprintf(stderr, "zifflor: %s\n", error.c_str());
        return exit_usage;
    }
    return make_worksheet(line, argc, argv);
}
