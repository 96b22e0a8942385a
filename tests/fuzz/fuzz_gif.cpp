// Fuzzes the GIF reader and the conversion to an editable image: any bytes either decode (and
// the result writes and reads back) or throw EGIFError.
#include "images/EditableImage.h"
#include "images/GifFiles.h"
#include "images/GifImage.h"

#include <cstddef>
#include <cstdint>

constexpr int64_t MaxDrawnPixels = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        vrln::TGIFImage gif;
        gif.LoadFromMemory(bytes);
        // Screens of tens of millions of pixels are within the limits, but drawing them under the
        // sanitizers takes seconds; the drawing does the same at any size, so only small ones are
        // drawn here.
        if (int64_t(gif.Width) * gif.Height * gif.Count() <= MaxDrawnPixels) {
            vrln::TEditableImage img;
            img.AssignGif2(gif);
            vrln::LoadGifFirstFrameFromMemory(bytes);
        }
        // What was read can be written again and read back.
        vrln::TGIFImage again;
        again.LoadFromMemory(gif.SaveToMemory());
    } catch (const vrln::EGIFError&) {
    }
    return 0;
}
