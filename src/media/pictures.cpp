// Reward pictures, the champion picture, the avatar and the logo: read into the picture planes,
// then drawn into their areas pixel by pixel, row after row.
#include "media/media.h"
#include "state/game_state.h"

#include <algorithm>
#include <vector>

namespace {

// A picture is stored only as far as the planes reach, and its stored size says so, so no
// drawing ever reads past a plane. A size of -1 (nothing loaded) stays -1.
int stored_columns(int width) { return std::min(width, plane_columns); }
int stored_rows(int height) { return std::min(height, plane_rows); }

int planes_colour(const PlanarImage& planes, int x, int y) {
    return rgb(planes.red[x][y], planes.green[x][y], planes.blue[x][y]);
}

// The part of columns x1..x2, rows y1..y2 that lies inside the planes.
struct PlaneSpan {
    int x_first, x_last, y_first, y_last;
};

PlaneSpan plane_span(int x1, int x2, int y1, int y2) {
    return {std::max(x1, 0), std::min(x2, plane_columns - 1), std::max(y1, 0),
            std::min(y2, plane_rows - 1)};
}

// Draws the planes unscaled at the top left of the current area.
void draw_unscaled(const PlanarImage& planes, int width, int height) {
    draw_planes_part(planes, 0, width - 1, 0, height - 1);
}

// The player's own picture of that number wins in any of the three formats.
bool open_reward_picture(PictureReader& reader, int n) {
    for (const Lookup lookup : {Lookup::user_folder, Lookup::data_folder})
        if (open_picture_in(lookup, reader, "Bilder/videob_%d.bmp", n) ||
            open_picture_in(lookup, reader, "Bilder/videob_%d.jpg", n) ||
            open_picture_in(lookup, reader, "Bilder/videob_%d.png", n))
            return true;
    return false;
}

}  // namespace

namespace {

// The columns x_first..x_last of row y in runs that each lie in one tile, where a plane's bytes
// follow each other: run(x, count, offset of pixel (x, y)).
template <typename Run>
void for_each_tile_run(int x_first, int x_last, int y, Run run) {
    for (int x = x_first; x <= x_last;) {
        const int count = std::min(x_last + 1, (x | (plane_tiles::columns - 1)) + 1) - x;
        run(x, count, plane_tiles::offset(x, y));
        x += count;
    }
}

}  // namespace

// Row after row, straight from and into the drawing target's storage, which is what
// get_pixel and set_pixel read and write: columns beside the target read as -1 (every byte
// 0xff) and are not drawn.
void copy_area_to_planes(PlanarImage& planes, int x1, int x2, int y1, int y2) {
    const PlaneSpan span = plane_span(x1, x2, y1, y2);
    for (int y = span.y_first; y <= span.y_last; ++y) {
        const bool row_in_target = y < pixel_target.height;
        const unsigned* row = row_in_target ? pixel_target.pixels + y * pixel_target.stride : nullptr;
        for_each_tile_run(span.x_first, span.x_last, y, [&](int x, int count, long at) {
            unsigned char* red = planes.red.bytes + at;
            unsigned char* green = planes.green.bytes + at;
            unsigned char* blue = planes.blue.bytes + at;
            const int inside = row_in_target ? std::clamp(static_cast<int>(pixel_target.width) - x, 0, count) : 0;
            for (int k = 0; k < inside; ++k) {
                const unsigned c = row[x + k];
                red[k] = static_cast<unsigned char>(c >> 16);
                green[k] = static_cast<unsigned char>(c >> 8);
                blue[k] = static_cast<unsigned char>(c);
            }
            for (int k = inside; k < count; ++k) red[k] = green[k] = blue[k] = 0xff;
        });
    }
}

void draw_planes_part(const PlanarImage& planes, int x1, int x2, int y1, int y2) {
    PlaneSpan span = plane_span(x1, x2, y1, y2);
    span.x_last = std::min(span.x_last, static_cast<int>(pixel_target.width) - 1);
    span.y_last = std::min(span.y_last, static_cast<int>(pixel_target.height) - 1);
    if (span.x_first > span.x_last || span.y_first > span.y_last) return;
    keep_shown_rows(span.y_first, span.y_last + 1L);
    for (int y = span.y_first; y <= span.y_last; ++y) {
        unsigned* row = pixel_target.pixels + y * pixel_target.stride;
        for_each_tile_run(span.x_first, span.x_last, y, [&](int x, int count, long at) {
            const unsigned char* red = planes.red.bytes + at;
            const unsigned char* green = planes.green.bytes + at;
            const unsigned char* blue = planes.blue.bytes + at;
            for (int k = 0; k < count; ++k)
                row[x + k] = 0xff000000u | static_cast<unsigned>(red[k]) << 16 | static_cast<unsigned>(green[k]) << 8 |
                             blue[k];
        });
    }
}

