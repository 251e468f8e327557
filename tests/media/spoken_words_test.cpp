// The spoken words of real catalogue questions, made by their task types with scripted random
// values, and of texts the catalogue's printing can make: each as a teacher says it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "media/catalogue_question.h"
#include "media/spoken_german.h"

namespace {

// One expected result for one catalogue question, shared by two tests that read it differently.
// The first takes spoken as the whole text and compares it exactly; the last takes it as a
// fragment of the voice's phonemes and only searches for it.
struct CatalogueCase {
    // The same id may stand in several rows, either with other random values (9104, 12316, 10104)
    // or to look for two different words of one question (3310 in the phoneme test).
    int id;
    // Handed to the question's task type in this order, so swapping two values changes the
    // question. For 9104 the values 34 and 4 print 17.5 kilometres and 2500 metres, while 7 and 0
    // print 4 kilometres and 500 metres.
    std::vector<int> randoms;
    const char* spoken;
};

// Each row runs the real path from the catalogue's wording to the spoken text, so a changed text
// in the catalogue fails here as well as a changed speaking rule. When a row fails, the printed
// question in the message tells which of the two has moved.
TEST(SpokenWords, CatalogueQuestionsAsATeacherSaysThem) {
    // Some rows mark the limits of a rule. In 12306 the price 10500 gets a pause after "tausend"
    // but the deposit 9250 is said as one word, since only numbers from ten thousand up are split.
    // In 10104 the first value picks the place and the other six are the digits: 5 with 0, 5, 0,
    // 9, 5, 7 asks for the "Einerstelle" of 50957, and the leading zero is dropped from the number
    // but kept in the list of digits. In 1101 the closing gap moves to the front as "Wie viel
    // ist", while in 3101 the gap in the middle stays.
    const CatalogueCase cases[] = {
        // the solids, written so that "ae" is two vowels; the misprint "Tetrader" as well
        {11108, {}, "Klicke auf das Tetra-eder!"},
        {11109, {}, "Klicke auf das Okta-eder!"},
        {11205, {}, "Wie viele Flächen hat das Tetra-eder?"},
        {11206, {}, "Wie viele Flächen hat das Okta-eder?"},
        {11207, {}, "Wie viele Flächen hat das Ikosa-eder?"},
        {11212, {}, "Wie viele Ecken hat das Tetra-eder?"},
        {11213, {}, "Wie viele Ecken hat das Okta-eder?"},
        {11214, {}, "Wie viele Ecken hat das Ikosa-eder?"},
        {11219, {}, "Wie viele Kanten hat das Tetra-eder?"},
        {11220, {}, "Wie viele Kanten hat das Okta-eder?"},
        {11221, {}, "Wie viele Kanten hat das Ikosa-eder?"},
        {11222, {}, "Wie viele Kanten hat das Dodeka-eder?"},
        {11223, {}, "Wie viele Ecken hat das Dodeka-eder?"},
        {11224, {}, "Wie viele Flächen hat das Dodeka-eder?"},
        // the misprint "Mountebikes" said as the "Mountainbike" before it
        {12307, {1, 2, 3, 4},
         "Ein Fahrradhändler verdient sechzig Euro an einem Mauntnbaik und neunzig Euro an einem Straßenrennrad. "
         "Wie groß ist sein Verdienst, wenn er vier Mauntnbaiks und fünf Rennräder verkauft?"},
        // measures without the zeros that end their decimals, in every unit of levels 9 and 12
        {9104, {7, 0}, "Wie viel Meter sind vier Kilometer plus fünfhundert Meter?"},
        {9104, {34, 4}, "Wie viel Meter sind siebzehn Komma fünf Kilometer plus zweitausendfünfhundert Meter?"},
        {9103, {1, 1}, "Wie viel Kilometer sind ein Kilometer plus tausend Meter?"},
        {9105, {1, 0}, "Wie viel Meter sind ein Meter plus fünf Zentimeter?"},
        {9106, {3, 9}, "Wie viel Zentimeter sind zwei Meter plus fünfzig Zentimeter?"},
        {9107, {3, 6}, "Wie viel Meter sind zwei Meter plus fünfunddreißig Dezimeter?"},
        {9108, {1, 3}, "Wie viel Dezimeter sind ein Meter plus zwanzig Dezimeter?"},
        {9109, {7, 1}, "Wie viel Zentimeter sind vier Zentimeter plus zehn Millimeter?"},
        {9110, {1, 0}, "Wie viel Millimeter sind ein Zentimeter plus fünf Millimeter?"},
        {9111, {3, 1}, "Wie viel Zentimeter sind zwei Dezimeter plus zehn Millimeter?"},
        {9112, {9, 3}, "Wie viel Dezimeter sind fünf Zentimeter plus zwanzig Millimeter?"},
        {9203, {1, 0}, "Wie viel Kilogramm sind ein Kilogramm plus fünfhundert Gramm?"},
        {9204, {4, 1}, "Wie viel Gramm sind zwei Komma fünf Kilogramm plus tausend Gramm?"},
        {9205, {3, 2}, "Wie viel Tonnen sind zwei Tonnen plus tausendfünfhundert Kilogramm?"},
        {9206, {32, 9}, "Wie viel Kilogramm sind sechzehn Komma fünf Tonnen plus fünftausend Kilogramm?"},
        {12316, {0, 0, 0},
         "Sika hat in ihrem Gefäß null Komma fünf Liter Apfelsaft, Nanihna hat null Komma fünf Liter Mineralwasser "
         "und Rona null Komma fünf Liter Johannisbeersaft. Wie viel Liter Punsch können sie daraus machen?"},
        {12316, {3, 1, 5},
         "Sika hat in ihrem Gefäß eins Komma zwei fünf Liter Apfelsaft, Nanihna hat null Komma sieben fünf Liter "
         "Mineralwasser und Rona eins Komma sieben fünf Liter Johannisbeersaft. Wie viel Liter Punsch können sie "
         "daraus machen?"},
        // place values: the number, a pause after "tausend", then its digits as printed
        {10104, {0, 1, 2, 3, 4, 5, 6},
         "Welche Ziffer hat die Hunderttausenderstelle: hundertdreiundzwanzigtausend, vierhundertsechsundfünfzig, "
         "Ziffern: eins, zwei, drei, vier, fünf, sechs?"},
        {10104, {1, 7, 7, 7, 7, 7, 2},
         "Welche Ziffer hat die Zehntausenderstelle: siebenhundertsiebenundsiebzigtausend, "
         "siebenhundertzweiundsiebzig, Ziffern: sieben, sieben, sieben, sieben, sieben, zwei?"},
        {10104, {5, 0, 5, 0, 9, 5, 7},
         "Welche Ziffer hat die Einerstelle: fünfzigtausend, neunhundertsiebenundfünfzig, "
         "Ziffern: null, fünf, null, neun, fünf, sieben?"},
        {10105, {8, 0, 2, 6, 8, 5},
         "Gib den Vorgänger an von achthundertzweitausend, sechshundertfünfundachtzig, "
         "Ziffern: acht, null, zwei, sechs, acht, fünf."},
        {10106, {3, 5, 9, 7, 5, 7},
         "Gib den Nachfolger an von dreihundertneunundfünfzigtausend, siebenhundertsiebenundfünfzig, "
         "Ziffern: drei, fünf, neun, sieben, fünf, sieben."},
        {10106, {0, 0, 0, 0, 0, 0}, "Gib den Nachfolger an von null, Ziffern: null, null, null, null, null, null."},
        {10202, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3},
         "Wie viel ist hundertzwanzigtausend, dreiundzwanzig plus dreitausendvierhundertfünfzig?"},
        {10207, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3},
         "Wie viel ist sechzigtausend, siebenhundertacht minus vierzigtausend, fünfhundert?"},
        {10209, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3},
         "Wie viel ist sechshundertsiebentausend, dreihundert minus vierhundertfünfzigtausend, sechzig?"},
        {12306, {0, 0, 0, 0},
         "Herr Müller kauft ein Auto für zehntausend, fünfhundert Euro. Er zahlt neuntausendzweihundertfünfzig Euro "
         "an. Den Rest will er in fünf gleichen Monatsraten bezahlen. Wie groß ist jede Rate?"},
        {10101, {4, 2, 1, 8}, "Welche Zahl ist das: vier Tausender, zwei Hunderter, ein Zehner, acht Einer?"},
        // the result asked for as a teacher asks; a gap elsewhere keeps its place
        {1101, {2, 1}, "Wie viel ist zwei plus drei?"},
        {10305, {1, 2}, "Wie viel ist zehn geteilt durch zehn?"},
        {1306, {4}, "Wie viel ist das Doppelte von fünf?"},
        {1307, {3}, "Wie viel ist die Hälfte von acht?"},
        {8103, {2}, "Wie viel ist ein Viertel von dreihundert?"},
        {8104, {2}, "Wie viel ist ein Drittel von neunzig?"},
        {9101, {3, 4}, "Wie viel Kilometer sind vier Kilometer plus fünftausend Meter?"},
        {3101, {4, 5}, "Fünf plus wie viel ist elf?"},
        {7201, {2, 3}, "Wie viel plus wie viel ist neun?"},
        {4313, {0, 0}, "Teile eins durch eins. Wie heißt das Ergebnis?"},
        {5113, {0, 0}, "Addiere eins und eins. Wie heißt das Ergebnis?"},
        {5114, {0, 0}, "Subtrahiere siebzig von siebzig. Wie heißt das Ergebnis?"},
        {5309, {0, 0}, "Addiere eins und eins. Wie heißt das Ergebnis?"},
        {5310, {0, 0}, "Subtrahiere siebzig von siebzig. Wie heißt das Ergebnis?"},
        {6111, {0, 0}, "Multipliziere null mit null. Wie heißt das Ergebnis?"},
        {6206, {0, 0}, "Teile eins durch eins. Wie heißt das Ergebnis?"},
        {6207, {0, 0}, "Dividiere eins durch eins. Wie heißt das Ergebnis?"},
        {6208, {5, 3}, "Der wievielte Teil ist sechs von vierundzwanzig? Wie heißt das Ergebnis?"},
        {6310, {0, 0, 0}, "Multipliziere eins mit eins und addiere zwei. Wie heißt das Ergebnis?"},
        {6311, {0, 0, 0}, "Multipliziere fünf mit fünf und subtrahiere zwei. Wie heißt das Ergebnis?"},
        // a sequence that asks rises at its end
        {3313, {1, 2}, "Welche Zahl folgt als nächste? Zahlenreihe: zwei, sechs, zehn, Fragezeichen?"},
        {12211, {0}, "Welche Zahl folgt in dieser Reihe? Fünf, sieben, elf, dreizehn, Fragezeichen?"},
        // names and loan words as a German says them, and the pause of the missing comma
        {3306, {1, 2},
         "Mischell denkt sich eine Zahl aus. Wenn sie fünf davon wegnimmt, hat sie vier. Welche Zahl hat sie sich "
         "ausgedacht?"},
        {3310, {1},
         "Rebecca hat vier Bongbongs, Paskal hat doppelt so viele wie Rebecca. Mona hat nur halb so viele Bongbongs "
         "wie Rebecca. Wie viele Bongbongs haben alle zusammen?"},
        {3311, {1},
         "Eine Mutter hat sechs Bongbongs, die teilt sie auf ihre drei Kinder auf. Wie viele Bongbongs bekommt jedes "
         "Kind?"},
        {3312, {1, 2, 3},
         "Leohni würfelt mit drei Würfeln. Der erste zeigt zwei, der zweite drei und der dritte Würfel zeigt fünf "
         "Punkte. Wie viele Punkte hat sie insgesamt gewürfelt?"},
        {3307, {0},
         "Steffann hat noch zwei Geschwister, Luca und Mona. Mona ist drei Jahre alt, Luca ist doppelt so alt. Wie "
         "alt ist Luca?"},
        {7303, {1, 1, 1},
         "Leon erhält von allen Verwandten hundertfünf Euro zum Geburtstag. Er kauft sich davon ein Tieschört zu neun "
         "Euro und einen Em-Pe-drei-Player zu neunundzwanzig Euro. Wie viel Euro bleiben ihm noch übrig?"},
        {7307, {1, 1}, "Steffann hat sich für sechzehn Euro, vier Spielautos gekauft. Wie viel kostet ein Spielauto?"},
        {7308, {1, 1},
         "Emma kauft auf dem Markt drei Kilo Äpfel. Sie bezahlt mit einem Fünfzig Euro-Schein und bekommt "
         "einundvierzig Euro zurück. Wie viel Euro kostet ein Kilo Äpfel?"},
        {7304, {1},
         "Lara kauft mit ihrer Mutter ein Paar neue Schuhe. Die Mutter bezahlt mit einem Hundert-Euro-Schein und "
         "bekommt neunundfünfzig Euro an der Kasse zurück. Wie teuer waren die neuen Schuhe?"},
        {3305, {1, 4},
         "Jan denkt sich eine Zahl aus. Wenn er vier dazuzählt, hat er acht. Welche Zahl hat er sich ausgedacht?"},
        {7305, {1, 4},
         "Jan denkt sich eine Zahl aus. Wenn er vierunddreißig dazuzählt, hat er fünfundsechzig. Welche Zahl hat er "
         "sich ausgedacht?"},
        // one of a unit or a noun in its case and number
        {9301, {0, 0}, "Wie viel Minuten sind eine Stunde und fünf Minuten?"},
        {9304, {0}, "Wie viel Stunden sind ein Tag?"},
        {9306, {0}, "Wie viel Monate sind ein Jahr?"},
        {12303, {0, 54}, "Wie viele Minuten sind eine Stunde neunundfünfzig Minuten?"},
    };
    // The check inside does not stop the loop, so one run reports every row that is wrong, not
    // just the first.
    for (const CatalogueCase& c : cases) {
        // Kept in a variable because it is needed twice: as the input of the conversion and as the
        // text that explains a failure.
        const std::string printed = question_with_random_values(c.id, c.randoms);
        // The match is exact, so capitals, commas, hyphens and the closing mark all count. They
        // are part of the result, because the voice takes its pauses and its rising or falling
        // tone from them.
        EXPECT_EQ(spoken_german(printed), c.spoken) << c.id << ": " << printed;
    }
}

