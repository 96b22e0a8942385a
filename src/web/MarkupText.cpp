// Text escaping for generated web code.
#include "web/MarkupText.h"

#include "base/AsciiText.h"
#include "base/CaptionMarkup.h"

#include <cstdio>

namespace vrln {

namespace {

std::string HexEscape(const char* Format, unsigned Value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, Format, Value);
    return buf;
}

} // namespace

std::string EscapeAmpersands(std::string_view s) {
    std::string r(s);
    ReplaceAll(r, "&", "&amp;");
    return r;
}

std::string EscapeLineBreaks(std::string_view s) {
    std::string r(s);
    ReplaceAll(r, "\r\n", "<br />");
    return r;
}

std::string EscapeSpaces(std::string_view s) {
    // Leading spaces are counted first. The trailing count stops at what the leading count left,
    // so an all-space string of three counts lead 3 and trail 0 and gives three "&nbsp;", not six.
    size_t lead = 0;
    while (lead < s.size() && s[lead] == ' ')
        ++lead;
    size_t trail = 0;
    while (trail < s.size() - lead && s[s.size() - 1 - trail] == ' ')
        ++trail;
    std::string r;
    for (size_t k = 0; k < lead; ++k)
        r += "&nbsp;";
    // Worked case: "  a   b " gives lead 2 and trail 1, leaving the middle "a   b". Its first two
    // spaces become "&nbsp;&nbsp;" and the third stays a space.
    const std::string_view middle = s.substr(lead, s.size() - lead - trail);
    // Pairs are taken left to right; a single space left over stays a space.
    for (size_t k = 0; k < middle.size(); ++k) {
        if (middle[k] == ' ' && k + 1 < middle.size() && middle[k + 1] == ' ') {
            r += "&nbsp;&nbsp;";
            ++k;
        } else {
            r += middle[k];
        }
    }
    for (size_t k = 0; k < trail; ++k)
        r += "&nbsp;";
    return r;
}

std::string CaptionHtml(std::string_view Caption, bool KeepSpaces) {
    // Sanitising runs before the two rewrites. Otherwise SafeCaptionMarkup would escape the "&" of
    // each inserted "&nbsp;" into "&amp;nbsp;".
    std::string s = SafeCaptionMarkup(Caption);
    if (KeepSpaces) s = EscapeSpaces(s);
    return EscapeLineBreaks(s);
}

std::string AccessibleName(std::string_view Caption, std::string_view Hint) {
    std::string text = CaptionDisplayText(Caption);
    // Each CR, LF and tab becomes one space, with no collapsing. "Home\r\nPage" becomes "Home
    // Page".
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    text = Trim(text);
    // The hint is used only when the caption's trimmed text is empty, and it is trimmed too.
    return text.empty() ? Trim(Hint) : text;
}

std::string AttributeValue(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        switch (c) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        case '"':
            r += "&quot;";
            break;
        case '\'':
            r += "&#39;";
            break;
        case '\r':
            if (k + 1 < s.size() && s[k + 1] == '\n') {
                r += "&#13;&#10;";
                ++k;
            } else {
                r += "&#13;";
            }
            break;
        case '\n':
            r += "&#10;";
            break;
        default:
            r += c;
        }
    }
    return r;
}

std::string ScriptString(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t k = 0; k < s.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(s[k]);
        if (c == '\\') {
            r += "\\\\";
        } else if (c == '"') {
            r += "\\\"";
        } else if (c == '\r') {
            r += "\\r";
        } else if (c == '\n') {
            r += "\\n";
        } else if (c == '\t') {
            r += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            r += HexEscape("\\u%04x", c);
        } else if (c == '<' && k + 1 < s.size() && s[k + 1] == '/') {
            // Both characters are consumed, so the slash is not copied a second time by the next
            // pass.
            r += "<\\/";
            ++k;
        } else if (c == 0xE2 && k + 2 < s.size() && static_cast<unsigned char>(s[k + 1]) == 0x80 &&
                   (static_cast<unsigned char>(s[k + 2]) == 0xA8 ||
                    static_cast<unsigned char>(s[k + 2]) == 0xA9)) {
            // U+2028 and U+2029 end a line inside a script string in older engines.
            r += static_cast<unsigned char>(s[k + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            k += 2;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

std::string FileUrl(std::string_view AbsolutePath) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string r = "file://";
    for (const char ch : AbsolutePath) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Works byte by byte, so each byte of a multi-byte character is encoded on its own. A
        // space becomes "%20", and "é" (C3 A9) becomes "%C3%A9", high nibble first.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            r += ch;
        } else {
            r += '%';
            r += Hex[c >> 4];
            r += Hex[c & 15];
        }
    }
    return r;
}

} // namespace vrln
