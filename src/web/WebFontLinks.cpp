// Web font links for the page head.
#include "web/WebFontLinks.h"

#include "base/AsciiText.h"
#include "persist/FontList.h"
#include "render/CssReader.h"

#include <algorithm>
#include <cstdio>

namespace vrln {

namespace {

// Records the web fonts among the families the page asks for: those of the name list the designer
// chose (the canvas draws with the first one installed here, which a web font seldom is), or the
// font's own name when there is no list.
void Use(std::vector<TGoogleFontNeeded>& Needed, const TMenuEditor& ME, const TFont& Font,
         const std::string& NameList) {
    const std::vector<std::string> families =
        NameList.empty() ? std::vector<std::string>{Font.Name} : FontFamilies(NameList);
    for (const std::string& family : families) {
        const auto listed =
            std::find_if(ME.GoogleFonts.begin(), ME.GoogleFonts.end(),
                         [&](const std::string& name) { return SameTextAscii(name, family); });
        if (listed == ME.GoogleFonts.end()) continue;
        auto entry = std::find_if(Needed.begin(), Needed.end(),
                                  [&](const TGoogleFontNeeded& n) { return SameTextAscii(n.Name, family); });
        if (entry == Needed.end()) entry = Needed.insert(Needed.end(), TGoogleFontNeeded{family});
        if (Font.Bold && Font.Italic)
            entry->BoldItalic = true;
        else if (Font.Bold)
            entry->Bold = true;
        else if (Font.Italic)
            entry->Italic = true;
        else
            entry->Regular = true;
    }
}

// The family name for the query: spaces become "+", and anything but letters, digits, "-", "_",
// "." and "~" is percent-encoded, so a name can neither end the attribute nor add a query key.
std::string FamilyQuery(const std::string& Name) {
    std::string r;
    for (unsigned char c : Name) {
        if (c == ' ') {
            r += '+';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '_' || c == '.' || c == '~') {
            r += char(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", unsigned(c));
            r += buffer;
        }
    }
    return r;
}

} // namespace

std::vector<std::string> ReadGoogleFonts(const std::filesystem::path& SupportFolder) {
    return ReadFontList(SupportFolder / "data" / "google_fonts.txt");
}

std::vector<TGoogleFontNeeded> GetGoogleFontsNeeded(const TMenuEditor& ME) {
    std::vector<TGoogleFontNeeded> needed;
    for (const TMenuEditorButton& B : ME.Buttons) {
        Use(needed, ME, B.ButtonFont, B.ButtonFontNameList);
        Use(needed, ME, B.ButtonHotFont, B.ButtonHotFontNameList);
    }
    Use(needed, ME, ME.ItemFont, ME.ItemFontNameList);
    Use(needed, ME, ME.ItemHotFont, ME.ItemHotFontNameList);
    return needed;
}

std::string GetWebFontLinks(const TMenuEditor& ME) {
    std::string r;
    for (const TGoogleFontNeeded& f : GetGoogleFontsNeeded(ME)) {
        std::string family = FamilyQuery(f.Name);
        if (f.Bold || f.Italic || f.BoldItalic) {
            std::string variants;
            const auto add = [&](bool on, const char* word) {
                if (!on) return;
                if (!variants.empty()) variants += ',';
                variants += word;
            };
            add(f.Regular, "regular");
            add(f.Bold, "bold");
            add(f.Italic, "italic");
            add(f.BoldItalic, "bolditalic");
            family += ":" + variants;
        }
        r += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + std::string(GoogleFontsEndpoint) +
             "?family=" + family + "\">\r\n";
    }
    return r;
}

} // namespace vrln
