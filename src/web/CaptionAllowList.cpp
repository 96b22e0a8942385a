// Caption markup reduced to formatting: the allow-list of inline elements and attributes, and the
// tests for URLs and style values that could run or load something.
#include "web/MarkupText.h"

#include "base/AsciiText.h"
#include "base/CaptionMarkup.h"

#include <array>
#include <vector>

namespace vrln {

namespace {

// Open elements deeper than this are not kept: nobody formats a caption that deeply.
constexpr size_t MaxOpenElements = 32;

constexpr std::array<std::string_view, 27> AllowedElements = {
    "b",    "strong", "i",    "em",   "u",   "s",    "strike", "small", "big",
    "sub",  "sup",    "span", "font", "br",  "mark", "code",   "abbr",  "q",
    "cite", "del",    "ins",  "kbd",  "var", "wbr",  "bdi",    "bdo",   "img"};

bool IsVoid(std::string_view Name) {
    return Name == "br" || Name == "wbr" || Name == "img";
}

bool IsAllowedElement(std::string_view Name) {
    for (std::string_view e : AllowedElements)
        if (Name == e) return true;
    return false;
}

bool IsAllowedAttribute(std::string_view Element, std::string_view Name) {
    if (Name == "class" || Name == "style" || Name == "title" || Name == "lang" || Name == "dir") return true;
    if (Element == "font") return Name == "color" || Name == "face" || Name == "size";
    if (Element == "img") return Name == "src" || Name == "alt" || Name == "width" || Name == "height";
    return false;
}

// The value without ASCII whitespace and controls, in lower case: how a browser reads a URL's
// scheme or a style value's keywords past the tricks of spacing and case.
std::string Squeezed(std::string_view Value) {
    std::string r;
    for (char c : Value)
        if (static_cast<unsigned char>(c) > ' ') r += LowerAscii(c);
    return r;
}

// A style value that could load something or run script in some browser.
bool IsRiskyStyle(std::string_view Value) {
    const std::string v = Squeezed(Value);
    for (std::string_view bad :
         {"url(", "expression", "javascript:", "@import", "behavior", "-moz-binding", "\\", "<"})
        if (v.find(bad) != std::string::npos) return true;
    return false;
}

// A style value that runs script in some browser.
bool IsScriptStyle(std::string_view Value) {
    const std::string v = Squeezed(Value);
    for (std::string_view bad : {"expression", "javascript:", "vbscript:", "behavior", "-moz-binding"})
        if (v.find(bad) != std::string::npos) return true;
    return false;
}

// Elements that run or load script, or change where the page's links and forms go.
bool IsScriptBearingElement(std::string_view Name) {
    for (std::string_view e :
         {"script", "iframe", "object", "embed", "svg", "math", "form", "base", "link", "meta"})
        if (Name == e) return true;
    return false;
}

bool IsUrlAttribute(std::string_view Name) {
    return Name == "href" || Name == "src" || Name == "action" || Name == "formaction" ||
           Name == "xlink:href" || Name == "data" || Name == "poster";
}

// An http, https or scheme-less URL.
bool IsHarmlessUrl(std::string_view Value) {
    const std::string v = Squeezed(Value);
    const size_t colon = v.find(':');
    if (colon == std::string::npos) return true;
    const size_t cut = v.find_first_of("/?#");
    if (cut != std::string::npos && cut < colon) return true; // the colon is past the path's start
    const std::string_view scheme = std::string_view(v).substr(0, colon);
    return scheme == "http" || scheme == "https";
}

std::string EscapeText(std::string_view Text) {
    std::string r;
    r.reserve(Text.size());
    for (char c : Text) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else
            r += c;
    }
    return r;
}

} // namespace

bool IsScriptLink(std::string_view Link) {
    const std::string v = Squeezed(DecodeCharacterReferences(Link));
    return v.starts_with("javascript:") || v.starts_with("vbscript:") || v.starts_with("data:");
}

std::string SafeCaptionMarkup(std::string_view Caption, TCaptionFindings* Findings) {
    TCaptionFindings found;
    std::vector<std::string> open;
    std::string out;
    ScanCaptionMarkup(Caption, [&](const TCaptionToken& T) {
        switch (T.Kind) {
        case TCaptionToken::ctText:
            out += EscapeText(T.Raw);
            return;
        case TCaptionToken::ctComment:
            found.Removed = true;
            return;
        case TCaptionToken::ctEndTag: {
            size_t k = open.size();
            while (k > 0 && open[k - 1] != T.Name)
                --k;
            if (k == 0) {
                // Not opened in this caption: it would close the link or the list around it.
                if (!IsVoid(T.Name)) found.Removed = true;
                return;
            }
            while (open.size() >= k) {
                out += "</" + open.back() + ">";
                open.pop_back();
            }
            return;
        }
        case TCaptionToken::ctStartTag:
            break;
        }
        if (IsScriptBearingElement(T.Name)) found.Script = true;
        for (const auto& [name, value] : T.Attributes)
            if (name.starts_with("on") || (IsUrlAttribute(name) && IsScriptLink(value))) found.Script = true;
        if (!IsAllowedElement(T.Name) || (!IsVoid(T.Name) && open.size() >= MaxOpenElements)) {
            found.Removed = true;
            return;
        }
        std::string tag = "<" + T.Name;
        for (const auto& [name, value] : T.Attributes) {
            bool keep = IsAllowedAttribute(T.Name, name);
            if (keep && name == "style" && IsRiskyStyle(value)) {
                keep = false;
                found.Script = found.Script || IsScriptStyle(value);
            }
            if (keep && name == "src" && !IsHarmlessUrl(value)) {
                keep = false;
                found.Script = found.Script || IsScriptLink(value);
            }
            if (!keep) {
                found.Removed = true;
                continue;
            }
            tag += " " + name + "=\"" + AttributeValue(value) + "\"";
        }
        if (IsVoid(T.Name)) {
            out += tag + " />";
        } else {
            out += tag + ">";
            open.push_back(T.Name);
        }
    });
    while (!open.empty()) {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    if (Findings) *Findings = found;
    return out;
}

} // namespace vrln
