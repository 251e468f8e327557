// Key lists: comma-separated key=value items, keys without regard to case; an item without
// "=" is a label.
#pragma once

#include <string>

struct KeyList {
    int x = 0;
    int y = 0;
    bool x_percent = false;           // x was given as a percentage of the screen
    bool y_percent = false;
    int xs = 0;
    int ys = 0;
    int background = 0xffffff;        // 0xRRGGBB
    bool has_background = false;
    std::string load;                 // image path of the key `load`
    std::string label;                // the last item without "="
};

KeyList parse_key_list(const std::string& text);
// "white", "yellow" or six hex digits; false when the text is none of these.
bool parse_colour(const std::string& text, int& colour);
