// A child's picture: one of the game's avatar faces, or a picture file of the parent's own,
// scaled to the avatar's size and kept as PNG bytes.
#pragma once

#include <string>

class QPixmap;
class QString;

constexpr int avatar_picture_width = 132;
constexpr int avatar_picture_height = 162;
constexpr int last_avatar_face = 100;
constexpr long long largest_picture_file = 20LL * 1024 * 1024;   // bytes
constexpr int largest_picture_side = 10000;                        // pixels
constexpr long long most_picture_pixels = 50'000'000;             // well below what decoding may take

// avatar/videob_N.bmp of the data folder; null when it is missing.
QPixmap avatar_pixmap(int face);
QPixmap png_pixmap(const std::string& png);
// The file as the avatar-sized PNG; false with one German line when it is not a regular file,
// too large, or no picture. Never waits on a pipe.
bool read_picture_file(const QString& path, std::string& png, QString& problem);
