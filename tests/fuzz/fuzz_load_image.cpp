// Fuzzes LoadImageFile's readers: the first byte picks the file's extension (and the colour key),
// the rest are the file's bytes. Any input either loads or throws a runtime error.
#include "images/GifImage.h"
#include "images/ImageFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

constexpr int64_t MaxDrawnPixels = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const Extensions[] = {".gif", ".png", ".jpg", ".jpeg", ".bmp", ".dat", ".GIF", ".Jpg"};
    const char* Ext = Extensions[data[0] % 8];
    const bool KeyFromCorner = (data[0] & 0x80) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // A GIF screen or a run-length coded BMP of millions of pixels is within the limits, but drawing
    // it under the sanitizers takes seconds: only small ones are drawn here (the GIF target reads
    // the large GIFs; the BMP reader's code is the same at any size).
    if (bytes.size() >= 26 && bytes.substr(0, 2) == "BM") {
        auto i32 = [&](size_t at) {
            return int32_t(uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
                           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24);
        };
        const int64_t w = i32(18), h = i32(22);
        if (std::abs(w) * std::abs(h) > MaxDrawnPixels) return 0;
    }
    try {
        vrln::TGIFImage gif;
        gif.LoadFromMemory(bytes);
        if (int64_t(gif.Width) * gif.Height > MaxDrawnPixels) return 0;
    } catch (const vrln::EGIFError&) {
    }
    vrln::TBitmap32 B;
    try {
        vrln::LoadImageFromMemory(bytes, Ext, B, KeyFromCorner);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
