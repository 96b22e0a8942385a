// JPEG files through libjpeg-turbo: any baseline, progressive or arithmetic-coded JPEG read into an
// opaque TBitmap32, and bitmaps written as 24-bit JPEG (button images use quality 100).
#pragma once

#include "render/Bitmap32.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrln {

// Data that is not a JPEG file, a JPEG too large to load, or corrupt JPEG data.
class EJpegError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The quality button images are exported with.
constexpr int32_t JpegExportQuality = 100;
// Largest JPEG file LoadJpeg reads into memory.
constexpr uint64_t MaxJpegFileSize = 1024ull * 1024 * 1024;

// Grey, RGB, YCbCr, CMYK and YCCK images become opaque RGB. Images beyond MaxBitmapSide or
// MaxBitmapPixels, or claiming far more pixels than their bytes can code, are refused before any
// pixel memory is taken. Throws EJpegError, and from LoadJpeg also EFileError (base/FileIO.h).
TBitmap32 LoadJpegFromMemory(std::string_view Bytes);
TBitmap32 LoadJpeg(const std::filesystem::path& Name);

// Baseline JPEG of the bitmap's colours (alpha is ignored: flatten first), no chroma subsampling so
// that coloured text keeps its edges. Quality is clamped to 1..100. An empty bitmap cannot be written.
std::string EncodeJpeg(const TBitmap32& B, int32_t Quality = JpegExportQuality);
// Replaces the file only once the whole image is written (EJpegError or EFileError otherwise).
void SaveJpeg(const TBitmap32& B, const std::filesystem::path& Name, int32_t Quality = JpegExportQuality);

} // namespace vrln
