// UTF-8 text by characters: a cut never leaves part of a character, nor takes one too many.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/utf8.h"

namespace {

TEST(Utf8, DropLastCharacterTakesAllItsBytesAndNoMore) {
    const struct {
        std::string text, left;
    } cases[] = {{"ab", "a"}, {"aä", "a"}, {"äb", "ä"}, {"ää", "ä"}, {"x€", "x"}, {"€", ""},
                 {"a😀", "a"}, {"a", ""}, {"", ""}};
    for (const auto& c : cases) {
        std::string text = c.text;
        drop_last_character(text);
        EXPECT_EQ(text, c.left) << c.text;
    }
}

TEST(Utf8, LengthOfACharacterFromItsFirstByte) {
    const std::string samples[] = {"a", "ä", "€", "😀"};
    for (const std::string& sample : samples)
        EXPECT_EQ(utf8_length(static_cast<unsigned char>(sample[0])), int(sample.size())) << sample;
    for (unsigned char not_first : {0x80, 0xbf, 0xc0, 0xc1, 0xf5, 0xff})
        EXPECT_EQ(utf8_length(not_first), 0) << int(not_first);
}

}  // namespace
