/*
 * Feeds key list texts to parse_key_list and compares the fields of each result with a table row.
 * A new case needs just a new row.
 */
#include <gtest/gtest.h>

#include "toolkit/keylist.h"

namespace {

// The defaults are what an empty text must give, so a row names just the fields that differ.
struct Expected {
    int x = 0;
    int y = 0;
    bool x_percent = false;
    bool y_percent = false;
    int xs = 0;
    int ys = 0;
    int background = 0xffffff;
    bool has_background = false;
    const char* load = "";
    const char* label = "";
};

struct KeyListCase {
    const char* text;
    Expected expected;
};

// Keys and colour names match in any letter case, and spaces around them are ignored. A leading
// part without a key becomes the label, semicolon included. With x=50% the number stays 50 and
// x_percent is set. An unknown colour name leaves has_background false.
const KeyListCase key_list_cases[] = {
    {"x=10,y=180,xs=1280,ys=720,backgroundcolor=white",
     {.x = 10, .y = 180, .xs = 1280, .ys = 720, .background = 0xffffff, .has_background = true}},
    {"X=830,Y=7,XS=315,YS=24,BackgroundColor=Yellow",
     {.x = 830, .y = 7, .xs = 315, .ys = 24, .background = 0xffff00, .has_background = true}},
    {"ZIFFLOR-MATHE-1-4 screen 1920x1080;,x=50%,y=50%,xs=1305,ys=915,bgcolor=e0e0e0",
     {.x = 50, .y = 50, .x_percent = true, .y_percent = true, .xs = 1305, .ys = 915,
      .background = 0xe0e0e0, .has_background = true, .label = "ZIFFLOR-MATHE-1-4 screen 1920x1080;"}},
    {"bgcolor=E0E0E0", {.background = 0xe0e0e0, .has_background = true}},
    {"ausgabegrafik1,load=Bilder/videob_3.bmp", {.load = "Bilder/videob_3.bmp", .label = "ausgabegrafik1"}},
    {" x = 5 , xs = 7 ", {.x = 5, .xs = 7}},
    {"bgcolor=e0e0e", {}},                        // five digits: no colour
    {"bgcolor=purple", {}},
    {"", {}},
};

TEST(KeyList, ParsesEveryKeyOfTheTable) {
    for (const KeyListCase& c : key_list_cases) {
        // Adds the text to any failure message, since all rows share the same checks.
        SCOPED_TRACE(c.text);
        const KeyList keys = parse_key_list(c.text);
        EXPECT_EQ(keys.x, c.expected.x);
        EXPECT_EQ(keys.y, c.expected.y);
        EXPECT_EQ(keys.x_percent, c.expected.x_percent);
        EXPECT_EQ(keys.y_percent, c.expected.y_percent);
        EXPECT_EQ(keys.xs, c.expected.xs);
        EXPECT_EQ(keys.ys, c.expected.ys);
        EXPECT_EQ(keys.has_background, c.expected.has_background);
        // The background value is compared just when a colour was recognised; otherwise the flag
        // alone counts.
        if (c.expected.has_background) {
            EXPECT_EQ(keys.background, c.expected.background);
        }
        EXPECT_EQ(keys.load, c.expected.load);
        EXPECT_EQ(keys.label, c.expected.label);
    }
}

}  // namespace
