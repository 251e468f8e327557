// The run's picture drawn faded into the main area: strongest at the top, fading to white
// towards the bottom.
#include <algorithm>

#include "media/media.h"
#include "shell/game_state.h"
#include "shell/palette.h"

namespace {

// Mixes a colour byte with white in the proportion row : (1400 − row).
int faded(int c, int row) {
    return static_cast<int>((c - 255) * (1.0 / 1400) * row + 255);
}

// The colour of area pixel (i, j) when the picture is scaled by s; white outside the picture
// and outside the planes, whatever size the picture claims.
int faded_pixel(int i, int j, double s, int w, int h) {
    const int px = static_cast<int>(i * s);
    const int py = static_cast<int>(j * s);
    const int readable_w = std::min(w, plane_columns);
    const int readable_h = std::min(h, plane_rows);
    if (px < 0 || py < 0 || px >= readable_w || py >= readable_h) return palette::white;
    const PlanarImage& planes = game.picture_planes;
    return rgb(faded(planes.red[px][py], j), faded(planes.green[px][py], j),
               faded(planes.blue[px][py], j));
}

}  // namespace

void draw_faded_picture(int x, int y, int w, int h) {
    select_area(game.main_area);
    const int area_w = game.main_area_width;
    const int area_h = game.main_area_height;
    if (area_w <= 0 || area_h <= 0) return;
    // Scaled to cover the whole area from its top-left corner; the excess is cut off.
    const double s = std::min(static_cast<double>(w) / area_w, static_cast<double>(h) / area_h);
    for (int i = 0; i < area_w; ++i)
        for (int j = 0; j < area_h; ++j) set_pixel(x + i, y + j, faded_pixel(i, j, s, w, h));
}
