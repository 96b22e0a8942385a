// The menu bar's gradient as small image files: browsers without CSS gradients show the wrapper's
// background through a one-pixel-wide strip of it.
#pragma once

#include "render/CSSBlockStyle.h"

#include <string>

namespace vrln {

class TMenuEditor;

// A vertical fill worth writing as a gradient: fsVertical with at least one colour that is not 0.
bool HasQualifyingGradient(const TFillSettings& Fill);

// Writes the strip of Box's vertical gradient (1 pixel wide, as high as the box inside its top and
// bottom borders) as BaseName + "_bg" + suffix + ".png" in OutputFolder, the suffix being empty or
// the first number whose file does not exist yet; the file is added to ME.GeneratedFiles. Returns
// the bare file name, "none" in EditMode (nothing written), and "" when the fill does not qualify
// or the box has no height inside its borders.
std::string WriteWrapperBackgroundImage(TMenuEditor& ME, const TCSSBlockStyle& Box,
                                        const std::string& BaseName, const std::string& OutputFolder,
                                        bool EditMode);

// The wrapper image and, when the wrapper's fill qualifies, the image of its two-colour
// simplification (first to last colour), with the bases "wrapper" and "wrapper_simple".
void WriteWrapperBackgroundImages(TMenuEditor& ME, const std::string& OutputFolder, bool EditMode,
                                  std::string& WrapperUrl, std::string& SimpleUrl);

} // namespace vrln
