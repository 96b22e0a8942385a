// The reference menu (ReferenceMenu.h): 8 styled-box buttons with gradients, rounded corners and shadows,
// the first with a three-level submenu open, on an 800 x 400 canvas. Measures the warm redraw (the
// editor redraws on every mouse move), generating all button images from cold, and a mouse move
// across the buttons; the warm redraw is also reported as a multiple of copying the canvas.
#include "ReferenceMenu.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

using namespace vrln;

void BM_WarmRedraw(benchmark::State& state) {
    TReferenceMenu menu;
    menu.ME.DrawButtons(true);
    for (auto _ : state) {
        menu.ME.DrawButtons(true);
        benchmark::DoNotOptimize(menu.Canvas.Bits());
    }
}
BENCHMARK(BM_WarmRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CanvasCopy(benchmark::State& state) {
    TBitmap32 a(800, 400), b(800, 400);
    for (auto _ : state) {
        std::memcpy(b.Bits(), a.Bits(), size_t(800) * 400 * sizeof(TColor32));
        benchmark::DoNotOptimize(b.Bits());
    }
}
BENCHMARK(BM_CanvasCopy)->Unit(benchmark::kMicrosecond);

void BM_GenerateAllButtonsCold(benchmark::State& state) {
    TReferenceMenu menu;
    for (auto _ : state) {
        menu.ME.RegenerateButtonBitmaps(
            {.DrawFaces = true, .UseHSL = true, .JustRegenerate = true}); // clears every box cache first
        benchmark::DoNotOptimize(menu.ME.Buttons[0].GeneratedNormalB.get());
    }
}
BENCHMARK(BM_GenerateAllButtonsCold)->Unit(benchmark::kMicrosecond);

void BM_MouseMoveAcrossButtons(benchmark::State& state) {
    TReferenceMenu menu;
    menu.ME.DrawButtons(true);
    int32_t i = 0;
    for (auto _ : state) {
        menu.ME.HoveredBtn = i; // the hover state moves to the next button, then the canvas redraws
        menu.ME.DrawButtons(true);
        i = (i + 1) % menu.ME.ButtonCount();
        benchmark::DoNotOptimize(menu.Canvas.Bits());
    }
}
BENCHMARK(BM_MouseMoveAcrossButtons)->Unit(benchmark::kMicrosecond);

// A thumbnail as the template library makes one: the reference menu built, its buttons generated
// and drawn, all in a fresh engine and canvas.
void BM_ColdThumbnail(benchmark::State& state) {
    for (auto _ : state) {
        TReferenceMenu menu;
        menu.ME.DrawButtons(true);
        benchmark::DoNotOptimize(menu.Canvas.Bits());
    }
}
BENCHMARK(BM_ColdThumbnail)->Unit(benchmark::kMillisecond);

class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            if (name.find("BM_WarmRedraw") == 0 && name.find("median") != std::string::npos)
                redraw = r.GetAdjustedCPUTime();
            if (name == "BM_CanvasCopy") copy = r.GetAdjustedCPUTime();
            if (name == "BM_ColdThumbnail") thumbnail = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double redraw = 0, copy = 0, thumbnail = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.redraw > 0 && reporter.copy > 0)
        std::printf("warm redraw median (CPU): %.0f us = %.1f x a plain 800x400 canvas copy\n",
                    reporter.redraw, reporter.redraw / reporter.copy);
    if (reporter.thumbnail > 0)
        std::printf("cold thumbnail of the reference menu (CPU): %.1f ms (aim: 20 ms or less)\n",
                    reporter.thumbnail);
    benchmark::Shutdown();
    return 0;
}
