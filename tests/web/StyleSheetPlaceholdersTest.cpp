// The placeholder groups of the style sheet pass: names, styled-box button and wrapper values,
// spacing, the submenu box and items, separators, opacity, submenu positions and effects.
#include "web/StyleSheet.h"

#include "web/ShortNames.h"
#include "web/StyleSheetValues.h"

#include "web/WebTestSupport.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::TScratchFolder;

// Builds a style sheet for ME from Template with the short name "mbmcp" in a fresh scratch folder
// and returns the filled text. The signature comes from ME itself, so buttons that match it need
// no extra rules. EditMode selects the preview form, and Markup supplies the image URLs the markup
// pass would have produced.
std::string Fill(TMenuEditor& ME, const std::string& Template, bool EditMode = false,
                 const TMarkupResults& Markup = {}) {
    TScratchFolder folder;
    TStyleSheetInputs In;
    In.ShortName = "mbmcp";
    In.OutputFolder = folder.Folder();
    In.SupportFolder = folder.Folder(); // no collapsed-menu icons
    In.EditMode = EditMode;
    In.Signature = GetButtonSignature(ME);
    return GenerateStyleSheet(ME, Template, Markup, In);
}

// The table, list and wrapper ids all start with the short name followed by the "vlul_" class
// prefix. This keeps the selectors of two menus on one page apart.
TEST(StyleSheetPlaceholders, NamesAndIds) {
    TMenuEditor ME;
    EXPECT_EQ(Fill(ME, "{@ulClassPref}|{@id}|{@containerid}|{@containerclass}|{@wrapperid}|{@created}"),
              "vlul_|mbmcp|mbmcpvlul_table|mbmcpvlul_menulist|mbmcpvlul_wrapper|/* Created with Voralune */");
}

// Unknown placeholders and markers pass through untouched, CRLF line breaks included.
TEST(StyleSheetPlaceholders, TemplateWithoutPlaceholdersIsUnchanged) {
    TMenuEditor ME;
    EXPECT_EQ(Fill(ME, "a { color: red; }\r\n{@unknown} {$if-unknown}\r\n"),
              "a { color: red; }\r\n{@unknown} {$if-unknown}\r\n");
}

// The short name is pasted into selectors, so braces in it make generation throw EInvalidShortName
// instead of filling anything.
TEST(StyleSheetPlaceholders, ShortNameThatCouldBreakSelectorsIsRefused) {
    TMenuEditor ME;
    TScratchFolder folder;
    TStyleSheetInputs In;
    In.ShortName = "x{}y";
    In.OutputFolder = folder.Folder();
    EXPECT_THROW(GenerateStyleSheet(ME, "{@id}", {}, In), EInvalidShortName);
}

// The transparency level maps to a two-decimal fraction, 80 to "0.80" and 5 to "0.05", while 100,
// 0 and the negative -3 all give a plain "1". Both design modes are checked because neither value
// depends on UseCSS.
TEST(StyleSheetPlaceholders, ButtonHeightIsAlwaysZeroAndOpacityIsAFraction) {
    struct {
        int32_t Level;
        const char* Opacity;
    } cases[] = {{100, "1"},   {0, "1"},    {80, "0.80"}, {10, "0.10"},
                 {99, "0.99"}, {5, "0.05"}, {1, "0.01"},  {-3, "1"}};
    for (auto c : cases) {
        for (bool css : {false, true}) {
            TMenuEditor ME;
            ME.UseCSS = css;
            ME.TransparencyLevel = c.Level;
            EXPECT_EQ(Fill(ME, "{@BUTTON_HEIGHT} {@MENU_OPACITY}"), std::string("0 ") + c.Opacity) << c.Level;
        }
    }
}

