// The BMP reader of the toolkit's picture decoding (images.cpp). Never included by game code.
#pragma once

#include <cstdint>

class QByteArray;
class QFile;

struct BmpLayout {
    int64_t file_size = 0;
    int64_t pixel_offset = 0;          // where the rows start
    int64_t header_size = 0;           // 12 (OS/2) or 40 and more; a file may say up to 2^32 - 1
    int64_t width = 0;
    int64_t height = 0;                // rows, always positive
    bool top_down = false;
    int bits_per_pixel = 0;
    uint32_t compression = 0;
};

// Reads the header at the start of file; false when it is no BMP or too short to say.
bool read_bmp_layout(QFile& file, BmpLayout& layout);
// A width, height, depth and row offset a decoder could read.
bool layout_plausible(const BmpLayout& layout);
bool rows_uncompressed(const BmpLayout& layout);
// Truncated rows would be decoded as black without complaint; such a file counts as corrupt.
bool rows_complete(const BmpLayout& layout);
// The top-left columns × rows of an uncompressed BMP as a BMP file of its own, read row by row.
QByteArray clipped_bmp(QFile& file, const BmpLayout& layout, int columns, int rows);
