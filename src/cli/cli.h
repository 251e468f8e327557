// The command line: --help, --version, --data, --preview.
#pragma once

// Returns the exit code when the command line is handled here (help, version, preview, an
// error), or -1 when the game should start.
int handle_command_line(int argc, char** argv);
