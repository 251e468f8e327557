// The spoken question: the printed text is cut into items (numbers, words, units, place
// values, operators, question marks, marks, line breaks), the question marks are told apart
// (a gap in a formula, a gap in a sequence, the missing sign, a plain question), the question
// is worded as a teacher asks it, and the items are read out as German words with the pauses
// the layout shows.
#include "media/spoken_german.h"

#include "media/spoken_items.h"
#include "media/spoken_words.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace spoken;

// ---------------------------------------------------------------- tables

struct PlaceValue {
    const char* letters;
    const char* name;
};

constexpr PlaceValue place_values[] = {
    {"HT", "Hunderttausender"}, {"ZT", "Zehntausender"}, {"T", "Tausender"},
    {"H", "Hunderter"},         {"Z", "Zehner"},         {"E", "Einer"},
};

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


const char* place_name(const std::string& letters) {
    for (const PlaceValue& place : place_values)
        if (letters == place.letters) return place.name;
    return nullptr;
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

std::string lower_first(std::string word) {
    if (!word.empty() && is_upper(word[0])) word[0] = static_cast<char>(word[0] - 'A' + 'a');
    return word;
}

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

// The form before a noun or a suffix: "ein Kilometer", "einmal", "hundertein Euro".
std::string before_noun(std::string words, Gender gender = Gender::neuter,
                        GrammaticalCase grammatical_case = GrammaticalCase::nominative) {
    if (words == "eins") return one_as_article(gender, grammatical_case);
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
        return !items.empty() && (items.back().kind == Kind::number || items.back().kind == Kind::fraction ||
                                  items.back().kind == Kind::query);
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
    if (const std::string respelled = spelled_for_voice(word); respelled != word) return respelled;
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
    else if (const Unit* named = find_unit_named(word); named && cut.after_value())
        cut.items.push_back({Kind::unit, named->printed});
    else cut.items.push_back({Kind::word, spoken_word(word), "", false, word});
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

// Longer numerators or denominators name no part a child knows.
constexpr size_t max_fraction_digits = 6;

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
    } else if (cut.peek() == '/' && is_digit(cut.peek(1)) && number.text.size() <= max_fraction_digits) {
        const size_t slash = cut.at++;
        const std::string denominator = cut.take_while(is_digit);
        if (denominator.size() <= max_fraction_digits) {
            cut.items.push_back({Kind::fraction, number.text, denominator});
            return;
        }
        cut.at = slash;   // a number too long for a part of a whole: the slash is only a mark
    }
    if (!number.fraction.empty()) {
        cut_decimal_and_unit(cut, number);
        return;
    }
    if (cut.peek() == '-' && is_letter(cut.peek(1))) {
        ++cut.at;
        const std::string rest = take_word(cut);
        // "100-Euro-Schein" is a noun, "Hundert-Euro-Schein"; "1-stellige" one word, "einstellige".
        std::string words = before_noun(whole_number_words(number.text));
        // Before a vowel the voice hardens the g of "-zig": "Fünfzig Euro-Schein" keeps it soft.
        const bool soft_g = words.size() >= 3 && words.compare(words.size() - 3, 3, "zig") == 0 &&
                            std::string("AEIOUaeiou").find(rest[0]) != std::string::npos;
        if (is_upper(rest[0])) words = capitalised(words) + (soft_g ? " " : "-");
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
    cut.items.push_back({Kind::word, before_noun(whole_number_words(number.text)) + spoken_word(rest)});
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
    } else if (c == '+' || c == '*' || c == '=' || c == '-' || c == '<' || c == '>' ||
               (c == ':' && standing_alone && cut.after_value())) {
        cut.items.push_back({Kind::op, std::string(1, c)});
    } else if (c == '%') {
        cut.items.push_back({Kind::unit, "%"});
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

bool is_value(const Item& item) {
    return item.kind == Kind::number || item.kind == Kind::fraction || item.kind == Kind::place ||
           item.kind == Kind::placeholder || item.kind == Kind::query;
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

// Question words inside a sentence: "Der wievielte Teil ist ...".
constexpr const char* inner_question_words[] = {"wievielte", "wievielten", "wievielter", "wievieltes"};

bool sentence_holds_question_word(const Speech& speech) {
    for (size_t k = speech.sentence_start; k < speech.pieces.size(); ++k)
        if (is_one_of(speech.pieces[k], inner_question_words)) return true;
    return speech.sentence_start < speech.pieces.size() &&
           is_one_of(first_word(speech.pieces[speech.sentence_start]), question_words);
}

// The end of a sentence the layout shows without a mark: a question when it asks.
void end_sentence(Speech& speech) {
    pause(speech, speech.asks || sentence_holds_question_word(speech) ? "?" : ".");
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
    const bool one = exactly_one(before) || (before && before->kind == Kind::fraction) ||
                     (before && before->kind == Kind::word &&
                      is_one_of(before->text, std::initializer_list<const char*>{"ein", "eine", "pro", "je"}));
    return one ? unit.one : unit.many;
}

// The case the clause gives a count: a preposition right before it says, else the nearest verb
// before it in the clause; without either the count is the subject.
GrammaticalCase case_of_count(const Items& items, size_t i) {
    GrammaticalCase asked = GrammaticalCase::nominative;
    const Item* before = neighbour(items, i, -1);
    if (before && before->kind == Kind::word && case_after_preposition(lower_first(before->text), asked)) return asked;
    for (size_t k = i; k > 0; --k) {
        const Item& earlier = items[k - 1];
        if (earlier.kind != Kind::word && earlier.kind != Kind::number && earlier.kind != Kind::unit) break;
        if (earlier.kind == Kind::word && case_after_verb(earlier.text, asked)) return asked;
    }
    return GrammaticalCase::nominative;
}

// Five or six digits are said with a pause after "tausend", so that the child hears where the
// thousands end: "siebenhundertsiebenundsiebzigtausend, siebenhundertsiebenundsiebzig".
std::string number_words(const std::string& digits) {
    const std::string significant = without_leading_zeros(digits);
    const size_t size = significant.size();
    if (size < 5 || size > 6 || significant.compare(size - 3, 3, "000") == 0) return whole_number_words(digits);
    return german_number(std::stoll(significant.substr(0, size - 3))) + "tausend, " +
           whole_number_words(significant.substr(size - 3));
}

// Words that ask for a neighbour or a place of a long number: its digits are said one by one too.
constexpr const char* digit_cues[] = {"Vorgänger", "Nachfolger"};

bool names_its_digits(const Items& items, size_t i) {
    if (items[i].text.size() < 5) return false;
    size_t begin = i;
    while (begin > 0 && items[begin - 1].kind != Kind::line_break) --begin;
    for (size_t k = begin; k < items.size() && items[k].kind != Kind::line_break; ++k) {
        const std::string& printed = items[k].printed;
        if (is_one_of(printed, digit_cues)) return true;
        if (printed.size() > 7 && printed.compare(printed.size() - 7, 7, "-Stelle") == 0) return true;
    }
    return false;
}

// "…, Ziffern: sieben, sieben, null, …", as printed, leading zeros and all.
void say_digits(Speech& speech, const std::string& digits) {
    pause(speech, ",");
    say(speech, "Ziffern");
    pause(speech, ":");
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k > 0) pause(speech, ",");
        say(speech, digit_names[digits[k] - '0']);
    }
}

// A decimal: a time, an amount of money, else its digits after "Komma". Returns how many items
// after i it used up.
size_t say_decimal(Speech& speech, const Items& items, size_t i, const std::string& whole) {
    const Item& number = items[i];
    const Item* next = neighbour(items, i, 1);
    const size_t next_index = next ? static_cast<size_t>(next - items.data()) : items.size();
    const std::string& minutes = number.fraction;
    if (next && next->kind == Kind::word && next->text == "Uhr" && minutes.size() == 2) {
        const std::string m = without_leading_zeros(minutes);
        say(speech, before_noun(whole) + " Uhr" + (m == "0" ? "" : " " + whole_number_words(m)));
        return next_index - i;
    }
    if (next && is_money(*next) && minutes.size() == 2) {
        const std::string cents = without_leading_zeros(minutes);
        if (whole == "null") say(speech, whole_number_words(cents) + " Cent");
        else say(speech, before_noun(whole, Gender::masculine, case_of_count(items, i)) + " Euro" +
                         (cents == "0" ? "" : " " + whole_number_words(cents)));
        return next_index - i;
    }
    say(speech, whole + " Komma " + digit_by_digit(number.fraction));
    return 0;
}

// A number with what follows it: "zwölf Uhr dreißig", "acht Euro fünfzig", "null Komma sieben fünf",
// "einen Euro", "ein Tag". Returns how many items after i it used up.
size_t say_number(Speech& speech, const Items& items, size_t i) {
    const Item& number = items[i];
    const std::string whole = number_words(number.text);
    if (!number.fraction.empty()) return say_decimal(speech, items, i, whole);
    // A word counts only on the same line; a unit may stand on the next ("zu 9\n Euro").
    const Item* next = neighbour(items, i, 1);
    const bool unit_follows = next && next->kind == Kind::unit;
    const bool noun_follows = is_kind(items, i + 1, Kind::word) && is_upper(items[i + 1].text[0]);
    if (!unit_follows && !noun_follows) {
        say(speech, whole);
        if (names_its_digits(items, i)) say_digits(speech, number.text);
        return 0;
    }
    const GrammaticalCase grammatical_case = case_of_count(items, i);
    const CountedNoun* noun = noun_follows ? find_counted_noun(items[i + 1].printed) : nullptr;
    if (noun && whole == "eins") {
        say(speech, std::string(one_as_article(noun->gender, grammatical_case)) + " " + spelled_for_voice(noun->one));
        return 1;
    }
    const Gender gender = unit_follows ? find_unit(next->text)->gender : noun ? noun->gender : Gender::neuter;
    say(speech, before_noun(whole, gender, grammatical_case));
    return 0;
}

// "ein halb", "drei Viertel"; one half of a measure is "ein halber Liter", "eine halbe Stunde".
void say_fraction(Speech& speech, const Items& items, size_t i) {
    const long long numerator = std::stoll(items[i].text);
    const long long denominator = std::stoll(items[i].fraction);
    const Item* next = neighbour(items, i, 1);
    if (numerator == 1 && denominator == 2 && next && next->kind == Kind::unit) {
        const Gender gender = find_unit(next->text)->gender;
        const GrammaticalCase grammatical_case = case_of_count(items, i);
        say(speech, std::string(one_as_article(gender, grammatical_case)) + " " + half_as_adjective(gender, grammatical_case));
        return;
    }
    say(speech, fraction_words(numerator, denominator));
}

const char* op_words(const std::string& op) {
    if (op == "+") return "plus";
    if (op == "-") return "minus";
    if (op == "*") return "mal";
    if (op == ":") return "geteilt durch";
    if (op == "<") return "kleiner als";
    if (op == ">") return "größer als";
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
        case Kind::fraction: say_fraction(speech, items, i); break;
        case Kind::word: say(speech, item.text); break;
        case Kind::placeholder:
            say(speech, item.text);
            speech.asks = true;
            break;
        case Kind::unit: say(speech, unit_words(items, i)); break;
        case Kind::place: say(speech, before_noun(whole_number_words(item.text)) + " " + place_name(item.fraction)); break;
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

// The titles write a product with the raised dot ("Mal bis 4 · 4"), the questions with "*".
std::string with_products_as_stars(std::string text) {
    const std::string dot = "\u00b7";
    for (size_t at = text.find(dot); at != std::string::npos; at = text.find(dot, at + 1)) text.replace(at, dot.size(), "*");
    return text;
}

}  // namespace

std::string spoken_german(const std::string& printed) {
    Items items = cut_into_items(with_products_as_stars(printed));
    tell_queries(items);
    reword_as_a_teacher_asks(items);
    separate_lists(items);
    Speech speech;
    for (size_t i = 0; i < items.size(); ++i) i += say_item(speech, items, i);
    if (!speech.pieces.empty() && mark_strength(speech.pieces.back()) < 3) {
        if (is_mark_piece(speech.pieces.back())) speech.pieces.pop_back();
        end_sentence(speech);
    }
    return joined(speech);
}
