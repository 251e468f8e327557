/*
 * Checks how the twelve counts are read from sound/soundparameter.txt and how random values pick
 * the cue variants from them. The loading tests write a file, or leave it out, call
 * load_sound_parameters and compare the counts in game with the expected ones in the order of the
 * file's lines. The variant test sets the counts directly, scripts the random values and calls
 * choose_cue_variants, so it doesn't depend on a file.
 */
#include "media_fixture.h"

#include <climits>

namespace {

using Counts = std::vector<int>;

Counts counts_in_file_order() {
    return {game.soundvideo,    game.soundanfang,   game.soundchampion, game.soundende,
            game.soundgeschafft, game.soundkeepitup, game.soundover,    game.soundright,
            game.soundwait,     game.soundwell,     game.soundwrong,    game.picture_count};
}

class SoundParametersTest : public MediaTest {};

// No file, or a path that is no readable file (a folder of that name), is a missing file.
TEST_F(SoundParametersTest, MissingFileGivesOneMessageAFiveSecondWaitAndCountsOne) {
    // The case without a file has to run first, since the folder made in the second one stays
    // until the test ends.
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder of that name" : "no file");
        testing_reset();
        if (folder) fs::create_directories("sound/soundparameter.txt");
        // Values other than 1 are set beforehand, so the check shows that the loader really
        // overwrites them.
        game.soundright = 7;
        game.picture_count = 40;
        load_sound_parameters();
        // The round brackets matter: Counts(12, 1) is twelve ones, while Counts{12, 1} would be
        // the two numbers 12 and 1.
        EXPECT_EQ(counts_in_file_order(), Counts(12, 1));
        EXPECT_EQ(transcript(), "Datei soundparameter fehlt! ");
        EXPECT_EQ(wait_log(), std::vector<double>{5});
    }
}

TEST_F(SoundParametersTest, EachLineIsReadAsADecimalNumber) {
    struct Case {
        const char* name;
        std::string text;
        Counts counts;
    };
    // A number may follow blanks and a sign, and ends at the first character that isn't a digit:
    // 7.9 gives 7, 1e3 gives 1 and 08 gives 8. A sign must touch its digits, so "- 4" gives 0. A
    // line without a number still uses up its place.
    const Case cases[] = {
        {"twelve lines", "10\n30\n6\n6\n19\n5\n17\n16\n5\n5\n26\n124\n",
         {10, 30, 6, 6, 19, 5, 17, 16, 5, 5, 26, 124}},
        {"a short file: missing lines give 0", "3\n4\n", {3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no last newline", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"lines without a number give 0", "abc\n\n-\n+\nx5\n- 4\n.5\n \n1\n2\n3\n4\n",
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4}},
        {"blanks, signs and fractions", "  -3\n+4\n7.9\n-7.9\n\t12\n5abc\n 0\n-0\n08\n1e3\n2,5\n9 9\n",
         {-3, 4, 7, -7, 12, 5, 0, 0, 8, 1, 2, 9}},
        {"carriage returns", "5\r\n6\r\n7\r\n8\r\n9\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
         {5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7}},
        {"huge values stay at the ends of the int range",
         "99999999999999999999\n-99999999999999999999\n2147483647\n-2147483648\n2147483648\n-2147483649\n"
         "1\n1\n1\n1\n1\n1\n",
         {INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, 1, 1, 1, 1, 1, 1}},
        {"values beyond the editor's bounds are taken as they stand", "500\n0\n-2\n99\n1\n1\n1\n1\n1\n1\n1\n999\n",
         {500, 0, -2, 99, 1, 1, 1, 1, 1, 1, 1, 999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_reset();
        write_file("sound/soundparameter.txt", c.text);
        load_sound_parameters();
        EXPECT_EQ(counts_in_file_order(), c.counts);
        EXPECT_EQ(transcript(), "");
        EXPECT_TRUE(wait_log().empty());
    }
}

TEST_F(SoundParametersTest, AThirteenthLineAndLongLinesDoNotShiftTheCounts) {
    write_file("sound/soundparameter.txt", std::string(900, ' ') + "7\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n");
    load_sound_parameters();
    // The outer brackets keep the macro from splitting the list at its commas.
    EXPECT_EQ(counts_in_file_order(), (Counts{7, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(SoundParametersTest, VariantsAreDrawnInOrderAsRemainders) {
    struct Case {
        const char* name;
        int champion, keepitup, over, right, wait, wrong;  // counts
        std::vector<int> random;
        int champion_no, keepitup_no, over_no, right_no, wait_no, wrong_no;
    };
    // Each variant is the random value's remainder by its count: 13 gives 1 for a count of 6, 3
    // for 5 and 13 for 17. With a negative count the remainder stays positive, as in 5 % -3 = 2.
    const Case cases[] = {
        {"all counts 1", 1, 1, 1, 1, 1, 1, {5, 6, 7, 8, 9, 10}, 0, 0, 0, 0, 0, 0},
        {"the order champion, keep-it-up, over, right, wait, wrong", 6, 5, 17, 16, 5, 26,
         {13, 13, 13, 13, 13, 13}, 1, 3, 13, 13, 3, 13},
        {"every value goes to its own count", 6, 5, 17, 16, 5, 26, {5, 4, 16, 15, 4, 25}, 5, 4, 16, 15, 4, 25},
        {"a count of 0 draws variant 0", 0, 0, 0, 0, 0, 0, {32767, 1, 2, 3, 4, 5}, 0, 0, 0, 0, 0, 0},
        {"a negative count draws 0 .. -n-1", -3, -1, 3, 3, 3, 3, {5, 7, 1, 1, 1, 1}, 2, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.soundchampion = c.champion;
        game.soundkeepitup = c.keepitup;
        game.soundover = c.over;
        game.soundright = c.right;
        game.soundwait = c.wait;
        game.soundwrong = c.wrong;
        script_random(c.random);
        choose_cue_variants();
        // All six values must be used up, also when every count is 0; otherwise later draws would
        // shift.
        EXPECT_EQ(scripted_random_left(), 0);
        EXPECT_EQ((std::vector<int>{game.champion_no, game.keepitup_no, game.over_no, game.right_no,
                                    game.wait_no, game.wrong_no}),
                  (std::vector<int>{c.champion_no, c.keepitup_no, c.over_no, c.right_no, c.wait_no,
                                    c.wrong_no}));
    }
}

}  // namespace
