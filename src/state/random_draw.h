// The one random draw of the game's notation a = m..n, used by the tasks and by the figures
// that draw their own sizes.
#pragma once

#include "toolkit/toolkit.h"

// m..n inclusive: m + rand() % (n − m + 1).
inline int draw(int m, int n) { return m + game_rand() % (n - m + 1); }
