// Memory of the undo history: 100 undo steps of the reference menu (each step a caption edit, as
// typing stretches are), measured as the heap the history holds (glibc's count of bytes in use
// before and after) and as the total length of the snapshots. Also the time of one snapshot and of
// one undo, which every edit and every Ctrl+Z pay. Aim: 50 MB or less for the 100 steps.
#include "ReferenceMenu.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>

namespace {

using namespace vrln;

constexpr int32_t Steps = 100;

size_t HeapInUse() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

// Steps edits, each after its snapshot, as the window makes them.
void MakeSteps(TMenuEditor& ME, int32_t Count) {
    for (int32_t k = 0; k < Count; ++k) {
        ME.CreateUndoSnapshot();
        ME.Buttons[size_t(k) % ME.Buttons.size()].Caption = "Edit " + std::to_string(k);
    }
}

void BM_HundredUndoStepsMemory(benchmark::State& state) {
    double heapMB = 0, textMB = 0;
    for (auto _ : state) {
        TReferenceMenu menu;
        menu.ME.UseUndo = true;
        menu.ME.UndoLevels = Steps;
        const size_t before = HeapInUse();
        MakeSteps(menu.ME, Steps);
        menu.ME.Undo(); // the first undo also keeps the state it leaves, for redo
        const size_t after = HeapInUse();
        size_t text = 0;
        for (const std::string& s : menu.ME.UndoItems)
            text += s.capacity();
        heapMB = double(after - before) / (1024.0 * 1024.0);
        textMB = double(text) / (1024.0 * 1024.0);
        if (menu.ME.UndoItems.size() != size_t(Steps) + 1) state.SkipWithError("the history lost steps");
    }
    state.counters["history_heap_MB"] = heapMB;
    state.counters["snapshot_text_MB"] = textMB;
    // A sanitizer's allocator keeps its own books: glibc then counts nothing.
    if (heapMB > 0)
        std::printf("100 undo steps of the reference menu: %.2f MB of heap, %.2f MB of snapshot text "
                    "(aim: 50 MB or less)\n",
                    heapMB, textMB);
    else
        std::printf("100 undo steps of the reference menu: %.2f MB of snapshot text (heap not counted in "
                    "this build; aim: 50 MB or less)\n",
                    textMB);
}
BENCHMARK(BM_HundredUndoStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Snapshot(benchmark::State& state) {
    TReferenceMenu menu;
    menu.ME.UseUndo = true;
    menu.ME.UndoLevels = Steps;
    for (auto _ : state)
        menu.ME.CreateUndoSnapshot();
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State& state) {
    TReferenceMenu menu;
    menu.ME.UseUndo = true;
    menu.ME.UndoLevels = Steps;
    MakeSteps(menu.ME, 2);
    for (auto _ : state) {
        menu.ME.Undo();
        menu.ME.Redo();
    }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
