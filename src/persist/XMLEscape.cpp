// Value text of the XML dialect: byte-text and text escaping, unescaping (CDATA, "&#x" escapes,
// trimming), whole numbers and the comma text of string lists.
#include "base/AsciiText.h"
#include "base/Utf16.h"
#include "persist/XMLWorks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace vrln {

namespace {

const char HexDigits[] = "0123456789ABCDEF";

void AppendHexEscape(std::string& Out, uint32_t Unit, int Digits) {
    Out += "&#x";
    for (int Shift = (Digits - 1) * 4; Shift >= 0; Shift -= 4)
        Out += HexDigits[(Unit >> Shift) & 15];
    Out += ';';
}

// The general-category classes of the basic plane that escaping tells apart: letters, decimal
// digits and punctuation (ccWord), and separators (ccSeparator).
enum TCharacterClass : uint8_t { ccWord, ccSeparator };
struct TCharacterRange {
    uint16_t First, Last;
    TCharacterClass Class;
};
constexpr TCharacterRange CharacterClasses[] = {
#include "persist/CharacterClasses.inc"
};

// Which UTF-16 code units text escaping writes unchanged, one bit per unit, computed once from the
// character classes.
class TPlainUnits {
  public:
    TPlainUnits() {
        for (const TCharacterRange& r : CharacterClasses)
            for (uint32_t c = r.First; c <= r.Last; ++c)
                if (Decide(c, r.Class)) FBits[c >> 3] |= static_cast<uint8_t>(1u << (c & 7));
        // In the Latin-1 range white space is a fixed set (controls included, so tabs and line
        // breaks stay raw).
        for (uint32_t c : {0x09u, 0x0Au, 0x0Bu, 0x0Cu, 0x0Du, 0x20u, 0x85u, 0xA0u})
            FBits[c >> 3] |= static_cast<uint8_t>(1u << (c & 7));
    }
    bool IsPlain(uint32_t c) const { return (FBits[c >> 3] >> (c & 7)) & 1; }

  private:
    static bool Decide(uint32_t c, TCharacterClass Class) {
        if (c == '&') return false;
        return Class == ccWord || c > 0xFF; // separators count from U+0100 on
    }

    std::array<uint8_t, 0x10000 / 8> FBits{};
};

const TPlainUnits& PlainUnits() {
    static const TPlainUnits Table;
    return Table;
}

bool IsByteTextPlain(unsigned char c) {
    return c == ' ' || c == '!' || (c >= ',' && c <= ';') || c == '=' || (c >= 'A' && c <= ']') || c == '_' ||
           (c >= 'a' && c <= 'z');
}

[[noreturn]] void ThrowBadReference(std::string_view Reference) {
    throw EXMLConvertError("'" + SanitizeUtf8(Reference) + "' is not a valid character reference");
}

// The reference "&#x" hex ";" starting at Pos: its value, with Pos moved past the ";". Up to six
// digits (the largest character is 10FFFF); anything else starting with "&#x" is refused.
char32_t ReadReference(std::string_view Text, size_t& Pos) {
    const size_t Start = Pos;
    size_t p = Pos + 3;
    char32_t Value = 0;
    while (p < Text.size() && p - (Start + 3) < 7 && HexDigitValue(Text[p]) >= 0)
        Value = Value * 16 + static_cast<char32_t>(HexDigitValue(Text[p++]));
    const size_t Digits = p - (Start + 3);
    if (Digits == 0 || Digits > 6 || p >= Text.size() || Text[p] != ';' || Value > 0x10FFFF) {
        // The message shows the reference through its ";" when one follows closely.
        const size_t Semicolon = Text.find(';', Start);
        const size_t End = Semicolon - Start < 16 ? Semicolon + 1 : std::min(p + 1, Text.size());
        ThrowBadReference(Text.substr(Start, End - Start));
    }
    Pos = p + 1;
    return Value;
}

// Decodes every "&#x" hex ";" reference of Text, left to right; decoded characters are not scanned
// again. Text escaping writes a character outside the basic plane as one reference per half of its
// surrogate pair, so a high half followed at once by a low half is one character; a lone half is
// refused. In byte text a value up to FF is the byte itself (escaped UTF-8 bytes come back as the
// text they were); larger values are characters.
std::string DecodeReferences(std::string_view Text, bool Wide) {
    std::string Out;
    Out.reserve(Text.size());
    size_t Pos = 0;
    while (Pos < Text.size()) {
        if (Text.compare(Pos, 3, "&#x") != 0) {
            Out += Text[Pos++];
            continue;
        }
        const size_t Start = Pos;
        char32_t c = ReadReference(Text, Pos);
        if (c >= 0xD800 && c <= 0xDBFF && Text.compare(Pos, 3, "&#x") == 0) {
            size_t Next = Pos;
            const char32_t Low = ReadReference(Text, Next);
            if (Low >= 0xDC00 && Low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (Low - 0xDC00);
                Pos = Next;
            }
        }
        if (IsSurrogate(c)) ThrowBadReference(Text.substr(Start, Pos - Start));
        if (!Wide && c <= 0xFF)
            Out += static_cast<char>(c);
        else
            AppendUtf8(Out, c);
    }
    return SanitizeUtf8(Out);
}

} // namespace

