// The whole command line in one table: every option with its values, the commands that take it
// and its German help. The words read, the refusals and --help are all made from that table.
#pragma once

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "cli/report.h"
#include "cli/worksheet.h"

// What the program is asked to do: the first word that names a command decides; none, the game.
enum class Command { game, preview, worksheet, report, catalogue, parents };
constexpr Command commands[] = {Command::game,   Command::preview,   Command::worksheet,
                                Command::report, Command::catalogue, Command::parents};

// Commands as a set: the bits of those that take an option.
constexpr unsigned bit(Command command) { return 1u << static_cast<unsigned>(command); }
constexpr unsigned every_command = (1u << std::size(commands)) - 1;

struct CommandLine {
    Command command = Command::game;
    bool help = false;
    bool version = false;
    const char* data_folder = nullptr;
    int preview_id = 0;
    std::vector<int> random_values;
    int task_no = 1;
    const char* png_path = nullptr;
    const char* speak_path = nullptr;  // --speak: the spoken question as a WAV file
    const char* player = nullptr;     // --spieler: the journal is kept for this player
    ReportLine report;                // --bericht and its files
    WorksheetLine sheet;              // --worksheet and its sheet
    bool read_aloud = false;          // --vorlesen: the game starts with Vorlesen on
    bool helps = false;               // --hilfen: the game starts with Hilfen on
    std::string error;                // the one line printed for a malformed command line
};

struct Option {
    const char* name;
    const char* value_name;           // how --help names its values, one word each; null: none
    unsigned commands;                // the commands that take it
    bool (*take)(CommandLine& line, char** values);  // false: a malformed value
    const char* help;                 // its text in --help; "\n" begins another line
    Command names = Command::game;    // the command it names; game: it names none
    unsigned needed_by = 0;           // the commands that cannot do without it
    const char* bad_value = nullptr;  // said for a missing or malformed value instead of the usual
};

// Every option, in the order --help lists them.
std::span<const Option> option_table();

// The command line read: its command, its values, and error for the first thing wrong with it
// (a wrong word, value or combination; with --help or --version, what they need is not asked).
CommandLine parse_command_line(int argc, char** argv);

// --help: for the game everything, for another command its call and its options.
void print_help(Command command);
