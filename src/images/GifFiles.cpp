// Single images as GIF files: a flattened still image with transparency by black, and the first
// frame of any GIF as a browser shows it.
#include "images/GifFiles.h"

#include "base/FileIO.h"
#include "images/EditableImage.h"
#include "images/GifImage.h"

namespace vrln {

void SaveFlattenedGif(const std::filesystem::path& Name, const TBitmap32& B, TColor32 Background) {
    if (B.Empty()) throw EGIFError("Image is empty");
    TBitmap32 Dst(B.Width(), B.Height());
    Dst.Clear(Background & 0x00FFFFFF);
    B.DrawTo(Dst, 0, 0, TDrawSettings{dmBlend, cmBlend, 255, {}});
    int32_t tx, ty;
    const bool transparent = TEditableImage::ChangeTransparentColor(Dst, B, tx, ty);
    TGIFImage Gif;
    Gif.ColorReduction = rmQuantizeWindows;
    Gif.DitherMode = dmFloydSteinberg;
    Gif.Assign(Dst);
    Gif.OptimizeColorMap();
    TGIFFrame& F = *Gif.Images.front();
    TGIFGraphicControlExtension& g = F.NeedGraphicControlExtension();
    g.Delay = 0;
    if (transparent) TEditableImage::FixFrameTransparency(F, Dst, g);
    Gif.SaveToFile(Name);
}

TBitmap32 LoadGifFirstFrameFromMemory(std::string_view Bytes) {
    // Only the first picture is rendered, so a long animation costs no more than its first frame.
    TGIFImage Gif;
    Gif.LoadFromMemory(Bytes);
    TGIFRenderer R(Gif);
    for (int i = 0; i < Gif.Count(); ++i)
        if (!Gif.Images[i]->Empty()) {
            TBitmap32 B = R.DrawFrame(i);
            B.DrawMode = dmBlend;
            return B;
        }
    throw EGIFError("Image is empty");
}

TBitmap32 LoadGifFirstFrame(const std::filesystem::path& Name) {
    return LoadGifFirstFrameFromMemory(ReadFileBytes(Name, 256ull * 1024 * 1024));
}

} // namespace vrln
