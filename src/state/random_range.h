// The one random value of the game's notation a = m..n, used by the tasks and by the figures
// that choose their own sizes.
#pragma once

#include "toolkit/toolkit.h"

// m..n inclusive: m + rand() % (n − m + 1).
inline int random_in(int m, int n) { return m + game_rand() % (n - m + 1); }

// A seed of 30 random bits for a sheet or an example to be made again from: two values, the
// first one the high bits.
inline unsigned random_seed() {
    const unsigned high = static_cast<unsigned>(game_rand());
    const unsigned low = static_cast<unsigned>(game_rand());
    return high << 15 | low;
}
