// Exporting a styled-box menu of 10 buttons and 200 submenu items with icons into a fresh folder:
// markup, style sheet, images, script and file list. Writing the same bytes with no work besides
// (one file per generated file) is the floor the export is compared with.
#include "base/FileIO.h"
#include "engine/DefaultArrowGlyphs.h"
#include "engine/MenuEditor.h"
#include "web/ExportHTML.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

namespace {

using namespace vrln;
namespace fs = std::filesystem;

// The support folder in the source tree, where the template and the export's support files are
// found.
const fs::path Support = fs::path(VRLN_SOURCE_DIR) / "support";

struct TBenchMenu {
    TBitmap32 Canvas{1, 1};
    TMenuEditor ME;

    // Builds the menu from the Ocean template, then gives 10 buttons 10 items each, every item
    // with one nested detail item and each with a 16 x 16 icon: 10 x (10 + 10) = 200 submenu
    // items.
    TBenchMenu() {
        ME.AreaB = &Canvas;
        ME.ApplyNewProjectDefaults();
        ME.MakeSampleProjectFromCSSTempate((Support / "templates" / "Blue" / "Ocean.cbc").string(), 1.0);
        ME.ProjectName = "Benchmark";
        const auto glyphs = DefaultArrowGlyphs();
        ME.SetDefaultSubmenuArrows(glyphs[0], glyphs[1], glyphs[2], ME.SubmenuItemTextCol,
                                   ME.SubmenuItemTextHotCol, false);
        TBitmap32 icon(16, 16);
        icon.Clear(0xFF2E8B57);
        // Duplicates button 0 until there are ten, so the template must supply at least one
        // button.
        while (ME.ButtonCount() < 10)
            ME.DuplicateButton(0);
        for (int32_t b = 0; b < 10; ++b) {
            ME.Buttons[b].Caption = "Button " + std::to_string(b);
            ME.Buttons[b].Link = "page" + std::to_string(b) + ".html";
            // Drops the submenu each copy brings from button 0, so every button has exactly the
            // ten items added below.
            ME.Buttons[b].Submenu.clear();
            for (int32_t k = 0; k < 10; ++k) {
                TMenuEditorSubmenuItem* item = ME.AddButtonSubmenuItem(b, "Item " + std::to_string(k));
                item->Link = "item" + std::to_string(k) + ".html";
                ME.SetSubmenuImage(item, &icon, false);
                TMenuEditorSubmenuItem* sub = ME.AddSubmenuSubmenuItem(item, "Detail " + std::to_string(k));
                sub->Hint = "More about item " + std::to_string(k);
                ME.SetSubmenuImage(sub, &icon, false);
            }
        }
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        ME.RearrangeButtons({.CloseItems = true, .CanDraw = false});
    }
};

TBenchMenu& Menu() {
    // Built once on first use and shared by both benchmarks, so the costly setup is never timed
    // and both work from the same menu.
    static TBenchMenu M;
    return M;
}

// Empties and recreates the folder under the system temporary directory, so every export writes
// into an empty folder.
fs::path FreshFolder(const char* Name) {
    const fs::path dir = fs::temp_directory_path() / Name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_ExportHTML(benchmark::State& State) {
    TMenuEditor& ME = Menu().ME;
    TExportOptions O;
    O.Subfolder = "menu_files";
    O.SupportFolder = Support;
    size_t files = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const fs::path dir = FreshFolder("vrln_export_bench");
        O.FileName = (dir / "index.html").string();
        State.ResumeTiming();
        std::string ul;
        benchmark::DoNotOptimize(ExportHTML(ME, ul, O));
        // The file list of the last export gives the files counter.
        files = ME.GeneratedFiles.size();
    }
    State.counters["files"] = double(files);
}
BENCHMARK(BM_ExportHTML)->Unit(benchmark::kMillisecond);

// The floor: writing the bytes of the files an export produced, each replacing its file safely.
void BM_WriteSameFiles(benchmark::State& State) {
    TMenuEditor& ME = Menu().ME;
    TExportOptions O;
    O.Subfolder = "menu_files";
    O.SupportFolder = Support;
    O.FileName = (FreshFolder("vrln_export_bench_src") / "index.html").string();
    std::string ul;
    // One untimed export supplies the files; each is read back (up to 1 << 26 bytes, 64 MiB) and
    // kept by its file name, and each iteration writes all of them into one fresh folder.
    ExportHTML(ME, ul, O);
    std::map<std::string, std::string> contents;
    for (const std::string& f : ME.GeneratedFiles)
        contents[fs::path(f).filename().string()] = ReadFileBytes(f, 1 << 26);
    for (auto _ : State) {
        State.PauseTiming();
        const fs::path dir = FreshFolder("vrln_export_bench_floor");
        State.ResumeTiming();
        for (const auto& [name, bytes] : contents)
            WriteFileReplacing(dir / name, bytes);
    }
    State.counters["files"] = double(contents.size());
}
BENCHMARK(BM_WriteSameFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
