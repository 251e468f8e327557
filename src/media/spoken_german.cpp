// The spoken question: the printed text is cut into items (numbers, words, units, place
// values, operators, question marks, marks, line breaks), the question marks are told apart
// (a gap in a formula, a gap in a sequence, the missing sign, a plain question), and the items
// are read out as German words with the pauses the layout shows.
#include "media/spoken_german.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

enum class Kind {
    number,       // text: the digits; fraction: the digits after the point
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
};

using Items = std::vector<Item>;

// ---------------------------------------------------------------- tables

struct Unit {
    const char* printed;
    const char* one;         // after exactly one, "pro" or "ein"
    const char* many;
    bool feminine;           // "eine Stunde"
    bool only_after_value;   // a single letter is a unit only right after a number or a gap
};

constexpr Unit units[] = {
    {"mm", "Millimeter", "Millimeter", false, false}, {"cm", "Zentimeter", "Zentimeter", false, false},
    {"dm", "Dezimeter", "Dezimeter", false, false},   {"m", "Meter", "Meter", false, true},
    {"km", "Kilometer", "Kilometer", false, false},   {"g", "Gramm", "Gramm", false, true},
    {"kg", "Kilogramm", "Kilogramm", false, false},   {"t", "Tonne", "Tonnen", true, true},
    {"ml", "Milliliter", "Milliliter", false, false}, {"l", "Liter", "Liter", false, true},
    {"s", "Sekunde", "Sekunden", true, true},         {"sec", "Sekunde", "Sekunden", true, false},
    {"min", "Minute", "Minuten", true, false},        {"h", "Stunde", "Stunden", true, true},
    {"Euro", "Euro", "Euro", false, false},           {"EUR", "Euro", "Euro", false, false},
    {"ct", "Cent", "Cent", false, false},
};

struct PlaceValue {
    const char* letters;
    const char* name;
};

constexpr PlaceValue place_values[] = {
    {"HT", "Hunderttausender"}, {"ZT", "Zehntausender"}, {"T", "Tausender"},
    {"H", "Hunderter"},         {"Z", "Zehner"},         {"E", "Einer"},
};

// Words a speech voice would not say as a child hears them.
struct SpokenSpelling {
    const char* printed;
    const char* spoken;
};

constexpr SpokenSpelling spellings[] = {{"Pkw", "Pe-Ka-We"}, {"Lkw", "El-Ka-We"}};

// Plural nouns the catalogue prints after a count that may be one ("1 Tage"): said in the singular then.
struct Singular {
    const char* plural;
    const char* one;
    bool feminine;
};

constexpr Singular singulars[] = {
    {"Tage", "Tag", false},         {"Jahre", "Jahr", false},       {"Monate", "Monat", false},
    {"Wochen", "Woche", true},      {"Stunden", "Stunde", true},    {"Minuten", "Minute", true},
    {"Sekunden", "Sekunde", true},
};

// After these words one is "einem" or "einer": "zu einem Euro".
constexpr const char* dative_prepositions[] = {"zu", "mit", "von", "bei", "aus", "nach"};

// German names of the letters, for abbreviations with a digit inside ("MP3").
constexpr const char* letter_names[] = {"A",  "Be", "Ce", "De", "E",  "Ef",  "Ge", "Ha", "I",
                                        "Jott", "Ka", "El", "Em", "En", "O",  "Pe",  "Ku", "Er",
                                        "Es", "Te", "U",  "Fau", "We", "Ix", "Üpsilon", "Zett"};

constexpr const char* digit_names[] = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};

// The first words of a new sentence, where a line ends without a mark.
constexpr const char* sentence_openers[] = {"Wie", "Welche", "Welcher", "Welches", "Was", "Ergebnis", "Zahlenreihe"};
// The first words of a clause that needs a comma before it.
constexpr const char* clause_openers[] = {"wenn"};
// A sentence that starts so is a question.
constexpr const char* question_words[] = {"Wie", "Welche", "Welcher", "Welches", "Was", "Wer", "Wo", "Wann"};

const Unit* find_unit(const std::string& printed) {
    for (const Unit& unit : units)
        if (printed == unit.printed) return &unit;
    return nullptr;
}

const char* place_name(const std::string& letters) {
    for (const PlaceValue& place : place_values)
        if (letters == place.letters) return place.name;
    return nullptr;
}

bool is_one_of(const std::string& word, const auto& table) {
    for (const char* entry : table)
        if (word == entry) return true;
    return false;
}

