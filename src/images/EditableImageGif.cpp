// TEditableImage and GIF files: writing an animation with one shared palette, transparency by
// black, merged repeats, delays, disposal, comments and the loop extension; reading a GIF with
// every frame rendered as a browser shows it.
#include "images/EditableImage.h"
#include "images/GifImage.h"
#include "render/DrawingAids.h"

#include <algorithm>

namespace vrln {

namespace {

// Opaque RGB 0, 0, 1 stands in for opaque black, because RGB 0 is kept as the transparent key.
constexpr TColor32 NearBlack = 0xFF000001;

// Progress is optional; each step advances the position by one.
void Step(ISaveProgress* P) {
    if (P) P->SetPosition(P->GetPosition() + 1);
}

// Drops the entries no pixel uses, keeping the order of the others.
void DropUnusedColors(TGIFFrame& F) {
    // The histogram counts pixels per colour index; remap sends each kept index to its new
    // position.
    const std::vector<uint32_t> h = F.Histogram();
    std::vector<TColor32> kept;
    std::vector<uint8_t> remap(256, 0);
    for (int i = 0; i < F.ColorMap.Count(); ++i)
        if (h[i]) {
            remap[i] = static_cast<uint8_t>(kept.size());
            kept.push_back(F.ColorMap.Colors()[i]);
        }
    // A frame whose pixels use no entry keeps its map unchanged.
    if (kept.empty()) return;
    for (uint8_t& i : F.Data)
        i = remap[i];
    F.ColorMap.Assign(kept);
}

// Adds a colour to the frame's active map. A full map gives up an entry no pixel uses or, when
// every entry is used, its last entry (other than Keep) after that entry's pixels have moved to
// their nearest other colour, so that no pixel changes to the new colour.
int AddColorFreeing(TGIFFrame& F, TColor32 c, int Keep) {
    // Returns the index now holding c.
    TGIFColorMap& map = F.ActiveColorMap();
    if (map.Count() < 256) return map.Add(c);
    const std::vector<uint32_t> h = F.Histogram();
    std::vector<TColor32> colors = map.Colors();
    int victim = -1;
    // Searches from the top for an unused entry other than Keep.
    for (int i = 255; i >= 0 && victim < 0; --i)
        if (i != Keep && h[i] == 0) victim = i;
    if (victim < 0) {
        // All 256 entries are used: the last entry other than Keep is freed, and its pixels move
        // to the nearest remaining colour by squared RGB distance.
        victim = Keep == 255 ? 254 : 255;
        int best = -1, bestD = INT32_MAX;
        for (int j = 0; j < 256; ++j) {
            if (j == victim || j == Keep) continue;
            const int dr = RedComponent(colors[j]) - RedComponent(colors[victim]);
            const int dg = GreenComponent(colors[j]) - GreenComponent(colors[victim]);
            const int db = BlueComponent(colors[j]) - BlueComponent(colors[victim]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestD) bestD = d, best = j;
        }
        for (uint8_t& i : F.Data)
            if (i == victim) i = static_cast<uint8_t>(best);
    }
    // The new entry is always stored opaque.
    colors[victim] = c | 0xFF000000;
    map.Assign(colors);
    return victim;
}

// Frame k's transparent pixels all lie in frame last's transparent area (over the rows and
// columns both have), and frame k covers frame last, so drawing k over last shows k exactly.
bool TransparentSubset(const TBitmap32& Key, const TBitmap32& LastKey) {
    // A smaller frame cannot cover the previous one.
    if (Key.Width() < LastKey.Width() || Key.Height() < LastKey.Height()) return false;
    const int32_t w = std::min(Key.Width(), LastKey.Width()), h = std::min(Key.Height(), LastKey.Height());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (Key.Pixel(x, y) == 0 && LastKey.Pixel(x, y) != 0) return false;
    return true;
}

} // namespace

// B2 is the source frame. Pixels outside B2 are never made transparent, and opaque black becomes
// NearBlack so that only true holes equal 0.
bool TEditableImage::ChangeTransparentColor(TBitmap32& B, const TBitmap32& B2, int32_t& trans_x,
                                            int32_t& trans_y) {
    bool any = false;
    trans_x = trans_y = -1;
    for (int32_t y = 0; y < B.Height(); ++y) {
        TColor32* row = B.ScanLine(y);
        for (int32_t x = 0; x < B.Width(); ++x) {
            if (B2.Contains(x, y) && AlphaComponent(B2.Pixel(x, y)) == 0) {
                row[x] = 0;
                if (!any) trans_x = x, trans_y = y;
                any = true;
            } else if ((row[x] & 0x00FFFFFF) == 0) {
                row[x] = NearBlack;
            }
        }
    }
    return any;
}

void TEditableImage::FixFrameTransparency(TGIFFrame& Frame, const TBitmap32& FrameB,
                                          TGIFGraphicControlExtension& GCE) {
    Frame.CompleteData();
    // Black's index becomes the transparent index, and black is added to the map when it is
    // missing.
    int black = Frame.ActiveColorMap().IndexOf(clBlack32);
    if (black < 0) black = AddColorFreeing(Frame, clBlack32, -1);
    GCE.Transparent = true;
    GCE.TransparentIndex = static_cast<uint8_t>(black);
    int nearBlack = -1;
    const int32_t w = std::min(Frame.Width, FrameB.Width()), h = std::min(Frame.Height, FrameB.Height());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t& idx = Frame.Data[static_cast<size_t>(y) * Frame.Width + x];
            // In the key image made by ChangeTransparentColor, only transparent pixels are exactly
            // 0.
            if (FrameB.Pixel(x, y) == 0) {
                idx = static_cast<uint8_t>(black);
            } else if (idx == black) {
                // An opaque pixel quantised to black must stay visible: it shows RGB 0, 0, 1.
                if (nearBlack < 0) {
                    nearBlack = Frame.ActiveColorMap().IndexOf(NearBlack);
                    if (nearBlack < 0) nearBlack = AddColorFreeing(Frame, NearBlack, black);
                }
                idx = static_cast<uint8_t>(nearBlack);
            }
        }
}

