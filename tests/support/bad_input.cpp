/*
 * Drives the program's own parsers and loaders with arbitrary bytes and judges what they leave
 * behind. Where the right result can be worked out simply, as for counts, typed numbers and
 * echoes, a small second reading of the same bytes supplies it; elsewhere ranges, sizes and
 * agreement between two routines are checked. A feed returns an empty string or the first
 * mismatch, worded by problem(). The feeds share the global game state and the working folder, so
 * file names are relative and leftovers of one input matter to the next. replay_bad_input looks a
 * feed up in the table, enters a scratch folder and runs the kept files through it.
 */
#include "bad_input.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "media/media.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "toolkit/internal.h"
#include "toolkit/keylist.h"
#include "toolkit/sound_module/mixer.h"
#include "toolkit/testing.h"
#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

// Large enough for every file a seed or a regression holds; longer input only repeats itself.
constexpr size_t longest_input = 64 * 1024;

// The two numbers are not strictly "got" and "expected" everywhere: size checks pass width and
// height, range checks pass the value and its limit.
std::string problem(const std::string& what, long long got, long long expected) {
    return what + ": got " + std::to_string(got) + ", expected " + std::to_string(expected);
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    // A bare name such as "cue.wav" has an empty parent path, for which there is no folder to
    // create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Input past the limit is cut here without notice, so a caller that works out its expectation
    // from the same bytes must cut them too.
    out.write(bytes.data(), static_cast<std::streamsize>(std::min(bytes.size(), longest_input)));
}

