// The default cue sounds: a few tunes per cue kind, varied per variant number, with the voice
// lines laid over them.
#include "sound_synth.h"

#include <algorithm>
#include <array>

namespace {

// Instrument numbers of sound_synth.cpp.
constexpr int bell = 0, marimba = 1, flute = 2, music_box = 3, organ = 4, brass = 5;

// ---- tunes: {beat, beats, pitch, loudness}
constexpr TuneNote rising_chime[] = {{0, .5, 0, .8}, {.5, .5, 4, .8}, {1, .5, 7, .85}, {1.5, 1.5, 12, 1}};
constexpr TuneNote leap_chime[] = {{0, .5, 0, .8}, {.5, .5, 7, .85}, {1, 1.5, 12, 1}};
// The last two notes share beat .75 and sound together, the upper one more softly.
constexpr TuneNote sparkle_chime[] = {{0, .25, 7, .7}, {.25, .25, 9, .7}, {.5, .25, 11, .8}, {.75, 1.5, 12, 1},
                                      {.75, 1.5, 16, .5}};
constexpr TuneNote soft_fall[] = {{0, 1, 4, .8}, {1, 2, 0, .7}};
constexpr TuneNote soft_sigh[] = {{0, .75, 3, .7}, {.75, .75, 2, .7}, {1.5, 1.5, -2, .6}};
// Opens below the key note, which is what a negative pitch means, and ends in a three-note chord
// on beat 3, its added notes at .6 so that the melody stays on top.
constexpr TuneNote fanfare[] = {{0, .5, -5, .8}, {.5, .5, 0, .85}, {1, .5, 4, .9}, {1.5, 1, 7, 1},
                                {2.5, .5, 4, .85}, {3, 3, 7, 1}, {3, 3, 0, .6}, {3, 3, 12, .6}};
// Three quick notes of a third of a beat each lead into the long one on beat 1.
constexpr TuneNote royal_fanfare[] = {{0, .33, 0, .8}, {.33, .33, 0, .8}, {.66, .33, 0, .8}, {1, 1, 7, 1},
                                      {2, .5, 5, .85}, {2.5, .5, 9, .9}, {3, 3, 12, 1}, {3, 3, 7, .6},
                                      {3, 3, 4, .5}};
// Quarter-beat repeats step up through 0, 5 and 7 while growing louder, then a chord holds from
// beat 2.
constexpr TuneNote drum_roll_rise[] = {{0, .25, 0, .7}, {.25, .25, 0, .7}, {.5, .25, 0, .75}, {.75, .25, 5, .8},
                                       {1, .25, 5, .8}, {1.25, .25, 5, .85}, {1.5, .25, 7, .9},
                                       {1.75, .25, 7, .9}, {2, 2.5, 12, 1}, {2, 2.5, 7, .6}, {2, 2.5, 4, .5}};
constexpr TuneNote hello_walk[] = {{0, 1, 0, .8}, {1, 1, 4, .8}, {2, 1, 7, .85}, {3, 1, 9, .85}, {4, 2, 7, 1}};
constexpr TuneNote hello_swing[] = {{0, .5, 7, .8}, {.5, .5, 9, .8}, {1, 1, 7, .85}, {2, 1, 4, .8}, {3, 2, 12, 1}};
constexpr TuneNote hello_bounce[] = {{0, .5, 0, .8}, {.5, .5, 7, .8}, {1, .5, 4, .8}, {1.5, .5, 9, .85},
                                     {2, .5, 7, .85}, {2.5, 1.5, 12, 1}};
constexpr TuneNote bouncy[] = {{0, .5, 0, .8}, {.5, .5, 4, .8}, {1, .5, 2, .8}, {1.5, .5, 5, .85}, {2, 1.5, 7, 1}};
constexpr TuneNote skip_up[] = {{0, .5, 4, .8}, {.5, .5, 7, .85}, {1, .5, 9, .85}, {1.5, 1.5, 12, 1}};
// Slides down one pitch step per beat, from 7 to 4, and lingers on the last.
constexpr TuneNote oh_oh[] = {{0, 1, 7, .8}, {1, 1, 6, .75}, {2, 1, 5, .7}, {3, 2.5, 4, .7}};
constexpr TuneNote slow_down[] = {{0, 1, 4, .8}, {1, 1, 2, .75}, {2, 3, -1, .7}};
constexpr TuneNote hooray[] = {{0, .5, 0, .8}, {.5, .5, 4, .8}, {1, .5, 7, .85}, {1.5, .5, 4, .8},
                               {2, .5, 7, .9}, {2.5, 2, 12, 1}, {2.5, 2, 7, .5}};
constexpr TuneNote hooray_steps[] = {{0, .5, 0, .8}, {.5, .5, 2, .8}, {1, .5, 4, .85}, {1.5, .5, 5, .85},
                                     {2, .5, 7, .9}, {2.5, 2, 12, 1}};
constexpr TuneNote good_night[] = {{0, 1, 12, .8}, {1, 1, 7, .8}, {2, 1, 9, .8}, {3, 1, 4, .75}, {4, 2, 0, .8}};
constexpr TuneNote wave_goodbye[] = {{0, .75, 7, .8}, {.75, .75, 4, .8}, {1.5, .75, 5, .8}, {2.25, .75, 2, .75},
                                     {3, 2, 0, .8}, {3, 2, -5, .4}};
constexpr TuneNote ding_dong[] = {{0, 1.5, 4, 1}, {1.5, 2, 0, .9}};
constexpr TuneNote ding_ding_dong[] = {{0, .75, 4, 1}, {.75, .75, 4, .9}, {1.5, 2, 0, .9}};
// The notes of ding_dong in the opposite order, so this one rises.
constexpr TuneNote dong_ding[] = {{0, 1.5, 0, .9}, {1.5, 2, 4, 1}};

// One cue kind: its tunes and instruments, its voice lines and where they come in.
struct CueStyle {
    // The array has three slots; styles with two tunes leave the last one empty, and tune_count
    // keeps make_cue from choosing it.
    std::array<Tune, 3> tunes;
    // Used as a divisor, so it must be at least 1 and no more than the number of filled slots.
    int tune_count;
    std::array<int, 3> timbres;
    // Also a divisor; the same range rule applies to timbres.
    int timbre_count;
    Voice voice_a;             // spoken in variants 0, 3, 6, …
    Voice voice_b;             // spoken in variants 1, 4, 7, …; variants 2, 5, … only play
    double voice_at;           // share of the tune after which the voice starts
    double peak;               // loudness of the finished sound
};

constexpr CueStyle right_style = {
    {{{rising_chime, 72, 240}, {leap_chime, 72, 240}, {sparkle_chime, 72, 220}}}, 3,
    {bell, music_box, marimba}, 3, Voice::right, Voice::super, 0.8, 0.8};
// Both voices are the same, so two of every three variants speak the same line. This style has the
// lowest peak of all.
constexpr CueStyle wrong_style = {
    {{{soft_fall, 55, 120}, {soft_sigh, 57, 130}, {}}}, 2,
    {flute, organ, marimba}, 3, Voice::wrong, Voice::wrong, 0.9, 0.5};
constexpr CueStyle keep_it_up_style = {
    {{{bouncy, 67, 220}, {skip_up, 67, 200}, {}}}, 2,
    {marimba, music_box, bell}, 3, Voice::keep_it_up, Voice::super, 0.9, 0.75};
// Brass is listed twice so that it comes up more often than the organ. The voice enters earliest
// here, just past the middle of the tune.
constexpr CueStyle champion_style = {
    {{{fanfare, 60, 170}, {royal_fanfare, 60, 150}, {}}}, 2,
    {brass, organ, brass}, 3, Voice::champion, Voice::champion, 0.55, 0.85};
constexpr CueStyle game_over_style = {
    {{{oh_oh, 60, 140}, {slow_down, 62, 120}, {}}}, 2,
    {flute, organ, marimba}, 3, Voice::game_over, Voice::game_over, 0.75, 0.55};
constexpr CueStyle finished_style = {
    {{{hooray, 67, 200}, {hooray_steps, 67, 210}, {}}}, 2,
    {marimba, bell, music_box}, 3, Voice::finished, Voice::super, 0.7, 0.8};
constexpr CueStyle greeting_style = {
    {{{hello_walk, 67, 200}, {hello_swing, 67, 180}, {hello_bounce, 67, 200}}}, 3,
    {music_box, flute, marimba}, 3, Voice::greeting, Voice::greeting, 0.85, 0.75};
constexpr CueStyle farewell_style = {
    {{{good_night, 67, 150}, {wave_goodbye, 65, 150}, {}}}, 2,
    {flute, music_box, bell}, 3, Voice::farewell, Voice::farewell, 0.8, 0.7};

// The first entry here and in tempos is neutral, so variant 0 plays its tune as written.
constexpr int transposes[] = {0, 2, -3, 4, -1, 5, -5, 3};
constexpr double tempos[] = {1.0, 0.9, 1.12, 0.95, 1.06};

// Derives everything from the variant number, so the same number makes the same choices; it must
// not be negative, as it feeds the array indices. Variant 7 of right_style takes leap_chime (7 % 3
// = 1), transpose -3 (7 / 3 = 2), tempo 0.95 (7 / 2 = 3), bell ((7 + 2) % 3 = 0) and voice_b (7 %
// 3 = 1).
Bytes make_cue(const CueStyle& style, int variant) {
    const Tune& tune = style.tunes[variant % style.tune_count];
    Performance how;
    // Moves on only after every tune has had its turn at the current transposition.
    how.transpose = transposes[(variant / style.tune_count) % std::size(transposes)];
    how.tempo = tempos[(variant / 2) % std::size(tempos)];
    // Adding variant / 3 shifts the instruments by one every three variants. Without it, a style
    // with three tunes would tie each tune to one instrument: variants 0, 1, 2 use timbres 0, 1,
    // 2, but 3, 4, 5 use 1, 2, 0.
    how.timbre = style.timbres[(variant + variant / 3) % style.timbre_count];
    Samples sound;
    play_tune(sound, 0.0, tune, how);
    // In styles with three tunes this equals the tune index, so their third tune is never spoken
    // over.
    const int spoken = variant % 3;
    if (spoken < 2) {
        const Samples& words = voice(spoken == 0 ? style.voice_a : style.voice_b);
        // The length is measured with the same performance that was played, because tempo changes
        // it. A tune lasting 2 seconds with voice_at 0.8 brings the words in at 1.6 seconds.
        mix_in(sound, words, tune_seconds(tune, how) * style.voice_at, 1.1);
    }
    return finish_sound(std::move(sound), style.peak);
}

}  // namespace

