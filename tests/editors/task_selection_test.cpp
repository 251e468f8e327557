/*
 * Drives the task-selection editor through scripted steps and checks its boxes, its entries in the
 * task table and its transcript text. A step posts clicks, keys or control events, and the
 * following step sees what the editor made of them, so checks sit one step after the event they
 * judge. An entry holds its own number j while the type is on and 0 while it is off. Expected
 * boxes are drawn afresh in a scratch area and compared pixel by pixel with the main area. Tests
 * that play several cases reset the state before each one.
 */
#include "editor_fixture.h"
#include "state/palette.h"

namespace {

using namespace task_selection_geometry;

constexpr int black = 0;
constexpr int white = 0xffffff;
const int yellow = palette::yellow;
const int grey = palette::switched_off_grey;
const int light_yellow = palette::switched_on_yellow;

class TaskSelectionTest : public EditorTest {};

// A click at main-area coordinates.
void click_main(int x, int y) { post_click(game.main_area_x + x, game.main_area_y + y); }
// The centre lies inside the hit rows, which end above the drawn bottom: box 1 spans x 65 to 89
// and y 50 to 69, so the click lands at 77, 60.
void click_box(int j) { click_main(box_left(j) + box_width / 2, box_top + box_height / 2); }
void click_ende() { click_main(ende_left + ende_width / 2, ende_top + ende_height / 2); }

// Returns a reference into the live table, so a check reads the value as it stands at that step.
int& entry(int level, int difficulty, int j) { return game.task_table[level][difficulty][j]; }

// Box j as the editor drew it: its fill over the left columns, which no number reaches.
int box_fill(int j) { return area_pixel(game.main_area, box_left(j) + 2, box_top + box_height - 2); }

// Matches pure black only, so the fills of box and button do not count, and a hit means that text
// was drawn.
bool has_black(int x0, int y0, int w, int h) {
    for (int x = x0; x < x0 + w; ++x)
        for (int y = y0; y < y0 + h; ++y)
            if (area_pixel(game.main_area, x, y) == black) return true;
    return false;
}

// The box's pixels, number included.
std::vector<int> box_pixels(const DisplayArea& area, int left, int top) {
    std::vector<int> pixels;
    for (int y = top; y < top + box_height; ++y)
        for (int x = left; x < left + box_width; ++x) pixels.push_back(area_pixel(area, x, y));
    return pixels;
}

// The same box drawn afresh with the number in it, in a scratch area with the boxes' font.
std::vector<int> expected_box(int colour, int number) {
    // Drawing goes to the area selected last, so the scratch area must be opened before the fill
    // and the number are drawn.
    DisplayArea scratch;
    open_area(scratch, "x=0,y=0,xs=%d,ys=%d,backgroundcolor=white", box_width, box_height);
    use_font_named(box_font);
    fill_rect(0, 0, box_width, box_height, colour);
    // The width of two pads a single digit with a blank, so 3 stands where the second digit of 13
    // would.
    print_at(7, 1, black, "%2i", number);
    std::vector<int> pixels = box_pixels(scratch, 0, 0);
    // The editor is still open when this helper runs, so its own area must be current again before
    // it draws anything more.
    select_area(game.main_area);
    return pixels;
}

void expect_box(int j, int colour, int number) {
    EXPECT_EQ(box_pixels(game.main_area, box_left(j), box_top), expected_box(colour, number))
        << "box " << j << " should show " << number;
}

// A switched-off box loses its number as well as its colour, so the whole box is searched for
// black.
void expect_grey_box(int j) {
    EXPECT_EQ(box_fill(j), grey) << j;
    EXPECT_FALSE(has_black(box_left(j), box_top, box_width, box_height)) << j;
}

// Boxes are 25 wide and stand 35 apart, which gives left edges 65, 100 and 135. The pixel pairs
// test the last coloured and the first white pixel at an edge, such as 89 and 90.
TEST_F(TaskSelectionTest, LevelOneDifficultyOneShowsThreeBoxesWithInstructionsAndEnde) {
    play_steps({open_editor(1, 1), [] {
                    EXPECT_EQ(box_left(1), 65);
                    EXPECT_EQ(box_left(2), 100);
                    EXPECT_EQ(box_left(3), 135);
                    for (int j = 1; j <= 3; ++j) expect_box(j, yellow, j);
                    EXPECT_EQ(area_pixel(game.main_area, 65, 50), yellow);
                    EXPECT_EQ(area_pixel(game.main_area, 64, 50), white);
                    EXPECT_EQ(area_pixel(game.main_area, 89, 69), yellow);
                    EXPECT_EQ(area_pixel(game.main_area, 90, 69), white);
                    EXPECT_EQ(area_pixel(game.main_area, 89, 70), white);
                    EXPECT_EQ(area_pixel(game.main_area, 170 + 2, 60), white);   // no fourth box
                    EXPECT_TRUE(has_black(10, 10, 1000, 30));                     // instructions
                    EXPECT_EQ(area_pixel(game.main_area, 100, 100), rgb(255, 0, 0));
                    EXPECT_EQ(area_pixel(game.main_area, 159, 101), rgb(255, 0, 0));
                    EXPECT_EQ(area_pixel(game.main_area, 160, 101), white);
                    EXPECT_EQ(area_pixel(game.main_area, 101, 119), rgb(255, 0, 0));
                    EXPECT_EQ(area_pixel(game.main_area, 101, 120), white);
                    // The searched rectangle lies wholly inside the red button, so black found
                    // here can only belong to its caption.
                    EXPECT_TRUE(has_black(112, 102, 48, 18));                     // "ENDE"
                    EXPECT_EQ(transcript().find("Ende Editor"), std::string::npos);
                }});
}

TEST_F(TaskSelectionTest, EveryTaskTypeOfTheLevelHasItsBox) {
    struct Case { int level, difficulty; };
    for (const Case c : {Case{11, 2}, Case{3, 3}, Case{12, 1}}) {
        testing_reset();
        reset_game();
        play_steps({open_editor(c.level, c.difficulty), [&] {
                        // Read inside the step, once the editor is open; the place after the last
                        // box must be white, which shows that no surplus box is drawn.
                        const int count = game.task_type_count[c.level][c.difficulty];
                        for (int j = 1; j <= count; ++j) expect_box(j, yellow, j);
                        EXPECT_EQ(box_fill(count + 1), white) << c.level << "/" << c.difficulty;
                    }});
    }
}

TEST_F(TaskSelectionTest, AClickSwitchesTypeOneOffAndASecondOnAgain) {
    // Window coordinates written out: with the main area at 10, 180 this hits 70, 55 within it, a
    // point in box 1.
    play_steps({open_editor(1, 1),
                [] { post_click(10 + 70, 180 + 55); },
                [] {
                    EXPECT_EQ(entry(1, 1, 1), 0);
                    expect_grey_box(1);
                    post_click(10 + 70, 180 + 55);
                },
                [] {
                    EXPECT_EQ(entry(1, 1, 1), 1);
                    // A type switched on again gets the light yellow, while boxes not clicked keep
                    // the yellow they opened with.
                    expect_box(1, light_yellow, 1);
                    EXPECT_EQ(entry(1, 1, 2), 2);
                    EXPECT_EQ(entry(1, 1, 3), 3);
                    expect_box(2, yellow, 2);
                    post_key(key_escape);
                }});
}

// On reopening, the box shows the stored 0 on yellow. The first click therefore turns it grey and
// leaves the entry at 0, and only the second restores 3.
TEST_F(TaskSelectionTest, ATypeSwitchedOffInAnEarlierVisitStartsYellowWithZero) {
    play_steps({open_editor(2, 2),
                [] { click_box(3); },
                [] { click_ende(); },
                [] {
                    EXPECT_EQ(entry(2, 2, 3), 0);
                    EXPECT_EQ(area_pixel(game.main_area, box_left(3) + 2, box_top + 2), white);
                    // open_editor returns a step, and the second pair of parentheses runs it at
                    // once.
                    open_editor(2, 2)();
                },
                [] {
                    expect_box(3, yellow, 0);
                    click_box(3);
                },
                [] {
                    EXPECT_EQ(entry(2, 2, 3), 0);
                    expect_grey_box(3);
                    click_box(3);
                },
                [] {
                    EXPECT_EQ(entry(2, 2, 3), 3);
                    expect_box(3, light_yellow, 3);
                    post_key(key_escape);
                }});
    EXPECT_EQ(entry(2, 2, 3), 3);
}

// One click at main-area coordinates into the level 1, difficulty 1 editor: which of the
// three entries it switches off, and whether it ends the editor.
struct HitCase {
    int x, y;
    int switched_off;   // 0: none
    bool ends;
};

// Hit rectangles include both edges: box 1 takes x 65 to 90 and y 50 to 65, one column beyond its
// drawing but four rows short of its bottom. The button takes 100 to 160 by 100 to 120. The cases
// sit on these limits and just outside them.
TEST_F(TaskSelectionTest, OnlyTheUpperRowsOfABoxAndTheEndeButtonAreHit) {
    const HitCase cases[] = {
        {65, 50, 1, false},  {90, 65, 1, false},  {64, 55, 0, false},  {91, 55, 0, false},
        {70, 49, 0, false},  {70, 66, 0, false},  {70, 69, 0, false},  {135, 50, 3, false},
        {160, 65, 3, false}, {161, 60, 0, false}, {170, 55, 0, false}, {100, 100, 0, true},
        {160, 120, 0, true}, {99, 110, 0, false}, {161, 110, 0, false}, {130, 99, 0, false},
        {130, 121, 0, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        testing_reset();
        reset_game();
        bool ended = false;
        play_steps({open_editor(1, 1), [&] {
                        // Clearing first means that a closing text found in the next step was
                        // caused by this click.
                        clear_transcript();
                        click_main(c.x, c.y);
                    },
                    [&] {
                        ended = contains(transcript(), "Ende Editor");
                        for (int j = 1; j <= 3; ++j)
                            EXPECT_EQ(entry(1, 1, j), j == c.switched_off ? 0 : j) << j;
                    }});
        EXPECT_EQ(ended, c.ends);
    }
}

// Level 8, difficulty 2 has eight boxes: where a ninth would stand nothing is hit, and the
// last box is hit at its lower left corner of the hit rectangle.
TEST_F(TaskSelectionTest, TheHitFollowsEachBoxColumn) {
    // Box 9 would start at 345, so this click at 370, 50 is on the right edge its hit rectangle
    // would have.
    play_steps({open_editor(8, 2),
                [] { click_main(box_left(9) + box_width, box_top); },
                [] {
                    for (int j = 1; j <= 8; ++j) EXPECT_EQ(entry(8, 2, j), j) << j;
                    click_main(box_left(8) + 1, box_hit_bottom);
                },
                [] { EXPECT_EQ(entry(8, 2, 8), 0); }});
}

struct EndCase {
    const char* name;
    Step end;
};

TEST_F(TaskSelectionTest, EndeAndEscapeCloseTheEditorAlike) {
    const EndCase cases[] = {{"ENDE", click_ende}, {"Escape", [] { post_key(key_escape); }}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_reset();
        reset_game();
        play_steps({open_editor(1, 1),
                    [] { click_box(2); },
                    [&] {
                        clear_transcript();
                        c.end();
                    },
                    [] {
                        EXPECT_EQ(transcript(), "\n Ende Editor \n");
                        // Every third pixel is enough to find a leftover box or button; the
                        // assertion stops at the first one, which avoids a flood of failures.
                        for (int x = 0; x < 300; x += 3)
                            for (int y = 0; y < 130; y += 3)
                                ASSERT_EQ(area_pixel(game.main_area, x, y), white) << x << "," << y;
                        EXPECT_EQ(entry(1, 1, 2), 0);
                        // The button flips sound_on from 1 to -1, which can happen only if the
                        // menu is handling events again.
                        post_control("btton");       // the main menu takes events again
                    },
                    [] { EXPECT_EQ(game.sound_on, -1); }});
    }
}

TEST_F(TaskSelectionTest, OtherEventsChangeNothingAndAreNotPassedOn) {
    // The editor must swallow these events: btton would flip sound_on and btStart would begin a
    // run, so both values are checked after closing.
    play_steps({open_editor(1, 1),
                [] { post_move(80, 235); },   // the pointer rests on box 1
                [] {
                    post_key('a');
                    post_control("btStart");
                    post_control("btton");
                },
                [] { click_main(500, 500); },
                [] {
                    for (int j = 1; j <= 3; ++j) expect_box(j, yellow, j);
                    clear_transcript();
                    post_key(key_escape);
                },
                [] {
                    EXPECT_EQ(transcript(), "\n Ende Editor \n");   // no run was started
                    EXPECT_EQ(game.sound_on, 1);
                    EXPECT_EQ(game.task_no, 0);
                }});
}

TEST_F(TaskSelectionTest, ClosingTheProgramLeavesWithoutTheClosingText) {
    // No step ends the editor, so the script runs out while it is still open; the switched-off
    // entry must survive that.
    play_steps({open_editor(1, 1), [] { click_box(1); }, [] { clear_transcript(); }});
    EXPECT_EQ(transcript(), "");
    EXPECT_EQ(entry(1, 1, 1), 0);
}

TEST_F(TaskSelectionTest, EveryTypeOffMakesTheNextStartEndWithTheSelectionError) {
    play_steps({open_editor(1, 1),
                [] { click_box(1); },
                [] { click_box(2); },
                [] { click_box(3); },
                [] {
                    // The events are taken in order: Escape closes the editor first, so that
                    // btStart reaches the menu. The empty last step lets the run play out.
                    post_key(key_escape);
                    game.sound_on = -1;
                    set_control_value("udAnzahlAufgaben", 5);
                    post_control("btStart");
                },
                [] {}});
    EXPECT_TRUE(contains(transcript(), "\n \n Fehler Auswahl!\n Es wurden keine Aufgaben im Bereich bis 3 "
                                       "ausgewählt.\n Programm wurde abgebrochen. "));
    // The count has already moved to the first task when the run finds nothing to choose from.
    EXPECT_EQ(game.task_no, 1);
    // Another level and difficulty is untouched.
    EXPECT_EQ(entry(1, 2, 1), 1);
}

TEST_F(TaskSelectionTest, TheEditorUsesTheControlsShownWhenItOpens) {
    // Level 4 and difficulty 3 must show both in the changed entry and in the game's own fields.
    play_steps({open_editor(4, 3),
                [] { click_box(13); },
                [] { post_key(key_escape); }});
    EXPECT_EQ(entry(4, 3, 13), 0);
    EXPECT_EQ(game.level, 4);
    EXPECT_EQ(game.difficulty, 3);
}

}  // namespace
