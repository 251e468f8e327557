// The command line handed to its command: help, version, the data folder, the preview of one task
// type and the parents' window; the parsers the options share.
#include "cli/cli.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "cli/command_line.h"
#include "cli/report.h"
#include "cli/worksheet.h"
#include "paper/report.h"
#include "paper/worksheet.h"
#include "answers/answers.h"
#include "media/media.h"
#include "media/spoken_german.h"
#include "run/journal.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "toolkit/toolkit.h"

// Reads the range from first to last as one decimal number and succeeds when every character is
// used up. Thus "12a" fails because parsing stops at the a, and an empty range, a number too big
// for long long or one outside lo..hi fails too.
bool parse_whole(const char* first, const char* last, long long lo, long long hi, long long& value) {
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over before
    // the call.
    if (first != last && *first == '+') ++first;
    long long parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (first == last || result.ec != std::errc() || result.ptr != last || parsed < lo || parsed > hi)
        return false;
    // Written after the last test, so on failure the caller's value keeps what it held before.
    value = parsed;
    return true;
}

// Measures the text up to its terminator, so text must not be null; an empty string is refused by
// the range version.
bool parse_whole(const char* text, long long lo, long long hi, long long& value) {
    return parse_whole(text, text + std::strlen(text), lo, hi, value);
}

// Cuts the list at its commas and parses each piece in place. For "7,12" the first piece ends at
// the comma and the second at the terminator, giving 7 and 12. An empty piece is malformed, so "",
// "7," and "7,,12" all fail. After a failure, values still holds the pieces read before the bad
// one.
bool parse_whole_list(const char* list, int lo, int hi, std::vector<int>& values) {
    values.clear();
    for (const char* item = list;;) {
        const char* end = std::strchr(item, ',');
        if (end == nullptr) end = item + std::strlen(item);
        long long value = 0;
        if (!parse_whole(item, end, lo, hi, value)) return false;
        // The cast loses nothing, because lo and hi are ints and the number lies between them.
        values.push_back(static_cast<int>(value));
        if (*end == '\0') return true;
        item = end + 1;
    }
}

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 as it stands.
void append_json_string(std::string& out, const char* text) {
    out += '"';
    for (const char* p = text; *p != '\0'; ++p) {
        // Bytes of a UTF-8 letter are above 0x7f and would be negative as a signed char, and so
        // pass for control characters below 0x20. As unsigned they reach the last branch
        // unchanged.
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

// A full disk or a closed pipe loses the output without a word unless it is asked for here.
int with_output_written(int code) {
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written) return code;
    std::fputs("zifflor: die Ausgabe konnte nicht geschrieben werden\n", stderr);
    return code == 0 ? 1 : code;
}

namespace {

// The exit codes tell a caller what went wrong: 1 when a requested preview file could not be
// written, 2 when the command line, the task ID or the named data folder is not usable.
constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

// ---------------------------------------------------------------- JSON output

void append_int(std::string& out, int value) { out += std::to_string(value); }

// The shortest text that reads back as the same double; JSON has no NaN or infinity.
void append_real(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // std::to_chars writes no terminator, so the end it returns sets the length.
    out.append(text, result.ptr);
}

// Slots count from 1 as the answer boxes do, and slot 0 is left out. With a count of 0 the result
// is [].
void append_int_row(std::string& out, const int* slots, int count) {
    out += '[';
    for (int j = 1; j <= count; ++j) {
        if (j > 1) out += ',';
        append_int(out, slots[j]);
    }
    out += ']';
}

// Goes through append_real, so a slot that holds no finite number becomes null and the row keeps
// its length.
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
    append_int(out, to_int(game.Operant));
    out += ",\"box_kind\":";
    append_int(out, to_int(game.box_kind));
    out += ",\"panel_layout\":";
    append_int(out, to_int(game.panel_layout));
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
    // Without --random nothing is preset. A list that was given holds at least one value here,
    // because an empty one is refused as malformed.
    if (!line.random_values.empty())
        preset_random_values(line.random_values.data(), static_cast<int>(line.random_values.size()));
    begin_task_of_type(line.preview_id, line.task_no);
}

// False, with the message, when a file asked for could not be written.
bool written_or_said(bool written, const char* path) {
    if (!written) std::fprintf(stderr, "zifflor: %s\n", not_written(path).c_str());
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
    int code = with_output_written(exit_ok);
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
    // Null means the option was not given and has to stay null, since run_preview decides by it
    // whether to write the file.
    if (path == nullptr) return;
    std::error_code ignored;
    // With an error code the call reports failure as an empty path and not as an exception. On
    // success path points into storage, which must then stay alive and unchanged for as long as
    // path is used.
    storage = std::filesystem::absolute(path, ignored).string();
    if (!storage.empty()) path = storage.c_str();
}

}  // namespace

int handle_command_line(int argc, char** argv, bool* player_named) {
    CommandLine line = parse_command_line(argc, argv);
    if (line.error.empty() && line.command == Command::preview && !line.help && !line.version &&
        !task_type_exists(line.preview_id))
        line.error = "keine Aufgabe mit der ID " + std::to_string(line.preview_id);
    if (!line.error.empty()) {
        std::fprintf(stderr, "zifflor: %s\n", line.error.c_str());
        return exit_usage;
    }
    if (line.help) {
        print_help(line.command);
        return with_output_written(exit_ok);
    }
    if (line.version) {
        std::puts("zifflor " ZIFFLOR_VERSION);
        return with_output_written(exit_ok);
    }
    // Report and sheet files go where the caller meant them: made before the data folder is entered.
    if (line.command == Command::worksheet) return run_worksheet_command(line.sheet, argc, argv);
    if (line.command == Command::report) return run_report_command(line.report, argc, argv);
    if (line.command == Command::catalogue) return run_catalogue(argc, argv);
    if (line.command == Command::parents) return start_parents_window(line);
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
    if (line.command == Command::preview) return run_preview(line, argc, argv);
    if (player_named != nullptr) *player_named = line.player != nullptr;
    keep_journal_for(line.player);
    if (line.read_aloud) game.read_aloud = 1;
    if (line.helps) game.helps = 1;
    return -1;
}
