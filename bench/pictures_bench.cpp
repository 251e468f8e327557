// Reward pictures: drawing them into the main area, and reading JPEG and PNG files into the
// picture planes, each beside its yardstick measured in the same run: the same pixels written
// row by row into an image, and Qt's own decode and conversion of the same file.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/media.h"
#include "state/game_state.h"
#include "shell/shell.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

namespace fs = std::filesystem;

constexpr int area_width = 1280;
constexpr int area_height = 720;

// ---------------------------------------------------------------- the picture files

struct PictureFile {
    int number;                       // Bilder/videob_<number>.<extension>
    int width, height;
    const char* extension;
    const char* format;               // Qt's name for it
};
constexpr PictureFile small_jpeg = {1, 1280, 720, "jpg", "JPEG"};
constexpr PictureFile large_jpeg = {2, 6000, 4000, "jpg", "JPEG"};
constexpr PictureFile small_png = {3, 1280, 720, "png", "PNG"};
constexpr PictureFile large_png = {4, 6000, 4000, "png", "PNG"};
constexpr PictureFile picture_files[] = {small_jpeg, large_jpeg, small_png, large_png};

std::string picture_path(const PictureFile& file) {
    return "Bilder/videob_" + std::to_string(file.number) + "." + file.extension;
}

// Smooth colour fields with a little grain: compresses about as a photograph does.
QImage photo_like(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = static_cast<int>((grain >> 16) & 15) - 8;
            const int r = 128 + static_cast<int>(100 * std::sin(x * 0.002 + y * 0.001)) + noise;
            const int g = 128 + static_cast<int>(90 * std::cos(y * 0.003)) + noise;
            const int b = 128 + static_cast<int>(80 * std::sin((x + y) * 0.0015)) + noise;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

// Writes the pictures once into a folder of their own, which becomes the working folder.
void make_picture_folder() {
    const fs::path folder = fs::temp_directory_path() / "zifflor-bench-pictures";
    fs::create_directories(folder / "Bilder");
    fs::current_path(folder);
    for (const PictureFile& file : picture_files) {
        if (fs::exists(picture_path(file))) continue;
        const std::string part = picture_path(file) + ".part";
        photo_like(file.width, file.height).save(QString::fromStdString(part), file.format, 90);
        fs::rename(part, picture_path(file));
    }
}

// ---------------------------------------------------------------- memory of this process

long status_kib(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string wanted = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(wanted, 0) == 0) return std::atol(line.c_str() + wanted.size());
    return 0;
}

void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What one load costs in a fresh process (this program started again with --memory), so every
// measurement starts from untouched planes: the peak and the final resident growth in bytes.
struct Growth {
    double peak_bytes = 0;
    double resident_bytes = 0;
};

Growth growth_in_fresh_process(const char* job, int file_index) {
    const std::string command =
        "/proc/" + std::to_string(getpid()) + "/exe --memory " + job + " " + std::to_string(file_index);
    Growth growth;
    if (FILE* child = popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%lf %lf", &growth.peak_bytes, &growth.resident_bytes) != 2) growth = {};
        pclose(child);
    }
    return growth;
}

// ---------------------------------------------------------------- drawing

void prepare_main_area() {
    testing_reset();
    game = GameState{};
    fill_picture_plane_tables();
    set_main_area_geometry();
    // In a window, as in the game: a show after each picture, and the rows drawn after it kept.
    open_window("bench;,xs=1305,ys=915");
    open_area(game.main_area, "x=10,y=180,xs=%d,ys=%d,backgroundcolor=white", area_width, area_height);
    load_reward_picture(small_jpeg.number);
}

// A picture drawn over the whole main area and shown, again and again.
using PictureDrawing = void (*)(int x, int y, int w, int h);
void draw_and_show(benchmark::State& state, PictureDrawing drawing) {
    for (auto _ : state) {
        drawing(0, 0, game.picture_width, game.picture_height);
        show_area(game.main_area);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * area_width * area_height);
}

// What each pick pays: the run's faded picture, made at the run's start, copied back and shown.
void faded_picture(benchmark::State& state) {
    prepare_main_area();
    draw_faded_picture(0, 0, game.picture_width, game.picture_height);
    draw_and_show(state, draw_faded_picture);
}
BENCHMARK(faded_picture)->Unit(benchmark::kMillisecond);