TEST(StyleSheetPlaceholders, CssMenuAndAnimateMarkersOnOneLine) {
    const std::string T = "a\r\nboth {$if-is-css-menu}{$if-animate}\r\nb";
    // Both markers sit on one line, so the line survives only when both hold: styled-box mode and
    // an effect other than mseNone. A kept line loses its markers but keeps the text before them.
    // A dropped line goes together with its line break.
    for (bool css : {false, true})
        for (TMenuShowEffect e : {mseNone, mseFade, mseGrowSide}) {
            TMenuEditor ME;
            ME.UseCSS = css;
            ME.MenuShowEffect = e;
            const bool kept = css && e != mseNone;
            EXPECT_EQ(Fill(ME, T), kept ? "a\r\nboth \r\nb" : "a\r\nb") << css << " " << e;
        }
}

// In bitmap mode the styled-box placeholder stays as literal text, the css-only line is dropped
// and the not-css line is kept. The rounding marker and radius are not evaluated at all and stay
// verbatim.
TEST(StyleSheetPlaceholders, BitmapDesignModeLeavesStyledBoxPlaceholdersAlone) {
    TMenuEditor ME;
    ME.UseCSS = false;
    EXPECT_EQ(Fill(ME, "{@BTNFCOLOR}\r\ncss {@BTNFCOLOR} {$if-is-css-menu}\r\nbmp{$if-not-css-menu}\r\n"
                       "{$if-first-btns-rounded}{@BTNFIRSTRADIUS}"),
              "{@BTNFCOLOR}\r\nbmp\r\n{$if-first-btns-rounded}{@BTNFIRSTRADIUS}");
}

TEST(StyleSheetPlaceholders, StyledBoxButtonValues) {
    TMenuEditor ME;
    ME.UseCSS = true;
    // AddSizedButton returns the new button's index, used here to reach it in ME.Buttons.
    const int32_t b = AddSizedButton(ME, "Home", "", 120, 30);
    TMenuEditorButton& B = ME.Buttons[size_t(b)];
    B.ButtonFont.Size = 12;
    // Font colours are stored low byte first, so 0x0000FF prints as #ff0000 and the hot 0xFF0000
    // as #0000ff.
    B.ButtonFont.Color = 0x0000FF; // red
    B.ButtonHotFont.Color = 0xFF0000;
    B.ButtonHotFont.Bold = true;
    B.ButtonFontNameList = "Open Sans, Arial";
    B.TextDrawOfsY = 3;
    B.TextMarginLeft = 4;
    B.TextMarginRight = 15;
    B.TextLineHeight = 17;
    // Box colours keep alpha in the top byte and print the rest as RGB, so 0xFF336699 becomes
    // #336699.
    TCSSBlockStyle& box = *ME.ButtonElement;
    box.SetBorderTopWidth(1);
    box.SetBorderRightWidth(2);
    box.SetBorderBottomWidth(3);
    box.SetBorderLeftWidth(4);
    box.SetBorderColor(0xFF336699);
    box.SetPadding(5);
    box.SetBackgroundColor(0xFFFFFFFF);
    // A background of 0 has zero alpha, which the hot background placeholder prints as
    // transparent.
    ME.ButtonActiveElement->SetBackgroundColor(0);
    // The box size subtracts the borders: height 30 - 1 - 3 = 26px and width 120 - 4 - 2 = 114px.
    // The padding adds the text offsets to the box padding of 5: top 5 + 3 = 8, right 5 + 15 = 20,
    // bottom 5 and left 5 + 4 = 9. The 12-point font becomes 16 pixels (12 * 4 / 3). The
    // multi-word font name is quoted, and sans-serif is appended to the list.
    EXPECT_EQ(Fill(ME,
                   "{@BTNHEIGHT}|{@BTNWIDTH}|{@BTNTEXTALIGN}|{@BTNBGCOLOR}|{@BTNLINEHEIGHT}|{@BTNFHEIGHT}|"
                   "{@BTNFNAME}|{@BTNBORDERCOLOR}|{@BTNBORDERWIDTH}|{@BTNPADDING}|{@BTNFCOLOR}|{@BTNFSTYLE}|"
                   "{@BTNFWEIGHT}|{@BTNFDECOR}|{@BTNSHADOW}|{@BTNHBGCOLOR}|{@BTNHFCOLOR}|{@BTNHFWEIGHT}"),
              "26px|114px|center|#FFFFFF|17|16|\"Open Sans\",Arial,sans-serif|#336699|1px 2px 3px 4px|"
              "8px 20px 5px 9px|#ff0000|normal|normal|none|none|transparent|#0000ff|bold");
    // A zero size leaves the button to size itself, so both placeholders print auto.
    B.Width = B.Height = 0;
    EXPECT_EQ(Fill(ME, "{@BTNHEIGHT}|{@BTNWIDTH}"), "auto|auto");
}

