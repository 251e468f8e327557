// The command line: help, version, the data folder, and the preview of one task type.
#include "cli/cli.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "cli/report.h"
#include "cli/worksheet.h"
#include "paper/worksheet.h"
#include "answers/answers.h"
#include "media/media.h"
#include "media/spoken_german.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "toolkit/toolkit.h"

bool parse_whole(const char* first, const char* last, long long lo, long long hi, long long& value) {
    if (first != last && *first == '+') ++first;
    long long parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (first == last || result.ec != std::errc() || result.ptr != last || parsed < lo || parsed > hi)
        return false;
    value = parsed;
    return true;
}

bool parse_whole(const char* text, long long lo, long long hi, long long& value) {
    return parse_whole(text, text + std::strlen(text), lo, hi, value);
}

bool parse_whole_list(const char* list, int lo, int hi, std::vector<int>& values) {
    values.clear();
    for (const char* item = list;;) {
        const char* end = std::strchr(item, ',');
        if (end == nullptr) end = item + std::strlen(item);
        long long value = 0;
        if (!parse_whole(item, end, lo, hi, value)) return false;
        values.push_back(static_cast<int>(value));
        if (*end == '\0') return true;
        item = end + 1;
    }
}

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 as it stands.
void append_json_string(std::string& out, const char* text) {
    out += '"';
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// Given twice, an option would silently take its last value.
bool given_before(std::vector<std::string>& given, const std::string& option) {
    if (std::find(given.begin(), given.end(), option) != given.end()) return true;
    given.push_back(option);
    return false;
}

std::string repeated_option_error(const std::string& option) {
    return option + " darf nur einmal angegeben werden";
}

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

struct CommandLine {
    bool help = false;
    bool version = false;
    const char* data_folder = nullptr;
    bool preview = false;
    int preview_id = 0;
    bool preview_options = false;     // --random, --task-no, --png or --speak given
    std::vector<int> random_values;
    int task_no = 1;
    const char* png_path = nullptr;
    const char* player = nullptr;     // --spieler: the journal is kept for this player
    ReportLine report;                // --bericht and its files
    bool report_options = false;      // --pdf, --csv or --seit given
    bool catalogue = false;
    const char* speak_path = nullptr;  // --speak: the spoken question as a WAV file
    bool read_aloud = false;          // --vorlesen: the game starts with Vorlesen on
    bool helps = false;               // --hilfen: the game starts with Hilfen on
    bool parents = false;             // --eltern: the parents' and teachers' window instead
    std::string error;                // the one line printed for a malformed command line
};

bool parse_int(const char* text, int lo, int hi, int& value) {
    long long parsed = 0;
    if (!parse_whole(text, lo, hi, parsed)) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool take_help(CommandLine& line, const char*) {
    line.help = true;
    return true;
}

bool take_version(CommandLine& line, const char*) {
    line.version = true;
    return true;
}

bool take_data(CommandLine& line, const char* folder) {
    line.data_folder = folder;
    return true;
}

bool take_preview(CommandLine& line, const char* id) {
    line.preview = true;
    return parse_int(id, INT_MIN, INT_MAX, line.preview_id);
}

// V1,V2,…: the generator's values, each 0..32767 as the generator itself yields them.
bool take_random(CommandLine& line, const char* list) {
    line.preview_options = true;
    return parse_whole_list(list, 0, 32767, line.random_values);
}

bool take_task_no(CommandLine& line, const char* number) {
    line.preview_options = true;
    return parse_int(number, 1, 24, line.task_no);
}

bool take_catalogue(CommandLine& line, const char*) {
    line.catalogue = true;
    return true;
}

bool take_png(CommandLine& line, const char* path) {
    line.preview_options = true;
    line.png_path = path;
    return *path != '\0';
}

bool take_player(CommandLine& line, const char* name) {
    line.player = name;
    line.report.player = name;
    return valid_player_name(name);
}

bool take_report(CommandLine& line, const char*) {
    line.report.wanted = true;
    return true;
}

bool take_report_pdf(CommandLine& line, const char* path) {
    line.report_options = true;
    line.report.pdf_path = path;
    return *path != '\0';
}

bool take_report_csv(CommandLine& line, const char* path) {
    line.report_options = true;
    line.report.csv_path = path;
    return *path != '\0';
}

bool take_since(CommandLine& line, const char* date) {
    line.report_options = true;
    line.report.since = date;
    return valid_calendar_date(date);
}

bool take_speak(CommandLine& line, const char* path) {
    line.preview_options = true;
    line.speak_path = path;
    return *path != '\0';
}

bool take_read_aloud(CommandLine& line, const char*) {
    line.read_aloud = true;
    return true;
}

bool take_helps(CommandLine& line, const char*) {
    line.helps = true;
    return true;
}

bool take_parents(CommandLine& line, const char*) {
    line.parents = true;
    return true;
}

struct Option {
    const char* name;
    const char* value_name;           // how --help names its value; null: the option takes none
    bool (*take)(CommandLine& line, const char* value);  // false: malformed value
    const char* help;                 // one line of --help
};

// Every option, in the order --help lists them. A new option is one more row.
constexpr Option options[] = {
    {"--data", "ORDNER", take_data, "der Ordner mit sound/, Bilder/, champion/ und avatar/"},
    {"--preview", "ID", take_preview, "zeigt eine Aufgabe des Typs ID (z. B. 1201) ohne Fenster als JSON"},
    {"--random", "LISTE", take_random, "die ersten Zufallszahlen (je 0..32767), durch Kommas getrennt"},
    {"--task-no", "N", take_task_no, "die Nummer der Aufgabe im Durchgang, 1..24 (sonst 1)"},
    {"--png", "DATEI", take_png, "speichert die Grafikfläche als PNG"},
    {"--spieler", "NAME", take_player, "spielt als NAME (1 bis 40 Zeichen) und führt sein Tagebuch"},
    {"--bericht", nullptr, take_report, "schreibt den Bericht aus dem Tagebuch von --spieler NAME"},
    {"--pdf", "DATEI", take_report_pdf, "der Bericht als PDF (A4) mit Übungsblatt"},
    {"--csv", "DATEI", take_report_csv, "jede bewertete Aufgabe als CSV-Tabelle"},
    {"--seit", "JJJJ-MM-TT", take_since, "nur Aufgaben von diesem Tag an"},
    {"--catalogue", nullptr, take_catalogue, "listet alle Level und Stufen mit Titeln und je einem Beispiel als JSON"},
    {"--speak", "DATEI", take_speak, "speichert die vorgelesene Aufgabe als WAV-Datei"},
    {"--vorlesen", nullptr, take_read_aloud, "startet mit VORLESEN AN: jede Aufgabe wird vorgelesen"},
    {"--hilfen", nullptr, take_helps, "startet mit Hilfen: Hinweis, Aufgabenarten, Rahmen um die richtige Antwort"},
    {"--eltern", nullptr, take_parents, "öffnet das Fenster „Zifflor für Eltern und Lehrkräfte“"},
    {"--version", nullptr, take_version, "zeigt die Version"},
    {"--help", nullptr, take_help, "zeigt diese Hilfe"},
};

const Option* find_option(const char* name) {
    for (const Option& option : options)
        if (std::strcmp(option.name, name) == 0) return &option;
    return nullptr;
}

// What --bericht needs, and the options that belong to it alone.
std::string report_line_error(const CommandLine& line) {
    if (line.report_options && !line.report.wanted) return "--pdf, --csv und --seit gehören zu --bericht";
    if (!line.report.wanted) return "";
    if (line.preview) return "--bericht und --preview gehen nicht zusammen";
    if (line.player == nullptr) return "--bericht braucht --spieler NAME";
    if (line.report.pdf_path == nullptr && line.report.csv_path == nullptr)
        return "--bericht braucht --pdf DATEI oder --csv DATEI";
    return "";
}

CommandLine parse_command_line(int argc, char** argv) {
    CommandLine line;
    std::vector<std::string> given;
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const Option* option = find_option(argv[i]);
        const bool takes_value = option != nullptr && option->value_name != nullptr;
        if (option == nullptr) {
            line.error = std::string("unbekannte Option ") + argv[i] + " (zifflor --help zeigt alle Optionen)";
        } else if (given_before(given, option->name)) {
            line.error = repeated_option_error(option->name);
        } else if (takes_value && i + 1 >= argc) {
            line.error = std::string(option->name) + " braucht einen Wert";
        } else {
            const char* value = takes_value ? argv[++i] : nullptr;
            if (!option->take(line, value))
                line.error = std::string("ungültiger Wert für ") + option->name + ": " + value;
        }
    }
    if (line.error.empty() && line.preview_options && !line.preview)
        line.error = "--random, --task-no, --png und --speak gehören zu --preview";
    if (line.error.empty()) line.error = report_line_error(line);
    const bool with_others = line.preview || line.preview_options || line.player != nullptr ||
                             line.report.wanted || line.report_options;
    if (line.error.empty() && line.catalogue && with_others)
        line.error = "--catalogue steht für sich allein (nur --data darf dabei sein)";
    if (line.error.empty() && line.parents && (with_others || line.catalogue || line.read_aloud))
        line.error = "--eltern steht für sich allein (nur --data darf dabei sein)";
    return line;
}

void print_help() {
    std::fputs("ZIFFLOR-MATHE-1-4, ein Mathe-Übungsspiel für die Klassen 1 bis 4\n"
               "\n"
               "Aufruf: zifflor [--data ORDNER] [--vorlesen] [--hilfen]\n"
               "        zifflor --preview ID [--random W1,W2,...] [--task-no N] [--png DATEI] [--speak DATEI]\n"
               "        zifflor --spieler NAME [--data ORDNER] [--vorlesen] [--hilfen]\n"
               "        zifflor --bericht --spieler NAME [--pdf DATEI] [--csv DATEI] [--seit JJJJ-MM-TT]\n"
               "        zifflor --catalogue\n"
               "        zifflor --eltern [--data ORDNER]\n",
               stdout);
    std::printf("%s\n", worksheet_usage);
    for (const Option& option : options) {
        std::string left = option.name;
        if (option.value_name != nullptr) left = left + " " + option.value_name;
        std::printf("  %-17s %s\n", left.c_str(), option.help);
    }
    std::fputs(worksheet_options, stdout);
    std::fputs("\n"
               "Im Spiel schaltet F11 zwischen Fenster und Vollbild um; bei VORLESEN AN liest F2\n"
               "die Aufgabe noch einmal vor.\n"
               "Ist der Datenordner schreibgeschützt (ein installiertes Spiel), nimmt das Spiel\n"
               "eigene Bilder und Töne zuerst aus ~/.local/share/zifflor/ (gleiche Ordner und\n"
               "Namen) und speichert dort die OPTIONEN.\n"
               "Mit --spieler NAME schreibt das Spiel jede bewertete Aufgabe in das Tagebuch\n"
               "~/.local/share/zifflor/journal.sqlite; ohne --spieler wird nichts gespeichert.\n",
               stdout);
}

// ---------------------------------------------------------------- JSON output

void append_int(std::string& out, int value) { out += std::to_string(value); }

// The shortest text that reads back as the same double; JSON has no NaN or infinity.
void append_real(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void append_int_row(std::string& out, const int* slots, int count) {
    out += '[';
    for (int j = 1; j <= count; ++j) {
        if (j > 1) out += ',';
        append_int(out, slots[j]);
    }
    out += ']';
}

void append_real_row(std::string& out, const double* slots, int count) {
    out += '[';
    for (int j = 1; j <= count; ++j) {
        if (j > 1) out += ',';
        append_real(out, slots[j]);
    }
    out += ']';
}

std::string task_json(const char* question) {
    const int t = game.task_no;
    const int boxes = boxes_in_use();
    std::string out = "{\"question\":";
    append_json_string(out, question);
    out += ",\"spoken\":";
    append_json_string(out, spoken_german(question).c_str());
    out += ",\"lsg\":";
    append_int(out, game.lsg[t]);
    out += ",\"lsg2\":";
    append_int(out, game.lsg2[t]);
    out += ",\"lsg3\":";
    append_int(out, game.lsg3[t]);
    out += ",\"lsg_real\":";
    append_real(out, game.lsg_real[t]);
    out += ",\"Operant\":";
    append_int(out, game.Operant);
    out += ",\"box_kind\":";
    append_int(out, game.box_kind);
    out += ",\"panel_layout\":";
    append_int(out, game.panel_layout);
    out += ",\"box_count\":";
    append_int(out, game.box_count);
    out += ",\"decimals\":";
    append_int(out, game.decimals);
    out += ",\"candidates\":";
    append_int_row(out, game.candidates[t], boxes);
    out += ",\"candidates2\":";
    append_int_row(out, game.candidates2[t], boxes);
    out += ",\"candidates_real\":";
    append_real_row(out, game.candidates_real[t], boxes);
    out += ",\"seconds\":";
    append_int(out, game.seconds_per_task[game.level][game.difficulty]);
    out += "}\n";
    return out;
}

// ---------------------------------------------------------------- the preview

// What the run sets before it and the task loop before each task, up to the task's case.
void prepare_run_and_task(const CommandLine& line) {
    begin_run();
    if (!line.random_values.empty())
        preset_random_values(line.random_values.data(), static_cast<int>(line.random_values.size()));
    begin_task_of_type(line.preview_id, line.task_no);
}

// False, with the message, when a file asked for could not be written.
bool written_or_said(bool written, const char* path) {
    if (!written) std::fprintf(stderr, "zifflor: %s konnte nicht geschrieben werden\n", path);
    return written;
}

int run_preview(const CommandLine& line, int argc, char** argv) {
    start_headless(argc, argv);
    prepare_program(line.preview_id);
    prepare_run_and_task(line);
    clear_terminal_transcript();
    prepare_task();
    const std::string question = terminal_transcript();
    std::fputs(task_json(question.c_str()).c_str(), stdout);
    std::fflush(stdout);
    int code = exit_ok;
    if (line.png_path != nullptr && !written_or_said(save_area_png(game.main_area, line.png_path), line.png_path))
        code = exit_failed;
    if (line.speak_path != nullptr &&
        !written_or_said(write_speech_wav(spoken_german(question).c_str(), line.speak_path), line.speak_path))
        code = exit_failed;
    stop_headless();
    return code;
}

// zifflor-eltern beside the program (the build's, or bin/ when installed), else in ../lib/zifflor/.
std::string parents_program() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "zifflor-eltern", folder / ".." / "lib" / "zifflor" / "zifflor-eltern"})
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    return "";
}

