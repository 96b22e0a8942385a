// The page-head links of the web fonts a menu uses.
#include "web/WebFontLinks.h"

#include "web/WebTestSupport.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::AddSizedButton;

// Every expected link begins with this prefix, followed by "?family=…" and "\">\r\n".
const std::string Endpoint =
    std::string("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + GoogleFontsEndpoint;

class StyleSheetWebFonts : public ::testing::Test {
  protected:
    // Three fonts are listed as web fonts. The items use Arial, which is not listed, so by default
    // only the buttons' Open Sans can give a link.
    void SetUp() override {
        ME.GoogleFonts = {"Open Sans", "Lobster", "Roboto"};
        ME.ItemFont.Name = ME.ItemHotFont.Name = "Arial";
        for (int i = 0; i < 2; ++i) {
            AddSizedButton(ME, "B", "", 100, 30);
            ME.Buttons[size_t(i)].ButtonFont.Name = ME.Buttons[size_t(i)].ButtonHotFont.Name = "Open Sans";
        }
    }
    TMenuEditor ME;
};

// A bold hot font next to the regular one turns the bare family into "Open Sans:regular,bold".
TEST_F(StyleSheetWebFonts, RegularAndBoldOfOneFontGiveOneLinkWithBothVariants) {
    ME.Buttons[1].ButtonHotFont.Bold = true;
    EXPECT_EQ(GetWebFontLinks(ME), Endpoint + "?family=Open+Sans:regular,bold\">\r\n");
}

TEST_F(StyleSheetWebFonts, RegularOnlyHasNoVariantList) {
    EXPECT_EQ(GetWebFontLinks(ME), Endpoint + "?family=Open+Sans\">\r\n");
}

// Expected order: Roboto from button 0, then Open Sans from button 1, then the items' font. The
// item family keeps the spelling first met, "lobster", and lists only italic and bold italic, with
// no regular.
TEST_F(StyleSheetWebFonts, FontsInTheOrderFirstMetMatchedIgnoringCase) {
    ME.ItemFont.Name = "lobster";
    ME.ItemFont.Italic = true;
    ME.ItemHotFont.Name = "LOBSTER";
    ME.ItemHotFont.Bold = ME.ItemHotFont.Italic = true;
    ME.Buttons[0].ButtonFont.Name = "Roboto";
    EXPECT_EQ(GetWebFontLinks(ME), Endpoint + "?family=Roboto\">\r\n" + Endpoint +
                                       "?family=Open+Sans\">\r\n" + Endpoint +
                                       "?family=lobster:italic,bolditalic\">\r\n");
}

// A listed name inside a font-name list counts even though button 0 draws with Arial. Quotes
// around names are dropped, and the bold hot item font adds ":bold" to Roboto.
TEST_F(StyleSheetWebFonts, FamilyListsCountWithTheFamiliesThePageAsksFor) {
    // Lobster is not installed here, so the canvas draws with another font; the page still wants it.
    ME.Buttons[0].ButtonFontNameList = "\"Lobster\", Verdana, cursive";
    ME.Buttons[0].ButtonFont.Name = "Arial";
    ME.ItemHotFontNameList = "Verdana, 'Roboto'";
    ME.ItemHotFont.Bold = true;
    EXPECT_EQ(GetWebFontLinks(ME), Endpoint + "?family=Lobster\">\r\n" + Endpoint +
                                       "?family=Open+Sans\">\r\n" + Endpoint + "?family=Roboto:bold\">\r\n");
}

TEST_F(StyleSheetWebFonts, FontsNotListedGiveNoLinks) {
    ME.GoogleFonts.clear();
    EXPECT_EQ(GetWebFontLinks(ME), "");
}

// In the query, the quote becomes %22, "=" becomes %3D, "&" becomes %26 and the space becomes "+".
// Python's parser then reads a single href attribute with no onload.
TEST_F(StyleSheetWebFonts, ListedNameWithQuotesCannotEndTheAttribute) {
    ME.GoogleFonts = {"Evil\" onload=\"x&y"};
    ME.Buttons[0].ButtonFont.Name = "Evil\" onload=\"x&y";
    const std::string links = GetWebFontLinks(ME);
    EXPECT_EQ(links, Endpoint + "?family=Evil%22+onload%3D%22x%26y\">\r\n");
    EXPECT_EQ(test::ParseHtmlEvents(links), "<link rel='stylesheet' type='text/css' href='" +
                                                std::string(GoogleFontsEndpoint) +
                                                "?family=Evil%22+onload%3D%22x%26y'>\n");
}

} // namespace
} // namespace vrln
