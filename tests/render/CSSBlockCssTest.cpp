// Styled boxes as CSS text: the value readers and writers, the exact export text, import of each
// property, gradients, fonts, and export -> parse -> import round trips.
#include "render/CSSBlockStyle.h"

#include "render/FontEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace vrln {
namespace {

using B = TCSSBlockStyle;

// Colours keep alpha in the top byte, so each of these constants is fully opaque; export drops
// that byte, which is why Red is written as #FF0000.
constexpr TColor32 Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, Yellow = 0xFFFFFF00;

// Parses one block of declarations and imports it into the box.
void Import(TCSSBlockStyle& box, const std::string& declarations, TFont* font = nullptr, double scale = 1.0) {
    TCSSSelectors s;
    // The parser needs a selector and a braced block, so the declarations are wrapped in one,
    // using the CRLF line ends the exporter produces; export text can therefore be passed straight
    // in.
    ParseCSS("x {\r\n" + declarations + "}", s);
    // ASSERT_EQ returns only from this helper, so a failed parse is reported but the calling test
    // goes on, and its later checks see an unchanged box.
    ASSERT_EQ(s.size(), 1u) << declarations;
    // Receives the font-family text as written; callers that need to check it call ImportCSSRules
    // themselves.
    std::string names;
    // scale multiplies every imported length before rounding, and font receives colour, size,
    // family and style; with nullptr those properties are skipped.
    box.ImportCSSRules(s[0].Rules, font, names, scale);
}

// PxToInt trims the text, drops the px unit regardless of case, reads a signed 32-bit integer,
// multiplies it by scale, rounds half to even and clamps to ±1000; text that is not such an
// integer gives 0. For example, "800px" at 1.5 is 1200 and is clamped to 1000, while
// "2147483648px" fails the 32-bit read and gives 0.
TEST(CSSBlockCss, PxToInt) {
    struct Case {
        const char* text;
        double scale;
        int32_t expected;
    } cases[] = {
        {"12px", 1.5, 18},
        {"5px", 1.5, 8}, // 7.5 rounds half to even
        {"3px", 1.5, 4}, // 4.5 rounds half to even
        {"auto", 1, 0},
        {"-3px", 1, -3},
        {"+4", 1, 4},
        {" 7PX ", 1, 7},
        {"0", 1, 0},
        {"-0px", 1, 0},
        {"1.5px", 1, 0}, // not an integer
        {"1 px", 1, 1},  // the unit is removed, then the rest trimmed
        {"1p x", 1, 0},
        {"1pxpx", 1, 1},
        {"px", 1, 0},
        {"-", 1, 0},
        {"", 1, 0},
        {"$10", 1, 0},
        {"0x10", 1, 0},
        // Lengths are held to what a box can draw.
        {"2147483647px", 1, 1000},
        {"-2147483648px", 1, -1000},
        {"3000px", 1, 1000},
        {"800px", 1.5, 1000},
        {"1000px", 1, 1000},
        {"-1001px", 1, -1000},
        {"2147483648px", 1, 0}, // outside 32 bits
        {"99999999999999999999999px", 1, 0},
        {"2147483647px", 2, 1000}, // the scaled value is clamped
        {"-2147483648px", 2, -1000},
        {"4px", 0, 0},
        {"4px", -1, -4},
    };
    // Each failure names both the text and the scale, since several rows share a text.
    for (const Case& c : cases)
        EXPECT_EQ(B::PxToInt(c.text, c.scale), c.expected) << c.text << " x" << c.scale;
    // A NaN scale yields 0 rather than a clamped value, while an infinite one clamps like an
    // overflowing product.
    EXPECT_EQ(B::PxToInt("4px", std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(B::PxToInt("4px", std::numeric_limits<double>::infinity()), 1000);
}

// ColStrToCol accepts only "#" followed by exactly six hex digits of either case, with surrounding
// spaces trimmed, and returns the colour opaque. Names, three- and seven-digit forms, rgb() and a
// missing "#" all give 0, the same value that "transparent" maps to.
TEST(CSSBlockCss, ColourText) {
    struct Case {
        const char* text;
        TColor32 expected;
    } cases[] = {
        {"#ff8000", 0xFFFF8000},
        {"#FF8000", 0xFFFF8000},
        {" #aBcDeF ", 0xFFABCDEF},
        {"#000000", 0xFF000000},
        {"transparent", 0},
        {"red", 0},
        {"#f80", 0},
        {"#FF80001", 0},
        {"#GG0000", 0},
        {"rgb(1,2,3)", 0},
        {"", 0},
        {"FF80001", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(B::ColStrToCol(c.text), c.expected) << c.text;

    // ColToCol writes "transparent" whenever alpha is 0 and otherwise uppercase #RRGGBB without
    // alpha, so 0x80123456 reads back as the opaque 0xFF123456.
    EXPECT_EQ(B::ColToCol(0), "transparent");
    EXPECT_EQ(B::ColToCol(0xFFFF8000), "#FF8000");
    EXPECT_EQ(B::ColToCol(0x00123456), "transparent"); // invisible in the box, so in the browser too
    EXPECT_EQ(B::ColToCol(0x80123456), "#123456");     // partial alpha is not written
    EXPECT_EQ(B::ColToCol(0xFF000000), "#000000");
    // ShortHandCol writes one colour when all four match and otherwise writes all four, each
    // through ColToCol.
    EXPECT_EQ(B::ShortHandCol(Red, Red, Red, Red), "#FF0000");
    EXPECT_EQ(B::ShortHandCol(Red, 0, Red, Red), "#FF0000 transparent #FF0000 #FF0000");
}

TEST(CSSBlockCss, LengthText) {
    // Zero is written bare, and every other length, negatives included, carries px.
    EXPECT_EQ(B::IntToPx(0), "0");
    EXPECT_EQ(B::IntToPx(7), "7px");
    EXPECT_EQ(B::IntToPx(-1), "-1px");
    // ShortHandPx likewise collapses only when all four sides match.
    EXPECT_EQ(B::ShortHandPx(2, 2, 2, 2), "2px");
    EXPECT_EQ(B::ShortHandPx(5, 10, 5, 10), "5px 10px 5px 10px"); // no two-value form
    EXPECT_EQ(B::ShortHandPx(0, 1, 0, 0), "0 1px 0 0");
    // The first four arguments are x radii and the last four y radii. When x and y match, only the
    // x part is written; one value stands for four equal ones; and a "/" part appears only when y
    // differs, as in "4px / 2px".
    EXPECT_EQ(B::DoubleShortHandPx(4, 4, 4, 4, 4, 4, 4, 4), "4px");
    EXPECT_EQ(B::DoubleShortHandPx(4, 4, 4, 4, 2, 2, 2, 2), "4px / 2px");
    EXPECT_EQ(B::DoubleShortHandPx(1, 2, 3, 4, 1, 2, 3, 4), "1px 2px 3px 4px");
    EXPECT_EQ(B::DoubleShortHandPx(1, 2, 3, 4, 0, 0, 0, 0), "1px 2px 3px 4px / 0");
}

TEST(CSSBlockCss, FillText) {
    TFillSettings f;
    // A default fill has no style and exports as empty text, which is what lets the exporter leave
    // out the background line.
    EXPECT_EQ(B::FillStyleProp(f), "");
    // true picks a vertical fill, written as "top"; false picks a horizontal one, written as
    // "left".
    B::SetLinearFillToFillSettings(f, true, Red, Blue);
    EXPECT_EQ(B::FillStyleProp(f), "linear-gradient(top, #FF0000 0%, #0000FF 100%)");
    // The middle stops follow the two end colours as position/colour pairs, and positions are
    // written as whole percentages.
    B::SetLinearFillToFillSettingsEx(f, false, Red, Blue, 0.5f, Green, 0.51f, Yellow);
    EXPECT_EQ(B::FillStyleProp(f),
              "linear-gradient(left, #FF0000 0%, #00FF00 50%, #FFFF00 51%, #0000FF 100%)");
    // Consecutive stops of one colour appear once, at the first one's position; positions round half to even.
    B::SetLinearFillToFillSettingsEx(f, true, Red, Blue, 0.125f, Red, 0.625f, Blue);
    // The stops here are Red 0, Red 0.125, Blue 0.625 and Blue 1. The repeated reds and blues each
    // collapse to one stop, and 62.5% rounds to the even 62.
    EXPECT_EQ(B::FillStyleProp(f), "linear-gradient(top, #FF0000 0%, #0000FF 62%)");
    // Stops without a colour are not written.
    f.FillPoints = {0.0f, 0.5f, 1.0f};
    // Three points but only two colours: the point at 1.0 has no colour, so the last written stop
    // is Green at 50%.
    f.FillColors = {Red, Green};
    EXPECT_EQ(B::FillStyleProp(f), "linear-gradient(top, #FF0000 0%, #00FF00 50%)");
}

TEST(CSSBlockCss, ShadowText) {
    // The fields run HasShadow, colour, x, y, spread, blur, while the CSS text writes blur before
    // spread.
    const TShadowSettings off{}, box{true, 0xFF333333, 1, 1, -1, 3}, inset{true, 0xFFFFFFFF, 0, 0, -1, 7};
    // The box shadow is written before the inset one, joined by a comma; "none" appears only when
    // both are off.
    EXPECT_EQ(B::ShadowsProp(off, off), "none");
    EXPECT_EQ(B::ShadowsProp(box, off), "1px 1px 3px -1px #333333");
    EXPECT_EQ(B::ShadowsProp(off, inset), "0 0 7px -1px #FFFFFF inset");
    EXPECT_EQ(B::ShadowsProp(box, inset), "1px 1px 3px -1px #333333, 0 0 7px -1px #FFFFFF inset");
}

// FontFamilyProp drops empty entries, turns single quotes into double quotes, quotes names with
// spaces and joins the names with bare commas. It appends sans-serif unless the list ends in a
// generic family, matched on the whole name and ignoring case, so "Serif" counts but
// "sans-serif-ish" does not.
TEST(CSSBlockCss, FontFamilyText) {
    struct Case {
        const char* list;
        const char* expected;
    } cases[] = {
        {"Trebuchet MS, Arial", "\"Trebuchet MS\",Arial,sans-serif"},
        {"'Segoe Print', Verdana", "\"Segoe Print\",Verdana,sans-serif"},
        {"Georgia, Serif", "Georgia,Serif"},
        {"\"Courier New\", monospace", "\"Courier New\",monospace"},
        {"Arial,, ,Tahoma", "Arial,Tahoma,sans-serif"},
        {"", "sans-serif"},
        {" '' ", "sans-serif"},
        {"sans-serif-ish", "sans-serif-ish,sans-serif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(B::FontFamilyProp(c.list), c.expected) << c.list;
}

TEST(CSSBlockCss, ExportsTheDeclarationBlock) {
    B plain;
    // A default box always writes these five declarations; with no font, the family text is
    // ignored and no text properties follow.
    EXPECT_EQ(plain.ExportCSSProperties(nullptr, "ignored"),
              "border-width: 0;\r\nborder-color: transparent;\r\nborder-radius: 0;\r\n"
              "background-color: transparent;\r\npadding: 0;\r\n");

    B box;
    box.SetBorderWidth(1);
    box.SetBorderColor(0xFF000000);
    box.SetBorderRadius(4);
    box.SetBackgroundColor(0xFFFFFFFF);
    box.SetLinearFill(true, Red, Blue);
    box.SetPaddingTop(5);
    box.SetPaddingRight(10);
    box.SetPaddingBottom(5);
    box.SetPaddingLeft(10);
    // This effect adds the box shadow checked below and no inset shadow.
    box.ApplyCSSEffect(bceShadowSmall);
    TFont font;
    font.Size = 12;
    font.Color = RGBColor(0xFF, 0x80, 0x00);
    font.Bold = true;
    font.Underline = true;
    // The family text is written as passed, not run through FontFamilyProp. The background line
    // appears only for a gradient and box-shadow only when a shadow is on, and font-size is the
    // unscaled Size in points.
    EXPECT_EQ(box.ExportCSSProperties(&font, "Arial, sans-serif"),
              "border-width: 1px;\r\n"
              "border-color: #000000;\r\n"
              "border-radius: 4px;\r\n"
              "background-color: #FFFFFF;\r\n"
              "background: linear-gradient(top, #FF0000 0%, #0000FF 100%);\r\n"
              "padding: 5px 10px 5px 10px;\r\n"
              "box-shadow: 1px 1px 3px -1px #333333;\r\n"
              "color: #FF8000;\r\n"
              "font-size: 12pt;\r\n"
              "font-family: Arial, sans-serif;\r\n"
              "font-weight: bold;\r\n"
              "text-decoration: underline;\r\n");

    // Radii are written top-left first; x and y radii that differ get the "/" form.
    B radii;
    // TL is 1, TR 2, BR 3 and BL 4, so top-left-first order gives "1px 2px 3px 4px"; every y
    // radius is 1, so the part after "/" collapses to one value.
    radii.SetRadii(TCornerRadii{/*TR*/ 2, 1, /*BR*/ 3, 1, /*BL*/ 4, 1, /*TL*/ 1, 1});
    EXPECT_NE(radii.ExportCSSProperties(nullptr, "").find("border-radius: 1px 2px 3px 4px / 1px;\r\n"),
              std::string::npos);
    // System colours of the font resolve; the text is always opaque.
    font = TFont{};
    font.Color = 0xFF000005; // window background: white in the classic table
    font.Italic = true;
    // A default TFont exports a size of 10pt and its empty family as written; with Bold off no
    // font-weight line appears, so font-style follows the family directly.
    const std::string text = plain.ExportCSSProperties(&font, "");
    EXPECT_NE(text.find("color: #FFFFFF;\r\nfont-size: 10pt;\r\nfont-family: ;\r\nfont-style: italic;\r\n"),
              std::string::npos)
        << text;
}

TEST(CSSBlockCss, ImportsEachProperty) {
    B box;
    Import(box,
           "border-width: 1px 2px 3px 5px; border-color: #FF0000 #00ff00; border-radius: 10px 5px / 3px;"
           "background-color: #FFFF00; padding: 1px 2px 3px; box-shadow: 2px 3px 4px 1px #0000FF",
           nullptr, 1.5);
    EXPECT_EQ(box.BorderTopWidth(), 2); // 1.5
    EXPECT_EQ(box.BorderRightWidth(), 3);
    EXPECT_EQ(box.BorderBottomWidth(), 4); // 4.5
    EXPECT_EQ(box.BorderLeftWidth(), 8);   // 7.5
    // With two colours, top and bottom take the first and right and left take the second.
    EXPECT_EQ(box.BorderTopColor(), Red);
    EXPECT_EQ(box.BorderRightColor(), Green);
    EXPECT_EQ(box.BorderBottomColor(), Red);
    EXPECT_EQ(box.BorderLeftColor(), Green);
    // 10px goes to top-left and bottom-right and 5px to the other two corners, scaled to 15 and to
    // 7.5, which rounds to 8; the single y radius of 3px scales to 4.5 and rounds to 4.
    EXPECT_EQ(box.Radii(), (TCornerRadii{/*TR*/ 8, 4, /*BR*/ 15, 4, /*BL*/ 8, 4, /*TL*/ 15, 4}));
    EXPECT_EQ(box.BackgroundColor(), Yellow);
    EXPECT_EQ(box.PaddingTop(), 2);
    EXPECT_EQ(box.PaddingRight(), 3);
    EXPECT_EQ(box.PaddingBottom(), 4);
    EXPECT_EQ(box.PaddingLeft(), 2);
    // The shadow 2 3 4 1 scales to x 3, y 4.5→4, blur 6 and spread 1.5→2, and TShadowSettings puts
    // spread before blur.
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, Blue, 3, 4, 2, 6}));
    EXPECT_FALSE(box.InsetShadow().HasShadow);

    B radii;
    Import(radii, "border-radius: 8px");
    // A single radius sets all eight values.
    EXPECT_EQ(radii.Radii(), (TCornerRadii{8, 8, 8, 8, 8, 8, 8, 8}));
    // A second import on the same box overwrites every radius: at scale 1, 10px goes to TL and BR,
    // 5px to TR and BL, and 3 to each y.
    Import(radii, "border-radius: 10px 5px / 3px");
    EXPECT_EQ(radii.Radii(), (TCornerRadii{5, 3, 10, 3, 5, 3, 10, 3}));
}

TEST(CSSBlockCss, ImportKeepsAbsentPropertiesButResetsFillAndShadows) {
    B box;
    box.SetBorderWidth(3);
    box.SetBackgroundColor(Red);
    box.SetLinearFill(true, Red, Blue);
    // This effect turns on an inset shadow with blur 7, and the check below shows that value is
    // kept.
    box.ApplyCSSEffect(bceVistaGlow);
    // Only padding is given, yet the import still clears the fill and turns both shadows off
    // before reading the rules.
    Import(box, "padding: 1px");
    EXPECT_EQ(box.BorderTopWidth(), 3);
    EXPECT_EQ(box.BackgroundColor(), Red);
    EXPECT_EQ(box.BackgroundFill().FillStyle, fsNone);
    EXPECT_FALSE(box.BoxShadow().HasShadow);
    EXPECT_FALSE(box.InsetShadow().HasShadow);
    EXPECT_EQ(box.InsetShadow().Blur, 7); // turned off, values kept
    EXPECT_EQ(box.PaddingLeft(), 1);
}

TEST(CSSBlockCss, ImportsShadows) {
    B box;
    // The inset keyword sends a shadow to the inset slot wherever it sits in the list.
    Import(box, "box-shadow: 0 0 7px -1px #FFFFFF inset, 0 0 3px 0 #FFFFFF");
    EXPECT_EQ(box.InsetShadow(), (TShadowSettings{true, 0xFFFFFFFF, 0, 0, -1, 7}));
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, 0xFFFFFFFF, 0, 0, 0, 3}));

    // "none" reads as a box shadow of zeros in colour 0, which draws nothing.
    Import(box, "box-shadow: none");
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(box.InsetShadow().HasShadow);

    // A later shadow of the same kind replaces the earlier one; a second rule starts over.
    Import(box, "box-shadow: 1px 1px 1px 1px #111111, 2px 2px 2px 2px #222222");
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, 0xFF222222, 2, 2, 2, 2}));
    // Each box-shadow declaration turns both shadows off first, so the inset shadow from the first
    // declaration does not survive the second.
    Import(box, "box-shadow: 1px 1px 1px 1px #111111 inset; box-shadow: 5px 5px 5px 5px #555555");
    EXPECT_FALSE(box.InsetShadow().HasShadow);
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, 0xFF555555, 5, 5, 5, 5}));
}

