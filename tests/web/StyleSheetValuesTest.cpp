// CSS value text of the style sheet: quoted url() values, font-family lists ending with a generic
// family, standard gradients, SVG data for url().
#include "web/StyleSheetValues.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

TEST(StyleSheetValues, UrlIsQuotedAndCannotBreakOut) {
    EXPECT_EQ(CssUrl("vlab_mb_d.png"), "url('vlab_mb_d.png')");
    EXPECT_EQ(CssUrl("a'b\"c"), "url('a\\27 b\\22 c')");
    EXPECT_EQ(CssUrl("a\\b"), "url('a\\5c b')");
    EXPECT_EQ(CssUrl("a\nb\rc"), "url('a\\a b\\d c')");
    EXPECT_EQ(CssUrl("</style>"), "url('\\3c /style>')");
}

TEST(StyleSheetValues, HostileUrlStaysOneValue) {
    // The text between the opening and the closing quote holds no quote that could end the string.
    const std::string v = CssUrl("x');} body{display:none} a{b:url('");
    ASSERT_EQ(v.substr(0, 5), "url('");
    ASSERT_EQ(v.substr(v.size() - 2), "')");
    // substr(5, size - 7) drops the five characters of "url('" and the two of "')" and checks only
    // the text between them.
    EXPECT_EQ(v.substr(5, v.size() - 7).find('\''), std::string::npos) << v;
}

struct TFamilyCase {
    const char* List;
    const char* Expected;
};

// Entries are split on commas, trimmed, and dropped when empty. "sans-serif" is appended unless
// the last entry is a generic family, matched ignoring case. So "serif, Arial" still gains it, and
// "system-ui" does not count as generic here.
TEST(StyleSheetValues, FontFamilyAlwaysEndsWithAGenericFamily) {
    const TFamilyCase cases[] = {
        {"Trebuchet MS, Arial", "\"Trebuchet MS\",Arial,sans-serif"},
        {"Georgia, serif", "Georgia,serif"},
        {"'Courier New', monospace", "\"Courier New\",monospace"},
        {"serif, Arial", "serif,Arial,sans-serif"}, // a generic that is not last leaves the rest unused
        {"", "sans-serif"},
        {" , ,", "sans-serif"},
        {"Verdana", "Verdana,sans-serif"},
        {"SANS-SERIF", "SANS-SERIF"},
        {"system-ui", "system-ui,sans-serif"},
    };
    for (const TFamilyCase& c : cases)
        EXPECT_EQ(CssFontFamily(c.List), c.Expected) << c.List;
}

// Names that are not plain identifiers are double-quoted, with backslash and "<" hex-escaped.
// These include names with punctuation, names starting with a digit or "-" plus a digit, and
// keywords such as inherit. "Noto_Sans-2" stays bare.
TEST(StyleSheetValues, FontNamesThatAreNotIdentifiersAreQuotedAndEscaped) {
    const TFamilyCase cases[] = {
        {"x;}body{color:red", "\"x;}body{color:red\",sans-serif"},
        {"3DFont", "\"3DFont\",sans-serif"},
        {"inherit", "\"inherit\",sans-serif"},
        {"back\\slash", "\"back\\5c slash\",sans-serif"},
        {"A</style>", "\"A\\3c /style>\",sans-serif"},
        {"-9x", "\"-9x\",sans-serif"},
        {"Noto_Sans-2", "Noto_Sans-2,sans-serif"},
    };
    for (const TFamilyCase& c : cases)
        EXPECT_EQ(CssFontFamily(c.List), c.Expected) << c.List;
}

// An empty TFillSettings gives "". FillStyleProp writes the start-side keyword "top", while
// StandardGradient writes the destination "to bottom". The false flag gives "to right".
TEST(StyleSheetValues, StandardGradientUsesTheToKeyword) {
    TFillSettings f;
    EXPECT_EQ(StandardGradient(f), "");
    TCSSBlockStyle::SetLinearFillToFillSettings(f, true, 0xFFFF0000, 0xFF0000FF);
    EXPECT_EQ(TCSSBlockStyle::FillStyleProp(f), "linear-gradient(top, #FF0000 0%, #0000FF 100%)");
    EXPECT_EQ(StandardGradient(f), "linear-gradient(to bottom, #FF0000 0%, #0000FF 100%)");
    TCSSBlockStyle::SetLinearFillToFillSettings(f, false, 0xFFFF0000, 0xFF0000FF);
    EXPECT_EQ(StandardGradient(f), "linear-gradient(to right, #FF0000 0%, #0000FF 100%)");
}

// Unreserved characters and the listed sub-delimiters pass through; others are percent-encoded in
// uppercase hex, byte by byte for UTF-8. An existing "%20" is kept, but a "%" without two hex
// digits after it becomes "%25".
TEST(StyleSheetValues, SvgEncodingKeepsSafeCharactersAndValidEscapes) {
    EXPECT_EQ(EncodeSvgForDataUrl("<svg fill=\"#FF0000\"/>"), "%3Csvg%20fill=%22%23FF0000%22/%3E");
    EXPECT_EQ(EncodeSvgForDataUrl("a%20b%zz%4"), "a%20b%25zz%254");
    EXPECT_EQ(EncodeSvgForDataUrl("'{}|\\^[]`*"), "%27%7B%7D%7C%5C%5E%5B%5D%60%2A");
    EXPECT_EQ(EncodeSvgForDataUrl("\xC3\xA9\t"), "%C3%A9%09");
    EXPECT_EQ(EncodeSvgForDataUrl("az-._~!$&()+,;=:@/?"), "az-._~!$&()+,;=:@/?");
}

} // namespace
} // namespace vrln