// The parents' window takes the place of this process, with the data folder named; returns only
// when it cannot be started.
int start_parents_window(const CommandLine& line) {
    const std::string program = parents_program();
    if (!program.empty()) {
        std::vector<const char*> words = {program.c_str()};
        if (line.data_folder != nullptr) words.insert(words.end(), {"--data", line.data_folder});
        words.push_back(nullptr);
        execv(program.c_str(), const_cast<char* const*>(words.data()));
    }
    std::fputs("zifflor: das Fenster für Eltern und Lehrkräfte (zifflor-eltern) fehlt oder lässt sich "
               "nicht starten\n",
               stderr);
    return exit_failed;
}

// path made absolute, kept in storage; unchanged when it is null or cannot be.
void make_absolute(const char*& path, std::string& storage) {
    if (path == nullptr) return;
    std::error_code ignored;
    storage = std::filesystem::absolute(path, ignored).string();
    if (!storage.empty()) path = storage.c_str();
}

}  // namespace

int handle_command_line(int argc, char** argv, bool* player_named) {
    if (names_worksheet(argc, argv)) return run_worksheet_command(argc, argv);
    CommandLine line = parse_command_line(argc, argv);
    if (line.error.empty() && line.preview && !task_type_exists(line.preview_id))
        line.error = "keine Aufgabe mit der ID " + std::to_string(line.preview_id);
    if (!line.error.empty()) {
        std::fprintf(stderr, "zifflor: %s\n", line.error.c_str());
        return exit_usage;
    }
    if (line.help) {
        print_help();
        return exit_ok;
    }
    if (line.version) {
        std::puts("zifflor " ZIFFLOR_VERSION);
        return exit_ok;
    }
    // Report files go where the caller meant them: made before the data folder is entered.
    if (line.report.wanted) return run_report_command(line.report, argc, argv);
    if (line.catalogue) return run_catalogue(argc, argv);
    if (line.parents) return start_parents_window(line);
    // The files go where the caller meant them, also once the data folder is the working folder.
    std::string png_path;
    std::string speak_path;
    make_absolute(line.png_path, png_path);
    make_absolute(line.speak_path, speak_path);
    const char* program_path = argc > 0 ? argv[0] : "zifflor";
    if (!enter_data_folder(line.data_folder, program_path) && line.data_folder != nullptr) {
        std::fprintf(stderr, "zifflor: den Datenordner %s gibt es nicht\n", line.data_folder);
        return exit_usage;
    }
    if (line.preview) return run_preview(line, argc, argv);
    if (player_named != nullptr) *player_named = line.player != nullptr;
    keep_journal_for(line.player);
    if (line.read_aloud) game.read_aloud = 1;
    if (line.helps) game.helps = 1;
    return -1;
}