// ---------------------------------------------------------------- characters

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
// Letters, the bytes of German umlauts and ß included.
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || is_upper(c) || static_cast<unsigned char>(c) >= 0x80;
}
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string first_word(const std::string& words) { return words.substr(0, words.find(' ')); }

std::string capitalised(std::string words) {
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

// ---------------------------------------------------------------- numbers

std::string without_leading_zeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string digit_by_digit(const std::string& digits) {
    std::string words;
    for (char d : digits) words += (words.empty() ? "" : " ") + std::string(digit_names[d - '0']);
    return words;
}

// A whole number as printed, leading zeros and all; one too long for a number is read digit by digit.
std::string whole_number_words(const std::string& digits) {
    const std::string significant = without_leading_zeros(digits);
    if (significant.size() > 15) return digit_by_digit(significant);
    return german_number(std::stoll(significant));
}

const Singular* find_singular(const std::string& plural) {
    for (const Singular& singular : singulars)
        if (plural == singular.plural) return &singular;
    return nullptr;
}

// The form before a noun or a suffix: "ein Kilometer", "einmal", "hundertein Euro".
std::string before_noun(std::string words, bool feminine_one, bool dative = false) {
    if (words == "eins") return dative ? (feminine_one ? "einer" : "einem") : feminine_one ? "eine" : "ein";
    if (words.size() >= 4 && words.compare(words.size() - 4, 4, "eins") == 0) words.pop_back();
    return words;
}

// The count before a noun: "erste", "siebte", "zwanzigste".
std::string ordinal(int n) {
    static const char* const first_twelve[] = {"nullte", "erste",  "zweite", "dritte", "vierte", "fünfte", "sechste",
                                               "siebte", "achte",  "neunte", "zehnte", "elfte",  "zwölfte"};
    if (n <= 12) return first_twelve[n];
    return german_number(n) + (n < 20 ? "te" : "ste");
}

// ---------------------------------------------------------------- cutting the text into items

struct Cutter {
    const std::string& text;
    size_t at = 0;
    Items items;

    bool more() const { return at < text.size(); }
    char peek(size_t ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : '\0'; }

    std::string take_while(bool (*belongs)(char)) {
        const size_t start = at;
        while (more() && belongs(text[at])) ++at;
        return text.substr(start, at - start);
    }

    bool after_value() const {
        return !items.empty() && (items.back().kind == Kind::number || items.back().kind == Kind::query);
    }

    bool at_line_start() const { return items.empty() || items.back().kind == Kind::line_break; }
};

bool is_word_char(char c) { return is_letter(c) || is_digit(c); }

// Letters, digits and the hyphens between them: "MP3-Player", "T-Stelle", "Euro-Schein".
std::string take_word(Cutter& cut) {
    std::string word = cut.take_while(is_word_char);
    while (cut.peek() == '-' && is_word_char(cut.peek(1))) {
        ++cut.at;
        word += "-" + cut.take_while(is_word_char);
    }
    return word;
}

// Capitals and nothing else: "MP" of "MP3", "F" of "F2", spelt letter by letter.
bool is_abbreviation(const std::string& letters) {
    for (char c : letters)
        if (!is_upper(c)) return false;
    return true;
}

// A part of a word: with digits inside, its capitals spelt as an abbreviation ("MP3" → "Em-Pe-drei")
// and its digits as a number; without, the word as it stands ("ENDE").
std::string spoken_word_part(const std::string& part) {
    std::string spoken;
    const bool has_digit = part.find_first_of("0123456789") != std::string::npos;
    size_t at = 0;
    while (at < part.size()) {
        const size_t start = at;
        const bool digits = is_digit(part[at]);
        while (at < part.size() && is_digit(part[at]) == digits) ++at;
        const std::string piece = part.substr(start, at - start);
        std::string said = piece;
        if (digits) said = whole_number_words(piece);
        else if (has_digit && is_abbreviation(piece)) {
            said.clear();
            for (char c : piece) said += (said.empty() ? "" : "-") + std::string(letter_names[c - 'A']);
        }
        spoken += (spoken.empty() ? "" : "-") + said;
    }
    return spoken;
}

// "Z-Stelle" → "Zehnerstelle"; a word with digits inside → its letters and number words.
std::string spoken_word(const std::string& word) {
    for (const SpokenSpelling& spelling : spellings)
        if (word == spelling.printed) return spelling.spoken;
    const size_t hyphen = word.find('-');
    if (hyphen != std::string::npos && word.substr(hyphen) == "-Stelle")
        if (const char* name = place_name(word.substr(0, hyphen))) return std::string(name) + "stelle";
    std::string spoken;
    size_t start = 0;
    while (start <= word.size()) {
        size_t end = word.find('-', start);
        if (end == std::string::npos) end = word.size();
        spoken += (spoken.empty() ? "" : "-") + spoken_word_part(word.substr(start, end - start));
        start = end + 1;
    }
    return spoken;
}

void cut_word(Cutter& cut) {
    const std::string word = take_word(cut);
    const Unit* unit = find_unit(word);
    if (unit && (!unit->only_after_value || cut.after_value())) cut.items.push_back({Kind::unit, word});
    else cut.items.push_back({Kind::word, spoken_word(word)});
}

// A decimal keeps its point whatever is written onto it: a unit ("6.5km"), else a word of its
// own ("12.30Uhr", "1.5-fach").
void cut_decimal_and_unit(Cutter& cut, const Item& number) {
    cut.items.push_back(number);
    const size_t letters_start = cut.at;
    const std::string letters = cut.take_while(is_letter);
    if (!letters.empty() && find_unit(letters)) {
        cut.items.push_back({Kind::unit, letters});
        return;
    }
    cut.at = letters_start;
    if (cut.peek() == '-' && is_letter(cut.peek(1))) ++cut.at;
}

// A number and what is written onto it: a unit ("5kg"), a place value ("4T"), a suffix
// ("7mal", "2fach", "1-stellige") or a compound ("100-Euro-Schein").
void cut_number(Cutter& cut) {
    const bool line_start = cut.at_line_start();
    Item number{Kind::number, cut.take_while(is_digit)};
    // "1. Reihe" at the start of a line counts: "Erste Reihe".
    if (line_start && cut.peek() == '.' && cut.peek(1) == ' ' && is_upper(cut.peek(2)) && number.text.size() <= 2) {
        ++cut.at;
        cut.items.push_back({Kind::word, capitalised(ordinal(std::stoi(number.text))), "", true});
        return;
    }
    if (cut.peek() == '.' && is_digit(cut.peek(1))) {
        ++cut.at;
        number.fraction = cut.take_while(is_digit);
    }
    if (!number.fraction.empty()) {
        cut_decimal_and_unit(cut, number);
        return;
    }
    if (cut.peek() == '-' && is_letter(cut.peek(1))) {
        ++cut.at;
        const std::string rest = take_word(cut);
        // "100-Euro-Schein" is a noun, "Hundert-Euro-Schein"; "1-stellige" one word, "einstellige".
        std::string words = before_noun(whole_number_words(number.text), false);
        if (is_upper(rest[0])) words = capitalised(words) + "-";
        cut.items.push_back({Kind::word, words + spoken_word(rest)});
        return;
    }
    if (!is_letter(cut.peek())) {
        cut.items.push_back(number);
        return;
    }
    const size_t letters_start = cut.at;
    const std::string letters = cut.take_while(is_letter);
    if (place_name(letters)) {
        cut.items.push_back({Kind::place, number.text, letters});
        return;
    }
    if (find_unit(letters)) {
        cut.items.push_back(number);
        cut.items.push_back({Kind::unit, letters});
        return;
    }
    cut.at = letters_start;
    const std::string rest = take_word(cut);
    cut.items.push_back({Kind::word, before_noun(whole_number_words(number.text), false) + spoken_word(rest)});
}

void cut_sign(Cutter& cut, bool standing_alone) {
    const char c = cut.peek();
    if (c == '?') {
        cut.items.push_back({Kind::query, cut.take_while([](char x) { return x == '?'; })});
        return;
    }
    ++cut.at;
    if (c == '.' && cut.peek() == '.' && cut.peek(1) == '.') {
        cut.at += 2;
        cut.items.push_back({Kind::mark, "..."});
    } else if (c == '+' || c == '*' || c == '=' || c == '-' || (c == ':' && standing_alone && cut.after_value())) {
        cut.items.push_back({Kind::op, std::string(1, c)});
    } else {
        cut.items.push_back({Kind::mark, std::string(1, c)});
    }
}

Items cut_into_items(const std::string& printed) {
    Cutter cut{printed, 0, {}};
    while (cut.more()) {
        const char c = cut.peek();
        if (c == '\n') {
            ++cut.at;
            cut.items.push_back({Kind::line_break, ""});
        } else if (is_space(c)) {
            ++cut.at;
        } else if (is_digit(c)) {
            cut_number(cut);
        } else if (is_letter(c)) {
            cut_word(cut);
        } else {
            const bool space_before = cut.at == 0 || is_space(printed[cut.at - 1]);
            const bool space_after = cut.at + 1 >= printed.size() || is_space(printed[cut.at + 1]) ||
                                     printed[cut.at + 1] == '\n';
            cut_sign(cut, space_before && space_after);
        }
    }
    return cut.items;
}

// ---------------------------------------------------------------- telling the question marks apart

bool is_kind(const Items& items, size_t i, Kind kind) { return i < items.size() && items[i].kind == kind; }

bool is_value(const Item& item) {
    return item.kind == Kind::number || item.kind == Kind::place || item.kind == Kind::placeholder ||
           item.kind == Kind::query;
}

// The stretch of one line around i, after a colon that opens it ("Zahlenreihe: ...").
void stretch_around(const Items& items, size_t i, size_t& begin, size_t& end) {
    begin = i;
    while (begin > 0 && items[begin - 1].kind != Kind::line_break &&
           !(items[begin - 1].kind == Kind::mark && items[begin - 1].text == ":"))
        --begin;
    end = i;
    while (end < items.size() && items[end].kind != Kind::line_break) ++end;
}

// Numbers and question marks only, with commas and dots between: a number sequence.
bool in_sequence(const Items& items, size_t i) {
    size_t begin = 0, end = 0;
    stretch_around(items, i, begin, end);
    int numbers = 0;
    bool commas = false;
    for (size_t k = begin; k < end; ++k) {
        const Item& item = items[k];
        if (item.kind == Kind::number) ++numbers;
        else if (item.kind == Kind::mark && (item.text == "," || item.text == "...")) commas = true;
        else if (item.kind != Kind::query) return false;
    }
    // Two numbers around a question mark alone are a comparison, not a sequence.
    return numbers >= 3 || (numbers >= 2 && commas);
}

bool equals_follows_on_line(const Items& items, size_t i) {
    for (size_t k = i; k < items.size() && items[k].kind != Kind::line_break; ++k)
        if (items[k].kind == Kind::op && items[k].text == "=") return true;
    return false;
}

size_t end_of_line(const Items& items, size_t i) {
    while (i < items.size() && items[i].kind != Kind::line_break) ++i;
    return i;
}

// "anstelle der ??": the question marks are what the sentence speaks of.
bool stands_for_a_thing(const Items& items, size_t i) {
    return i > 1 && is_kind(items, i - 1, Kind::word) && items[i - 1].text == "der" &&
           is_kind(items, i - 2, Kind::word) && (items[i - 2].text == "anstelle" || items[i - 2].text == "statt");
}

// Whether the sentence that ends at i opens with a question word: the question marks after it
// close the question rather than stand for the number asked.
bool sentence_asks(const Items& items, size_t i) {
    size_t start = i;
    while (start > 0) {
        const Item& before = items[start - 1];
        if (before.kind == Kind::mark && (before.text == "." || before.text == "?" || before.text == "!" || before.text == ";"))
            break;
        if (before.kind == Kind::line_break && is_kind(items, start, Kind::word) &&
            is_one_of(first_word(items[start].text), sentence_openers))
            break;
        --start;
    }
    while (start < i && items[start].kind == Kind::line_break) ++start;
    return is_kind(items, start, Kind::word) && is_one_of(first_word(items[start].text), question_words);
}

// What a question mark stands for, told by what stands beside it.
void tell_query(Items& items, size_t i) {
    const bool op_before = i > 0 && is_kind(items, i - 1, Kind::op);
    const bool op_after = is_kind(items, i + 1, Kind::op);
    const bool number_before = i > 0 && is_kind(items, i - 1, Kind::number);
    const bool number_after = is_kind(items, i + 1, Kind::number);
    Item& query = items[i];
    if (in_sequence(items, i)) {
        query = {Kind::placeholder, "Fragezeichen"};
    } else if (op_before || op_after) {
        query = {Kind::formula_gap, "wie viel"};
    } else if (number_before && number_after) {
        // The sign between two numbers is the task: an operator before "=", else a comparison.
        const char* ask = equals_follows_on_line(items, i) ? "Welches Rechenzeichen fehlt"
                                                           : "Welches Zeichen passt: kleiner, gleich oder größer";
        query = {Kind::placeholder, "Fragezeichen"};
        const size_t line_end = end_of_line(items, i);
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(line_end),
                     {{Kind::mark, "."}, {Kind::word, ask}, {Kind::mark, "?"}});
    } else if (stands_for_a_thing(items, i)) {
        query = {Kind::placeholder, "Fragezeichen"};
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, Item{Kind::mark, "?"});
    } else if (query.text.size() >= 2 && !sentence_asks(items, i)) {
        query = {Kind::formula_gap, "wie viel"};   // "38 ist die Hälfte von ??"
    } else {
        query = {Kind::mark, "?"};
    }
}