// The entry points differ only in the style they pass on; the variant goes through unchanged.
Bytes make_right(int variant) { return make_cue(right_style, variant); }
Bytes make_wrong(int variant) { return make_cue(wrong_style, variant); }
Bytes make_keep_it_up(int variant) { return make_cue(keep_it_up_style, variant); }
Bytes make_champion_sound(int variant) { return make_cue(champion_style, variant); }
Bytes make_game_over(int variant) { return make_cue(game_over_style, variant); }
Bytes make_finished(int variant) { return make_cue(finished_style, variant); }
Bytes make_greeting(int variant) { return make_cue(greeting_style, variant); }
Bytes make_farewell(int variant) { return make_cue(farewell_style, variant); }

// Takes no variant and has no voice, so there is just one version of this sound.
Bytes make_long_run() {
    Samples sound;
    play_tune(sound, 0.0, {drum_roll_rise, 60, 180}, {.timbre = brass});
    return finish_sound(std::move(sound), 0.8);
}

// warten-1 is the plain ding-dong; the later reminders ask whether the player is still there.
Bytes make_reminder(int number) {
    // Holds a pointer and a count because the tunes differ in length; the two are joined into a
    // Tune again below.
    struct Reminder {
        const TuneNote* notes;
        std::size_t count;
        int key;
        bool asks;
    };
    // Entries differ in tune, key and whether the voice joins in: the second to fourth ask, the
    // first and fifth only ring.
    constexpr Reminder reminders[] = {
        {ding_dong, std::size(ding_dong), 76, false},            // warten-1
        {ding_dong, std::size(ding_dong), 74, true},             // warten-2
        {ding_ding_dong, std::size(ding_ding_dong), 76, true},   // warten-3
        {dong_ding, std::size(dong_ding), 72, true},             // warten-4
        {ding_ding_dong, std::size(ding_ding_dong), 72, false},  // warten-5
    };
    // Numbers outside 1 to 5 fall back to the nearest entry: 0 gives the first, 9 the fifth.
    const Reminder& r = reminders[std::clamp(number, 1, 5) - 1];
    const Tune tune{{r.notes, r.count}, r.key, 110};
    const Performance how{.timbre = bell, .loudness = 0.8};
    Samples sound;
    play_tune(sound, 0.0, tune, how);
    // The question starts at 85% of the tune's length, while the last note is still sounding.
    if (r.asks) mix_in(sound, voice(Voice::waiting), tune_seconds(tune, how) * 0.85, 1.1);
    return finish_sound(std::move(sound), 0.6);
}
