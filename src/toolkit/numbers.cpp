// Colours, rounding and the game's own random generator with its script of preset values.
#include "toolkit/internal.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants); game_rand takes its top 15
// bits, the best-mixed ones.
uint64_t generator_state = 1;
std::deque<int> scripted_values;

uint64_t mixed_seed(uint64_t value) {
    // splitmix64 finaliser: nearby clock readings give unrelated sequences
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Scripted values come from outside (tests, the preview's --random); folding them into
// 0..32767 keeps every "rand() % n" of the game a valid index.
int folded_into_range(int value) {
    return ((value % 32768) + 32768) % 32768;
}

}  // namespace

int nearest_whole(double x) {
    if (std::isnan(x)) return 0;
    const double rounded = std::round(x);  // halves away from zero
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

int game_rand() {
    if (!scripted_values.empty()) {
        const int value = scripted_values.front();
        scripted_values.pop_front();
        return value;
    }
    generator_state = generator_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>(generator_state >> 49);
}

void seed_random() {
    const double milliseconds = std::floor(clock_now() * 1000.0);
    generator_state = mixed_seed(static_cast<uint64_t>(static_cast<int64_t>(milliseconds)));
}

void seed_random_from(unsigned seed) {
    generator_state = mixed_seed(seed);
}

void preset_random_values(const int* values, int count) {
    scripted_values.clear();
    for (int i = 0; values && i < count; ++i) scripted_values.push_back(folded_into_range(values[i]));
}

void script_random(const std::vector<int>& values) {
    preset_random_values(values.data(), static_cast<int>(values.size()));
}

int scripted_random_left() {
    return static_cast<int>(scripted_values.size());
}

void reset_random() {
    scripted_values.clear();
    generator_state = mixed_seed(0);
}
