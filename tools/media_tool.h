// The default-media maker: what its files share. A build-time program of its own (Qt Gui only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QImage;
class QPainter;

using Bytes = std::vector<unsigned char>;

// ---- how many variants are made; the parameter file states exactly these, in file order
struct MediaCounts {
    int soundvideo = 10;       // no files behind it; the value START uses for school years 1 and 2
    int soundanfang = 30;      // greetings ANFANG-0..30 (the greeting draws rand() % 31)
    int soundchampion = 6;     // champion-0..5 and champion pictures videob_0..5
    int soundende = 6;         // farewells ENDE-0..6 (the farewell draws r % 7)
    int soundgeschafft = 19;   // finished cues geschafft0..19 (drawn rand() % 20)
    int soundkeepitup = 5;     // weiterso-0..4
    int soundover = 17;        // over-0..16
    int soundright = 16;       // right-0..15
    int soundwait = 2;         // reminder sets 0 and 1: warten-1..5 all reachable
    int soundwell = 5;         // no files behind it
    int soundwrong = 26;       // wrong-0..25, and wrong-26 for the ghost hunt's rand() % 27
    int picture_count = 16;    // reward pictures videob_1..16
};
inline constexpr MediaCounts made_counts{};
inline constexpr int avatar_count = 100;

// ---- a small deterministic generator (same pictures on every machine and build)
struct Dice {
    std::uint32_t state;
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int between(int low, int high) { return low + int(next() % std::uint32_t(high - low + 1)); }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
};

// ---- files
Bytes bmp_bytes(const QImage& image);                 // 24-bit, bottom-up rows
Bytes wav_bytes(const std::vector<float>& samples);   // 16-bit PCM mono at sample_rate

// ---- sounds (sound_synth.cpp, sound_cues.cpp)
inline constexpr int sample_rate = 22050;
enum class Voice { right, super, wrong, keep_it_up, greeting, finished, champion, waiting,
                   farewell, game_over, count };
// Speaks every phrase once with espeak-ng into a temporary folder; an empty program path or a
// failing program leaves the voices empty, and the cues are made without them.
void prepare_voices(const std::string& espeak_program);
const std::vector<float>& voice(Voice which);

Bytes make_greeting(int variant);
Bytes make_long_run();
Bytes make_right(int variant);
Bytes make_wrong(int variant);
Bytes make_keep_it_up(int variant);
Bytes make_champion_sound(int variant);
Bytes make_game_over(int variant);
Bytes make_finished(int variant);
Bytes make_reminder(int number);                      // warten-1..5
Bytes make_farewell(int variant);

// ---- pictures (scenes.cpp, portraits.cpp)
inline constexpr int scene_width = 1280;
inline constexpr int scene_height = 720;
QImage make_scene(int number);                        // reward picture 1..picture_count
QImage make_champion_picture(int number);             // 0..soundchampion - 1
QImage make_avatar(int mood);                         // 1 sad .. 100 beaming, 132 × 162
inline constexpr int logo_width = 132;
inline constexpr int logo_height = 162;
QImage make_logo();                                   // logo_width × logo_height
void paint_logo(QPainter& painter);                   // the logo in its own 132 × 162 units
// The desktop icons: the logo centred on a transparent square, in every size of icon_sizes, as
// FOLDER/NxN/apps/zifflor.png (a hicolor theme's layout). False when a file cannot be written.
inline constexpr int icon_sizes[] = {48, 64, 128, 256};
bool make_icons(const std::string& folder);
QImage make_ghost();                                  // 90 × 110, nose at (45, 55)
