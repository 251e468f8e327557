// What the spoken question needs to know of German words rather than of the layout: spellings
// the voice reads right, the genders of the nouns a task counts, the case a word asks of the
// count after it, and the names of fractions.
#pragma once

#include <string>

enum class Gender { masculine, feminine, neuter };
enum class GrammaticalCase { nominative, accusative, dative };

// A unit of measure or money as printed, and its names.
struct Unit {
    const char* printed;
    const char* one;         // after exactly one, "pro" or "ein"
    const char* many;
    Gender gender;           // "eine Stunde", "einen Euro"
    bool only_after_value;   // a single letter is a unit only right after a number or a gap
};

// The unit as printed ("km", "EUR", "%"); nullptr if it is none.
const Unit* find_unit(const std::string& printed);
// A unit written out ("Liter", "Stunden"); nullptr if the word names none.
const Unit* find_unit_named(const std::string& word);
bool is_money_unit(const std::string& printed);

// The word written so that the German voice says it as a teacher does ("Oktaeder" →
// "Okta-eder", "T-Shirt" → "Tieschört"); the word itself where the voice already says it right.
std::string spelled_for_voice(const std::string& word);

// A noun a task counts, in the singular and the plural: "1 Tage" is said "ein Tag".
struct CountedNoun {
    const char* one;
    const char* many;
    Gender gender;
};

// The noun printed in either number, the dative plural too ("Monaten"); nullptr if unknown.
const CountedNoun* find_counted_noun(const std::string& printed);

// The case a preposition right before a count asks of it: "mit 1 Woche" → dative.
bool case_after_preposition(const std::string& word, GrammaticalCase& asked);
// The case a verb earlier in the clause gives the count: "bezahlt sie 1 Euro" → accusative.
bool case_after_verb(const std::string& word, GrammaticalCase& asked);

// One before a noun: "ein", "eine", "einen", "einem", "einer".
const char* one_as_article(Gender gender, GrammaticalCase grammatical_case);
// Half before a noun, after one_as_article: "halber", "halbe", "halbes", "halben".
const char* half_as_adjective(Gender gender, GrammaticalCase grammatical_case);

// A fraction standing alone: "ein halb", "drei Halbe", "drei Viertel", "fünf Zwanzigstel",
// "sieben durch null" where it names no part.
std::string fraction_words(long long numerator, long long denominator);
// The part a denominator names, as a noun: 3 → "Drittel", 20 → "Zwanzigstel"; "" for 0 and 1.
std::string part_name(long long denominator);
