// Reading a question back: the numbers a text holds, as digits or as German words, in order,
// and how often it names each operator, so that a printed question and its spoken words can be
// held side by side.
#pragma once

#include <string>
#include <vector>

namespace read_back {

// ---------------------------------------------------------------- German number words → values

inline long long ones_value(const std::string& w, bool alone) {
    static const char* names[] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    for (int v = 1; v <= 9; ++v)
        if (w == names[v]) return v;
    if (alone && w == "eins") return 1;
    return -1;
}

inline long long below_hundred_value(const std::string& w) {
    static const char* teens[] = {"zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                  "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static const char* tens[] = {"zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (const long long one = ones_value(w, true); one > 0) return one;
    for (int k = 0; k < 10; ++k)
        if (w == teens[k]) return 10 + k;
    const size_t und = w.find("und");
    const std::string ten_part = und == std::string::npos ? w : w.substr(und + 3);
    long long ten = -1;
    for (int k = 0; k < 8; ++k)
        if (ten_part == tens[k]) ten = 20 + 10 * k;
    if (ten < 0) return -1;
    if (und == std::string::npos) return ten;
    const long long one = ones_value(w.substr(0, und), false);
    return one < 0 ? -1 : ten + one;
}

inline long long below_thousand_value(const std::string& w) {
    const size_t at = w.find("hundert");
    if (at == std::string::npos) return below_hundred_value(w);
    const long long hundreds = at == 0 ? 1 : ones_value(w.substr(0, at), false);
    if (hundreds < 0 || (hundreds == 1 && at != 0)) return -1;   // "hundert", never "einhundert"
    const std::string rest = w.substr(at + 7);
    const long long below = rest.empty() ? 0 : below_hundred_value(rest);
    return below < 0 ? -1 : 100 * hundreds + below;
}

// One word as a whole number below a million, or -1.
inline long long word_value(const std::string& w) {
    const size_t at = w.find("tausend");
    if (at == std::string::npos) return below_thousand_value(w);
    const long long thousands = at == 0 ? 1 : below_thousand_value(w.substr(0, at));
    const std::string rest = w.substr(at + 7);
    const long long below = rest.empty() ? 0 : below_thousand_value(rest);
    if (thousands < 0 || below < 0) return -1;
    return 1000 * thousands + below;
}

// ---------------------------------------------------------------- a text → its numbers

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

inline std::string lower_first(std::string w) {
    if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') w[0] = static_cast<char>(w[0] - 'A' + 'a');
    return w;
}

// A word's number: the count words ("ein", "eine", "einem", "einer"), a number word, or one
// with a suffix ("siebenmal", "zweifach", "einstellige"). "Einer" with a capital is the place.
inline long long value_of_word(const std::string& word) {
    if (word == "Einer") return -1;
    const std::string w = lower_first(word);
    if (w == "null") return 0;
    for (const char* one : {"eine", "einem", "einer", "einen"})
        if (w == one) return 1;
    if (const long long v = word_value(w); v >= 0) return v;
    for (const std::string suffix : {"mal", "fach", "stellige"})
        if (w.size() > suffix.size() && w.compare(w.size() - suffix.size(), suffix.size(), suffix) == 0)
            if (const long long v = word_value(w.substr(0, w.size() - suffix.size())); v >= 0) return v;
    return -1;
}

inline bool is_digit_word(const std::string& w) {
    static const char* names[] = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    for (const char* name : names)
        if (lower_first(w) == name) return true;
    return false;
}

inline char digit_of_word(const std::string& w) {
    static const char* names[] = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    for (int d = 0; d <= 9; ++d)
        if (lower_first(w) == names[d]) return static_cast<char>('0' + d);
    return '?';
}

// The words of a text, split at spaces, hyphens and marks (a comma kept as a word of its own);
// digits stand apart from letters.
inline std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        if (is_letter(text[at])) {
            while (at < text.size() && is_letter(text[at])) ++at;
        } else if (is_digit(text[at])) {
            while (at < text.size() && (is_digit(text[at]) || (text[at] == '.' && at + 1 < text.size() && is_digit(text[at + 1]))))
                ++at;
        } else {
            // A comma stays, so that a number after it is not read as the cents before it.
            if (text[at] == ',') words.push_back(",");
            ++at;
            continue;
        }
        words.push_back(text.substr(start, at - start));
    }
    return words;
}

// The numbers of a text in order: a whole number as its value, the digits after a point (or
// after "Komma", or the minutes and cents after "Uhr" and "Euro") as ".digits".
inline std::vector<std::string> numbers_of(const std::string& text) {
    std::vector<std::string> numbers;
    const std::vector<std::string> words = words_of(text);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (is_digit(w[0])) {
            const size_t point = w.find('.');
            numbers.push_back(std::to_string(std::stoll(w.substr(0, point))));
            if (point != std::string::npos) numbers.push_back(w.substr(point));
        } else if (w == "Komma") {
            std::string fraction = ".";
            while (i + 1 < words.size() && is_digit_word(words[i + 1])) fraction += digit_of_word(words[++i]);
            numbers.push_back(fraction);
        } else if (long long v = value_of_word(w); v >= 0) {
            // After "Uhr" or "Euro" a number is the minutes or the cents: "zwölf Uhr dreißig".
            const bool after_point = i > 0 && (words[i - 1] == "Uhr" || words[i - 1] == "Euro") && v < 100;
            // "zwölftausend, fünfhundert": the pause after the thousands is inside one number.
            if (w.size() > 7 && w.compare(w.size() - 7, 7, "tausend") == 0 && i + 2 < words.size() &&
                words[i + 1] == ",")
                if (const long long rest = value_of_word(words[i + 2]); rest > 0 && rest < 1000) {
                    v += rest;
                    i += 2;
                }
            numbers.push_back(after_point ? (v < 10 ? ".0" : ".") + std::to_string(v) : std::to_string(v));
        }
    }
    return numbers;
}

// A word counts where it stands alone: "mal" in "Wie viel mal", not in "7mal" nor "siebenmal".
inline int count_of_word(const std::string& text, const std::string& word) {
    int count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        const bool starts = at == 0 || !(is_letter(text[at - 1]) || is_digit(text[at - 1]));
        const bool ends = end == text.size() || !is_letter(text[end]);
        count += starts && ends;
    }
    return count;
}

inline int count_of_sign(const std::string& text, char sign) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != sign) continue;
        const bool space_before = i == 0 || text[i - 1] == ' ';
        const bool space_after = i + 1 == text.size() || text[i + 1] == ' ';
        // "-" and ":" are operators only between spaces; "+", "*" and "=" always are.
        if ((sign != '-' && sign != ':') || (space_before && space_after)) ++count;
    }
    return count;
}

}  // namespace read_back
