// The steps of the style sheet pass, shared by its files: the placeholder groups, the appended
// rules and the support images.
#pragma once

#include "web/StyleSheet.h"

#include <filesystem>
#include <string>

namespace vrln {

// Applies the placeholder groups to Text in their fixed order.
void FillStyleSheetPlaceholders(TMenuEditor& ME, std::string& Text, const TMarkupResults& Markup,
                                const TStyleSheetInputs& In);

// The rules appended after the template: sprites, arrows, collapsed-menu icons, icon lists,
// gradients, per-button text rules and icons, picture-button frames.
std::string GetAppendedStyleRules(TMenuEditor& ME, const TMarkupResults& Markup, const TStyleSheetInputs& In);

// A rule: the selector text, " { ", CR LF, the declaration lines and the closing text.
std::string StyleRule(const std::string& Selectors, const std::string& Lines,
                      const std::string& Closing = "} \r\n\r\n");
// A declaration line: two spaces, the declaration, "; ", CR LF.
std::string DeclarationLine(const std::string& Declaration);

// File names of a pair of state images; the hot name is empty when the hot image equals the
// normal one, both are empty when nothing was written.
struct TStateImageNames {
    std::string Normal, Hot;
};

// The button arrow cells for colour-pair index K ("vlab_" + P + K + "_d.png" / "_d2.png").
TStateImageNames WriteButtonArrowImages(TMenuEditor& ME, const TStyleSheetInputs& In, int32_t K,
                                        TColor NormalColor, TColor HotColor);
// The item arrow cells ("vlab_" + P + "_c.png" / "_c2.png"); CellWidth receives the cell width.
TStateImageNames WriteItemArrowImages(TMenuEditor& ME, const TStyleSheetInputs& In, int32_t& CellWidth);
// Button i's icon ("vlab_" + P + "_ico_" + i + ".png"); empty when the button has no icon.
std::string WriteButtonIconImage(TMenuEditor& ME, const TStyleSheetInputs& In, int32_t i);

} // namespace vrln
