// Saving and opening a project of 10 buttons and 500 submenu items, plain and compressed, and
// building one undo snapshot of it (the editor takes one on every change). zlib compressing the
// same document text alone is the floor the compressed save is compared with.
#include "engine/MenuEditor.h"
#include "persist/ZlibText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace vrln;

std::unique_ptr<TBitmap32> Face(TColor32 Color) {
    auto B = std::make_unique<TBitmap32>(24, 24);
    B->Clear(Color);
    return B;
}

// 10 bitmap-design buttons; 50 items each, in three levels (10 items, each with 2 sub-items, each
// of those with one more, plus a separator per list).
struct TBenchProject {
    TBitmap32 Canvas{800, 400};
    TMenuEditor ME;

    TBenchProject() {
        ME.AreaB = &Canvas;
        ME.ApplyNewProjectDefaults();
        ME.ProjectName = "Benchmark";
        int32_t Items = 0;
        for (int32_t b = 0; b < 10; ++b) {
            const int32_t i = ME.AddNewButton(Face(0xFF3366AA), Face(0xFF4477BB), Face(0xFF2255AA), 3, 3, 3,
                                              3, "Button " + std::to_string(b), 0, 0, 0, 0, 0, 1);
            ME.Buttons[i].Link = "page" + std::to_string(b) + ".html";
            ME.Buttons[i].Hint = "Go to page " + std::to_string(b);
            for (int32_t k = 0; k < 10 && Items < 500; ++k) {
                TMenuEditorSubmenuItem* L1 = ME.AddButtonSubmenuItem(i, "Item " + std::to_string(k));
                L1->Link = "item" + std::to_string(k) + ".html";
                ++Items;
                for (int32_t m = 0; m < 2; ++m) {
                    TMenuEditorSubmenuItem* L2 =
                        ME.AddSubmenuSubmenuItem(L1, "Sub-item " + std::to_string(m));
                    TMenuEditorSubmenuItem* L3 =
                        ME.AddSubmenuSubmenuItem(L2, "Detail & more <" + std::to_string(m) + ">");
                    L3->Hint = "A hint with \"quotes\"";
                    Items += 2;
                }
            }
        }
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    }
};

TBenchProject& Project() {
    static TBenchProject P;
    return P;
}

std::string TempPath(const char* Name) {
    return (std::filesystem::temp_directory_path() / Name).string();
}

void BM_UndoSnapshot(benchmark::State& state) {
    TMenuEditor& ME = Project().ME;
    for (auto _ : state) {
        if (!ME.SaveToFile("")) throw std::runtime_error(ME.LastFileError);
        benchmark::DoNotOptimize(ME.LastXML.data());
    }
    state.counters["text_KiB"] = static_cast<double>(ME.LastXML.size()) / 1024;
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_SaveCompressed(benchmark::State& state) {
    TMenuEditor& ME = Project().ME;
    const std::string File = TempPath("vrln_bench_project.vrlp");
    for (auto _ : state)
        if (!ME.SaveToFile(File)) throw std::runtime_error(ME.LastFileError);
    state.counters["file_KiB"] = static_cast<double>(std::filesystem::file_size(File)) / 1024;
    std::filesystem::remove(File);
}
BENCHMARK(BM_SaveCompressed)->Unit(benchmark::kMillisecond);

// The floor of a compressed save: zlib alone on the same document text.
void BM_ZlibAloneOnDocument(benchmark::State& state) {
    TMenuEditor& ME = Project().ME;
    ME.SaveToFile("");
    const std::string Text = ME.LastXML;
    for (auto _ : state)
        benchmark::DoNotOptimize(DeflateZlib(Text));
}
BENCHMARK(BM_ZlibAloneOnDocument)->Unit(benchmark::kMillisecond);

// Opening rebuilds the engine and regenerates every button image, as the editor does.
void OpenBench(benchmark::State& state, bool Compressed) {
    TMenuEditor& Source = Project().ME;
    const std::string File = TempPath(Compressed ? "vrln_bench_open.vrlp" : "vrln_bench_open.xml");
    if (Compressed) {
        Source.SaveToFile(File);
    } else {
        Source.SaveToFile("");
        FILE* f = std::fopen(File.c_str(), "wb");
        std::fwrite(Source.LastXML.data(), 1, Source.LastXML.size(), f);
        std::fclose(f);
    }
    TBitmap32 Canvas(800, 400);
    TMenuEditor ME;
    ME.AreaB = &Canvas;
    for (auto _ : state)
        if (!ME.OpenFromFile(File, 1.0)) throw std::runtime_error(ME.LastFileError);
    std::filesystem::remove(File);
}
void BM_OpenPlain(benchmark::State& state) {
    OpenBench(state, false);
}
void BM_OpenCompressed(benchmark::State& state) {
    OpenBench(state, true);
}
BENCHMARK(BM_OpenPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCompressed)->Unit(benchmark::kMillisecond);

// Restoring an undo snapshot: the same opening from the text in LastXML.
void BM_UndoRestore(benchmark::State& state) {
    TMenuEditor& Source = Project().ME;
    Source.SaveToFile("");
    TBitmap32 Canvas(800, 400);
    TMenuEditor ME;
    ME.AreaB = &Canvas;
    for (auto _ : state) {
        ME.LastXML = Source.LastXML;
        if (!ME.OpenFromFile("", 1.0)) throw std::runtime_error(ME.LastFileError);
    }
}
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