std::string EscapeByteText(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (char ch : Text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsByteTextPlain(c))
            Out += ch;
        else
            AppendHexEscape(Out, c, 2);
    }
    return Out;
}

std::string EscapeText(std::string_view Utf8) {
    const TPlainUnits& Plain = PlainUnits();
    std::string Out;
    Out.reserve(Utf8.size() + Utf8.size() / 8);
    size_t Pos = 0;
    while (Pos < Utf8.size()) {
        const size_t Start = Pos;
        const char32_t c = DecodeUtf8Char(Utf8, Pos);
        if (c > 0xFFFF) {
            // One escape per half of the surrogate pair.
            const char32_t v = c - 0x10000;
            AppendHexEscape(Out, 0xD800 + (v >> 10), 4);
            AppendHexEscape(Out, 0xDC00 + (v & 0x3FF), 4);
        } else if (Plain.IsPlain(c)) {
            // Only well-formed sequences get here: ill-formed ones read as U+FFFD, a symbol.
            Out.append(Utf8.substr(Start, Pos - Start));
        } else {
            AppendHexEscape(Out, c, c <= 0xFF ? 2 : 4);
        }
    }
    return Out;
}

std::string UnescapeText(std::string_view Content, bool Wide, bool Trim) {
    if (SameTextAscii(Content.substr(0, 9), "<![CDATA[")) {
        const std::string_view Inner =
            Content.size() >= 12 ? Content.substr(9, Content.size() - 12) : std::string_view();
        return SanitizeUtf8(Inner);
    }
    std::string Out = Content.find("&#x") == std::string_view::npos ? SanitizeUtf8(Content)
                                                                    : DecodeReferences(Content, Wide);
    return Trim ? vrln::Trim(Out) : Out;
}

std::string GetCommaText(const std::vector<std::string>& List) {
    if (List.size() == 1 && List[0].empty()) return "\"\"";
    std::string Out;
    for (size_t i = 0; i < List.size(); ++i) {
        if (i > 0) Out += ',';
        const std::string& Entry = List[i];
        bool Quote = false;
        for (char ch : Entry)
            if (static_cast<unsigned char>(ch) <= ' ' || ch == '"' || ch == ',') Quote = true;
        if (!Quote) {
            Out += Entry;
            continue;
        }
        Out += '"';
        for (char ch : Entry) {
            if (ch == '"') Out += '"';
            Out += ch;
        }
        Out += '"';
    }
    return Out;
}

std::vector<std::string> ParseCommaText(std::string_view Text) {
    // Every character up to the space separates unquoted entries (NUL included, so an entry
    // holding one reads back only from its quoted form).
    auto IsSpace = [](char ch) { return static_cast<unsigned char>(ch) <= ' '; };
    std::vector<std::string> List;
    size_t p = 0;
    const size_t n = Text.size();
    while (p < n && IsSpace(Text[p]))
        ++p;
    while (p < n) {
        std::string Entry;
        if (Text[p] == '"') {
            ++p;
            while (p < n) {
                if (Text[p] == '"') {
                    if (p + 1 < n && Text[p + 1] == '"') {
                        Entry += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                Entry += Text[p++];
            }
        } else {
            const size_t Start = p;
            while (p < n && !IsSpace(Text[p]) && Text[p] != ',')
                ++p;
            Entry.assign(Text.substr(Start, p - Start));
        }
        List.push_back(std::move(Entry));
        while (p < n && IsSpace(Text[p]))
            ++p;
        if (p < n && Text[p] == ',') {
            if (p + 1 == n) List.emplace_back(); // a trailing comma stands for one more empty entry
            do
                ++p;
            while (p < n && IsSpace(Text[p]));
        }
    }
    return List;
}

int64_t ParseXMLInteger(std::string_view Text) {
    auto Fail = [Text]() -> int64_t {
        throw EXMLConvertError("'" + SanitizeUtf8(Text) + "' is not a valid integer value");
    };
    std::string_view s = Text;
    bool Negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        Negative = s[0] == '-';
        s.remove_prefix(1);
    }
    uint64_t Value = 0;
    if (!s.empty() && (s[0] == '$' || (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')))) {
        s.remove_prefix(s[0] == '$' ? 1 : 2);
        if (s.empty() || s.size() > 16) return Fail();
        for (char ch : s) {
            const int d = HexDigitValue(ch);
            if (d < 0) return Fail();
            Value = Value * 16 + static_cast<uint64_t>(d);
        }
        // Hexadecimal text is a bit pattern: sixteen digits may set the sign bit.
        return Negative ? static_cast<int64_t>(0 - Value) : static_cast<int64_t>(Value);
    }
    if (s.empty()) return Fail();
    const uint64_t Limit =
        Negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    for (char ch : s) {
        if (ch < '0' || ch > '9') return Fail();
        const uint64_t d = static_cast<uint64_t>(ch - '0');
        if (Value > (Limit - d) / 10) return Fail();
        Value = Value * 10 + d;
    }
    return Negative ? static_cast<int64_t>(0 - Value) : static_cast<int64_t>(Value);
}

} // namespace vrln
