// The day --seit names: a real day of the calendar, leap years by the Gregorian rule.
#include <gtest/gtest.h>

#include "cli/report.h"

namespace {

TEST(CalendarDate, OnlyDaysOfTheCalendarAreValid) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2024-02-29", true},  {"2023-02-29", false},   // every fourth year
        {"2100-02-29", false}, {"1900-02-29", false},   // but not a hundredth
        {"2000-02-29", true},  {"2400-02-29", true},    // unless a four-hundredth
        {"2026-02-28", true},  {"2026-02-30", false},
        {"2026-04-30", true},  {"2026-04-31", false},   {"2026-12-31", true},
        {"2026-01-32", false}, {"2026-13-01", false},   {"2026-00-10", false},
        {"2026-01-00", false}, {"0000-01-01", false},   {"2026-3-01", false},
        {"2026/03/01", false}, {"2026-03-1x", false},   {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(valid_calendar_date(c.text), c.valid) << c.text;
    EXPECT_FALSE(valid_calendar_date(nullptr));
}

}  // namespace
