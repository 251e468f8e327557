// Where each cue's sound lies in the data folder: the names the game plays and the default-media
// maker makes, and how many variants the cues drawn at random choose among. A format takes the
// variant's number.
#pragma once

namespace cue_file {

inline constexpr char parameters[] = "sound/soundparameter.txt";
inline constexpr char greeting[] = "sound/ANFANG/ANFANG-%d.wav";
inline constexpr char long_run[] = "sound/CHAMPION/champion-a1.wav";
inline constexpr char champion[] = "sound/CHAMPION/champion-%d.wav";
inline constexpr char right[] = "sound/RIGHT/right-%d.wav";
inline constexpr char wrong[] = "sound/WRONG/wrong-%d.wav";
inline constexpr char keep_it_up[] = "sound/WEIERSO/weiterso-%d.wav";
inline constexpr char game_over[] = "sound/OVER/over-%d.wav";
inline constexpr char finished[] = "sound/GESCHAFFT/geschafft%d.wav";
inline constexpr char farewell[] = "sound/ENDE/ENDE-%d.wav";
inline constexpr char reminder[] = "sound/warten-%d.wav";

inline constexpr int greeting_variants = 31;    // 0..30
inline constexpr int finished_variants = 20;
inline constexpr int farewell_variants = 7;
inline constexpr int wrong_variants = 27;       // the ghost hunt draws among all of them
inline constexpr int first_reminder = 1;        // the reminders are numbered 1..5
inline constexpr int last_reminder = 5;

}  // namespace cue_file