TEST(StyleSheetPlaceholders, ButtonEndRounding) {
    struct {
        bool Vertical;
        const char* Expected;
    } cases[] = {{false, "6px 0 0 6px|0 6px 6px 0"}, {true, "6px 6px 0 0|0 0 6px 6px"}};
    // With creOuter only the ends of the bar are rounded. Horizontally, the first button takes its
    // left corners and the last its right ones; vertically, the top and bottom corners are used.
    // With a single button both markers hold, so the line is kept and only the markers vanish.
    for (auto c : cases) {
        TMenuEditor ME;
        ME.UseCSS = true;
        ME.Vertical = c.Vertical;
        ME.ButtonCornerRoundingEffect = creOuter;
        ME.ButtonCornerRadius = 6;
        ME.WrapperElement->SetFixedSize(300, 40);
        AddSizedButton(ME, "a", "", 100, 30);
        EXPECT_EQ(
            Fill(ME, "{@BTNFIRSTRADIUS}|{@BTNLASTRADIUS} {$if-first-btns-rounded}{$if-last-btns-rounded}"),
            std::string(c.Expected) + " ");
    }
    // creSquare rounds nothing, so both marker lines are dropped with the line breaks before them,
    // leaving only the first line.
    TMenuEditor square;
    square.UseCSS = true;
    square.ButtonCornerRoundingEffect = creSquare;
    EXPECT_EQ(Fill(square, "x\r\nf {@BTNFIRSTRADIUS}{$if-first-btns-rounded}\r\nl {$if-last-btns-rounded}"),
              "x");
}

TEST(StyleSheetPlaceholders, FlatJoinMarkers) {
    const std::string T = "{$if-flat-join-button}a\r\n{$if-flat-join-button-right}r\r\n"
                          "{$if-flat-join-button-bottom-right}br\r\n{$if-flat-join-button-left}l\r\n"
                          "{$if-flat-join-button-bottom-left}bl\r\nend";
    struct {
        bool Flat, Vertical;
        TButtonMenuAlign Align;
        const char* Expected;
    } cases[] = {
        {false, false, bmaLeft, "\r\nend"},
        {true, false, bmaLeft, "a\r\nbr\r\nbl\r\nend"},
        {true, true, bmaLeft, "a\r\nr\r\nbr\r\nend"},
        {true, true, bmaRight, "a\r\nl\r\nbl\r\nend"},
    };
    // The expected strings show which joins apply. A horizontal bar joins at both bottom corners.
    // A vertical bar joins on the side facing its submenus: right when left-aligned, left when
    // right-aligned.
    for (auto c : cases) {
        TMenuEditor ME;
        ME.UseCSS = true;
        ME.ButtonFlatJoinWithSubmenu = c.Flat;
        ME.Vertical = c.Vertical;
        ME.FMenuAlign = c.Align;
        EXPECT_EQ(Fill(ME, T), c.Expected) << c.Flat << c.Vertical << c.Align;
    }
}

