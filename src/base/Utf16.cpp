// UTF-8 decoding and encoding with replacement of ill-formed input, and UTF-16 conversion.
#include "base/Utf16.h"

#include <cstdint>

namespace vrln {

namespace {

bool IsContinuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

// Lead bytes 0x80..0xC1 and 0xF5..0xFF fall to the final branch. They are rejected alone,
// consuming one byte.
char32_t DecodeUtf8Char(std::string_view text, size_t& pos) {
    const size_t n = text.size();
    const uint8_t b0 = static_cast<uint8_t>(text[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // Length of the sequence and the allowed range of its second byte; the narrower ranges rule
    // out overlong forms, surrogates and values above U+10FFFF.
    size_t length;
    uint8_t lo = 0x80, hi = 0xBF;
    char32_t c;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
        // E0 80 would be an overlong form. Its second byte 80 is below lo = A0, so the loop stops
        // at i = 1, pos advances one byte and U+FFFD is returned.
        if (b0 == 0xE0) lo = 0xA0;
        // ED A0 (a surrogate) fails because A0 is above hi = 9F.
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++pos;
        return ReplacementChar;
    }
    size_t i = 1;
    for (; i < length; ++i) {
        // A truncated sequence such as E2 82 at the end of text stops at i = 2. Both bytes are
        // consumed as one U+FFFD.
        if (pos + i >= n) break;
        const uint8_t b = static_cast<uint8_t>(text[pos + i]);
        if (i == 1 ? (b < lo || b > hi) : !IsContinuation(b)) break;
        c = (c << 6) | (b & 0x3F);
    }
    // Only the bytes that fit a valid prefix are consumed, so the offending byte starts the next
    // decode.
    pos += i;
    return i == length ? c : ReplacementChar;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Clamping here means no caller can emit surrogates or out-of-range values as UTF-8.
    if (IsSurrogate(c) || c > 0x10FFFF) c = ReplacementChar;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        if (DecodeUtf8Char(text, pos) == ReplacementChar) {
            // A genuine U+FFFD in the text is three bytes EF BF BD; anything else was ill-formed.
            if (text.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
        }
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text) {
    // Valid text is copied unchanged, skipping the decode and re-encode.
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t pos = 0;
    while (pos < text.size())
        AppendUtf8(out, DecodeUtf8Char(text, pos));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = DecodeUtf8Char(text, pos);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // For U+1F600, v = 0xF600, giving the units 0xD800 | 0x3D = D83D and 0xDC00 | 0x200 =
            // DE00.
            const char32_t v = c - 0x10000;
            out += static_cast<char16_t>(0xD800 | (v >> 10));
            out += static_cast<char16_t>(0xDC00 | (v & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 2 + 1);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t u = text[i];
        // A high surrogate followed by anything but a low one goes to the else branch alone. The
        // next unit is then examined by itself.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u); // a lone surrogate becomes U+FFFD here
        }
    }
    return out;
}

} // namespace vrln
