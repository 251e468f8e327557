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
}  // namespace palette
