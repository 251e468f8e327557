// The answer panel: raised yellow boxes at their columns, and what each kind of box shows.
#include <string>
#include <type_traits>

#include "answers_fixture.h"

namespace {

// The panel's codes take only their names: game.panel_layout = 7 does not build.
static_assert(!std::is_assignable_v<decltype((game.panel_layout)), int>);
// The double parentheses make decltype give an lvalue reference. Without them a scalar field would
// be tested as an rvalue, which nothing can be assigned to, and the assertion would hold whatever
// the field's type.
static_assert(!std::is_assignable_v<decltype((game.box_kind)), int>);
static_assert(!std::is_assignable_v<decltype((game.Operant)), int>);

const int white = 0xffffff;
const int black = 0x000000;
const int blue = 0x0000ff;
const int yellow = 0xffff00;

// The second row's boxes start at y 70 and are 40 high, so their lower edge is at 110 and the
// outer shadow line at 111, still inside the strip.
constexpr int strip_height = 120;  // the panel's rows, both box rows included

// Copies the strip row by row, 1280 × 120 = 153600 colours. The result is a copy, so the area may
// be redrawn before two strips are compared.
std::vector<int> strip_pixels() {
    std::vector<int> pixels;
    for (int y = 0; y < strip_height; ++y)
        for (int x = 0; x < 1280; ++x) pixels.push_back(area_pixel(game.main_area, x, y));
    return pixels;
}

// What the panel must look like: boxes at the given left edges with the given texts.
struct ExpectedBox {
    int x, y, w;
    // Kept apart from y because the distance differs by kind: black numbers stand 5 rows below the
    // box's top edge, the blue box numbers level with it.
    int text_y;
    int colour;
    std::string text;
};

// Builds the expected picture from the drawing calls themselves, so a comparison covers positions,
// texts and colours but not the shape of a box; the frame tests below check that. It wipes the
// main area first.
std::vector<int> reference_strip(const std::vector<ExpectedBox>& boxes) {
    select_area(game.main_area);
    clear_area(white);
    use_font_named("arial28");
    for (const ExpectedBox& b : boxes) {
        // The box comes before its text, since its filling would otherwise cover the text.
        draw_yellow_box(b.x, b.y, b.w, 40);
        print_text(b.x, b.text_y, b.colour, b.text.c_str());
    }
    return strip_pixels();
}

// Draws the panel from the current game fields, so a test has to set layout, kind, count and
// candidates before calling it.
std::vector<int> panel_strip() {
    select_area(game.main_area);
    clear_area(white);
    // reference_strip leaves arial28 selected. Without this change a panel that relied on the font
    // already in use would still match.
    use_font_named("9x15");  // the panel sets its own font
    draw_answer_panel();
    return strip_pixels();
}

// One text serves the whole row, which fits fill_rows giving every slot the same value.
std::vector<ExpectedBox> row_at(const std::vector<int>& xs, int y, int w, int text_y, int colour,
                                const std::string& text) {
    std::vector<ExpectedBox> boxes;
    for (int x : xs) boxes.push_back({x, y, w, text_y, colour, text});
    return boxes;
}

// Steps of 120: a box 100 wide and a gap of 20. The decimal boxes are 130 wide, so their columns
// step by 150.
const std::vector<int> number_columns = {10, 130, 250, 370, 490, 610};
const std::vector<int> decimal_columns = {10, 160, 310, 460, 610, 760};

class PanelTest : public AnswersTest {
protected:
    void SetUp() override {
        AnswersTest::SetUp();
        open_main_area();
    }
    // Slots count from 1 to max_slots, and the first index 1 is the task whose candidates the
    // panel shows here.
    void fill_rows(int value, int value2, double real) {
        for (int k = 1; k <= max_slots; ++k) {
            game.candidates[1][k] = value;
            game.candidates2[1][k] = value2;
            game.candidates_real[1][k] = real;
        }
    }
};

TEST_F(PanelTest, FrameLinesInTheirOrderAndColours) {
    select_area(game.main_area);
    // The arguments are left, right, top and bottom: the lines at x 10 and 110 and at y 5 and 45
    // are checked below. Where two lines cross, the corner's colour tells which was drawn later.
    draw_box_frame(10, 110, 5, 45);
    const struct {
        int x, y, colour;
    } pixels[] = {
        {60, 45, 0xc8c800},   // 1: bottom
        {110, 25, 0xc8c800},  // 2: right
        {110, 45, 0xc8c800},  // bottom-right corner, line 2 over line 1
        {60, 46, 0xb4b400},   // 3: second bottom line
        {111, 25, 0xb4b400},  // 4: second right line
        {111, 46, white},     // the two outer shadow lines do not meet
        {10, 25, 0xffff32},   // 5: left
        {10, 45, 0xffff32},   // bottom-left corner, line 5 over line 1
        {60, 5, 0xffff32},    // 6: top
        {110, 5, 0xffff32},   // top-right corner, line 6 over line 2
        {9, 25, 0xffff50},    // 7: outer left
        {60, 4, 0xffff50},    // 8: outer top
        {110, 4, 0xffff50},
        {9, 4, white},
        {60, 25, white},      // the frame alone does not fill
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(area_pixel(game.main_area, p.x, p.y), p.colour);
    }
}

TEST_F(PanelTest, YellowBoxIsFilledInsideItsFrame) {
    select_area(game.main_area);
    // Here the last two arguments are width and height, so the right edge is 130 + 100 = 230. The
    // filling ends one pixel before it at 229, and 232 lies beyond the outer shadow line at 231.
    draw_yellow_box(130, 5, 100, 40);
    EXPECT_EQ(area_pixel(game.main_area, 131, 6), yellow);
    EXPECT_EQ(area_pixel(game.main_area, 229, 44), yellow);
    EXPECT_EQ(area_pixel(game.main_area, 230, 25), 0xc8c800);
    EXPECT_EQ(area_pixel(game.main_area, 129, 25), 0xffff50);
    EXPECT_EQ(area_pixel(game.main_area, 232, 25), white);
}

// Each kind decides columns, width, text height, colour and format. With no decimals 3.75 is
// rounded to 4, and with 5 decimals the boxes are drawn but stay empty.
TEST_F(PanelTest, CandidateBoxesByKind) {
    const struct {
        const char* name;
        BoxKind box_kind;
        int decimals;
        double real;
        std::vector<ExpectedBox> boxes;
    } cases[] = {
        {"numbers", boxes::plain, 0, 0, row_at(number_columns, 5, 100, 10, black, "   7")},
        {"box numbers in blue", boxes::box_numbers, 0, 0, row_at(number_columns, 5, 100, 5, blue, "   7")},
        {"no decimals", boxes::decimals, 0, 3.75, row_at(decimal_columns, 5, 130, 10, black, "  4")},
        {"one decimal", boxes::decimals_whole, 1, 3.5, row_at(decimal_columns, 5, 130, 10, black, " 3.5")},
        {"two decimals", boxes::decimals, 2, 3.5, row_at(decimal_columns, 5, 130, 10, black, " 3.50")},
        {"three decimals", boxes::decimals_whole, 3, 3.5, row_at(decimal_columns, 5, 130, 10, black, " 3.500")},
        {"other decimals", boxes::decimals, 5, 3.5, row_at(decimal_columns, 5, 130, 10, black, "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second list holds 42, which none of these kinds may show, so a stray second row or a
        // mixed-up list changes the strip.
        fill_rows(7, 42, c.real);
        game.box_kind = c.box_kind;
        game.decimals = c.decimals;
        const std::vector<int> expected = reference_strip(c.boxes);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the vectors' contents.
        EXPECT_TRUE(panel_strip() == expected);
    }
}

// The second list appears 65 rows below the first in the same columns, and its text again starts 5
// rows below the box's top edge.
TEST_F(PanelTest, TwoRowsShowTheSecondInBlue) {
    fill_rows(7, 42, 0);
    game.box_kind = boxes::two_rows;
    std::vector<ExpectedBox> boxes = row_at(number_columns, 5, 100, 10, black, "   7");
    for (const ExpectedBox& b : row_at(number_columns, 70, 100, 75, blue, "  42")) boxes.push_back(b);
    const std::vector<int> expected = reference_strip(boxes);
    EXPECT_TRUE(panel_strip() == expected);
}

TEST_F(PanelTest, ThreeBoxesDrawThreeBoxes) {
    fill_rows(7, 0, 0);
    // The fourth to sixth slots still hold 7, so only box_count keeps their places white.
    game.box_count = 3;
    const std::vector<int> expected =
        reference_strip(row_at({10, 130, 250}, 5, 100, 10, black, "   7"));
    EXPECT_TRUE(panel_strip() == expected);
}

// The signs are fixed by the layout: comparison shows three boxes whether box_count is 6 or 3, and
// operators shows four with a box_count of 6.
TEST_F(PanelTest, SignBoxes) {
    const struct {
        PanelLayout layout;
        int box_count;
        std::vector<ExpectedBox> boxes;
    } cases[] = {
        {panel::comparison, 6, {{10, 5, 100, 10, black, "  <"}, {130, 5, 100, 10, black, "  ="},
                {250, 5, 100, 10, black, "  >"}}},
        {panel::comparison, 3, {{10, 5, 100, 10, black, "  <"}, {130, 5, 100, 10, black, "  ="},
                {250, 5, 100, 10, black, "  >"}}},
        {panel::operators, 6, {{10, 5, 100, 10, black, "  +"}, {130, 5, 100, 10, black, "  -"},
                {250, 5, 100, 10, black, "  *"}, {370, 5, 100, 10, black, "  :"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_int(c.layout));
        // The candidates are filled although sign boxes must ignore them; a 7 in place of a sign
        // would fail the comparison.
        fill_rows(7, 0, 0);
        game.panel_layout = c.layout;
        game.box_count = c.box_count;
        const std::vector<int> expected = reference_strip(c.boxes);
        EXPECT_TRUE(panel_strip() == expected);
    }
}

TEST_F(PanelTest, DrawsOverWhatTheAreaShows) {
    select_area(game.main_area);
    // A red patch well below the boxes shows that drawing the panel does not clear the area first.
    fill_rect(700, 300, 5, 5, 0xff0000);
    fill_rows(7, 0, 0);
    draw_answer_panel();
    EXPECT_EQ(area_pixel(game.main_area, 702, 302), 0xff0000);
    EXPECT_EQ(area_pixel(game.main_area, 12, 7), yellow);
}

}  // namespace
