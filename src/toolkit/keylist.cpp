/*
 * Turns a text such as "x=50%, bgcolor=yellow, Start" into a KeyList. The text is cut at its
 * commas and each item at its first "="; keys are trimmed and lower-cased before they are
 * compared. Fields that no item names keep their defaults, unknown keys are passed over, and a
 * repeated key overwrites what came before. Colour values go through parse_colour, which also
 * serves callers directly.
 */
#include "toolkit/keylist.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A whole number, optionally followed by "%".
int parse_coordinate(const std::string& value, bool& percent) {
    percent = !value.empty() && value.back() == '%';
    return std::atoi(value.c_str());
}

}  // namespace

// Writes colour only on success: "FF8000" gives 0xff8000, while "#ff8000" has seven characters and
// is refused.
bool parse_colour(const std::string& text, int& colour) {
    const std::string v = lower(trimmed(text));
    if (v == "white") { colour = 0xffffff; return true; }
    if (v == "yellow") { colour = 0xffff00; return true; }
    if (v.size() != 6) return false;
    for (char c : v)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    colour = static_cast<int>(std::strtol(v.c_str(), nullptr, 16));
    return true;
}

KeyList parse_key_list(const std::string& text) {
    KeyList keys;
    size_t start = 0;
    // The last item moves start to size + 1, which ends the loop. A start equal to size is still
    // taken as an item, the empty one after a trailing comma, and is ignored below.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        const size_t eq = item.find('=');
        if (eq == std::string::npos) {
            if (!trimmed(item).empty()) keys.label = trimmed(item);
            continue;
        }
        const std::string key = lower(trimmed(item.substr(0, eq)));
        const std::string value = trimmed(item.substr(eq + 1));
        if (key == "x") keys.x = parse_coordinate(value, keys.x_percent);
        else if (key == "y") keys.y = parse_coordinate(value, keys.y_percent);
        else if (key == "xs") keys.xs = std::atoi(value.c_str());
        else if (key == "ys") keys.ys = std::atoi(value.c_str());
        else if (key == "backgroundcolor" || key == "bgcolor")
            keys.has_background = parse_colour(value, keys.background);
        else if (key == "load") keys.load = value;
    }
    return keys;
}
