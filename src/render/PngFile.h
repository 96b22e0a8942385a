// PNG files: any PNG read into a straight-alpha TBitmap32, bitmaps written as 8-bit RGBA.
#pragma once

#include "render/Bitmap32.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrln {

// Data that is not a PNG file, a PNG too large to load, or corrupt or truncated PNG data.
class EPngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Largest PNG file LoadPng reads into memory.
constexpr uint64_t MaxPngFileSize = 1024ull * 1024 * 1024;

// Every colour type and bit depth, transparency chunks and interlacing; 16-bit samples are scaled
// to 8 bits with rounding, gamma and colour profiles are ignored. Images beyond MaxBitmapSide or
// MaxBitmapPixels are refused before any pixel memory is taken. Throws EPngError, and from
// LoadPng also EFileError (base/FileIO.h) when the file cannot be read.
TBitmap32 LoadPngFromMemory(std::string_view bytes);
TBitmap32 LoadPng(const std::filesystem::path& name);

// 8-bit RGBA, non-interlaced, default compression. An empty bitmap cannot be written (EPngError).
std::string EncodePng(const TBitmap32& bitmap);
// Replaces the file only once the whole image is written (EPngError or EFileError otherwise).
void SavePng(const TBitmap32& bitmap, const std::filesystem::path& name);

} // namespace vrln
