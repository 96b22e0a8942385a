// The rules the style sheet pass appends after the template, and the images they refer to.
#include "web/StyleSheet.h"

#include "images/ImageFiles.h"
#include "web/WebTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::TScratchFolder;

// The fixture owns a menu editor and a scratch output folder. Each test adjusts ME and calls Run,
// which fills an empty template, so the returned text is only the rules appended after it.
class StyleSheetRules : public ::testing::Test {
  protected:
    // An empty Support falls back to the output folder, which holds no icon SVGs. A nonzero
    // SignatureHeight replaces the signature height taken from ME.
    std::string Run(const TMarkupResults& Markup = {}) {
        TStyleSheetInputs In;
        In.ShortName = "mbmcp";
        In.OutputFolder = Folder.Folder();
        In.SupportFolder = Support.empty() ? Folder.Folder() : Support;
        In.Signature = GetButtonSignature(ME);
        if (SignatureHeight) In.Signature.Height = SignatureHeight;
        return GenerateStyleSheet(ME, "", Markup, In);
    }
    // Written checks the disk, while Listed checks that the full path was recorded in
    // ME.GeneratedFiles. Tests use both, so a file must be written and also recorded.
    bool Written(const std::string& Name) const { return std::filesystem::exists(Folder.Path / Name); }
    bool Listed(const std::string& Name) const {
        const std::string full = (Folder.Path / Name).string();
        for (const std::string& f : ME.GeneratedFiles)
            if (f == full) return true;
        return false;
    }
    // The size of a PNG file as Python reads it from the IHDR chunk.
    static std::string PngSize(const std::filesystem::path& P) {
        // Reads the width and height as two big-endian 32-bit integers at offset 16, after the
        // 8-byte signature and the IHDR length and type. The assert fails the script on a file
        // that is not a PNG.
        return test::RunPython("import struct\nd = open('" + P.string() +
                               "', 'rb').read()\nassert d[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
                               "print('%dx%d' % struct.unpack('>II', d[16:24]), end='')\n");
    }
    TMenuEditor ME;
    TScratchFolder Folder;
    std::string Support;
    int32_t SignatureHeight = 0;
};

// With no buttons, no markup and the item arrow off, nothing at all is appended.
TEST_F(StyleSheetRules, NothingIsAppendedForAnEmptyProject) {
    ME.UseSubArrow = false;
    EXPECT_EQ(Run(), "");
}

TEST_F(StyleSheetRules, SpriteSizesLastEntryFirstAndEachSizeOnce) {
    TMarkupResults M;
    M.Sprites = {{7, 14, "7x14"}, {9, 18, "9x18"}, {7, 14, "7x14"}};
    // One rule pair is written per distinct size, so the repeated 7x14 entry adds nothing. Each
    // hover rule shifts its sprite up by its own height, 14 or 18 pixels, to show the second
    // frame.
    EXPECT_EQ(
        Run(M),
        "#mbmcpvlul_table a.with_img_7 span.img_7x14, .mbmcpvlul_menulist span.img_7x14 { \r\n"
        "  width: 7px; \r\n  height: 14px; \r\n  display: inline-block; \r\n  vertical-align: middle; \r\n"
        "}\r\n\r\n"
        "#mbmcpvlul_table li:hover > a span.img_7x14, #mbmcpvlul_table li.subexpanded > a span.img_7x14 { "
        "\r\n"
        "  background-position: 0 -14px; \r\n} \r\n\r\n"
        "#mbmcpvlul_table a.with_img_9 span.img_9x18, .mbmcpvlul_menulist span.img_9x18 { \r\n"
        "  width: 9px; \r\n  height: 18px; \r\n  display: inline-block; \r\n  vertical-align: middle; \r\n"
        "}\r\n\r\n"
        "#mbmcpvlul_table li:hover > a span.img_9x18, #mbmcpvlul_table li.subexpanded > a span.img_9x18 { "
        "\r\n"
        "  background-position: 0 -18px; \r\n} \r\n\r\n");
}

TEST_F(StyleSheetRules, ButtonsLikeTheSignatureGetNoRulesAndAHotColourOnlyTheHoverRule) {
    ME.UseCSS = true;
    ME.UseSubArrow = false;
    for (int i = 0; i < 3; ++i)
        AddSizedButton(ME, "B", "", 100, 30);
    // Three buttons identical to the signature get no per-button rules.
    EXPECT_EQ(Run().find("a.button_"), std::string::npos);
    // Changing only the hot colour of the button at index 1 yields a single hover rule for class
    // button_2, since the classes count from 1.
    ME.Buttons[1].ButtonHotFont.Color = 0x00FF00;
    EXPECT_EQ(Run(),
              "#mbmcpvlul_table li.expanded a.button_2, #mbmcpvlul_table li.active a.button_2, "
              "#mbmcpvlul_table li.itemhot a.button_2, #mbmcpvlul_table li:hover div.buttonbg a.button_2, "
              "#mbmcpvlul_table li div.buttonbg a.button_2:hover { \r\n"
              "  color: #00ff00; \r\n} \r\n\r\n");
}

