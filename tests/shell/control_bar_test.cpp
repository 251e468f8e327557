// The game's control bar as the toolkit builds it from its markup: its controls, their places
// beside the drawing areas and the codes they post.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"
#include "state/game_state.h"
#include "toolkit/testing.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// The edges are half-open, so rectangles that only touch do not overlap: one at x 10 with width 35
// ends at 45, and a neighbour starting at x 45 is still clear of it.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A missing control is reported by name but does not stop the test, since a function that returns
// a value cannot use ASSERT. The caller then goes on with a rectangle that started as all zeros.
Rect rect_of(const char* name) {
    Rect r{};
    EXPECT_TRUE(control_rect(name, r.x, r.y, r.w, r.h)) << name;
    return r;
}

// Everything the control bar puts on the screen, first line in order.
const char* const first_line[] = {"Level:", "udStufe", "Stufe:", "udSchwierigkeit", "Anzahl Aufgaben:",
                                  "udAnzahlAufgaben", "btEdit", "btStart", "btEnde", "btton", "btparam"};
// The first line's names again, plus the terminal and the two captions that stand below it. The
// lists are kept by hand, so a control added to the first line belongs in both.
const char* const placed[] = {"Level:", "udStufe", "Stufe:", "udSchwierigkeit", "Anzahl Aufgaben:",
                              "udAnzahlAufgaben", "btEdit", "btStart", "btEnde", "btton", "btparam",
                              "term", "Klasse:", "Note:"};

class ControlBar : public testing::Test {
protected:
    // Each test gets a reset toolkit and a fresh window, but no form: every test calls build_form
    // itself before it asks for a control.
    void SetUp() override {
        testing_reset();
        open_window("ZIFFLOR-MATHE-1-4 screen %dx%d;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0", 1920, 1080);
    }
};

