// The worksheet's command line: LEVEL STUFE and the options that take a value, read with the
// command line's parsers; the ranges checked against the catalogue; its lines of --help; the
// command, which hands the sheet to the paper.
#include "cli/worksheet.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "paper/paper.h"
#include "paper/report.h"
#include "paper/worksheet.h"
#include "state/game_state.h"
#include "state/random_range.h"
#include "tasks/tasks.h"

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

// What an option's value says; false when it is no whole number (its range is checked later).
bool take_count(WorksheetLine& line, const char* value) {
    long long number = 0;
    if (!parse_whole(value, -1000000000, 1000000000, number)) return false;
    line.count = static_cast<int>(number);
    return true;
}

bool take_seed(WorksheetLine& line, const char* value) {
    long long number = 0;
    if (!parse_whole(value, 0, 4294967295LL, number)) return false;
    line.seed = static_cast<unsigned>(number);
    line.seed_given = true;
    return true;
}

// 1,3,5: task numbers, each within what a task table can hold; checked against the catalogue later.
bool take_types(WorksheetLine& line, const char* value) { return parse_whole_list(value, 1, 99, line.types); }

bool take_pdf(WorksheetLine& line, const char* value) {
    line.pdf_path = value;
    return *value != '\0';
}

// The options that take a value.
struct ValueOption {
    const char* name;
    bool (*take)(WorksheetLine& line, const char* value);
};
constexpr ValueOption value_options[] = {
    {"--count", take_count},
    {"--seed", take_seed},
    {"--types", take_types},
    {"--pdf", take_pdf},
};

const ValueOption* find_value_option(const std::string& name) {
    for (const ValueOption& option : value_options)
        if (name == option.name) return &option;
    return nullptr;
}

bool read_level_and_difficulty(WorksheetLine& line, int argc, char** argv, int& i) {
    long long level = 0, difficulty = 0;
    if (i + 2 >= argc || !parse_whole(argv[i + 1], -1000000, 1000000, level) ||
        !parse_whole(argv[i + 2], -1000000, 1000000, difficulty))
        return false;
    line.level = static_cast<int>(level);
    line.difficulty = static_cast<int>(difficulty);
    i += 2;
    return true;
}

}  // namespace

WorksheetLine parse_worksheet_line(int argc, char** argv) {
    WorksheetLine line;
    bool named = false;
    std::vector<std::string> given;
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const std::string option = argv[i];
        const bool known = option == "--help" || option == "--worksheet" || find_value_option(option);
        if (known && given_before(given, option)) {
            line.error = repeated_option_error(option);
        } else if (option == "--help") {
            line.help = true;
        } else if (option == "--worksheet") {
            named = true;
            if (!read_level_and_difficulty(line, argc, argv, i))
                line.error = "--worksheet braucht LEVEL und STUFE als Zahlen, z. B. --worksheet 11 1";
        } else if (const ValueOption* value_option = find_value_option(option)) {
            if (i + 1 >= argc)
                line.error = option + " braucht einen Wert";
            else if (!value_option->take(line, argv[++i]))
                line.error = "ungültiger Wert für " + option + ": " + argv[i];
        } else {
            line.error = "unbekannte Option beim Arbeitsblatt: " + option;
        }
    }
    if (line.error.empty() && !named) line.error = "--worksheet LEVEL STUFE fehlt";
    return line;
}

std::string range_error(const WorksheetLine& line) {
    if (line.level < 1 || line.level > max_level)
        return "Level " + std::to_string(line.level) + " gibt es nicht (1 bis 12)";
    if (line.difficulty < 1 || line.difficulty > max_difficulty)
        return "Stufe " + std::to_string(line.difficulty) + " gibt es nicht (1 bis 3)";
    if (line.count < 1 || line.count > most_tasks)
        return "--count " + std::to_string(line.count) + ": ein Blatt hat 1 bis 60 Aufgaben";
    if (line.pdf_path == nullptr) return "--worksheet braucht --pdf DATEI";
    fill_task_tables();
    const int count = game.task_type_count[line.level][line.difficulty];
    for (int n : line.types)
        if (!task_type_exists(line.level * 1000 + line.difficulty * 100 + n))
            return "--types: Aufgabe " + std::to_string(n) + " gibt es in Level " +
                   std::to_string(line.level) + ", Stufe " + std::to_string(line.difficulty) +
                   " nicht (1 bis " + std::to_string(count) + ")";
    return "";
}

const char* const worksheet_usage =
    "        zifflor --worksheet LEVEL STUFE [--count N] [--seed S] [--types 1,3,5] --pdf DATEI\n";

const char* const worksheet_options =
    "  --worksheet LEVEL STUFE\n"
    "                    macht ein Arbeitsblatt zum Ausdrucken (A4, PDF) mit Aufgaben dieses\n"
    "                    Levels (1..12) und dieser Stufe (1..3), wie ein Durchgang sie stellt,\n"
    "                    mit Kästchen zum Ankreuzen und einer Seite mit den Lösungen\n"
    "  --count N         so viele Aufgaben auf dem Blatt, 1..60 (sonst 12)\n"
    "  --seed S          die Nummer des Blatts, 0..4294967295: dieselbe Nummer macht dasselbe\n"
    "                    Blatt noch einmal; ohne sie wird eine gewählt und auf das Blatt gedruckt\n"
    "  --types LISTE     nur diese Aufgabennummern, durch Kommas getrennt, z. B. 1,3,5\n"
    "  --pdf DATEI       die PDF-Datei des Blatts\n";

bool names_worksheet(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--worksheet") == 0) return true;
    return false;
}

namespace {

int make_worksheet(const WorksheetLine& line, int argc, char** argv) {
    start_headless(argc, argv);
    WorksheetRequest request{line.level, line.difficulty, line.count, line.types, line.seed};
    if (!line.seed_given) {
        // Without --seed the clock's seed chooses one, which the sheet prints.
        seed_random();
        request.seed = random_seed();
    }
    SheetMade made;
    std::string problem;
    int code = exit_ok;
    if (make_worksheet_pdf(request, line.pdf_path, made, problem)) {
        std::printf("%s: %s auf %s, Lösungen auf Seite %d (--seed %u)\n", line.pdf_path,
                    counted(made.tasks, "Aufgabe", "Aufgaben").c_str(), counted(made.task_pages, "Seite", "Seiten").c_str(),
                    made.task_pages + 1, request.seed);
    } else {
        std::fprintf(stderr, "zifflor: %s\n", problem.c_str());
        code = made.no_tasks ? exit_usage : exit_failed;
    }
    stop_headless();
    return with_output_written(code);
}

}  // namespace

int run_worksheet_command(int argc, char** argv) {
    WorksheetLine line = parse_worksheet_line(argc, argv);
    if (line.help && line.error.empty()) {
        std::printf("Aufruf:%s\n%s", worksheet_usage + std::strlen("       "), worksheet_options);
        return with_output_written(exit_ok);
    }
    if (line.error.empty()) line.error = range_error(line);
    if (!line.error.empty()) {
        std::fprintf(stderr, "zifflor: %s\n", line.error.c_str());
        return exit_usage;
    }
    return make_worksheet(line, argc, argv);
}
