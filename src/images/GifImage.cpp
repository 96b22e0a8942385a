// The GIF object model: colour maps, frames, the image with its settings, background colour,
// files, and the renderer that shows frames as a browser does.
#include "images/GifImage.h"

#include "base/FileIO.h"

#include <algorithm>

namespace vrln {

// One shared instance. The TGIFImage constructor copies its values, so a change only affects
// images created afterwards.
TGIFDefaults& GIFDefaults() {
    static TGIFDefaults Defaults;
    return Defaults;
}

// --- colour maps ---------------------------------------------------------------------------------

TColor32 TGIFColorMap::operator[](int i) const {
    if (i < 0 || i >= Count()) throw EGIFError("Invalid color index");
    return FColors[i];
}

// Alpha is forced to 255 to match the stored entries. The scan is linear and returns the first
// match.
int TGIFColorMap::IndexOf(TColor32 c) const {
    c |= 0xFF000000;
    for (int i = 0; i < Count(); ++i)
        if (FColors[i] == c) return i;
    return -1;
}

int TGIFColorMap::Add(TColor32 c) {
    if (Count() >= 256) throw EGIFError("Color table overflow");
    FColors.push_back(c | 0xFF000000);
    return Count() - 1;
}

// This only throws on overflow when the colour is absent and 256 entries are already in use.
int TGIFColorMap::AddUnique(TColor32 c) {
    const int i = IndexOf(c);
    return i >= 0 ? i : Add(c);
}

// Entries after i move down one index.
void TGIFColorMap::Delete(int i) {
    if (i < 0 || i >= Count()) throw EGIFError("Invalid color index");
    FColors.erase(FColors.begin() + i);
}

// The size is checked before clearing, so an oversized list leaves the table unchanged.
void TGIFColorMap::Assign(const std::vector<TColor32>& colors) {
    if (colors.size() > 256) throw EGIFError("Color table overflow");
    FColors.clear();
    for (TColor32 c : colors)
        FColors.push_back(c | 0xFF000000);
}

// The smallest bit count, at least 1, whose power of two holds Count entries: 0 to 2 entries give
// 1, 3 gives 2, 5 gives 3, and 256 gives 8.
int TGIFColorMap::BitsPerPixel() const {
    int bits = 1;
    while ((1 << bits) < Count())
        ++bits;
    return bits;
}

// Keeps the first occurrence of each colour in its original order. For example, [A, B, A, C]
// becomes [A, B, C] with Remap [0, 1, 0, 2].
void TGIFColorMap::Optimize(std::vector<uint8_t>& Remap) {
    Remap.assign(FColors.size(), 0);
    std::vector<TColor32> kept;
    for (size_t i = 0; i < FColors.size(); ++i) {
        const auto at = std::find(kept.begin(), kept.end(), FColors[i]);
        Remap[i] = static_cast<uint8_t>(at - kept.begin());
        if (at == kept.end()) kept.push_back(FColors[i]);
    }
    FColors = std::move(kept);
}

// No separator after the last line; an empty Text gives an empty string.
std::string TGIFCommentExtension::Joined() const {
    std::string s;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (i) s += "\r\n";
        s += Text[i];
    }
    return s;
}

// --- frames --------------------------------------------------------------------------------------

TGIFFrame::TGIFFrame(const TGIFFrame& Other, TGIFImage& Owner)
    : Left(Other.Left), Top(Other.Top), Width(Other.Width), Height(Other.Height),
      Interlaced(Other.Interlaced), ColorMap(Other.ColorMap), Data(Other.Data), FImage(&Owner) {
    // Extensions are cloned so that the copy owns its own. The copy belongs to Owner, not to
    // Other's image.
    for (const auto& e : Other.Extensions)
        Extensions.push_back(e->Clone());
}

// An empty local map means the owning image's global map is used.
const TGIFColorMap& TGIFFrame::ActiveColorMap() const {
    if (HasLocalColorMap()) return ColorMap;
    return FImage->GlobalColorMap;
}

