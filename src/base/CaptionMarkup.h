// Captions may hold HTML markup (bold words, line breaks, spans). This reads a caption into text
// runs and tags the way a browser's tokenizer would, so that the web output can keep only the
// formatting it allows and the canvas can show the text a browser shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vrln {

struct TCaptionToken {
    enum TKind { ctText, ctStartTag, ctEndTag, ctComment };
    TKind Kind = ctText;
    std::string_view Raw; // the token as it stands in the caption
    std::string Name;     // tag name in lower case
    // Attribute names in lower case, values with their character references decoded.
    std::vector<std::pair<std::string, std::string>> Attributes;
    bool SelfClosing = false;
};

// Calls Visit for each token in order. A "<" that does not start a tag, comment or declaration
// (or a tag never closed by ">") is part of a text run. Text runs are given as written: "&" in a
// caption is a plain ampersand, since the export writes it as "&amp;".
void ScanCaptionMarkup(std::string_view Caption, const std::function<void(const TCaptionToken&)>& Visit);

// Elements whose content a browser never shows as text (script, style, and the like): a caption
// keeps none of what stands between their start and end tags.
bool IsCaptionHiddenContentElement(std::string_view Name);

// The text a browser shows for a caption: tags and comments left out, the content of hidden
// elements left out, "<br>" and CR LF as a line break (LF).
std::string CaptionDisplayText(std::string_view Caption);

// Decodes the character references of an attribute value: decimal and hexadecimal numeric ones and
// the named ones &amp; &lt; &gt; &quot; &apos; &nbsp;. Others stay as written.
std::string DecodeCharacterReferences(std::string_view s);

} // namespace vrln
