// The player's journal: kept only for a player named on the command line (--spieler), in one
// database per user account; every task is written as it is judged.
#pragma once

#include <string>

#include "journal/records.h"   // valid_player_name

// $XDG_DATA_HOME/zifflor/journal.sqlite (~/.local/share/zifflor/ by default); "" when unknown.
std::string journal_file();
// Why journal_file() is "", as the game and the report say it.
extern const char* const journal_file_unknown;
// The local time as the journal keeps it, "YYYY-MM-DD HH:MM:SS".
std::string journal_now();

// Before the window opens: the player whose journal the game keeps (null: none).
void keep_journal_for(const char* player);
// At start-up, once the terminal exists: greets the player and opens the journal; says once in
// the terminal when it cannot be kept, and the game plays on without it.
void open_journal();
void close_journal();                   // at the end of the game; the player stays named
bool journal_kept();                    // a player is named and the journal is being written

// The run loop's steps: once the pick is taken (the question as the task printed it, the counts as
// they were before the pick), and after the run's end.
void journal_task_judged(const std::string& question, int right_before, int wrong_before);
void journal_run_ends();
