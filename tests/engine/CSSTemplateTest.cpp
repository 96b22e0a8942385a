// CSS templates: the exact text written, export -> apply -> export round trips, the own keys'
// reading rules, derived corner settings, plain and compressed files, the sample menu and the
// background corrections.
#include "base/FileIO.h"
#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace vrln {
namespace {

// VRLN_TEST_DATA is supplied by the build as the test data folder, and the sample template files
// are read from its templates subfolder.
const std::string DataDir = std::string(VRLN_TEST_DATA) + "/templates/";

// Sets, in one call, the five box properties that every exported block writes, so a test can fill
// a whole block before exporting.
void SetBox(TCSSBlockStyle& b, int32_t border, TColor32 borderColor, TCornerRadii radii, TColor32 bg,
            int32_t padding) {
    b.SetBorderWidth(border);
    b.SetBorderColor(borderColor);
    b.SetRadii(radii);
    b.SetBackgroundColor(bg);
    b.SetPadding(padding);
}

// Builds corner radii with equal horizontal and vertical parts, in border-radius order: top-left,
// top-right, bottom-right, bottom-left. For example, Radii(8, 8, 0, 0) exports as 8px 8px 0 0.
TCornerRadii Radii(int32_t tl, int32_t tr, int32_t br, int32_t bl) {
    TCornerRadii r;
    r.TLx = r.TLy = tl;
    r.TRx = r.TRy = tr;
    r.BRx = r.BRy = br;
    r.BLx = r.BLy = bl;
    return r;
}

// ---- Exact text -----------------------------------------------------------------------------------

TEST(CSSTemplate, ExportWritesBlocksInOrderWithOwnKeysAndCrLf) {
    TMenuEditor E;
    // The bar's block is exported from WrapperElementTemplateDefault, which is why these values,
    // and not the ones set on WrapperElement, appear under .button-box.
    SetBox(*E.WrapperElementTemplateDefault, 1, 0xFF102030, Radii(8, 8, 0, 0), 0xFF405060, 3);
    // The bar's working copy is not exported.
    SetBox(*E.WrapperElement, 9, 0xFFFF0000, Radii(1, 1, 1, 1), 0xFFFF0000, 9);
    // Only the width is written, as button-spacing: 5px; the height 7 does not appear in the
    // expected text.
    E.ButtonSeparateWidth = 5;
    E.ButtonSeparateHeight = 7;
    E.ButtonCornerRoundingEffect = creOuter;
    E.ButtonFlatJoinWithSubmenu = true;
    // TFont is filled as name, size, colour, bold, italic, underline. The expected text reflects
    // this: bold gives font-weight: bold, and the hot font's last two flags give font-style:
    // italic and text-decoration: underline.
    E.CSSButtonFont = TFont{"Verdana", 11, RGBColor(0xFF, 0x80, 0x00), true, false, false};
    // font-family is written from the name list, not from the font's single name.
    E.CSSButtonFontNameList = "Verdana, sans-serif";
    E.CSSButtonHotFont = TFont{"Verdana", 11, RGBColor(0, 0, 0), false, true, true};
    E.CSSButtonHotFontNameList = "Verdana";
    E.SubmenuItemSeparateHeight = 0;
    E.MenuItemCornerRoundingEffect = creFitContainer;
    E.ItemFont = TFont{"Arial", 9, RGBColor(1, 2, 3), false, false, false};
    E.ItemFontNameList = "Arial";
    E.ItemHotFont = E.ItemFont;
    E.ItemHotFontNameList = "Arial";
    // With the shadow on, an unset first colour is written as auto and the second colour follows
    // as color-2 in hex.
    E.SubmenuSeparatorColor1 = clNone;
    E.SubmenuSeparatorColor2 = 0xFFABCDEF;
    E.SubmenuSeparatorHasShadow = true;

    // Blocks the test leaves alone keep the engine defaults, which export as zero widths, zero
    // radius and transparent colours.
    const std::string plainBox = "border-width: 0;\r\nborder-color: transparent;\r\nborder-radius: 0;\r\n"
                                 "background-color: transparent;\r\npadding: 0;\r\n";
    // The expected text fixes the format. Lines end in CRLF, and blocks run bar, button, hot
    // button, submenu, item, hot item, separator. Lengths carry px but a bare 0 has no unit, and
    // font sizes carry pt. Colours are #RRGGBB without alpha, all four radii are written when they
    // differ, and the engine's own keys follow the standard ones.
    const std::string expected =
        ".button-box {\r\n"
        "border-width: 1px;\r\nborder-color: #102030;\r\nborder-radius: 8px 8px 0 0;\r\n"
        "background-color: #405060;\r\npadding: 3px;\r\n"
        "button-spacing: 5px;\r\nbutton-corner-rounding: outer;\r\nbutton-flat-join-with-submenu: 1;\r\n"
        "}\r\n"
        ".button {\r\n" +
        plainBox +
        "color: #FF8000;\r\nfont-size: 11pt;\r\nfont-family: Verdana, sans-serif;\r\nfont-weight: bold;\r\n"
        "}\r\n"
        ".button-hot {\r\n" +
        plainBox +
        "color: #000000;\r\nfont-size: 11pt;\r\nfont-family: Verdana;\r\nfont-style: italic;\r\n"
        "text-decoration: underline;\r\n"
        "}\r\n"
        ".menu-box {\r\n" +
        plainBox +
        "item-spacing: 0px;\r\nitem-corner-rounding: fit;\r\n"
        "}\r\n"
        ".menu-item {\r\n" +
        plainBox +
        "color: #010203;\r\nfont-size: 9pt;\r\nfont-family: Arial;\r\n"
        "}\r\n"
        ".menu-item-hot {\r\n" +
        plainBox +
        "color: #010203;\r\nfont-size: 9pt;\r\nfont-family: Arial;\r\n"
        "}\r\n"
        ".menu-item-separator {\r\n"
        "color: auto;\r\ncolor-2: #ABCDEF;\r\n"
        "}\r\n";
    // An empty file name returns the text without writing anything; the file test further down
    // shows that a name also writes the compressed file.
    EXPECT_EQ(E.ExportCSSTemplate(""), expected);
}

// Round and square rounding, a false flat join and a separator without shadow are each left out of
// the text rather than written as a value.
TEST(CSSTemplate, OptionalOwnKeysAreLeftOutWhenUnset) {
    TMenuEditor E;
    E.ButtonCornerRoundingEffect = creRound;
    E.MenuItemCornerRoundingEffect = creSquare;
    E.ButtonFlatJoinWithSubmenu = false;
    E.SubmenuSeparatorHasShadow = false;
    E.SubmenuSeparatorColor1 = 0xFF112233;
    const std::string text = E.ExportCSSTemplate("");
    EXPECT_EQ(text.find("corner-rounding"), std::string::npos);
    EXPECT_EQ(text.find("flat-join"), std::string::npos);
    EXPECT_EQ(text.find("color-2"), std::string::npos);
    // A set first colour is written as hex and, with no shadow, is the block's only line.
    EXPECT_NE(text.find(".menu-item-separator {\r\ncolor: #112233;\r\n}\r\n"), std::string::npos);
}

// ---- Round trips --------------------------------------------------------------------------------

struct TRoundTripCase {
    const char* Name;
    std::function<void(TMenuEditor&)> Configure;
};

// A styled project shared by most round-trip cases, with a vertical bar gradient, shadows, padding
// that differs on one side, a multi-stop gradient and font lists with quoted names, so each must
// survive export and import.
void Configured(TMenuEditor& E) {
    SetBox(*E.WrapperElementTemplateDefault, 2, 0xFF1F4E79, Radii(8, 8, 0, 0), 0xFF2E75B6, 4);
    // The leading true makes a vertical gradient; the background-correction tests below read false
    // as horizontal and true as vertical.
    E.WrapperElementTemplateDefault->SetLinearFill(true, 0xFF5B9BD5, 0xFF2E75B6);
    SetBox(*E.ButtonElement, 1, 0xFF000000, Radii(4, 4, 4, 4), 0, 6);
    E.ButtonElement->SetShadow(false, 0xFF333333, 1, 1, 3, -1);
    SetBox(*E.ButtonActiveElement, 1, 0xFFFFFFFF, Radii(4, 4, 4, 4), 0xFF5B9BD5, 6);
    E.ButtonActiveElement->SetShadow(true, 0xFFFFFFFF, 0, 0, 7, -1);
    E.ButtonActiveElement->SetShadow(false, 0xFF000000, 2, 2, 4, 0);
    SetBox(*E.MenuElement, 1, 0xFF808080, Radii(0, 6, 6, 6), 0xFFF2F7FC, 2);
    SetBox(*E.MenuItemElement, 0, 0, Radii(0, 0, 0, 0), 0, 5);
    // One side differs from the rest, so the round trip also covers padding that is not the same
    // on all sides.
    E.MenuItemElement->SetPaddingLeft(12);
    SetBox(*E.MenuItemActiveElement, 1, 0xFF1F4E79, Radii(3, 3, 3, 3), 0xFFDDEBF7, 5);
    // Stops at 0.5 and 0.51 make an almost sharp colour change in the middle; BackgroundFill is
    // compared after import, so the stop positions must survive the text.
    E.MenuItemActiveElement->SetLinearFillEx(false, 0xFFFF0000, 0xFF0000FF, 0.5f, 0xFF00FF00, 0.51f,
                                             0xFFFFFF00);
    E.CSSButtonFont = TFont{"Verdana", 12, RGBColor(255, 255, 255), true, false, false};
    // A quoted family name in the list must come back unchanged for the re-exported text to match.
    E.CSSButtonFontNameList = "'Segoe UI', Verdana";
    E.CSSButtonHotFont = TFont{"Verdana", 12, RGBColor(255, 255, 0), true, true, true};
    E.CSSButtonHotFontNameList = "Verdana";
    E.ItemFont = TFont{"Arial", 9, RGBColor(0x1F, 0x1F, 0x1F), false, false, false};
    E.ItemFontNameList = "Arial, Helvetica";
    E.ItemHotFont = TFont{"Arial", 10, RGBColor(0x1F, 0x4E, 0x79), false, false, true};
    E.ItemHotFontNameList = "Arial";
    E.ButtonSeparateWidth = E.ButtonSeparateHeight = 3;
    E.SubmenuItemSeparateHeight = 2;
    E.ButtonFlatJoinWithSubmenu = true;
}

// Each case starts from a fresh editor. The cases vary separator colours and shadow, rounding
// keys, flat join and the sign of the spacing, so optional own keys are both written and left out.
const TRoundTripCase RoundTripCases[] = {
    {"fresh engine", [](TMenuEditor&) {}},
    {"styled, marker separator with shadow",
     [](TMenuEditor& E) {
         Configured(E);
         // Both colours are unset with the shadow on, so import must bring back clNone for each;
         // colour 2 is compared whenever the shadow is on.
         E.SubmenuSeparatorColor1 = clNone;
         E.SubmenuSeparatorColor2 = clNone;
         E.SubmenuSeparatorHasShadow = true;
     }},
    {"outer and fit rounding, plain separators",
     [](TMenuEditor& E) {
         Configured(E);
         E.ButtonCornerRoundingEffect = creOuter;
         E.MenuItemCornerRoundingEffect = creFitContainer;
         E.SubmenuSeparatorColor1 = 0xFFC0C0C0;
         E.SubmenuSeparatorColor2 = 0xFFFFFFFF;
         E.SubmenuSeparatorHasShadow = true;
     }},
    {"transparent separator, marker shadow colour, no flat join",
     [](TMenuEditor& E) {
         Configured(E);
         E.ButtonFlatJoinWithSubmenu = false;
         E.ButtonSeparateWidth = E.ButtonSeparateHeight = 0;
         // Colour 0 is fully transparent and must come back as 0, not as the unset clNone.
         E.SubmenuSeparatorColor1 = 0;
         E.SubmenuSeparatorColor2 = clNone;
         E.SubmenuSeparatorHasShadow = true;
     }},
    {"differing radii and negative spacing",
     [](TMenuEditor& E) {
         Configured(E);
         E.WrapperElementTemplateDefault->SetRadii(Radii(8, 6, 8, 8));
         E.ButtonElement->SetRadii(Radii(0, 0, 5, 5));
         // Negative spacing has to be read back with its sign.
         E.ButtonSeparateWidth = E.ButtonSeparateHeight = -2;
         E.SubmenuSeparatorColor1 = 0xFF123456;
     }},
};

TEST(CSSTemplate, ExportApplyExportReproducesTheTemplate) {
    for (const TRoundTripCase& c : RoundTripCases) {
        SCOPED_TRACE(c.Name);
        TMenuEditor A;
        c.Configure(A);
        // A's text is the reference; B starts fresh, so everything it exports again must have come
        // from the text.
        const std::string text = A.ExportCSSTemplate("");

        TMenuEditor B;
        // true says the first argument is template text rather than a file path, while the file
        // tests pass false with a path; the last argument scales lengths and sizes, here by 1.
        B.ImportCSSTemplate(text, true, 1.0);
        EXPECT_EQ(B.ExportCSSTemplate(""), text);
        EXPECT_TRUE(B.UseCSS);
        EXPECT_EQ(B.ButtonSeparateWidth, A.ButtonSeparateWidth);
        // One button-spacing key sets both spacings on import, so B's height is checked against
        // A's width.
        EXPECT_EQ(B.ButtonSeparateHeight, A.ButtonSeparateWidth);
        EXPECT_EQ(B.SubmenuItemSeparateHeight, A.SubmenuItemSeparateHeight);
        EXPECT_EQ(B.ButtonFlatJoinWithSubmenu, A.ButtonFlatJoinWithSubmenu);
        EXPECT_EQ(B.SubmenuSeparatorColor1, A.SubmenuSeparatorColor1);
        EXPECT_EQ(B.SubmenuSeparatorHasShadow, A.SubmenuSeparatorHasShadow);
        // color-2 is only written while the shadow is on, so colour 2 can only be carried through
        // the text in that case.
        if (A.SubmenuSeparatorHasShadow) {
            EXPECT_EQ(B.SubmenuSeparatorColor2, A.SubmenuSeparatorColor2);
        }
        EXPECT_EQ(B.CSSButtonFont.Size, A.CSSButtonFont.Size);
        EXPECT_EQ(B.CSSButtonHotFont.Italic, A.CSSButtonHotFont.Italic);
        EXPECT_EQ(B.ItemHotFontNameList, A.ItemHotFontNameList);
        EXPECT_EQ(B.MenuItemActiveElement->BackgroundFill(), A.MenuItemActiveElement->BackgroundFill());
        EXPECT_EQ(B.ButtonActiveElement->InsetShadow(), A.ButtonActiveElement->InsetShadow());
        // Import sets the item text colours from the item fonts' colours, converted to 32-bit
        // colour.
        EXPECT_EQ(B.SubmenuItemTextCol, Color32FromColor(A.ItemFont.Color));
        EXPECT_EQ(B.SubmenuItemTextHotCol, Color32FromColor(A.ItemHotFont.Color));
        // The bar's working copy follows the template default.
        EXPECT_EQ(B.WrapperElement->Radii(), A.WrapperElementTemplateDefault->Radii());
        EXPECT_EQ(B.WrapperElement->BackgroundColor(), A.WrapperElementTemplateDefault->BackgroundColor());

        // Applying the text again over the applied project changes nothing.
        B.ImportCSSTemplate(text, true, 1.0);
        // Settings derived during the first import must not drift when the same text is read a
        // second time.
        EXPECT_EQ(B.ExportCSSTemplate(""), text);
    }
}

// ---- Own keys and blocks --------------------------------------------------------------------------

TEST(CSSTemplate, TemplateWithoutBarBlockKeepsSpacingsAndButtonSettings) {
    // Without a .button-box block, spacing, button rounding and flat join keep the values set
    // beforehand instead of falling back to defaults.
    TMenuEditor E;
    E.ButtonSeparateWidth = 7;
    E.ButtonSeparateHeight = 9;
    E.ButtonCornerRoundingEffect = creOuter;
    E.ButtonFlatJoinWithSubmenu = true;
    E.ImportCSSTemplate(".button { border-width: 1px; }", true, 1.0);
    EXPECT_EQ(E.ButtonSeparateWidth, 7);
    EXPECT_EQ(E.ButtonSeparateHeight, 9);
    EXPECT_EQ(E.ButtonCornerRoundingEffect, creOuter);
    EXPECT_TRUE(E.ButtonFlatJoinWithSubmenu);
}

TEST(CSSTemplate, OwnKeysFollowTheirReadingRules) {
    struct Case {
        const char* Text;
        double Scale;
        int32_t Spacing;
        int32_t ItemSpacing;
        bool FlatJoin;
        TCornerRoundingEffect ButtonEffect, ItemEffect;
    };
    // A present block with a missing or empty key gives spacing 1, item spacing 0, no flat join
    // and square rounding. At scale 1.5, 4px gives 6, 3PX gives 4 and 5px gives 8, so 4.5 and 7.5
    // both go to the even neighbour, and abc or 2.5px read as 0. Key names ignore case, and the
    // flat-join key turns the setting on whatever its value, even 0. Only outer and fit are
    // recognised, in any case and with spaces around them; anything else gives square.
    const Case cases[] = {
        {".button-box { } .menu-box { }", 1.0, 1, 0, false, creSquare, creSquare},
        {".button-box { button-spacing: ; } .menu-box { item-spacing: ; }", 1.0, 1, 0, false, creSquare,
         creSquare},
        {".button-box { button-spacing: 4px; } .menu-box { item-spacing: 3PX; }", 1.5, 6, 4, false, creSquare,
         creSquare},
        {".button-box { button-spacing: 5px; }", 1.5, 8, 0, false, creSquare, creSquare},
        {".button-box { button-spacing: abc; } .menu-box { item-spacing: 2.5px; }", 1.0, 0, 0, false,
         creSquare, creSquare},
        {".button-box { Button-Spacing: 3px; button-flat-join-with-submenu: 0; }", 1.0, 3, 0, true, creSquare,
         creSquare},
        {".button-box { button-corner-rounding:  OUTER ; } .menu-box { item-corner-rounding: Fit; }", 1.0, 1,
         0, false, creOuter, creFitContainer},
        {".button-box { button-corner-rounding: fit; } .menu-box { item-corner-rounding: outer; }", 1.0, 1, 0,
         false, creFitContainer, creOuter},
        {".button-box { button-corner-rounding: round; } .menu-box { item-corner-rounding: x; }", 1.0, 1, 0,
         false, creSquare, creSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TMenuEditor E;
        // Every setting starts at a value no case expects, 42 or creBottomRound, so each check
        // shows whether the import wrote it.
        E.ButtonSeparateWidth = E.ButtonSeparateHeight = 42;
        E.SubmenuItemSeparateHeight = 42;
        E.ButtonFlatJoinWithSubmenu = true;
        E.ButtonCornerRoundingEffect = E.MenuItemCornerRoundingEffect = creBottomRound;
        E.ImportCSSTemplate(c.Text, true, c.Scale);
        EXPECT_EQ(E.ButtonSeparateWidth, c.Spacing);
        EXPECT_EQ(E.ButtonSeparateHeight, c.Spacing);
        // Item spacing is only touched when a .menu-box block is present; otherwise it keeps 42.
        EXPECT_EQ(E.SubmenuItemSeparateHeight,
                  std::string(c.Text).find(".menu-box") == std::string::npos ? 42 : c.ItemSpacing);
        EXPECT_EQ(E.ButtonFlatJoinWithSubmenu, c.FlatJoin);
        EXPECT_EQ(E.ButtonCornerRoundingEffect, c.ButtonEffect);
        // Without a .menu-box block the item effect is only re-derived from the square item box.
        EXPECT_EQ(E.MenuItemCornerRoundingEffect, c.ItemEffect);
    }
}

TEST(CSSTemplate, SelectorsAreExactAndRepeatedBlocksApplyInOrder) {
    TMenuEditor E;
    // Selectors match exactly, so .Button is ignored. Repeated blocks apply in text order and
    // merge: the later .button changes the padding but keeps the earlier border width.
    E.ImportCSSTemplate(".button { border-width: 2px; padding: 1px; }\n"
                        ".Button { border-width: 9px; }\n"
                        ".button-box { button-spacing: 4px; }\n"
                        ".button { padding: 3px; }\n"
                        ".button-box { padding: 5px; }\n",
                        true, 1.0);
    EXPECT_EQ(E.ButtonElement->BorderTopWidth(), 2);
    EXPECT_EQ(E.ButtonElement->PaddingLeft(), 3);
    EXPECT_EQ(E.WrapperElementTemplateDefault->PaddingTop(), 5);
    // The second bar block has no spacing of its own: it sets the default again.
    EXPECT_EQ(E.ButtonSeparateWidth, 1);
}

TEST(CSSTemplate, SeparatorColoursReadAutoHexAndEmptyValues) {
    struct Case {
        const char* Text;
        TColor32 Color1, Color2;
        bool Shadow;
    };
    // Distinct starting colours show which values a case leaves untouched.
    const TColor32 before1 = 0xFF010101, before2 = 0xFF020202;
    // auto in any case gives clNone, and hex in either case gains full alpha. transparent and
    // unread names such as red give 0, while an empty value leaves the colour as it was. The
    // shadow follows whether a color-2 key is present, even an empty one.
    const Case cases[] = {
        {"color: auto; color-2: AUTO;", clNone, clNone, true},
        {"color: Auto;", clNone, before2, false},
        {"color: #ffffff; color-2: #FF8000;", 0xFFFFFFFF, 0xFFFF8000, true},
        {"color: transparent;", 0, before2, false},
        {"color: ; color-2: ;", before1, before2, true},
        {"color: red;", 0, before2, false},
        {"", before1, before2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TMenuEditor E;
        E.SubmenuSeparatorColor1 = before1;
        E.SubmenuSeparatorColor2 = before2;
        E.SubmenuSeparatorHasShadow = true;
        E.ImportCSSTemplate(std::string(".menu-item-separator {") + c.Text + "}", true, 1.0);
        EXPECT_EQ(E.SubmenuSeparatorColor1, c.Color1);
        EXPECT_EQ(E.SubmenuSeparatorColor2, c.Color2);
        EXPECT_EQ(E.SubmenuSeparatorHasShadow, c.Shadow);
    }
}

TEST(CSSTemplate, ApplyingResetsEffectsAndFollowsItemFontColours) {
    TMenuEditor E;
    // Applying switches the project to CSS mode and clears all three CSS effects set here.
    E.ButtonCSSEffect = bceShadowSmall;
    E.ButtonHotCSSEffect = bceVistaGlow;
    E.WrapperCSSEffect = bceDropped;
    // Scale 2.0 doubles font sizes, so the hot item's 12pt becomes 24.
    E.ImportCSSTemplate(".menu-item { color: #FF8000; } .menu-item-hot { color: #0080ff; font-size: 12pt; }",
                        true, 2.0);
    EXPECT_TRUE(E.UseCSS);
    EXPECT_EQ(E.ButtonCSSEffect, bceNone);
    EXPECT_EQ(E.ButtonHotCSSEffect, bceNone);
    EXPECT_EQ(E.WrapperCSSEffect, bceNone);
    // Item text colours follow the imported font colours with full alpha added, and the lowercase
    // hex is read the same as uppercase.
    EXPECT_EQ(E.SubmenuItemTextCol, 0xFFFF8000u);
    EXPECT_EQ(E.SubmenuItemTextHotCol, 0xFF0080FFu);
    EXPECT_EQ(E.ItemHotFont.Size, 24);
}

TEST(CSSTemplate, DerivedCornerSettingsFollowTheRadii) {
    struct Case {
        const char* Radius;
        TCornerRoundingEffect Bar, Menu, Item;
        int32_t CommonRadius;
    };
    // Among partial shapes the bar shows only top rounding, the submenu only bottom and
    // all-but-top-left; both show round and square, and any other shape becomes creUnset. The
    // common radius is the non-zero value the corners share: 3 for 0 0 3px 0, and -1 when non-zero
    // corners differ, as in 8px 6px 8px 8px.
    const Case cases[] = {
        {"8px 8px 0 0", creTopRound, creUnset, creUnset, 8},
        {"8px 6px 8px 8px", creRound, creRound, creRound, -1},
        {"0", creSquare, creSquare, creSquare, 0},
        {"5px", creRound, creRound, creRound, 5},
        {"0 0 4px 4px", creUnset, creBottomRound, creUnset, 4},
        {"0 7px 7px 7px", creUnset, creAllButTopLeftRound, creUnset, 7},
        {"0 0 3px 0", creUnset, creUnset, creUnset, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Radius);
        const std::string r = std::string("border-radius: ") + c.Radius + ";";
        TMenuEditor E;
        E.MenuItemCornerRoundingEffect = creSquare;
        E.ImportCSSTemplate(".button-box {" + r + "} .menu-box {" + r + "} .menu-item {" + r + "}", true,
                            1.0);
        EXPECT_EQ(E.WrapperCornerRoundingEffect, c.Bar);
        EXPECT_EQ(E.WrapperCornerRadius, c.CommonRadius);
        EXPECT_EQ(E.MenuCornerRoundingEffect, c.Menu);
        EXPECT_EQ(E.MenuCornerRadius, c.CommonRadius);
        EXPECT_EQ(E.MenuItemCornerRadius, c.CommonRadius);
        // Items know only square and round; anything else keeps what the .menu-box block left (unset).
        EXPECT_EQ(E.MenuItemCornerRoundingEffect, c.Item);
    }
}

TEST(CSSTemplate, ButtonEffectFromTheButtonBoxUnlessContainerRounding) {
    TMenuEditor E;
    // With no rounding key in .button-box, the effect is derived from the .button radii, so 6px
    // 6px 0 0 gives top rounding and radius 6.
    E.ImportCSSTemplate(".button-box { } .button { border-radius: 6px 6px 0 0; }", true, 1.0);
    EXPECT_EQ(E.ButtonCornerRoundingEffect, creTopRound);
    EXPECT_EQ(E.ButtonCornerRadius, 6);
    // A fit key wins over the radii for the effect, yet the radius is still read from .button.
    E.ImportCSSTemplate(".button-box { button-corner-rounding: fit; } .button { border-radius: 6px; }", true,
                        1.0);
    EXPECT_EQ(E.ButtonCornerRoundingEffect, creFitContainer);
    EXPECT_EQ(E.ButtonCornerRadius, 6);
}

// ---- Files ----------------------------------------------------------------------------------------

TEST(CSSTemplate, PlainAndCompressedFilesApplyTheSame) {
    TMenuEditor reference;
    // false makes the first argument a file path. The UTF-8 file with a byte order mark is the
    // reference that the other encodings and the compressed file must match.
    reference.ImportCSSTemplate(DataDir + "plain-utf8-bom.cbc", false, 1.0);
    const std::string expected = reference.ExportCSSTemplate("");
    // The Windows-1252 byte of "é" and the UTF-8 pair both arrive as UTF-8.
    EXPECT_EQ(reference.ItemFontNameList, "Café Sans, Verdana");
    EXPECT_EQ(reference.ButtonSeparateWidth, 2);
    EXPECT_EQ(reference.SubmenuItemSeparateHeight, 1);
    EXPECT_EQ(reference.SubmenuSeparatorColor1, 0xFFC0C0C0u);
    EXPECT_EQ(reference.SubmenuSeparatorColor2, TColor32(clNone));
    EXPECT_EQ(reference.WrapperCornerRoundingEffect, creTopRound);
    EXPECT_EQ(reference.MenuCornerRoundingEffect, creAllButTopLeftRound);
    EXPECT_TRUE(reference.CSSButtonFont.Bold);
    // The Windows-1252, UTF-16LE and ZL-marked compressed files must all import to the same
    // project, so each exports the reference text.
    for (const char* name : {"plain-cp1252.cbc", "plain-utf16le.cbc", "compressed.cbc"}) {
        SCOPED_TRACE(name);
        TMenuEditor E;
        E.ImportCSSTemplate(DataDir + name, false, 1.0);
        EXPECT_EQ(E.ExportCSSTemplate(""), expected);
        EXPECT_EQ(E.ItemFontNameList, "Café Sans, Verdana");
    }
}

TEST(CSSTemplate, ExportToFileWritesAZlibStreamAfterTheMarker) {
    test::TScratchFolder dir;
    const std::string file = (dir.Path / "out.cbc").string();
    TMenuEditor A;
    Configured(A);
    A.SubmenuSeparatorColor1 = clNone;
    A.ItemFontNameList = "Café Sans";
    // With a file name the text is both returned and written, and the returned text equals the one
    // an empty name gives.
    const std::string text = A.ExportCSSTemplate(file);
    EXPECT_EQ(A.ExportCSSTemplate(""), text);

    const std::string bytes = ReadFileBytes(file, 1 << 20);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "ZL");
    // Python's zlib inflates everything after the two marker bytes, so the file body must be a
    // plain zlib stream holding exactly the exported text.
    const std::string inflated = test::RunPython("import sys, zlib\n"
                                                 "data = open('" +
                                                 file +
                                                 "', 'rb').read()\n"
                                                 "sys.stdout.buffer.write(zlib.decompress(data[2:]))\n");
    EXPECT_EQ(inflated, text);

    TMenuEditor B;
    B.ImportCSSTemplate(file, false, 1.0);
    EXPECT_EQ(B.ExportCSSTemplate(""), text);
}

TEST(CSSTemplate, UnreadableFilesThrowAndDamagedStreamsSayWhich) {
    TMenuEditor E;
    // A missing file throws EFileError, while a truncated stream throws std::runtime_error with a
    // message that names the file.
    EXPECT_THROW(E.ImportCSSTemplate(DataDir + "no-such-template.cbc", false, 1.0), EFileError);
    const std::string damaged = DataDir + "damaged-truncated.cbc";
    try {
        E.ImportCSSTemplate(damaged, false, 1.0);
        FAIL() << "a damaged stream was applied";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("damaged-truncated.cbc"), std::string::npos) << e.what();
    }
    test::TScratchFolder dir;
    const std::filesystem::path bad = dir.Path / "garbage.cbc";
    // The marker is followed by bytes that do not inflate to a template, which must raise
    // std::runtime_error rather than apply anything.
    WriteFileReplacing(bad, std::string("ZL\x78\x9C\xFF\xFF\xFF\xFF") + " garbage");
    EXPECT_THROW(E.ImportCSSTemplate(bad.string(), false, 1.0), std::runtime_error);
}

TEST(CSSTemplate, LibraryTemplatesAreInTheWrittenFormAndBuildSampleMenus) {
    // The shipped templates sit outside the test data, three levels up from it. Each must be
    // byte-for-byte what export writes, and must build a sample menu whose three buttons have
    // generated faces larger than 20 by 10.
    const std::filesystem::path library =
        std::filesystem::path(VRLN_TEST_DATA) / "../../../support/templates";
    int32_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(library)) {
        if (entry.path().extension() != ".cbc") continue;
        ++found;
        SCOPED_TRACE(entry.path().string());
        TMenuEditor E;
        E.MakeSampleProjectFromCSSTempate(entry.path().string(), 1.0);
        E.FixCSSBackgrounds();
        TMenuEditor F;
        F.ImportCSSTemplate(entry.path().string(), false, 1.0);
        EXPECT_EQ(F.ExportCSSTemplate(""), ReadFileBytes(entry.path(), 1 << 20));
        ASSERT_EQ(E.ButtonCount(), 3);
        for (const TMenuEditorButton& B : E.Buttons) {
            ASSERT_NE(B.GeneratedNormalB, nullptr);
            EXPECT_GT(B.GeneratedNormalB->Width(), 20);
            EXPECT_GT(B.GeneratedNormalB->Height(), 10);
        }
    }
    // At least two templates must be found, so a moved or empty folder fails instead of passing
    // with no checks.
    EXPECT_GE(found, 2);
}

