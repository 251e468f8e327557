#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

long resident_bytes() {
    long pages_total = 0, pages_resident = 0;
    std::ifstream("/proc/self/statm") >> pages_total >> pages_resident;
    return pages_resident * sysconf(_SC_PAGESIZE);
}

class Planes : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

TEST_F(Planes, ColumnXStartsAtByteXTimes4000OfItsPlane) {
    auto image = std::make_unique<PlanarImage>();
    fill_column_tables(*image);
    for (int x : {0, 1, 2, 999, 5999}) {
        EXPECT_EQ(image->red[x] - image->red[0], x * 4000) << x;
        EXPECT_EQ(image->green[x] - image->green[0], x * 4000) << x;
        EXPECT_EQ(image->blue[x] - image->blue[0], x * 4000) << x;
    }
    // The three planes do not overlap: the last pixel of each is its own.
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

TEST_F(Planes, FillingTwiceKeepsTheSameStorageAndItsPixels) {
    auto image = std::make_unique<PlanarImage>();
    fill_column_tables(*image);
    unsigned char* const red = image->red[0];
    image->blue[17][23] = 99;
    fill_column_tables(*image);
    EXPECT_EQ(image->red[0], red);
    EXPECT_EQ(image->blue[17][23], 99);
}

TEST_F(Planes, StorageIsCommittedOnlyWherePixelsAreWritten) {
    auto image = std::make_unique<PlanarImage>();
    const long before = resident_bytes();
    fill_column_tables(*image);
    image->red[3000][2000] = 7;
    EXPECT_LT(resident_bytes() - before, 4L * 1024 * 1024);  // three planes hold 72 MB
}

}  // namespace
