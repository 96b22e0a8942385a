// Text decoding with encoding detection, Windows-1252, and reading text files.
#include "base/TextCodec.h"

#include "base/FileIO.h"
#include "base/Utf16.h"

#include <array>

namespace vrln {

namespace {

// Windows-1252 0x80..0x9F; the five unassigned bytes keep their C1 control value.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEBom = "\xFF\xFE";
constexpr std::string_view Utf16BEBom = "\xFE\xFF";

// Each pair of bytes makes one code unit. Surrogate pairs are left for Utf16ToUtf8 to join, and it
// turns a lone surrogate into U+FFFD.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0'); // an odd last byte is ignored
    for (size_t i = 0; i < units.size(); ++i) {
        const auto b0 = static_cast<uint8_t>(bytes[2 * i]);
        const auto b1 = static_cast<uint8_t>(bytes[2 * i + 1]);
        // For the little-endian bytes 41 00, b0 = 0x41 and b1 = 0x00, so the unit is (0x00 << 8) |
        // 0x41 = 0x0041; big-endian puts b0 in the high byte instead.
        units[i] = static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    }
    return Utf16ToUtf8(units);
}

// The byte order mark always comes first. Utf8ToUtf16 has already split characters above U+FFFF
// into two surrogate units, and each unit is written as two bytes.
std::string EncodeUtf16(std::string_view text, bool bigEndian) {
    const std::u16string units = Utf8ToUtf16(text);
    std::string out(bigEndian ? Utf16BEBom : Utf16LEBom);
    // Two bytes for the mark plus two per code unit, so the loop never reallocates.
    out.reserve(2 + units.size() * 2);
    for (char16_t u : units) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

// Works byte by byte: a two-byte UTF-8 character becomes two "?".
std::string DecodeAscii(std::string_view bytes) {
    std::string out(bytes);
    for (char& ch : out)
        if (static_cast<uint8_t>(ch) >= 0x80) ch = '?';
    return out;
}

// Works per decoded code point, not per byte: "é" is two UTF-8 bytes but becomes a single "?".
std::string EncodeAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = DecodeUtf8Char(text, pos);
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

std::string_view WithoutPrefix(std::string_view bytes, std::string_view prefix) {
    return bytes.starts_with(prefix) ? bytes.substr(prefix.size()) : bytes;
}

// A page that declares itself UTF-8 in a meta element, with or without quotes around the value.
bool DeclaresUtf8(std::string_view bytes) {
    // Both tests are exact substring searches: "charset=Utf-8", or a space around "=", is not
    // recognised.
    if (bytes.find("<meta") == std::string_view::npos) return false;
    for (std::string_view marker : {"charset=utf-8", "charset=UTF-8", "charset=\"utf-8", "charset=\"UTF-8"})
        if (bytes.find(marker) != std::string_view::npos) return true;
    return false;
}

} // namespace

// "café" in UTF-8 has the pair (C3, A9): one valid pair and no invalid ones, so true. In
// Windows-1252 it ends in a lone E9 with no following byte, so valid stays 0 and the result is
// false. Pure ASCII also gives false, which is harmless because Windows-1252 decodes ASCII
// identically.
bool LooksLikeUtf8(std::string_view bytes) {
    size_t valid = 0, invalid = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        const auto a = static_cast<uint8_t>(bytes[i]);
        const auto b = static_cast<uint8_t>(bytes[i + 1]);
        if (b >= 0x80 && b <= 0xBF) {
            if (a >= 0xC0)
                ++valid;
            else if (a < 0x80)
                ++invalid;
        } else if (a >= 0xC0) {
            ++invalid;
        }
    }
    return valid > 0 && invalid <= valid;
}

std::string DecodeWindows1252(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 upward take two or three UTF-8 bytes each, so output can outgrow the input.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            AppendUtf8(out, Windows1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

namespace {

// The code page's byte for c, or -1 when it has none.
int Windows1252Byte(char32_t c) {
    // Below 0x80 and 0xA0..0xFF map to the same byte value; only the 32 table entries need the
    // linear search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < Windows1252High.size(); ++i)
        if (Windows1252High[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

std::string EncodeWindows1252As(std::string_view text, bool references) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = DecodeUtf8Char(text, pos);
        const int byte = Windows1252Byte(c);
        if (byte >= 0)
            out += static_cast<char>(byte);
        else if (references && c > 0x9F)
            out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
        else
            out += '?';
    }
    return out;
}

} // namespace

std::string EncodeWindows1252(std::string_view text) {
    return EncodeWindows1252As(text, false);
}

std::string EncodeWindows1252Html(std::string_view text) {
    return EncodeWindows1252As(text, true);
}

// teUtf8 and teUtf8Bom decode alike: a leading mark is dropped if present and not required.
// teAscii, and any value outside the enum, reach DecodeAscii after the switch.
std::string DecodeTextAs(std::string_view bytes, TTextEncoding encoding) {
    switch (encoding) {
    case teAnsi:
        return DecodeWindows1252(bytes);
    case teUtf8:
    case teUtf8Bom:
        return SanitizeUtf8(WithoutPrefix(bytes, Utf8Bom));
    case teUtf16LE:
        return DecodeUtf16(WithoutPrefix(bytes, Utf16LEBom), false);
    case teUtf16BE:
        return DecodeUtf16(WithoutPrefix(bytes, Utf16BEBom), true);
    case teAscii:
        break;
    }
    return DecodeAscii(bytes);
}

// As in DecodeTextAs, teAscii and unknown values fall through to EncodeAscii.
std::string EncodeTextBytes(std::string_view text, TTextEncoding encoding) {
    switch (encoding) {
    case teAnsi:
        return EncodeWindows1252(text);
    case teUtf8:
        return SanitizeUtf8(text);
    case teUtf8Bom:
        return std::string(Utf8Bom) + SanitizeUtf8(text);
    case teUtf16LE:
        return EncodeUtf16(text, false);
    case teUtf16BE:
        return EncodeUtf16(text, true);
    case teAscii:
        break;
    }
    return EncodeAscii(text);
}

std::string DecodeTextBytes(std::string_view bytes, TTextEncoding& encoding) {
    // The marks are tested before the UTF-8 guess, so a file with a mark never depends on
    // LooksLikeUtf8.
    if (bytes.starts_with(Utf16LEBom))
        encoding = teUtf16LE;
    else if (bytes.starts_with(Utf16BEBom))
        encoding = teUtf16BE;
    else if (bytes.starts_with(Utf8Bom))
        encoding = teUtf8Bom;
    else if (LooksLikeUtf8(bytes) || DeclaresUtf8(bytes))
        encoding = teUtf8; // the declaration overrides the guess that would have chosen the code page
    else
        encoding = teAnsi;
    return DecodeTextAs(bytes, encoding);
}

std::string ReadTextFile(const std::filesystem::path& name, TTextEncoding& encoding, bool detect) {
    const std::string bytes = ReadFileBytes(name, MaxTextFileSize);
    // Without detect, encoding is only read, and the caller's value is left as it was.
    return detect ? DecodeTextBytes(bytes, encoding) : DecodeTextAs(bytes, encoding);
}

} // namespace vrln
