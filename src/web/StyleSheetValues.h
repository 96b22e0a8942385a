// CSS value text written by the style sheet pass on top of the styled box's value operations:
// whole numbers and pixel lengths, quoted url() values, font-family lists that always end with a
// generic family, gradients in the standard syntax, and SVG text made fit for a data: URL.
#pragma once

#include "render/CSSBlockStyle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vrln {

// A whole number as CSS writes it ("-3"), and the same as a length in pixels ("-3px", also "0px").
std::string Num(int32_t Value);
std::string Px(int32_t Value);

// The inside of a quoted CSS string: a backslash, both quotes, "<" and every control character
// become CSS escapes ("\27 "), so the text can end neither the string, nor the rule, nor a
// surrounding style element, whichever quote encloses it.
std::string CssString(std::string_view Text);

// "url('" + CssString (Address) + "')".
std::string CssUrl(std::string_view Address);

// The font-family list of the styled box's FontFamilyProp, made safe and complete: a name that is
// not a plain identifier is quoted and escaped, and the list always ends with a generic family
// ("sans-serif" is appended when its last entry is not one).
std::string CssFontFamily(const std::string& FontNamesList);

// A fill as "linear-gradient(to bottom, …)" or "linear-gradient(to right, …)", the syntax browsers
// accept without a prefix; the stops are those of FillStyleProp. Empty for no fill.
std::string StandardGradient(const TFillSettings& Fill);

// Percent-encodes SVG text for "data:image/svg+xml;charset=utf-8,": printable ASCII stays except
// * < > # % " ' { } | \ ^ [ ] and the backquote; a "%" that starts a valid escape stays with its two
// digits; everything else becomes "%XX" per UTF-8 byte.
std::string EncodeSvgForDataUrl(std::string_view Svg);

} // namespace vrln
