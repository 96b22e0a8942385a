// libFuzzer target: the PNG reader on arbitrary bytes. It must either load an image within the
// bitmap limits or throw EPngError; anything else (a crash, a sanitizer report, another
// exception) is a finding.
#include "render/PngFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const vrln::TBitmap32 bitmap =
            vrln::LoadPngFromMemory(std::string_view(reinterpret_cast<const char*>(data), size));
        if (bitmap.Empty()) __builtin_trap(); // a PNG always has at least one pixel
        // Whatever loads must survive the writer and read back as the same pixels.
        const vrln::TBitmap32 again = vrln::LoadPngFromMemory(vrln::EncodePng(bitmap));
        if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height()) __builtin_trap();
        const size_t count = size_t(bitmap.Width()) * size_t(bitmap.Height());
        for (size_t i = 0; i < count; ++i)
            if (again.Bits()[i] != bitmap.Bits()[i]) __builtin_trap();
    } catch (const vrln::EPngError&) {
    }
    return 0;
}