// Rules that hold for whatever the catalogue's texts print, with other numbers or words.
TEST(SpokenWords, RulesHoldForAnyTextTheCataloguePrints) {
    // These rows skip the catalogue and give the printed text directly, which allows numbers and
    // words that no scripted question has to produce. Neighbouring rows often differ in one point
    // only, to fix where a rule ends: "1 Euro" becomes "einen Euro" after "bezahlt" or "für",
    // "einem Euro" after "zu" and "ein Euro" after "ist". Likewise 7.05 before "Uhr" is a time,
    // "sieben Uhr fünf", while 2.50 before "s" is a decimal that loses its closing zero, "zwei
    // Komma fünf Sekunden".
    const struct {
        // Written with the line breaks and spaces of the printed form, as these carry meaning too.
        // The break after "1 EUR" in the first row ends a sentence that has no full stop of its
        // own, and the leading breaks must leave no trace in the speech.
        const char* printed;
        const char* spoken;
    } cases[] = {
        // one in the accusative after a verb with an object or "für", in the dative after "mit", "zu", "in"
        {"\n\n\n Insgesamt bezahlt sie 1 EUR\n Wie viel kostet ein Sessel ? ",
         "Insgesamt bezahlt sie einen Euro. Wie viel kostet ein Sessel?"},
        {"\n\n\n Ein Kilo kostet 1 Euro.", "Ein Kilo kostet einen Euro."},
        {"\n\n\n Er kauft sich für 1 Euro ein Heft.", "Er kauft sich für einen Euro ein Heft."},
        {"\n\n\n Das Heft ist für 1 Euro zu haben.", "Das Heft ist für einen Euro zu haben."},
        {"\n\n\n Sie bezahlt 1.50 Euro.", "Sie bezahlt einen Euro fünfzig."},
        {"\n\n\n und bekommt 1 Euro an der Kasse zurück.", "Und bekommt einen Euro an der Kasse zurück."},
        {"\n\n\n Sie läuft 1 km.", "Sie läuft einen Kilometer."},
        {"\n\n\n Der dritte Würfel zeigt 1 Punkte.", "Der dritte Würfel zeigt einen Punkt."},
        {"\n\n\n Jenni hat 1 Bildkarten und 1 Bonbons.", "Jenni hat eine Bildkarte und ein Bongbong."},
        {"\n\n\n Ein Bauer hat 1 Hühner und 1 Kühe.", "Ein Bauer hat ein Huhn und eine Kuh."},
        {"\n\n\n Sie kommt mit 1 Woche Verspätung.", "Sie kommt mit einer Woche Verspätung."},
        {"\n\n\n Er fährt mit 1 Auto.", "Er fährt mit einem Auto."},
        {"\n\n\n Mit 1 Stunde Pause.", "Mit einer Stunde Pause."},
        {"\n\n\n Sie will in 1 Monaten 60 Euro sparen.", "Sie will in einem Monat sechzig Euro sparen."},
        {"\n\n\n Er nimmt Birnen zu 1 EUR pro kg.", "Er nimmt Birnen zu einem Euro pro Kilogramm."},
        // and in the nominative where it is the subject or after "ist"
        {"\n\n\n 1 Euro sind 100 Cent.", "Ein Euro sind hundert Cent."},
        {"\n\n\n Mona ist 1 Jahre alt.", "Mona ist ein Jahr alt."},
        {"\n\n\n Lena hat Geld und ihr Rest ist 1 Euro.", "Lena hat Geld und ihr Rest ist ein Euro."},
        {"\n\n\n Er übt 1 Stunde.", "Er übt eine Stunde."},
        {"\n\n\n Wie viel Minuten sind 1 Stunden ??", "Wie viel Minuten sind eine Stunde?"},
        // the units the level 9 and 12 rows do not print, without their closing zeros
        {"\n\n\n 1.000 l + 500 ml = ?? l", "Wie viel Liter sind ein Liter plus fünfhundert Milliliter?"},
        {"\n\n\n 0.250 l + 2.50 ml = ?? ml",
         "Wie viel Milliliter sind null Komma zwei fünf Liter plus zwei Komma fünf Milliliter?"},
        {"\n\n\n 3.0 min + 1.0 h = ?? min", "Wie viel Minuten sind drei Minuten plus eine Stunde?"},
        {"\n\n\n 1.000t + 5.0 g = ?? kg", "Wie viel Kilogramm sind eine Tonne plus fünf Gramm?"},
        {"\n\n\n 2.50 s + 1.500 sec = ?? s",
         "Wie viel Sekunden sind zwei Komma fünf Sekunden plus eins Komma fünf Sekunden?"},
        {"\n\n\n Es ist 7.05 Uhr und kostet 3.05 Euro.", "Es ist sieben Uhr fünf und kostet drei Euro fünf."},
        // a formula inside a sentence of its own keeps its order
        {"\n\n\n Rechne 3 + 4 = ??", "Rechne drei plus vier ist wie viel?"},
        // signs
        {"\n\n\n 3 < 5", "Drei kleiner als fünf."},
        {"\n\n\n 70 > 2", "Siebzig größer als zwei."},
        {"\n\n\n Ist 17 > 25 - 9 ?", "Ist siebzehn größer als fünfundzwanzig minus neun?"},
        // fractions
        {"\n\n\n 1/2", "Ein halb."},
        {"\n\n\n 1/3 + 1/4 = ??", "Wie viel ist ein Drittel plus ein Viertel?"},
        {"\n\n\n 3/4 von 20 = ??", "Wie viel ist drei Viertel von zwanzig?"},
        {"\n\n\n 2/5, 5/8, 1/10, 3/20, 7/100, 21/1000",
         "Zwei Fünftel, fünf Achtel, ein Zehntel, drei Zwanzigstel, sieben Hundertstel, einundzwanzig Tausendstel."},
        {"\n\n\n 3/2 und 6/7 und 5/0", "Drei Halbe und sechs Siebtel und fünf durch null."},
        {"\n\n\n Er kauft 1/2 kg Äpfel und trinkt 1/2 l Saft in 1/2 h.",
         "Er kauft ein halbes Kilogramm Äpfel und trinkt einen halben Liter Saft in einer halben Stunde."},
        {"\n\n\n 1/4 l Milch", "Ein Viertel Liter Milch."},
        // percent
        {"\n\n\n 50 % der Kinder", "Fünfzig Prozent der Kinder."},
        {"\n\n\n 1% und 12.50% und 100%", "Ein Prozent und zwölf Komma fünf Prozent und hundert Prozent."},
        // the soft g of "-zig" before a vowel
        {"\n\n\n Zwei 20-Euro-Scheine und ein 5-Euro-Schein.", "Zwei Zwanzig Euro-Scheine und ein Fünf-Euro-Schein."},
    };
    // The row type has no name, hence auto. There is no id either, so the printed text itself
    // identifies a failing row.
    for (const auto& c : cases) EXPECT_EQ(spoken_german(c.printed), c.spoken) << c.printed;
}

