// Web font links for the page head.
#include "web/WebFontLinks.h"

#include "render/AsciiText.h"

#include <cstdio>

namespace vrln {

namespace {

void Use(std::vector<TGoogleFontNeeded>& Needed, const TMenuEditor& ME, const TFont& Font) {
    bool listed = false;
    for (const std::string& name : ME.GoogleFonts)
        listed = listed || SameTextAscii(name, Font.Name);
    if (!listed) return;
    TGoogleFontNeeded* entry = nullptr;
    for (TGoogleFontNeeded& n : Needed)
        if (SameTextAscii(n.Name, Font.Name)) entry = &n;
    if (!entry) {
        Needed.push_back(TGoogleFontNeeded{Font.Name});
        entry = &Needed.back();
    }
    if (Font.Bold && Font.Italic)
        entry->BoldItalic = true;
    else if (Font.Bold)
        entry->Bold = true;
    else if (Font.Italic)
        entry->Italic = true;
    else
        entry->Regular = true;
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

std::vector<TGoogleFontNeeded> GetGoogleFontsNeeded(const TMenuEditor& ME) {
    std::vector<TGoogleFontNeeded> needed;
    for (const TMenuEditorButton& B : ME.Buttons) {
        Use(needed, ME, B.ButtonFont);
        Use(needed, ME, B.ButtonHotFont);
    }
    Use(needed, ME, ME.ItemFont);
    Use(needed, ME, ME.ItemHotFont);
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