TEST_F(StyleSheetRules, DifferingButtonGetsItsTextRuleAndTheHotLinesItsNormalStyleImplies) {
    ME.UseCSS = true;
    ME.UseSubArrow = false;
    for (int i = 0; i < 3; ++i)
        AddSizedButton(ME, "B", "", 100, 30);
    // Bold in the normal font goes into the text rule, and the hover rule must reset the weight to
    // normal, because the hot font keeps the non-bold weight.
    ME.Buttons[2].ButtonFont.Bold = true; // the hot font stays as the signature's
    EXPECT_EQ(Run(),
              "#mbmcpvlul_table li a.button_3, #mbmcpvlul_table li div a.button_3 { \r\n"
              "  font-weight: bold; \r\n} \r\n\r\n"
              "#mbmcpvlul_table li.expanded a.button_3, #mbmcpvlul_table li.active a.button_3, "
              "#mbmcpvlul_table li.itemhot a.button_3, #mbmcpvlul_table li:hover div.buttonbg a.button_3, "
              "#mbmcpvlul_table li div.buttonbg a.button_3:hover { \r\n"
              "  font-weight: normal; \r\n} \r\n\r\n");
}

TEST_F(StyleSheetRules, ButtonArrowsOnePairOfFilesPerColourPair) {
    ME.UseCSS = true;
    ME.UseSubArrow = false;
    ME.ButtonElement->SetPaddingRight(5);
    for (int i = 0; i < 3; ++i)
        AddSizedButton(ME, "B", "", 100, 30);
    ME.Buttons[2].ButtonFont.Color = 0x00FF00;
    // Only buttons 0 and 2 get submenu items, so only they need arrows. The green text of button 2
    // puts it in the second colour pair.
    for (int i : {0, 2})
        ME.AddButtonSubmenuItem(i, "item");
    for (TMenuEditorButton& B : ME.Buttons)
        B.ButtonHotFont.Color = 0xFF0000;
    TMarkupResults M;
    // Each key joins the normal and hot colours in decimal: 65280 is 0x00FF00 and 16711680 is
    // 0xFF0000. Pair 0 yields vlab_mbmcp_d.png and its hot _d2 form. Pair 1 yields the same names
    // with a 1 after the short name.
    M.ArrowColorPairs = {{std::to_string(ME.Buttons[0].ButtonFont.Color) + "-16711680", 0},
                         {"65280-16711680", 1}};
    const std::string css = Run(M);
    EXPECT_NE(css.find("#mbmcpvlul_table div.arrow { \r\n  background-image: url('vlab_mbmcp_d.png'); \r\n"
                       "  background-repeat: no-repeat; \r\n  background-position: right center; \r\n"
                       "  height: 100%; \r\n} \r\n\r\n"),
              std::string::npos)
        << css;
    EXPECT_NE(
        css.find("#mbmcpvlul_table li:hover div.arrow_1, #mbmcpvlul_table li.active div.arrow_1, "
                 "#mbmcpvlul_table li.expanded div.arrow_1, #mbmcpvlul_table li.itemhot div.arrow_1 { \r\n"
                 "  background-image: url('vlab_mbmcp1_d2.png'); \r\n} \r\n\r\n"),
        std::string::npos)
        << css;
    for (const char* name :
         {"vlab_mbmcp_d.png", "vlab_mbmcp_d2.png", "vlab_mbmcp1_d.png", "vlab_mbmcp1_d2.png"}) {
        EXPECT_TRUE(Written(name)) << name;
        EXPECT_TRUE(Listed(name)) << name;
    }
    EXPECT_EQ(PngSize(Folder.Path / "vlab_mbmcp_d.png"), "12x7"); // the 7-pixel arrow and the right padding
    EXPECT_FALSE(Written("vlab_mbmcp_c.png"));                    // no item arrows without UseSubArrow
}

