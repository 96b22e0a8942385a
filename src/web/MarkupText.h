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

// A caption as element content. Captions may hold HTML markup on purpose, so only ampersands,
// line breaks and (with KeepSpaces) the spacing are rewritten.
std::string CaptionHtml(std::string_view Caption, bool KeepSpaces);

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
