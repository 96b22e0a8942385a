// Fuzzes the GIF reader and the conversion to an editable image: any bytes either decode (and
// the result writes and reads back) or throw EGIFError.
#include "images/EditableImage.h"
#include "images/GifFiles.h"
#include "images/GifImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        vrln::TGIFImage gif;
        gif.LoadFromMemory(bytes);
        vrln::TEditableImage img;
        img.AssignGif2(gif);
        vrln::LoadGifFirstFrameFromMemory(bytes);
        // What was read can be written again and read back.
        vrln::TGIFImage again;
        again.LoadFromMemory(gif.SaveToMemory());
    } catch (const vrln::EGIFError&) {
    }
    return 0;
}
