// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "cli/cli.h"

int handle_command_line(int, char**) { return -1; }
