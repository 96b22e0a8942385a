// Colour map optimisation (unused and duplicate entries removed, most used first, shared local
// maps made global) and frame optimisation (cropping to what changes, unchanged pixels made
// transparent) that leaves every displayed picture as it was.
#include "images/GifImage.h"

#include <algorithm>
#include <numeric>

namespace vrln {

namespace {

// Rebuilds Map from the entries the histogram uses, most used first, duplicates merged (the
// transparent entry is never merged with a visible one). Remap gets the new index of every old one.
void OptimizeMap(TGIFColorMap& Map, const std::vector<uint32_t>& Hist, int Trans,
                 std::vector<uint8_t>& Remap) {
    const int n = Map.Count();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Hist[a] > Hist[b]; });
    std::vector<TColor32> kept;
    std::vector<bool> keptIsTrans;
    Remap.assign(256, 0);
    for (int i : order) {
        if (Hist[i] == 0 && i != Trans) continue;
        const TColor32 c = Map.Colors()[i];
        int at = -1;
        if (i != Trans)
            for (size_t j = 0; j < kept.size(); ++j)
                if (kept[j] == c && !keptIsTrans[j]) {
                    at = static_cast<int>(j);
                    break;
                }
        if (at < 0) {
            at = static_cast<int>(kept.size());
            kept.push_back(c);
            keptIsTrans.push_back(i == Trans);
        }
        Remap[i] = static_cast<uint8_t>(at);
    }
    if (kept.empty()) kept.push_back(n ? Map.Colors()[0] : clBlack32);
    Map.Assign(kept);
}

bool IndicesFit(const TGIFFrame& F, const std::vector<uint32_t>& Hist) {
    for (int i = F.ActiveColorMap().Count(); i < 256; ++i)
        if (Hist[i]) return false;
    return true;
}

void Apply(TGIFFrame& F, const std::vector<uint8_t>& Remap) {
    for (uint8_t& i : F.Data)
        i = Remap[i];
    if (auto* g = F.GraphicControlExtension(); g && g->Transparent)
        g->TransparentIndex = Remap[g->TransparentIndex];
}

int TransOf(const TGIFFrame& F) {
    const TGIFGraphicControlExtension* g = F.GraphicControlExtension();
    return g && g->Transparent ? g->TransparentIndex : -1;
}

} // namespace

void TGIFImage::OptimizeColorMap() {
    std::vector<uint8_t> remap;
    std::vector<uint32_t> globalHist(256, 0);
    std::vector<TGIFFrame*> globalUsers;
    bool globalOk = true;
    int globalTrans = -1;
    for (auto& F : Images) {
        if (F->Empty()) continue;
        F->CompleteData();
        const std::vector<uint32_t> h = F->Histogram();
        if (!IndicesFit(*F, h)) {
            if (!F->HasLocalColorMap()) globalOk = false;
            continue; // indices past the table: left as they are
        }
        if (F->HasLocalColorMap()) {
            OptimizeMap(F->ColorMap, h, TransOf(*F), remap);
            Apply(*F, remap);
            continue;
        }
        globalUsers.push_back(F.get());
        for (int i = 0; i < 256; ++i)
            globalHist[i] += h[i];
        // A transparent entry shared by several frames stays one entry only when they agree.
        if (TransOf(*F) >= 0) {
            if (globalTrans >= 0 && globalTrans != TransOf(*F)) globalOk = false;
            globalTrans = TransOf(*F);
        }
    }
    if (globalOk && !globalUsers.empty()) {
        OptimizeMap(GlobalColorMap, globalHist, globalTrans, remap);
        for (TGIFFrame* F : globalUsers)
            Apply(*F, remap);
        BackgroundIndex = remap[BackgroundIndex];
        if (BackgroundIndex >= GlobalColorMap.Count()) BackgroundIndex = 0;
    }
    // Frames that all carry the same local map share it as the global one.
    const TGIFColorMap* shared = nullptr;
    for (const auto& F : Images) {
        if (F->Empty()) continue;
        if (!F->HasLocalColorMap() || (shared && shared->Colors() != F->ColorMap.Colors())) return;
        shared = &F->ColorMap;
    }
    if (!shared || (!GlobalColorMap.Empty() && GlobalColorMap.Colors() != shared->Colors())) return;
    GlobalColorMap.Assign(shared->Colors());
    for (auto& F : Images)
        F->ColorMap.Clear();
}

void TGIFImage::Optimize(TGIFOptimizeOptions Options, TColorReduction Reduction, int Bits,
                         TDitherMode Dither) {
    // Frames are already indexed; a further colour reduction is not offered here.
    (void)Reduction;
    (void)Bits;
    (void)Dither;
    if (Options.Has(ooCleanup))
        for (auto& F : Images)
            std::erase_if(F->Extensions,
                          [](const auto& e) { return dynamic_cast<TGIFUnknownExtension*>(e.get()); });
    if (Options.Has(ooCrop) || Options.Has(ooMerge)) {
        TGIFRenderer R(*this);
        for (int k = 0; k < Count(); ++k) {
            TGIFFrame& F = *Images[k];
            if (F.Empty()) {
                R.DrawFrame(k);
                R.Dispose();
                continue;
            }
            const TBitmap32 before = R.Canvas();
            const TBitmap32 after = R.DrawFrame(k);
            R.Dispose();
            const TGIFGraphicControlExtension* g = F.GraphicControlExtension();
            const bool background = g && g->Disposal == dmBackground;
            const int trans = TransOf(F);
            // The frame's part of the screen.
            const int32_t x0 = std::max(0, F.Left), y0 = std::max(0, F.Top);
            const int32_t x1 = std::min(Width, F.Left + F.Width), y1 = std::min(Height, F.Top + F.Height);
            if (x0 >= x1 || y0 >= y1) continue;
            // What must be drawn: every changed pixel and, when the frame's area is cleared
            // afterwards, every visible one (clearing must remove all of them, as before).
            int32_t bx0 = x1, by0 = y1, bx1 = x0, by1 = y0;
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x) {
                    const TColor32 a = after.Pixel(x, y);
                    if (a != before.Pixel(x, y) || (background && a != 0)) {
                        bx0 = std::min(bx0, x);
                        by0 = std::min(by0, y);
                        bx1 = std::max(bx1, x + 1);
                        by1 = std::max(by1, y + 1);
                    }
                }
            if (!Options.Has(ooCrop)) {
                bx0 = x0, by0 = y0, bx1 = x1, by1 = y1;
            } else if (bx0 >= bx1) {
                bx0 = x0, by0 = y0, bx1 = x0 + 1, by1 = y0 + 1; // nothing changes: one pixel
            }
            std::vector<uint8_t> data(static_cast<size_t>(bx1 - bx0) * (by1 - by0));
            size_t o = 0;
            for (int32_t y = by0; y < by1; ++y)
                for (int32_t x = bx0; x < bx1; ++x) {
                    uint8_t idx = F.Pixel(x - F.Left, y - F.Top);
                    if (Options.Has(ooMerge) && trans >= 0 && after.Pixel(x, y) == before.Pixel(x, y))
                        idx = static_cast<uint8_t>(trans);
                    data[o++] = idx;
                }
            F.Left = bx0;
            F.Top = by0;
            F.Width = bx1 - bx0;
            F.Height = by1 - by0;
            F.Data = std::move(data);
        }
    }
    if (Options.Has(ooColorMap)) OptimizeColorMap();
}

} // namespace vrln
