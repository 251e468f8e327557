// Makes the game's default media into a data folder: the sound parameter file, every cue sound
// and every picture the game can ask for with those counts.
//
//   zifflor_media DATA_FOLDER [ESPEAK_PROGRAM]
//   zifflor_media --icons ICON_FOLDER      (the desktop icons, from the logo)
//
// The result is the same bytes on every run. A manifest keeps a hash of every file made; a file
// whose bytes no longer match it was put there by someone else and is never overwritten. A reward
// picture of one's own as .jpg or .png is shown instead of the made .bmp, so the .bmp is not made.
#include "media_tool.h"

#include "media/cue_files.h"

#include <QCryptographicHash>
#include <QImage>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Plans every media file as a path with a function that makes its bytes, then lets worker threads
// settle each one against the disk and the hashes of the previous run. The voices and the old
// manifest are loaded before the workers start and are only read by them. Each worker writes just
// the result slots it has claimed, so no lock is needed. After the join, main builds the new
// manifest from the results alone, so paths that are no longer planned drop out of it.
const char* const manifest_name = ".zifflor-media-manifest";

// Nothing is drawn or synthesised while planning; make runs later, on a worker thread, and only if
// settle needs the bytes.
struct Planned {
    std::string path;                  // relative to the data folder, "/" separators
    std::function<Bytes()> make;
    int picture_number = 0;            // reward pictures: a .jpg/.png of this number wins
};

// The format must hold exactly one int conversion, and a result beyond 95 characters would be cut.
std::string format_path(const char* format, int n) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

Bytes parameter_file() {
    const MediaCounts& c = made_counts;
    // The file has no names, only one number per line (10, 30, 6 and so on), so this order is its
    // whole meaning.
    const int counts[] = {c.soundvideo, c.soundanfang,    c.soundchampion, c.soundende,
                          c.soundgeschafft, c.soundkeepitup, c.soundover,  c.soundright,
                          c.soundwait,  c.soundwell,      c.soundwrong,    c.picture_count};
    std::string text;
    for (int n : counts) text += std::to_string(n) + "\n";
    return Bytes(text.begin(), text.end());
}

// Every file, in a fixed order. The loops' bounds are what the cues and pictures can ask for.
std::vector<Planned> plan() {
    const MediaCounts& c = made_counts;
    std::vector<Planned> files;
    auto add = [&](std::string path, std::function<Bytes()> make) {
        files.push_back({std::move(path), std::move(make)});
    };
    // Both bounds are inclusive, so a count of 6 is passed as 0 to 5. The lambda copies make and v
    // because it runs long after this loop has ended.
    auto add_sounds = [&](const char* format, int first, int last, Bytes (*make)(int)) {
        for (int v = first; v <= last; ++v) add(format_path(format, v), [make, v] { return make(v); });
    };
    add(cue_file::parameters, parameter_file);
    add_sounds(cue_file::greeting, 0, cue_file::greeting_variants - 1, make_greeting);
    add(cue_file::long_run, make_long_run);
    add_sounds(cue_file::champion, 0, c.soundchampion - 1, make_champion_sound);
    add_sounds(cue_file::right, 0, c.soundright - 1, make_right);
    add_sounds(cue_file::wrong, 0, cue_file::wrong_variants - 1, make_wrong);
    add_sounds(cue_file::keep_it_up, 0, c.soundkeepitup - 1, make_keep_it_up);
    add_sounds(cue_file::game_over, 0, c.soundover - 1, make_game_over);
    add_sounds(cue_file::finished, 0, cue_file::finished_variants - 1, make_finished);
    add_sounds(cue_file::farewell, 0, cue_file::farewell_variants - 1, make_farewell);
    add_sounds(cue_file::reminder, cue_file::first_reminder, cue_file::last_reminder, make_reminder);
    for (int n = 1; n <= c.picture_count; ++n) {
        add(format_path("Bilder/videob_%d.bmp", n), [n] { return bmp_bytes(make_scene(n)); });
        // Set on the entry just added; every other file keeps 0, which exempts it from the
        // own-picture rule in settle.
        files.back().picture_number = n;
    }
    add("Bilder/geist.bmp", [] { return bmp_bytes(make_ghost()); });
    for (int n = 0; n < c.soundchampion; ++n)
        add(format_path("champion/videob_%d.bmp", n), [n] { return bmp_bytes(make_champion_picture(n)); });
    for (int n = 1; n <= avatar_count; ++n)
        add(format_path("avatar/videob_%d.bmp", n), [n] { return bmp_bytes(make_avatar(n)); });
    add("avatar/logo_14.bmp", [] { return bmp_bytes(make_logo()); });
    return files;
}

