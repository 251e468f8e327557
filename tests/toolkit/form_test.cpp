/*
 * Builds forms from markup strings and checks which controls result, what they hold and where they
 * stand. Each test needs a reset toolkit and an open window before build_form, after which
 * controls are looked up by the name the markup gave them, or by their text for plain labels.
 * Positions are compared with one another where possible, so the checks do not depend on font
 * sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/testing.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// An unknown name is reported as a failure but does not end the test.
Rect rect_of(const char* name) {
    Rect r{};
    EXPECT_TRUE(control_rect(name, r.x, r.y, r.w, r.h)) << name;
    return r;
}

class Form : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        open_window("ZIFFLOR-MATHE-1-4 screen %dx%d;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0", 1920, 1080);
    }
};

TEST_F(Form, VariantsOfTheMarkup) {
    struct Variant {
        const char* markup;
        const char* name;
        int value;                     // -1: not an up-down control
        const char* text;
    };
    const Variant variants[] = {
        // spaces around keys and values, keys in capitals
        {"<updowncontrol= udA , MIN = 2 ,max=  9 , start=5,xs=30>", "udA", 5, "5"},
        {"<UpDownControl=udB,min=1,max=3,start=7,xs=30>", "udB", 3, "3"},   // start beyond max
        {"<button=btX,Los geht's,xs=60>", "btX", -1, "Los geht's"},
        {"Nur Text", "Nur Text", -1, "Nur Text"},
        {"  Eins  Zwei ", "Zwei", -1, "Zwei"},       // two blanks part two labels
        {"<wobble=1> <button=btY,Y,xs=20>", "btY", -1, "Y"},   // unknown tags are ignored
        {"<button=btZ,Z,xs=20><restore=never>", "btZ", -1, "Z"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.markup);
        // A new window for each variant keeps controls of the one before from answering the
        // lookup.
        testing_reset();
        open_window("w,xs=400,ys=300");
        build_form(v.markup);
        EXPECT_NE(find_control(v.name).id, 0);
        EXPECT_EQ(control_text(v.name), v.text);
        if (v.value >= 0) {
            EXPECT_EQ(control_value(v.name), v.value);
        }
    }
}

TEST_F(Form, PositionTagsMoveTheLayout) {
    build_form("<x=100><button=a,A,xs=20><save=p>\n\n<button=b,B,xs=20><restore=p><button=c,C,xs=20>"
               "\n<x=300><button=d,D,xs=20> <button=e,E,xs=20>");
    const Rect a = rect_of("a"), b = rect_of("b"), c = rect_of("c"), d = rect_of("d"), e = rect_of("e");
    EXPECT_EQ(a.x, 100);
    EXPECT_GT(b.y, a.y);
    EXPECT_LT(b.x, a.x);               // a new line starts at the left margin
    EXPECT_EQ(c.x, a.x + a.w);         // restored right after a, on a's line
    EXPECT_EQ(c.y, a.y);
    EXPECT_EQ(d.x, 300);
    // Two line breaks part a from b and one parts c from d, with c on a's line. If b lies 60
    // pixels below a, d must lie 30 below c.
    EXPECT_EQ(d.y - c.y, (b.y - a.y) / 2);
    EXPECT_GT(e.x, d.x + d.w);         // a blank is a gap
    EXPECT_EQ(e.y, d.y);
}

TEST_F(Form, ShorterBarWithoutTheTerminalStillWorks) {
    build_form(" Level: <updowncontrol=udStufe,min=1,max=12,start=4,xs=35> <button=btStart,START,xs=70>");
    EXPECT_EQ(control_value("udStufe"), 4);
    EXPECT_EQ(control_text("btStart"), "START");
    // An id of 0 means there is no such control; asking for its text must then give an empty
    // string.
    EXPECT_EQ(find_control("term").id, 0);
    EXPECT_EQ(terminal_text("term"), "");
}

}  // namespace
