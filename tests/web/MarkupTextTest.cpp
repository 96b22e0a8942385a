// Tests of the text escaping of generated web code: captions keep their markup and spacing,
// attribute values keep their quotes and line breaks inside the attribute.
#include "web/MarkupText.h"
#include "WebTestSupport.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// Spaces at either end always become &nbsp;. Inner spaces are taken in pairs, each pair giving two
// &nbsp;, so in a run of three the last stays a plain space ("a   b" gives "a&nbsp;&nbsp; b"). A
// single inner space is kept as it is.
TEST(MarkupText, SpacesAtTheEndsAndInPairsBecomeNonBreaking) {
    const std::pair<const char*, const char*> cases[] = {
        {"  Home  Page", "&nbsp;&nbsp;Home&nbsp;&nbsp;Page"},
        {"a   b", "a&nbsp;&nbsp; b"},
        {"a b", "a b"},
        {" x ", "&nbsp;x&nbsp;"},
        {"   ", "&nbsp;&nbsp;&nbsp;"},
        {"", ""},
        {"a    b ", "a&nbsp;&nbsp;&nbsp;&nbsp;b&nbsp;"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(EscapeSpaces(in), out) << in;
}

TEST(MarkupText, CaptionsKeepTheirMarkup) {
    EXPECT_EQ(CaptionHtml("<b>New</b> & \"x\"\r\nline\nlf", false), "<b>New</b> &amp; \"x\"<br />line\nlf");
    EXPECT_EQ(CaptionHtml(" A  &  B ", true), "&nbsp;A&nbsp;&nbsp;&amp;&nbsp;&nbsp;B&nbsp;");
}

// After escaping, no quote, angle bracket, CR or LF remains raw. An HTML parser must read the
// original value back whether the attribute is in double or single quotes, and the lang attribute
// after it must still parse. CR and LF become the numeric references shown last.
TEST(MarkupText, AttributeValuesAreDecodedBackExactly) {
    const char* const values[] = {"\"'<>&", "a\r\nb", "a\nb\rc", "&amp;", "x\" y=\"z", "caf\xc3\xa9"};
    for (const char* v : values) {
        SCOPED_TRACE(v);
        const std::string a = AttributeValue(v);
        EXPECT_EQ(a.find_first_of("\"'<>\r\n"), std::string::npos) << a;
        test::THtmlEvents want;
        want.Start("p", {{"title", v}, {"lang", "en"}}).End("p");
        EXPECT_EQ(test::CheckHtmlStructure("<p title=\"" + a + "\" lang=\"en\"></p>", want.ToJson()), "OK");
        EXPECT_EQ(test::CheckHtmlStructure("<p title='" + a + "' lang=\"en\"></p>", want.ToJson()), "OK");
    }
    EXPECT_EQ(AttributeValue("a\r\nb\nc\rd"), "a&#13;&#10;b&#10;c&#13;d");
}

} // namespace
} // namespace vrln
