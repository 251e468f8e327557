// What every level file of the catalogue shares: the one draw and the usual fix-ups.
#pragma once

#include "state/random_draw.h"

// Exchanges a and b when b is the larger, so the larger number is printed first.
inline void larger_first(int& a, int& b) {
    if (b > a) {
        const int larger = b;
        b = a;
        a = larger;
    }
}

// m..n, drawn again while it is not below limit, so the second number stays the smaller one.
// The range must hold a value below limit.
inline int draw_below(int m, int n, int limit) {
    int value = draw(m, n);
    while (value >= limit) value = draw(m, n);
    return value;
}
