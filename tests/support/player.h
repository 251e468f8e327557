// A scripted player for whole sessions: it presses START with chosen settings, answers every
// pick through the window (the box holding the solution, another box, or Escape) and closes the
// program when its runs are over.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class Answer { right, wrong, escape };

// Posts the input that answers the pick now awaited for task game.task_no: a click into the
// box that holds the solution (right) or into one that does not (wrong), or Escape. A two-value
// task is answered in the first row first, or the second when asked.
void post_answer(Answer answer, bool second_row_first = false);

struct PlayerSession {
    int level = 1;
    int difficulty = 1;
    int task_count = 12;
    int runs = 1;                              // START is pressed this often
    std::vector<Answer> answers;               // one per pick, in order; then `rest`
    Answer rest = Answer::right;
    bool second_row_first = false;             // two-value tasks: the second row is picked first
    std::function<void()> before_start;        // after start-up (controls exist), before START
    std::function<void()> before_pick;         // the previous task's status is drawn by now
    std::function<void()> after_run;           // the run has printed its last line

    int picks = 0;                             // picks answered so far
    int runs_done = 0;
};

// One run of task_count tasks at that level and difficulty with the sound off (as TON leaves it),
// every pick answered right unless answers or rest say otherwise.
PlayerSession silent_run(int level, int difficulty, int task_count);

// Back to the all-zero GameState of program start (tests share the one global record).
void reset_game();

// Installs the player as the idle hook and runs game_main to its end.
void play_session(PlayerSession& session);

// What the terminal says after a run and at start while the main screen waits, for the level and
// difficulty the controls show, with the catalogue's own title of that cell.
std::string waiting_hint(int level, int difficulty);