TEST(CSSBlockCss, ImportsGradients) {
    struct Case {
        const char* background;
        // Expected values are given as style, points and colours.
        TFillSettings expected;
    } cases[] = {
        // Two stops: both middle stops are the start colour at 0.
        {"linear-gradient(top, #FF0000 0%, #0000FF 100%)", {fsVertical, {0, 0, 0, 1}, {Red, Red, Red, Blue}}},
        // The end positions are not read: the fill always runs from 0 to 1.
        {"linear-gradient(left, #FF0000 20%, #0000FF 80%)",
         {fsHorizontal, {0, 0, 0, 1}, {Red, Red, Red, Blue}}},
        {"linear-gradient(bottom, #FF0000 0%, #0000FF 100%)",
         {fsHorizontal, {0, 0, 0, 1}, {Red, Red, Red, Blue}}},
        {"linear-gradient(top, #FF0000 0%, #00FF00 50%, #FFFF00 51%, #0000FF 100%)",
         {fsVertical, {0, 0.5f, 0.51f, 1}, {Red, Green, Yellow, Blue}}},
        // Three stops: the unused second middle stop (start colour at 0) is put in order before the first.
        {"linear-gradient(top, #FF0000 0%, #00FF00 40%, #0000FF 100%)",
         {fsVertical, {0, 0, 0.4f, 1}, {Red, Red, Green, Blue}}},
        // Middle stops out of order are sorted by position.
        {"linear-gradient(top, #FF0000 0%, #00FF00 70%, #FFFF00 30%, #0000FF 100%)",
         {fsVertical, {0, 0.3f, 0.7f, 1}, {Red, Yellow, Green, Blue}}},
        // A single stop runs from its colour to itself; a stop without a position sits at 0.
        {"linear-gradient(top, #FF0000)", {fsVertical, {0, 0, 0, 1}, {Red, Red, Red, Red}}},
        {"linear-gradient(top, #FF0000, #00FF00, #0000FF)",
         {fsVertical, {0, 0, 0, 1}, {Red, Green, Red, Blue}}},
        // Not a gradient, or no colour stop at all: no fill.
        {"#FF0000", {fsNone, {}, {}}},
        {"linear-gradient(top, #FF0000 0%", {fsNone, {}, {}}},
        {"linear-gradient(top)", {fsNone, {}, {}}},
        {"", {fsNone, {}, {}}},
    };
    // Each case uses a new box, so no fill carries over from the previous one.
    for (const Case& c : cases) {
        B box;
        // "top" imports as fsVertical, and any other direction, "bottom" included, imports as
        // fsHorizontal.
        Import(box, std::string("background: ") + c.background);
        EXPECT_EQ(box.BackgroundFill().FillStyle, c.expected.FillStyle) << c.background;
        // When no fill is expected, only the style is checked.
        if (c.expected.FillStyle == fsNone) continue;
        EXPECT_EQ(box.BackgroundFill().FillPoints, c.expected.FillPoints) << c.background;
        EXPECT_EQ(box.BackgroundFill().FillColors, c.expected.FillColors) << c.background;
        const auto& p = box.BackgroundFill().FillPoints;
        // Whatever order the stops came in, the imported points must end up ascending.
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << c.background;
    }
}