// The hex digest contains no blanks, which read_manifest relies on to tell the hash from the path.
std::string hash_of(const Bytes& bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

// False means the file could not be opened, which settle takes as absent; an empty file gives true
// and no bytes.
bool read_file(const fs::path& path, Bytes& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Written beside the target and renamed, so an interrupted build never leaves half a file.
bool write_file(const fs::path& path, const Bytes& bytes) {
    fs::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream, so buffered bytes are written out before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

// A missing manifest gives an empty map, so every file already present then has to prove itself by
// its content. The path is read to the end of the line and may contain blanks.
std::map<std::string, std::string> read_manifest(const fs::path& folder) {
    std::map<std::string, std::string> hashes;
    std::ifstream in(folder / manifest_name);
    std::string hash, path;
    while (in >> hash && std::getline(in >> std::ws, path)) hashes[path] = hash;
    return hashes;
}

bool write_manifest(const fs::path& folder, const std::map<std::string, std::string>& hashes) {
    std::string text;
    // The map is sorted by path, so equal results give an identical manifest whichever thread
    // finished first.
    for (const auto& [path, hash] : hashes) text += hash + "  " + path + "\n";
    return write_file(folder / manifest_name, Bytes(text.begin(), text.end()));
}

enum class Outcome { made, unchanged, kept, left_to_own_picture, failed };

// The default is failed, so a slot that was never settled could not pass for success.
struct Result {
    Outcome outcome = Outcome::failed;
    std::string hash;                  // what the manifest records for the path; empty: nothing
};

// The .bmp is left out because that is the name of the made picture itself.
bool own_picture_exists(const fs::path& folder, int number) {
    for (const char* format : {"Bilder/videob_%d.jpg", "Bilder/videob_%d.png"})
        if (fs::exists(folder / format_path(format, number))) return true;
    return false;
}

// Decides in a fixed order: protect foreign files, yield to an own picture, then make. For
// example, if the manifest records hash A for a picture and someone repaints it to hash B, it is
// not ours; unless the maker now yields B too, it is kept and loses its manifest entry.
Result settle(const fs::path& folder, const Planned& file, const std::string* recorded) {
    const fs::path target = folder / file.path;
    Bytes present;
    const bool exists = read_file(target, present);
    // The null test must come before the dereference, as recorded is null for a path without an
    // entry.
    const bool ours = exists && recorded && hash_of(present) == *recorded;
    if (exists && !ours) {
        // Someone else's file; adopt it only when it is exactly what would be made.
        const std::string present_hash = hash_of(present);
        // With an own .jpg or .png there is nothing to adopt, which also saves making the picture
        // just to compare it.
        if (file.picture_number == 0 || !own_picture_exists(folder, file.picture_number))
            if (present_hash == hash_of(file.make())) return {Outcome::unchanged, present_hash};
        return {Outcome::kept, ""};
    }
    if (file.picture_number > 0 && own_picture_exists(folder, file.picture_number)) {
        // Foreign files have returned above, so only a file whose bytes match the manifest can be
        // removed here.
        if (ours) fs::remove(target);
        return {Outcome::left_to_own_picture, ""};
    }
    const Bytes made = file.make();
    const std::string made_hash = hash_of(made);
    // Skipping the write leaves the file untouched; if the maker now yields other bytes, our old
    // file is replaced below.
    if (ours && made_hash == *recorded) return {Outcome::unchanged, made_hash};
    if (!write_file(target, made)) return {Outcome::failed, ""};
    return {Outcome::made, made_hash};
}

}  // namespace

Bytes bmp_bytes(const QImage& source) {
    // This format gives one QRgb per pixel, which the cast of the scan lines below depends on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // BMP rows are padded to a multiple of four bytes: a width of 90 needs 270 bytes and gets 272,
    // a width of 132 needs 396 and gets no padding.
    const int row_bytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t pixel_bytes = std::uint32_t(row_bytes) * std::uint32_t(h);
    Bytes out;
    // 54 is the 14-byte file header plus the 40-byte information header.
    out.reserve(54 + pixel_bytes);
    // Numbers go out byte by byte, lowest first, so the result does not depend on the machine's
    // byte order.
    auto u16 = [&](unsigned v) {
        out.push_back(v & 0xff);
        out.push_back((v >> 8) & 0xff);
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
    };
    out.push_back('B');
    out.push_back('M');
    u32(54 + pixel_bytes);
    u32(0);
    u32(54);                           // where the pixels start
    u32(40);                           // the information header
    u32(std::uint32_t(w));
    u32(std::uint32_t(h));             // positive: rows bottom-up
    u16(1);
    u16(24);
    u32(0);                            // no compression
    u32(pixel_bytes);
    u32(2835);                         // 72 dots per inch
    u32(2835);
    u32(0);
    u32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The format stores blue first and red last.
            out.push_back(std::uint8_t(qBlue(line[x])));
            out.push_back(std::uint8_t(qGreen(line[x])));
            out.push_back(std::uint8_t(qRed(line[x])));
        }
        for (int pad = w * 3; pad < row_bytes; ++pad) out.push_back(0);
    }
    return out;
}

