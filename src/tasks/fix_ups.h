// What every level file of the catalogue shares: the one random value m..n and the usual fix-ups.
#pragma once

#include "state/random_range.h"

// Exchanges a and b when b is the larger, so the larger number is printed first.
inline void larger_first(int& a, int& b) {
    if (b > a) {
        const int larger = b;
        b = a;
        a = larger;
    }
}

// m..n, chosen again while it is not below limit, so the second number stays the smaller one.
// The range must hold a value below limit.
inline int random_below(int m, int n, int limit) {
    int value = random_in(m, n);
    while (value >= limit) value = random_in(m, n);
    return value;
}