TEST(CSSBlockCss, GradientsRoundTrip) {
    B box, back;
    box.SetLinearFill(true, Red, Blue);
    // back is reused here, which also shows that each import replaces the earlier fill.
    Import(back, box.ExportCSSProperties(nullptr, ""));
    // Comparing the exported text checks the two-stop gradient without depending on how its unused
    // middle stops are stored.
    EXPECT_EQ(B::FillStyleProp(back.BackgroundFill()), "linear-gradient(top, #FF0000 0%, #0000FF 100%)");

    box.SetLinearFillEx(false, Red, Blue, 0.5f, Green, 0.51f, Yellow);
    Import(back, box.ExportCSSProperties(nullptr, ""));
    // With four distinct stops, the imported fill equals the original, points and colours alike.
    EXPECT_EQ(back.BackgroundFill(), box.BackgroundFill());
    bool adv = false;
    TColor32 c1 = 0, c2 = 0, m1 = 0, m2 = 0;
    // Reading the fill back in its advanced form reports both middle colours in their original
    // order.
    back.GetLinearFillEx(adv, c1, c2, m1, m2);
    EXPECT_TRUE(adv);
    EXPECT_EQ(m1, Green);
    EXPECT_EQ(m2, Yellow);
}

TEST(CSSBlockCss, ImportsFonts) {
    TFont font;
    font.Bold = font.Italic = font.Underline = true;
    B box;
    // font-size is read in points and scaled, so 12pt at 1.5 gives 18.
    Import(box, "color: #ff8000; font-size: 12pt", &font, 1.5);
    EXPECT_EQ(font.Color, RGBColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(font.Size, 18);
    EXPECT_FALSE(font.Bold || font.Italic || font.Underline); // the style is cleared first

    TFont upper;
    // Uppercase hex reads to the same colour as the lowercase form above.
    Import(box, "color: #FF8000", &upper);
    EXPECT_EQ(upper.Color, font.Color);
    for (const char* unknown : {"red", "#f80"}) {
        TFont f;
        f.Color = RGBColor(1, 2, 3);
        // A colour that ColStrToCol cannot read still replaces the old one, leaving the font
        // black.
        Import(box, std::string("color: ") + unknown, &f);
        EXPECT_EQ(f.Color, RGBColor(0, 0, 0)) << unknown;
    }

    Import(box, "font-weight: bold; font-style: italic; text-decoration: underline", &font);
    EXPECT_TRUE(font.Bold && font.Italic && font.Underline);
    // Only bold, italic and underline switch a style on; oblique does not count as italic.
    Import(box, "font-weight: normal; font-style: oblique; text-decoration: none", &font);
    EXPECT_FALSE(font.Bold || font.Italic || font.Underline);

    TCSSSelectors s;
    ParseCSS("x { font-family:  'Voralune No Such Family', \"Liberation Sans\"  ; }", s);
    std::string names = "before";
    // names is overwritten with the trimmed value, and font.Name becomes the first listed family
    // that is installed, or Arial when none is.
    box.ImportCSSRules(s.at(0).Rules, &font, names, 1);
    EXPECT_EQ(names, "'Voralune No Such Family', \"Liberation Sans\""); // kept as written
    EXPECT_EQ(font.Name, IsFontInstalled("Liberation Sans") ? "Liberation Sans" : "Arial");

    // Without a font the text properties are ignored.
    names = "before";
    // With no font, the whole font-family rule is skipped, names included.
    box.ImportCSSRules(s.at(0).Rules, nullptr, names, 1);
    EXPECT_EQ(names, "before");
}

TEST(CSSBlockCss, ImportSurvivesShortOrEmptyRules) {
    B box;
    box.SetBorderWidth(3);
    // Empty values still apply: the top border width becomes 0, the background colour 0, and the
    // shadow reads like "none".
    Import(box,
           "box-shadow:; background-color:; border-width:; padding:; border-radius:; font-size:", nullptr);
    EXPECT_EQ(box.BorderTopWidth(), 0);
    EXPECT_EQ(box.BackgroundColor(), 0u);
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, 0, 0, 0, 0, 0}));

    // Rules built by hand, without the reader's normalisation.
    TCSSRules rules;
    // Every name first gets a rule with both value lists empty, which the importer must pass over
    // without failing.
    for (const char* name :
         {"border-width", "border-color", "border-radius", "background-color", "background", "padding",
          "box-shadow", "color", "font-size", "font-family", "font-weight"})
        rules.push_back(TCSSRule{name, "", {}, {}});
    // These rules carry data in only one of the two lists: a lone grouped radius sets all eight
    // radii to 3, a one-token shadow group still reads as the zero shadow, and a plain padding
    // value of 2px is applied.
    rules.push_back(TCSSRule{"border-radius", "", {}, {{"3px"}}});
    rules.push_back(TCSSRule{"box-shadow", "", {}, {{"1px"}, {}}});
    rules.push_back(TCSSRule{"padding", "", {"2px"}, {}});
    TFont font;
    std::string names;
    box.ImportCSSRules(rules, &font, names, 1);
    EXPECT_EQ(box.Radii(), (TCornerRadii{3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(box.BoxShadow(), (TShadowSettings{true, 0, 0, 0, 0, 0}));
    EXPECT_EQ(box.PaddingBottom(), 2);
    // A font-family rule with no names leaves the font at the Arial fallback.
    EXPECT_EQ(font.Name, "Arial");
}

// Export, parse and import give back the same box, and exporting it again gives the same text.
TEST(CSSBlockCss, BoxesRoundTrip) {
    // Each case sets up a box; after export and import, every field must match and a second export
    // must give the same text.
    struct Case {
        const char* name;
        std::function<void(B&)> setUp;
    } cases[] = {
        {"empty", [](B&) {}},
        {"uniform",
         [](B& b) {
             b.SetBorderWidth(1);
             b.SetBorderColor(0xFF123456);
             b.SetBorderRadius(4);
             b.SetBackgroundColor(0xFFFFFFFF);
             b.SetPadding(6);
         }},
        {"per side",
         [](B& b) {
             b.SetBorderTopWidth(1);
             b.SetBorderRightWidth(2);
             b.SetBorderBottomWidth(3);
             b.SetBorderLeftWidth(0);
             b.SetBorderTopColor(Red);
             // Colour 0 in a per-side list is written as "transparent", which reads back as 0.
             b.SetBorderRightColor(0);
             b.SetBorderBottomColor(Blue);
             b.SetBorderLeftColor(Green);
             // These radii differ in both x and y, so all eight values are written in the "/"
             // form.
             b.SetRadii(TCornerRadii{1, 5, 2, 6, 3, 7, 4, 8});
             // A negative padding is written as -2px and read back as -2.
             b.SetPaddingTop(-2);
             b.SetPaddingRight(4);
             b.SetPaddingBottom(6);
             b.SetPaddingLeft(8);
         }},
        {"elliptic radii",
         [](B& b) {
             b.SetRadii(TCornerRadii{4, 2, 4, 2, 4, 2, 4, 2});
             // Both middle stops have distinct colours, so the four-stop fill compares equal after
             // import.
             b.SetLinearFillEx(true, Red, Blue, 0.5f, Green, 0.53f, Yellow);
         }},
        {"both shadows",
         [](B& b) {
             b.ApplyCSSEffect(bceGoldenGlow);
             b.SetBackgroundColor(0xFF808080);
         }},
        {"inset only", [](B& b) { b.ApplyCSSEffect(bceEdgeSunken); }},
        {"transparent shadow", [](B& b) { b.SetShadow(false, 0, -3, 4, 5, -6); }},
    };
    for (const Case& c : cases) {
        B box, back;
        c.setUp(box);
        TFont font;
        font.Size = 11;
        font.Color = RGBColor(0x10, 0x20, 0x30);
        font.Bold = font.Italic = true;
        // The same family text is passed to both exports, since it is written as given and not
        // rebuilt from the font.
        const std::string text = box.ExportCSSProperties(&font, "Arial, sans-serif");
        TFont readFont;
        // A fresh TFont receives the imported text properties.
        Import(back, text, &readFont);
        EXPECT_EQ(back.ExportCSSProperties(&readFont, "Arial, sans-serif"), text) << c.name;
        EXPECT_EQ(back.BorderTopWidth(), box.BorderTopWidth()) << c.name;
        EXPECT_EQ(back.BorderRightWidth(), box.BorderRightWidth()) << c.name;
        EXPECT_EQ(back.BorderBottomWidth(), box.BorderBottomWidth()) << c.name;
        EXPECT_EQ(back.BorderLeftWidth(), box.BorderLeftWidth()) << c.name;
        EXPECT_EQ(back.BorderTopColor(), box.BorderTopColor()) << c.name;
        EXPECT_EQ(back.BorderRightColor(), box.BorderRightColor()) << c.name;
        EXPECT_EQ(back.BorderBottomColor(), box.BorderBottomColor()) << c.name;
        EXPECT_EQ(back.BorderLeftColor(), box.BorderLeftColor()) << c.name;
        EXPECT_EQ(back.Radii(), box.Radii()) << c.name;
        EXPECT_EQ(back.BackgroundColor(), box.BackgroundColor()) << c.name;
        EXPECT_EQ(back.PaddingTop(), box.PaddingTop()) << c.name;
        EXPECT_EQ(back.PaddingRight(), box.PaddingRight()) << c.name;
        EXPECT_EQ(back.PaddingBottom(), box.PaddingBottom()) << c.name;
        EXPECT_EQ(back.PaddingLeft(), box.PaddingLeft()) << c.name;
        EXPECT_EQ(back.BoxShadow().HasShadow, box.BoxShadow().HasShadow) << c.name;
        // An off shadow is not written, so only its on/off state can come back; its numbers are
        // compared only when it is on.
        if (box.BoxShadow().HasShadow) {
            EXPECT_EQ(back.BoxShadow(), box.BoxShadow()) << c.name;
        }
        EXPECT_EQ(back.InsetShadow().HasShadow, box.InsetShadow().HasShadow) << c.name;
        if (box.InsetShadow().HasShadow) {
            EXPECT_EQ(back.InsetShadow(), box.InsetShadow()) << c.name;
        }
        // Only a four-stop fill is compared, because an empty fill has no points to check.
        if (box.BackgroundFill().FillPoints.size() == 4) {
            EXPECT_EQ(back.BackgroundFill(), box.BackgroundFill()) << c.name;
        }
        EXPECT_EQ(readFont.Size, font.Size) << c.name;
        EXPECT_EQ(readFont.Color, font.Color) << c.name;
        // Underline was never set and no text-decoration line was written, so it must come back
        // off.
        EXPECT_TRUE(readFont.Bold && readFont.Italic && !readFont.Underline) << c.name;
    }
}

} // namespace
} // namespace vrln
