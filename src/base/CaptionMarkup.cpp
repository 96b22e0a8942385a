// Reading caption markup into text runs and tags.
#include "base/CaptionMarkup.h"

#include "base/AsciiText.h"
#include "base/Utf16.h"

#include <array>

namespace vrln {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The HTML tag whitespace set: space, tab, LF, CR and FF, but not vertical tab.
bool IsTagSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Reads the attributes of a start tag from s[at] up to its ">"; answers the position after the
// ">", or npos when the tag never closes.
size_t ReadAttributes(std::string_view s, size_t at, TCaptionToken& T) {
    // Each pass skips spaces and then reads one of three things: ">", "/", or an attribute name
    // with an optional value.
    while (at < s.size()) {
        while (at < s.size() && IsTagSpace(s[at]))
            ++at;
        if (at >= s.size()) break;
        if (s[at] == '>') return at + 1;
        if (s[at] == '/') {
            // Only a slash directly before ">" marks the tag self-closing, and a later slash
            // overwrites the flag.
            T.SelfClosing = at + 1 < s.size() && s[at + 1] == '>';
            ++at;
            continue;
        }
        const size_t nameStart = at;
        while (at < s.size() && !IsTagSpace(s[at]) && s[at] != '>' && s[at] != '/' && s[at] != '=')
            ++at;
        // Spaces, ">" and "/" are handled above, so an empty name here means the byte is "="; it
        // is stepped over as the name "=", which the check at the end of the pass drops.
        if (at == nameStart) ++at; // a stray "=" starts no name
        std::string name = LowerAscii(s.substr(nameStart, at - nameStart));
        while (at < s.size() && IsTagSpace(s[at]))
            ++at;
        std::string value;
        if (at < s.size() && s[at] == '=') {
            ++at;
            while (at < s.size() && IsTagSpace(s[at]))
                ++at;
            if (at < s.size() && (s[at] == '"' || s[at] == '\'')) {
                // A quoted value runs to the same quote character; if that quote never comes, the
                // whole tag counts as unclosed and its "<" falls back to text.
                const size_t end = s.find(s[at], at + 1);
                if (end == std::string_view::npos) return std::string_view::npos;
                value = DecodeCharacterReferences(s.substr(at + 1, end - at - 1));
                at = end + 1;
            } else {
                const size_t valueStart = at;
                // An unquoted value ends only at a space or ">", so in <a href=x/> the value is
                // "x/" and SelfClosing stays false.
                while (at < s.size() && !IsTagSpace(s[at]) && s[at] != '>')
                    ++at;
                value = DecodeCharacterReferences(s.substr(valueStart, at - valueStart));
            }
        }
        // An attribute written without "=" is kept with an empty value, and repeated names are all
        // kept in order.
        if (!name.empty() && name != "=") T.Attributes.emplace_back(std::move(name), std::move(value));
    }
    return std::string_view::npos;
}

// The end of the element Name's hidden content: the position of its end tag, or the end of s.
size_t HiddenContentEnd(std::string_view s, size_t from, std::string_view Name) {
    // The name must be followed by the end of the text, a space, ">" or "/", so "</scripts>" does
    // not end "script"; the position of "<" is returned so the end tag is scanned as a token.
    for (size_t at = s.find("</", from); at != std::string_view::npos; at = s.find("</", at + 2)) {
        const std::string_view rest = s.substr(at + 2);
        if (rest.size() >= Name.size() && SameTextAscii(rest.substr(0, Name.size()), Name) &&
            (rest.size() == Name.size() || IsTagSpace(rest[Name.size()]) || rest[Name.size()] == '>' ||
             rest[Name.size()] == '/'))
            return at;
    }
    // With no end tag, the rest of the caption is hidden content and is never handed to Visit.
    return s.size();
}

} // namespace

bool IsCaptionHiddenContentElement(std::string_view Name) {
    // Names are compared exactly, and the scanner passes names already in lower case; a mixed-case
    // name from another caller does not match.
    static constexpr std::array<std::string_view, 16> Hidden = {
        "script", "style", "iframe", "object", "embed",   "template", "noscript", "textarea",
        "title",  "xmp",   "svg",    "math",   "noembed", "noframes", "select",   "plaintext"};
    for (std::string_view h : Hidden)
        if (Name == h) return true;
    return false;
}

