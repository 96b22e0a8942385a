// UTF-8 and UTF-16 conversion: the one place the program turns text into UTF-16 code units (for
// algorithms that count them) and back, plus the code point helpers the text decoders share.
//
// Invalid UTF-8 never passes through: each maximal ill-formed subsequence becomes one U+FFFD, and
// unpaired surrogates in UTF-16 become U+FFFD as well, so every result is well-formed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vrln {

constexpr char32_t ReplacementChar = 0xFFFD;

// A UTF-16 surrogate code unit (D800 to DFFF), which is no character of its own.
constexpr bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes the code point starting at pos and advances pos past it (at least one byte). Ill-formed
// input gives ReplacementChar and skips the longest prefix that could have started a valid
// sequence. pos must be below text.size().
char32_t DecodeUtf8Char(std::string_view text, size_t& pos);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// The text with every ill-formed sequence replaced by U+FFFD (unchanged when already valid).
std::string SanitizeUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace vrln
