// The template language of the style sheet: placeholders and conditional lines.
#include "web/StyleSheetTemplate.h"

namespace vrln {

std::string Placeholder(std::string_view Name) {
    return "{@" + std::string(Name) + "}";
}

std::string ConditionMarker(std::string_view Name) {
    return "{$if-" + std::string(Name) + "}";
}

void RemoveLinesWith(std::string& Text, std::string_view Token) {
    // An empty token would match at every position, and the loop below would never end.
    if (Token.empty()) return;
    size_t searchFrom = 0;
    for (size_t pos = Text.find(Token); pos != std::string::npos; pos = Text.find(Token, searchFrom)) {
        // The line runs from just after the CR LF before it up to the next CR (or the end).
        size_t lineEnd = Text.find('\r', pos + Token.size());
        if (lineEnd == std::string::npos) lineEnd = Text.size();
        size_t cut = 0;
        if (pos > 0) {
            // The cut starts at the CR of the break before the line, so the line leaves with its
            // CR LF. In "a\r\nX\r\nb" with token "X", pos 3 gives lineEnd 4 and previous 1, and
            // erasing bytes 1 to 3 leaves "a\r\nb".
            const size_t previous = Text.rfind("\r\n", pos - 1);
            if (previous != std::string::npos && previous + 2 <= pos) cut = previous;
        }
        Text.erase(cut, lineEnd - cut);
        // Everything after the erased span moved back to cut, so the next search starts there.
        searchFrom = cut;
    }
}

void ApplyCondition(std::string& Text, std::string_view Name, bool Holds) {
    const std::string marker = ConditionMarker(Name);
    if (Holds)
        ReplaceAll(Text, marker, "");
    else
        RemoveLinesWith(Text, marker);
}

void ApplyConditionalPlaceholder(std::string& Text, std::string_view Name, bool Holds,
                                 std::string_view Value) {
    const std::string token = Placeholder(Name);
    if (Holds)
        ReplaceAll(Text, token, Value);
    else
        RemoveLinesWith(Text, token);
}

std::string NormalizeLineBreaks(std::string_view Text) {
    std::string r;
    r.reserve(Text.size() + Text.size() / 32);
    for (size_t i = 0; i < Text.size(); ++i) {
        // Only a LF with no CR before it gains one: "a\nb\r\nc" becomes "a\r\nb\r\nc", and a lone
        // CR stays as it is.
        if (Text[i] == '\n' && (i == 0 || Text[i - 1] != '\r')) r.push_back('\r');
        r.push_back(Text[i]);
    }
    return r;
}

} // namespace vrln
