// Base32 text for binary data stored inside documents (RFC 4648 alphabet, no padding written).
#pragma once

#include <string>
#include <string_view>

namespace vrln {

// ceil(8 n / 5) characters, five bits each, most significant first; the last group is filled
// with zero bits on the right. No "=" padding and no line breaks.
std::string Base32Encode(std::string_view bytes);

// Skips carriage returns and line feeds and ends at the first other character outside the
// alphabet (including "="); a byte is emitted whenever eight bits have gathered and leftover
// bits are dropped. Lower-case letters are outside the alphabet.
std::string Base32Decode(std::string_view text);

} // namespace vrln