// A custom arrow bitmap serves every colour pair with a single rule and a single file, and no hot
// file or per-pair file is written.
TEST_F(StyleSheetRules, CustomButtonArrowWritesOneRuleAndNoHotFile) {
    ME.UseCSS = true;
    ME.UseSubArrow = false;
    ME.ButArrowB = std::make_unique<TBitmap32>(5, 9);
    ME.ButArrowB->Clear(0xFF000000);
    for (int i = 0; i < 2; ++i) {
        AddSizedButton(ME, "B", "", 100, 30);
        ME.AddButtonSubmenuItem(i, "item");
    }
    ME.Buttons[1].ButtonFont.Color = 0x00FF00;
    TMarkupResults M;
    M.ArrowColorPairs = {{"0-0", 0}, {"65280-0", 1}};
    const std::string css = Run(M);
    EXPECT_NE(css.find("div.arrow {"), std::string::npos);
    EXPECT_EQ(css.find("div.arrow_1"), std::string::npos);
    EXPECT_TRUE(Written("vlab_mbmcp_d.png"));
    EXPECT_FALSE(Written("vlab_mbmcp_d2.png"));
    EXPECT_FALSE(Written("vlab_mbmcp1_d.png"));
}

TEST_F(StyleSheetRules, ItemArrowCellAndRule) {
    ME.UseCSS = false;
    ME.SubmenuItemPadding = 3;
    ME.ArrowB = std::make_unique<TBitmap32>(6, 10);
    ME.ArrowB->Clear(0xFF000000);
    // The item arrow is drawn into a cell as wide as the 6-pixel arrow plus the item padding of 3,
    // giving 9x10. Only the normal _c file is written.
    EXPECT_EQ(Run(), "#mbmcpvlul_table ul li .with_arrow, #mbmcpvlul_table_burger ul li div.with_arrow { \r\n"
                     "  background-image: url('vlab_mbmcp_c.png'); \r\n  background-repeat: no-repeat; \r\n"
                     "  background-position: right center; \r\n  padding-right: 17px; \r\n} \r\n\r\n");
    EXPECT_EQ(PngSize(Folder.Path / "vlab_mbmcp_c.png"), "9x10");
    EXPECT_FALSE(Written("vlab_mbmcp_c2.png"));
    ME.UseSubArrow = false;
    // The file is removed first, so the later check shows that Run did not write it again with
    // UseSubArrow off.
    std::filesystem::remove(Folder.Path / "vlab_mbmcp_c.png");
    EXPECT_EQ(Run(), "");
    EXPECT_FALSE(Written("vlab_mbmcp_c.png"));
}

TEST_F(StyleSheetRules, GradientRulesKeepPrefixedLinesAndEndWithTheStandardSyntax) {
    ME.UseSubArrow = false;
    ME.MenuItemElement->SetLinearFill(true, 0xFFFF0000, 0xFF0000FF);
    // The three prefixed lines use the old start keyword top, and the standard line comes last
    // with to bottom.
    EXPECT_EQ(
        Run(),
        "#mbmcpvlul_table ul li.gradient_menuitem, #mbmcpvlul_table_burger ul li.gradient_menuitem > a { \r\n"
        "  background-image: -moz-linear-gradient(top, #FF0000 0%, #0000FF 100%); \r\n"
        "  background-image: -webkit-linear-gradient(top, #FF0000 0%, #0000FF 100%); \r\n"
        "  background-image: -ms-linear-gradient(top, #FF0000 0%, #0000FF 100%); \r\n"
        "  background-image: linear-gradient(to bottom, #FF0000 0%, #0000FF 100%); \r\n} \r\n\r\n");
}