std::unique_ptr<TGIFImage> TEditableImage::ReturnSaveGif() {
    auto Gif = std::make_unique<TGIFImage>();
    Gif->ColorReduction = rmQuantizeWindows;
    Gif->DitherMode = dmFloydSteinberg;
    if (SaveProgress) {
        // Steps are taken once after the palette, once per frame and once at the end.
        SaveProgress->SetRange(0, 2 * Count + 2);
        SaveProgress->SetPosition(0);
    }
    std::vector<const TBitmap32*> sources;
    for (const TEditableFrame& F : Frames)
        sources.push_back(&F.B);
    // One palette built from the pixels of every frame, shared by all frames.
    const std::vector<TColor32> P = CreateOptimizedPaletteFromManyBitmaps(sources, 256, 8);
    Step(SaveProgress);

    std::vector<TBitmap32> keys(Frames.size());
    std::vector<TReducedBitmap> reduced(Frames.size());
    for (size_t j = 0; j < Frames.size(); ++j) {
        const TBitmap32& B = Frames[j].B;
        if (B.Empty()) throw EGIFError("Image is empty");
        TBitmap32 Dst(B.Width(), B.Height());
        // Each frame is composited over the background so partly transparent pixels blend with it.
        // Source pixels with alpha 0 then become the key 0.
        Dst.Clear(BackgroundColor);
        B.DrawTo(Dst, 0, 0, TDrawSettings{dmBlend, cmBlend, 255, {}});
        int32_t tx, ty;
        ChangeTransparentColor(Dst, B, tx, ty);
        keys[j] = Dst;
        // Each frame is reduced against the shared palette P; the key image is kept for
        // transparency fixes.
        reduced[j] = ReduceColors(Dst, rmPaletteAvoidBlackFast, GIFDefaults().DitherMode, 8, &P);
        Step(SaveProgress);
    }

    int last = -1;
    for (int k = 0; k < Count; ++k) {
        // GIF delays are in hundredths of a second: 1000 ms gives 100, and 55 ms gives 5.
        const int delay = Frames[k].AnimateInterval / 10;
        // A frame equal to the last frame written adds its delay to that frame's delay instead of
        // being written again. The sum is clamped to 16 bits.
        if (k > 0 && BitmapsEqual(&Frames[k].B, &Frames[last].B)) {
            // A repeat only makes the frame before it stay longer.
            TGIFGraphicControlExtension& g = Gif->Images.back()->NeedGraphicControlExtension();
            g.Delay = static_cast<uint16_t>(std::clamp(g.Delay + delay, 0, 0xFFFF));
            continue;
        }
        TGIFFrame& F = Gif->AddEmptyFrame();
        F.Width = reduced[k].Width;
        F.Height = reduced[k].Height;
        F.Data = std::move(reduced[k].Indices);
        F.ColorMap.Assign(reduced[k].Palette);
        DropUnusedColors(F);
        // Black must be in the map to serve as the transparent index; NearBlack is added only
        // while there is room.
        F.ColorMap.AddUnique(clBlack32);
        if (F.ColorMap.Count() < 256) F.ColorMap.AddUnique(NearBlack);
        TGIFGraphicControlExtension& g = F.NeedGraphicControlExtension();
        g.Delay = static_cast<uint16_t>(std::clamp(delay, 0, 0xFFFF));
        // Frames clear to the background by default. This is relaxed below when the next frame
        // makes clearing unnecessary.
        g.Disposal = dmBackground;
        FixFrameTransparency(F, keys[k], g);
        // If this frame covers the previous one and is transparent only where the previous one
        // was, the previous frame can stay in place.
        if (last >= 0 && TransparentSubset(keys[k], keys[last])) {
            // F was just appended, so Count() - 2 is the frame written before it.
            TGIFFrame& prev = *Gif->Images[Gif->Count() - 2];
            prev.NeedGraphicControlExtension().Disposal = dmNoDisposal;
        }
        if (!Frames[k].Comment.empty()) {
            auto c = std::make_unique<TGIFCommentExtension>();
            c->Text.push_back(Frames[k].Comment);
            F.Extensions.push_back(std::move(c));
        }
        Gif->Width = std::max(Gif->Width, F.Width);
        Gif->Height = std::max(Gif->Height, F.Height);
        last = k;
    }
    // The image comment goes into a trailing record with no picture; AssignGif2 reads it back from
    // such a record.
    if (!Comment.empty()) {
        auto c = std::make_unique<TGIFCommentExtension>();
        c->Text.push_back(Comment);
        Gif->AddEmptyFrame().Extensions.push_back(std::move(c));
    }
    // The loop extension is placed first among the first frame's extensions.
    if (Gif->Count() > 0 && Looping) {
        auto loop = std::make_unique<TGIFAppExtNSLoop>();
        loop->Loops = static_cast<uint16_t>(std::clamp(RepeatCount, 0, 0xFFFF));
        Gif->Images[0]->Extensions.insert(Gif->Images[0]->Extensions.begin(), std::move(loop));
    }
    Gif->SetTransparent(true);
    // The background colour is set only when a global map exists, and a failure to set it is
    // ignored.
    if (!Gif->GlobalColorMap.Empty()) {
        try {
            Gif->SetBackgroundColor(BackgroundColor);
        } catch (const EGIFError&) {
        }
    }
    Gif->OptimizeColorMap();
    Gif->Optimize({ooCrop, ooMerge}, rmNone, 8, dmFloydSteinberg);
    Step(SaveProgress);
    return Gif;
}

