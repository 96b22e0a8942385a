// The style sheet template language. A placeholder is "{@" + name + "}", a conditional marker is
// "{$if-" + name + "}"; both are matched case-sensitively. Lines are separated by CR LF. A marker
// makes its whole line conditional: when the condition holds the marker text goes, otherwise the
// line goes. Replacement text is never rescanned.
#pragma once

#include "base/AsciiText.h"

#include <string>
#include <string_view>

namespace vrln {

// "{@" + Name + "}" and "{$if-" + Name + "}".
std::string Placeholder(std::string_view Name);
std::string ConditionMarker(std::string_view Name);

// Removes every line that contains Token, each together with the CR LF in front of it. On the first
// line the text up to (not including) the line's CR goes and the following CR LF stays; on a last
// line without a line break the text from the preceding CR to the end goes.
void RemoveLinesWith(std::string& Text, std::string_view Token);

// A condition marker: removed when Holds, its lines removed otherwise.
void ApplyCondition(std::string& Text, std::string_view Name, bool Holds);

// A placeholder that is itself a condition: replaced by Value when Holds, its lines removed otherwise.
void ApplyConditionalPlaceholder(std::string& Text, std::string_view Name, bool Holds,
                                 std::string_view Value);

// A plain placeholder.
inline void ApplyPlaceholder(std::string& Text, std::string_view Name, std::string_view Value) {
    ReplaceAll(Text, Placeholder(Name), Value);
}

// Gives every lone LF a CR in front of it, so a template saved with Unix line breaks still has
// lines that the marker rules can remove one by one.
std::string NormalizeLineBreaks(std::string_view Text);

} // namespace vrln