TEST_F(StyleSheetRules, IconListPaddings) {
    ME.UseSubArrow = false;
    ME.SubmenuItemPadding = 3;
    ME.MenuItemElement->SetPaddingLeft(4);
    TMarkupResults M;
    M.IconWidths = {{16, {16, 12}}};
    const std::string T = "#mbmcpvlul_table", B = "#mbmcpvlul_table_burger";
    // With item padding 3 and a 6px icon margin, a list of 16-pixel icons pads plain items by 3 +
    // 16 + 6 = 25px, and items that carry an icon by just 3px. A 12-pixel icon in that list gets a
    // 10px margin, 6 plus the 4 pixels it is narrower, so the texts line up. The collapsed list
    // uses its own, larger values.
    EXPECT_EQ(
        Run(M),
        T + " ul a img, " + T + " ul a span, " + T + " ul button img, " + T + " ul button span, \r\n" + B +
            " ul a img, " + B + " ul a span, " + B + " ul button img, " + B + " ul button span { \r\n" +
            "  margin-right: 6px; \r\n  vertical-align: middle; \r\n} \r\n\r\n" + B +
            " ul li.first_item a.hamburger_close_button, " + B +
            " ul li.first_item a.hamburger_close_button span { \r\n  padding-left: 10px; \r\n} \r\n\r\n" + T +
            " ul.img_16 > li > a, " + T +
            " ul.img_16 > li > button { \r\n  padding-left: 25px; \r\n} \r\n\r\n" + B +
            " ul.img_16 > li > a, " + B +
            " ul.img_16 > li > button { \r\n  padding-left: 32px; \r\n} \r\n\r\n" + T +
            " ul.img_16 > li > a.with_img_16, " + T +
            " ul.img_16 > li > button.with_img_16 { \r\n  padding-left: 3px; \r\n} \r\n\r\n" + B +
            " ul.img_16 > li > a.with_img_16, " + B +
            " ul.img_16 > li > button.with_img_16 { \r\n  padding-left: 10px; \r\n} \r\n\r\n" + T +
            " ul.img_16 > li > a.with_img_12, " + T +
            " ul.img_16 > li > button.with_img_12 { \r\n  padding-left: 3px; \r\n} \r\n\r\n" + B +
            " ul.img_16 > li > a.with_img_12, " + B +
            " ul.img_16 > li > button.with_img_12 { \r\n  padding-left: 10px; \r\n} \r\n\r\n" + T +
            " ul.img_16 > li > a.with_img_12 img, " + T + " ul.img_16 > li > a.with_img_12 span, " + T +
            " ul.img_16 > li > button.with_img_12 img, \r\n" + B + " ul.img_16 > li > a.with_img_12 img, " +
            B + " ul.img_16 > li > a.with_img_12 span, " + B +
            " ul.img_16 > li > button.with_img_12 img, \r\n" + B +
            " ul.img_16 > li > a.with_img_12 div.hamburger-topmenu-icon { \r\n  margin-right: 10px; \r\n} "
            "\r\n\r\n");
}

// Two black SVGs are placed in the support folder, and the generator recolours their black. The
// icon takes the button text colour, stored low byte first, so 0x0000FF prints #FF0000. The close
// button takes the item text colours, normal and hot.
TEST_F(StyleSheetRules, CollapsedMenuIconsFromTheSupportSvgs) {
    ME.UseSubArrow = false;
    ME.UseCSS = true;
    AddSizedButton(ME, "B", "", 100, 32);
    ME.Buttons[0].ButtonFont.Color = 0x0000FF;
    ME.Buttons[0].ButtonHotFont.Color = 0x0000FF;
    ME.MenuItemLineHeight = 20;
    ME.SubmenuItemTextCol = 0xFF00FF00;
    ME.SubmenuItemTextHotCol = 0xFF0000FF;
    TScratchFolder support;
    std::filesystem::create_directories(support.Path / "data");
    // This file starts with a UTF-8 byte order mark and mixes CRLF and LF. The expected URL shows
    // the mark dropped, each line break turned into %20 and # escaped as %23.
    std::ofstream(support.Path / "data" / "burger-black.svg", std::ios::binary)
        << "\xEF\xBB\xBF<svg fill=\"#000000\">\r\n<rect/>\n</svg>";
    std::ofstream(support.Path / "data" / "burger-close-black.svg", std::ios::binary) << "<p s='#000000'/>";
    Support = support.Folder();
    const std::string B = "#mbmcpvlul_table_burger";
    EXPECT_EQ(
        Run(),
        B +
            " li.hamburger_button div.hamburger_icon { \r\n"
            "  background-image: url('data:image/svg+xml;charset=utf-8,"
            "%3Csvg%20fill=%22%23FF0000%22%3E%20%3Crect/%3E%20%3C/svg%3E%20'); \r\n"
            "  position: absolute; \r\n  top: 0; \r\n  left: 6px; \r\n  width: 19px; \r\n  bottom: 0; \r\n"
            "  background-repeat: no-repeat; \r\n  background-position: left center; \r\n} \r\n" +
            B +
            " div.hamburger_close_button { \r\n  position: relative; \r\n  width: 20px; \r\n"
            "  height: 20px; \r\n"
            "  background-image: url('data:image/svg+xml;charset=utf-8,%3Cp%20s=%27%2300FF00%27/%3E%20'); "
            "\r\n"
            "} \r\n" +
            B +
            " a:hover div.hamburger_close_button { \r\n"
            "  background-image: url('data:image/svg+xml;charset=utf-8,%3Cp%20s=%27%230000FF%27/%3E%20'); "
            "\r\n"
            "} \r\n");
}