TEST(StyleSheetPlaceholders, SpacingAndSubmenuPositions) {
    const std::string T =
        "{@CONTAINER_MARGIN}|{@MNUSPACINGHORIZ}|{@MNUSPACINGVERT}|{@MNUSPACING}|{@MNULISTLIDISPMODE}|"
        "{@FIRST_SUBMENU_TOP}|{@FIRST_SUBMENU_LEFT}|{@FIRST_SUBMENU_RIGHT}|{@NEXT_SUBMENU_LEFT}|"
        "{@NEXT_SUBMENU_RIGHT}";
    struct {
        bool Vertical;
        TButtonMenuAlign Align;
        const char* Lang;
        const char* Expected;
    } cases[] = {
        {false, bmaLeft, "en", "0px|4|0|4|float: left;|100%|0|auto|100%|auto"},
        {false, bmaRight, "en", "0px|4|0|4|float: left;|100%|0|auto|100%|auto"},
        {true, bmaLeft, "en", "0px|0|4|4||0|100%|auto|100%|auto"},
        {true, bmaRight, "en", "0px 0px 0px auto|0|4|4||0|auto|100%|auto|100%"},
        // A right-to-left bar starts at the right.
        {false, bmaRight, "ar", "0px|4|0|4|float: right;|100%|0|auto|100%|auto"},
        {true, bmaRight, "ar", "0px 0px 0px auto|0|4|4||0|auto|100%|auto|100%"},
    };
    // Spacing comes from ButtonSeparateWidth and ButtonSeparateHeight. A horizontal bar uses the
    // gap between buttons and floats its items, while a vertical bar uses the height and prints no
    // display rule. A right-aligned vertical bar is pushed right with an auto left margin and
    // opens its submenus to the left, so the left and right positions swap. For "ar" only the
    // horizontal float turns to the right.
    for (auto c : cases) {
        TMenuEditor ME;
        ME.Vertical = c.Vertical;
        ME.FMenuAlign = c.Align;
        ME.Lang = c.Lang;
        ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 4;
        EXPECT_EQ(Fill(ME, T), c.Expected) << c.Vertical << c.Align;
    }
}

TEST(StyleSheetPlaceholders, OpeningEffects) {
    const std::string T =
        "f{$if-animate-fade}\r\ns "
        "{@TRANSFORM_SCALE_ORIGIN}|{@TRANSFORM_SCALE_STARTPOS}{$if-animate-scale}\r\n"
        "a {@TRANSITION_PROPERTIES}|{@-WEBKIT-TRANSITION_PROPERTIES}|{@-MOZ-TRANSITION_PROPERTIES}|"
        "{@-MS-TRANSITION_PROPERTIES}{$if-animate}\r\nend";
    struct {
        TMenuShowEffect Effect;
        const char* Expected;
    } cases[] = {
        {mseNone, "\r\nend"},
        {mseFade, "f\r\na opacity|opacity|opacity|opacity\r\nend"},
        {mseFadeCorner,
         "f\r\ns 0 0|0.1, 0.1\r\na transform,opacity|-webkit-transform,opacity|-moz-transform,opacity|"
         "-ms-transform,opacity\r\nend"},
        {mseFadeTop,
         "f\r\ns 0 0|1, 0.1\r\na transform,opacity|-webkit-transform,opacity|-moz-transform,opacity|"
         "-ms-transform,opacity\r\nend"},
        {mseGrowSide,
         "\r\ns 0 0|0.1, 1\r\na transform|-webkit-transform|-moz-transform|-ms-transform\r\nend"},
    };
    // Fade effects keep the fade line and put opacity in the transition list, and scaling effects
    // keep the scale line and add transform, spelled with each placeholder's vendor prefix. The
    // start scale shows which axis grows: mseFadeTop starts at 1, 0.1 so only the height grows,
    // and mseGrowSide at 0.1, 1 so only the width grows.
    for (auto c : cases) {
        TMenuEditor ME;
        ME.MenuShowEffect = c.Effect;
        EXPECT_EQ(Fill(ME, T), c.Expected) << c.Effect;
    }
    // A right-aligned vertical menu opens leftward, so a corner grow starts from the top-right
    // corner, 100% 0, instead of 0 0.
    TMenuEditor right;
    right.Vertical = true;
    right.FMenuAlign = bmaRight;
    right.MenuShowEffect = mseGrowCorner;
    EXPECT_EQ(Fill(right, "{@TRANSFORM_SCALE_ORIGIN}"), "100% 0");
}

