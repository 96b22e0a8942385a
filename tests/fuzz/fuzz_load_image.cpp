// Fuzzes LoadImageFile's readers: the first byte picks the file's extension (and the colour key),
// the rest are the file's bytes. Any input either loads or throws a runtime error.
#include "images/ImageFiles.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const Extensions[] = {".gif", ".png", ".jpg", ".jpeg", ".bmp", ".dat", ".GIF", ".Jpg"};
    const char* Ext = Extensions[data[0] % 8];
    const bool KeyFromCorner = (data[0] & 0x80) != 0;
    vrln::TBitmap32 B;
    try {
        vrln::LoadImageFromMemory(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), Ext, B,
                                  KeyFromCorner);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