// What "blanks, an optional sign, digits, clamped to the int range" means, by the C library's
// own conversion: blanks are spaces and tabs only, no digits give 0.
int number_at_start(const std::string& text) {
    // Reading through c_str() ends the number at an embedded NUL.
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    // strtoll skips newlines, vertical tabs and other white space by itself; this test keeps it
    // from finding a number behind them, so "\v5" gives 0.
    const bool starts_a_number = (*p >= '0' && *p <= '9') || *p == '+' || *p == '-';
    if (!starts_a_number) return 0;
    // strtoll stops at its own limits on overflow, so even a very long run of digits clamps
    // properly: "99999999999" becomes 2147483647, and a lone "+" gives 0.
    const long long value = std::strtoll(p, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A file read with file_read_line(buffer, n, …) line by line: at most n − 1 characters each,
// "\r" dropped, "\n" kept.
std::vector<std::string> lines_as_read(const std::string& bytes, size_t n) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\r') continue;
        line += c;
        // A piece ends at the newline or when full, whichever comes first. With n = 1000, 999
        // characters and then "\n" make two entries, the second just "\n", which moves every later
        // line down by one.
        if (c == '\n' || line.size() == n - 1) lines.push_back(std::exchange(line, {}));
    }
    // A last line without a newline still counts; a file ending in "\n" gets no extra empty entry.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------- sound parameter file

std::vector<int*> counts_in_file_order() {
    // Position i here is line i of the file, so reordering the pointers changes which count is
    // held against which line.
    return {&game.soundvideo,     &game.soundanfang,   &game.soundchampion, &game.soundende,
            &game.soundgeschafft, &game.soundkeepitup, &game.soundover,     &game.soundright,
            &game.soundwait,      &game.soundwell,     &game.soundwrong,    &game.picture_count};
}

// A variant drawn as a remainder of count lies between 0 and the count (its sign).
bool variant_fits(int variant, int count) {
    // Widened before abs, because the magnitude of INT_MIN does not fit an int. A count of -5
    // allows -4 to 4; a count of 0 still allows variant 0.
    const long long bound = std::max(1LL, std::abs(static_cast<long long>(count)));
    return std::abs(static_cast<long long>(variant)) < bound;
}

// Draws from the counts now in game, so it has to run after they are loaded; zero, negative and
// huge counts from the input are what make the draw interesting.
std::string check_cue_variants() {
    choose_cue_variants();
    const std::pair<int, int> drawn[] = {
        {game.champion_no, game.soundchampion}, {game.keepitup_no, game.soundkeepitup},
        {game.over_no, game.soundover},         {game.right_no, game.soundright},
        {game.wait_no, game.soundwait},         {game.wrong_no, game.soundwrong},
    };
    for (const auto& [variant, count] : drawn)
        if (!variant_fits(variant, count)) return problem("cue variant beyond its count", variant, count);
    // Picture numbers start at 1, so one is taken off to apply the same remainder rule; with a
    // count of 0 only picture 1 fits.
    const int picture = random_picture_number() - 1;
    if (!variant_fits(picture, game.picture_count)) return problem("picture number", picture + 1, game.picture_count);
    return "";
}

// ---------------------------------------------------------------- typed lines

constexpr int typed_enter = 13;
constexpr int typed_backspace = 8;
// Characters typed beyond this length are dropped, not carried over to the next line.
constexpr size_t longest_typed_line = 255;
constexpr size_t longest_typing = 4000;   // stays within what the console queues ahead
// What read_number is expected to return for a blank line; an unusual value, so that it is not
// mistaken for the 0 of a line without digits.
constexpr int fallback = -4711;
// The leading newline puts each question on a fresh terminal line, which lets last_line() pick out
// just that question and its echo.
const char* const prompt = "\n Neuen Wert eingeben :";

// The lines the console makes of the typed characters: ENTER ends one, backspace takes back the
// last character, other control characters are not typed; the last line needs no ENTER.
std::vector<std::string> typed_lines(const std::string& typed) {
    // Starts with one empty line, so even empty input leads to one read. "12" followed by ENTER
    // gives "12" and "", and the second is expected to read as the fallback.
    std::vector<std::string> lines(1);
    // Unsigned, because a Latin-1 letter in a signed char would be negative and fail the c >= 32
    // test below.
    for (unsigned char c : typed) {
        if (c == typed_enter) lines.emplace_back();
        else if (c == typed_backspace) { if (!lines.back().empty()) lines.back().pop_back(); }
        else if (c >= 32 && c != 127 && lines.back().size() < longest_typed_line) lines.back() += static_cast<char>(c);
    }
    return lines;
}

// An empty line counts as blank too, since all_of is true for an empty range.
bool blank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The echo as the terminal shows it: Latin-1 as UTF-8; a plain-text view shows a no-break
// space as a space.
std::string echo_of(const std::string& line) {
    std::string echo;
    for (unsigned char c : line) {
        if (c == 0xa0) c = ' ';
        if (c < 0x80) {
            echo += static_cast<char>(c);
        } else {
            // Two UTF-8 bytes cover 0x80 to 0xff: the top two bits go into the first, the low six
            // into the second. 0xe4 becomes 0xc3 0xa4.
            echo += static_cast<char>(0xc0 | (c >> 6));
            echo += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return echo;
}

std::string last_line(const std::string& text) {
    const size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

// ---------------------------------------------------------------- form markup

// The first item of every tag, the name a control of that tag would have.
std::vector<std::string> tag_names(const std::string& markup) {
    // Names are only candidates: "<terminal=term,xs=927>" gives "term", but "<x=10>" gives "10",
    // which need not be a control. At most eight are collected, to bound the work on long input.
    std::vector<std::string> names;
    for (size_t open = markup.find('<'); open != std::string::npos && names.size() < 8;
         open = markup.find('<', open + 1)) {
        const size_t close = markup.find('>', open);
        const size_t eq = markup.find('=', open);
        // An "=" behind the ">" belongs to a later tag. A missing "=" is npos, which is larger
        // than any position, so it is skipped by the same comparison.
        if (close == std::string::npos || eq > close) continue;
        size_t end = markup.find(',', eq);
        // A comma that is missing or lies in a later tag gives way to the closing bracket.
        end = std::min(end, close);
        std::string name = markup.substr(eq + 1, end - eq - 1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.erase(0, 1);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// ---------------------------------------------------------------- pictures

// The name a picture file gets, by what its first bytes say it is; a JPEG or anything else goes
// under ".jpg", as the game's own names would have it.
std::string suffix_for(const std::string& bytes) {
    // rfind with position 0 can match only at the start, so this is a prefix test that also copes
    // with input shorter than the signature.
    if (bytes.rfind("BM", 0) == 0) return ".bmp";
    if (bytes.rfind("\x89PNG", 0) == 0) return ".png";
    return ".jpg";
}

// The part of a picture that is kept: no more than the planes hold.
int kept_columns(int width) { return std::min(width, plane_columns); }
int kept_rows(int height) { return std::min(height, plane_rows); }

// Signed coordinates, so that points left of and above the picture can be asked for as well.
struct Spot {
    int x;
    int y;
};

// Corners, middle and a diagonal of the kept part of a picture w × h.
std::vector<Spot> spots_inside(int w, int h) {
    // Needs w and h of at least 1. The diagonal stops at 7/8, so it stays inside: w = 100 gives
    // 12, 25 and so on up to 87. Small pictures merely repeat spots.
    std::vector<Spot> spots = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}};
    for (int i = 1; i < 8; ++i) spots.push_back({w * i / 8, h * i / 8});
    return spots;
}

bool sizes_sane(int width, int height) { return width > 0 && height > 0; }

// A failed load must leave both sizes and the pixels at -1. A loaded buffer must give colours from
// 0 to 0xffffff inside the kept part and -1 outside it.
std::string check_image_buffer(const ImageBuffer& buffer, bool loaded) {
    if (!loaded) {
        if (buffer.width != -1 || buffer.height != -1) return problem("unloaded buffer's width", buffer.width, -1);
        if (image_pixel(buffer, 0, 0) != -1) return problem("pixel of an unloaded buffer", image_pixel(buffer, 0, 0), -1);
        return "";
    }
    if (!sizes_sane(buffer.width, buffer.height)) return problem("loaded buffer's size", buffer.width, buffer.height);
    const int w = kept_columns(buffer.width);
    const int h = kept_rows(buffer.height);
    for (const Spot& s : spots_inside(w, h)) {
        const int colour = image_pixel(buffer, s.x, s.y);
        if (colour < 0 || colour > 0xffffff) return problem("pixel inside the kept part", colour, 0);
    }
    // One step past each edge catches off-by-one bounds; the INT_MAX and INT_MIN spots catch an
    // index calculation that overflows before it is compared.
    for (const Spot& s : {Spot{-1, 0}, Spot{0, -1}, Spot{w, 0}, Spot{0, h}, Spot{INT_MAX, INT_MAX}, Spot{INT_MIN, 0}})
        if (image_pixel(buffer, s.x, s.y) != -1) return problem("pixel outside the kept part", image_pixel(buffer, s.x, s.y), -1);
    return "";
}

// Differs from the image buffer in its answer for a missing pixel: the reader gives 0, not -1. It
// must be called before the reader is closed.
std::string check_picture_reader(PictureReader& reader, bool opened) {
    if (!opened) {
        if (reader.width != -1 || reader.height != -1) return problem("unopened reader's width", reader.width, -1);
        if (picture_pixel(reader, 0, 0) != 0) return problem("pixel of an unopened reader", picture_pixel(reader, 0, 0), 0);
        return "";
    }
    if (!sizes_sane(reader.width, reader.height)) return problem("opened picture's size", reader.width, reader.height);
    // The right and lower edges are those of the kept part, so in a picture wider than the planes,
    // column plane_columns must already read as 0.
    for (const Spot& s : {Spot{-1, 0}, Spot{0, -1}, Spot{kept_columns(reader.width), 0},
                          Spot{0, kept_rows(reader.height)}, Spot{INT_MAX, INT_MIN}})
        if (picture_pixel(reader, s.x, s.y) != 0) return problem("pixel outside the picture", picture_pixel(reader, s.x, s.y), 0);
    return "";
}

// The planes are indexed column first. Nothing is checked here; the caller must have made sure
// that x and y lie within the planes.
unsigned planes_colour(int x, int y) {
    const PlanarImage& p = game.picture_planes;
    return static_cast<unsigned>(rgb(p.red[x][y], p.green[x][y], p.blue[x][y]));
}

// Reads the size out of the "too large" warning; false when there is none.
bool warned_size(const std::string& text, int& width, int& height) {
    const size_t at = text.find("Bild zu groß  ");
    if (at == std::string::npos) return false;
    // Both numbers must be read for the warning to count; a blank in the format matches any run of
    // blanks.
    return std::sscanf(text.c_str() + at, "Bild zu groß  %d/%d", &width, &height) == 2;
}

}  // namespace

std::string feed_sound_parameters(const std::string& bytes) {
    testing_reset();
    write_bytes("sound/soundparameter.txt", bytes);
    load_sound_parameters();
    if (!transcript().empty()) return "a message although the file is there: " + transcript();
    if (!wait_log().empty()) return "a wait although the file is there";
    // Cut to the length write_bytes stored, so the expectation rests on the same bytes the loader
    // saw; 1000 stands for pieces of at most 999 characters.
    const std::vector<std::string> lines = lines_as_read(bytes.substr(0, longest_input), 1000);
    const std::vector<int*> counts = counts_in_file_order();
    for (size_t i = 0; i < counts.size(); ++i) {
        // Lines the file does not have count as 0. "3\n\n5" expects 3, 0, 5 and then nine zeros.
        const int expected = i < lines.size() ? number_at_start(lines[i]) : 0;
        if (*counts[i] != expected) return problem("count of line " + std::to_string(i + 1), *counts[i], expected);
    }
    return check_cue_variants();
}

// Sets up a window, a form with a terminal and the console on it, queues all the typing at once,
// then calls read_number once for each line typed_lines() foresees. One read taking too much or
// too little therefore shows up in the following lines as well.
std::string feed_typed_line(const std::string& bytes) {
    testing_reset();
    open_window("t,xs=1305,ys=915");
    build_form(" <x=10><terminal=term,xs=927,lines=4,scrollback=1000,font=12x24>");
    attach_console(find_control("term"));
    std::string typed = bytes.substr(0, longest_typing);
    std::erase(typed, '\0');          // no key types a NUL, and a C string would end there
    post_text(typed.c_str());
    for (const std::string& line : typed_lines(typed)) {
        const int got = read_number(prompt, fallback);
        // Blank and non-numeric lines differ: "" expects the fallback, "abc" expects 0 and " 12x"
        // expects 12.
        const int expected = blank(line) ? fallback : number_at_start(line);
        if (got != expected) return problem("number read from \"" + line + "\"", got, expected);
        const std::string shown = last_line(terminal_text("term"));
        const std::string meant = last_line(prompt) + echo_of(line);
        if (shown != meant) return "echo \"" + shown + "\" instead of \"" + meant + "\"";
    }
    return "";
}

std::string feed_key_list(const std::string& bytes) {
    const KeyList keys = parse_key_list(bytes);
    if (keys.has_background && (keys.background < 0 || keys.background > 0xffffff))
        return problem("background colour", keys.background, 0xffffff);
    for (const std::string* text : {&keys.load, &keys.label}) {
        if (text->find(',') != std::string::npos) return "a comma inside one item: " + *text;
        // front() and back() need a non-empty string, and isspace needs an unsigned value, as a
        // negative char is outside its domain.
        if (!text->empty() && (std::isspace(static_cast<unsigned char>(text->front())) ||
                               std::isspace(static_cast<unsigned char>(text->back()))))
            return "blanks kept around \"" + *text + "\"";
    }
    // Starting at -1 exposes a parse that reports success without setting a colour.
    int colour = -1;
    if (parse_colour(bytes, colour) && (colour < 0 || colour > 0xffffff)) return problem("colour", colour, 0xffffff);
    return "";
}

std::string feed_form_markup(const std::string& bytes) {
    testing_reset();
    open_window("t,xs=1305,ys=915");
    // The markup ends at the first NUL for build_form, while tag_names reads on through all the
    // bytes; names found only there normally meet no control and are skipped.
    build_form(bytes.substr(0, longest_input).c_str());
    // Every control made answers to its name, and its button or up-down code comes back as its own.
    for (const std::string& name : tag_names(bytes)) {
        if (find_control(name.c_str()).id == 0) continue;
        int x = 0, y = 0, w = 0, h = 0;
        if (!control_rect(name.c_str(), x, y, w, h)) return "no geometry for control " + name;
        if (w < 0 || h < 0) return problem("size of control " + name, w, h);
        post_control(name.c_str());
        // A control may post nothing, so the queue is looked at first and 0 stands for "no code".
        const int code = pending_events() > 0 ? next_event() : 0;
        // A code must be recognised under the name it was posted for and must not coincide with
        // the code of a mouse click.
        if (code != 0 && (!event_is(code, name.c_str()) || code == click_code()))
            return problem("code of control " + name, code, 0);
    }
    return "";
}

std::string feed_bmp_image(const std::string& bytes) {
    testing_reset();
    write_bytes("image.bmp", bytes);
    ImageBuffer buffer;
    const bool loaded = load_image(buffer, "ausgabegrafik1,load=%s", "image.bmp");
    return check_image_buffer(buffer, loaded);
}

std::string feed_picture(const std::string& bytes) {
    testing_reset();
    const std::string path = "picture" + suffix_for(bytes);
    write_bytes(path, bytes);
    PictureReader reader;
    const bool opened = open_picture(reader, "%s", path.c_str());
    // The outcome is held back until the reader is closed and the file removed, so a failure
    // leaves nothing behind for the next input.
    const std::string outcome = check_picture_reader(reader, opened);
    close_picture(reader);
    fs::remove(path);
    // Closed readers must give up their records, or the number would grow with each input fed in
    // the same process.
    if (picture_reader_records() > 1) return problem("picture reader records", picture_reader_records(), 1);
    return outcome;
}

std::string feed_reward_picture(const std::string& bytes) {
    testing_reset();
    fill_picture_plane_tables();     // the same planes again after the first input
    // A picture left by an earlier input under another suffix could be loaded in place of this
    // one. Removing a file that does not exist is no error.
    for (const char* suffix : {".bmp", ".jpg", ".png"}) fs::remove(std::string("Bilder/videob_1") + suffix);
    write_bytes("Bilder/videob_1" + suffix_for(bytes), bytes);
    game.picture_width = game.picture_height = -7;   // the size of no picture ever loaded
    load_reward_picture(1);

    const std::string text = transcript();
    // This exact message marks a refused picture, and then the stored width must still be the -7
    // set above.
    if (text == "\n!!! NO Frame 1 !!!!")
        return game.picture_width == -7 ? "" : problem("width after a failed load", game.picture_width, -7);
    // Must come before the pixel comparison, which uses these sizes to index the planes.
    if (!sizes_sane(game.picture_width, game.picture_height) || game.picture_width > plane_columns ||
        game.picture_height > plane_rows)
        return problem("stored picture size", game.picture_width, game.picture_height);
    int width = 0, height = 0;
    const bool warned = warned_size(text, width, height);
    // A warning goes with exactly one wait of 10; without a warning the log must not look like
    // that.
    if (warned != (wait_log() == std::vector<double>{10})) return "a warning without its wait, or the other way";
    if (warned && (width <= plane_columns && height <= plane_rows)) return problem("warned about a width", width, plane_columns);
    // An oversized picture is cut, not scaled: the stored size is the warned size limited to the
    // planes in each direction.
    if (warned && (kept_columns(width) != game.picture_width || kept_rows(height) != game.picture_height))
        return problem("stored width after the warning", game.picture_width, kept_columns(width));

    // The planes hold what the reader decodes.
    PictureReader reader;
    if (!open_picture(reader, "Bilder/videob_1%s", suffix_for(bytes).c_str())) return "the picture no longer opens";
    // The mask keeps the three colour bytes, so higher bits from the reader do not count as a
    // difference.
    for (const Spot& s : spots_inside(game.picture_width, game.picture_height))
        if (planes_colour(s.x, s.y) != (picture_pixel(reader, s.x, s.y) & 0xffffffu))
            return problem("plane pixel", planes_colour(s.x, s.y), picture_pixel(reader, s.x, s.y) & 0xffffffu);
    close_picture(reader);
    return "";
}

// A file the check lets through gives samples, at most longest_cue_seconds of them; any other
// gives none.
std::string feed_wav_file(const std::string& bytes) {
    write_bytes("cue.wav", bytes);
    const bool playable = is_playable_wav("cue.wav");
    // Holds one sample beforehand, so a failed read that leaves the vector untouched is noticed.
    std::vector<short> samples = {1};
    const bool read = read_wav_samples("cue.wav", samples);
    if (read != playable) return problem("samples read from a file the check calls playable", read, playable);
    if (!read && !samples.empty()) return problem("samples of an unplayable file", static_cast<long long>(samples.size()), 0);
    const auto most = static_cast<size_t>(longest_cue_seconds) * stream_rate;
    if (samples.size() > most) return problem("samples", static_cast<long long>(samples.size()), static_cast<long long>(most));
    return "";
}

// All eight slots must be filled: one left out would have a null name, which bad_input_feed
// compares with a std::string.
const BadInputKind bad_input_kinds[8] = {
    {"sound_parameters", feed_sound_parameters},
    {"typed_line", feed_typed_line},
    {"key_list", feed_key_list},
    {"form_markup", feed_form_markup},
    {"bmp_image", feed_bmp_image},
    {"picture", feed_picture},
    {"reward_picture", feed_reward_picture},
    {"wav_file", feed_wav_file},
};

BadInputFeed bad_input_feed(const std::string& name) {
    for (const BadInputKind& kind : bad_input_kinds)
        if (name == kind.name) return kind.feed;
    return nullptr;
}

std::vector<std::string> bad_input_files(const std::string& kind) {
    // Three steps up from the source path: "/src/tests/support/bad_input.cpp" leads to
    // "/src/fuzz". The path must be absolute, since replay_bad_input has already changed the
    // working folder when it asks for the files.
    const fs::path fuzz_folder = fs::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz";
    std::vector<std::string> files;
    for (const char* folder : {"corpus", "regressions"}) {
        // With an error code, a folder that does not exist gives an empty iteration instead of an
        // exception, so a kind may lack either folder.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(fuzz_folder / folder / kind, missing))
            if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes replays run in the same order each time.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// A fresh temporary folder as the working folder for as long as it lives.
struct ScratchFolder {
    // Initialised before the constructor body runs, hence before the working folder changes.
    fs::path old_folder = fs::current_path();
    fs::path folder;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "zifflor-bad-input-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string must be writable. On failure folder
        // stays empty, the working folder is unchanged and the caller has to test for it.
        if (mkdtemp(pattern.data())) folder = pattern;
        if (!folder.empty()) fs::current_path(folder);
    }
    ~ScratchFolder() {
        // Leaves the folder before deleting it, so the process does not stand in a removed folder.
        fs::current_path(old_folder);
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of the destructor.
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace

std::vector<std::string> replay_bad_input(const std::string& kind) {
    const BadInputFeed feed = bad_input_feed(kind);
    // An unknown kind is reported as a failure, so a mistyped name does not pass for a clean
    // replay.
    if (!feed) return {"no feed called " + kind};
    const ScratchFolder scratch;
    if (scratch.folder.empty()) return {"no scratch folder"};
    std::vector<std::string> failures;
    for (const std::string& file : bad_input_files(kind)) {
        // The files share one scratch folder and one process, so state left by an earlier file can
        // affect a later one. A file that cannot be read is fed as empty input.
        const std::string outcome = feed(file_bytes(file));
        if (!outcome.empty()) failures.push_back(file + ": " + outcome);
    }
    return failures;
}