TEST(StyleSheetPlaceholders, SeparatorBorders) {
    TMenuEditor ME;
    // With colour 1 set to clNone, the recommended colour stands in for it, and these settings
    // give only the top border line.
    ME.SubmenuSeparatorColor1 = clNone;
    const TColor32 automatic = ME.GetSubmenuSeparatorReccomendedColor();
    EXPECT_EQ(Fill(ME, "div {{@SEPBORDER1}{@SEPBORDER2}\r\n}"),
              "div {\r\n  border-top: 1px solid " + ColorToHtml(WinColor(automatic)) + ";\r\n}");
    // Setting both colours and the shadow adds a bottom border in the second colour, with the
    // top-byte alpha dropped from both.
    ME.SubmenuSeparatorColor1 = 0xFF102030;
    ME.SubmenuSeparatorColor2 = 0xFFA0B0C0;
    ME.SubmenuSeparatorHasShadow = true;
    EXPECT_EQ(Fill(ME, "div {{@SEPBORDER1}{@SEPBORDER2}\r\n}"),
              "div {\r\n  border-top: 1px solid #102030;\r\n  border-bottom: 1px solid #a0b0c0;\r\n}");
}

TEST(StyleSheetPlaceholders, HoverTransitions) {
    const std::string T = "a\r\n  {@hover-transition-items}\r\n  {@hover-transition-buttons}\r\nb";
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.MenuItemsFadeOnMouseOver = true;
    // Each hover placeholder becomes one transition line while mouse-over fading is on. The second
    // call passes EditMode and gets the -webkit- form instead.
    EXPECT_EQ(Fill(ME, T), "a\r\n  transition: all 0.5s;\r\n  transition: all 0.5s;\r\nb");
    EXPECT_EQ(Fill(ME, T, true),
              "a\r\n  -webkit-transition: all 0.5s;\r\n  -webkit-transition: all 0.5s;\r\nb");
    // A gradient fill on the active button or item makes both transition lines drop out. The
    // appended rules start at a '#' selector, so the text before the first '#' is the filled
    // template alone.
    ME.ButtonActiveElement->SetLinearFill(true, 0xFF000000, 0xFFFFFFFF);
    ME.MenuItemElement->SetLinearFill(true, 0xFF000000, 0xFFFFFFFF);
    const std::string filled = Fill(ME, T); // the gradient rules are appended after the template
    EXPECT_EQ(filled.substr(0, filled.find("#")), "a\r\nb");
    TMenuEditor bitmap;
    bitmap.MenuItemsFadeOnMouseOver = true;
    EXPECT_EQ(Fill(bitmap, T), "a\r\n  transition: all 0.5s;\r\nb"); // buttons fade only in styled-box mode
}

TEST(StyleSheetPlaceholders, WrapperBackgroundImagesAndGradients) {
    const std::string T =
        "{@BOXBGIMG} {@BOXBGIMGREPEAT} {@BOXBGGRADIENT}{$if-wrapper-has-bg}\r\n"
        "{@BOXSIMPLEBGIMG} {@BOXSIMPLEBGIMGREPEAT} {@BOXSIMPLEBGGRADIENT}{$if-wrapper-has-simple-bg}\r\nend";
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.WrapperElement->SetLinearFillEx(true, 0xFFFF0000, 0xFF0000FF, 0.5f, 0xFF00FF00, 0.5f, 0xFF00FF00);
    // The has-bg lines need image URLs from the markup. With only a gradient fill and no URLs,
    // both lines are dropped, and each takes the line break before it.
    EXPECT_EQ(Fill(ME, T), "\r\nend");
    TMarkupResults M;
    M.WrapperBackgroundUrl = "wrapper_bg.png";
    M.WrapperSimpleBackgroundUrl = "wrapper_simple_bg1.png";
    // The full form uses the wrapper's whole gradient with its mid stops, while the simple form
    // keeps only the two end colours, red to blue.
    EXPECT_EQ(Fill(ME, T, false, M), "url('wrapper_bg.png') repeat-x " +
                                         StandardGradient(ME.WrapperElement->BackgroundFill()) + "\r\n" +
                                         "url('wrapper_simple_bg1.png') repeat-x linear-gradient(to bottom, "
                                         "#FF0000 0%, #0000FF 100%)\r\nend");
    EXPECT_EQ(StandardGradient(ME.WrapperElement->BackgroundFill()).substr(0, 26),
              "linear-gradient(to bottom,");
    M.WrapperBackgroundUrl = M.WrapperSimpleBackgroundUrl = "none"; // the preview writes no files
    // In edit mode the "none" URLs are printed as given, and the has-bg marker still passes.
    EXPECT_EQ(Fill(ME, "{@BOXBGIMG}|{@BOXSIMPLEBGIMG}{$if-wrapper-has-bg}", true, M), "none|none");
}

