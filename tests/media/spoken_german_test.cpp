// The spoken question: German number words, and every question of the catalogue read out as
// words alone.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "media/catalogue_question.h"
#include "media/read_back.h"
#include "media/spoken_german.h"
#include "tasks/catalogue.h"

namespace {

// Holds german_number and spoken_german to exact texts for chosen cases, then to general rules for
// input too large to list. The rule tests pass a printed text through spoken_german and give the
// result to small checkers: which characters are left over, which abbreviations remain, whether
// sentences that ask end as questions. For the catalogue, both texts are also read back into
// numbers and operator counts, which must agree. The checkers share no state; some return a
// finding, empty when there is none, and others report through EXPECT, so the SCOPED_TRACE set
// before them names the text.
TEST(GermanNumber, ReadsWholeNumbersAsOneWordBelowAMillion) {
    // The rows sit where the wording changes: 1 is "eins" alone or last, but "ein" before "und"
    // and "tausend" and "eine" before "Million"; 16 and 17 lose letters; 100 and 1000 stand
    // without "ein". Up to 999999 the number is one word, from a million on the parts are
    // separate.
    const struct {
        long long value;
        const char* words;
    } cases[] = {
        {0, "null"},
        {1, "eins"},
        {7, "sieben"},
        {11, "elf"},
        {12, "zwölf"},
        {16, "sechzehn"},
        {17, "siebzehn"},
        {21, "einundzwanzig"},
        {30, "dreißig"},
        {99, "neunundneunzig"},
        {100, "hundert"},
        {101, "hunderteins"},
        {111, "hundertelf"},
        {200, "zweihundert"},
        {271, "zweihunderteinundsiebzig"},
        {1000, "tausend"},
        {1001, "tausendeins"},
        {1100, "tausendhundert"},
        {12500, "zwölftausendfünfhundert"},
        {21000, "einundzwanzigtausend"},
        {101000, "hunderteintausend"},
        {250000, "zweihundertfünfzigtausend"},
        {657265, "sechshundertsiebenundfünfzigtausendzweihundertfünfundsechzig"},
        {999999, "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000, "eine Million"},
        {1000001, "eine Million eins"},
        {2000000, "zwei Millionen"},
        {2500000, "zwei Millionen fünfhunderttausend"},
        {21000000, "einundzwanzig Millionen"},
        {101000000, "hunderteine Millionen"},
        {1000000000, "eine Milliarde"},
        {-5, "minus fünf"},
    };
    for (const auto& c : cases) EXPECT_EQ(german_number(c.value), c.words) << c.value;
}

// The hard kinds, each as the catalogue prints it.
TEST(SpokenGerman, ReadsEachKindAsATeacherWould) {
    // The printed texts keep their line breaks and runs of spaces, as these take part in the
    // result. The spoken column is spelled for the ear, such as "Tieschört" for T-Shirt or
    // "Pe-Ka-We" for Pkw, so it must not be corrected to usual spelling. A gap at the end of a sum
    // moves to the front as "Wie viel ist", while one in the middle stays in place as "wie viel".
    // 0791 loses its zero in a sum, but 081463, asked for by place, is also said digit by digit.
    const struct {
        const char* printed;
        const char* spoken;
    } cases[] = {
        // whole numbers, leading zeros, formulas and their gaps
        {"\n\n\n 3   +   2  = ??    ", "Wie viel ist drei plus zwei?"},
        {"\n\n\n  250000 : 2 = ??", "Wie viel ist zweihundertfünfzigtausend geteilt durch zwei?"},
        {"\n\n\n  880004 + 0791 = ??", "Wie viel ist achthundertachtzigtausend, vier plus siebenhunderteinundneunzig?"},
        {"\n\n\n  1202 + 20000 + 213= ??", "Wie viel ist tausendzweihundertzwei plus zwanzigtausend plus zweihundertdreizehn?"},
        {"\n\n\n ?  -  9  = 16 ", "Wie viel minus neun ist sechzehn?"},
        {"\n\n\n ??   *   ??  = 63   ", "Wie viel mal wie viel ist dreiundsechzig?"},
        {"\n\n\n 12   :   ??  = 4 ", "Zwölf geteilt durch wie viel ist vier?"},
        {"\n\n\n Multipliziere 4 mit 9; Ergebnis = ?", "Multipliziere vier mit neun. Wie heißt das Ergebnis?"},
        {"\n\n\n 38 ist die Hälfte von ?? ", "Achtunddreißig ist die Hälfte von wie viel?"},
        {"\n\n\n Teile 21 durch 7. Ergebnis = ?? ", "Teile einundzwanzig durch sieben. Wie heißt das Ergebnis?"},
        // the missing sign
        {"\n\n\n 17   ?   7  = 24  ", "Siebzehn, Fragezeichen, sieben ist gleich vierundzwanzig. Welches Rechenzeichen fehlt?"},
        {"\n\n\n  104  ??  105  ",
         "Hundertvier, Fragezeichen, hundertfünf. Welches Zeichen passt: kleiner, gleich oder größer?"},
        // decimals, units, times, money
        {"\n\n\n  0.75kg + 250g = ?? kg  ",
         "Wie viel Kilogramm sind null Komma sieben fünf Kilogramm plus zweihundertfünfzig Gramm?"},
        {"\n\n\n  19.500km + 4500m = ?? m  ",
         "Wie viel Meter sind neunzehn Komma fünf Kilometer plus viertausendfünfhundert Meter?"},
        {"\n\n\n   1km + 1000m = ?? km  ", "Wie viel Kilometer sind ein Kilometer plus tausend Meter?"},
        {"\n\n\n  8.5t + 4000kg = ?? t  ", "Wie viel Tonnen sind acht Komma fünf Tonnen plus viertausend Kilogramm?"},
        {"\n\n\n  2.0dm +   15mm = ?? cm  ",
         "Wie viel Zentimeter sind zwei Dezimeter plus fünfzehn Millimeter?"},
        {"\n\n\n Wie viele Minuten sind 1h 59 min ? ", "Wie viele Minuten sind eine Stunde neunundfünfzig Minuten?"},
        {"\n\n\n  Wie viel Sekunden sind 2 min und 15 sec ??  ",
         "Wie viel Sekunden sind zwei Minuten und fünfzehn Sekunden?"},
        {"\n\n\n Felix sitzt von 12.30 Uhr bis 13.05 Uhr\n am Computer. Wie viele Minuten sind das ? ",
         "Felix sitzt von zwölf Uhr dreißig bis dreizehn Uhr fünf am Computer. Wie viele Minuten sind das?"},
        {"\n\n\n Es ist 1.00 Uhr.", "Es ist ein Uhr."},
        {"\n\n\n Um 12.30Uhr ist es 1.5-fach so hell.", "Um zwölf Uhr dreißig ist es eins Komma fünf fach so hell."},
        {"\n\n\n Eine Flasche Wein kostet 8.50 Euro.\n Wie teuer ist ein Geschenkkarton,\n in dem 4 Flaschen sind ? ? ",
         "Eine Flasche Wein kostet acht Euro fünfzig. Wie teuer ist ein Geschenkkarton, in dem vier Flaschen sind?"},
        {"\n\n\n Er nimmt 6 kg Birnen zu 3 EUR pro kg.\n Wie viel EUR kostet ein kg Äpfel,\n wenn er 2 kg davon gekauft hat ?",
         "Er nimmt sechs Kilogramm Birnen zu drei Euro pro Kilogramm. Wie viel Euro kostet ein Kilogramm Äpfel, "
         "wenn er zwei Kilogramm davon gekauft hat?"},
        {"\n\n\nSika hat in ihrem Gefäß 1.250 Liter Apfelsaft,\nNanina hat 1.750 Liter Mineralwasser und Rona\n"
         "1.500 Liter Johannisbeersaft.",
         "Sika hat in ihrem Gefäß eins Komma zwei fünf Liter Apfelsaft, Nanihna hat eins Komma sieben fünf "
         "Liter Mineralwasser und Rona eins Komma fünf Liter Johannisbeersaft."},
        {"\n\n\n Wie viel mm ist er in Wirklichkeit groß?", "Wie viel Millimeter ist er in Wirklichkeit groß?"},
        {"\n\n\n Stefan hat sich für 25 Euro 5 Spielautos gekauft.",
         "Steffann hat sich für fünfundzwanzig Euro, fünf Spielautos gekauft."},
        {"\n\n\n Lena hat 5 ml und 1 l und 1 t und 3 s und 20 ct.",
         "Lena hat fünf Milliliter und einen Liter und eine Tonne und drei Sekunden und zwanzig Cent."},
        {"\n\n\n  Wie viel Stunden sind 1 Tage ?? ", "Wie viel Stunden sind ein Tag?"},
        {"\n\n\n Er nimmt 6 kg Birnen zu 1 EUR pro kg, mit 1 h Pause.",
         "Er nimmt sechs Kilogramm Birnen zu einem Euro pro Kilogramm, mit einer Stunde Pause."},
        // place values and place names
        {"\n\n\n  Welche Zahl ist das: 4T 2H 0Z 1E ??  ",
         "Welche Zahl ist das: vier Tausender, zwei Hunderter, null Zehner, ein Einer?"},
        {"\n\n\n  Welche Zahl ist das: 3HT 1ZT 8T 2H 4Z 8E ??",
         "Welche Zahl ist das: drei Hunderttausender, ein Zehntausender, acht Tausender, zwei Hunderter, vier Zehner, "
         "acht Einer?"},
        {"\n\n\n  Welche Ziffer hat die Z-Stelle: 081463 ??",
         "Welche Ziffer hat die Zehnerstelle: einundachtzigtausend, vierhundertdreiundsechzig, "
         "Ziffern: null, acht, eins, vier, sechs, drei?"},
        {"\n\n\n  Welche Ziffer hat die  HT-Stelle: 123456 ??",
         "Welche Ziffer hat die Hunderttausenderstelle: hundertdreiundzwanzigtausend, vierhundertsechsundfünfzig, "
         "Ziffern: eins, zwei, drei, vier, fünf, sechs?"},
        // sequences
        {"\n\n\n Welche Zahl folgt als nächste ? \n Zahlenreihe: 1 , 3 , 5 , ? ",
         "Welche Zahl folgt als nächste? Zahlenreihe: eins, drei, fünf, Fragezeichen?"},
        {"\n\n\n Welche Zahl steht anstelle der  ?? \n Zahlenreihe: 7 , 12 , ?? , 22 , 27 ...  ",
         "Welche Zahl steht anstelle der Fragezeichen? Zahlenreihe: sieben, zwölf, Fragezeichen, zweiundzwanzig, "
         "siebenundzwanzig, und so weiter?"},
        {"\n\n\n Welche Zahl folgt in dieser Reihe ?:\n 19  23  29  31 ?",
         "Welche Zahl folgt in dieser Reihe? Neunzehn, dreiundzwanzig, neunundzwanzig, einunddreißig, Fragezeichen?"},
        {"\n\n\nWie viel Zahlen lassen sich aus den\nZiffern 4, 9, 5 bilden ?",
         "Wie viel Zahlen lassen sich aus den Ziffern vier, neun, fünf bilden?"},
        // words with digits, suffixes and compounds, other marks
        {"\n\n\n Er kauft sich davon ein T-Shirt zu 9\n Euro und einen MP3-Player zu 28 Euro .",
         "Er kauft sich davon ein Tieschört zu neun Euro und einen Em-Pe-drei-Player zu achtundzwanzig Euro."},
        {"\n\n\n Die Mutter bezahlt mit einem 100-Euro-Schein", "Die Mutter bezahlt mit einem Hundert-Euro-Schein."},
        {"\n\n\n Der Vater ist 7mal älter als der Sohn. Eine Lupe vergrößert 1fach.",
         "Der Vater ist siebenmal älter als der Sohn. Eine Lupe vergrößert einfach."},
        {"\n\n\n  Welches ist die kleinste 1-stellige Zahl", "Welches ist die kleinste einstellige Zahl?"},
        {"\n!! Lösung war : 5  !!", "Lösung war: fünf!"},
        {"\n 1. Reihe:  4  \n 2. Reihe:  17  ", "Erste Reihe: vier. Zweite Reihe: siebzehn."},
        {"\n\n\n Drücke ENDE oder F2.", "Drücke ENDE oder Ef-zwei."},
        {"\n\n\n Stunde 11 Pkw und 28 Lkw", "Stunde elf Pe-Ka-We und achtundzwanzig El-Ka-We."},
        {"\n\n\n  Wie viele kleine Quadrate enthält das Dreieck?\n  (gehe vom Rechteck aus)  ",
         "Wie viele kleine Quadrate enthält das Dreieck? Gehe vom Rechteck aus."},
        {"\n\n\n  Klicke auf den Kegel ! ", "Klicke auf den Kegel!"},
        // line breaks: inside a sentence nothing, before a new one a full stop, before "wenn" a comma
        {"\n\n\n Insgesamt bezahlt sie 400 EUR\n Wie viel kostet ein Sessel ? ",
         "Insgesamt bezahlt sie vierhundert Euro. Wie viel kostet ein Sessel?"},
        {"\n\n\n Wie viele Jungen stehen an der Haltestelle\n wenn 17 Mädchen gezählt werden ? ",
         "Wie viele Jungen stehen an der Haltestelle, wenn siebzehn Mädchen gezählt werden?"},
        {"\n\n\n Gib den Vorgänger an von 100000",
         "Gib den Vorgänger an von hunderttausend, Ziffern: eins, null, null, null, null, null."},
    };
    for (const auto& c : cases) EXPECT_EQ(spoken_german(c.printed), c.spoken) << c.printed;
}

TEST(SpokenGerman, SaysNothingForAnEmptyQuestion) {
    EXPECT_EQ(spoken_german(""), "");
    // Without words there is no sentence, so no closing mark may be added either.
    EXPECT_EQ(spoken_german("\n\n\n   \n "), "");
}

// ---------------------------------------------------------------- the whole catalogue

// What may remain: letters (umlauts and ß too), single spaces between words, a hyphen inside a
// word, and the marks a voice pauses at.
std::string first_leftover(const std::string& spoken) {
    // Walks byte by byte and returns the first character that breaks the rules with its index, or
    // an empty string: "drei7" gives "7 at 4".
    for (size_t i = 0; i < spoken.size(); ++i) {
        // Where char is signed, the bytes of an umlaut are negative; without the cast the
        // comparison with 0x80 would fail and they would count as leftovers.
        const unsigned char c = static_cast<unsigned char>(spoken[i]);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
        if (letter) continue;
        const auto letter_at = [&](size_t k) {
            return k < spoken.size() && (std::isalpha(static_cast<unsigned char>(spoken[k])) ||
                                         static_cast<unsigned char>(spoken[k]) >= 0x80);
        };
        if (c == ' ' && i > 0 && i + 1 < spoken.size() && spoken[i + 1] != ' ' && letter_at(i + 1)) continue;
        if (c == '-' && i > 0 && letter_at(i - 1) && letter_at(i + 1)) continue;
        // A mark has to touch a letter on its left and be followed by a space or the end, so in
        // "drei?!" the question mark is reported at 4.
        if ((c == ',' || c == '.' || c == '?' || c == '!' || c == ':') && i > 0 && letter_at(i - 1) &&
            (i + 1 == spoken.size() || spoken[i + 1] == ' '))
            continue;
        return spoken.substr(i, 1) + " at " + std::to_string(i);
    }
    return "";
}

// Letters that are UTF-8 of the umlauts and ß alone, so no stray byte of another mark passes.
bool only_german_letters_beyond_ascii(const std::string& spoken) {
    // first_leftover takes any byte from 0x80 up as a letter, so a foreign sign such as a raised
    // dot passes there and is caught here.
    static const std::vector<std::string> allowed = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
    for (size_t i = 0; i < spoken.size();) {
        if (static_cast<unsigned char>(spoken[i]) < 0x80) {
            ++i;
            continue;
        }
        bool known = false;
        // Compared whole, not byte by byte: "é" begins with the same byte as "ä", and only the
        // second tells them apart.
        for (const std::string& letter : allowed)
            if (spoken.compare(i, letter.size(), letter) == 0) {
                i += letter.size();
                known = true;
                break;
            }
        if (!known) return false;
    }
    return true;
}

// A word of the spoken text that a reader would not say as it stands: a unit or a place letter.
std::string first_abbreviation(const std::string& spoken) {
    static const std::vector<std::string> abbreviations = {"mm", "cm", "dm", "m",   "km", "g",   "kg", "t",
                                                           "ml", "l",  "s",  "sec", "min", "h", "EUR", "ct",
                                                           "HT", "ZT", "T",  "H",   "Z",  "E"};
    std::string word;
    // Runs one step past the end, where c becomes a space, so that the last word is compared too:
    // "fünf kg" gives "kg".
    for (size_t i = 0; i <= spoken.size(); ++i) {
        const char c = i < spoken.size() ? spoken[i] : ' ';
        if (c == ' ' || c == ',' || c == '.' || c == '?' || c == '!' || c == ':') {
            for (const std::string& abbreviation : abbreviations)
                if (word == abbreviation) return word;
            word.clear();
        } else {
            word += c;
        }
    }
    return "";
}

// Numbers compared by value: the decimals ".500" and ".5" alike, ".000" none at all.
std::vector<std::string> by_value(const std::vector<std::string>& numbers) {
    std::vector<std::string> values;
    for (std::string n : numbers) {
        // Only entries with a point lose zeros: ".500" becomes ".5" and ".000" becomes ".", which
        // the next line drops, while "100" stays. So "1.00 Uhr" agrees with "ein Uhr".
        if (n[0] == '.') n.erase(n.find_last_not_of('0') + 1);
        if (n != ".") values.push_back(n);
    }
    return values;
}

// ", Ziffern: sieben, null, …": the digits said one by one are a number the question prints,
// leading zeros and all. Returns the spoken words without them.
std::string without_the_digits_said(const std::string& printed, std::string spoken) {
    const std::string cue = ", Ziffern: ";
    const size_t at = spoken.find(cue);
    if (at == std::string::npos) return spoken;
    std::string digits;
    size_t end = at + cue.size();
    // Gathers one digit per word: "null, acht, eins, vier, sechs, drei?" becomes 081463. After a
    // comma another digit follows, and end steps over the comma and its space; at another mark the
    // list is over. The scan relies on one of the four marks following each word.
    while (end < spoken.size()) {
        const size_t word_end = spoken.find_first_of(",.?!", end);
        digits += read_back::digit_of_word(spoken.substr(end, word_end - end));
        end = word_end;
        if (spoken[end] != ',') break;
        end += 2;
    }
    // The digits have to be a whole printed number, not part of a longer one: 814 within 081463
    // fails because a digit stands before it. When the number closes the text, the index after it
    // is size(), which on a const string reads as a null character.
    const size_t found = printed.find(digits);
    EXPECT_TRUE(found != std::string::npos && (found == 0 || !read_back::is_digit(printed[found - 1])) &&
                !read_back::is_digit(printed[found + digits.size()]))
        << "digits said: " << digits;
    // Taken out because numbers_of would count each of these digits as a further number. The
    // closing mark stays, so the sentence keeps its end.
    return spoken.erase(at, end - at);
}

int count_of(const std::string& text, const std::string& word) { return read_back::count_of_word(text, word); }

// The spoken words hold the printed numbers, in order and of the same value, and name each
// operator as often as the question prints it; "=" is said "ist" (or "sind", "heißt").
void expect_the_same_content(const std::string& printed, const std::string& spoken_with_digits) {
    using namespace read_back;
    const std::string spoken = without_the_digits_said(printed, spoken_with_digits);
    // For "12.30 Uhr" the printed text gives 12 and .30, and "zwölf Uhr dreißig" gives the same,
    // because numbers_of reads a number after "Uhr" as minutes. by_value then turns both .30 into
    // .3.
    const std::vector<std::string> numbers = by_value(numbers_of(printed));
    const std::vector<std::string> said = by_value(numbers_of(spoken));
    std::string listed;
    for (const std::string& n : said) listed += n + " ";
    EXPECT_EQ(numbers, said) << "read back: " << listed;
    EXPECT_EQ(count_of_word(spoken, "plus"), count_of_sign(printed, '+'));
    // count_of_sign takes "-" and ":" only between spaces, so the hyphen of "T-Shirt" and the
    // colon after "Zahlenreihe" ask for no word.
    EXPECT_EQ(count_of_word(spoken, "minus"), count_of_sign(printed, '-'));
    // A printed "mal" is spoken too, so it is added to the stars, while "7mal" and "siebenmal"
    // count on neither side.
    EXPECT_EQ(count_of_word(spoken, "mal"), count_of_sign(printed, '*') + count_of_word(printed, "mal"));
    EXPECT_EQ(count_of_word(spoken, "geteilt"), count_of_sign(printed, ':'));
    int equals = 0;
    for (const char* verb : {"ist", "sind", "heißt"}) equals += count_of(spoken, verb) - count_of(printed, verb);
    EXPECT_EQ(equals, count_of_sign(printed, '='));
}

bool opens_with_a_question_word(const std::string& sentence) {
    // The space inside each entry makes it a whole word, so "Wieder" does not pass for "Wie".
    for (const char* word : {"Wie ", "Welche ", "Welcher ", "Welches ", "Was ", "Wer ", "Wo ", "Wann "})
        if (sentence.rfind(word, 0) == 0) return true;
    return false;
}

// Every sentence that asks ends with a question mark, so that the voice rises; a question ends
// so unless a hint in brackets follows it.
void expect_questions_to_rise(const std::string& printed, const std::string& spoken) {
    // Cuts the text at full stops, question marks and exclamation marks and keeps the mark with
    // its sentence. A colon does not cut, so a list of numbers after "Zahlenreihe:" stays with
    // that word.
    for (size_t start = 0; start < spoken.size();) {
        const size_t end = spoken.find_first_of(".?!", start);
        const std::string sentence = spoken.substr(start, end - start + 1);
        // A question can also open with its numbers, as in "Achtunddreißig ist die Hälfte von wie
        // viel?", so the lower-case words are looked for anywhere in the sentence.
        const bool asks = opens_with_a_question_word(sentence) || sentence.find("wie viel") != std::string::npos ||
                          sentence.find("wievielte") != std::string::npos;
        if (asks) {
            EXPECT_EQ(sentence.back(), '?') << sentence;
        }
        start = end + 2;
    }
    // Trailing spaces and line breaks are passed over to find the last visible character. After
    // "(gehe vom Rechteck aus)" it is the bracket, and the spoken text then closes with the hint's
    // full stop instead of a question mark.
    const size_t last = printed.find_last_not_of(" \n");
    if (printed.find('?') != std::string::npos && printed[last] != ')') {
        EXPECT_EQ(spoken.back(), '?');
    }
}

// A measure is never said with the zeros that close its decimals: "Komma fünf null Kilometer".
void expect_no_closing_zero_before_a_unit(const std::string& spoken) {
    // The content check cannot notice such a zero, because by_value treats .50 and .5 alike. For
    // "1.50 km" the spoken text must be "eins Komma fünf Kilometer"; with the zero said, " null
    // Kilometer" would be found. The space in front keeps the search to the whole word "null".
    static const std::vector<std::string> units = {"Millimeter", "Zentimeter", "Dezimeter", "Meter", "Kilometer",
                                                   "Gramm", "Kilogramm", "Tonne", "Tonnen", "Liter", "Milliliter"};
    for (const std::string& unit : units)
        EXPECT_EQ(spoken.find(" null " + unit), std::string::npos) << unit;
}

// Any text made of the catalogue's characters, however jumbled, comes out as words alone.
TEST(SpokenGerman, AnyJumbleOfTheCataloguesCharactersBecomesWordsAlone) {
    const std::string alphabet = "0123456789012345.,:;?!=+-*()/<>% \n  ?.abcTHZEkgmlstEURctMP";
    // A fixed seed and % on the raw output give the same texts on each platform, as the standard
    // fixes the output of mt19937 but not that of the library's distributions.
    std::mt19937 generator(20261219);
    for (int round = 0; round < 20000; ++round) {
        std::string printed;
        const int length = static_cast<int>(generator() % 40);
        for (int k = 0; k < length; ++k) printed += alphabet[generator() % alphabet.size()];
        const std::string spoken = spoken_german(printed);
        SCOPED_TRACE("\"" + printed + "\" → \"" + spoken + "\"");
        ASSERT_EQ(first_leftover(spoken), "");
    }
}

// The hint speaks the cells' titles, which write a product with the raised dot.
TEST(SpokenGerman, EveryCellTitleBecomesWordsAlone) {
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= 3; ++difficulty) {
            const std::string spoken = spoken_german(cell_title(level, difficulty));
            SCOPED_TRACE(std::string(cell_title(level, difficulty)) + " → " + spoken);
            EXPECT_EQ(first_leftover(spoken), "");
        }
    // Compared with an exact text because first_leftover would accept the raised dot: its bytes
    // lie above 0x7f and count as letters.
    EXPECT_EQ(spoken_german("Mal bis 4 \u00b7 4"), "Mal bis vier mal vier.");
}

TEST(SpokenGerman, EveryQuestionOfEveryTaskTypeBecomesWordsAlone) {
    int types = 0;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            for (int n = 1; n < 100; ++n) {
                // Level, difficulty and running number sit in separate decimal places: level 2,
                // difficulty 3, n = 7 gives 2307. As n stays below 100, no id comes up twice.
                const int id = level * 1000 + difficulty * 100 + n;
                if (!task_type_exists(id)) continue;
                ++types;
                for (unsigned seed = 1; seed <= 18; ++seed) {
                    const std::string printed = question_as_a_run_makes_it(id, seed * 7919 + id);
                    ASSERT_FALSE(printed.empty()) << id;
                    const std::string spoken = spoken_german(printed);
                    SCOPED_TRACE(std::to_string(id) + ": " + printed + "\n→ " + spoken);
                    // Fatal, because spoken.back() further down is undefined for an empty string.
                    ASSERT_FALSE(spoken.empty());
                    EXPECT_EQ(first_leftover(spoken), "");
                    EXPECT_EQ(first_abbreviation(spoken), "");
                    EXPECT_TRUE(only_german_letters_beyond_ascii(spoken));
                    const char last = spoken.back();
                    EXPECT_TRUE(last == '.' || last == '?' || last == '!');
                    expect_the_same_content(printed, spoken);
                    expect_questions_to_rise(printed, spoken);
                    expect_no_closing_zero_before_a_unit(spoken);
                }
            }
    // Without this count, ids that task_type_exists no longer knows, or that lie outside the
    // ranges searched, would be skipped in silence and the test would still pass.
    EXPECT_EQ(types, catalogue_task_types);
}

}  // namespace
