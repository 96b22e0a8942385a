// Byte-text helpers that the readers and writers of the program's text formats share: ASCII case
// folding, trimming of control characters and spaces, hex digit values and replacing every
// occurrence of a piece of text. Bytes of 0x80 and above are left as they are.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vrln {

constexpr char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = LowerAscii(c);
    return r;
}

// Equal without regard to ASCII case.
inline bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Ordering without regard to ASCII case (Windows' file listing order for ASCII names); names that
// differ only in case keep a stable byte order.
inline bool LessTextAscii(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const char x = LowerAscii(a[i]), y = LowerAscii(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// Without the characters up to 0x20 (controls and space) at both ends.
constexpr std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

inline std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

// The value of a hex digit in either case (0 to 15); -1 for any other byte.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every occurrence of From becomes To, left to right, without rescanning the inserted text. An
// empty From changes nothing.
inline void ReplaceAll(std::string& Text, std::string_view From, std::string_view To) {
    if (From.empty()) return;
    size_t pos = Text.find(From);
    if (pos == std::string::npos) return;
    std::string result;
    result.reserve(Text.size());
    size_t start = 0;
    while (pos != std::string::npos) {
        result.append(Text, start, pos - start);
        result.append(To);
        start = pos + From.size();
        pos = Text.find(From, start);
    }
    result.append(Text, start, std::string::npos);
    Text = std::move(result);
}

} // namespace vrln
