// A player's name as the journal keeps it, checked before it is stored.
#include "journal/records.h"
#include "toolkit/utf8.h"

namespace {

constexpr int longest_name = 40;        // characters

// Whether the sequence of length bytes at p is one a text may hold: continuation bytes where
// they belong, no C1 control, overlong form or surrogate half.
bool well_formed(const unsigned char* p, int length) {
    if (length == 0 || (length == 1 && (*p < 0x20 || *p == 0x7f))) return false;
    for (int i = 1; i < length; ++i)
        if (!continues_character(static_cast<char>(p[i]))) return false;
    if (length == 2 && *p == 0xc2 && p[1] < 0xa0) return false;        // C1 control characters
    if (length == 3 && *p == 0xe0 && p[1] < 0xa0) return false;        // overlong forms
    if (length == 3 && *p == 0xed && p[1] >= 0xa0) return false;       // surrogate halves
    if (length == 4 && ((*p == 0xf0 && p[1] < 0x90) || (*p == 0xf4 && p[1] >= 0x90))) return false;
    return true;
}

char32_t code_point(const unsigned char* p, int length) {
    static constexpr unsigned char lead_bits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t value = *p & lead_bits[length];
    for (int i = 1; i < length; ++i) value = (value << 6) | (p[i] & 0x3f);
    return value;
}

struct CodeRange {
    char32_t first, last;
};

// Characters that show nothing of their own: blanks of every width, zero-width spaces and
// joiners, fillers, variation selectors and tags.
constexpr CodeRange invisible[] = {
    {0x0020, 0x0020}, {0x00a0, 0x00a0}, {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x115f, 0x1160},
    {0x1680, 0x1680}, {0x180e, 0x180e}, {0x2000, 0x200f}, {0x2028, 0x202f}, {0x205f, 0x206f},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xfe00, 0xfe0f}, {0xfeff, 0xfeff}, {0xffa0, 0xffa0},
    {0xe0000, 0xe0fff},
};

// Marks and overrides that turn the direction of what follows: a name holding one would show
// itself, and the text after it, other than it is.
constexpr CodeRange direction_controls[] = {
    {0x061c, 0x061c}, {0x200e, 0x200f}, {0x202a, 0x202e}, {0x2066, 0x2069},
};

template <size_t n>
bool listed(const CodeRange (&ranges)[n], char32_t c) {
    for (const CodeRange& range : ranges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

}  // namespace

std::string player_name_refusal(const char* name) {
    const std::string wrong_length = "Der Name muss 1 bis 40 Zeichen lang sein und darf keine Steuerzeichen enthalten.";
    if (name == nullptr) return wrong_length;
    int characters = 0;
    bool visible = false, turns_direction = false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0;) {
        const int length = utf8_length(*p);
        if (!well_formed(p, length)) return wrong_length;
        const char32_t c = code_point(p, length);
        if (listed(direction_controls, c)) turns_direction = true;
        else if (!listed(invisible, c)) visible = true;
        p += length;
        ++characters;
    }
    if (characters < 1 || characters > longest_name) return wrong_length;
    if (turns_direction) return "Der Name darf keine Zeichen enthalten, die die Schreibrichtung ändern.";
    if (!visible) return "Der Name muss mindestens ein sichtbares Zeichen enthalten.";
    return "";
}

bool valid_player_name(const char* name) { return player_name_refusal(name).empty(); }
