// "Save Button as Image": one state of one button written to a file whose extension picks the
// format.
#pragma once

#include "engine/MenuEditorTypes.h"

#include <string>

namespace vrln {

class TMenuEditor;

// Writes state State of button i to FileName. An animated state saved as ".gif" (any letter case)
// becomes an animated GIF; anything else saves the generated state image by its extension over
// the engine's BackgroundColor (".gif" flattened, ".png" with alpha, ".jpg"/".jpeg" JPEG, any
// other a BMP). Returns false, writing nothing, for a bad index or a button without a generated
// image of that state; the writers' errors propagate. EditMode is accepted for the callers' sake
// and changes nothing.
bool SaveButtonImage(TMenuEditor& ME, int32_t i, TButtonState State, const std::string& FileName,
                     bool EditMode);

} // namespace vrln