void TEditableImage::SaveToFile(const std::filesystem::path& FName) {
    ReturnSaveGif()->SaveToFile(FName);
}

void TEditableImage::LoadFromFile(const std::filesystem::path& FName) {
    TGIFImage Gif;
    Gif.LoadFromFile(FName);
    AssignGif2(Gif);
}

void TEditableImage::LoadFromMemory(std::string_view Bytes) {
    TGIFImage Gif;
    Gif.LoadFromMemory(Bytes);
    AssignGif2(Gif);
}

void TEditableImage::AssignGif2(const TGIFImage& Gif) {
    // Every frame is a whole screen: their total is held to the pixel limit of one bitmap.
    int64_t pictures = 0;
    for (const auto& F : Gif.Images)
        pictures += F->Empty() ? 0 : 1;
    if (pictures * Gif.Width * Gif.Height > GIFMaxPixels)
        throw EGIFError("Invalid image dimensions: the frames exceed 64 M pixels");
    Clear();
    Comment.clear();
    MultiPalettes = false;
    // The renderer draws frames in order. Dispose applies each frame's disposal before the next
    // frame is drawn.
    TGIFRenderer R(Gif);
    for (int i = 0; i < Gif.Count(); ++i) {
        const TGIFFrame& F = *Gif.Images[i];
        std::string text;
        bool hasComment = false;
        for (const auto& e : F.Extensions)
            if (auto* c = dynamic_cast<const TGIFCommentExtension*>(e.get()))
                text = c->Joined(), hasComment = true;
        if (F.Empty()) {
            // A record holding only extensions carries the comment of the whole image.
            if (hasComment) Comment = text;
            continue;
        }
        TEditableFrame E;
        E.B = R.DrawFrame(i);
        R.Dispose();
        E.TransparentColor = clNone;
        if (const TGIFGraphicControlExtension* g = F.GraphicControlExtension()) {
            // GIF hundredths of a second become milliseconds.
            E.AnimateInterval = g->Delay * 10;
            // A transparent index outside the active map leaves the frame without a transparent
            // colour.
            if (g->Transparent && g->TransparentIndex < F.ActiveColorMap().Count())
                E.TransparentColor = WinColor(F.ActiveColorMap().Colors()[g->TransparentIndex]);
        }
        if (hasComment) E.Comment = text;
        MultiPalettes = MultiPalettes || F.HasLocalColorMap();
        Frames.push_back(std::move(E));
    }
    // Without a loop extension the image plays once. A loop count of 0 means endless and marks the
    // image as looping.
    Looping = false;
    RepeatCount = 1;
    for (const auto& F : Gif.Images) {
        if (F->Empty()) continue;
        for (const auto& e : F->Extensions)
            if (auto* l = dynamic_cast<const TGIFAppExtNSLoop*>(e.get())) {
                RepeatCount = l->Loops;
                Looping = l->Loops != 1;
            }
        // Only the first frame that holds a picture is searched for the loop extension.
        break;
    }
    try {
        // The background is made opaque, with white used when the GIF cannot give a background
        // colour.
        BackgroundColor = Gif.BackgroundColor() | 0xFF000000;
    } catch (const EGIFError&) {
        BackgroundColor = 0xFFFFFFFF;
    }
    // Changed moves the index to -1 when no frames were loaded.
    FrameIndex = 0;
    PlayTime = 0;
    Changed();
}

} // namespace vrln
