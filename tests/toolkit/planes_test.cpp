#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <set>
#include <vector>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

class Planes : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

// Pages of a plane the system has committed.
long committed_bytes(const Plane& plane) {
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident(static_cast<size_t>((plane_tiles::plane_bytes + page - 1) / page));
    if (mincore(plane.bytes, plane_tiles::plane_bytes, resident.data()) != 0) return -1;
    long pages = 0;
    for (const unsigned char flags : resident) pages += flags & 1;
    return pages * page;
}

// Planes never freed, at an address no other test has used (the storage belongs to its image).
PlanarImage& fresh_planes() {
    auto* image = new PlanarImage;
    attach_planes(*image);
    return *image;
}

TEST_F(Planes, EveryPixelOfEveryPlaneHasItsOwnByte) {
    PlanarImage* image = &fresh_planes();
    // Corners, tile edges and neighbours across them: no two pixels share a byte.
    const int xs[] = {0, 1, 254, 255, 256, 257, 511, 512, 5887, 5888, 5998, 5999};
    const int ys[] = {0, 1, 14, 15, 16, 17, 31, 32, 3983, 3984, 3998, 3999};
    std::set<const unsigned char*> bytes;
    for (const int x : xs)
        for (const int y : ys)
            for (const Plane* plane : {&image->red, &image->green, &image->blue}) {
                const unsigned char* byte = &(*plane)[x][y];
                EXPECT_TRUE(bytes.insert(byte).second) << x << "," << y;
                EXPECT_GE(byte, plane->bytes);
                EXPECT_LT(byte, plane->bytes + plane_tiles::plane_bytes);
            }
    image->red[5999][3999] = 1;
    image->green[5999][3999] = 2;
    image->blue[5999][3999] = 3;
    image->red[0][0] = 4;
    EXPECT_EQ(image->red[5999][3999], 1);
    EXPECT_EQ(image->green[5999][3999], 2);
    EXPECT_EQ(image->blue[5999][3999], 3);
    EXPECT_EQ(image->red[0][0], 4);
    EXPECT_EQ(image->green[0][0], 0);
}

TEST_F(Planes, AttachingTwiceKeepsTheSameStorageAndItsPixels) {
    PlanarImage* image = &fresh_planes();
    unsigned char* const red = image->red.bytes;
    image->blue[17][23] = 99;
    attach_planes(*image);
    EXPECT_EQ(image->red.bytes, red);
    EXPECT_EQ(image->blue[17][23], 99);
}

TEST_F(Planes, StorageIsCommittedOnlyWherePixelsAreWritten) {
    PlanarImage* image = &fresh_planes();
    image->red[3000][2000] = 7;
    EXPECT_EQ(committed_bytes(image->red), sysconf(_SC_PAGESIZE));
    EXPECT_EQ(committed_bytes(image->green), 0);
}

// A picture commits the tiles it covers and nothing else, whatever part of the planes it fills.
TEST_F(Planes, APictureCommitsMemoryInProportionToItsPixels) {
    struct Case {
        int width, height;
        long committed;                // tiles of 256 × 16 bytes
    };
    const Case cases[] = {
        {1280, 720, 1280L * 720},      // the main area's size: exactly its pixels
        {1000, 700, 1024L * 704},
        {6000, 40, 6144L * 48},
        {1, 1, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        PlanarImage& image = fresh_planes();
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < c.height; ++y) image.green[x][y] = 1;
        EXPECT_EQ(committed_bytes(image.green), c.committed);
        EXPECT_EQ(committed_bytes(image.red), 0);
    }
}

}  // namespace
