// Single images by file extension: the readers behind LoadImageFile, the writers behind
// SaveImageByExtension, and the stacked two-state PNG.
#include "images/ImageFiles.h"

#include "base/FileIO.h"
#include "images/BmpFile.h"
#include "images/GifFiles.h"
#include "images/JpegFile.h"
#include "render/AlphaUtils.h"
#include "render/DrawingAids.h"
#include "render/PngFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace vrln {

namespace {

// Each byte goes through std::tolower. The unsigned char cast keeps bytes above 127 from reaching
// it as negative values.
std::string ToLower(std::string_view Text) {
    std::string s(Text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// ifUnknown falls through to the throw.
TBitmap32 DecodeAs(TImageFormat Format, std::string_view Bytes) {
    switch (Format) {
    case ifGif:
        return LoadGifFirstFrameFromMemory(Bytes);
    case ifPng:
        return LoadPngFromMemory(Bytes);
    case ifJpeg:
        return LoadJpegFromMemory(Bytes);
    case ifBmp:
        return LoadBmpFromMemory(Bytes);
    case ifUnknown:
        break;
    }
    throw EImageFormatError("not an image in a known format (GIF, PNG, JPEG or BMP)");
}

// Draw settings used by SaveStatePng to place each state onto the stacked bitmap, which is cleared
// to transparent first.
const TDrawSettings OpaqueCopy{dmOpaque, cmBlend, 255, {}};

} // namespace

// Only leading bytes are checked. JPEG needs its start marker plus the 0xFF of the next marker,
// and BMP only "BM". Input too short for every test gives ifUnknown.
TImageFormat ImageFormatFromSignature(std::string_view Start) {
    static const char PngSignature[] = "\x89PNG\r\n\x1A\n";
    if (Start.size() >= 6 && (Start.substr(0, 6) == "GIF87a" || Start.substr(0, 6) == "GIF89a")) return ifGif;
    if (Start.size() >= 8 && std::memcmp(Start.data(), PngSignature, 8) == 0) return ifPng;
    if (Start.size() >= 3 && uint8_t(Start[0]) == 0xFF && uint8_t(Start[1]) == 0xD8 &&
        uint8_t(Start[2]) == 0xFF)
        return ifJpeg;
    if (Start.size() >= 2 && Start[0] == 'B' && Start[1] == 'M') return ifBmp;
    return ifUnknown;
}

// Ext includes the dot, as path::extension gives it; the comparison ignores case.
TImageFormat ImageFormatFromExtension(std::string_view Ext) {
    const std::string e = ToLower(Ext);
    if (e == ".gif") return ifGif;
    if (e == ".png") return ifPng;
    if (e == ".jpg" || e == ".jpeg") return ifJpeg;
    if (e == ".bmp") return ifBmp;
    return ifUnknown;
}

const char* ImageFormatName(TImageFormat Format) {
    switch (Format) {
    case ifGif:
        return "GIF";
    case ifPng:
        return "PNG";
    case ifJpeg:
        return "JPEG";
    case ifBmp:
        return "BMP";
    case ifUnknown:
        break;
    }
    return "unknown";
}

// ".PNG" becomes ".png"; a name without an extension gives an empty string.
std::string LowerCaseExtension(const std::filesystem::path& Name) {
    return ToLower(Name.extension().string());
}

// A .gif or .png extension is followed as given, and that image's alpha is kept. Otherwise the
// signature decides, then the extension, and the result is keyed on its top-left pixel or made
// fully opaque. PNG bytes named .bmp therefore decode as PNG but get keyed or made opaque. B is
// replaced only after decoding succeeds.
void LoadImageFromMemory(std::string_view Bytes, std::string_view Ext, TBitmap32& B, bool KeyFromCorner) {
    const TImageFormat ByExtension = ImageFormatFromExtension(Ext);
    TBitmap32 Loaded;
    if (ByExtension == ifGif || ByExtension == ifPng) {
        // Animations give their first frame, PNGs their own alpha; neither is keyed.
        Loaded = DecodeAs(ByExtension, Bytes);
    } else {
        // Pictures with misleading names are common: the signature decides when it is known.
        const TImageFormat BySignature = ImageFormatFromSignature(Bytes);
        Loaded = DecodeAs(BySignature != ifUnknown ? BySignature : ByExtension, Bytes);
        if (KeyFromCorner) {
            // An empty picture has no corner pixel to key on.
            if (!Loaded.Empty()) ColorKeyToAlpha(Loaded, Loaded.Pixel(0, 0));
        } else {
            Loaded.ResetAlpha(255);
        }
    }
    // Every loaded picture is given the blend draw mode, whichever path produced it.
    Loaded.DrawMode = dmBlend;
    B = std::move(Loaded);
}

void LoadImageFile(const std::filesystem::path& Name, TBitmap32& B, bool KeyFromCorner) {
    LoadImageFromMemory(ReadFileBytes(Name, MaxImageFileSize), Name.extension().string(), B, KeyFromCorner);
}

TBitmap32 LoadIconPicture(const std::filesystem::path& Name) {
    TBitmap32 B;
    LoadImageFile(Name, B, true);
    return B;
}

TBitmap32 LoadPngFile(const std::filesystem::path& Name) {
    return LoadPng(Name);
}

void SavePngFile(const std::filesystem::path& Name, const TBitmap32& B) {
    SavePng(B, Name);
}

void SaveBmp(const TBitmap32& B, const std::filesystem::path& Name, bool WithAlpha) {
    WriteFileReplacing(Name, EncodeBmp(B, WithAlpha));
}

// Returns whether two states were stacked; equal states are saved as a single image. B1 goes on
// top and B2 below at B1's height, so 100x40 states give a 100x80 PNG. The limits are checked in
// 64-bit before allocating.
bool SaveStatePng(const std::filesystem::path& Name, const TBitmap32& B1, const TBitmap32& B2) {
    if (BitmapsEqual(&B1, &B2)) {
        SavePng(B1, Name);
        return false;
    }
    const int64_t Height = int64_t(B1.Height()) * 2;
    if (Height > MaxBitmapSide || int64_t(B1.Width()) * Height > MaxBitmapPixels)
        throw EPngError("state images too large to stack: " + std::to_string(B1.Width()) + " x " +
                        std::to_string(Height));
    TBitmap32 Stacked(B1.Width(), int32_t(Height));
    Stacked.Clear(clTransparent32);
    B1.DrawTo(Stacked, 0, 0, OpaqueCopy);
    B2.DrawTo(Stacked, 0, B1.Height(), OpaqueCopy);
    SavePng(Stacked, Name);
    return true;
}

// Blends B over a solid background, so formats without alpha store the colours as they appear.
TBitmap32 FlattenOver(const TBitmap32& B, TColor32 Background) {
    TBitmap32 Dst(B.Width(), B.Height());
    Dst.Clear(Background);
    B.DrawTo(Dst, 0, 0, TDrawSettings{dmBlend, cmBlend, 255, {}});
    return Dst;
}

// GIF is flattened by its own writer and PNG keeps its alpha. JPEG and BMP are flattened here, and
// any other extension, including none, is saved as a BMP without alpha.
void SaveImageByExtension(const TBitmap32& B, const std::filesystem::path& Name, std::string_view Ext,
                          TColor32 Background) {
    const std::string e = ToLower(Ext);
    if (e == ".gif")
        SaveFlattenedGif(Name, B, Background);
    else if (e == ".png")
        SavePng(B, Name);
    else if (e == ".jpg" || e == ".jpeg")
        SaveJpeg(FlattenOver(B, Background), Name, JpegExportQuality);
    else
        SaveBmp(FlattenOver(B, Background), Name, false);
}

} // namespace vrln
