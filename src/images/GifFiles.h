// Single images as GIF files: a flattened still image with transparency by black, and the first
// frame of any GIF.
#pragma once

#include "render/Bitmap32.h"
#include "render/Color.h"

#include <filesystem>
#include <string_view>

namespace vrln {

// Writes B blended over Background (alpha 0) as a one-frame GIF: transparent pixels take the
// transparent index, opaque pure black becomes RGB 0, 0, 1. The file is replaced only when complete.
void SaveFlattenedGif(const std::filesystem::path& Name, const TBitmap32& B, TColor32 Background);
// The first frame of a GIF file (or of its bytes) as a bitmap; throws the codec's errors.
TBitmap32 LoadGifFirstFrame(const std::filesystem::path& Name);
TBitmap32 LoadGifFirstFrameFromMemory(std::string_view Bytes);

} // namespace vrln
