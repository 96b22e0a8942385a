// CSS value text for the style sheet: strings, url() values, font families, gradients, SVG data.
#include "web/StyleSheetValues.h"

#include "base/AsciiText.h"

#include <cstdio>
#include <vector>

namespace vrln {

namespace {

// Compares in lower case, so "Serif" counts as the generic family too; CssFontFamily writes these
// bare and appends no further generic after one.
bool IsGenericFamily(std::string_view Name) {
    static const char* const generics[] = {
        "serif", "sans-serif", "monospace", "fantasy",       "cursive",      "system-ui", "math",
        "emoji", "fangsong",   "ui-serif",  "ui-sans-serif", "ui-monospace", "ui-rounded"};
    const std::string lower = LowerAscii(Name);
    for (const char* g : generics)
        if (lower == g) return true;
    return false;
}

// A family name that CSS reads unquoted as itself: identifier characters only, not starting with a
// digit or "--" or "-" + digit, and not a keyword of the property.
bool IsPlainIdentifier(std::string_view Name) {
    if (Name.empty()) return false;
    // Any byte from 0x80 up passes, so every byte of a non-ASCII UTF-8 character counts as an
    // identifier character.
    for (unsigned char c : Name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c >= 0x80))
            return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(Name[0])) return false;
    // This rejects "--x" and "-2x" while "-x" passes; the next line rejects a lone "-".
    if (Name[0] == '-' && Name.size() > 1 && (Name[1] == '-' || digit(Name[1]))) return false;
    if (Name == "-") return false;
    static const char* const keywords[] = {"inherit", "initial", "unset",
                                           "default", "revert",  "revert-layer"};
    // A name equal to a keyword in any letter case would be read as that keyword, so it must be
    // quoted.
    const std::string lower = LowerAscii(Name);
    for (const char* k : keywords)
        if (lower == k) return false;
    return true;
}

// The index runs one past the end so the last part is emitted too; "a,,b" gives "a", "" and "b",
// and empty text gives one empty part.
std::vector<std::string> SplitAt(std::string_view Text, char Separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= Text.size(); ++i)
        if (i == Text.size() || Text[i] == Separator) {
            parts.emplace_back(Text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

} // namespace

std::string Num(int32_t Value) {
    return std::to_string(Value);
}

std::string Px(int32_t Value) {
    return std::to_string(Value) + "px";
}

std::string CssString(std::string_view Text) {
    std::string r;
    r.reserve(Text.size());
    for (const char ch : Text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // An escape is a backslash, hex digits and the one space that ends them.
        if (c == '\\' || c == '"' || c == '\'' || c == '<' || c < 0x20 || c == 0x7F) {
            char buffer[8];
            // Every escaped character is below 0x80, so the escape has at most two hex digits and
            // fits the buffer: a double quote becomes "\22 ".
            std::snprintf(buffer, sizeof buffer, "\\%x ", unsigned(c));
            r += buffer;
        } else {
            r.push_back(ch);
        }
    }
    return r;
}

std::string CssUrl(std::string_view Address) {
    return "url('" + CssString(Address) + "')";
}

std::string CssFontFamily(const std::string& FontNamesList) {
    // FontFamilyProp has already split the list at commas, dropped quotation marks and empty
    // entries, and quoted names with spaces; each entry is therefore a bare name or "name".
    std::string r;
    std::string last;
    for (const std::string& entry : SplitAt(TCSSBlockStyle::FontFamilyProp(FontNamesList), ',')) {
        std::string name = entry;
        // A quoted entry is unquoted only to test it; unless it is generic, it is quoted again
        // below even when it would pass as an identifier.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        if (name.empty()) continue;
        if (!r.empty()) r += ",";
        if (IsGenericFamily(name) || (IsPlainIdentifier(name) && entry.front() != '"')) {
            r += name;
        } else {
            r += '"';
            r += CssString(name);
            r += '"';
        }
        last = name;
    }
    // When the loop writes nothing, last stays empty and the result is just "sans-serif"; entries
    // Arial and "Open Sans" give Arial,"Open Sans",sans-serif.
    if (!IsGenericFamily(last)) r += r.empty() ? "sans-serif" : ",sans-serif";
    return r;
}

std::string StandardGradient(const TFillSettings& Fill) {
    std::string g = TCSSBlockStyle::FillStyleProp(Fill);
    static const std::string vertical = "linear-gradient(top", horizontal = "linear-gradient(left";
    // Only the leading direction is rewritten: "linear-gradient(top,#fff,#000)" becomes
    // "linear-gradient(to bottom,#fff,#000)"; any other value, the empty one included, passes
    // unchanged.
    if (g.compare(0, vertical.size(), vertical) == 0)
        return "linear-gradient(to bottom" + g.substr(vertical.size());
    if (g.compare(0, horizontal.size(), horizontal) == 0)
        return "linear-gradient(to right" + g.substr(horizontal.size());
    return g;
}

std::string EncodeSvgForDataUrl(std::string_view Svg) {
    static const std::string_view unsafe = "*<>#%\"'{}|\\^[]`";
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    std::string r;
    for (size_t i = 0; i < Svg.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Svg[i]);
        // A valid escape is copied whole, so "%20" stays while "%zz" becomes "%25zz"; i += 2 plus
        // the loop step skips its two digits.
        if (c == '%' && i + 2 < Svg.size() && isHex(Svg[i + 1]) && isHex(Svg[i + 2])) {
            r.append(Svg.substr(i, 3));
            i += 2;
        } else if (c >= 33 && c < 127 && unsafe.find(char(c)) == std::string_view::npos) {
            r.push_back(char(c));
        } else {
            char buffer[4];
            // Each byte of a multi-byte UTF-8 character is encoded on its own, with upper-case hex
            // digits.
            std::snprintf(buffer, sizeof buffer, "%%%02X", unsigned(c));
            r += buffer;
        }
    }
    return r;
}

} // namespace vrln
