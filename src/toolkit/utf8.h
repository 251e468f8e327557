// UTF-8 text by its characters: counted, cut and taken apart the same way wherever the game
// measures a title, checks a name or fits a printed line.
#pragma once

#include <string>
#include <string_view>

// Whether byte c continues a character begun before it.
constexpr bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Characters of a UTF-8 text (its continuation bytes not counted).
constexpr int utf8_characters(std::string_view text) {
    int count = 0;
    for (char c : text)
        if (!continues_character(c)) ++count;
    return count;
}

// Bytes a character that starts with lead takes; 0 for a byte no character starts with.
constexpr int utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// text without its last character (all of its bytes).
inline void drop_last_character(std::string& text) {
    while (!text.empty() && continues_character(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}
