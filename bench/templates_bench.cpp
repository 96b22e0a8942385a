// The template library's thumbnails: the whole shipped library loaded cold (every thumbnail drawn)
// and from a warm cache. The time is the work the user-interface thread does (the steps the loader
// posts, plus reading the library and writing the page); the loader's pauses between steps are not
// counted. The longest single step is given too.
#include "engine/DefaultArrowGlyphs.h"
#include "render/PngFile.h"
#include "templates/TemplateLoader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The user-interface thread: this thread runs what the loader posts, timing each step.
class TBenchHost : public vrln::ITemplateLoaderHost {
  public:
    void PostToUserInterfaceThread(std::function<void()> Step) override {
        std::lock_guard<std::mutex> guard(FLock);
        FQueue.push_back(std::move(Step));
    }
    void RunUntilIdle(const vrln::TTemplateLoader& Loader) {
        while (Loader.IsLoading()) {
            std::deque<std::function<void()>> steps;
            {
                std::lock_guard<std::mutex> guard(FLock);
                steps.swap(FQueue);
            }
            if (steps.empty()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (auto& step : steps) {
                const auto start = Clock::now();
                step();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                LongestStep = std::max(LongestStep, ms);
                TotalSteps += ms / 1000;
            }
        }
    }
    double LongestStep = 0;
    double TotalSteps = 0; // seconds

  private:
    std::mutex FLock;
    std::deque<std::function<void()>> FQueue;
};

struct TLibrary {
    fs::path Support = fs::path(VRLN_SOURCE_DIR) / "support";
    fs::path Scratch;
    std::array<vrln::TBitmap32, 3> Arrows = vrln::DefaultArrowGlyphs();
    vrln::TBitmap32 Badge = vrln::LoadPng(Support / "data" / "css.png");
    TLibrary() {
        char name[] = "/tmp/vrln_bench_XXXXXX";
        Scratch = mkdtemp(name);
    }
    ~TLibrary() {
        std::error_code ec;
        fs::remove_all(Scratch, ec);
    }
    // Loads every thumbnail of the library as the "New" page does; gives the seconds of work on the
    // user-interface thread.
    double Load(const fs::path& Cache, double& LongestStep, size_t& Thumbnails) {
        TBenchHost host;
        vrln::TTemplateLoader loader(false, true, Arrows, &Badge, {Support, Cache, Scratch, 96}, host);
        const auto start = Clock::now();
        loader.LoadAndShowTemplates(nullptr, nullptr, "", 0xFFFFFFFF);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        host.RunUntilIdle(loader);
        Thumbnails = 0;
        for (const auto& c : loader.Templates())
            Thumbnails += std::count(c.IsLoaded.begin(), c.IsLoaded.end(), true);
        LongestStep = std::max(LongestStep, host.LongestStep);
        return seconds + host.TotalSteps;
    }
};

void BM_LibraryCold(benchmark::State& State) {
    TLibrary library;
    double longest = 0;
    size_t thumbnails = 0;
    for (auto _ : State) {
        const fs::path cache = library.Scratch / ("cold" + std::to_string(State.iterations()));
        State.SetIterationTime(library.Load(cache, longest, thumbnails));
    }
    State.counters["thumbnails"] = static_cast<double>(thumbnails);
    State.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_LibraryCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LibraryWarm(benchmark::State& State) {
    TLibrary library;
    double longest = 0;
    size_t thumbnails = 0;
    const fs::path cache = library.Scratch / "warm";
    library.Load(cache, longest, thumbnails);
    longest = 0;
    for (auto _ : State)
        State.SetIterationTime(library.Load(cache, longest, thumbnails));
    State.counters["thumbnails"] = static_cast<double>(thumbnails);
    State.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_LibraryWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
