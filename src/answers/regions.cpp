// A part of the main area kept aside in the avatar planes while an answer is awaited, and put
// back.
#include "answers/answers.h"
#include "media/media.h"
#include "state/game_state.h"

void save_region(int x1, int x2, int y1, int y2) {
    select_area(game.main_area);
    copy_area_to_planes(game.avatar_planes, x1, x2, y1, y2);
}

// Columns x1..x2 − 1 and rows y1..y2 − 1: one less than save_region takes.
void restore_region(int x1, int x2, int y1, int y2) {
    select_area(game.main_area);
    draw_planes_part(game.avatar_planes, x1, x2 - 1, y1, y2 - 1);
    show_area(game.main_area);
}
