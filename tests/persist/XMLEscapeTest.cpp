// Value text: the escape decision for every BMP code unit against Python's Unicode database,
// the escaped forms, unescaping (backward scan, CDATA, trimming), numbers and comma text.
#include "base/PythonOracle.h"
#include "base/Utf16.h"
#include "persist/XMLWorks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace vrln {
namespace {

// Encodes one code point as UTF-8 through AppendUtf8.
std::string Utf8Of(char32_t c) {
    std::string s;
    AppendUtf8(s, c);
    return s;
}

// Builds the reference EscapeText is expected to write: two uppercase hex digits up to 0xFF and
// four above. For example 0x24 gives "&#x24;" and 0x20AC gives "&#x20AC;".
std::string EscapeOf(uint32_t Unit) {
    char Text[16];
    std::snprintf(Text, sizeof Text, Unit <= 0xFF ? "&#x%02X;" : "&#x%04X;", Unit);
    return Text;
}

// Python prints a two-letter category for each BMP code point, so the output is 2 * 0x10000
// characters long and the category of c sits at offset 2c.
TEST(XMLEscape, TextEscapingFollowsTheUnicodeCategories) {
    const std::string Categories =
        test::RunPython("import sys, unicodedata\n"
                        "sys.stdout.write(''.join(unicodedata.category(chr(c)) for c in range(0x10000)))\n");
    ASSERT_EQ(Categories.size(), 2u * 0x10000);
    const std::set<std::string> Kept = {"Lu", "Ll", "Lt", "Lm", "Lo", "Nd", "Pc",
                                        "Pd", "Ps", "Pe", "Pi", "Pf", "Po"};
    const std::set<std::string> Spaces = {"Zs", "Zl", "Zp"};
    int Compared = 0;
    for (uint32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue; // tested below as halves of pairs
        const std::string Category = Categories.substr(2 * c, 2);
        // Unassigned units are escaped whatever their future category. The escaping's table comes
        // from Python's database (scripts/generate-character-classes): a newer Python asks for it
        // to be generated again.
        if (Category == "Cn") continue;
        // White space is a fixed set up to 0xFF: tab through CR, space, U+0085 and U+00A0. Above
        // 0xFF it is decided by the Zs, Zl and Zp categories.
        const bool WhiteSpace = c <= 0xFF ? (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0
                                          : Spaces.count(Category) > 0;
        // '&' is always escaped because it starts a reference, even though its category Po would
        // keep it.
        const bool Plain = c != '&' && (Kept.count(Category) > 0 || WhiteSpace);
        const std::string Text = Utf8Of(c);
        EXPECT_EQ(EscapeText(Text), Plain ? Text : EscapeOf(c)) << std::hex << "U+" << c << " " << Category;
        ++Compared;
    }
    // Checks that the loop compared most of the BMP and did not end early.
    EXPECT_GT(Compared, 50000);
}

// EscapeText writes a character outside the BMP as two references to its UTF-16 surrogates, and
// keeps tab, CR and LF as they are.
TEST(XMLEscape, EscapedForms) {
    const std::pair<const char*, const char*> Text[] = {
        {"a<b>", "a&#x3C;b&#x3E;"},
        {"$+&", "&#x24;&#x2B;&#x26;"},
        {"\u00A9 \u20AC", "&#xA9; &#x20AC;"},
        {"\U0001F600", "&#xD83D;&#xDE00;"},
        {"\"#%/()[]{}", "\"#%/()[]{}"},
        {"tab\tcr\rlf\n", "tab\tcr\rlf\n"},
        {"\x01\x7F", "&#x01;&#x7F;"},
        {"\xC3(", "&#xFFFD;("}, // an ill-formed byte is written as the character it reads as
    };
    for (const auto& [In, Out] : Text)
        EXPECT_EQ(EscapeText(In), Out) << In;
    // EscapeByteText uses a fixed ASCII set of its own. Here '+', '&', '<' and LF are escaped,
    // while '=', ';', ',', the brackets, backslash and '_' are kept.
    EXPECT_EQ(EscapeByteText("a<b+&\n =;,[\\]_Zz!"), "a&#x3C;b&#x2B;&#x26;&#x0A; =;,[\\]_Zz!");
    EXPECT_EQ(EscapeByteText("\"#$%'()*?@^`{|}~"),
              "&#x22;&#x23;&#x24;&#x25;&#x27;&#x28;&#x29;&#x2A;&#x3F;&#x40;&#x5E;"
              "&#x60;&#x7B;&#x7C;&#x7D;&#x7E;");
}

// Only "&#x" references are decoded, with values from one to six hex digits. With Wide off, values
// up to 0xFF are taken as bytes, so "&#xC3;&#xA9;" gives é and a lone "&#xE9;" gives U+FFFD;
// larger values are code points in both modes. Trim drops white space after decoding, so decoded
// spaces and tabs go too. A CDATA opener matches in any case, its content is kept verbatim, and an
// unclosed CDATA gives empty text.
TEST(XMLEscape, Unescaping) {
    struct TCase {
        const char* In;
        bool Wide, Trim;
        const char* Out;
    };
    const TCase Cases[] = {
        {"&#x26;B;", true, true, "&B;"},
        {"&amp; &lt; &#65;", true, true, "&amp; &lt; &#65;"},
        {"a&#x3C;b", true, true, "a<b"},
        {"&#x20AC;&#xD83D;&#xDE00;", true, true, "\u20AC\U0001F600"},
        // A reference holds any character by its value, with one to six digits.
        {"&#x1F600;", true, false, "\U0001F600"},
        {"&#x1f600;", false, false, "\U0001F600"},
        {"a&#x9;b&#xD;c&#xa;", true, false, "a\tb\rc\n"},
        {"&#x41;&#x0041;&#x000041;", true, false, "AAA"},
        {"&#x10FFFF;&#xFFFD;", true, false, "\U0010FFFF\uFFFD"},
        {"x&#x20AC;", false, false, "x\u20AC"},
        {"&#xC3;&#xA9;", false, true, "\u00E9"},
        {"&#xE9;", false, true, "\uFFFD"},
        {"  x \r\n", true, true, "x"},
        {"  x \r\n", true, false, "  x \r\n"},
        {"&#x20;x&#x09;", true, true, "x"},
        {"&#x20;x&#x09;", true, false, " x\t"},
        {"<![cdata[ a&#x26; ]]>", true, true, " a&#x26; "},
        {"<![CDATA[]]>", true, true, ""},
        {"<![CDATA[x", true, true, ""},
    };
    for (const TCase& c : Cases)
        EXPECT_EQ(UnescapeText(c.In, c.Wide, c.Trim), c.Out) << c.In;
    // A reference that is not one character's value is refused, never read as some other character.
    const char* Refused[] = {
        "&#xG1;",      "ok &#x1 ;",   "&#x;",      "&#x41",    "&#x41)",         "&#x41G0;",
        "&#x110000;",  "&#x0000041;", "&#xDE00;x", "&#xD83D;", "&#xD83D;&#x41;", "&#xD83D;&#xD83D;&#xDE00;",
        "&#x4&#x31;;",
    };
    // Each text is refused in both modes. The reasons are a non-hex digit, a space, no digits, no
    // ';', seven digits, a value above 0x10FFFF, a lone or unpaired surrogate, or a reference
    // nested inside another.
    for (const char* In : Refused)
        for (bool Wide : {true, false})
            EXPECT_THROW(UnescapeText(In, Wide, true), EXMLConvertError) << In;
    // The message quotes the whole reference as written.
    try {
        UnescapeText("a &#x12345678; b", true, true);
        ADD_FAILURE();
    } catch (const EXMLConvertError& e) {
        EXPECT_STREQ(e.what(), "'&#x12345678;' is not a valid character reference");
    }
    // Round trips through both escapings.
    const std::string Text = "a<b & \"c\" \u00A9\u20AC\U0001F600\t\r\n$x";
    // EscapeText and UnescapeText in wide mode, and EscapeByteText and UnescapeText in byte mode,
    // restore the original text.
    EXPECT_EQ(UnescapeText(EscapeText(Text), true, false), Text);
    EXPECT_EQ(UnescapeText(EscapeByteText("a+b&c<\x7F"), false, false), "a+b&c<\x7F");
}

// Decimal takes an optional sign. Hex is "$" or "0x" in any case, and a minus sign may come only
// before the "$". Hex is read as a 64-bit pattern, so sixteen F digits give -1, while 17
// significant digits or decimal beyond INT64_MAX are refused. Spaces, exponents and fractions are
// refused as well.
TEST(XMLEscape, WholeNumbers) {
    const std::pair<const char*, int64_t> Good[] = {
        {"0", 0},
        {"-1", -1},
        {"+7", 7},
        {"$ff", 255},
        {"0X1f", 31},
        {"-$10", -16},
        {"$FFFFFFFFFFFFFFFF", -1},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& [Text, Value] : Good)
        EXPECT_EQ(ParseXMLInteger(Text), Value) << Text;
    for (const char* Bad :
         {"", "-", "$", "0x", "1.5", " 1", "1e3", "9223372036854775808", "$1FFFFFFFFFFFFFFFF", "--1", "$-1"})
        EXPECT_THROW(ParseXMLInteger(Bad), EXMLConvertError) << Bad;
}

// An item is quoted when it holds a space, comma or quote, and a quote inside it is doubled. A
// lone empty item is written as "" so it differs from the empty list, while an empty item beside
// others is left unquoted.
TEST(XMLEscape, CommaText) {
    using TList = std::vector<std::string>;
    const std::pair<TList, const char*> RoundTrips[] = {
        {{}, ""},
        {{"Arial"}, "Arial"},
        {{"Times New Roman", "Arial"}, "\"Times New Roman\",Arial"},
        {{"a\"b", "c,d"}, "\"a\"\"b\",\"c,d\""},
        {{""}, "\"\""},
        {{"", "a"}, ",a"},
        {{"a", ""}, "a,"},
    };
    for (const auto& [List, Text] : RoundTrips) {
        EXPECT_EQ(GetCommaText(List), Text);
        EXPECT_EQ(ParseCommaText(Text), List) << Text;
    }
    // When parsing, spaces outside quotes separate items just as commas do, and text after a
    // closing quote starts a new item. An unclosed quote takes the rest of the text.
    EXPECT_EQ(ParseCommaText(" a , b "), (TList{"a", "b"}));
    EXPECT_EQ(ParseCommaText("a b"), (TList{"a", "b"}));
    EXPECT_EQ(ParseCommaText("\"x, y\"z"), (TList{"x, y", "z"}));
    EXPECT_EQ(ParseCommaText("\"open"), (TList{"open"}));
}

} // namespace
} // namespace vrln
