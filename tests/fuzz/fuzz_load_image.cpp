// Fuzzes LoadImageFile's readers: the first byte picks the file's extension (and the colour key),
// the rest are the file's bytes. Any input either loads or throws a runtime error.
#include "images/GifImage.h"
#include "images/ImageFiles.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

constexpr int64_t MaxDrawnPixels = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const Extensions[] = {".gif", ".png", ".jpg", ".jpeg", ".bmp", ".dat", ".GIF", ".Jpg"};
    const char* Ext = Extensions[data[0] % 8];
    const bool KeyFromCorner = (data[0] & 0x80) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // A GIF screen of tens of millions of pixels is within the limits, but drawing it under the
    // sanitizers takes seconds; the GIF target reads those, and only small ones are drawn here.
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