TGIFColorMap& TGIFFrame::ActiveColorMap() {
    if (HasLocalColorMap()) return ColorMap;
    return FImage->GlobalColorMap;
}

TGIFGraphicControlExtension* TGIFFrame::GraphicControlExtension() const {
    for (const auto& e : Extensions)
        if (auto* g = dynamic_cast<TGIFGraphicControlExtension*>(e.get())) return g;
    return nullptr;
}

TGIFGraphicControlExtension& TGIFFrame::NeedGraphicControlExtension() {
    if (auto* g = GraphicControlExtension()) return *g;
    // The control block goes first so that it precedes any comment in the file.
    Extensions.insert(Extensions.begin(), std::make_unique<TGIFGraphicControlExtension>());
    // The front is the extension just inserted.
    return static_cast<TGIFGraphicControlExtension&>(*Extensions.front());
}

uint8_t TGIFFrame::PadIndex() const {
    const TGIFGraphicControlExtension* g = GraphicControlExtension();
    return g && g->Transparent ? g->TransparentIndex : 0;
}

// Any offset past the stored data, for example y*Width + x = 6 when Data holds 6 entries, reads as
// the pad index.
uint8_t TGIFFrame::Pixel(int32_t x, int32_t y) const {
    const size_t i = static_cast<size_t>(y) * Width + x;
    return i < Data.size() ? Data[i] : PadIndex();
}

void TGIFFrame::SetPixel(int32_t x, int32_t y, uint8_t index) {
    // The data is filled to full size first, so the write lands in allocated storage.
    CompleteData();
    Data[static_cast<size_t>(y) * Width + x] = index;
}

void TGIFFrame::CompleteData() {
    const size_t n = Empty() ? 0 : static_cast<size_t>(Width) * Height;
    // The data only grows; data already at or past Width x Height is left as it is.
    if (Data.size() < n) Data.resize(n, PadIndex());
}

std::vector<uint32_t> TGIFFrame::Histogram() const {
    std::vector<uint32_t> h(256, 0);
    for (uint8_t i : Data)
        ++h[i];
    const size_t n = Empty() ? 0 : static_cast<size_t>(Width) * Height;
    // Pixels missing from a short data block are counted under the pad index.
    if (Data.size() < n) h[PadIndex()] += static_cast<uint32_t>(n - Data.size());
    return h;
}

// --- image ---------------------------------------------------------------------------------------

TGIFImage::TGIFImage()
    : ColorReduction(GIFDefaults().ColorReduction), DitherMode(GIFDefaults().DitherMode),
      ReductionBits(GIFDefaults().ReductionBits) {}

// Reduction settings, AspectRatio, ColorResolution and Transparent are kept.
void TGIFImage::Clear() {
    Images.clear();
    GlobalColorMap.Clear();
    Width = Height = 0;
    BackgroundIndex = 0;
}

void TGIFImage::ReduceInto(TGIFFrame& F, const TBitmap32& B) {
    if (B.Empty()) throw EGIFError("Image is empty");
    TReducedBitmap r = ReduceColors(B, ColorReduction, DitherMode, ReductionBits);
    F.Width = r.Width;
    F.Height = r.Height;
    F.Data = std::move(r.Indices);
    F.ColorMap.Assign(r.Palette);
    // The screen only grows. A frame with Left 10 and Width 20 makes Width at least 30.
    Width = std::max(Width, F.Left + F.Width);
    Height = std::max(Height, F.Top + F.Height);
}

void TGIFImage::Assign(const TBitmap32& B) {
    Clear();
    Add(B);
}

// The frame is reduced before it is appended, so a throw leaves Images unchanged.
TGIFFrame& TGIFImage::Add(const TBitmap32& B) {
    auto F = std::make_unique<TGIFFrame>(*this);
    ReduceInto(*F, B);
    Images.push_back(std::move(F));
    return *Images.back();
}

TGIFFrame& TGIFImage::AddEmptyFrame() {
    Images.push_back(std::make_unique<TGIFFrame>(*this));
    return *Images.back();
}