// ---- Sample project, background corrections, fonts ------------------------------------------------

TEST(CSSTemplate, SampleProjectHasThreeButtonsAndProductsItems) {
    TMenuEditor E;
    // The sample project gets three buttons whose design faces are 1 by 1 transparent bitmaps; the
    // drawn button is the generated image, which must be wider than that.
    E.MakeSampleProjectFromCSSTempate(DataDir + "compressed.cbc", 1.0);
    ASSERT_TRUE(E.UseCSS);
    ASSERT_EQ(E.ButtonCount(), 3);
    const char* captions[] = {"Home", "Products", "Support"};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TMenuEditorButton& B = E.Buttons[i];
        EXPECT_EQ(B.Caption, captions[i]);
        for (const TBitmap32* face : {B.NormalB.get(), B.MouseOverB.get(), B.MouseDownB.get()}) {
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->Width(), 1);
            EXPECT_EQ(face->Height(), 1);
            EXPECT_EQ(face->Pixel(0, 0), 0u);
        }
        for (size_t s = 0; s < ButtonStateCount; ++s) {
            EXPECT_EQ(B.ex1[s], 1);
            EXPECT_EQ(B.ey2[s], 1);
            EXPECT_EQ(B.TextOfs[s], (TPoint{0, 0}));
        }
        // Every sample button takes the template's button font.
        EXPECT_EQ(B.ButtonFont, E.CSSButtonFont);
        ASSERT_NE(B.GeneratedNormalB, nullptr);
        EXPECT_GT(B.GeneratedNormalB->Width(), 1);
    }
    EXPECT_TRUE(E.Buttons[0].Submenu.empty());
    EXPECT_TRUE(E.Buttons[2].Submenu.empty());
    const TSubmenuItems& items = E.Buttons[1].Submenu;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Caption, "Menu Item");
    EXPECT_EQ(items[1]->Caption, "Another Menu Item");
    EXPECT_EQ(items[2]->Caption, "Yet Another");
}

