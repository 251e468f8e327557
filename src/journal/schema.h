// The journal's schema and how its file is opened: made when new, a file of the first schema
// brought up to date in one transaction, anything else checked before it is read or written.
#pragma once

#include "journal/records.h"

constexpr int journal_version = 2;
// The parents' window waits this long for the game's write of a task, which takes a few
// milliseconds; a lock held longer belongs to another program.
constexpr int window_wait_ms = 3000;

// For writing, without a transaction open; the tables made or brought up to date. Null with the
// state when it may not be written.
Database* open_journal_for_writing(const char* path, int busy_wait_ms, StoreState& state);
// The same with a write transaction begun, for one change of the parents' window.
Database* begin_journal_change(const char* path, StoreState& state);
// For reading, inside a read transaction; version is the file's schema (0: empty). A file that
// does not exist is cannot_open.
Database* open_journal_for_reading(const char* path, StoreState& state, int& version,
                                   DatabaseCheck depth = DatabaseCheck::every_page);
// Ends the change (committed when state is open, rolled back otherwise) or the reading, and
// closes the file; the state after it.
StoreState end_journal_change(Database* db, StoreState state);
void end_journal_reading(Database* db);

// No file of that name yet: a journal without players, which is no fault.
bool journal_missing(const char* path);
// For reading a journal that may not hold anything yet: null, with the state open, for a file
// that does not exist or is empty; null with its state for one that cannot be read.
Database* open_stored_journal(const char* path, StoreState& state, int& version,
                              DatabaseCheck depth = DatabaseCheck::every_page);

// What a file of the first schema lacks, as columns a query reads in their place.
const char* player_columns(int version);   // avatar, picture, read_aloud, helps, sound
const char* answer_column(int version);    // the answer given of a task read as t
