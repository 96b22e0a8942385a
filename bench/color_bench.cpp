// The colour dialogs' arithmetic: the 275 x 275 hue-saturation wheel for a new value, and the
// two-stage tint search of the tint dialog.
#include "render/ColorPickerMath.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WheelImage(benchmark::State& State) {
    vrln::TBitmap32 wheel;
    int32_t v = 0;
    for (auto _ : State) {
        vrln::BuildHSVCircle(wheel, 275, v, 0xFFF0F0F0);
        v = (v + 37) % 256;
        benchmark::DoNotOptimize(wheel.Bits());
    }
}
BENCHMARK(BM_WheelImage)->Unit(benchmark::kMillisecond);

void BM_TintSearch(benchmark::State& State) {
    const vrln::TColor32 targets[] = {0xFFCC3333, 0xFF22AA44, 0xFF404040, 0xFF2040E0};
    size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(vrln::FindTint(0xFF3366CC, targets[i++ % 4]));
    }
}
BENCHMARK(BM_TintSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
