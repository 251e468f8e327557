// The first task of a real training run, played in this program with scripted draws: what the
// preview, the catalogue's examples and the task-selection editor's examples are held against.
#pragma once

#include <string>
#include <vector>

// The text the run printed for its first task of type id, whose draws (after the choice of the
// task type) are these: after the run's opening lines, up to its pick.
std::string first_task_of_a_run(int id, const std::vector<int>& draws);

// The first count values the game's generator gives when it starts from seed.
std::vector<int> draws_from_seed(unsigned seed, int count);