void tell_queries(Items& items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::query) tell_query(items, i);
}

bool is_money(const Item& item) { return item.kind == Kind::unit && find_unit(item.text)->one == std::string("Euro"); }

// Values side by side without a word or a sign between are a list: a comma between them. A
// number right after an amount of money is no cents: "25 Euro 5 Spielautos" pauses after "Euro".
void separate_lists(Items& items) {
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if ((is_value(items[i]) || is_money(items[i])) && is_value(items[i + 1]))
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, Item{Kind::mark, ","});
}

// ---------------------------------------------------------------- reading the items out

// Spoken pieces: words, and marks that attach to the word before them.
struct Speech {
    std::vector<std::string> pieces;
    size_t sentence_start = 0;    // first piece of the sentence being said
    bool asks = false;            // the sentence holds a gap to fill
};

int mark_strength(const std::string& mark) {
    if (mark == "?") return 5;
    if (mark == "!") return 4;
    if (mark == ".") return 3;
    if (mark == ":") return 2;
    return 1;
}

bool is_mark_piece(const std::string& piece) {
    return piece == "," || piece == "." || piece == "?" || piece == "!" || piece == ":";
}

void say(Speech& speech, const std::string& words) { speech.pieces.push_back(words); }

// A mark after the last word; of two marks in a row the stronger stays, and nothing opens with one.
void pause(Speech& speech, const std::string& mark) {
    if (speech.pieces.empty()) return;
    std::string& last = speech.pieces.back();
    if (is_mark_piece(last)) {
        if (mark_strength(mark) > mark_strength(last)) last = mark;
    } else {
        speech.pieces.push_back(mark);
    }
    if (mark_strength(speech.pieces.back()) >= 3) {
        speech.sentence_start = speech.pieces.size();
        speech.asks = false;
    }
}

