// Image files: the BMP image buffer and the picture decoding (BMP, JPEG, PNG). A picture keeps its
// true size, but never more than its top-left plane_columns × plane_rows part is decoded, so a
// forged header cannot make the program allocate more than one picture plane's worth; the BMP
// header itself is read by bmp_reader.cpp.
#include "toolkit/bmp_reader.h"
#include "toolkit/internal.h"
#include "toolkit/keylist.h"
#include "toolkit/toolkit.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------- decoding

enum class Decoding {
    failed,                            // not a picture, or a corrupt one
    size_only,                         // too large to decode within the planes; the size is known
    decoded,
};

// Raises the decoder's allocation limit just enough for the part that is decoded.
struct AllocationLimit {
    int previous = QImageReader::allocationLimit();
    AllocationLimit(int columns, int rows) {
        const int64_t bytes = int64_t{columns} * rows * 8;  // the widest pixel format is 8 bytes
        QImageReader::setAllocationLimit(static_cast<int>(bytes / (1024 * 1024) + 1));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

bool read_within_limit(QImageReader& reader, int columns, int rows, QImage& image) {
    const AllocationLimit limit(columns, rows);
    return reader.read(&image) && !image.isNull();
}

bool is_picture_format(const QByteArray& format) {
    return format == "bmp" || format == "jpeg" || format == "png";
}


// The decoder a picture file's name asks for; empty when the name says none.
QByteArray format_named_by(const QString& path) {
    const QString name = path.toLower();
    if (name.endsWith(QLatin1String(".bmp"))) return "bmp";
    if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".jpeg"))) return "jpeg";
    if (name.endsWith(QLatin1String(".png"))) return "png";
    return {};
}

// A reader with the decoder the file's name asks for alone, so no other decoder is loaded to look
// at the file; when that one cannot read it, the decoder is found from the content as ever.
std::unique_ptr<QImageReader> reader_for(QFile& source, const QString& path, bool bmp_only) {
    const QByteArray named = bmp_only ? QByteArray("bmp") : format_named_by(path);
    if (!named.isEmpty()) {
        auto reader = std::make_unique<QImageReader>(&source, named);
        reader->setAutoDetectImageFormat(false);
        if (reader->canRead()) return reader;
        source.seek(0);
    }
    return std::make_unique<QImageReader>(&source, bmp_only ? QByteArray("bmp") : QByteArray());
}

// Reads the file's true size and decodes at most its top-left part that fits the planes.
Decoding decode_picture(const QString& path, bool bmp_only, QImage& image, QSize& size) {
    QFile source;
    if (!open_regular_file(source, path.toStdString())) return Decoding::failed;
    const std::unique_ptr<QImageReader> reader_made = reader_for(source, path, bmp_only);
    QImageReader& reader = *reader_made;
    // A second handle on the file, so the decoder's own position stays untouched.
    QFile file;
    BmpLayout layout;
    const bool bmp_header =
        open_regular_file(file, path.toStdString()) && read_bmp_layout(file, layout) && layout_plausible(layout);
    const bool decoder_reads =
        reader.canRead() && is_picture_format(reader.format()) && !reader.size().isEmpty();
    // The decoder refuses a BMP header claiming a huge size; the size is still the file's.
    if (!decoder_reads && !bmp_header) return Decoding::failed;
    const bool bmp = decoder_reads ? reader.format() == "bmp" : true;
    size = decoder_reads ? reader.size() : QSize(static_cast<int>(std::min<int64_t>(layout.width, INT_MAX)),
                                                 static_cast<int>(std::min<int64_t>(layout.height, INT_MAX)));
    const bool fits = size.width() <= plane_columns && size.height() <= plane_rows;
    const int columns = std::min(size.width(), plane_columns);
    const int rows = std::min(size.height(), plane_rows);
    const Decoding unreadable = fits ? Decoding::failed : Decoding::size_only;

    if (bmp && bmp_header && !rows_complete(layout)) return unreadable;
    if (fits) {
        if (!decoder_reads) return Decoding::failed;
        return read_within_limit(reader, columns, rows, image) ? Decoding::decoded : Decoding::failed;
    }
    if (decoder_reads && reader.supportsOption(QImageIOHandler::ClipRect)) {
        reader.setClipRect(QRect(0, 0, columns, rows));
        return read_within_limit(reader, columns, rows, image) ? Decoding::decoded : unreadable;
    }
    if (!bmp || !bmp_header || !rows_uncompressed(layout)) return unreadable;
    QByteArray clipped = clipped_bmp(file, layout, columns, rows);
    if (clipped.isEmpty()) return unreadable;
    QBuffer buffer(&clipped);
    buffer.open(QIODevice::ReadOnly);
    QImageReader clipped_reader(&buffer, "bmp");
    return read_within_limit(clipped_reader, columns, rows, image) ? Decoding::decoded : unreadable;
}

