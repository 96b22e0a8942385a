// Caption markup in the web output: formatting stays, everything that could run, load or end the
// entry around it goes; the text a browser shows and the name a screen reader gives an entry.
#include "base/CaptionMarkup.h"
#include "web/MarkupText.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// Each case gives a caption, the exact HTML that SafeCaptionMarkup must return for it, and whether
// the pass must report script through TCaptionFindings. The expected strings also fix the output
// form: tag names in lower case, attribute values in double quotes, and " />" on void elements
// such as img and br.
TEST(CaptionMarkup, FormattingStaysAndEverythingElseGoes) {
    struct Case {
        const char* Caption;
        const char* Html;
        bool Script;
    };
    // Dropping something does not by itself mean script. The style element and a style attribute
    // holding url(x.png) are both removed while Script stays false. Only handlers, script elements
    // and script or data URLs set the flag.
    const Case cases[] = {
        // Formatting as the designer wrote it.
        {"Home", "Home", false},
        {"Office <b>hours</b>", "Office <b>hours</b>", false},
        {"Tom & Jerry <br />line", "Tom &amp; Jerry <br />line", false},
        {"<SPAN class=\"hot\" style=\"color: red\">x</SPAN>",
         "<span class=\"hot\" style=\"color: red\">x</span>", false},
        {"<font color=#ff0000 face='Arial'>F</font>", "<font color=\"#ff0000\" face=\"Arial\">F</font>",
         false},
        {"<img src=\"icons/a.png\" alt=\"A\">", "<img src=\"icons/a.png\" alt=\"A\" />", false},
        {"a < b > c", "a &lt; b > c", false},
        // Script and event handlers.
        {"<script>alert(1)</script>Hi", "Hi", true},
        {"<SCRIPT src=x></SCRIPT >Hi", "Hi", true},
        {"<b onclick=\"alert(1)\" title=\"t\">B</b>", "<b title=\"t\">B</b>", true},
        {"<img src=x onerror=alert(1)>", "<img src=\"x\" />", true},
        {"<svg onload=alert(1)><circle/></svg>S", "S", true},
        {"<iframe src=\"javascript:alert(1)\"></iframe>I", "I", true},
        {"<style>body{display:none}</style>S", "S", false},
        // Script and data URLs, however they are spelt.
        {"<img src=\"javascript:alert(1)\">", "<img />", true},
        {"<img src=\" JaVa&#x53;cript:alert(1)\">", "<img />", true},
        {"<img src=\"data:image/svg+xml,<svg onload=alert(1)>\">", "<img />", true},
        {"<span style=\"background:url(javascript:alert(1))\">s</span>", "<span>s</span>", true},
        {"<span style=\"width: expression(alert(1))\">s</span>", "<span>s</span>", true},
        {"<span style=\"background:url(x.png)\">s</span>", "<span>s</span>", false},
        // Links, lists and unbalanced tags cannot end the entry or the list.
        {"<a href=\"javascript:alert(1)\">J</a>", "J", true},
        {"<a href=\"page.html\">P</a>", "P", false},
        {"</a></li></ul><li>evil", "evil", false},
        {"<b><i>open", "<b><i>open</i></b>", false},
        {"<b>x</i>y</b>", "<b>xy</b>", false},
        {"<b><i>x</b>y", "<b><i>x</i></b>y", false},
        {"<p>para</p><div>d</div>", "parad", false},
        {"<!-- note -->c", "c", false},
        {"<b title=\"&quot;><script>\">q</b>", "<b title=\"&quot;&gt;&lt;script&gt;\">q</b>", false},
        {"<b", "&lt;b", false},
    };
    // SCOPED_TRACE adds the caption to any failure message, so a failing row of the table can be
    // told from the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        // Each case gets a fresh TCaptionFindings, so a Script flag set by an earlier caption
        // cannot carry into the next check.
        TCaptionFindings found;
        EXPECT_EQ(SafeCaptionMarkup(c.Caption, &found), c.Html);
        EXPECT_EQ(found.Script, c.Script);
    }
}

// The input is five thousand opening b tags with no closers. The output must stay balanced, hold
// at most 64 b elements, and still keep the text x. Tags past the cap are dropped, but the text
// after them is kept.
TEST(CaptionMarkup, DeepNestingIsCappedAndEverythingOpenIsClosed) {
    std::string deep;
    for (int k = 0; k < 5000; ++k)
        deep += "<b>";
    const std::string html = SafeCaptionMarkup(deep + "x");
    size_t opened = 0, closed = 0;
    // The search restarts one character past each match, so each "<b>" is counted once; the tag
    // cannot overlap itself.
    for (size_t at = html.find("<b>"); at != std::string::npos; at = html.find("<b>", at + 1))
        ++opened;
    for (size_t at = html.find("</b>"); at != std::string::npos; at = html.find("</b>", at + 1))
        ++closed;
    EXPECT_EQ(opened, closed);
    EXPECT_LE(opened, 64u);
    EXPECT_NE(html.find('x'), std::string::npos);
}

// With true as the second argument, spaces at the ends and in pairs become &nbsp;, "&" becomes
// &amp;, CR LF becomes <br /> and the b element survives. With false, the script element is
// removed together with its content.
TEST(CaptionMarkup, CaptionHtmlKeepsTheEscapingOfTheExport) {
    EXPECT_EQ(CaptionHtml("  Home  Page & <b>New</b>\r\nline", true),
              "&nbsp;&nbsp;Home&nbsp;&nbsp;Page &amp; <b>New</b><br />line");
    EXPECT_EQ(CaptionHtml("a\r\n<script>x</script>", false), "a<br />");
}

// CaptionDisplayText strips tags and turns br and line breaks into "\n". It leaves "&amp;" as
// written, because "&" is literal in captions. AccessibleName trims the text of the caption and
// uses the trimmed hint only when no text is left. IsScriptLink looks only at the scheme at the
// start of the link, ignoring case, leading spaces and an embedded tab. A "javascript:" later in a
// query therefore does not count.
TEST(CaptionMarkup, DisplayTextAndAccessibleName) {
    EXPECT_EQ(CaptionDisplayText("Office <b>hours</b><br>now\r\nlater"), "Office hours\nnow\nlater");
    EXPECT_EQ(CaptionDisplayText("<script>x</script>A &amp; B"), "A &amp; B"); // "&" is literal in captions
    EXPECT_EQ(AccessibleName("  <b>Contact</b> <br>us ", "hint"), "Contact  us");
    EXPECT_EQ(AccessibleName("<img src=a.png>", " Home page "), "Home page");
    EXPECT_EQ(AccessibleName("", ""), "");
    EXPECT_TRUE(IsScriptLink(" javascript:void(0)"));
    EXPECT_TRUE(IsScriptLink("DATA:text/html,x"));
    EXPECT_TRUE(IsScriptLink("java\tscript:x"));
    EXPECT_FALSE(IsScriptLink("index.html?javascript:x"));
    EXPECT_FALSE(IsScriptLink("https://example.org/"));
}

// Named, decimal and hexadecimal references are decoded. An unknown name and a lone "&" are kept
// as written. The reference to zero becomes the three bytes shown rather than a NUL.
TEST(CaptionMarkup, CharacterReferencesOfAttributeValues) {
    EXPECT_EQ(DecodeCharacterReferences("&lt;&#65;&#x42;&amp;&unknown;&#0;&"), "<AB&&unknown;\xEF\xBF\xBD&");
}

} // namespace
} // namespace vrln
