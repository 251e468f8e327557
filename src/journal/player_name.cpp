// A player's name as the journal keeps it, checked before it is stored.
#include "journal/records.h"

namespace {

constexpr int longest_name = 40;        // characters

// Bytes a UTF-8 sequence that starts with lead takes; 0 for a byte no sequence starts with.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

bool valid_player_name(const char* name) {
    if (name == nullptr) return false;
    int characters = 0;
    bool only_blanks = true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0;) {
        const int length = sequence_length(*p);
        if (length == 0 || (length == 1 && (*p < 0x20 || *p == 0x7f))) return false;
        for (int i = 1; i < length; ++i)
            if ((p[i] & 0xc0) != 0x80) return false;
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
