// German number words: the whole numbers of every task, up to the milliards.
#include "media/spoken_german.h"

#include <string>

namespace {

constexpr const char* ones[] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
constexpr const char* teens[] = {"zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                 "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr const char* tens[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// 1..999 as one word; a last one stays "ein" (as in "einundzwanzig", "hunderteintausend"), the
// caller adds what its place needs. Hundreds are "hundert", never "einhundert".
std::string below_thousand(long long n) {
    const long long hundreds = n / 100;
    const long long rest = n % 100;
    std::string words;
    if (hundreds > 0) words = (hundreds == 1 ? std::string() : ones[hundreds]) + "hundert";
    if (rest == 0) return words;
    if (rest < 10) return words + ones[rest];
    if (rest < 20) return words + teens[rest - 10];
    if (rest % 10 != 0) words += std::string(ones[rest % 10]) + "und";
    return words + tens[rest / 10];
}

// A count of millions or milliards: "eine Million", "zwei Millionen", "hunderteine Millionen".
std::string large_group(long long count, const char* one, const char* many) {
    if (count == 1) return std::string("eine ") + one;
    std::string words = below_thousand(count);
    if (count % 100 == 1) words += "e";
    return words + " " + many;
}

}  // namespace

std::string german_number(long long value) {
    if (value < 0) return "minus " + german_number(-value);
    if (value == 0) return "null";
    std::string words;
    const long long milliards = value / 1000000000;
    const long long millions = value / 1000000 % 1000;
    const long long below_million = value % 1000000;
    if (milliards > 0) words = large_group(milliards, "Milliarde", "Milliarden");
    if (millions > 0) words += (words.empty() ? "" : " ") + large_group(millions, "Million", "Millionen");
    if (below_million == 0) return words;
    std::string rest;
    const long long thousands = below_million / 1000;
    if (thousands > 0) rest = (thousands == 1 ? std::string() : below_thousand(thousands)) + "tausend";
    const long long last = below_million % 1000;
    if (last > 0) rest += below_thousand(last) + (last % 100 == 1 ? "s" : "");
    return words + (words.empty() ? "" : " ") + rest;
}
