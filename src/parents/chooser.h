// "Wer spielt heute?": before the game's window, the child who plays picks itself (or plays
// without a name) when the journal holds players and the command line named none.
#pragma once

#include <vector>

#include "journal/store.h"

struct ChooserChoice {
    enum Kind { child, no_name, closed };
    Kind kind = closed;                // closed: the chooser was shut, the game does not start
    PlayerProfile player;              // the child chosen (kind child)
};

// The journal's players to choose from, by name; false when the journal file is missing, cannot
// be read or holds none (the game then starts as it always does, and no file is made).
bool players_to_choose(std::vector<PlayerProfile>& players);

// Shows the chooser in a Qt application of its own, which is gone again when this returns, so
// the game's window can make its own. every_name_spoken: Vorlesen asked for on the command line.
ChooserChoice run_chooser(int argc, char** argv, const std::vector<PlayerProfile>& players,
                          bool every_name_spoken);

// The chosen child's Vorlesen, Hilfen and TON for the game, and its journal kept as --spieler
// keeps it. A setting the command line switched on stays on. No name: the game as it is.
void apply_choice(const ChooserChoice& choice);
