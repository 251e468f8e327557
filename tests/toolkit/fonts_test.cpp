/*
 * Checks which installed face and size a font description leads to, and how text lands in a
 * drawing area. The lookups are compared through Qt's own font classes; the drawing tests print in
 * black on a green area and read the result back pixel by pixel. Printing, reading and naming a
 * font all act on the current area, so the order of open_area, select_area and use_font_named
 * decides what a test measures.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <string>

#include "toolkit/internal.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

// Must stay the same colour as the bgcolor=00ff00 the areas are opened with, since the pixel
// counts treat it as background.
constexpr int green = 0x00ff00;
constexpr int black = 0x000000;

// The edges are inclusive and start out inverted, so the first pixel found sets all four. When
// pixels is 0 they hold no usable position.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int pixels = 0;
};

class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        register_builtin_fonts();
        open_area(area, "x=0,y=0,xs=%d,ys=%d,bgcolor=00ff00", width, height);
    }

    // Where the colour lies within rows top..bottom - 1.
    Box box_of(int colour, int top = 0, int bottom = -1) {
        Box box;
        // A default argument cannot name a member, so a negative bottom stands for the full
        // height. The row bottom itself is not scanned.
        if (bottom < 0) bottom = height;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x) {
                if (get_pixel(x, y) != colour) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.pixels;
            }
        return box;
    }
    // Counts the pixels that have neither of the two colours.
    int other_pixels(int a, int b) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += get_pixel(x, y) != a && get_pixel(x, y) != b;
        return n;
    }

    DisplayArea area;
    // The scans cover exactly this size. The blue rectangle in the glyph test and the second area
    // in the font test repeat 300 and 160 as plain numbers and have to change along with it.
    int width = 300;
    int height = 160;
};

TEST_F(Fonts, NamesMapOntoInstalledFacesWithoutRegardToCase) {
    // A height of 0 means the height is not checked for that description.
    struct Case { const char* desc; const char* family; int height; bool bold; };
    const Case cases[] = {
        {"arial20", "Liberation Sans", 0, false},
        {"ARIAL28", "Liberation Sans", 0, false},
        {"CrNew48", "Liberation Mono", 0, false},
        {"9x15", "DejaVu Sans Mono", 15, false},
        {"12X24", "DejaVu Sans Mono", 24, false},
        {"Courier New,points=20,bold", "Liberation Mono", 0, true},
        {"New Roman,points=20,bold", "Liberation Serif", 0, true},
        {"no such font", "Liberation Sans", 0, false},
    };
    for (const Case& c : cases) {
        const QFont font = font_for_description(c.desc);
        // QFontInfo tells the face really used, while QFont would only repeat the family asked
        // for.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family) << c.desc;
        EXPECT_EQ(font.bold(), c.bold) << c.desc;
        if (c.height) {
            EXPECT_EQ(QFontMetrics(font).height(), c.height) << c.desc;
        }
    }
    // The number at the end of a name is a size in pixels, while points= gives points. Qt keeps
    // only one of the two and reports -1 for the other.
    EXPECT_EQ(font_for_description("arial28").pixelSize(), 28);
    EXPECT_EQ(font_for_description("crnew48").pixelSize(), 48);
    EXPECT_EQ(font_for_description("Courier New,points=20,bold").pointSize(), 20);
    EXPECT_EQ(QFontMetrics(font_for_description("12x24")).horizontalAdvance('M'), 12);
    EXPECT_EQ(load_font("Arial28").id, load_font("arial28").id);
    EXPECT_NE(load_font("arial20").id, load_font("arial28").id);
}

TEST_F(Fonts, TextPaintsOnlyGlyphPixelsInThePenColour) {
    use_font_named("arial28");
    fill_rect(100, 0, 200, 160, 0x0000ff);  // half the text on a second background
    print_text(20, 20, black, "Hallo Welt 12\nÄpfel + 3 = ?");
    const Box text = box_of(black);
    // Makes sure that text was drawn at all, so that the row limits used below are real.
    EXPECT_GT(text.pixels, 200);
    // The blue background counts as another colour here and is taken off again. Smoothed glyph
    // edges would add blended shades and leave a rest above 0.
    EXPECT_EQ(other_pixels(green, black) - box_of(0x0000ff).pixels, 0);  // no other colour at all
    EXPECT_GT(box_of(green, text.top, text.bottom + 1).pixels, 0);       // between the glyphs
    EXPECT_GT(box_of(0x0000ff, text.top, text.bottom + 1).pixels, 0);
    EXPECT_EQ(box_of(0x0000ff).left, 100);                               // no box painted over it
}

TEST_F(Fonts, TextHangsFromItsTopLeftAndEachNewlineStepsOneFontHeight) {
    for (const char* desc : {"arial20", "arial28", "12x24", "Courier New,points=20,bold"}) {
        clear_area(green);
        use_font_named(desc);
        const int step = QFontMetrics(font_for_description(desc)).height();
        print_text(30, 10, black, "H\nH");
        // Splits the area where the second line should begin. With 12x24 the step is 24, so the
        // first H is looked for in rows 10 to 33 and the second from row 34 on.
        const Box first = box_of(black, 0, 10 + step);
        const Box second = box_of(black, 10 + step, height);
        EXPECT_GE(first.top, 10) << desc;
        EXPECT_LT(first.top, 10 + step / 2) << desc;  // the cap of the H is near the top
        EXPECT_LE(first.bottom, 10 + step) << desc;
        EXPECT_GE(first.left, 30) << desc;
        EXPECT_LT(first.left, 30 + step / 2) << desc;
        EXPECT_EQ(second.top - first.top, step) << desc;
        EXPECT_EQ(second.left, first.left) << desc;
        EXPECT_EQ(second.pixels, first.pixels) << desc;
    }
}

TEST_F(Fonts, EachAreaKeepsItsOwnFont) {
    use_font_named("crnew48");
    DisplayArea small;
    // Opening an area makes it current, so the next font goes to this one. It has the size of the
    // first, which lets box_of scan either.
    open_area(small, "x=0,y=200,xs=300,ys=160,bgcolor=00ff00");
    use_font_named("9x15");
    select_area(area);
    print_at(0, 0, black, "%d", 8);
    const Box large = box_of(black);
    select_area(small);
    print_at(0, 0, black, "%d", 8);
    // A digit of the 48 pixel font against one of a 15 pixel high cell: if the areas shared one
    // font, both boxes would be equally tall.
    EXPECT_GT(large.bottom - large.top, 2 * (box_of(black).bottom - box_of(black).top));
}

TEST_F(Fonts, AFontNamedWhileNoAreaIsCurrentIsTheOneNewAreasStartWith) {
    testing_reset();
    register_builtin_fonts();
    use_font_named("12x24");               // before any area exists, as at start-up
    DisplayArea later;
    open_area(later, "x=0,y=0,xs=200,ys=40,bgcolor=00ff00");
    print_text(0, 0, black, "H");
    const Box with_default = box_of(black);
    clear_area(green);
    // Names the same font again, now for the area itself, and prints the H a second time as the
    // reference for the one drawn with the starting font.
    use_font_named("12x24");
    print_text(0, 0, black, "H");
    const Box named = box_of(black);
    EXPECT_EQ(with_default.pixels, named.pixels);
    EXPECT_EQ(with_default.bottom, named.bottom);
}

TEST_F(Fonts, PrintAtFormatsLikePrintf) {
    use_font_named("12x24");
    print_at(0, 0, black, "%4i", 7);       // three blanks, then the digit in the fourth cell
    const Box digit = box_of(black);
    // Each cell is 12 pixels wide, so the fourth one covers columns 36 to 47.
    EXPECT_GE(digit.left, 3 * 12);
    EXPECT_LT(digit.right, 4 * 12);
}

}  // namespace
