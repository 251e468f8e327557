// The run's picture drawn faded into the main area, and a part of the main area kept aside in
// the avatar planes while an answer is awaited.
#include <algorithm>

#include "answers/answers.h"
#include "shell/game_state.h"

namespace {

int white() { return rgb(255, 255, 255); }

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
    if (px < 0 || py < 0 || px >= readable_w || py >= readable_h) return white();
    const PlanarImage& planes = game.picture_planes;
    return rgb(faded(planes.red[px][py], j), faded(planes.green[px][py], j),
               faded(planes.blue[px][py], j));
}

// The part of columns x1..x2, rows y1..y2 that lies inside the planes.
struct PlaneSpan {
    int x_first, x_last, y_first, y_last;
};

PlaneSpan plane_span(int x1, int x2, int y1, int y2) {
    return {std::max(x1, 0), std::min(x2, plane_columns - 1), std::max(y1, 0),
            std::min(y2, plane_rows - 1)};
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

void save_region(int x1, int x2, int y1, int y2) {
    select_area(game.main_area);
    const PlaneSpan span = plane_span(x1, x2, y1, y2);
    PlanarImage& planes = game.avatar_planes;
    for (int x = span.x_first; x <= span.x_last; ++x)
        for (int y = span.y_first; y <= span.y_last; ++y) {
            const int c = get_pixel(x, y);
            planes.red[x][y] = static_cast<unsigned char>(c >> 16);
            planes.green[x][y] = static_cast<unsigned char>(c >> 8);
            planes.blue[x][y] = static_cast<unsigned char>(c);
        }
}

void restore_region(int x1, int x2, int y1, int y2) {
    select_area(game.main_area);
    const PlaneSpan span = plane_span(x1, x2 - 1, y1, y2 - 1);
    const PlanarImage& planes = game.avatar_planes;
    for (int x = span.x_first; x <= span.x_last; ++x)
        for (int y = span.y_first; y <= span.y_last; ++y)
            set_pixel(x, y, rgb(planes.red[x][y], planes.green[x][y], planes.blue[x][y]));
    show_area(game.main_area);
}
