// The items a printed question is cut into (numbers, words, units, operators, gaps, marks), as
// the cutting, the teacher's rewording and the reading out of the spoken question share them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "media/spoken_words.h"

namespace spoken {

enum class Kind {
    number,       // text: the digits; fraction: the digits after the point
    fraction,     // text: the numerator's digits, fraction: the denominator's ("3/4")
    word,         // text: the words to say
    unit,         // text: the abbreviation as printed
    place,        // text: the digits, fraction: the place letter(s)
    op,           // text: + - * : =
    query,        // text: the question marks as printed, before they are told apart
    formula_gap,  // "wie viel"
    placeholder,  // the question mark read as a thing: "Fragezeichen"
    mark,         // text: , . ? ! : ; ( ) ...
    line_break,
};

struct Item {
    Kind kind;
    std::string text;
    std::string fraction = {};
    bool opens_sentence = false;   // a line that starts with it starts a new sentence ("2. Reihe")
    std::string printed = {};      // a word as printed, before it was written for the voice
};

using Items = std::vector<Item>;

inline bool is_kind(const Items& items, size_t i, Kind kind) { return i < items.size() && items[i].kind == kind; }

inline bool is_one_of(const std::string& word, const auto& table) {
    for (const char* entry : table)
        if (word == entry) return true;
    return false;
}

inline bool is_money(const Item& item) { return item.kind == Kind::unit && is_money_unit(item.text); }

// The question as a teacher words it: the result asked for with "Wie viel ist ...?", measures
// without the zeros that end their decimals, the comma after an opening "Wenn" clause.
void reword_as_a_teacher_asks(Items& items);

}  // namespace spoken
