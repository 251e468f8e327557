// The words to speak for a printed question: numbers, units, operators and marks read as a
// teacher reads them aloud, in German.
#pragma once

#include <string>

// The question as it went into the terminal ("\n" line breaks, padding spaces) → German words,
// with commas and full stops where the layout pauses. Holds no digit and no symbol.
std::string spoken_german(const std::string& printed);

// A whole number as German words: 0 → "null", 1 → "eins", 21 → "einundzwanzig",
// 250000 → "zweihundertfünfzigtausend", 2000000 → "zwei Millionen". Negative numbers get "minus".
std::string german_number(long long value);
