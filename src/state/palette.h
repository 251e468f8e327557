// The colours the game names, as 0xRRGGBB (what rgb(r, g, b) gives for the same bytes).
#pragma once

namespace palette {
constexpr int black = 0x000000;
constexpr int white = 0xffffff;
constexpr int red = 0xff0000;
constexpr int blue = 0x0000ff;
constexpr int yellow = 0xffff00;           // answer boxes
constexpr int sound_on_green = 0x64ff64;   // the sound indicator: "AN"
constexpr int sound_off_red = 0xff6464;    // the sound indicator: "AUS"
constexpr int light_red = 0xff6464;        // arcs of the angles
constexpr int time_bar_green = 0x006400;   // the time used of a run
constexpr int time_over_red = 0xc80000;    // the time bar once the time is over
constexpr int right_bar_green = 0x64ff64;  // the count of right answers
constexpr int wrong_bar_orange = 0xff6400; // the count of wrong answers
constexpr int switched_off_grey = 0x5f5f5f;     // task selection: a type switched off
constexpr int switched_on_yellow = 0xffff5f;    // task selection: a type switched on again
constexpr int solution_frame = 0x00b400;   // around the right box after a wrong pick
}  // namespace palette