std::string DecodeCharacterReferences(std::string_view s) {
    static constexpr std::array<std::pair<std::string_view, char32_t>, 6> Named = {
        {{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}}};
    std::string out;
    out.reserve(s.size());
    for (size_t k = 0; k < s.size(); ++k) {
        if (s[k] != '&') {
            out += s[k];
            continue;
        }
        const size_t semi = s.find(';', k);
        // The ";" must lie within 12 bytes of the "&", and a reference without ";" is never
        // decoded: only "&" is copied and the scan resumes at the next byte.
        if (semi == std::string_view::npos || semi - k > 12) {
            out += '&';
            continue;
        }
        const std::string_view body = s.substr(k + 1, semi - k - 1);
        char32_t c = 0;
        bool known = false;
        // "&#;" has the one-byte body "#" and goes to the named branch, where it matches nothing;
        // "&#x;" fails the length check on the next line; both stay as written.
        if (body.size() > 1 && body[0] == '#') {
            const bool hex = body[1] == 'x' || body[1] == 'X';
            known = body.size() > (hex ? 2u : 1u);
            for (char d : body.substr(hex ? 2 : 1)) {
                const int v = hex ? HexDigitValue(d) : (d >= '0' && d <= '9' ? d - '0' : -1);
                // Checking c before each digit is added keeps the running value from overflowing
                // char32_t within the 12-byte limit.
                if (v < 0 || c > 0x10FFFF) known = false;
                if (!known) break;
                // For "&#x41;", the digits 4 and 1 give 4 times 16 plus 1, which is 65, so "A" is
                // appended.
                c = c * (hex ? 16 : 10) + char32_t(v);
            }
            // What a browser puts for a reference to nothing or to a surrogate.
            if (known && (c == 0 || c > 0x10FFFF || IsSurrogate(c))) c = 0xFFFD;
        } else {
            // Named references match case-sensitively, so "&AMP;" stays as written.
            for (const auto& [name, value] : Named)
                if (body == name) {
                    c = value;
                    known = true;
                }
        }
        if (!known) {
            out += '&';
            continue;
        }
        AppendUtf8(out, c);
        // The loop's increment then moves past the ";".
        k = semi;
    }
    return out;
}

void ScanCaptionMarkup(std::string_view s, const std::function<void(const TCaptionToken&)>& Visit) {
    size_t textStart = 0, at = 0;
    // Hands the text between textStart and end to Visit as a ctText token that has only Raw set.
    auto flushText = [&](size_t end) {
        if (end > textStart) {
            TCaptionToken T;
            T.Raw = s.substr(textStart, end - textStart);
            Visit(T);
        }
    };
    while ((at = s.find('<', at)) != std::string_view::npos) {
        const size_t start = at;
        TCaptionToken T;
        size_t end = std::string_view::npos;
        // A comment that is never closed runs to the end of the caption.
        if (s.substr(at, 4) == "<!--") {
            const size_t close = s.find("-->", at + 4);
            end = close == std::string_view::npos ? s.size() : close + 3;
            T.Kind = TCaptionToken::ctComment;
        } else if (at + 1 < s.size() && (s[at + 1] == '!' || s[at + 1] == '?')) {
            const size_t close = s.find('>', at);
            end = close == std::string_view::npos ? s.size() : close + 1;
            T.Kind = TCaptionToken::ctComment;
        } else {
            const bool closing = at + 1 < s.size() && s[at + 1] == '/';
            const size_t nameStart = at + (closing ? 2 : 1);
            // Only an ASCII letter after "<" or "</" starts a tag, so "< b" and "<3" leave end at
            // npos and stay text.
            if (nameStart < s.size() && IsAsciiLetter(s[nameStart])) {
                size_t nameEnd = nameStart;
                while (nameEnd < s.size() && !IsTagSpace(s[nameEnd]) && s[nameEnd] != '>' &&
                       s[nameEnd] != '/')
                    ++nameEnd;
                T.Kind = closing ? TCaptionToken::ctEndTag : TCaptionToken::ctStartTag;
                T.Name = LowerAscii(s.substr(nameStart, nameEnd - nameStart));
                if (closing) {
                    const size_t close = s.find('>', nameEnd);
                    // End tags are not read for attributes: everything up to the next ">" belongs
                    // to the token, and an end tag with no ">" becomes text.
                    end = close == std::string_view::npos ? close : close + 1;
                } else {
                    end = ReadAttributes(s, nameEnd, T);
                }
            }
        }
        if (end == std::string_view::npos) {
            // Moving past only this "<" lets a later "<" still start a tag; textStart is not
            // changed, so the "<" joins the next text run.
            ++at; // not markup: the "<" is text
            continue;
        }
        flushText(start);
        T.Raw = s.substr(start, end - start);
        Visit(T);
        at = textStart = end;
        // A self-closing hidden element such as "<svg/>" has no content to skip.
        if (T.Kind == TCaptionToken::ctStartTag && !T.SelfClosing && IsCaptionHiddenContentElement(T.Name)) {
            // Everything up to the element's end tag is its content, never markup of the caption.
            at = textStart = HiddenContentEnd(s, end, T.Name);
        }
    }
    // Delivers the text after the last token, or the whole caption when it holds no markup.
    flushText(s.size());
}

std::string CaptionDisplayText(std::string_view Caption) {
    std::string out;
    ScanCaptionMarkup(Caption, [&](const TCaptionToken& T) {
        // Text runs keep character references as written, because the scanner does not decode
        // them.
        if (T.Kind == TCaptionToken::ctText) {
            for (size_t k = 0; k < T.Raw.size(); ++k) {
                // A CR directly before an LF is dropped, so CR LF becomes LF; a lone CR is kept.
                if (T.Raw[k] == '\r' && k + 1 < T.Raw.size() && T.Raw[k + 1] == '\n') continue;
                out += T.Raw[k];
            }
        } else if (T.Kind == TCaptionToken::ctStartTag && T.Name == "br") {
            out += '\n';
        }
    });
    return out;
}

} // namespace vrln