// The German voice's own phonemes of the words written for it, where it says them as a German
// does: the solids' "a-e" as two vowels, the loan words and names with their German sounds.
std::string phonemes_of(const std::string& words) {
    // The double quotes keep the sentence one argument and shield its spaces, "?" and "!" from the
    // shell. They do not shield a double quote, dollar sign, backquote or backslash, so the words
    // passed in must contain none of these. The option -q keeps the voice silent while --ipa
    // writes the phonemes to the output read below, and error messages are dropped so that a
    // missing program simply yields no text.
    const std::string command = "espeak-ng -v de -q --ipa \"" + words + "\" 2>/dev/null";
    // A stream from popen must be closed with pclose, which also waits for the child process;
    // fclose would not do. If popen fails the pointer is null, and then the deleter is not called.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string ipa;
    // The size limits one read, not the result. A longer line arrives in pieces that are appended
    // in order, so even a phoneme sign of several bytes that is cut at the border is whole again
    // in ipa.
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) ipa += buffer;
    // Line ends are still in the text. The exit status is not looked at, so an empty string is the
    // sign that the voice could not be run.
    return ipa;
}

// The spellings expected in the first test, such as "Mauntnbaik" or "Leohni", look wrong on paper
// and are justified only by their sound. This test checks that sound, so a respelling needs its
// row here as well as the one above.
TEST(SpokenWords, TheVoiceSaysTheWordsWrittenForItAsAGermanDoes) {
    // A short word tells whether the voice is there at all. This has to come before the table:
    // without the program every search would run on an empty string and every row would fail,
    // whereas a skip is reported as such and leaves the test at once.
    if (phonemes_of("ja").empty()) GTEST_SKIP() << "espeak-ng is not installed";
    // Only the phonemes of the word in question are listed, stress marks included, so the rest of
    // the sentence may change freely. The row for 7308 covers the written form "Fünfzig
    // Euro-Schein": the gap in place of a hyphen makes "-zig" end in the soft sound, which is why
    // the fragment closes with it.
    const CatalogueCase cases[] = {
        {11108, {}, "tˈɛtɾɑːˈeːdɜ"},     {11109, {}, "ˈɔktɑːˈeːdɜ"},   {11207, {}, "ˈiːkoːzˌɑːˈeːdɜ"},
        {11222, {}, "dˈoːdeːkˌɑːˈeːdɜ"}, {12307, {1, 2, 3, 4}, "mˈaʊntnbaɪks"},
        {7303, {1, 1, 1}, "tˈiːʃœɾt"},   {3306, {1, 2}, "mɪʃˈɛl"},      {3310, {1}, "bˈɔŋbɔŋs"},
        {3310, {1}, "paskˈɑːl"},         {3312, {1, 2, 3}, "leːˈoːniː"}, {7307, {1, 1}, "ʃtˈɛfan"},
        {7308, {1, 1}, "fˈynftsɪç"}, {12316, {0, 0, 0}, "nanˈiːnɑː"},
    };
    for (const CatalogueCase& c : cases) {
        // The word is spoken inside its full sentence and not alone, because the words around it
        // can change its stress and sounds.
        const std::string spoken = spoken_german(question_with_random_values(c.id, c.randoms));
        // The search returns npos when the fragment is nowhere in the phonemes. The message is
        // built only on failure, so the voice runs a second time just for rows that fail.
        EXPECT_NE(phonemes_of(spoken).find(c.spoken), std::string::npos) << c.id << ": " << phonemes_of(spoken);
    }
}

}  // namespace