// The end of a sentence the layout shows without a mark: a question when it asks.
void end_sentence(Speech& speech) {
    const bool question = speech.asks || (speech.sentence_start < speech.pieces.size() &&
                                          is_one_of(first_word(speech.pieces[speech.sentence_start]), question_words));
    pause(speech, question ? "?" : ".");
}

const Item* neighbour(const Items& items, size_t i, int step) {
    for (long long k = static_cast<long long>(i) + step; k >= 0 && k < static_cast<long long>(items.size()); k += step)
        if (items[static_cast<size_t>(k)].kind != Kind::line_break) return &items[static_cast<size_t>(k)];
    return nullptr;
}

bool exactly_one(const Item* item) {
    return item && item->kind == Kind::number && item->fraction.empty() && without_leading_zeros(item->text) == "1";
}

std::string unit_words(const Items& items, size_t i) {
    const Unit& unit = *find_unit(items[i].text);
    const Item* before = neighbour(items, i, -1);
    const bool one = exactly_one(before) ||
                     (before && before->kind == Kind::word &&
                      is_one_of(before->text, std::initializer_list<const char*>{"ein", "eine", "pro", "je"}));
    return one ? unit.one : unit.many;
}

// A number with what follows it: "zwölf Uhr dreißig", "acht Euro fünfzig", "null Komma sieben fünf".
// Returns how many items after i it used up.
size_t say_number(Speech& speech, const Items& items, size_t i) {
    const Item& number = items[i];
    const Item* next = neighbour(items, i, 1);
    const size_t next_index = next ? static_cast<size_t>(next - items.data()) : items.size();
    std::string whole = whole_number_words(number.text);
    if (!number.fraction.empty()) {
        const std::string minutes = number.fraction;
        if (next && next->kind == Kind::word && next->text == "Uhr" && minutes.size() == 2) {
            const std::string m = without_leading_zeros(minutes);
            say(speech, before_noun(whole, false) + " Uhr" + (m == "0" ? "" : " " + whole_number_words(m)));
            return next_index - i;
        }
        if (next && next->kind == Kind::unit && find_unit(next->text)->one == std::string("Euro") &&
            minutes.size() == 2) {
            const std::string cents = without_leading_zeros(minutes);
            if (whole == "null") say(speech, whole_number_words(cents) + " Cent");
            else say(speech, before_noun(whole, false) + " Euro" + (cents == "0" ? "" : " " + whole_number_words(cents)));
            return next_index - i;
        }
        say(speech, whole + " Komma " + digit_by_digit(number.fraction));
        return 0;
    }
    // A word counts only on the same line; a unit may stand on the next ("zu 9\n Euro").
    const bool unit_follows = next && next->kind == Kind::unit;
    const bool noun_follows = is_kind(items, i + 1, Kind::word) && is_upper(items[i + 1].text[0]);
    if (!unit_follows && !noun_follows) {
        say(speech, whole);
        return 0;
    }
    const Item* before = neighbour(items, i, -1);
    const bool dative = before && before->kind == Kind::word && is_one_of(before->text, dative_prepositions);
    const Singular* singular = noun_follows && whole == "eins" ? find_singular(items[i + 1].text) : nullptr;
    if (singular) {
        say(speech, before_noun(whole, singular->feminine, dative) + " " + singular->one);
        return 1;
    }
    const bool feminine = unit_follows && find_unit(next->text)->feminine;
    say(speech, before_noun(whole, feminine, dative));
    return 0;
}

