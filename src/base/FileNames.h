// File-name checks and identifiers made from captions, for the names of generated files and
// page elements.
#pragma once

#include <string>
#include <string_view>

namespace vrln {

// True when the text contains any of \ / : * ? " < > |.
bool HasInvalidFileNameChars(std::string_view text);

// ASCII letters and digits in lower case; every run of other bytes (a UTF-8 character counts as
// other) becomes one "_", except at the start. When longer than maxLength, the excess is cut out
// of the middle. A negative maxLength counts as 0.
std::string MakeIdentifier(std::string_view text, int maxLength);

} // namespace vrln
