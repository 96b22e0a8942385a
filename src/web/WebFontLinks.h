// The page-head links to the Google Fonts style sheets of the web fonts a menu uses.
#pragma once

#include "engine/MenuEditor.h"

#include <string>
#include <vector>

namespace vrln {

struct TGoogleFontNeeded {
    std::string Name;
    bool Regular = false, Bold = false, Italic = false, BoldItalic = false;
};

// The fonts of the buttons (normal, then hot, button by button) and of the items (normal, then
// hot) that the engine's GoogleFonts list names, once per name in the order first met, with the
// variants in use.
std::vector<TGoogleFontNeeded> GetGoogleFontsNeeded(const TMenuEditor& ME);

// One "<link rel=\"stylesheet\" …>" line (ending with CR LF) per needed web font.
std::string GetWebFontLinks(const TMenuEditor& ME);

// The style-sheet endpoint of the Google Fonts service.
inline constexpr char GoogleFontsEndpoint[] = "https://fonts.googleapis.com/css";

} // namespace vrln
