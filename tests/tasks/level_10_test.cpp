// The task types of level 10, each made from scripted draws, and whole runs of the level.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tasks/run_as_played.h"
#include "tasks/task_case.h"

namespace {

// Level 10 answers in lsg_real only; lsg keeps what make_task_case put there.
constexpr int untouched = -7;

TaskCase whole(int id, std::vector<int> draws, const char* question, double solution) {
    TaskCase c{id, std::move(draws), question, untouched};
    c.lsg_real = solution;
    return c;
}

const TaskCase task_cases[] = {
    // ---- difficulty 1: place value
    whole(10101, {1, 2, 3, 4}, "\n\n\n  Welche Zahl ist das: 1T 2H 3Z 4E ??  ", 1234),
    // digits are drawn 0..9: 10 → 0, 25 → 5
    whole(10101, {10, 25, 3, 9}, "\n\n\n  Welche Zahl ist das: 0T 5H 3Z 9E ??  ", 539),
    whole(10102, {9, 0, 8, 1, 2}, "\n\n\n  Welche Zahl ist das: 9ZT 0T 8H 1Z 2E ??  ", 90812),
    whole(10103, {0, 4, 0, 0, 3, 9}, "\n\n\n  Welche Zahl ist das: 0HT 4ZT 0T 0H 3Z 9E ??", 40039),
    // 10104: k = 1 + draw % 6 first, then the digits 7 0 2 5 8 3
    whole(10104, {0, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die  HT-Stelle: 702583 ??", 7),
    whole(10104, {1, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die ZT-Stelle: 702583 ??", 0),
    whole(10104, {2, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die T-Stelle: 702583 ??", 2),
    whole(10104, {3, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die H-Stelle: 702583 ??", 5),
    whole(10104, {4, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die Z-Stelle: 702583 ??", 8),
    whole(10104, {5, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die E-Stelle: 702583 ??", 3),
    whole(10104, {6, 7, 0, 2, 5, 8, 3}, "\n\n\n  Welche Ziffer hat die  HT-Stelle: 702583 ??", 7),
    // six zeros have the predecessor -1, six nines the successor 1000000
    whole(10105, {0, 0, 0, 0, 0, 0}, "\n\n\n  Gib den Vorgänger an von 000000", -1),
    whole(10105, {1, 0, 0, 0, 0, 0}, "\n\n\n  Gib den Vorgänger an von 100000", 99999),
    whole(10105, {9, 9, 9, 9, 9, 9}, "\n\n\n  Gib den Vorgänger an von 999999", 999998),
    whole(10106, {9, 9, 9, 9, 9, 9}, "\n\n\n  Gib den Nachfolger an von 999999", 1000000),
    whole(10106, {0, 0, 0, 0, 1, 9}, "\n\n\n  Gib den Nachfolger an von 000019", 20),
    whole(10106, {0, 0, 0, 0, 0, 0}, "\n\n\n  Gib den Nachfolger an von 000000", 1),
    // a = 1 + draw % 5
    whole(10107, {0}, "\n\n\n  Welches ist die kleinste 1-stellige Zahl", 1),
    whole(10107, {2}, "\n\n\n  Welches ist die kleinste 3-stellige Zahl", 100),
    whole(10107, {4}, "\n\n\n  Welches ist die kleinste 5-stellige Zahl", 10000),
    whole(10108, {0}, "\n\n\n  Welches ist die größte 1-stellige Zahl", 9),
    whole(10108, {1}, "\n\n\n  Welches ist die größte 2-stellige Zahl", 99),
    whole(10108, {4}, "\n\n\n  Welches ist die größte 5-stellige Zahl", 99999),

    // ---- difficulty 2: written sums and differences, one digit per %d
    // a=1 b=2 c=3 d=0→1 e=5 f=5 g=4, printed a b g c d e f
    whole(10201, {1, 2, 3, 0, 5, 5, 4}, "\n\n\n  120004 + 3155 = ??", 123159),
    // leading zeros printed; f = 11 % 6 = 5, g = 9 % 5 = 4
    whole(10201, {0, 0, 0, 7, 9, 11, 9}, "\n\n\n  000004 + 0795 = ??", 799),
    // a=8 b=7 c=6 d=5 e=0→1 f=3 g=2 h=1, printed a b g h c d e f
    whole(10202, {8, 7, 6, 5, 0, 3, 2, 1}, "\n\n\n  870021 + 6513 = ??", 876534),
    // a=4 b=5 c=6 d=0→1 e=15%8=7 f=9 g=8
    whole(10203, {4, 5, 6, 0, 15, 9, 8}, "\n\n\n  450008 + 6179 = ??", 456187),
    // a=3 b=4 c=9 d=0→1 e=7 f=9 g=9, printed a b g c d e f
    whole(10204, {3, 4, 9, 0, 7, 9, 9}, "\n\n\n  3049 + 9179 = ??", 12228),
    whole(10204, {0, 0, 0, 4, 0, 0, 1}, "\n\n\n  0001 + 0400 = ??", 401),
    // d and g: 0 → 1
    whole(10205, {4, 3, 3, 0, 3, 3, 0, 5, 3}, "\n\n\n  4303 + 10303 + 153= ??", 14759),
    whole(10205, {0, 0, 0, 4, 0, 0, 3, 0, 0}, "\n\n\n  0000 + 40000 + 300= ??", 40300),
    // a, b, c = 5 + draw % 5: 0 → 5, 4 → 9, 2 → 7
    whole(10206, {0, 4, 2, 0, 5, 5}, "\n\n\n  5907 - 1505 = ??", 4402),
    whole(10206, {0, 0, 0, 5, 5, 5}, "\n\n\n  5505 - 5505 = ??", 0),
    whole(10207, {0, 0, 0, 5, 5, 5}, "\n\n\n  50505 - 50505 = ??", 0),
    whole(10207, {4, 4, 4, 0, 0, 0}, "\n\n\n  90909 - 10000 = ??", 80909),
    // both leading digits 5 and the rest of the second number larger: below zero
    whole(10208, {0, 0, 0, 5, 5, 4}, "\n\n\n  5050 - 5509 = ??", -459),
    // a=9 b=9 c=4 d=0→1 e=0 f=5+0
    whole(10208, {4, 4, 4, 0, 0, 0}, "\n\n\n  9094 - 1005 = ??", 8089),
    whole(10209, {0, 0, 0, 5, 5, 4}, "\n\n\n  505000 - 550090 = ??", -45090),
    whole(10209, {4, 4, 4, 0, 0, 0}, "\n\n\n  909400 - 100050 = ??", 809350),
    // four printed draws, then three more that are not shown
    whole(10210, {0, 0, 0, 0, 1, 2, 3}, "\n\n\n  550000 - 1000 = ??", 549000),
    whole(10210, {4, 4, 4, 9, 0, 0, 0}, "\n\n\n  994000 - 9000 = ??", 985000),
    // a, b, c = 7 + draw % 3; d and g: 0 → 1
    whole(10211, {0, 0, 0, 3, 3, 3, 3, 3, 3}, "\n\n\n  70707 - 30303 - 30303= ??", 10101),
    whole(10211, {2, 2, 2, 0, 0, 0, 0, 0, 0}, "\n\n\n  90909 - 10000 - 10000= ??", 70909),

    // ---- difficulty 3: powers of ten, 2, 20, 200, 2000
    whole(10301, {1234}, "\n\n\n  1234 * 10 = ??", 12340),
    whole(10301, {9999}, "\n\n\n  9999 * 10 = ??", 99990),
    whole(10301, {10000}, "\n\n\n  0 * 10 = ??", 0),
    whole(10302, {999}, "\n\n\n  999 * 100 = ??", 99900),
    whole(10302, {1000}, "\n\n\n  0 * 100 = ??", 0),
    whole(10303, {99}, "\n\n\n  99 * 1000 = ??", 99000),
    whole(10304, {89}, "\n\n\n  89 * 10000 = ??", 890000),
    whole(10304, {90}, "\n\n\n  0 * 10000 = ??", 0),
    whole(10305, {9999}, "\n\n\n  99990 : 10 = ??", 9999),
    whole(10305, {7}, "\n\n\n  70 : 10 = ??", 7),
    whole(10306, {999}, "\n\n\n  99900 : 100 = ??", 999),
    whole(10307, {99}, "\n\n\n  99000 : 1000 = ??", 99),
    whole(10307, {100}, "\n\n\n  0 : 1000 = ??", 0),
    whole(10308, {9}, "\n\n\n  90000 : 2 = ??", 45000),
    whole(10308, {10}, "\n\n\n  0 : 2 = ??", 0),
    whole(10309, {19}, "\n\n\n  190000 : 20 = ??", 9500),
    whole(10310, {19}, "\n\n\n  190000 : 200 = ??", 950),
    whole(10310, {1}, "\n\n\n  10000 : 200 = ??", 50),
    whole(10311, {19}, "\n\n\n  190000 : 2000 = ??", 95),
    whole(10311, {1}, "\n\n\n  10000 : 2000 = ??", 5),

    // ---- each draw once at the top of its range and once one past it, which wraps to the
    // bottom: a range one wider or narrower gives another number
    whole(10101, {9, 10, 9, 10}, "\n\n\n  Welche Zahl ist das: 9T 0H 9Z 0E ??  ", 9090),
    whole(10101, {10, 9, 10, 9}, "\n\n\n  Welche Zahl ist das: 0T 9H 0Z 9E ??  ", 909),
    whole(10102, {9, 10, 9, 10, 9}, "\n\n\n  Welche Zahl ist das: 9ZT 0T 9H 0Z 9E ??  ", 90909),
    whole(10102, {10, 9, 10, 9, 10}, "\n\n\n  Welche Zahl ist das: 0ZT 9T 0H 9Z 0E ??  ", 9090),
    whole(10103, {9, 10, 9, 10, 9, 10}, "\n\n\n  Welche Zahl ist das: 9HT 0ZT 9T 0H 9Z 0E ??",
          909090),
    whole(10103, {10, 9, 10, 9, 10, 9}, "\n\n\n  Welche Zahl ist das: 0HT 9ZT 0T 9H 0Z 9E ??",
          90909),
    whole(10104, {5, 10, 9, 10, 9, 10, 9}, "\n\n\n  Welche Ziffer hat die E-Stelle: 090909 ??", 9),
    whole(10104, {6, 9, 10, 9, 10, 9, 10}, "\n\n\n  Welche Ziffer hat die  HT-Stelle: 909090 ??",
          9),
    whole(10105, {9, 10, 9, 10, 9, 10}, "\n\n\n  Gib den Vorgänger an von 909090", 909089),
    whole(10105, {10, 9, 10, 9, 10, 9}, "\n\n\n  Gib den Vorgänger an von 090909", 90908),
    whole(10106, {9, 10, 9, 10, 9, 10}, "\n\n\n  Gib den Nachfolger an von 909090", 909091),
    whole(10106, {10, 9, 10, 9, 10, 9}, "\n\n\n  Gib den Nachfolger an von 090909", 90910),
    whole(10107, {5}, "\n\n\n  Welches ist die kleinste 1-stellige Zahl", 1),
    whole(10108, {5}, "\n\n\n  Welches ist die größte 1-stellige Zahl", 9),
    whole(10201, {9, 10, 9, 10, 9, 6, 4}, "\n\n\n  900004 + 9190 = ??", 909194),
    whole(10201, {10, 9, 10, 9, 10, 5, 5}, "\n\n\n  090000 + 0905 = ??", 90905),
    whole(10202, {9, 10, 9, 10, 5, 6, 4, 5}, "\n\n\n  900040 + 9050 = ??", 909090),
    whole(10202, {10, 9, 10, 9, 6, 5, 5, 4}, "\n\n\n  090004 + 0915 = ??", 90919),
    whole(10203, {9, 10, 9, 10, 7, 10, 9}, "\n\n\n  900009 + 9170 = ??", 909179),
    whole(10203, {10, 9, 10, 9, 8, 9, 10}, "\n\n\n  090000 + 0909 = ??", 90909),
    whole(10204, {3, 5, 9, 5, 7, 10, 9}, "\n\n\n  3009 + 9170 = ??", 12179),
    whole(10204, {4, 4, 10, 4, 8, 9, 10}, "\n\n\n  0040 + 0409 = ??", 449),
    whole(10205, {4, 4, 3, 5, 3, 4, 3, 6, 3}, "\n\n\n  4003 + 10300 + 303= ??", 14606),
    whole(10205, {5, 3, 4, 4, 4, 3, 4, 5, 4}, "\n\n\n  0300 + 40003 + 150= ??", 40453),
    whole(10206, {4, 5, 4, 6, 5, 6}, "\n\n\n  9509 - 1500 = ??", 8009),
    whole(10206, {5, 4, 5, 5, 6, 5}, "\n\n\n  5905 - 5005 = ??", 900),
    whole(10207, {4, 5, 4, 6, 5, 6}, "\n\n\n  90509 - 10500 = ??", 80009),
    whole(10207, {5, 4, 5, 5, 6, 5}, "\n\n\n  50905 - 50005 = ??", 900),
    whole(10208, {4, 5, 4, 6, 5, 5}, "\n\n\n  9054 - 1505 = ??", 7549),
    whole(10208, {5, 4, 5, 5, 6, 4}, "\n\n\n  5090 - 5009 = ??", 81),
    whole(10209, {4, 5, 4, 6, 5, 5}, "\n\n\n  905400 - 150050 = ??", 755350),
    whole(10209, {5, 4, 5, 5, 6, 4}, "\n\n\n  509000 - 500090 = ??", 8910),
    whole(10210, {4, 5, 4, 10, 0, 0, 0}, "\n\n\n  954000 - 1000 = ??", 953000),
    whole(10210, {5, 4, 5, 9, 0, 0, 0}, "\n\n\n  590000 - 9000 = ??", 581000),
    whole(10211, {2, 3, 2, 4, 3, 4, 3, 4, 3}, "\n\n\n  90709 - 10300 - 30003= ??", 50406),
    whole(10211, {3, 2, 3, 3, 4, 3, 4, 3, 4}, "\n\n\n  70907 - 30003 - 10300= ??", 30604),
    whole(10303, {100}, "\n\n\n  0 * 1000 = ??", 0),
    whole(10305, {10000}, "\n\n\n  0 : 10 = ??", 0),
    whole(10306, {1000}, "\n\n\n  0 : 100 = ??", 0),
    whole(10309, {20}, "\n\n\n  0 : 20 = ??", 0),
    whole(10310, {20}, "\n\n\n  0 : 200 = ??", 0),
    whole(10311, {20}, "\n\n\n  0 : 2000 = ??", 0),
};

class LevelTen : public TaskTable {};
TASK_TABLE(LevelTen, task_cases);

// The boxes of level 10 show no decimals, whatever an earlier task left.
TEST(LevelTenAnswerForm, EveryTypeShowsNoDecimals) {
    for (const TaskCase& c : task_cases) {
        make_task_case(c);
        game.decimals = 3;
        script_random(c.draws);
        generate_task(c.id);
        EXPECT_EQ(game.decimals, 0) << c.id;
    }
}

// ---------------------------------------------------------------- as the run makes them

std::multiset<double> offered() {
    const double* row = game.candidates_real[case_task_no];
    return {row + 1, row + 7};
}

struct DigitCase {
    std::vector<int> draws;  // k and the six digits of 10104, then the shift
    std::multiset<double> boxes;
};

// The place-value digit gets digits around it; the other types the usual spread.
TEST(LevelTenAsTheRunMakesIt, DigitTaskOffersDigitsAroundTheAnsweredDigit) {
    const DigitCase cases[] = {
        {{5, 1, 2, 3, 4, 5, 0, 0}, {0, 1, 2, 3, 4, 5}},  // E-Stelle of 123450
        {{0, 4, 0, 0, 0, 0, 0, 3}, {4, 5, 2, 7, 0, 9}},  // HT-Stelle of 400000
    };
    for (const DigitCase& c : cases) {
        prepare_as_the_run_does(10, 1, 4, c.draws);
        EXPECT_EQ(game.current_task, 10104);
        EXPECT_EQ(game.box_kind, boxes::decimals_whole);
        EXPECT_EQ(offered(), c.boxes);
    }
}

TEST(LevelTenAsTheRunMakesIt, OtherTypesOfTheDifficultyGetTheSpread) {
    // 10107 with a = 1 expects 1; shift 0 % 12 - 6 = -6; the spread folds 1 - 6 ± (k - 1)
    prepare_as_the_run_does(10, 1, 7, {0, 0});
    EXPECT_EQ(game.current_task, 10107);
    EXPECT_EQ(offered(), (std::multiset<double>{1, 4, 7, 2, 9, 0}));
}

// ---------------------------------------------------------------- whole runs

class LevelTenRun : public ::testing::TestWithParam<int> {};

// 24 tasks answered right: every task offered its solution and the run reached its end.
TEST_P(LevelTenRun, PlaysToItsEndWithEveryAnswerRight) {
    PlayerSession session = answering_right(10, GetParam(), 24);
    int ids_of_the_level = 0;
    session.before_pick = [&] {
        ids_of_the_level += game.current_task / 100 == 100 + GetParam();
        EXPECT_EQ(game.box_kind, boxes::decimals_whole);
    };
    play_session(session);
    expect_all_right_to_the_end(session, 24);
    EXPECT_EQ(ids_of_the_level, 24);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, LevelTenRun, ::testing::Values(1, 2, 3));

}  // namespace
