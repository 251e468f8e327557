/*
 * Reads pictures back through two paths: load_image, which fills an ImageBuffer and makes it the
 * drawing target, and open_picture, which fills a PictureReader that is queried pixel by pixel.
 * Test pictures colour each pixel by its position, so a shifted, mirrored or swapped pixel shows
 * up as a wrong colour. The two paths report a pixel that is not there differently: image_pixel
 * gives -1 beside plain RGB values, picture_pixel gives 0 beside ARGB values whose opaque pixels
 * carry alpha 0xff. The files lie in the common temporary folder and are not deleted here, so a
 * name written by one test stays visible to the others.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <string>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

// The names given for missing files, such as missing.bmp, must not be used for writing by any
// test, or the cases that rely on their absence fail.
std::string temp_path(const std::string& name) {
    return ::testing::TempDir() + "zifflor_images_" + name;
}

// A picture whose pixel (x, y) tells where it is: red x, green y, blue 0x40.
QImage coordinate_picture(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    // Coordinates wrap at 256 because a channel holds 8 bits: column 5999 gets red 5999 - 23 * 256
    // = 111.
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, 0x40));
    return image;
}

// The colour without alpha, which is how image_pixel reports it: (17, 9) gives 0x110940. For
// picture_pixel the tests add 0xff000000.
unsigned expected_colour(int x, int y) {
    return static_cast<unsigned>(((x & 0xff) << 16) | ((y & 0xff) << 8) | 0x40);
}

std::string saved(const QImage& image, const std::string& name, const char* format) {
    const std::string path = temp_path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(path), format)) << name;
    return path;
}

QByteArray file_bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

std::string written(const QByteArray& bytes, const std::string& name) {
    const std::string path = temp_path(name);
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// BMP fields are little-endian, so the lowest byte goes first: 54 is written as 36 00 00 00 in
// hex. The array must already reach at + 3.
void put32(QByteArray& bytes, int at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Only the 54-byte header of a 24-bit BMP that claims width × height, and a few pixel bytes.
QByteArray forged_bmp_header(int width, int height) {
    // The filler is not zero, so each header field has to be set below, even those whose value is
    // 0. The 54 bytes are a 14-byte file header and a 40-byte info header.
    QByteArray bytes(54 + 64, '\x7f');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    put32(bytes, 6, 0);
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<uint32_t>(width));
    put32(bytes, 22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[27] = 0;
    bytes[28] = 24;
    bytes[29] = 0;
    // Clears the remaining fields from 30 to 53. The first of them is the compression, where 0
    // means plain uncompressed rows.
    for (int at = 30; at < 54; at += 4) put32(bytes, at, 0);
    return bytes;
}

// A 24-bit BMP with the 12-byte OS/2 header, whose pixel (x, y) is expected_colour(x, y). Its
// width and height lie in 16-bit fields of their own; rows run bottom-up, padded to 4 bytes.
QByteArray os2_bmp(int width, int height) {
    // Rounds a row up to a multiple of 4: width 3 needs 9 bytes and takes (9 + 3) / 4 * 4 = 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    // Pixels start at 26, after the 14-byte file header and the 12-byte OS/2 one. The zero fill
    // supplies the row padding and the high bytes of the fields set by a single byte below.
    QByteArray bytes(26 + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    put32(bytes, 10, 26);
    put32(bytes, 14, 12);
    // One byte is written per dimension and the high bytes at 19 and 21 stay 0, so the sizes must
    // stay below 256.
    bytes[18] = static_cast<char>(width);
    bytes[20] = static_cast<char>(height);
    bytes[22] = 1;
    bytes[24] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned colour = expected_colour(x, y);
            // The top row is stored last: in a 3 × 2 picture, pixel (1, 0) starts at 26 + 1 * 12 +
            // 3 = 41.
            const int at = 26 + (height - 1 - y) * stride + 3 * x;
            // BMP stores blue, green, red, which is the colour value taken from its lowest byte
            // upwards.
            for (int channel = 0; channel < 3; ++channel)
                bytes[at + channel] = static_cast<char>((colour >> (8 * channel)) & 0xff);
        }
    return bytes;
}

// Gives each test a fresh buffer and reader, and a white area whose untouched pixels read
// 0xffffff.
class Images : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_area(area, "x=0,y=0,xs=20,ys=20,bgcolor=white");
    }
    DisplayArea area;
    ImageBuffer buffer;
    PictureReader reader;
};

TEST_F(Images, BmpLoadsWithItsSizeAndColours) {
    const std::string path = saved(coordinate_picture(37, 21), "plain.bmp", "BMP");
    // The word before the first comma is a label; other tests leave it out and start with load=
    // directly.
    ASSERT_TRUE(load_image(buffer, "ausgabegrafik1,load=%s", path.c_str()));
    EXPECT_EQ(buffer.width, 37);
    EXPECT_EQ(buffer.height, 21);
    // The four corners and an inner point tell a mirrored or row-swapped picture from a correct
    // one.
    for (auto [x, y] : {std::pair{0, 0}, {36, 0}, {0, 20}, {36, 20}, {17, 9}})
        EXPECT_EQ(static_cast<unsigned>(image_pixel(buffer, x, y)), expected_colour(x, y)) << x << "," << y;
    EXPECT_EQ(image_pixel(buffer, 37, 0), -1);
    EXPECT_EQ(image_pixel(buffer, 0, -1), -1);
}

TEST_F(Images, LoadedBufferIsTheDrawingTargetUntilTheNextSelect) {
    const std::string path = saved(coordinate_picture(8, 6), "target.bmp", "BMP");
    ASSERT_TRUE(load_image(buffer, "load=%s", path.c_str()));
    set_pixel(2, 3, 0xff0000);
    set_pixel(9, 3, 0xff0000);              // clipped to the buffer
    EXPECT_EQ(image_pixel(buffer, 2, 3), 0xff0000);
    EXPECT_EQ(get_pixel(7, 5), static_cast<int>(expected_colour(7, 5)));
    EXPECT_EQ(get_pixel(8, 5), -1);
    // The area must stay white at both places: the pixel drawn inside the buffer belongs to the
    // buffer, and the clipped one at column 9 may not spill over.
    EXPECT_EQ(area_pixel(area, 2, 3), 0xffffff);
    EXPECT_EQ(area_pixel(area, 9, 3), 0xffffff);
    select_area(area);
    set_pixel(2, 3, 0x0000ff);
    EXPECT_EQ(area_pixel(area, 2, 3), 0x0000ff);
    // Drawing into the area after the switch leaves the buffer's pixel at the same place as it
    // was.
    EXPECT_EQ(image_pixel(buffer, 2, 3), 0xff0000);
}

TEST_F(Images, UnloadableFilesGiveMinusOneByMinusOne) {
    // A complete file from which the damaged cases are cut, so each differs from a loadable one
    // just by its damage.
    const QByteArray bmp = file_bytes(saved(coordinate_picture(40, 30), "whole.bmp", "BMP"));
    QByteArray scrambled = bmp;
    // Keeps the two signature bytes, so the file still announces itself as a BMP while the rest of
    // its header is nonsense.
    for (int i = 2; i < 54; ++i) scrambled[i] = static_cast<char>(0xff);
    // Even a single missing byte means refusal rather than a partly filled picture. PNG data under
    // a .bmp name is refused here too, although open_picture accepts PNG data under a foreign
    // name.
    const std::string cases[] = {
        temp_path("missing.bmp"),
        written(bmp.left(bmp.size() / 2), "truncated.bmp"),
        written(bmp.left(bmp.size() - 1), "one_byte_short.bmp"),
        written(bmp.left(30), "header_only.bmp"),
        written(scrambled, "scrambled.bmp"),
        written(QByteArray("this is no picture at all"), "text.bmp"),
        saved(coordinate_picture(40, 30), "png_named.bmp", "PNG"),
        written(QByteArray(), "empty.bmp"),
    };
    for (const std::string& path : cases) {
        // Starts each case from a new buffer, so no result can come from the case before.
        buffer = ImageBuffer{};
        EXPECT_FALSE(load_image(buffer, "ausgabegrafik4,load=%s", path.c_str())) << path;
        EXPECT_EQ(buffer.width, -1) << path;
        EXPECT_EQ(buffer.height, -1) << path;
        EXPECT_EQ(image_pixel(buffer, 0, 0), -1) << path;
    }
    EXPECT_FALSE(load_image(buffer, "ausgabegrafik4"));  // no file named
}

// A failed load drops the buffer's earlier picture but does not hand drawing back to the area:
// set_pixel finds no pixel to change, and the area stays white.
TEST_F(Images, FailedLoadIntoTheTargetBufferLeavesNothingToDrawInto) {
    const std::string path = saved(coordinate_picture(8, 6), "first.bmp", "BMP");
    ASSERT_TRUE(load_image(buffer, "load=%s", path.c_str()));
    EXPECT_FALSE(load_image(buffer, "load=%s", temp_path("missing.bmp").c_str()));
    set_pixel(1, 1, 0xff0000);
    EXPECT_EQ(get_pixel(1, 1), -1);
    EXPECT_EQ(area_pixel(area, 1, 1), 0xffffff);
}

TEST_F(Images, ReaderDecodesBmpJpegAndPngWithAlpha) {
    QImage translucent = coordinate_picture(30, 20, QImage::Format_ARGB32);
    // One half-transparent pixel, read back at the end of the test as 0x800a141e: alpha 0x80, then
    // 10, 20 and 30 in hex.
    translucent.setPixel(3, 4, qRgba(10, 20, 30, 0x80));
    // exact is false for JPEG, whose lossy compression shifts colours; there each channel may
    // differ by up to 12.
    struct Case { std::string path; bool exact; };
    const Case cases[] = {
        {saved(coordinate_picture(30, 20), "reader.bmp", "BMP"), true},
        {saved(translucent, "reader.png", "PNG"), true},
        {saved(coordinate_picture(30, 20), "reader.jpg", "JPEG"), false},
        {saved(coordinate_picture(30, 20), "png_named.jpg", "PNG"), true},  // judged by content
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open_picture(reader, "%s", c.path.c_str())) << c.path;
        EXPECT_EQ(reader.width, 30);
        EXPECT_EQ(reader.height, 20);
        const unsigned pixel = picture_pixel(reader, 20, 10);
        EXPECT_EQ(pixel >> 24, 0xffu) << c.path;
        if (c.exact) {
            EXPECT_EQ(pixel, 0xff000000u | expected_colour(20, 10)) << c.path;
        } else {
            EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), 20, 12) << c.path;
            EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), 10, 12) << c.path;
            EXPECT_NEAR(static_cast<int>(pixel & 0xff), 0x40, 12) << c.path;
        }
        // Column 30 and row 20 are the first ones outside, so these catch an off-by-one in the
        // bounds check.
        EXPECT_EQ(picture_pixel(reader, 30, 0), 0u);
        EXPECT_EQ(picture_pixel(reader, 0, 20), 0u);
        EXPECT_EQ(picture_pixel(reader, -1, 0), 0u);
        close_picture(reader);
        // Closing must also drop the pixels: the same place that just gave a colour now gives 0.
        EXPECT_EQ(picture_pixel(reader, 20, 10), 0u);
    }
    // Opens the file written for the table above, so that entry must keep its name.
    ASSERT_TRUE(open_picture(reader, "%s", temp_path("reader.png").c_str()));
    EXPECT_EQ(picture_pixel(reader, 3, 4), 0x800a141eu);
}

// Wider than tall, so a height taken from the width field claims a row the file lacks.
TEST_F(Images, Os2BmpOfThreeByTwoReadsEveryPixel) {
    // Three pixels make 9 bytes in a 12-byte row, so a reader that ignores the padding gets the
    // second stored row wrong.
    const std::string path = written(os2_bmp(3, 2), "os2.bmp");
    ASSERT_TRUE(open_picture(reader, "%s", path.c_str()));
    EXPECT_EQ(reader.width, 3);
    EXPECT_EQ(reader.height, 2);
    ASSERT_TRUE(load_image(buffer, "load=%s", path.c_str()));
    EXPECT_EQ(buffer.width, 3);
    EXPECT_EQ(buffer.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(picture_pixel(reader, x, y), 0xff000000u | expected_colour(x, y)) << x << "," << y;
            EXPECT_EQ(static_cast<unsigned>(image_pixel(buffer, x, y)), expected_colour(x, y)) << x << "," << y;
        }
    EXPECT_EQ(picture_pixel(reader, 0, 2), 0u);
}

TEST_F(Images, ReaderRefusesMissingAndCorruptFiles) {
    const QByteArray png = file_bytes(saved(coordinate_picture(40, 30), "good.png", "PNG"));
    const QByteArray bmp = file_bytes(saved(coordinate_picture(40, 30), "good.bmp", "BMP"));
    // The first 40 bytes of a PNG hold its signature and the whole header chunk, which ends at
    // byte 33. The size could be read from them, yet opening must fail. The text case starts with
    // a genuine GIF signature and nothing usable after it.
    const std::string cases[] = {
        temp_path("missing.png"),
        written(bmp.left(bmp.size() / 2), "truncated_reader.bmp"),
        written(png.left(40), "truncated.png"),
        written(QByteArray("GIF89a, or rather nothing"), "text.png"),
    };
    for (const std::string& path : cases) {
        EXPECT_FALSE(open_picture(reader, "%s", path.c_str())) << path;
        EXPECT_EQ(reader.width, -1) << path;
        EXPECT_EQ(picture_pixel(reader, 0, 0), 0u) << path;
    }
}

// The claimed picture would need 100000 * 300000 bytes, about 30 GB, while the file has 118. The
// reader still reports the size and gives 0 for pixels, whereas load_image refuses the file.
TEST_F(Images, ForgedHugeHeaderOpensWithItsSizeButDecodesNothingBeyondThePlanes) {
    const std::string path = written(forged_bmp_header(100000, 100000), "forged.bmp");
    ASSERT_TRUE(open_picture(reader, "%s", path.c_str()));
    EXPECT_EQ(reader.width, 100000);
    EXPECT_EQ(reader.height, 100000);
    EXPECT_EQ(picture_pixel(reader, 0, 0), 0u);
    EXPECT_EQ(picture_pixel(reader, 99999, 99999), 0u);
    EXPECT_FALSE(load_image(buffer, "load=%s", path.c_str()));
    // The limit is a static setting of QImageReader, so a changed value would reach every later
    // decode in the process.
    EXPECT_EQ(QImageReader::allocationLimit(), 128);  // the decoder's limit is back as it was
}

TEST_F(Images, LargerPicturesKeepTheirTopLeftPlanePart) {
    // decoded is false where the picture opens with its full size but yields no pixels, as the
    // wide PNG does.
    struct Case { std::string path; int w, h; bool decoded; };
    const Case cases[] = {
        {saved(coordinate_picture(6100, 3), "wide.bmp", "BMP"), 6100, 3, true},
        {saved(coordinate_picture(4, 4100), "tall.bmp", "BMP"), 4, 4100, true},
        {saved(coordinate_picture(6100, 3), "wide.jpg", "JPEG"), 6100, 3, true},
        {saved(coordinate_picture(6100, 3), "wide.png", "PNG"), 6100, 3, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open_picture(reader, "%s", c.path.c_str())) << c.path;
        EXPECT_EQ(reader.width, c.w) << c.path;
        EXPECT_EQ(reader.height, c.h) << c.path;
        // The last pixel that is kept: 6100 × 3 gives (5999, 2), and 4 × 4100 gives (3, 3999).
        const int last_x = std::min(c.w, 6000) - 1, last_y = std::min(c.h, 4000) - 1;
        const bool jpeg = c.path.ends_with(".jpg");
        for (auto [x, y] : {std::pair{0, 0}, {last_x, last_y}, {last_x, 0}}) {
            const unsigned pixel = picture_pixel(reader, x, y);
            if (!c.decoded) {
                EXPECT_EQ(pixel, 0u) << c.path;
            } else if (!jpeg) {
                EXPECT_EQ(pixel, 0xff000000u | expected_colour(x, y)) << c.path << " " << x << "," << y;
            } else {
                EXPECT_EQ(pixel >> 24, 0xffu) << c.path;
            }
        }
        // Column 6000 and row 4000 lie past the kept part for every case, even where the picture
        // itself goes on.
        EXPECT_EQ(picture_pixel(reader, 6000, 0), 0u) << c.path;
        EXPECT_EQ(picture_pixel(reader, 0, 4000), 0u) << c.path;
        close_picture(reader);
    }
    const std::string wide = temp_path("wide.bmp");
    ASSERT_TRUE(load_image(buffer, "load=%s", wide.c_str()));
    // The buffer keeps the picture's full width although its pixels end at column 5999, so width
    // alone does not tell which pixels can be read.
    EXPECT_EQ(buffer.width, 6100);
    EXPECT_EQ(image_pixel(buffer, 5999, 2), static_cast<int>(expected_colour(5999, 2)));
    EXPECT_EQ(image_pixel(buffer, 6000, 2), -1);
}

TEST_F(Images, DeepPngBeyondTheDefaultDecoderLimitStillDecodes) {
    // 4200 × 4000 at 8 bytes a pixel is more than the decoder's default 128 MB
    QImage deep(4200, 4000, QImage::Format_RGBA64);
    deep.fill(QColor(200, 100, 50));
    // Marks the very last pixel, so a decode that stops early is noticed.
    deep.setPixelColor(4199, 3999, QColor(1, 2, 3));
    const std::string path = saved(deep, "deep.png", "PNG");
    // Frees the source picture before the reader needs memory for its own decode.
    deep = QImage();
    ASSERT_TRUE(open_picture(reader, "%s", path.c_str()));
    EXPECT_EQ(picture_pixel(reader, 0, 0), 0xffc86432u);
    EXPECT_EQ(picture_pixel(reader, 4199, 3999), 0xff010203u);
    close_picture(reader);
}

}  // namespace
