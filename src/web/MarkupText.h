// Text escaping for generated web code: the one place where captions, links, hints and names are
// made safe for the spot they land in (element content, attribute values, script strings; CSS
// strings and url() values are StyleSheetValues.h's). Every function works on UTF-8 text and
// replaces left to right without rescanning.
#pragma once

#include <string>
#include <string_view>

namespace vrln {

// "&" -> "&amp;".
std::string EscapeAmpersands(std::string_view s);
// CR LF -> "<br />" (element content only).
std::string EscapeLineBreaks(std::string_view s);
// Every space at the start and at the end -> "&nbsp;", then every pair of adjacent spaces inside ->
// "&nbsp;&nbsp;", so that a browser keeps the spacing the designer typed.
std::string EscapeSpaces(std::string_view s);

// A caption as element content. Captions may hold HTML markup on purpose, but only formatting
// is kept (see SafeCaptionMarkup); ampersands, line breaks and (with KeepSpaces) the spacing are
// rewritten as well.
std::string CaptionHtml(std::string_view Caption, bool KeepSpaces);

// What the caption markup would have held beyond formatting.
struct TCaptionFindings {
    bool Script = false;  // a script-bearing element, an event handler, a javascript: or data: URL
    bool Removed = false; // any element or attribute left out, script-bearing or not
};

// The caption's markup reduced to formatting: the inline elements of an allow-list (b, i, span,
// br, font, img, ...) with their harmless attributes; every other tag is left out (the content of
// script, style and the like with it), style values that could load or run something and URLs
// other than http, https or relative ones are dropped, end tags without their start tag are
// dropped and every element still open at the end is closed, so the result can never end the
// link or the list around it. Text keeps its characters; "&" becomes "&amp;" and a "<" that
// starts no tag "&lt;". Findings (optional) tells what was left out.
std::string SafeCaptionMarkup(std::string_view Caption, TCaptionFindings* Findings = nullptr);

// The name a screen reader gives an entry: the caption's text as the browser shows it, line
// breaks as spaces, trimmed; the hint when the caption shows no text (an image, or nothing).
std::string AccessibleName(std::string_view Caption, std::string_view Hint);

// Whether a link runs script when followed (a javascript:, vbscript: or data: URL).
bool IsScriptLink(std::string_view Link);

// A value for a double- or single-quoted attribute: & < > " ' become character references, and
// CR LF, a lone CR and a lone LF become "&#13;&#10;", "&#13;" and "&#10;", so that the value can
// neither end its attribute nor start another and its line breaks survive as line breaks.
std::string AttributeValue(std::string_view s);

// The inside of a double-quoted JavaScript (and JSON) string: backslash, double quote, CR, LF,
// the other control characters, U+2028, U+2029 are escaped, and "</" becomes "<\/" so that the
// text can never close a script element.
std::string ScriptString(std::string_view s);

// "file://" and an absolute local path with every byte but letters, digits, "-._~" and "/"
// percent-encoded, so that the address means that file wherever it lands (attribute, url(),
// script string) whatever characters the path holds.
std::string FileUrl(std::string_view AbsolutePath);

} // namespace vrln