// Uses the program's own support SVGs and checks that each data URL has escaped every character
// that would end the url('...') string or the rule.
TEST_F(StyleSheetRules, ProgramSupportSvgsGiveOneLineUrlsWithoutUnsafeCharacters) {
    ME.UseSubArrow = false;
    ME.UseCSS = true;
    AddSizedButton(ME, "B", "", 100, 30);
    ME.Buttons[0].ButtonHotFont.Color = 0x00FF00;
    Support = VRLN_SUPPORT_DIR;
    const std::string css = Run();
    size_t urls = 0;
    for (size_t p = css.find("url('data:"); p != std::string::npos; p = css.find("url('data:", p + 1)) {
        ++urls;
        const size_t end = css.find("')", p);
        ASSERT_NE(end, std::string::npos);
        // Skips the five characters url(' so that data holds only the URL body.
        const std::string data = css.substr(p + 5, end - p - 5);
        EXPECT_EQ(data.find_first_of("#<>\"' \r\n{}"), std::string::npos) << data;
    }
    EXPECT_EQ(urls, 3u); // the icon, its hot form, the close button
    EXPECT_NE(css.find("%23"), std::string::npos);
}

TEST_F(StyleSheetRules, ButtonIconRules) {
    ME.UseCSS = true;
    ME.UseSubArrow = false;
    AddSizedButton(ME, "B", "", 100, 40);
    TMenuEditorButton& B = ME.Buttons[0];
    B.Img = std::make_unique<TBitmap32>(16, 12);
    B.Img->Clear(0xFF00FF00);
    B.ImgAlign = imaTop;
    B.IconDrawOfsY = 4;
    B.ButtonElement->SetPaddingTop(3);
    const std::string T = "#mbmcpvlul_table", U = "#mbmcpvlul_table_burger";
    // With imaTop the icon is centred horizontally and placed at padding top 3 plus IconDrawOfsY
    // 4, giving center 7px. The collapsed list gets a fixed box of the image's 16x12.
    EXPECT_EQ(Run(),
              T +
                  " div.icon_1 { \r\n  background-image: url('vlab_mbmcp_ico_0.png'); \r\n"
                  "  background-repeat: no-repeat; \r\n  background-position: center 7px; \r\n"
                  "  height: 100%; \r\n} \r\n\r\n" +
                  U +
                  " div.icon_1 { \r\n  position: relative; \r\n  width: 16px; \r\n  height: 12px; \r\n"
                  "  background-image: url('vlab_mbmcp_ico_0.png'); \r\n  background-repeat: no-repeat; \r\n"
                  "  margin-right: 6px; \r\n} \r\n");
    EXPECT_EQ(PngSize(Folder.Path / "vlab_mbmcp_ico_0.png"), "16x12");
    B.ImgAlign = imaLeft;
    B.IconDrawOfsX = 2;
    B.ButtonElement->SetPaddingLeft(5);
    // With imaLeft the offset moves to the x position: padding left 5 plus IconDrawOfsX 2 gives
    // 7px.
    EXPECT_NE(Run().find("background-position: 7px center; "), std::string::npos);
}

TEST_F(StyleSheetRules, PictureButtonFrames) {
    ME.UseCSS = false;
    ME.UseSubArrow = false;
    for (int i = 0; i < 3; ++i)
        AddSizedButton(ME, "B", "", 100, 30);
    ME.Buttons[1].MouseOverDisabled = true;
    ME.Buttons[2].OverAnimationEffect = baeGold; // animated buttons are three images, not a sprite
    const std::string T = "#mbmcpvlul_table";
    // Bitmap buttons of height 30 share a three-frame sprite: normal at 0, hover at -30 and down
    // at -60. The second button, with hover off, gets its own class with no hover rule, and its
    // down frame is the second one at -30. The animated third button gets no frame rules.
    EXPECT_EQ(
        Run(),
        T + " a div.buttonimg_30 { \r\n  height: 30px; \r\n  background-position: 0 0; \r\n} \r\n\r\n" + T +
            ".css_menu a:hover div.buttonimg_30, " + T +
            " a.itemhot div.buttonimg_30 { \r\n  background-position: 0 -30px; \r\n} \r\n\r\n" + T +
            ".css_menu a:active div.buttonimg_30, " + T +
            " li a.itemdown div.buttonimg_30 { \r\n  background-position: 0 -60px; \r\n} \r\n\r\n" + T +
            " a div.buttonimg_30_1_2 { \r\n  height: 30px; \r\n  background-position: 0 0; \r\n} \r\n\r\n" +
            T + ".css_menu a:active div.buttonimg_30_1_2, " + T +
            " li a.itemdown div.buttonimg_30_1_2 { \r\n  background-position: 0 -30px; \r\n} \r\n\r\n");
}

} // namespace
} // namespace vrln
