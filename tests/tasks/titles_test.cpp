// The titles beside the rows: every task type and every level and difficulty has one, and an id
// or a cell the catalogue does not hold has none.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"

namespace {

// Every TaskId the catalogue holds, found through its own lookup.
std::set<int> catalogue_ids() {
    std::set<int> ids;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (int n = 1; n <= 99; ++n) {
                // The id packs level, difficulty and number in decimal: level 12, difficulty 3,
                // number 21 give 12321. The number stops at 99 because 100 would carry into the
                // difficulty digit.
                const int id = level * 1000 + difficulty * 100 + n;
                if (task_type_exists(id)) ids.insert(id);
            }
    return ids;
}

// Well-formed UTF-8 without line breaks or control characters, so it stands in a tooltip, in
// one terminal line and in JSON as it is.
bool plain_utf8(const char* text) {
    // Read as unsigned, since bytes from 0x80 up could be negative as plain char and would then
    // fail the test against 0x20.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0;) {
        if (*p < 0x20 || *p == 0x7f) return false;
        const int length = utf8_length(*p);
        // A length of 0 has to leave here, or p would stay on the same byte and the loop would not
        // end.
        if (length == 0) return false;
        for (int k = 1; k < length; ++k)
            if (!continues_character(static_cast<char>(p[k]))) return false;
        p += length;
    }
    return true;
}

TEST(Titles, EveryTaskTypeHasOne) {
    const std::set<int> ids = catalogue_ids();
    // Ties the scan to the catalogue's own count, so a row whose id the scan cannot reach shows up
    // as a difference.
    EXPECT_EQ(ids.size(), std::size_t(catalogue_task_types));
    for (int id : ids) {
        SCOPED_TRACE(id);
        const char* title = task_type_title(id);
        ASSERT_NE(title, nullptr);
        // A missing title comes back as an empty string, not as null, so this is the check that
        // finds it.
        EXPECT_GT(std::strlen(title), 0u);
        EXPECT_LE(utf8_characters(title), longest_type_title);
        EXPECT_TRUE(plain_utf8(title)) << title;
    }
}

TEST(Titles, EveryLevelAndDifficultyHasOneOfItsOwn) {
    std::set<std::string> seen;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) {
            SCOPED_TRACE(level * 10 + difficulty);
            const char* title = cell_title(level, difficulty);
            ASSERT_NE(title, nullptr);
            EXPECT_GT(std::strlen(title), 0u);
            EXPECT_LE(utf8_characters(title), longest_cell_title);
            EXPECT_TRUE(plain_utf8(title)) << title;
            // The set holds strings, so titles are compared by their text and not by their
            // address.
            EXPECT_TRUE(seen.insert(title).second) << "twice: " << title;
        }
}

// Fixed samples, because two titles swapped between rows would still pass the tests above.
TEST(Titles, TheTitlesStandBesideTheirRows) {
    EXPECT_STREQ(task_type_title(1101), "Plus bis 6 mit Plättchen");
    EXPECT_STREQ(task_type_title(11201), "Flächen des Quaders");
    EXPECT_STREQ(task_type_title(12321), "Zahl ausdenken: mal und minus");
    EXPECT_STREQ(cell_title(1, 1), "Plus bis 10 mit Plättchen");
    EXPECT_STREQ(cell_title(7, 2), "Zwei fehlende Zahlen");
    EXPECT_STREQ(cell_title(11, 2), "Ecken, Kanten, Flächen");
    EXPECT_STREQ(cell_title(12, 3), "Sachaufgaben, Zahlenreihen");
}

TEST(Titles, NoneOutsideTheCatalogue) {
    // 1100 has number 0 and 2000 also difficulty 0, while 1104 and 11228 are well formed but name
    // no row.
    for (int id : {0, -1101, 1104, 1100, 13101, 2000, 11228})
        EXPECT_STREQ(task_type_title(id), "") << id;
    const int cells[][2] = {{0, 1}, {13, 1}, {1, 0}, {1, 4}, {-1, 2}, {12, 99}};
    for (const auto& cell : cells)
        EXPECT_STREQ(cell_title(cell[0], cell[1]), "") << cell[0] << "/" << cell[1];
}

TEST(Titles, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(utf8_characters(""), 0);
    // The umlaut takes two bytes, so these 6 characters are 7 bytes.
    EXPECT_EQ(utf8_characters("Hälfte"), 6);
    EXPECT_EQ(utf8_characters("Mal bis 10 · 10"), 15);
    EXPECT_TRUE(same_text("Raute", "Raute"));
    // One text is the start of the other, so comparing only up to the shorter end would call them
    // equal.
    EXPECT_FALSE(same_text("Raute", "Rauten"));
    EXPECT_FALSE(same_text("", "a"));
}

}  // namespace
