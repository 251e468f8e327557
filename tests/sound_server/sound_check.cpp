// Plays every file named on the command line through the game's real sound player, one after
// another, each for a moment, and fails when one call keeps the program from going on: a
// player stalled on a broken file would freeze the whole game.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    start_headless(argc, argv);
    using clock = std::chrono::steady_clock;
    int slow = 0;
    for (int i = 1; i < argc; ++i) {
        const clock::time_point begin = clock::now();
        play_sound(argv[i]);
        wait_seconds(0.05);
        const double seconds = std::chrono::duration<double>(clock::now() - begin).count();
        if (seconds > 2.0) {
            std::fprintf(stderr, "sound check: %s held the program for %.1f s\n", argv[i], seconds);
            ++slow;
        }
    }
    std::printf("sound check: %d files played, %d held the program\n", argc - 1, slow);
    std::fflush(stdout);
    // Told before the end, which the player may cut short when the sound system hangs.
    if (slow > 0) std::_Exit(1);
    stop_headless();
    return 0;
}