TEST(CSSTemplate, BackgroundCorrectionsDropInvisibleVerticalGradients) {
    TMenuEditor E;
    TCSSBlockStyle* boxes[] = {E.WrapperElement.get(),      E.ButtonElement.get(),
                               E.ButtonActiveElement.get(), E.MenuElement.get(),
                               E.MenuItemElement.get(),     E.MenuItemActiveElement.get()};
    for (TCSSBlockStyle* box : boxes) {
        box->SetBackgroundColor(0xFF808080);
        // Both ends are transparent (0), with opaque stops only at 0.5 and 0.51; such a vertical
        // gradient counts as invisible and is reset to fsNone.
        box->SetLinearFillEx(true, 0, 0, 0.5f, 0xFFFF0000, 0.51f, 0xFF00FF00);
    }
    // A horizontal one and one that ends in a colour stay.
    E.ButtonActiveElement->SetLinearFill(false, 0, 0);
    E.MenuItemActiveElement->SetLinearFill(true, 0, 0xFF0000FF);
    // Of the six boxes, four lose the gradient, while the horizontal one and the vertical one
    // ending in blue keep theirs.
    E.FixCSSBackgrounds();
    EXPECT_EQ(E.WrapperElement->BackgroundFill().FillStyle, fsNone);
    EXPECT_EQ(E.ButtonElement->BackgroundFill().FillStyle, fsNone);
    EXPECT_EQ(E.ButtonActiveElement->BackgroundFill().FillStyle, fsHorizontal);
    EXPECT_EQ(E.MenuElement->BackgroundFill().FillStyle, fsNone);
    EXPECT_EQ(E.MenuItemElement->BackgroundFill().FillStyle, fsNone);
    EXPECT_EQ(E.MenuItemActiveElement->BackgroundFill().FillStyle, fsVertical);
}

