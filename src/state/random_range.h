// The one random value of the game's notation a = m..n, used by the tasks and by the figures
// that choose their own sizes.
#pragma once

#include "toolkit/toolkit.h"

// m..n inclusive: m + rand() % (n − m + 1).
inline int random_in(int m, int n) { return m + game_rand() % (n - m + 1); }