TColor32 TGIFImage::BackgroundColor() const {
    // operator[] throws when the global map has no entry at BackgroundIndex.
    return GlobalColorMap[BackgroundIndex];
}

void TGIFImage::SetBackgroundColor(TColor32 c) {
    const int i = GlobalColorMap.IndexOf(c);
    if (i < 0) throw EGIFError("Color not in color table");
    BackgroundIndex = static_cast<uint8_t>(i);
}

void TGIFImage::LoadFromFile(const std::filesystem::path& Name) {
    // Passes a cap of 256 MiB to ReadFileBytes.
    LoadFromMemory(ReadFileBytes(Name, 256ull * 1024 * 1024));
}

void TGIFImage::SaveToFile(const std::filesystem::path& Name) const {
    WriteFileReplacing(Name, SaveToMemory());
}

// Only the first frame with pixels is drawn. An index past its map draws black.
void TGIFImage::DrawFirst(TBitmap32& Canvas, int32_t X, int32_t Y) const {
    for (const auto& F : Images) {
        if (F->Empty()) continue;
        const TGIFColorMap& map = F->ActiveColorMap();
        const TGIFGraphicControlExtension* g = F->GraphicControlExtension();
        // -1 never equals a uint8_t index, so no pixel is skipped when transparency is off or
        // absent.
        const int trans = Transparent && g && g->Transparent ? g->TransparentIndex : -1;
        for (int32_t y = 0; y < F->Height; ++y)
            for (int32_t x = 0; x < F->Width; ++x) {
                const uint8_t i = F->Pixel(x, y);
                if (i == trans) continue;
                Canvas.SetPixelS(X + F->Left + x, Y + F->Top + y, i < map.Count() ? map[i] : clBlack32);
            }
        return;
    }
}

// --- renderer ------------------------------------------------------------------------------------

TGIFRenderer::TGIFRenderer(const TGIFImage& Img) : FImg(Img) {
    FCanvas.SetSize(Img.Width, Img.Height);
}

const TBitmap32& TGIFRenderer::DrawFrame(int i) {
    FLast = i;
    const TGIFFrame& F = *FImg.Images.at(i);
    if (F.Empty()) return FCanvas;
    const TGIFGraphicControlExtension* g = F.GraphicControlExtension();
    // The canvas is saved before drawing, so that Dispose can undo this frame.
    if (g && g->Disposal == dmPrevious) FSaved = FCanvas;
    const TGIFColorMap& map = F.ActiveColorMap();
    const int trans = g && g->Transparent ? g->TransparentIndex : -1;
    // Only the part of the frame inside the screen is shown.
    const int32_t x0 = std::max(0, -F.Left), y0 = std::max(0, -F.Top);
    const int32_t x1 = std::min(F.Width, FCanvas.Width() - F.Left),
                  y1 = std::min(F.Height, FCanvas.Height() - F.Top);
    for (int32_t y = y0; y < y1; ++y) {
        TColor32* row = FCanvas.ScanLine(F.Top + y) + F.Left;
        for (int32_t x = x0; x < x1; ++x) {
            const uint8_t idx = F.Pixel(x, y);
            if (idx == trans) continue;
            // An index past the table shows black, as browsers do.
            row[x] = idx < map.Count() ? map.Colors()[idx] : clBlack32;
        }
    }
    return FCanvas;
}

// Nothing happens before any frame is drawn, or for an empty frame or one without a control
// extension. dmBackground clears the frame's rectangle to 0, not to the background colour.
void TGIFRenderer::Dispose() {
    if (FLast < 0) return;
    const TGIFFrame& F = *FImg.Images.at(FLast);
    const TGIFGraphicControlExtension* g = F.GraphicControlExtension();
    if (F.Empty() || !g) return;
    if (g->Disposal == dmBackground)
        FCanvas.FillRect(F.Left, F.Top, F.Left + F.Width, F.Top + F.Height, 0);
    else if (g->Disposal == dmPrevious && !FSaved.Empty())
        FCanvas = FSaved;
}

} // namespace vrln
