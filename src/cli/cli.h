// The command line: what it asks for, handed to its command, and the parsers its options share.
#pragma once

#include <string>
#include <vector>

// A whole decimal number in lo..hi: optional sign, digits, nothing else.
bool parse_whole(const char* first, const char* last, long long lo, long long hi, long long& value);
bool parse_whole(const char* text, long long lo, long long hi, long long& value);
// V1,V2,…: whole numbers, each in lo..hi, separated by commas.
bool parse_whole_list(const char* list, int lo, int hi, std::vector<int>& values);

// Returns the exit code when the command line is handled here (help, version, preview, an
// error), or -1 when the game should start; then player_named (when given) tells whether
// --spieler named the player.
int handle_command_line(int argc, char** argv, bool* player_named = nullptr);

// code, when all that was printed reaches standard output; else 1, said on standard error.
// Every command that prints there ends through here.
int with_output_written(int code);

// Appends text to out as a JSON string.
void append_json_string(std::string& out, const char* text);

// --catalogue: every level and difficulty with its title and its task types, each with its
// title and an example made as a run makes it, as JSON on standard output; the exit code.
int run_catalogue(int argc, char** argv);
