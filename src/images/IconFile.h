// Windows icon files (.ico): every image of the file with its size and colour depth, decoded with
// its transparency (1-, 4-, 8-, 24- and 32-bit images with their AND masks, PNG-compressed images).
#pragma once

#include "render/Bitmap32.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vrln {

// An icon file that cannot be read.
class EIconError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Largest icon file read into memory, largest side of one image, most images in one file.
constexpr uint64_t MaxIconFileSize = 64ull * 1024 * 1024;
constexpr int32_t MaxIconSide = 256;
constexpr int32_t MaxIconImages = 256;

struct TIconImage {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BitsPerPixel = 0;
    bool Png = false; // stored PNG-compressed
    // The image with its transparency: pixels outside the icon's shape are fully transparent (0).
    TBitmap32 Picture;
};

// The images of one icon file in the file's order. Every image is decoded when the file is
// loaded; counts, offsets and sizes are checked against the file before anything is allocated.
class TIconFile {
  public:
    // Throws EIconError (and EFileError from LoadFromFile when the file cannot be read); the object
    // is unchanged then.
    void LoadFromMemory(std::string_view Bytes);
    void LoadFromFile(const std::filesystem::path& Name);

    int32_t IconCount() const { return static_cast<int32_t>(FImages.size()); }
    // Width, height and bits per pixel of image i; 0 for an index out of range.
    int32_t Width(int32_t i) const { return Valid(i) ? FImages[size_t(i)].Width : 0; }
    int32_t Height(int32_t i) const { return Valid(i) ? FImages[size_t(i)].Height : 0; }
    int32_t BitsPerPixel(int32_t i) const { return Valid(i) ? FImages[size_t(i)].BitsPerPixel : 0; }
    const TIconImage& Image(int32_t i) const { return FImages.at(size_t(i)); }
    // The largest width and height of any image in the file.
    int32_t MaxWidth() const;
    int32_t MaxHeight() const;

    // The image that Picture() gives. After loading, the largest of the deepest images.
    int32_t CurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(int32_t i) {
        if (Valid(i)) FCurrentIndex = i;
    }
    // A copy of the current image (empty when the file has none).
    TBitmap32 Picture() const;

  private:
    bool Valid(int32_t i) const { return i >= 0 && i < IconCount(); }
    std::vector<TIconImage> FImages;
    int32_t FCurrentIndex = -1;
};

// The first bytes of an icon file: reserved 0, type 1.
bool HasIconSignature(std::string_view Start);

} // namespace vrln
