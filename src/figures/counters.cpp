// The counters figure of the first sums and differences.
#include "figures/figures.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

constexpr int counter_radius = 10;
constexpr int first_row_y = 100;
constexpr int second_row_y = 150;

}  // namespace

void draw_counter_rows(int count, int n, int kind) {
    select_area(game.main_area);
    if (kind == 1 || kind == 2)
        for (int i = 1; i <= count; ++i)
            fill_disc(30 * i + 20, first_row_y, counter_radius, palette::blue);
    if (kind == 1)  // the added group follows in the same row, 30 pixels apart
        for (int i = count + 1; i <= count + n; ++i)
            fill_disc(30 * i + 50, first_row_y, counter_radius, rgb(0, 255, 255));
    if (kind == 2)  // the taken-away group in a second row
        for (int i = 1; i <= n; ++i)
            fill_disc(30 * i + 20, second_row_y, counter_radius, rgb(255, 100, 0));
    show_area(game.main_area);
}