void store_image_buffer(PlanarImage& planes, int& width, int& height) {
    width = stored_columns(game.image_buffer.width);
    height = stored_rows(game.image_buffer.height);
    store_image_in_planes(game.image_buffer, planes, width, height);
}

int random_picture_number() {
    const int count = game.picture_count == 0 ? 1 : game.picture_count;
    return game_rand() % count + 1;
}

void load_reward_picture(int n) {
    forget_faded_picture();
    PictureReader reader;
    if (!open_reward_picture(reader, n)) {
        print_to("term", "\n!!! NO Frame %d !!!!", n);
        return;
    }
    if (reader.width > plane_columns || reader.height > plane_rows) {
        print_to("term", "\n WARNUNG Bild zu groß  %d/%d  maximal erlaubt 6000/4000 Pixel", reader.width,
                 reader.height);
        wait_seconds(10);
    }
    game.picture_width = stored_columns(reader.width);
    game.picture_height = stored_rows(reader.height);
    move_picture_into_planes(reader, game.picture_planes, game.picture_width, game.picture_height);
}

void load_champion_picture(int n) {
    forget_faded_picture();
    load_image(game.image_buffer, "ausgabegrafik1,load=champion/videob_%d.bmp", n);
    store_image_buffer(game.picture_planes, game.picture_width, game.picture_height);
}

// Scaled so that the picture covers the whole main area; what lies beyond it is cut off at the
// right or the bottom, and small pictures are enlarged.
void draw_picture(int x0, int y0, int w, int h) {
    select_area(game.main_area);
    const int area_width = game.main_area_width;
    const int area_height = game.main_area_height;
    if (w <= 0 || h <= 0 || area_width <= 0 || area_height <= 0) return;
    const double s = std::min(static_cast<double>(w) / area_width, static_cast<double>(h) / area_height);
    const std::vector<int> columns = scaled_positions(area_width, s, std::min(w, plane_columns));
    const std::vector<int> rows = scaled_positions(area_height, s, std::min(h, plane_rows));
    for (int j = 0; j < area_height; ++j) {
        if (rows[j] < 0) continue;
        for (int i = 0; i < area_width; ++i)
            if (columns[i] >= 0) set_pixel(x0 + i, y0 + j, planes_colour(game.picture_planes, columns[i], rows[j]));
    }
}

std::vector<int> scaled_positions(int count, double s, int limit) {
    std::vector<int> positions(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const int position = static_cast<int>(i * s);
        positions[static_cast<size_t>(i)] = position >= 0 && position < limit ? position : -1;
    }
    return positions;
}

void show_start_picture() {
    select_area(game.main_area);
    load_reward_picture(random_picture_number());
    draw_faded_picture(0, 0, game.picture_width, game.picture_height);
    wait_seconds(1);
    show_area(game.main_area);
}

namespace {

// Copies the loaded buffer into avatar_planes, keeps its stored size in width × height, and
// draws it into the avatar corner.
void show_buffer_in_avatar_area(int& width, int& height) {
    store_image_buffer(game.avatar_planes, width, height);
    select_area(game.avatar_area);
    draw_unscaled(game.avatar_planes, width, height);
    show_area(game.avatar_area);
    select_area(game.main_area);
}

}  // namespace

void show_avatar(double share) {
    select_area(game.avatar_area);
    // Cut toward zero; a share outside any sensible range (or not a number) shows avatar 1.
    const double scaled = share * 100;
    int n = scaled > -1e9 && scaled < 1e9 ? static_cast<int>(scaled) : 0;
    if (n == 0) n = 1;
    load_image(game.image_buffer, "ausgabegrafik4,load=avatar/videob_%d.bmp", n);
    show_buffer_in_avatar_area(game.avatar_width, game.avatar_height);
}

// The logo's size is kept as the picture size, as the start-up screen has always done.
void show_logo() {
    select_area(game.avatar_area);
    load_image(game.image_buffer, "ausgabegrafik4,load=avatar/logo_14.bmp");
    show_buffer_in_avatar_area(game.picture_width, game.picture_height);
}
