// The shared main of every test program: Qt on the offscreen platform, in test mode.
#include <gtest/gtest.h>

#include "toolkit/testing.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing_start(argc, argv);
    return RUN_ALL_TESTS();
}