TEST(StyleSheetPlaceholders, BitmapDesignSubmenuValuesAndSquaredBoxes) {
    TMenuEditor ME;
    ME.UseCSS = false;
    ME.SubmenuBorder = 2;
    ME.SubmenuPadding = 3;
    ME.SubmenuItemPadding = 4;
    ME.SubmenuBorderCol = 0xFF112233;
    ME.SubmenuItemBGHotCol = 0xFFABCDEF;
    ME.MenuElement->SetBorderRadius(9);
    ME.MenuItemElement->SetBorderRadius(9);
    ME.MenuCornerRoundingEffect = creUnset;
    ME.MenuItemCornerRoundingEffect = creUnset;
    // In bitmap mode the submenu values come from the plain fields. Border 2 gives "2px", with a
    // bare "2" for the top width. Item padding 4 gives the link padding 4px 12px 4px 10px, that is
    // 8 more on the right and 6 more on the left. The radii print 0 and the shadows none.
    EXPECT_EQ(
        Fill(ME,
             "{@SMBRD_WIDTH}|{@SMBRD_TOP_WIDTH}|{@SMBRD_COLOR}|{@SMPADD}|{@SMBORDERRADIUS}|{@ITBACK_COLOR2}|"
             "{@ITPADD_LINK}|{@ITPADD}|{@ITSHADOW}|{@ITSHADOW2}|{@ITBORDERRADIUS}"),
        "2px|2|#112233|3px|0|#ABCDEF|4px 12px 4px 10px|4px|none|none|0");
    // Filling in bitmap mode with the rounding effects unset also clears the radii stored in the
    // styled boxes, so both equal a default TCornerRadii.
    EXPECT_EQ(ME.MenuElement->Radii(), TCornerRadii{});
    EXPECT_EQ(ME.MenuItemElement->Radii(), TCornerRadii{});
}

TEST(StyleSheetPlaceholders, StyledBoxSubmenuValues) {
    TMenuEditor ME;
    ME.UseCSS = true;
    TCSSBlockStyle& menu = *ME.MenuElement;
    menu.SetBorderWidth(1);
    menu.SetBorderColor(0xFF808080);
    menu.SetPadding(2);
    menu.SetBackgroundColor(0xFFFAFAFA);
    ME.MenuCornerRoundingEffect = creRound;
    ME.MenuCornerRadius = 5;
    ME.MenuShadowEffect = bceShadowSmall;
    TCSSBlockStyle& item = *ME.MenuItemElement;
    item.SetPadding(3);
    item.SetBorderWidth(0);
    ME.MenuItemActiveElement->SetBackgroundColor(0xFF0000FF);
    // In styled-box mode the same placeholders read the menu and item boxes. Item padding 3 gives
    // 3px 11px 3px 9px, again 8 extra on the right and 6 on the left. creRound with radius 5 gives
    // 5px.
    const std::string out =
        Fill(ME, "{@SMBRD_WIDTH}|{@SMBRD_COLOR}|{@SMPADD}|{@SMBORDERRADIUS}|{@ITPADD_LINK}|"
                 "{@ITBACK_COLOR2}|{@ITBRD_WIDTH}\r\nshadow {@MNUSHADOW}{$if-css-menu-shadow}");
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "1px|#808080|2px|5px|3px 11px 3px 9px|#0000FF|0");
    EXPECT_EQ(out.substr(out.find("\r\n") + 2, 7), "shadow ");
    // The small shadow effect: offset 1, 1, blur 3, spread -1 in the effects' dark grey.
    EXPECT_EQ(out.substr(out.find("\r\n") + 2), "shadow 1px 1px 3px -1px #333333");
    ME.MenuShadowEffect = bceNone;
    // With no shadow effect the shadow line is dropped, and its line break with it.
    EXPECT_EQ(Fill(ME, "a\r\nshadow {@MNUSHADOW}{$if-css-menu-shadow}"), "a");
}

