// The journal as the parents' window, the player chooser and the report read and change it:
// players with their picture and settings, their runs and tasks, the class table, and another
// journal merged in. Every call opens the file named, does its work in one transaction and closes
// it again, so the game and the parents' window may hold the same journal at once; a file that is
// locked, read-only, damaged, foreign or newer is left exactly as it is and named by its state.
// A journal that does not exist yet reads as one without players; the first change makes it.
#pragma once

#include <string>
#include <vector>

#include "journal/records.h"

// What a player's journal sets for the game when the child is chosen.
struct PlayerSettings {
    bool read_aloud = false;          // Vorlesen
    bool helps = false;               // Hilfen: the hint line, type names in the editor, the framed box
    bool sound = true;                // TON
};

struct PlayerProfile {
    long long id = 0;                 // 0: not stored yet
    std::string name;                 // 1–40 characters (valid_player_name)
    int avatar = 0;                   // one of the game's avatar faces 1..100; 0: none
    std::string picture_png;          // a picture of the parent's own, as PNG bytes; "" for none
    PlayerSettings settings;
};

// Every player, by name (compared as text).
StoreState read_players(const char* path, std::vector<PlayerProfile>& players);
// Stores a new player (id 0; its id is set) or changes a stored one's name, picture and settings.
// False with one German line in problem when refused (an invalid name, a name already taken, an
// unknown id) or when the file could not be written (state says why).
bool save_player(const char* path, PlayerProfile& player, StoreState& state, std::string& problem);
// What removing a player deletes, for the question asked first.
StoreState count_player_records(const char* path, long long player, int& runs, int& tasks);
// The player with all its runs and tasks, in one transaction.
StoreState remove_player(const char* path, long long player);

// One line of the class table.
struct ClassRow {
    long long player = 0;
    std::string name;
    int tasks = 0;
    int right = 0;
    int wrong = 0;
    int skipped = 0;
    std::string last_played;          // "YYYY-MM-DD HH:MM:SS"; "" when never
    int weakest_level = 0;            // the cell with the smallest share right (0: none played)
    int weakest_difficulty = 0;
    int weakest_tasks = 0;
    int weakest_right = 0;
};
StoreState read_class_table(const char* path, std::vector<ClassRow>& rows);

// Another journal (a second PC's) merged in: its players added, never overwriting one; a player
// of the same name gets the runs whose start it does not hold yet, each with its tasks.
struct MergeCounts {
    int players_added = 0;
    int players_merged = 0;
    int runs_added = 0;
    int runs_already_there = 0;
    int tasks_added = 0;
};
// state: the journal merged into; from_state: the one read. True when both were open and the
// merge committed; nothing changes otherwise.
bool merge_journal(const char* path, const char* from_path, MergeCounts& counts, StoreState& state,
                   StoreState& from_state);

// One German line for a state other than open ("Das Tagebuch ist gesperrt …").
const char* store_state_text(StoreState state);
