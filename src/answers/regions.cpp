// A part of the main area kept aside in the avatar planes while an answer is awaited, and put
// back.
#include <algorithm>

#include "answers/answers.h"
#include "shell/game_state.h"

namespace {

// The part of columns x1..x2, rows y1..y2 that lies inside the planes.
struct PlaneSpan {
    int x_first, x_last, y_first, y_last;
};

PlaneSpan plane_span(int x1, int x2, int y1, int y2) {
    return {std::max(x1, 0), std::min(x2, plane_columns - 1), std::max(y1, 0),
            std::min(y2, plane_rows - 1)};
}

}  // namespace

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
