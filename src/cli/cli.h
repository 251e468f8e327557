// The command line: --help, --version, --data, --preview.
#pragma once

// Returns the exit code when the command line is handled here (help, version, preview, an
// error), or -1 when the game should start.
int handle_command_line(int argc, char** argv);

// What start-up and START set before a run, without a window: tables, planes, fonts, the main
// area, and the level and difficulty of task_id. The preview and the worksheet start here.
void prepare_program(int task_id);
