// The option table and what is made from it: reading the words, refusing what a command does not
// take, and the lines of --help. A new option is one more row.
#include "cli/command_line.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "journal/records.h"

namespace {

// Works on the table in options[] in two directions: the words of a call are read by it, and the
// German refusals and help are put together from it. For a call, the command is settled first by a
// look through all the words; then each word is matched to a row, checked against that command,
// and its values go to the row's take function, which writes them into one CommandLine. The first
// error text ends the reading, and needs of the command as a whole are asked only once every word
// has passed. Rows are told apart by their address, so code that remembers an option keeps a
// pointer into the table, not a copy.
bool parse_int(const char* text, int lo, int hi, int& value) {
    long long parsed = 0;
    if (!parse_whole(text, lo, hi, parsed)) return false;
    value = static_cast<int>(parsed);
    return true;
}

// The assignment yields true, so one expression sets the flag and accepts the word.
bool take_help(CommandLine& line, char**) { return line.help = true; }
bool take_version(CommandLine& line, char**) { return line.version = true; }
// Nothing is left to store: command_named has already read the command from the row's names column
// before any take function runs.
bool take_command(CommandLine&, char**) { return true; }
bool take_read_aloud(CommandLine& line, char**) { return line.read_aloud = true; }
bool take_helps(CommandLine& line, char**) { return line.helps = true; }

// A file named: any text but the empty one.
bool take_path(const char*& path, const char* value) {
    // Only the pointer is kept, so the text must outlive the CommandLine; the words of argv do.
    path = value;
    return *value != '\0';
}

// Takes any text, even the empty one; whether the folder can be entered shows later, in
// handle_command_line.
bool take_data(CommandLine& line, char** values) {
    line.data_folder = values[0];
    return true;
}

// The whole int range passes here; handle_command_line asks task_type_exists whether the ID names
// a task type.
bool take_preview(CommandLine& line, char** values) { return parse_int(values[0], INT_MIN, INT_MAX, line.preview_id); }

// V1,V2,…: the generator's values, each 0..32767 as the generator itself yields them.
bool take_random(CommandLine& line, char** values) { return parse_whole_list(values[0], 0, 32767, line.random_values); }

bool take_task_no(CommandLine& line, char** values) { return parse_int(values[0], 1, 24, line.task_no); }
bool take_png(CommandLine& line, char** values) { return take_path(line.png_path, values[0]); }
bool take_speak(CommandLine& line, char** values) { return take_path(line.speak_path, values[0]); }

// The name is stored twice because two commands take this option: the game keeps its journal under
// line.player, the report reads line.report.player. It is stored before it is checked; a false
// result becomes the error that stops the call.
bool take_player(CommandLine& line, char** values) {
    line.player = values[0];
    line.report.player = values[0];
    return valid_player_name(values[0]);
}

// One name for two files: the command says which.
bool take_pdf(CommandLine& line, char** values) {
    // Needs line.command to be final, which is why parse_command_line sets it before the first
    // value is read.
    return take_path(line.command == Command::report ? line.report.pdf_path : line.sheet.pdf_path, values[0]);
}

bool take_csv(CommandLine& line, char** values) { return take_path(line.report.csv_path, values[0]); }

bool take_since(CommandLine& line, char** values) {
    line.report.since = values[0];
    return valid_calendar_date(values[0]);
}

// The sheet's numbers are only read here; their ranges are checked against the catalogue later.
bool take_level_and_difficulty(CommandLine& line, char** values) {
    // Two values arrive here because the row's value name, "LEVEL STUFE", is two words; the second
    // is read only if the first is a number.
    return parse_int(values[0], -1000000, 1000000, line.sheet.level) &&
           parse_int(values[1], -1000000, 1000000, line.sheet.difficulty);
}

bool take_count(CommandLine& line, char** values) {
    // These limits only keep the number within an int; the 1..60 named in the help is not enforced
    // here.
    return parse_int(values[0], -1000000000, 1000000000, line.sheet.count);
}

bool take_seed(CommandLine& line, char** values) {
    // Read as long long because the top of the range, 4294967295, does not fit an int.
    long long number = 0;
    if (!parse_whole(values[0], 0, 4294967295LL, number)) return false;
    line.sheet.seed = static_cast<unsigned>(number);
    // Tells a given seed of 0 apart from no seed at all.
    line.sheet.seed_given = true;
    return true;
}

// 1,3,5: task numbers, each within what a task table can hold.
bool take_types(CommandLine& line, char** values) { return parse_whole_list(values[0], 1, 99, line.sheet.types); }

// One-command sets that can be joined with |, as --spieler and --pdf do.
constexpr unsigned game_only = bit(Command::game);
constexpr unsigned preview_only = bit(Command::preview);
constexpr unsigned sheet_only = bit(Command::worksheet);
constexpr unsigned report_only = bit(Command::report);
constexpr unsigned with_data = bit(Command::game) | bit(Command::preview) | bit(Command::catalogue) |
                               bit(Command::parents);

// A row's place matters only for the help. Each command except the game needs a row that names it,
// since the messages use option_naming's result without a null check. A row with needed_by set
// needs a value name too, as missing_error prints it. --pdf is needed by the worksheet alone; the
// report can do with --csv instead, a choice needed_by cannot express.
constexpr Option options[] = {
    {"--data", "ORDNER", with_data, take_data, "der Ordner mit sound/, Bilder/, champion/ und avatar/"},
    {"--spieler", "NAME", game_only | report_only, take_player,
     "spielt als NAME (1 bis 40 Zeichen) und führt sein Tagebuch;\n"
     "mit --bericht: der Bericht aus diesem Tagebuch",
     Command::game, report_only},
    {"--vorlesen", nullptr, game_only, take_read_aloud, "startet mit VORLESEN AN: jede Aufgabe wird vorgelesen"},
    {"--hilfen", nullptr, game_only, take_helps,
     "startet mit Hilfen: Hinweis, Aufgabenarten, Rahmen um die richtige Antwort"},
    {"--preview", "ID", preview_only, take_preview, "zeigt eine Aufgabe des Typs ID (z. B. 1201) ohne Fenster als JSON",
     Command::preview},
    {"--random", "LISTE", preview_only, take_random, "die ersten Zufallszahlen (je 0..32767), durch Kommas getrennt"},
    {"--task-no", "N", preview_only, take_task_no, "die Nummer der Aufgabe im Durchgang, 1..24 (sonst 1)"},
    {"--png", "DATEI", preview_only, take_png, "speichert die Grafikfläche als PNG"},
    {"--speak", "DATEI", preview_only, take_speak, "speichert die vorgelesene Aufgabe als WAV-Datei"},
    {"--worksheet", "LEVEL STUFE", sheet_only, take_level_and_difficulty,
     "macht ein Arbeitsblatt zum Ausdrucken (A4, PDF) mit Aufgaben dieses\n"
     "Levels (1..12) und dieser Stufe (1..3), wie ein Durchgang sie stellt,\n"
     "mit Kästchen zum Ankreuzen und einer Seite mit den Lösungen",
     Command::worksheet, 0, "--worksheet braucht LEVEL und STUFE als Zahlen, z. B. --worksheet 11 1"},
    {"--count", "N", sheet_only, take_count, "so viele Aufgaben auf dem Blatt, 1..60 (sonst 12)"},
    {"--seed", "S", sheet_only, take_seed,
     "die Nummer des Blatts, 0..4294967295: dieselbe Nummer macht dasselbe\n"
     "Blatt noch einmal; ohne sie wird eine gewählt und auf das Blatt gedruckt"},
    {"--types", "LISTE", sheet_only, take_types, "nur diese Aufgabennummern, durch Kommas getrennt, z. B. 1,3,5"},
    {"--bericht", nullptr, report_only, take_command, "schreibt den Bericht aus dem Tagebuch von --spieler NAME",
     Command::report},
    {"--pdf", "DATEI", sheet_only | report_only, take_pdf,
     "der Bericht mit Übungsblatt oder das Arbeitsblatt als PDF (A4)", Command::game, sheet_only},
    {"--csv", "DATEI", report_only, take_csv, "jede bewertete Aufgabe als CSV-Tabelle"},
    {"--seit", "JJJJ-MM-TT", report_only, take_since, "nur Aufgaben von diesem Tag an"},
    {"--catalogue", nullptr, bit(Command::catalogue), take_command,
     "listet alle Level und Stufen mit Titeln und je einem Beispiel als JSON", Command::catalogue},
    {"--eltern", nullptr, bit(Command::parents), take_command,
     "öffnet das Fenster „Zifflor für Eltern und Lehrkräfte“", Command::parents},
    {"--version", nullptr, every_command, take_version, "zeigt die Version"},
    {"--help", nullptr, every_command, take_help, "zeigt diese Hilfe"},
};

// Compares whole words, so neither a shortened name nor --name=value is found. The result points
// into options, which lets callers compare addresses.
const Option* find_option(const char* name) {
    for (const Option& option : options)
        if (std::strcmp(option.name, name) == 0) return &option;
    return nullptr;
}

// The option that names command; null for the game, which none names.
const Option* option_naming(Command command) {
    // Without the test for the game, the first row would match, because names is Command::game in
    // each row that names no command.
    for (const Option& option : options)
        if (option.names == command && command != Command::game) return &option;
    return nullptr;
}

// With --pdf the set is 4 + 8 = 12 (worksheet and report); the game's bit is 1, and 12 & 1 is 0,
// so the game does not take it.
bool takes(Command command, const Option& option) { return (option.commands & bit(command)) != 0; }

int values_of(const Option& option) {
    if (option.value_name == nullptr) return 0;
    // Counts spaces: "DATEI" has none and gives 1, "LEVEL STUFE" has one and gives 2. A space in a
    // value name therefore always means one more value.
    return 1 + static_cast<int>(std::count(option.value_name, option.value_name + std::strlen(option.value_name), ' '));
}

// "a", "a und b", "a, b und c".
std::string listed(const std::vector<std::string>& words) {
    std::string text;
    // The test for the first word comes before the one for the last, so a single word gets no "
    // und " in front.
    for (size_t k = 0; k < words.size(); ++k)
        text += (k == 0 ? "" : k + 1 == words.size() ? " und " : ", ") + words[k];
    return text;
}

// Without a command, the options of each command that takes it, as the line names them.
std::string belongs_elsewhere(const Option& refused) {
    std::vector<std::string> parts;
    for (Command owner : commands) {
        // The game is passed over because no option names it, and option_naming would give null
        // below.
        if (!takes(owner, refused) || owner == Command::game) continue;
        std::vector<std::string> names;
        // For --png this collects --random, --task-no, --png and --speak. --preview is left out as
        // the command itself, and --data, --version and --help because the game takes them too.
        // The refused option is always in the list, so it is never empty.
        for (const Option& option : options)
            if (takes(owner, option) && !takes(Command::game, option) && option.names != owner)
                names.push_back(option.name);
        parts.push_back(listed(names) + (names.size() == 1 ? " gehört" : " gehören") + " zu " +
                        option_naming(owner)->name);
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

// The commands that take an option, as "zum Spiel und zu --bericht".
std::string owners_of(const Option& refused) {
    std::vector<std::string> words;
    for (Command owner : commands)
        if (takes(owner, refused) && owner != Command::game) words.push_back(option_naming(owner)->name);
    // The game has no option word to be called by, so it is put in front by hand and the others
    // follow as a list.
    std::string text = takes(Command::game, refused) ? "zum Spiel" : "";
    if (!words.empty()) text += (text.empty() ? "zu " : " und zu ") + listed(words);
    return text;
}

// A command that takes no option but the data folder.
bool stands_alone(Command command) {
    // True for --catalogue and --eltern; --preview fails at --random, the first row that is
    // neither shared by all commands, nor its own name, nor --data.
    for (const Option& option : options)
        if (takes(command, option) && option.commands != every_command && option.names != command &&
            std::strcmp(option.name, "--data") != 0)
            return false;
    return true;
}

// Picks the most fitting of four messages, and the order counts. With --catalogue any refused word
// gets the "steht für sich allein" text, even one that names another command. --preview with
// --worksheet gives "gehen nicht zusammen", and --preview with --csv says that --csv belongs to
// --bericht.
std::string refusal(Command command, const Option& refused) {
    if (command == Command::game) return belongs_elsewhere(refused);
    const char* word = option_naming(command)->name;
    if (stands_alone(command)) return std::string(word) + " steht für sich allein (nur --data darf dabei sein)";
    if (refused.names != Command::game) return std::string(word) + " und " + refused.name + " gehen nicht zusammen";
    return std::string(refused.name) + " gehört " + owners_of(refused) + ", nicht zu " + word;
}

// The values of option at argv[i]: there, and none of them an option's name.
bool values_given(const Option& option, int argc, char** argv, int i) {
    const int count = values_of(option);
    // The last value would stand at i + count, which must be below argc: with argc 3, an option at
    // 2 that wants one value has none.
    if (i + count >= argc) return false;
    // In "--png --speak a.wav" the file name was forgotten; without this, --speak would be taken
    // as the PNG's name.
    for (int k = 1; k <= count; ++k)
        if (find_option(argv[i + k]) != nullptr) return false;
    return true;
}

// The first thing wrong with the word at argv[i]; i is moved past its values.
std::string word_error(CommandLine& line, std::vector<const Option*>& given, int argc, char** argv, int& i) {
    const Option* option = find_option(argv[i]);
    // A surplus value ends here as well: in "--count 5 6" the 6 is looked up as an option.
    if (option == nullptr) return std::string("unbekannte Option ") + argv[i] + " (zifflor --help zeigt alle Optionen)";
    // Given twice, an option would silently take its last value.
    if (std::find(given.begin(), given.end(), option) != given.end())
        return std::string(option->name) + " darf nur einmal angegeben werden";
    given.push_back(option);
    // Asked before the values are looked at, so a misplaced option is refused for its place and
    // not for a bad value.
    if (!takes(line.command, *option)) return refusal(line.command, *option);
    const std::string bad = option->bad_value != nullptr ? option->bad_value : "";
    if (!values_given(*option, argc, argv, i)) return bad.empty() ? std::string(option->name) + " braucht einen Wert" : bad;
    const int first = i + 1;
    // Leaves i on the last value, and the caller's ++i goes on from there: for "--worksheet 11 1"
    // at 1, first is 2, i becomes 3 and the next word read is 4.
    i += values_of(*option);
    if (option->take(line, argv + first)) return "";
    // Only an option with values can fail in take, so argv[first] is there to be printed.
    return bad.empty() ? std::string("ungültiger Wert für ") + option->name + ": " + argv[first] : bad;
}

// What the command needs beyond each word being right.
std::string missing_error(const CommandLine& line, const std::vector<const Option*>& given) {
    // No row is needed by the game, so option_naming is not asked for it here.
    for (const Option& option : options)
        if ((option.needed_by & bit(line.command)) != 0 &&
            std::find(given.begin(), given.end(), &option) == given.end())
            return std::string(option_naming(line.command)->name) + " braucht " + option.name + " " + option.value_name;
    // Either file is enough for a report, so neither option can be marked as needed in its row.
    if (line.command == Command::report && line.report.pdf_path == nullptr && line.report.csv_path == nullptr)
        return "--bericht braucht --pdf DATEI oder --csv DATEI";
    return "";
}

// Looks through all the words ahead of the real reading, so options may stand before their
// command, as in "--count 5 --worksheet 11 1 --pdf a.pdf". If two words name commands, the first
// wins and the other is refused later.
Command command_named(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (const Option* option = find_option(argv[i]); option != nullptr && option->names != Command::game)
            return option->names;
    return Command::game;
}

std::string with_values(const Option& option) {
    return option.value_name == nullptr ? option.name : std::string(option.name) + " " + option.value_name;
}

// "zifflor --worksheet LEVEL STUFE --pdf DATEI [--count N] …": what it needs bare, the rest in brackets.
std::string call_of(Command command) {
    const Option* named = option_naming(command);
    std::string text = "zifflor";
    if (named != nullptr) text += " " + with_values(*named);
    // Two passes over the table, first what the command needs, then the optional rest, so the
    // order of the rows need not put needed options first.
    for (bool needed : {true, false})
        for (const Option& option : options) {
            // --version and --help fit every command and would only lengthen each call; the naming
            // option already stands at the front.
            if (!takes(command, option) || option.commands == every_command || &option == named) continue;
            if (((option.needed_by & bit(command)) != 0) != needed) continue;
            text += needed ? " " + with_values(option) : " [" + with_values(option) + "]";
        }
    return text;
}

void print_option(const Option& option) {
    const std::string left = with_values(option);
    std::string help = option.help;
    // Each further line is moved in by 20 blanks, the column where the help text starts: 2 blanks,
    // 17 for the name, 1 between. The search goes on at at + 1, or it would find the same line
    // break for ever.
    for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
        help.insert(at + 1, 20, ' ');
    // "--seit JJJJ-MM-TT" has exactly 17 characters and still fits; "--worksheet LEVEL STUFE" has
    // 23, so its text starts on the next line.
    if (left.size() > 17)
        std::printf("  %s\n%20s%s\n", left.c_str(), "", help.c_str());
    else
        std::printf("  %-17s %s\n", left.c_str(), help.c_str());
}

void print_game_help() {
    std::fputs("ZIFFLOR-MATHE-1-4, ein Mathe-Übungsspiel für die Klassen 1 bis 4\n\n", stdout);
    // The game stands first in commands, so "Aufruf: " opens the list, and the 8 blanks put the
    // other calls under the first.
    for (Command command : commands)
        std::printf("%s%s\n", command == Command::game ? "Aufruf: " : "        ", call_of(command).c_str());
    std::fputs("\n", stdout);
    for (const Option& option : options) print_option(option);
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

}  // namespace

// The span looks at the static table itself, so it stays valid for the whole run.
std::span<const Option> option_table() { return options; }

CommandLine parse_command_line(int argc, char** argv) {
    CommandLine line;
    line.command = command_named(argc, argv);
    std::vector<const Option*> given;
    for (int i = 1; i < argc && line.error.empty(); ++i) line.error = word_error(line, given, argc, argv, i);
    // Words must be right even beside --help, but with it "--worksheet 11 1" passes without --pdf.
    if (line.error.empty() && !line.help && !line.version) line.error = missing_error(line, given);
    return line;
}

void print_help(Command command) {
    if (command == Command::game) {
        print_game_help();
        return;
    }
    std::printf("Aufruf: %s\n\n", call_of(command).c_str());
    // --version and --help are listed here, though call_of leaves them out of the call above.
    for (const Option& option : options)
        if (takes(command, option)) print_option(option);
}