TEST_F(ControlBar, ControlBarMakesItsControlsWithRangesStartsAndLabels) {
    build_form(control_bar_markup);
    struct Expected {
        const char* name;
        int value;
        const char* text;
        int width;
    };
    // A width of -1 marks a label whose width is left unchecked. Buttons and labels carry no
    // number, so their value is expected to be 0.
    const Expected expected[] = {
        {"udStufe", 1, "1", 35},           {"udSchwierigkeit", 1, "1", 30},
        {"udAnzahlAufgaben", 12, "12", 40}, {"btEdit", 0, "Aufgabenauswahl?", 130},
        {"btStart", 0, "START", 70},       {"btEnde", 0, "ENDE", 70},
        {"btton", 0, "TON", 50},           {"btparam", 0, "OPTIONEN", 90},
        {"Level:", 0, "Level:", -1},       {"Stufe:", 0, "Stufe:", -1},
        {"Anzahl Aufgaben:", 0, "Anzahl Aufgaben:", -1},
        {"Klasse:", 0, "Klasse:", -1},     {"Note:", 0, "Note:", -1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_NE(find_control(e.name).id, 0);
        EXPECT_EQ(control_value(e.name), e.value);
        EXPECT_EQ(control_text(e.name), e.text);
        if (e.width > 0) {
            EXPECT_EQ(rect_of(e.name).w, e.width);
        }
    }
    EXPECT_NE(find_control("term").id, 0);
    // An unknown name gives id 0 and value 0 instead of failing. As btStart also has value 0, only
    // the id tells a missing control from one without a value.
    EXPECT_EQ(find_control("nothing").id, 0);
    EXPECT_EQ(control_value("nothing"), 0);
    EXPECT_EQ(control_value("btStart"), 0);
}

TEST_F(ControlBar, UpDownControlsKeepToTheirRange) {
    build_form(control_bar_markup);
    // The cases run in order on one form. Setting udStufe to 0 while it stands at 12 must give 1,
    // which shows that a value out of range goes to the nearest limit and is not simply refused.
    const struct {
        const char* name;
        int set, expected;
    } cases[] = {{"udStufe", 12, 12}, {"udStufe", 13, 12}, {"udStufe", 0, 1},
                 {"udSchwierigkeit", 4, 3}, {"udAnzahlAufgaben", 24, 24}, {"udAnzahlAufgaben", 25, 24}};
    for (const auto& c : cases) {
        set_control_value(c.name, c.set);
        EXPECT_EQ(control_value(c.name), c.expected) << c.name << " set to " << c.set;
    }
    EXPECT_EQ(pending_events(), 0);   // turning a control from a test posts nothing
}

// The areas as start-up opens them, in the window with the control bar.
TEST_F(ControlBar, ControlBarLeavesTheDrawingAreasFree) {
    build_form(control_bar_markup);
    open_areas();
    for (const AreaPlace& place : area_places) {
        Rect opened{};
        // place.area is a pointer to a member of game, so the handle is looked up here, after
        // open_areas has run.
        ASSERT_TRUE(area_rect(game.*place.area, opened.x, opened.y, opened.w, opened.h)) << place.name;
        EXPECT_EQ(opened.x, place.x) << place.name;
        EXPECT_EQ(opened.y, place.y) << place.name;
        EXPECT_EQ(opened.w, place.width) << place.name;
        EXPECT_EQ(opened.h, place.height) << place.name;
        for (const char* name : placed)
            EXPECT_FALSE(overlap(rect_of(name), opened)) << name << " covers " << place.name;
    }
}

TEST_F(ControlBar, FirstLineRunsLeftToRightWithoutOverlap) {
    build_form(control_bar_markup);
    // The first control is compared with itself, which holds trivially; from then on each is
    // compared with its left neighbour, so equal heights carry along the whole line.
    Rect previous = rect_of(first_line[0]);
    for (const char* name : first_line) {
        const Rect r = rect_of(name);
        EXPECT_EQ(r.y, previous.y) << name;
        if (name != first_line[0]) {
            EXPECT_GE(r.x, previous.x + previous.w) << name;
        }
        previous = r;
    }
}

TEST_F(ControlBar, CaptionsStandJustLeftOfTheirAreasAndTerminalBelowTheFirstLine) {
    build_form(control_bar_markup);
    const Rect start = rect_of("btStart");
    const Rect klasse = rect_of("Klasse:");
    const Rect note = rect_of("Note:");
    const Rect term = rect_of("term");

    // Captions: same row as klasse_area and grade_area, each ending before its area.
    EXPECT_EQ(klasse.y, note.y);
    // Together with the next check this puts y 152 within the caption's height.
    EXPECT_LE(klasse.y, 140 + 12);
    EXPECT_GE(klasse.y + klasse.h, 140 + 12);
    EXPECT_GE(klasse.x, 950);
    EXPECT_LE(klasse.x + klasse.w, 1005);
    EXPECT_GE(note.x, 1005 + 35);
    EXPECT_LE(note.x + note.w, 1104);

    // The captions are eight lines below the first line, the terminal three.
    const int eight_lines = klasse.y - start.y;
    // The line height is derived by dividing by 8, so a remainder would make the terminal check
    // below wrong. A distance of 192, for instance, means 24 a line and a terminal 72 below the
    // buttons.
    ASSERT_EQ(eight_lines % 8, 0);
    EXPECT_EQ(term.y - start.y, 3 * (eight_lines / 8));
    EXPECT_EQ(term.x, 10);
    EXPECT_EQ(term.w, 927);
    EXPECT_LT(term.y + term.h, 180);
    // At least 96 pixels high and ending above 180, the terminal has to start above y 84.
    EXPECT_GE(term.h, 4 * 24);        // four lines of the 12x24 font
}

TEST_F(ControlBar, EveryControlPostsItsOwnCode) {
    build_form(control_bar_markup);
    const char* const buttons[] = {"btEdit", "btStart", "btEnde", "btton", "btparam", "udStufe"};
    // All six are posted before any is read, so the loop below also checks that events come back
    // in the order they were posted.
    for (const char* name : buttons) post_control(name);
    for (const char* name : buttons) {
        const int code = next_event();
        EXPECT_TRUE(event_is(code, name)) << name;
        for (const char* other : buttons)
            if (other != name) {
                EXPECT_FALSE(event_is(code, other)) << name << " vs " << other;
            }
        // A control's code must also differ from a mouse click and from Escape, which arrive
        // through the same kind of event number.
        EXPECT_NE(code, click_code());
        EXPECT_NE(code, key_escape);
    }
    // Zero must match no control, and a name that does not exist must match no real event.
    EXPECT_FALSE(event_is(0, "btStart"));
    EXPECT_FALSE(event_is(click_code(), "nothing"));
}


}  // namespace