// ---------------------------------------------------------------- the records behind the handles

struct LoadedImage {
    QImage image;                      // RGB32; also a drawing target
};
std::vector<std::unique_ptr<LoadedImage>> loaded_images;  // index: buffer id − 1

struct OpenPicture {
    QImage image;                      // ARGB32, the decoded part
    const uint32_t* bits = nullptr;
    size_t stride = 0;                 // pixels per row of storage
    bool opaque = false;               // RGB32: every alpha byte reads as 0xff
    bool in_use = false;               // a reader holds it; a free record is taken again
};
std::vector<std::unique_ptr<OpenPicture>> open_pictures;  // index: reader id − 1


template <typename Record>
Record& record_for(std::vector<std::unique_ptr<Record>>& records, int& id) {
    if (id < 1 || static_cast<size_t>(id) > records.size()) {
        records.push_back(std::make_unique<Record>());
        id = static_cast<int>(records.size());
    }
    return *records[static_cast<size_t>(id) - 1];
}

template <typename Record>
Record* find_record(const std::vector<std::unique_ptr<Record>>& records, int id) {
    if (id < 1 || static_cast<size_t>(id) > records.size()) return nullptr;
    return records[static_cast<size_t>(id) - 1].get();
}

// The reader's own record, or a free one (readers are short-lived locals, so every picture
// loaded would otherwise leave a record behind).
OpenPicture& picture_record_for(PictureReader& reader) {
    if (reader.id >= 1 && static_cast<size_t>(reader.id) <= open_pictures.size())
        return *open_pictures[static_cast<size_t>(reader.id) - 1];
    for (size_t i = 0; i < open_pictures.size(); ++i)
        if (!open_pictures[i]->in_use) {
            reader.id = static_cast<int>(i) + 1;
            return *open_pictures[i];
        }
    return record_for(open_pictures, reader.id);
}

void release_picture_record(PictureReader& reader) {
    if (OpenPicture* record = find_record(open_pictures, reader.id)) *record = OpenPicture{};
    reader.id = 0;
}

}  // namespace

// ---------------------------------------------------------------- image buffer

bool load_image(ImageBuffer& buffer, const char* keys, ...) {
    va_list args;
    va_start(args, keys);
    const KeyList list = parse_key_list(format_text(keys, args));
    va_end(args);

    LoadedImage& record = record_for(loaded_images, buffer.id);
    const bool was_target = drawing_target() == &record.image;
    QImage image;
    QSize size;
    const QString path = QString::fromStdString(path_to_read(list.load, Lookup::both_folders));
    const bool loaded = !list.load.empty() && decode_picture(path, true, image, size) == Decoding::decoded;
    record.image = loaded ? std::move(image).convertToFormat(QImage::Format_RGB32) : QImage();
    buffer.width = loaded ? size.width() : -1;
    buffer.height = loaded ? size.height() : -1;
    if (loaded || was_target) set_drawing_target(&record.image);
    return loaded;
}

// Outside the picture (or with nothing loaded): -1, as get_pixel.
int image_pixel(const ImageBuffer& buffer, int x, int y) {
    const LoadedImage* record = find_record(loaded_images, buffer.id);
    if (!record || !record->image.valid(x, y)) return -1;
    const auto* row = reinterpret_cast<const uint32_t*>(record->image.constScanLine(y));
    return static_cast<int>(row[x] & 0xffffffu);
}

// ---------------------------------------------------------------- picture reader

namespace {

bool open_picture_v(Lookup lookup, PictureReader& reader, const char* path_format, va_list args) {
    const std::string path = path_to_read(format_text(path_format, args), lookup);
    if (path.empty()) {  // not in the player's folder: nothing to decode
        release_picture_record(reader);
        reader.width = -1;
        reader.height = -1;
        return false;
    }
    OpenPicture& record = picture_record_for(reader);
    record = OpenPicture{};
    record.in_use = true;
    QImage image;
    QSize size;
    const Decoding result = decode_picture(QString::fromStdString(path), false, image, size);
    if (result == Decoding::failed) {
        release_picture_record(reader);
        reader.width = -1;
        reader.height = -1;
        return false;
    }
    if (result == Decoding::decoded) {
        // RGB32 differs from ARGB32 only in that its alpha bytes need not be set; either is
        // kept as decoded, so a large picture is not held twice.
        record.opaque = image.format() == QImage::Format_RGB32;
        const bool kept = record.opaque || image.format() == QImage::Format_ARGB32;
        record.image = kept ? std::move(image) : std::move(image).convertToFormat(QImage::Format_ARGB32);
        record.bits = reinterpret_cast<const uint32_t*>(record.image.constBits());
        record.stride = static_cast<size_t>(record.image.bytesPerLine()) / sizeof(uint32_t);
    }
    reader.width = size.width();
    reader.height = size.height();
    return true;
}

}  // namespace

