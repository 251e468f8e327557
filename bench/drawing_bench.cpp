// How long the drawing calls take on the main area's 1280 × 720 picture.
#include <benchmark/benchmark.h>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

// Times toolkit drawing calls in Google Benchmark loops. Each benchmark first calls main_area,
// which resets the toolkit and opens one white area. The pixel, line, fill and print calls name no
// area, so they depend on the toolkit state that main_area leaves behind. That setup stays outside
// the timed loops.
constexpr int area_width = 1280;
constexpr int area_height = 720;

DisplayArea main_area() {
    testing_reset();
    DisplayArea area;
    open_area(area, "x=10,y=180,xs=%d,ys=%d,bgcolor=white", area_width, area_height);
    return area;
}

// A whole picture drawn pixel by pixel, as the reward pictures are.
void set_pixel_whole_area(benchmark::State& state) {
    main_area();
    int shade = 0;
    for (auto _ : state) {
        // The shade moves on, so two passes in a row never ask for the same colours.
        ++shade;
        for (int x = 0; x < area_width; ++x)
            for (int y = 0; y < area_height; ++y) set_pixel(x, y, rgb(x + shade, y, 0x80));
        benchmark::ClobberMemory();
    }
    // The 64-bit iteration count stands first, which keeps the product out of int range trouble;
    // one pass counts 1280 × 720 = 921,600 pixels.
    state.SetItemsProcessed(state.iterations() * area_width * area_height);
}
BENCHMARK(set_pixel_whole_area)->Unit(benchmark::kMillisecond);

// The same in row order: what the column order of the picture planes costs.
void set_pixel_rows(benchmark::State& state) {
    main_area();
    int shade = 0;
    for (auto _ : state) {
        ++shade;
        for (int y = 0; y < area_height; ++y)
            for (int x = 0; x < area_width; ++x) set_pixel(x, y, rgb(x + shade, y, 0x80));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * area_width * area_height);
}
BENCHMARK(set_pixel_rows)->Unit(benchmark::kMillisecond);

// An answer panel's worth of frames, fills and figure lines.
void lines_and_rects(benchmark::State& state) {
    main_area();
    for (auto _ : state) {
        for (int box = 0; box < 10; ++box) {
            const int x = 20 + box * 120;
            fill_rect(x, 560, 110, 100, 0xe0e0e0);
            // Each line_to goes on from the end of the line before, so the order of these four
            // calls closes the frame.
            draw_line(x, 560, x + 110, 560, 0);
            line_to(x + 110, 660, 0);
            line_to(x, 660, 0);
            line_to(x, 560, 0);
        }
        for (int i = 0; i < 100; ++i) draw_line(-50 + i * 13, 20, 1330 - i * 13, 540, 0x0000ff);
        fill_rect(-10, -10, 1300, 740, 0xffffff);
        fill_disc(640, 300, 200, 0xff0000);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(lines_and_rects)->Unit(benchmark::kMicrosecond);

void print_number(benchmark::State& state) {
    main_area();
    use_font_named("arial28");
    int value = 0;
    // The modulo keeps the number at three digits or fewer, so the text is four characters wide on
    // every pass.
    for (auto _ : state) print_at(40, 580, 0, "%4i", ++value % 1000);
}
BENCHMARK(print_number)->Unit(benchmark::kMicrosecond);

void show_whole_area(benchmark::State& state) {
    const DisplayArea area = main_area();
    for (auto _ : state) show_area(area);
}
BENCHMARK(show_whole_area)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Initialize takes the benchmark flags out of argv before testing_start gets the rest.
    benchmark::Initialize(&argc, argv);
    testing_start(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
