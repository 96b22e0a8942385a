// Buttons of a given size without faces or fonts, for tests that only need geometry: hit testing,
// selection and layout.
#pragma once

#include "engine/MenuEditor.h"

#include <memory>

namespace vrln::test {

// Appends a button whose three generated images are w x h and transparent; returns its index.
inline int32_t AddSized(TMenuEditor& ME, int32_t w, int32_t h) {
    TMenuEditorButton B;
    B.GeneratedNormalB = std::make_unique<TBitmap32>(w, h);
    B.GeneratedMouseOverB = std::make_unique<TBitmap32>(w, h);
    B.GeneratedMouseDownB = std::make_unique<TBitmap32>(w, h);
    B.ButtonElement = std::make_unique<TCSSBlockStyle>();
    B.ButtonActiveElement = std::make_unique<TCSSBlockStyle>();
    ME.Buttons.push_back(std::move(B));
    return ME.ButtonCount() - 1;
}

} // namespace vrln::test
