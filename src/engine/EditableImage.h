// TEditableImage: the multi-frame image that holds the frames of an animated button state.
// For now an empty placeholder so that buttons can own one; the images library builds the real type.
#pragma once

namespace vrln {

struct TEditableImage {};

} // namespace vrln
