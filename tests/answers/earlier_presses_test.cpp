// A pick takes only what the player does once its panel is on screen: presses and keys queued
// before are dropped, and so is the second press of the double-click that answered before.
#include <functional>
#include <vector>

#include "answers_fixture.h"

namespace {

constexpr int no_pick = -99;

class EarlierPresses : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
        set_row(game.candidates[1], std::vector<int>{11, 12, 13, 14, 15, 16});
        set_row(game.candidates2[1], std::vector<int>{4, 7, 8, 10, 11, 12});
        game.lsg[1] = 11;
        game.Operant = Operation{};   // two-value picks are counted, never judged
    }
    // A window of its own and nothing taken yet, for each pick in turn.
    void start_afresh() {
        testing_reset();
        open_main_area();
        game.right_count = game.wrong_count = game.picks = 0;
        game.tipp = no_pick;
    }
    // What the picks took: judged answers, and the two-value picks.
    int taken() { return game.right_count + game.wrong_count + game.picks; }
};

// The second press of a double-click on (x, y) of the main area, 120 ms after the first.
std::function<void()> second_press_at(int x, int y) {
    return [x, y] { post_press_after(game.main_area_x + x, game.main_area_y + y, 0.12); };
}

using Pick = void (*)(int);
const struct PickCase {
    const char* name;
    Pick pick;
} picks[] = {
    {"number", pick_number},
    {"decimal", pick_decimal},
    {"two rows", pick_two_rows},
    {"figure", pick_figure},
};

TEST_F(EarlierPresses, QueuedPressesAndKeysAreDroppedEscapeToo) {
    for (const PickCase& p : picks) {
        SCOPED_TRACE(p.name);
        start_afresh();
        post_click(game.main_area_x + 180, game.main_area_y + 30);   // made during the last wait
        post_key(key_escape);
        post_key('5');
        play_steps({click_at(60, 30)});
        p.pick(1);
        EXPECT_EQ(taken(), 1);
        if (p.pick == pick_number) {
            EXPECT_EQ(game.tipp, 11);           // the press made afterwards
        }
    }
}

TEST_F(EarlierPresses, TheSecondPressOfADoubleClickAnswersNothing) {
    for (const PickCase& p : picks) {
        SCOPED_TRACE(p.name);
        start_afresh();
        play_steps({click_at(60, 30)});
        p.pick(1);                                  // the first press answers
        const int judged = taken();
        EXPECT_EQ(judged, 1);
        play_steps({second_press_at(60, 30), press_key(key_escape)});
        p.pick(1);                                  // the next panel: only Escape ends it
        EXPECT_EQ(taken(), judged);
        play_steps({click_at(60, 30)});
        p.pick(1);                                  // a press of the player's own counts
        EXPECT_EQ(taken(), judged + 1);
    }
}

TEST_F(EarlierPresses, BothPressesOfADoubleClickDuringThePickCount) {
    // The first press just below the boxes' band, the second, 4 pixels up, on box 1.
    play_steps({click_at(60, 53), second_press_at(60, 49), press_key(key_escape)});
    pick_number(1);
    EXPECT_EQ(game.tipp, 11);
    EXPECT_EQ(game.right_count, 1);
}

}  // namespace
