// The question as a teacher words it aloud: "3 + 2 = ??" asked "Wie viel ist drei plus
// zwei?", measures said without the zeros that end their decimals, and the pause after a
// clause that opens a sentence.
#include "media/spoken_items.h"

#include <cstddef>
#include <string>

namespace spoken {

namespace {

bool is_op(const Item& item, const char* op) { return item.kind == Kind::op && item.text == op; }

bool ends_a_clause(const Item& item) {
    return item.kind == Kind::line_break ||
           (item.kind == Kind::mark && (item.text == "." || item.text == ";" || item.text == "?" ||
                                        item.text == "!" || item.text == ":"));
}

bool line_holds(const Items& items, size_t i, Kind kind) {
    size_t begin = i;
    while (begin > 0 && items[begin - 1].kind != Kind::line_break) --begin;
    for (size_t k = begin; k < items.size() && items[k].kind != Kind::line_break; ++k)
        if (items[k].kind == kind) return true;
    return false;
}

// Words that open a formula and are no noun: small once the question opens before them.
constexpr const char* articles[] = {"Der", "Die", "Das", "Ein", "Eine"};

// "3 + 2 = ??" is asked "Wie viel ist drei plus zwei?", "Die Hälfte von 8 = ??" "Wie viel ist die
// Hälfte von acht?", "... = ?? kg" "Wie viel Kilogramm sind ...?", "Ergebnis = ?" "Wie heißt das
// Ergebnis?". False where the gap is not the result or the formula is no quantity.
bool ask_for_the_result(Items& items, size_t equals) {
    if (!is_kind(items, equals + 1, Kind::formula_gap)) return false;
    size_t end = equals + 2;
    const Unit* unit = is_kind(items, end, Kind::unit) ? find_unit(items[end++].text) : nullptr;
    if (end < items.size() && items[end].kind != Kind::line_break && items[end].kind != Kind::mark) return false;
    size_t start = equals;
    while (start > 0 && !ends_a_clause(items[start - 1])) --start;
    if (start == equals) return false;
    Items question;
    const Item& opening = items[start];
    if (equals - start == 1 && opening.kind == Kind::word && opening.text == "Ergebnis") {
        question.push_back({Kind::word, "Wie heißt das Ergebnis"});
    } else if (opening.kind == Kind::word && !is_one_of(opening.text, articles)) {
        return false;   // "Rechne 3 + 2 = ??": a sentence of its own, not a quantity to ask for
    } else {
        question.push_back({Kind::word, "Wie viel"});
        if (unit) question.push_back({Kind::word, unit->many});
        question.push_back({Kind::word, unit ? "sind" : "ist"});
        const size_t first = question.size();
        question.insert(question.end(), items.begin() + static_cast<std::ptrdiff_t>(start),
                        items.begin() + static_cast<std::ptrdiff_t>(equals));
        if (question[first].kind == Kind::word && is_one_of(question[first].text, articles))
            question[first].text[0] = static_cast<char>(question[first].text[0] - 'A' + 'a');
    }
    question.push_back({Kind::mark, "?"});
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(start), items.begin() + static_cast<std::ptrdiff_t>(end));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(start), question.begin(), question.end());
    return true;
}

// Where the gap stands elsewhere, "=" is "ist": "Drei plus wie viel ist fünf?".
void ask_formulas(Items& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!is_op(items[i], "=") || ask_for_the_result(items, i)) continue;
        if (line_holds(items, i, Kind::formula_gap)) items[i] = {Kind::word, "ist"};
    }
}

// A measure is said without the zeros that end its decimals, as a teacher says it: "4.000km"
// "vier Kilometer", "17.500km" "siebzehn Komma fünf Kilometer". Money keeps its cents.
void drop_trailing_zeros(Items& items) {
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        Item& number = items[i];
        if (number.kind != Kind::number || number.fraction.empty()) continue;
        if (items[i + 1].kind != Kind::unit || is_money(items[i + 1])) continue;
        const size_t last = number.fraction.find_last_not_of('0');
        number.fraction.erase(last == std::string::npos ? 0 : last + 1);
    }
}

constexpr const char* pronouns[] = {"er", "sie", "es", "man", "wir", "ihr"};

// "Wenn er 4 dazuzählt hat er 11": the clause that opens the sentence ends before the verb its
// pronoun follows, and a reader pauses there as at the comma it wants.
void comma_after_opening_clause(Items& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != Kind::word || items[i].text != "Wenn") continue;
        for (size_t k = i + 2; k + 1 < items.size(); ++k) {
            if (items[k].kind == Kind::mark || items[k].kind == Kind::op) break;
            const bool verb = items[k].kind == Kind::word && !(items[k].text[0] >= 'A' && items[k].text[0] <= 'Z');
            if (verb && items[k + 1].kind == Kind::word && is_one_of(items[k + 1].text, pronouns)) {
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(k), Item{Kind::mark, ","});
                break;
            }
        }
    }
}

}  // namespace

void reword_as_a_teacher_asks(Items& items) {
    ask_formulas(items);
    drop_trailing_zeros(items);
    comma_after_opening_clause(items);
}

}  // namespace spoken
