// Fuzzes the icon file reader: any bytes either decode (every image within the size limit) or
// throw EIconError.
#include "images/IconFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        vrln::TIconFile icon;
        icon.LoadFromMemory(std::string_view(reinterpret_cast<const char*>(data), size));
        for (int32_t i = 0; i < icon.IconCount(); ++i) {
            const vrln::TBitmap32& B = icon.Image(i).Picture;
            if (B.Width() != icon.Width(i) || B.Height() != icon.Height(i) || B.Width() > vrln::MaxIconSide ||
                B.Height() > vrln::MaxIconSide)
                std::abort();
        }
    } catch (const vrln::EIconError&) {
    }
    return 0;
}
