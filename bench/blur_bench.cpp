// Alpha-only Gaussian blur of a button-sized shadow at a small and a large radius.
#include "render/GBlur32.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GaussianBlurAlpha(benchmark::State& state) {
    const double radius = static_cast<double>(state.range(0));
    vrln::TBitmap32 source(200, 60);
    source.FillRect(20, 15, 180, 45, 0xFF000000); // a shadow rectangle with room to spread
    vrln::TBitmap32 b;
    for (auto _ : state) {
        state.PauseTiming();
        b = source;
        state.ResumeTiming();
        vrln::GaussianBlurAlpha(b, 0x80000000, radius);
        benchmark::DoNotOptimize(b.Bits());
    }
    state.SetLabel("200x60 radius " + std::to_string(state.range(0)));
}
BENCHMARK(BM_GaussianBlurAlpha)->Arg(3)->Arg(25)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