TEST(StyleSheetPlaceholders, ItemFontsAndColours) {
    TMenuEditor ME;
    ME.ItemFont.Size = 9;
    ME.ItemFont.Italic = true;
    ME.ItemHotFont.Bold = true;
    ME.ItemHotFont.Underline = true;
    ME.ItemFontNameList = "Tahoma";
    ME.ItemHotFontNameList = "'Segoe UI', serif";
    ME.MenuItemLineHeight = 18;
    ME.SubmenuItemSeparateHeight = 2;
    ME.SubmenuItemTextCol = 0x80102030; // the alpha is ignored
    ME.SubmenuItemTextHotCol = 0xFFFFFFFF;
    // The 9-point item font becomes 12 pixels (9 * 4 / 3), and the hot size prints 12 as well. A
    // single font name gets sans-serif appended. A list ending in a generic family only has its
    // single quotes turned to double quotes and the space after its comma removed. Text colours
    // print the low three bytes as RGB.
    EXPECT_EQ(
        Fill(ME, "{@ITSPACING}|{@ITFNAME}|{@ITFHEIGHT}|{@ITLINEHEIGHT}|{@ITFSTYLE}|{@ITFWEIGHT}|{@ITFDECOR}|"
                 "{@ITFCOLOR}|{@ITFNAME2}|{@ITFHEIGHT2}|{@ITFSTYLE2}|{@ITFWEIGHT2}|{@ITFDECOR2}|{@ITFCOLOR2}"
                 "{$if-item-spacing}{$if-last-items-rounded-or-item-spacing}"),
        "2|Tahoma,sans-serif|12|18|italic|normal|none|#102030|\"Segoe UI\",serif|12|normal|bold|underline|"
        "#ffffff");
    ME.SubmenuItemSeparateHeight = 0;
    // With no item spacing both spacing markers fail, so both marker lines vanish.
    EXPECT_EQ(Fill(ME, "a\r\n{$if-item-spacing}\r\n{$if-last-items-rounded-or-item-spacing}"), "a");
}

TEST(StyleSheetPlaceholders, ItemEndRoundingWithOuterEffect) {
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.MenuItemCornerRoundingEffect = creOuter;
    ME.MenuItemCornerRadius = 4;
    ME.MenuElement->SetFixedSize(100, 80);
    // With creOuter on items inside a 100x80 menu box, both end radii print 0 while all three
    // rounding markers hold, so the line is kept.
    EXPECT_EQ(Fill(ME, "{@ITFIRSTRADIUS}|{@ITLASTRADIUS}{$if-first-items-rounded}{$if-last-items-rounded}"
                       "{$if-last-items-rounded-or-item-spacing}"),
              "0|0");
    ME.MenuItemCornerRoundingEffect = creSquare;
    // creSquare makes all three item-rounding markers fail, dropping their lines.
    EXPECT_EQ(Fill(ME, "x\r\n{@ITFIRSTRADIUS}{$if-first-items-rounded}\r\n{$if-last-items-rounded}\r\n"
                       "{$if-last-items-rounded-or-item-spacing}"),
              "x");
}

} // namespace
} // namespace vrln
