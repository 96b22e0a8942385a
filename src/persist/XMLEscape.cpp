// Value text of the XML dialect: byte-text and text escaping, unescaping (CDATA, "&#x" escapes,
// trimming), whole numbers and the comma text of string lists.
#include "persist/XMLWorks.h"
#include "render/Utf16.h"

#include <hb.h>

#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

namespace vrln {

namespace {

const char HexDigits[] = "0123456789ABCDEF";

void AppendHexEscape(std::string& Out, uint32_t Unit, int Digits) {
    Out += "&#x";
    for (int Shift = (Digits - 1) * 4; Shift >= 0; Shift -= 4) Out += HexDigits[(Unit >> Shift) & 15];
    Out += ';';
}

int HexValue(uint32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

// Which UTF-16 code units text escaping writes unchanged, one bit per unit, computed once from
// HarfBuzz's character database.
class TPlainUnits {
public:
    TPlainUnits() {
        hb_unicode_funcs_t* Funcs = hb_unicode_funcs_get_default();
        for (uint32_t c = 0; c <= 0xFFFF; ++c)
            if (Decide(Funcs, c)) FBits[c >> 3] |= static_cast<uint8_t>(1u << (c & 7));
    }
    bool IsPlain(uint32_t c) const { return (FBits[c >> 3] >> (c & 7)) & 1; }

private:
    static bool Decide(hb_unicode_funcs_t* Funcs, uint32_t c) {
        if (c == '&') return false;
        if (c >= 0xD800 && c <= 0xDFFF) return false; // halves of a pair are never characters
        switch (hb_unicode_general_category(Funcs, c)) {
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
            return true;
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
            if (c > 0xFF) return true;
            break;
        default:
            break;
        }
        // In the Latin-1 range white space is a fixed set (controls included, so tabs and line
        // breaks stay raw).
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0;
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

bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
    if (Text.size() < Prefix.size()) return false;
    for (size_t i = 0; i < Prefix.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(Text[i]), b = static_cast<unsigned char>(Prefix[i]);
        if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 32);
        if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 32);
        if (a != b) return false;
    }
    return true;
}

[[noreturn]] void ThrowBadEscape(const std::u16string& Digits) {
    std::string Shown;
    for (char16_t u : Digits) AppendUtf8(Shown, u);
    throw EXMLConvertError("'$" + Shown + "' is not a valid integer value");
}

// Decodes the escapes of Units scanning from its end to its start. The already decoded tail is
// kept reversed in Done, so an escape further left sees the tail as it stands after decoding,
// and each position is visited once. Unit is char16_t for text, char for byte text.
template <typename Unit>
std::basic_string<Unit> DecodeEscapes(std::basic_string_view<Unit> Units, bool FourDigits) {
    std::basic_string<Unit> Done; // reversed: Done.back() is the next character to the right
    Done.reserve(Units.size());
    auto At = [&Done](size_t k) -> uint32_t { // k-th character to the right of the scan position
        return static_cast<std::make_unsigned_t<Unit>>(Done[Done.size() - 1 - k]);
    };
    for (size_t i = Units.size(); i-- > 0;) {
        const Unit c = Units[i];
        if (c != '&' || Done.size() < 5 || At(0) != '#' || At(1) != 'x') {
            Done.push_back(c);
            continue;
        }
        if (FourDigits && Done.size() >= 7 && At(6) == ';') {
            int Value = 0;
            bool Hex = true;
            for (size_t k = 2; k < 6 && Hex; ++k) {
                const int d = HexValue(At(k));
                Hex = d >= 0;
                Value = Value * 16 + d;
            }
            if (Hex) {
                Done.resize(Done.size() - 7);
                Done.push_back(static_cast<Unit>(Value));
                continue;
            }
        }
        const int Hi = HexValue(At(2)), Lo = HexValue(At(3));
        if (Hi < 0 || Lo < 0) ThrowBadEscape({static_cast<char16_t>(At(2)), static_cast<char16_t>(At(3))});
        // "&#x" HH and the character after them (the ";") give one character.
        Done.resize(Done.size() - 5);
        Done.push_back(static_cast<Unit>(Hi * 16 + Lo));
    }
    return {Done.rbegin(), Done.rend()};
}

std::string_view TrimControls(std::string_view Text) {
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= 0x20) Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= 0x20) Text.remove_suffix(1);
    return Text;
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
    if (StartsWithNoCase(Content, "<![CDATA[")) {
        const std::string_view Inner = Content.size() >= 12 ? Content.substr(9, Content.size() - 12) : std::string_view();
        return SanitizeUtf8(Inner);
    }
    std::string Out;
    if (Content.find("&#x") == std::string_view::npos) {
        Out = SanitizeUtf8(Content);
    } else if (Wide) {
        const std::u16string Units = Utf8ToUtf16(Content);
        Out = Utf16ToUtf8(DecodeEscapes<char16_t>(Units, true));
    } else {
        // Byte text knows the two-digit form only; a decoded byte is taken as it is, so escaped
        // UTF-8 bytes come back as the text they were.
        Out = SanitizeUtf8(DecodeEscapes<char>(Content, false));
    }
    if (!Trim) return Out;
    const std::string_view Kept = TrimControls(Out);
    return std::string(Kept);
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
    while (p < n && IsSpace(Text[p])) ++p;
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
            while (p < n && !IsSpace(Text[p]) && Text[p] != ',') ++p;
            Entry.assign(Text.substr(Start, p - Start));
        }
        List.push_back(std::move(Entry));
        while (p < n && IsSpace(Text[p])) ++p;
        if (p < n && Text[p] == ',') {
            if (p + 1 == n) List.emplace_back(); // a trailing comma stands for one more empty entry
            do ++p;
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
            const int d = HexValue(static_cast<unsigned char>(ch));
            if (d < 0) return Fail();
            Value = Value * 16 + static_cast<uint64_t>(d);
        }
        // Hexadecimal text is a bit pattern: sixteen digits may set the sign bit.
        return Negative ? static_cast<int64_t>(0 - Value) : static_cast<int64_t>(Value);
    }
    if (s.empty()) return Fail();
    const uint64_t Limit = Negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    for (char ch : s) {
        if (ch < '0' || ch > '9') return Fail();
        const uint64_t d = static_cast<uint64_t>(ch - '0');
        if (Value > (Limit - d) / 10) return Fail();
        Value = Value * 10 + d;
    }
    return Negative ? static_cast<int64_t>(0 - Value) : static_cast<int64_t>(Value);
}

} // namespace vrln