TEST(CSSTemplate, BackgroundCorrectionsFillTransparentBoxesFromPlainOpaqueContainers) {
    struct Case {
        const char* Name;
        TColor32 ContainerColor;
        bool ContainerGradient;
        TColor32 BoxColor;
        TColor32 Expected;
    };
    // Only a fully opaque container without a gradient lends its colour. A gradient, a transparent
    // container or 0x80 alpha leaves the transparent boxes at 0, and a box with its own colour
    // keeps it.
    const Case cases[] = {
        {"opaque container, transparent box", 0xFF336699, false, 0, 0xFF336699},
        {"container with gradient", 0xFF336699, true, 0, 0},
        {"transparent container", 0, false, 0, 0},
        {"half-transparent container", 0x80336699, false, 0, 0},
        {"box has its own colour", 0xFF336699, false, 0xFF00FF00, 0xFF00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMenuEditor E;
        for (TCSSBlockStyle* container : {E.WrapperElement.get(), E.MenuElement.get()}) {
            container->SetBackgroundColor(c.ContainerColor);
            if (c.ContainerGradient) container->SetLinearFill(true, 0xFFFF0000, 0xFF0000FF);
        }
        for (TCSSBlockStyle* box : {E.ButtonElement.get(), E.ButtonActiveElement.get(),
                                    E.MenuItemElement.get(), E.MenuItemActiveElement.get()})
            box->SetBackgroundColor(c.BoxColor);
        E.FixCSSBackgrounds();
        EXPECT_EQ(E.ButtonElement->BackgroundColor(), c.Expected);
        EXPECT_EQ(E.ButtonActiveElement->BackgroundColor(), c.Expected);
        EXPECT_EQ(E.MenuItemElement->BackgroundColor(), c.Expected);
        EXPECT_EQ(E.MenuItemActiveElement->BackgroundColor(), c.Expected);
    }
    // The item boxes look at the submenu box, not at the bar.
    TMenuEditor E;
    E.WrapperElement->SetBackgroundColor(0xFF112233);
    E.MenuElement->SetBackgroundColor(0xFF445566);
    E.FixCSSBackgrounds();
    EXPECT_EQ(E.ButtonElement->BackgroundColor(), 0xFF112233u);
    EXPECT_EQ(E.MenuItemElement->BackgroundColor(), 0xFF445566u);
}

// CSSResetButtonFont copies the CSS button fonts and name lists onto every button, but only while
// UseCSS is on; otherwise the buttons keep their own.
TEST(CSSTemplate, ResetButtonFontOnlyInStyledBoxMode) {
    TMenuEditor E;
    E.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "A", 0, 0, 0, 0, 0, 0);
    E.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "B", 0, 0, 0, 0, 0, 0);
    E.CSSButtonFont = TFont{"Verdana", 14, RGBColor(1, 2, 3), true, false, false};
    E.CSSButtonHotFont = TFont{"Verdana", 15, RGBColor(4, 5, 6), false, true, false};
    E.CSSButtonFontNameList = "Verdana, Arial";
    E.CSSButtonHotFontNameList = "Verdana";
    E.UseCSS = false;
    E.CSSResetButtonFont();
    EXPECT_NE(E.Buttons[0].ButtonFont, E.CSSButtonFont);
    EXPECT_TRUE(E.Buttons[1].ButtonFontNameList.empty());
    E.UseCSS = true;
    E.CSSResetButtonFont();
    for (const TMenuEditorButton& B : E.Buttons) {
        EXPECT_EQ(B.ButtonFont, E.CSSButtonFont);
        EXPECT_EQ(B.ButtonHotFont, E.CSSButtonHotFont);
        EXPECT_EQ(B.ButtonFontNameList, "Verdana, Arial");
        EXPECT_EQ(B.ButtonHotFontNameList, "Verdana");
    }
}

} // namespace
} // namespace vrln