int main(int argc, char** argv) {
    // Tested first, because these three arguments would also fit the data folder form.
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        if (make_icons(argv[2])) return 0;
        std::fprintf(stderr, "zifflor_media: cannot write the icons into %s\n", argv[2]);
        return 1;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: zifflor_media DATA_FOLDER [ESPEAK_PROGRAM]\n"
                             "       zifflor_media --icons ICON_FOLDER\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path folder = argv[1];
    const std::vector<Planned> files = plan();
    std::error_code error;
    for (const Planned& file : files) fs::create_directories((folder / file.path).parent_path(), error);
    if (error) {
        std::fprintf(stderr, "zifflor_media: cannot make folders in %s\n", folder.c_str());
        return 1;
    }
    // Must finish before the threads start, since it fills the voice lines shared by all cues.
    prepare_voices(argc == 3 ? argv[2] : "");

    const std::map<std::string, std::string> recorded = read_manifest(folder);
    // Sized once here, so no slot moves while threads write to their own.
    std::vector<Result> results(files.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker; a worker ends when its
        // index is past the last file.
        for (std::size_t i; (i = next++) < files.size();) {
            const auto found = recorded.find(files[i].path);
            results[i] = settle(folder, files[i], found == recorded.end() ? nullptr : &found->second);
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown, so at least one worker is
    // forced; 16 is the upper limit.
    const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < count; ++t) workers.emplace_back(work);
    for (std::thread& t : workers) t.join();

    std::map<std::string, std::string> manifest;
    int made = 0, unchanged = 0, kept = 0, failed = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Result& r = results[i];
        // An empty hash leaves the path out, so the next run will not treat that file as ours.
        if (!r.hash.empty()) manifest[files[i].path] = r.hash;
        made += r.outcome == Outcome::made;
        unchanged += r.outcome == Outcome::unchanged;
        kept += r.outcome == Outcome::kept || r.outcome == Outcome::left_to_own_picture;
        if (r.outcome == Outcome::failed) {
            ++failed;
            std::fprintf(stderr, "zifflor_media: cannot write %s\n", files[i].path.c_str());
        }
    }
    // A manifest that cannot be written makes the exit code 1 even if all media succeeded.
    if (!write_manifest(folder, manifest)) ++failed;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("zifflor_media: %d files made, %d unchanged, %d of your own kept, in %.2f s\n", made,
                unchanged, kept, seconds);
    return failed == 0 ? 0 : 1;
}
