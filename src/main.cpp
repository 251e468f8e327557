// The program entry: the command line first, then the game in its window.
#include "cli/cli.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    const int handled = handle_command_line(argc, argv);
    if (handled >= 0) return handled;
    return run_window_program(argc, argv, game_main);
}
