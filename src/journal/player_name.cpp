// A player's name as the journal keeps it, checked before it is stored.
#include "journal/records.h"
#include "toolkit/utf8.h"

namespace {

constexpr int longest_name = 40;        // characters

}  // namespace

bool valid_player_name(const char* name) {
    if (name == nullptr) return false;
    int characters = 0;
    bool only_blanks = true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0;) {
        const int length = utf8_length(*p);
        if (length == 0 || (length == 1 && (*p < 0x20 || *p == 0x7f))) return false;
        for (int i = 1; i < length; ++i)
            if (!continues_character(static_cast<char>(p[i]))) return false;
        if (length == 2 && *p == 0xc2 && p[1] < 0xa0) return false;        // C1 control characters
        if (length == 3 && *p == 0xe0 && p[1] < 0xa0) return false;        // overlong forms
        if (length == 3 && *p == 0xed && p[1] >= 0xa0) return false;       // surrogate halves
        if (length == 4 && ((*p == 0xf0 && p[1] < 0x90) || (*p == 0xf4 && p[1] >= 0x90))) return false;
        if (*p != ' ') only_blanks = false;
        p += length;
        ++characters;
    }
    return characters >= 1 && characters <= longest_name && !only_blanks;
}
