// The word tables of the spoken question: units, spellings for the voice, counted nouns and their
// genders, the words that ask a case of a count, and the names of the parts of a whole.
#include "media/spoken_words.h"

#include "media/spoken_german.h"

#include <iterator>
#include <string>

namespace {

// Also the units written out ("1.000 Liter"): a word that names one is its unit after a number.
constexpr Unit units[] = {
    {"mm", "Millimeter", "Millimeter", Gender::masculine, false},
    {"cm", "Zentimeter", "Zentimeter", Gender::masculine, false},
    {"dm", "Dezimeter", "Dezimeter", Gender::masculine, false},
    {"m", "Meter", "Meter", Gender::masculine, true},
    {"km", "Kilometer", "Kilometer", Gender::masculine, false},
    {"g", "Gramm", "Gramm", Gender::neuter, true},
    {"kg", "Kilogramm", "Kilogramm", Gender::neuter, false},
    {"t", "Tonne", "Tonnen", Gender::feminine, true},
    {"ml", "Milliliter", "Milliliter", Gender::masculine, false},
    {"l", "Liter", "Liter", Gender::masculine, true},
    {"s", "Sekunde", "Sekunden", Gender::feminine, true},
    {"sec", "Sekunde", "Sekunden", Gender::feminine, false},
    {"min", "Minute", "Minuten", Gender::feminine, false},
    {"h", "Stunde", "Stunden", Gender::feminine, true},
    {"Euro", "Euro", "Euro", Gender::masculine, false},
    {"EUR", "Euro", "Euro", Gender::masculine, false},
    {"ct", "Cent", "Cent", Gender::masculine, false},
    {"%", "Prozent", "Prozent", Gender::neuter, false},
};

// Both sides are compared and inserted as plain text, so an entry matches only the exact letters
// and capitals in printed.
struct Respelling {
    const char* printed;
    const char* spoken;
};

// Whole words the German voice mispronounces, and the catalogue's misspellings, written as a
// German hears them. Each was checked with the voice's own phoneme output.
constexpr Respelling respelled_words[] = {
    {"Pkw", "Pe-Ka-We"},
    {"Lkw", "El-Ka-We"},
    {"Tetrader", "Tetra-eder"},            // a misprint of Tetraeder
    {"Mountebikes", "Mauntnbaiks"},        // a misprint of Mountainbikes
    {"Mountainbike", "Mauntnbaik"},
    {"Mountainbikes", "Mauntnbaiks"},
    {"T-Shirt", "Tieschört"},
    {"T-Shirts", "Tieschörts"},
    {"Bonbon", "Bongbong"},
    {"Bonbons", "Bongbongs"},
    {"Michelle", "Mischell"},
    {"Pascal", "Paskal"},
    {"Leoni", "Leohni"},
    {"Stefan", "Steffann"},
    {"Nanina", "Nanihna"},
};

// Parts of words the voice reads wrong wherever they stand: "ae" of the solids is two vowels,
// not "ä" ("Okta-eder", "Dodeka-eders").
constexpr Respelling respelled_parts[] = {
    {"aeder", "a-eder"},
};

// Rows hold singular, plural and gender. The dative plural needs no row of its own because
// find_counted_noun derives it, and the first matching row wins. Nouns whose two forms are the
// same, like "Mädchen", repeat the word, so a match alone doesn't tell one from many.
constexpr CountedNoun counted_nouns[] = {
    {"Tag", "Tage", Gender::masculine},           {"Woche", "Wochen", Gender::feminine},
    {"Monat", "Monate", Gender::masculine},       {"Jahr", "Jahre", Gender::neuter},
    {"Stunde", "Stunden", Gender::feminine},      {"Minute", "Minuten", Gender::feminine},
    {"Sekunde", "Sekunden", Gender::feminine},    {"Kilo", "Kilo", Gender::neuter},
    {"Mädchen", "Mädchen", Gender::neuter},       {"Junge", "Jungen", Gender::masculine},
    {"Frau", "Frauen", Gender::feminine},         {"Mann", "Männer", Gender::masculine},
    {"Kind", "Kinder", Gender::neuter},           {"Person", "Personen", Gender::feminine},
    {"Schüler", "Schüler", Gender::masculine},    {"Schachspieler", "Schachspieler", Gender::masculine},
    {"Stab", "Stäbe", Gender::masculine},         {"Spielauto", "Spielautos", Gender::neuter},
    {"Auto", "Autos", Gender::neuter},            {"Rennrad", "Rennräder", Gender::neuter},
    {"Bonbon", "Bonbons", Gender::neuter},        {"Bildkarte", "Bildkarten", Gender::feminine},
    {"Seite", "Seiten", Gender::feminine},        {"Punkt", "Punkte", Gender::masculine},
    {"Flasche", "Flaschen", Gender::feminine},    {"Kuh", "Kühe", Gender::feminine},
    {"Huhn", "Hühner", Gender::neuter},           {"Computerspiel", "Computerspiele", Gender::neuter},
};

// One row type for prepositions and verbs, so that find_case can search either table. Each word
// carries a single case.
struct CaseWord {
    const char* word;
    GrammaticalCase asked;
};

constexpr CaseWord prepositions[] = {
    {"zu", GrammaticalCase::dative},         {"mit", GrammaticalCase::dative},
    {"von", GrammaticalCase::dative},        {"bei", GrammaticalCase::dative},
    {"aus", GrammaticalCase::dative},        {"nach", GrammaticalCase::dative},
    {"seit", GrammaticalCase::dative},       {"in", GrammaticalCase::dative},
    {"an", GrammaticalCase::dative},         {"vor", GrammaticalCase::dative},
    {"für", GrammaticalCase::accusative},    {"durch", GrammaticalCase::accusative},
    {"gegen", GrammaticalCase::accusative},  {"ohne", GrammaticalCase::accusative},
    {"um", GrammaticalCase::accusative},
};

// Verbs of the tasks' stories: those with an object take the count in the accusative ("hat
// einen Euro"), those of being in the nominative ("ist ein Jahr alt").
constexpr CaseWord verbs[] = {
    {"hat", GrammaticalCase::accusative},       {"haben", GrammaticalCase::accusative},
    {"bezahlt", GrammaticalCase::accusative},   {"bezahlen", GrammaticalCase::accusative},
    {"zahlt", GrammaticalCase::accusative},     {"zahlen", GrammaticalCase::accusative},
    {"kostet", GrammaticalCase::accusative},    {"kosten", GrammaticalCase::accusative},
    {"bekommt", GrammaticalCase::accusative},   {"bekommen", GrammaticalCase::accusative},
    {"erhält", GrammaticalCase::accusative},    {"erhalten", GrammaticalCase::accusative},
    {"kauft", GrammaticalCase::accusative},     {"kaufen", GrammaticalCase::accusative},
    {"verkauft", GrammaticalCase::accusative},  {"verdient", GrammaticalCase::accusative},
    {"braucht", GrammaticalCase::accusative},   {"gibt", GrammaticalCase::accusative},
    {"spart", GrammaticalCase::accusative},     {"nimmt", GrammaticalCase::accusative},
    {"zeigt", GrammaticalCase::accusative},     {"wiegt", GrammaticalCase::accusative},
    {"läuft", GrammaticalCase::accusative},     {"fährt", GrammaticalCase::accusative},
    {"will", GrammaticalCase::accusative},      {"sammelt", GrammaticalCase::accusative},
    {"trinkt", GrammaticalCase::accusative},    {"isst", GrammaticalCase::accusative},
    {"ist", GrammaticalCase::nominative},       {"sind", GrammaticalCase::nominative},
    {"bleibt", GrammaticalCase::nominative},    {"bleiben", GrammaticalCase::nominative},
    {"wird", GrammaticalCase::nominative},      {"werden", GrammaticalCase::nominative},
    {"war", GrammaticalCase::nominative},       {"waren", GrammaticalCase::nominative},
};

// Rows: nominative, accusative, dative; columns: masculine, feminine, neuter.
constexpr const char* articles_of_one[3][3] = {
    {"ein", "eine", "ein"},
    {"einen", "eine", "ein"},
    {"einem", "einer", "einem"},
};
// Indexed like articles_of_one, and the endings are the ones that follow that article: "ein
// halber", "einen halben", "einer halben". The two tables must keep the same order of rows and
// columns.
constexpr const char* halves[3][3] = {
    {"halber", "halbe", "halbes"},
    {"halben", "halbe", "halbes"},
    {"halben", "halben", "halben"},
};

// Parts whose name is not the number word with "tel": 3 → "Drittel", 7 → "Siebtel", 8 → "Achtel".
struct PartName {
    long long denominator;
    const char* name;
};
// part_name looks here before it builds a name by rule, which would otherwise give "Zweitel",
// "Dreitel", "Siebentel" and "Achttel".
constexpr PartName irregular_parts[] = {{2, "Halbe"}, {3, "Drittel"}, {7, "Siebtel"}, {8, "Achtel"}};

// Linear search shared by both case tables. The size is passed along because the array arrives as
// a bare pointer. On a miss asked keeps whatever the caller put there, so it means something only
// when the result is true.
bool find_case(const CaseWord* table, size_t size, const std::string& word, GrammaticalCase& asked) {
    for (size_t k = 0; k < size; ++k)
        if (word == table[k].word) {
            asked = table[k].asked;
            return true;
        }
    return false;
}

// The size test comes first because the subtraction after it is unsigned and would wrap around for
// a text shorter than the ending.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Exact, case-sensitive match on the abbreviation. The result points into the constant table, so
// nobody frees it and it stays valid for the whole run; nullptr means the text is no unit.
const Unit* find_unit(const std::string& printed) {
    for (const Unit& unit : units)
        if (printed == unit.printed) return &unit;
    return nullptr;
}

// A unit written out: "Liter", "Stunden".
const Unit* find_unit_named(const std::string& word) {
    // The first row wins where several share a name: "Sekunde" gives the row of "s", not "sec",
    // and "Euro" gives the row printed "Euro", not "EUR". Reordering the table changes which
    // abbreviation comes back.
    for (const Unit& unit : units)
        if (word == unit.one || word == unit.many) return &unit;
    return nullptr;
}

// True for "Euro" and "EUR", which share the written-out name; "ct" is a unit but answers false,
// as does text that is no unit at all.
bool is_money_unit(const std::string& printed) {
    const Unit* unit = find_unit(printed);
    // The std::string makes this a comparison of letters; two bare char pointers would compare
    // addresses.
    return unit && unit->one == std::string("Euro");
}

// A whole-word entry settles the matter and returns at once, so the part replacements never touch
// its spelling. Words without an entry go through the parts, and come back unchanged if none
// occurs.
std::string spelled_for_voice(const std::string& word) {
    for (const Respelling& respelling : respelled_words)
        if (word == respelling.printed) return respelling.spoken;
    std::string spoken = word;
    for (const Respelling& part : respelled_parts) {
        const std::string printed = part.printed;
        // "Oktaeder" has "aeder" at position 3 and becomes "Okta-eder"; the search then resumes at
        // 4. A replacement that held its own printed text after its first character would be found
        // again and again, and the loop would not end.
        for (size_t at = spoken.find(printed); at != std::string::npos; at = spoken.find(printed, at + 1))
            spoken.replace(at, printed.size(), part.spoken);
    }
    return spoken;
}

const CountedNoun* find_counted_noun(const std::string& printed) {
    for (const CountedNoun& noun : counted_nouns) {
        const std::string many = noun.many;
        // The third test accepts the dative plural: "Tage" also matches "Tagen", as in "mit drei
        // Tagen". Plurals that already end in "n", like "Wochen", take no further "n" and are left
        // out of it.
        if (printed == noun.one || printed == many || (!ends_with(many, "n") && printed == many + "n")) return &noun;
    }
    return nullptr;
}

// False means the word is not in the table, and asked is then left as it was.
bool case_after_preposition(const std::string& word, GrammaticalCase& asked) {
    return find_case(prepositions, std::size(prepositions), word, asked);
}

bool case_after_verb(const std::string& word, GrammaticalCase& asked) {
    return find_case(verbs, std::size(verbs), word, asked);
}

// The enum values serve directly as row and column, so their declaration order must match the
// table: feminine dative is row 2, column 1, "einer". Nothing checks the range, so a new case or
// gender needs its row or column here and in halves.
const char* one_as_article(Gender gender, GrammaticalCase grammatical_case) {
    return articles_of_one[static_cast<int>(grammatical_case)][static_cast<int>(gender)];
}

const char* half_as_adjective(Gender gender, GrammaticalCase grammatical_case) {
    return halves[static_cast<int>(grammatical_case)][static_cast<int>(gender)];
}

// Gives the capitalised noun for one part of a whole: 4 → "Viertel", 20 → "Zwanzigstel". Below 2
// there is no such part and the result is empty, which fraction_words avoids by handling those
// denominators itself.
std::string part_name(long long denominator) {
    if (denominator < 2) return "";
    for (const PartName& part : irregular_parts)
        if (denominator == part.denominator) return part.name;
    std::string name = german_number(denominator);
    // German changes the ending at twenty: 19 → "Neunzehntel", 20 → "Zwanzigstel".
    name += denominator < 20 ? "tel" : "stel";
    // Plain ASCII arithmetic is enough, since no number word starts with an umlaut; the "ü" of
    // "fünf" comes second.
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string fraction_words(long long numerator, long long denominator) {
    // With a denominator of 1, 0 or less there are no parts to name, so the fraction is read as a
    // division: 3/1 → "drei durch eins".
    if (denominator < 2) return german_number(numerator) + " durch " + german_number(denominator);
    // One half is "ein halb", not the "Halbe" of the table, which serves larger counts such as 3/2
    // → "drei Halbe".
    if (numerator == 1) return denominator == 2 ? "ein halb" : "ein " + part_name(denominator);
    std::string count = german_number(numerator);
    // Before a noun the count loses its final "s": 101/3 starts as "hunderteins" and ends as
    // "hundertein Drittel".
    if (ends_with(count, "eins")) count.pop_back();   // "einundzwanzig", "hundertein Drittel"
    return count + " " + part_name(denominator);
}
