// Makes children in a journal as the parents' window stores them, for the real-window tests.
// Usage: make_players JOURNAL NAME,AVATAR,VORLESEN,HILFEN,TON …  (the three settings 1 or 0)
#include <cstdio>
#include <sstream>
#include <string>

#include "journal/store.h"

namespace {

// Each description argument is split at its commas into a player profile and stored in the journal
// before the next one is read, so children ahead of a bad argument have already been passed to
// save_player when the run stops. The exit code is 2 for bad usage or a child with too few fields,
// and 1 when storing fails.
bool parse_child(const std::string& description, PlayerProfile& player) {
    std::istringstream in(description);
    std::string avatar, read_aloud, helps, sound;
    // The last field takes the rest of the text, further commas included; a missing or empty last
    // field fails the whole child.
    if (!std::getline(in, player.name, ',') || !std::getline(in, avatar, ',') || !std::getline(in, read_aloud, ',') ||
        !std::getline(in, helps, ',') || !std::getline(in, sound))
        return false;
    player.avatar = std::stoi(avatar);
    // Exactly "1" switches a setting on; any other text counts as off.
    player.settings = {.read_aloud = read_aloud == "1", .helps = helps == "1", .sound = sound == "1"};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_players JOURNAL NAME,AVATAR,VORLESEN,HILFEN,TON ...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        PlayerProfile player;
        if (!parse_child(argv[i], player)) {
            std::fprintf(stderr, "make_players: not a child: %s\n", argv[i]);
            return 2;
        }
        StoreState state = StoreState::open;
        std::string problem;
        if (!save_player(argv[1], player, state, problem)) {
            std::fprintf(stderr, "make_players: %s: %s\n", argv[i], problem.c_str());
            return 1;
        }
    }
    return 0;
}
