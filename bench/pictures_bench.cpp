// Opening the picture browser on the largest clipart category of the source tree: the categories
// listed, the category's files listed, its notes read and the first thumbnails loaded (the work
// the browser does before it first shows). The window's own drawing is not counted.
#include "pictures/ClipartFolders.h"
#include "pictures/ClipartThumbnails.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path LargestCategory(const fs::path& Home) {
    fs::path largest;
    size_t most = 0;
    for (const vrln::TClipartCategory& c : vrln::ListClipartCategories(Home, {})) {
        const size_t n = vrln::ListPictureFiles(c.Folder).size();
        if (n > most) {
            most = n;
            largest = c.Folder;
        }
    }
    return largest;
}

void BM_OpenLargestCategory(benchmark::State& State) {
    const fs::path home = vrln::ClipartHomeFolder(fs::path(VRLN_SOURCE_DIR) / "support");
    const fs::path largest = LargestCategory(home);
    size_t files = 0;
    for (auto _ : State) {
        const std::vector<vrln::TClipartCategory> cats = vrln::ListClipartCategories(home, {});
        benchmark::DoNotOptimize(vrln::InitialCategory(cats, largest));
        vrln::TClipartThumbnails thumbs;
        thumbs.SetFiles(vrln::ListPictureFiles(largest));
        benchmark::DoNotOptimize(vrln::ReadFolderNotes(largest));
        thumbs.Rebuild(32);
        files = size_t(thumbs.Count());
    }
    State.counters["files"] = double(files);
    State.counters["loaded"] = double(std::min<size_t>(files, vrln::ThumbnailsLoadedAtOnce));
    State.SetLabel(largest.filename().string());
}
BENCHMARK(BM_OpenLargestCategory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
