// The BMP header: where the rows start, the size, depth and compression of a BMP file, read
// before any decoder sees the file, and a clipped copy of a large uncompressed one.
#include "toolkit/bmp_reader.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

uint32_t little_endian(const QByteArray& bytes, int at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void put_little_endian(QByteArray& bytes, int at, int size, uint32_t value) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

int64_t row_bytes(int64_t width, int bits_per_pixel) {
    return (width * bits_per_pixel + 31) / 32 * 4;
}

}  // namespace

bool read_bmp_layout(QFile& file, BmpLayout& layout) {
    if (!file.seek(0)) return false;
    const QByteArray head = file.peek(26);
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return false;
    layout.file_size = file.size();
    layout.pixel_offset = little_endian(head, 10, 4);
    layout.header_size = little_endian(head, 14, 4);
    if (layout.header_size == 12) {
        layout.width = little_endian(head, 18, 2);
        layout.height = little_endian(head, 20, 2);
        layout.bits_per_pixel = static_cast<int>(little_endian(head, 24, 2));
        return true;
    }
    const QByteArray info = file.peek(34);
    if (layout.header_size < 40 || info.size() < 34) return false;
    layout.width = static_cast<int32_t>(little_endian(info, 18, 4));
    const int64_t height = static_cast<int32_t>(little_endian(info, 22, 4));
    layout.top_down = height < 0;
    layout.height = std::abs(height);  // 64 bit: the most negative height has a magnitude too
    layout.bits_per_pixel = static_cast<int>(little_endian(info, 28, 2));
    layout.compression = little_endian(info, 30, 4);
    return true;
}

bool rows_uncompressed(const BmpLayout& layout) {
    return layout.compression == 0 || layout.compression == 3 || layout.compression == 6;
}

// Truncated rows would be decoded as black without complaint; such a file counts as corrupt.
bool rows_complete(const BmpLayout& layout) {
    if (!rows_uncompressed(layout)) return true;  // the decoder judges compressed rows itself
    // Divided rather than multiplied: a forged width and height overflow even 64 bits.
    const int64_t stride = row_bytes(layout.width, layout.bits_per_pixel);
    const int64_t room = layout.file_size - layout.pixel_offset;
    return stride > 0 && room >= 0 && layout.height <= room / stride;
}

// The top-left columns × rows of an uncompressed BMP as a BMP file of its own, read row by row.
QByteArray clipped_bmp(QFile& file, const BmpLayout& layout, int columns, int rows) {
    if (!file.seek(0)) return {};
    QByteArray bmp = file.read(layout.pixel_offset);
    if (bmp.size() != layout.pixel_offset) return {};
    const int64_t old_stride = row_bytes(layout.width, layout.bits_per_pixel);
    const int64_t new_stride = row_bytes(columns, layout.bits_per_pixel);
    // Bottom-up files keep the picture's top rows at their end.
    const int64_t first_row = layout.top_down ? 0 : layout.height - rows;
    for (int r = 0; r < rows; ++r) {
        if (!file.seek(layout.pixel_offset + (first_row + r) * old_stride)) return {};
        const QByteArray row = file.read(new_stride);
        if (row.size() != new_stride) return {};
        bmp += row;
    }
    put_little_endian(bmp, 2, 4, static_cast<uint32_t>(bmp.size()));
    if (layout.header_size == 12) {
        put_little_endian(bmp, 18, 2, static_cast<uint32_t>(columns));
        put_little_endian(bmp, 20, 2, static_cast<uint32_t>(rows));
    } else {
        put_little_endian(bmp, 18, 4, static_cast<uint32_t>(columns));
        put_little_endian(bmp, 22, 4, static_cast<uint32_t>(layout.top_down ? -rows : rows));
        put_little_endian(bmp, 34, 4, static_cast<uint32_t>(new_stride * rows));
    }
    return bmp;
}

bool layout_plausible(const BmpLayout& layout) {
    constexpr int depths[] = {1, 4, 8, 16, 24, 32};
    return layout.width > 0 && layout.height > 0 && layout.pixel_offset >= 14 + layout.header_size &&
           std::find(std::begin(depths), std::end(depths), layout.bits_per_pixel) != std::end(depths);
}