const char* op_words(const std::string& op) {
    if (op == "+") return "plus";
    if (op == "-") return "minus";
    if (op == "*") return "mal";
    if (op == ":") return "geteilt durch";
    return "ist gleich";
}

// A line break: a full stop before a new sentence, a comma before a new clause, else nothing.
void say_line_break(Speech& speech, const Items& items, size_t i) {
    const Item* next = neighbour(items, i, 1);
    if (!next) return;
    if (next->kind == Kind::word && (next->opens_sentence || is_one_of(first_word(next->text), sentence_openers)))
        end_sentence(speech);
    else if (next->kind == Kind::word && is_one_of(first_word(next->text), clause_openers)) pause(speech, ",");
}

void say_mark(Speech& speech, const std::string& mark) {
    if (mark == "...") {
        pause(speech, ",");
        say(speech, "und so weiter");
    } else if (mark == ";") {
        end_sentence(speech);
    } else if (mark == "(" || mark == ")") {
        pause(speech, ",");
    } else if (mark == "," || mark == "." || mark == "?" || mark == "!" || mark == ":") {
        pause(speech, mark);
    }
    // Any other mark has no word a reader would say.
}

size_t say_item(Speech& speech, const Items& items, size_t i) {
    const Item& item = items[i];
    switch (item.kind) {
        case Kind::number: return say_number(speech, items, i);
        case Kind::word:
        case Kind::placeholder: say(speech, item.text); break;
        case Kind::unit: say(speech, unit_words(items, i)); break;
        case Kind::place: say(speech, before_noun(whole_number_words(item.text), false) + " " + place_name(item.fraction)); break;
        case Kind::op: say(speech, op_words(item.text)); break;
        case Kind::formula_gap:
            say(speech, item.text);
            speech.asks = true;
            break;
        case Kind::mark: say_mark(speech, item.text); break;
        case Kind::line_break: say_line_break(speech, items, i); break;
        case Kind::query: break;   // told apart before
    }
    return 0;
}

// Words after a space, marks on the word before; each sentence opens with a capital.
std::string joined(const Speech& speech) {
    std::string text;
    bool sentence_opens = true;
    for (const std::string& piece : speech.pieces) {
        if (!text.empty() && !is_mark_piece(piece)) text += ' ';
        const size_t start = text.size();
        text += piece;
        if (is_mark_piece(piece)) {
            sentence_opens = mark_strength(piece) >= 3;
            continue;
        }
        if (sentence_opens) text.replace(start, piece.size(), capitalised(piece));
        sentence_opens = false;
    }
    return text;
}

}  // namespace

std::string spoken_german(const std::string& printed) {
    Items items = cut_into_items(printed);
    tell_queries(items);
    separate_lists(items);
    Speech speech;
    for (size_t i = 0; i < items.size(); ++i) i += say_item(speech, items, i);
    if (!speech.pieces.empty() && mark_strength(speech.pieces.back()) < 3) {
        if (is_mark_piece(speech.pieces.back())) speech.pieces.pop_back();
        end_sentence(speech);
    }
    return joined(speech);
}