bool open_picture(PictureReader& reader, const char* path_format, ...) {
    va_list args;
    va_start(args, path_format);
    const bool opened = open_picture_v(Lookup::both_folders, reader, path_format, args);
    va_end(args);
    return opened;
}

bool open_picture_in(Lookup lookup, PictureReader& reader, const char* path_format, ...) {
    va_list args;
    va_start(args, path_format);
    const bool opened = open_picture_v(lookup, reader, path_format, args);
    va_end(args);
    return opened;
}

unsigned picture_pixel(const PictureReader& reader, int x, int y) {
    const OpenPicture* record = find_record(open_pictures, reader.id);
    if (!record || !record->bits) return 0;
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(record->image.width()) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(record->image.height()))
        return 0;
    const uint32_t pixel = record->bits[static_cast<size_t>(y) * record->stride + static_cast<unsigned>(x)];
    return record->opaque ? pixel | 0xff000000u : pixel;
}

void close_picture(PictureReader& reader) { release_picture_record(reader); }

namespace {

// Hands the whole memory pages among bytes [first, last) back to the system; they read as zero
// afterwards. For a decoded picture whose rows are no longer needed.
void give_up_pages(unsigned char* first, unsigned char* last) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(first) + page - 1) / page * page;
    const uintptr_t to = reinterpret_cast<uintptr_t>(last) / page * page;
    if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// Rows 0..rows − 1 of a picture part decoded_width × decoded_height into the planes, pixels
// beyond that part set to outside. After each tile row of the planes, rows_done(rows stored).
template <typename RowOf, typename RowsDone>
void store_rows(PlanarImage& planes, int columns, int rows, int decoded_width, int decoded_height,
                uint32_t outside, RowOf row_of, RowsDone rows_done) {
    std::vector<uint32_t> padded;
    for (int y = 0; y < rows; ++y) {
        const uint32_t* row = y < decoded_height ? row_of(y) : nullptr;
        if (!row || decoded_width < columns) {
            padded.assign(static_cast<size_t>(columns), outside);
            if (row) std::copy(row, row + std::min(decoded_width, columns), padded.begin());
            row = padded.data();
        }
        store_plane_row(planes, y, row, columns);
        if ((y + 1) % plane_tiles::rows == 0) rows_done(y + 1);
    }
}

}  // namespace

void move_picture_into_planes(PictureReader& reader, PlanarImage& planes, int columns, int rows) {
    OpenPicture* record = find_record(open_pictures, reader.id);
    QImage* image = record && record->bits ? &record->image : nullptr;
    const int width = image ? image->width() : 0;
    const int height = image ? image->height() : 0;
    unsigned char* bits = image ? image->bits() : nullptr;
    const qsizetype row_bytes = image ? image->bytesPerLine() : 0;
    store_rows(
        planes, columns, rows, width, height, 0,
        [&](int y) { return reinterpret_cast<const uint32_t*>(bits + y * row_bytes); },
        [&](int stored) {
            if (bits) give_up_pages(bits, bits + std::min(stored, height) * row_bytes);
        });
    close_picture(reader);
}

void store_image_in_planes(const ImageBuffer& buffer, PlanarImage& planes, int columns, int rows) {
    const LoadedImage* record = find_record(loaded_images, buffer.id);
    const QImage* image = record ? &record->image : nullptr;
    const int width = image ? image->width() : 0;
    const int height = image ? image->height() : 0;
    // image_pixel reads -1 outside the picture: all three bytes 0xff.
    store_rows(planes, columns, rows, width, height, 0xffffffffu,
               [&](int y) { return reinterpret_cast<const uint32_t*>(image->constScanLine(y)); }, [](int) {});
}

int picture_reader_records() { return static_cast<int>(open_pictures.size()); }

void reset_images() {
    loaded_images.clear();
    open_pictures.clear();
}
