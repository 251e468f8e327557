// The program entry: the command line first; then, when the journal holds players and none was
// named, "Wer spielt heute?"; then the game in its window.
#include <vector>

#include "cli/cli.h"
#include "parents/chooser.h"
#include "run/journal.h"
#include "shell/shell.h"
#include "state/game_state.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    // No file the program writes may replace the journal, whether it is opened this time or not.
    guard_database_file(journal_file().c_str());
    bool player_named = false;
    const int handled = handle_command_line(argc, argv, &player_named);
    if (handled >= 0) return handled;
    std::vector<PlayerProfile> players;
    if (!player_named && players_to_choose(players)) {
        const ChooserChoice choice = run_chooser(argc, argv, players, game.read_aloud == 1);
        if (choice.kind == ChooserChoice::closed) return 0;
        apply_choice(choice);
    }
    return run_window_program(argc, argv, game_main);
}
