// Property tables: the helpers that bind a record's fields to named properties with their value
// text, the writing order and the lookup by name.
#include "base/AsciiText.h"
#include "persist/XMLWorks.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace vrln {

namespace {

// A 32-bit property accepts any number whose bits fit: signed values and unsigned patterns alike.
uint32_t Parse32(std::string_view Text) {
    // The accepted range is -2^31 to 2^32-1, so "-1" and "$FFFFFFFF" both give the bits
    // 0xFFFFFFFF.
    const int64_t v = ParseXMLInteger(Text);
    if (v < std::numeric_limits<int32_t>::min() ||
        v > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
        throw EXMLConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return static_cast<uint32_t>(v);
}

// Exchanges the low and the third byte: 0x00BBGGRR <-> 0x00RRGGBB.
uint32_t SwapRedBlue(uint32_t v) {
    // Applying this twice gives back v, so the same call converts in both directions.
    return (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
}

// Clearing bit 0x20 makes 'a' and 'A' equal; digits fold to 0x10-0x19 and still sort before
// letters.
unsigned char Fold(char c) {
    return static_cast<unsigned char>(static_cast<unsigned char>(c) & 0xDF);
}

// The Collection and Item pointers stay at their defaults; only Get and Set carry the value.
TXMLProperty ValueProperty(std::string_view Name, TXMLPropertyKind Kind, std::function<std::string()> Get,
                           std::function<void(std::string_view)> Set) {
    TXMLProperty P;
    P.Name = std::string(Name);
    P.Kind = Kind;
    P.Get = std::move(Get);
    P.Set = std::move(Set);
    return P;
}

} // namespace

// Properties keep declaration order, and a duplicate name is kept too: Find returns the first one,
// while Ordered lists both.
void TXMLProperties::Add(TXMLProperty Property) {
    FList.push_back(std::move(Property));
}

// The closures hold a reference to Value, so the field must outlive every use of this table.
// Reading "4294967295" stores -1.
void TXMLProperties::Integer(std::string_view Name, int32_t& Value) {
    Add(ValueProperty(
        Name, xpkInteger, [&Value] { return std::to_string(Value); },
        [&Value](std::string_view s) { Value = static_cast<int32_t>(Parse32(s)); }));
}

// The value is written as signed, so 0xFFFFFFFF is written as "-1" and Parse32 reads it back to
// the same bits.
void TXMLProperties::Cardinal(std::string_view Name, uint32_t& Value) {
    Add(ValueProperty(
        Name, xpkInteger, [&Value] { return std::to_string(static_cast<int32_t>(Value)); },
        [&Value](std::string_view s) { Value = Parse32(s); }));
}

// The stored 0x00BBGGRR is written as "$RRGGBB": 0x000000FF gives "$FF0000". A nonzero high byte
// gives more than six digits, because %06X only sets a minimum width.
void TXMLProperties::RGBColor(std::string_view Name, uint32_t& Value) {
    Add(ValueProperty(
        Name, xpkRGBColor,
        [&Value] {
            char Text[16];
            std::snprintf(Text, sizeof Text, "$%06X", static_cast<unsigned>(SwapRedBlue(Value)));
            return std::string(Text);
        },
        [&Value](std::string_view s) { Value = SwapRedBlue(Parse32(s)); }));
}

// Covers the full int64 range, including "$" and "0x" bit patterns, through ParseXMLInteger.
void TXMLProperties::Int64(std::string_view Name, int64_t& Value) {
    Add(ValueProperty(
        Name, xpkInt64, [&Value] { return std::to_string(Value); },
        [&Value](std::string_view s) { Value = ParseXMLInteger(s); }));
}

// The bits are written as unsigned decimal.
void TXMLProperties::Set(std::string_view Name, uint32_t& Bits) {
    Add(ValueProperty(
        Name, xpkSet, [&Bits] { return std::to_string(Bits); },
        [&Bits](std::string_view s) { Bits = Parse32(s); }));
}

// Reading matches "False" or "True" without ASCII case; any other text, such as "1", leaves Value
// unchanged.
void TXMLProperties::Boolean(std::string_view Name, bool& Value) {
    static const char* const Names[] = {"False", "True"};
    AddEnumeration(
        Name, [&Value] { return Value ? 1 : 0; }, [&Value](int32_t v) { Value = v != 0; }, Names);
}

// The span is captured as it is, so the names it points to must outlive the table.
void TXMLProperties::Enumeration(std::string_view Name, int32_t& Ordinal,
                                 std::span<const char* const> Names) {
    AddEnumeration(
        Name, [&Ordinal] { return Ordinal; }, [&Ordinal](int32_t v) { Ordinal = v; }, Names);
}

// Writing uses the name at the ordinal. Reading takes the first name that matches without ASCII
// case; text matching no name, including a number written for an out-of-range ordinal, leaves the
// value unchanged.
void TXMLProperties::AddEnumeration(std::string_view Name, std::function<int32_t()> Get,
                                    std::function<void(int32_t)> Set, std::span<const char* const> Names) {
    Add(ValueProperty(
        Name, xpkEnumeration,
        [Get, Names] {
            const int32_t v = Get();
            // A value outside the names has no name; its number keeps it visible in the text.
            if (v < 0 || static_cast<size_t>(v) >= Names.size()) return std::to_string(v);
            return std::string(Names[static_cast<size_t>(v)]);
        },
        [Set, Names](std::string_view s) {
            for (size_t i = 0; i < Names.size(); ++i)
                if (SameTextAscii(s, Names[i])) {
                    Set(static_cast<int32_t>(i));
                    return;
                }
        }));
}

void TXMLProperties::Char(std::string_view Name, char& Value) {
    Add(ValueProperty(
        Name, xpkChar, [&Value] { return std::string(1, Value); },
        [&Value](std::string_view s) {
            // Content made only of spaces trims to empty on reading and lands here.
            if (s.empty()) throw EXMLConvertError("Range check error");
            // Only the first byte is kept, so a multi-byte UTF-8 character keeps just its lead
            // byte.
            Value = s[0];
        }));
}

// The kind alone decides escaping on writing and trimming on reading; NoTrim keeps surrounding
// spaces.
void TXMLProperties::ByteString(std::string_view Name, std::string& Value, bool NoTrim) {
    Add(ValueProperty(
        Name, NoTrim ? xpkByteNoTrim : xpkByteString, [&Value] { return Value; },
        [&Value](std::string_view s) { Value = std::string(s); }));
}

// Raw markup is copied into and out of the element without escaping or trimming.
void TXMLProperties::XMLString(std::string_view Name, std::string& Value) {
    Add(ValueProperty(
        Name, xpkXMLString, [&Value] { return Value; },
        [&Value](std::string_view s) { Value = std::string(s); }));
}

void TXMLProperties::Text(std::string_view Name, std::string& Value, bool NoTrim) {
    Add(ValueProperty(
        Name, NoTrim ? xpkTextNoTrim : xpkText, [&Value] { return Value; },
        [&Value](std::string_view s) { Value = std::string(s); }));
}

// For example, {"a b", "c"} is written as "\"a b\",c".
void TXMLProperties::StringList(std::string_view Name, std::vector<std::string>& Value) {
    Add(ValueProperty(
        Name, xpkStringList, [&Value] { return GetCommaText(Value); },
        [&Value](std::string_view s) { Value = ParseCommaText(s); }));
}

// Only the pointer is stored, with no Get or Set; the serializer recurses into the referenced
// object.
void TXMLProperties::Collection(std::string_view Name, TXMLCollection& Value) {
    TXMLProperty P;
    P.Name = std::string(Name);
    P.Kind = xpkCollection;
    P.Collection = &Value;
    Add(std::move(P));
}

void TXMLProperties::Item(std::string_view Name, TXMLCollectionItem& Value) {
    TXMLProperty P;
    P.Name = std::string(Name);
    P.Kind = xpkItem;
    P.Item = &Value;
    Add(std::move(P));
}

// The pointers stay valid only until the next Add, since FList may reallocate. Names sort without
// ASCII case, and an equal prefix puts the shorter name first, so "name" precedes "Name2". Ties
// keep declaration order.
std::vector<const TXMLProperty*> TXMLProperties::Ordered() const {
    std::vector<const TXMLProperty*> Out;
    Out.reserve(FList.size());
    for (const TXMLProperty& P : FList)
        Out.push_back(&P);
    std::stable_sort(Out.begin(), Out.end(), [](const TXMLProperty* a, const TXMLProperty* b) {
        const std::string& x = a->Name;
        const std::string& y = b->Name;
        const size_t n = std::min(x.size(), y.size());
        for (size_t i = 0; i < n; ++i)
            if (Fold(x[i]) != Fold(y[i])) return Fold(x[i]) < Fold(y[i]);
        return x.size() < y.size();
    });
    return Out;
}

// A linear scan without ASCII case; with duplicate names, the first one declared wins.
const TXMLProperty* TXMLProperties::Find(std::string_view Name) const {
    for (const TXMLProperty& P : FList)
        if (SameTextAscii(P.Name, Name)) return &P;
    return nullptr;
}

} // namespace vrln
