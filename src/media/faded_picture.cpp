// The run's picture drawn faded into the main area: strongest at the top, fading to white
// towards the bottom. It is the same picture with the same fade for the whole run, so it is
// made once into a copy of the area's size, and every pick after that copies it back.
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

// The faded picture as it covers the main area, pixels 0xffRRGGBB row after row, and what it
// was made of; made is false until then and after the picture planes were given another picture.
// A cache of what the picture planes hold, which no other file reads.
struct FadedCopy {
    bool made = false;
    int picture_width = 0;
    int picture_height = 0;
    int width = 0;                    // the main area's size when it was made
    int height = 0;
    std::vector<unsigned> pixels;
};
FadedCopy copy;

void make_faded_copy(int w, int h) {
    const int area_w = game.main_area_width;
    const int area_h = game.main_area_height;
    // The pixels' room is kept from run to run: only a new area size asks for more.
    copy.made = true;
    copy.picture_width = w;
    copy.picture_height = h;
    copy.width = area_w;
    copy.height = area_h;
    copy.pixels.resize(static_cast<size_t>(area_w) * static_cast<size_t>(area_h));
    // Scaled to cover the whole area from its top-left corner; the excess is cut off. White
    // outside the picture and outside the planes, whatever size the picture claims.
    const double s = std::min(static_cast<double>(w) / area_w, static_cast<double>(h) / area_h);
    const std::vector<int> columns = scaled_positions(area_w, s, std::min(w, plane_columns));
    const std::vector<int> rows = scaled_positions(area_h, s, std::min(h, plane_rows));
    const PlanarImage& planes = game.picture_planes;
    const unsigned white = 0xff000000u | palette::white;
    FadedBytes fade;
    unsigned* out = copy.pixels.data();
    for (int j = 0; j < area_h; ++j) {
        const int py = rows[static_cast<size_t>(j)];
        if (py >= 0) fade_row(fade, j);
        for (int i = 0; i < area_w; ++i) {
            const int px = columns[static_cast<size_t>(i)];
            *out++ = px < 0 || py < 0 ? white
                                      : 0xff000000u | static_cast<unsigned>(rgb(fade[planes.red[px][py]],
                                                                                 fade[planes.green[px][py]],
                                                                                 fade[planes.blue[px][py]]));
        }
    }
}

bool copy_fits(int w, int h) {
    return copy.made && copy.picture_width == w && copy.picture_height == h &&
           copy.width == game.main_area_width && copy.height == game.main_area_height;
}

}  // namespace

void draw_faded_picture(int x, int y, int w, int h) {
    select_area(game.main_area);
    if (game.main_area_width <= 0 || game.main_area_height <= 0) return;
    if (!copy_fits(w, h)) make_faded_copy(w, h);
    put_pixel_rows(x, y, copy.width, copy.height, copy.pixels.data());
}

void forget_faded_picture() { copy.made = false; }
