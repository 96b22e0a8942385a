// Single images by file extension: reading pictures users bring (GIF, PNG, JPEG, BMP, with an
// optional colour key), writing button images as PNG, GIF, JPEG or BMP, and stacked state images.
#pragma once

#include "render/Bitmap32.h"
#include "render/Color.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrln {

// Data in none of the image formats the program reads.
class EImageFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum TImageFormat { ifUnknown, ifGif, ifPng, ifJpeg, ifBmp };

// Largest image file LoadImageFile reads into memory.
constexpr uint64_t MaxImageFileSize = 1024ull * 1024 * 1024;

// The format the first bytes of a file announce.
TImageFormat ImageFormatFromSignature(std::string_view Start);
// The format an extension (with its dot, any letter case) names.
TImageFormat ImageFormatFromExtension(std::string_view Ext);
// "GIF", "PNG", "JPEG", "BMP" or "unknown".
const char* ImageFormatName(TImageFormat Format);
// The extension of a file name in lower case, with its dot ("" when it has none).
std::string LowerCaseExtension(const std::filesystem::path& Name);

// Reads an image by its extension, compared case-insensitively: ".gif" gives the first frame of the
// animation and ".png" keeps the alpha channel. Any other extension goes to the reader its
// signature names (JPEG, BMP, PNG or GIF; the extension's reader when the signature is unknown) and
// the picture becomes opaque, or, with KeyFromCorner, transparent wherever it has the colour of its
// top-left pixel. B is left in blend mode. The readers' errors propagate (EFileError, EPngError,
// EJpegError, EBmpError, the GIF codec's, EImageFormatError); B is untouched then.
void LoadImageFile(const std::filesystem::path& Name, TBitmap32& B, bool KeyFromCorner);
// The same for the bytes of a file whose name has extension Ext.
void LoadImageFromMemory(std::string_view Bytes, std::string_view Ext, TBitmap32& B, bool KeyFromCorner);
// A picture file (not an icon file) chosen as an icon or a clipart picture: read with the colour key
// from its corner, so a BMP or JPEG icon is transparent wherever it shows its top-left colour, while
// PNG and GIF pictures keep their own transparency. Throws as LoadImageFile does.
TBitmap32 LoadIconPicture(const std::filesystem::path& Name);

// PNG with alpha.
TBitmap32 LoadPngFile(const std::filesystem::path& Name);
void SavePngFile(const std::filesystem::path& Name, const TBitmap32& B);
// Uncompressed BMP: 24-bit, or 32-bit with WithAlpha. The file is replaced only when complete.
void SaveBmp(const TBitmap32& B, const std::filesystem::path& Name, bool WithAlpha = false);

// Writes B1 alone when B1 and B2 are equal (false), otherwise one PNG B1.Width wide and twice
// B1.Height high with B1 on top and B2 below, both copied opaquely (true).
bool SaveStatePng(const std::filesystem::path& Name, const TBitmap32& B1, const TBitmap32& B2);

// Saves a button image by its extension Ext (with its dot, any letter case): ".gif" as a flattened
// GIF keeping transparency, ".png" unchanged with alpha, ".jpg" and ".jpeg" blended over Background
// as JPEG at quality 100, anything else blended over Background as a 24-bit BMP. Every file is
// replaced only when complete.
void SaveImageByExtension(const TBitmap32& B, const std::filesystem::path& Name, std::string_view Ext,
                          TColor32 Background);
// B blended over Background: what the formats without alpha show of it.
TBitmap32 FlattenOver(const TBitmap32& B, TColor32 Background);

} // namespace vrln