// What the run's start pays once: the faded picture made from the planes, drawn and shown.
void faded_picture_made(benchmark::State& state) {
    prepare_main_area();
    draw_and_show(state, [](int x, int y, int w, int h) {
        forget_faded_picture();
        draw_faded_picture(x, y, w, h);
    });
}
BENCHMARK(faded_picture_made)->Unit(benchmark::kMillisecond);

void plain_picture(benchmark::State& state) {
    prepare_main_area();
    draw_and_show(state, draw_picture);
}
BENCHMARK(plain_picture)->Unit(benchmark::kMillisecond);

// The yardstick: the same number of pixels written row by row straight into an image.
void rows_into_image(benchmark::State& state) {
    QImage image(area_width, area_height, QImage::Format_RGB32);
    uint32_t shade = 0;
    for (auto _ : state) {
        ++shade;
        for (int y = 0; y < area_height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
            for (int x = 0; x < area_width; ++x) row[x] = 0xff000000u | ((x + shade) & 0xff) << 16 | (y & 0xff) << 8;
        }
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * area_width * area_height);
}
BENCHMARK(rows_into_image)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- reading pictures

const PictureFile& file_of(const benchmark::State& state) {
    return picture_files[state.range(0)];
}

void label(benchmark::State& state) {
    const PictureFile& file = file_of(state);
    state.SetLabel(std::to_string(file.width) + "x" + std::to_string(file.height) + " " + file.extension);
}

// Qt's bare decode of the file and its conversion to 32-bit pixels.
void decode_bare(const PictureFile& file) {
    QImage image = QImageReader(QString::fromStdString(picture_path(file))).read();
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    benchmark::DoNotOptimize(image.constBits());
}

void bare_decode(benchmark::State& state) {
    const PictureFile& file = file_of(state);
    for (auto _ : state) decode_bare(file);
    label(state);
}
BENCHMARK(bare_decode)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void reward_picture(benchmark::State& state) {
    const PictureFile& file = file_of(state);
    testing_reset();
    game = GameState{};
    fill_picture_plane_tables();
    for (auto _ : state) {
        load_reward_picture(file.number);
        benchmark::ClobberMemory();
    }
    if (game.picture_width != file.width || game.picture_height != file.height)
        state.SkipWithError("the picture was not loaded");
    label(state);
}
BENCHMARK(reward_picture)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Peak memory while loading, once each in a fresh process; the planes' growth after it.
void memory_of_loading(benchmark::State& state) {
    const PictureFile& file = file_of(state);
    Growth bare, loaded;
    for (auto _ : state) {
        bare = growth_in_fresh_process("bare", static_cast<int>(state.range(0)));
        loaded = growth_in_fresh_process("game", static_cast<int>(state.range(0)));
    }
    const double pixel_bytes = 3.0 * file.width * file.height;
    state.counters["bare_peak_MiB"] = bare.peak_bytes / (1 << 20);
    state.counters["game_peak_MiB"] = loaded.peak_bytes / (1 << 20);
    state.counters["planes_MiB"] = loaded.resident_bytes / (1 << 20);
    state.counters["pixel_MiB"] = pixel_bytes / (1 << 20);
    label(state);
}
BENCHMARK(memory_of_loading)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The child of growth_in_fresh_process: one load, then its peak and growth on standard output.
int measure_memory(const std::string& job, int file_index) {
    const PictureFile& file = picture_files[file_index];
    game = GameState{};
    fill_picture_plane_tables();
    reset_peak();
    const long before = status_kib("VmRSS");
    if (job == "bare") decode_bare(file);
    else load_reward_picture(file.number);
    std::printf("%ld %ld\n", 1024 * (status_kib("VmHWM") - before), 1024 * (status_kib("VmRSS") - before));
    return 0;
}

int main(int argc, char** argv) {
    const bool memory_child = argc == 4 && std::string(argv[1]) == "--memory";
    if (!memory_child) benchmark::Initialize(&argc, argv);
    testing_start(argc, argv);
    make_picture_folder();
    if (memory_child) return measure_memory(argv[2], std::atoi(argv[3]) & 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
