// The page-head links to the Google Fonts style sheets of the web fonts a menu uses.
#pragma once

#include "engine/MenuEditor.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vrln {

struct TGoogleFontNeeded {
    std::string Name;
    bool Regular = false, Bold = false, Italic = false, BoldItalic = false;
};

// The fonts of the buttons (normal, then hot, button by button) and of the items (normal, then
// hot) that the engine's GoogleFonts list names, once per name in the order first met, with the
// variants in use. A font with a family list counts with every family of the list: the page asks
// for them, while the canvas draws with one installed here.
std::vector<TGoogleFontNeeded> GetGoogleFontsNeeded(const TMenuEditor& ME);

// One "<link rel=\"stylesheet\" …>" line (ending with CR LF) per needed web font.
std::string GetWebFontLinks(const TMenuEditor& ME);

// The names the web font service offers, from "data/google_fonts.txt" in the support folder: what
// every engine that exports is given as its GoogleFonts. Throws EFileError as ReadFontList does.
std::vector<std::string> ReadGoogleFonts(const std::filesystem::path& SupportFolder);

// The style-sheet endpoint of the Google Fonts service.
inline constexpr char GoogleFontsEndpoint[] = "https://fonts.googleapis.com/css";

} // namespace vrln
