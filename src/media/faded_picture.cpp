// The run's picture drawn faded into the main area: strongest at the top, fading to white
// towards the bottom.
#include <algorithm>
#include <array>
#include <vector>

#include "media/media.h"
#include "state/game_state.h"
#include "state/palette.h"

namespace {

// Mixes a colour byte with white in the proportion row : (1400 − row).
int faded(int c, int row) {
    return static_cast<int>((c - 255) * (1.0 / 1400) * row + 255);
}

// Every colour byte as it is faded in one row: the same for each pixel of the row.
using FadedBytes = std::array<int, 256>;
void fade_row(FadedBytes& bytes, int row) {
    for (int c = 0; c < 256; ++c) bytes[static_cast<size_t>(c)] = faded(c, row);
}

}  // namespace

void draw_faded_picture(int x, int y, int w, int h) {
    select_area(game.main_area);
    const int area_w = game.main_area_width;
    const int area_h = game.main_area_height;
    if (area_w <= 0 || area_h <= 0) return;
    // Scaled to cover the whole area from its top-left corner; the excess is cut off. White
    // outside the picture and outside the planes, whatever size the picture claims.
    const double s = std::min(static_cast<double>(w) / area_w, static_cast<double>(h) / area_h);
    const std::vector<int> columns = scaled_positions(area_w, s, std::min(w, plane_columns));
    const std::vector<int> rows = scaled_positions(area_h, s, std::min(h, plane_rows));
    const PlanarImage& planes = game.picture_planes;
    FadedBytes fade;
    for (int j = 0; j < area_h; ++j) {
        const int py = rows[static_cast<size_t>(j)];
        if (py >= 0) fade_row(fade, j);
        for (int i = 0; i < area_w; ++i) {
            const int px = columns[static_cast<size_t>(i)];
            const int colour = px < 0 || py < 0 ? palette::white
                                                : rgb(fade[planes.red[px][py]], fade[planes.green[px][py]],
                                                      fade[planes.blue[px][py]]);
            set_pixel(x + i, y + j, colour);
        }
    }
}
