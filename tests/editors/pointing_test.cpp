// With Hilfen on, pointing at a box of the task-selection editor names its type in the terminal,
// with an example question made as a run makes it, and leaves the editor's picture, font and
// table as they were. Without Hilfen the editor prints nothing but its closing line.
#include "editor_fixture.h"

#include "support/first_task.h"
#include "run/run.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"

namespace {

using namespace task_selection_geometry;

// Hilfen set before the game begins, as the command line or a player's settings set it.
class PointingTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        game.helps = 1;
    }
};

// The pointer comes to rest on box j, or beside every box.
void point_at(int j) { post_move(game.main_area_x + box_left(j) + 5, game.main_area_y + box_top + 5); }
void point_beside() { post_move(game.main_area_x + 700, game.main_area_y + 400); }
void click_at(int j) { post_click(game.main_area_x + box_left(j) + 5, game.main_area_y + box_top + 5); }

std::vector<int> main_area_pixels() {
    std::vector<int> pixels;
    for (int y = 0; y < game.main_area_height; ++y)
        for (int x = 0; x < game.main_area_width; ++x) pixels.push_back(area_pixel(game.main_area, x, y));
    return pixels;
}

int types_in(int level, int difficulty) {
    int count = 0;
    while (task_type_exists(level * 1000 + difficulty * 100 + count + 1)) ++count;
    return count;
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The editor seeds its example from two draws of the game's generator, which the test scripts;
// the example must be what a run asks as its first task of the type from that seed.
TEST_F(PointingTest, ABoxNamesItsTypeWithTheQuestionARunWouldAsk) {
    const std::vector<int> seed_draws = {1234, 5678};
    const unsigned seed = 1234u << 15 | 5678u;
    std::string said;
    play_steps({open_editor(3, 2),
                [&] {
                    clear_transcript();
                    script_random(seed_draws);
                    point_at(4);
                },
                [&] {
                    said = transcript();
                    post_key(key_escape);
                }});
    const std::string expected_example = one_line(first_task_of_a_run(3204, draws_from_seed(seed, 400)).c_str());
    EXPECT_EQ(said, std::string("\n Aufgabe 4: ") + task_type_title(3204) + "\n Beispiel: " + expected_example);
    EXPECT_TRUE(expected_example.starts_with("? - ")) << expected_example;
}

// Solids and counters are drawn by the examples, fonts changed, solutions stored: none of it
// shows, and a click afterwards draws its box as it would without the pointing.
TEST_F(PointingTest, PointingAtEveryBoxLeavesTheEditorAsItWas) {
    for (const int level_and_difficulty : {11'2, 1'1, 12'2}) {
        const int level = level_and_difficulty / 10, difficulty = level_and_difficulty % 10;
        SCOPED_TRACE(level_and_difficulty);
        std::vector<int> before, after;
        int entries_before[max_task_types + 1] = {};
        std::string said;
        auto toggle_box_two_and_look = [&](bool point_first) {
            testing_reset();
            reset_game();
            game.helps = 1;
            std::vector<Step> steps = {open_editor(level, difficulty), [&] {
                before = main_area_pixels();
                std::copy(std::begin(game.task_table[level][difficulty]),
                          std::end(game.task_table[level][difficulty]), entries_before);
                clear_transcript();
                point_beside();
            }};
            if (point_first)
                for (int j = 1; j <= types_in(level, difficulty); ++j) steps.push_back([j] { point_at(j); });
            steps.push_back([&] {
                after = main_area_pixels();
                said = transcript();
                click_at(2);
            });
            steps.push_back([] { click_at(2); });
            steps.push_back([] { post_key(key_escape); });
            std::vector<int> box_two;
            steps.push_back([&] { box_two = main_area_pixels(); });
            play_steps(steps);
            return box_two;
        };
        const std::vector<int> untouched = toggle_box_two_and_look(false);
        const std::vector<int> pointed = toggle_box_two_and_look(true);
        EXPECT_TRUE(before == after) << "pointing changed the editor's picture";
        EXPECT_TRUE(pointed == untouched) << "a click after pointing drew otherwise";
        EXPECT_TRUE(std::equal(std::begin(entries_before), std::end(entries_before),
                               game.task_table[level][difficulty]));
        EXPECT_EQ(count_of(said, "\n Aufgabe "), static_cast<size_t>(types_in(level, difficulty)));
        EXPECT_EQ(count_of(said, "\n Beispiel: "), static_cast<size_t>(types_in(level, difficulty)));
        EXPECT_EQ(game.task_no, 0);
    }
}

// Once for each box the pointer comes to; a click alone (the pointer jumping there) names none.
TEST_F(PointingTest, EachBoxIsNamedOnceWhenThePointerComesToIt) {
    std::string said;
    play_steps({open_editor(5, 1), [] { clear_transcript(); point_at(3); }, [] { point_at(3); },
                [] { post_move(game.main_area_x + box_left(3) + 20, game.main_area_y + box_top + 10); },
                [] { point_beside(); }, [] { point_at(3); }, [] { point_at(14); },
                [] { click_at(7); },
                [&] {
                    said = transcript();
                    post_key(key_escape);
                }});
    EXPECT_EQ(count_of(said, "\n Aufgabe 3: " + std::string(task_type_title(5103)) + "\n"), 2u);
    EXPECT_EQ(count_of(said, "\n Aufgabe 14: " + std::string(task_type_title(5114)) + "\n"), 1u);
    EXPECT_EQ(count_of(said, "Aufgabe 7"), 0u);
    EXPECT_EQ(count_of(said, "\n Aufgabe "), 3u);
}

// A type switched off is still named, so a teacher sees what she switched off.
TEST_F(PointingTest, ASwitchedOffTypeIsNamedToo) {
    std::string said;
    play_steps({open_editor(9, 3), [] { click_at(5); }, [] { clear_transcript(); point_at(5); },
                [&] {
                    said = transcript();
                    post_key(key_escape);
                }});
    EXPECT_EQ(game.task_table[9][3][5], 0);
    EXPECT_TRUE(said.starts_with("\n Aufgabe 5: " + std::string(task_type_title(9305)) + "\n Beispiel: Wie viel Tage sind "))
        << said;
}

// Without Hilfen the pointer resting on every box, a switched-off one too, prints nothing: the
// terminal gets the closing line alone, and pointing changes nothing of what the editor shows.
TEST_F(PointingTest, WithoutHilfenPointingPrintsNothing) {
    game.helps = 0;                   // never set: off
    std::vector<int> before, after;
    std::string said;
    std::vector<Step> steps = {open_editor(5, 1), [] { click_at(2); },
                               [&] {
                                   before = main_area_pixels();
                                   clear_transcript();
                                   point_beside();
                               }};
    for (int j = 1; j <= types_in(5, 1); ++j) steps.push_back([j] { point_at(j); });
    steps.push_back([&] {
        after = main_area_pixels();
        said = transcript();
        post_click(game.main_area_x + ende_left + 5, game.main_area_y + ende_top + 5);
    });
    steps.push_back([&] { said += transcript(); });
    play_steps(steps);
    EXPECT_EQ(game.helps, -1);
    EXPECT_EQ(said, "\n Ende Editor \n");
    EXPECT_TRUE(before == after) << "pointing changed the editor's picture";
}

}  // namespace
