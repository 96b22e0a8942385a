// The button signature, the signature match and the per-button text rules.
#include "web/ButtonSignature.h"

#include "web/WebTestSupport.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::AddSizedButton;

// Counting 3, 5, 5, 3, 5, 9 gives 5 three times, 3 twice and 9 once, so 5 wins. Before any Add,
// the default passed in comes back unchanged.
TEST(MostUsedValueCounter, AnswersTheDefaultWhenEmptyAndTheMostFrequentValueOtherwise) {
    TMostUsedValueCounter<int> c;
    EXPECT_EQ(c.GetMostFrequentValue(-7), -7);
    for (int v : {3, 5, 5, 3, 5, 9})
        c.Add(v);
    EXPECT_EQ(c.GetMostFrequentValue(-7), 5);
    TMostUsedValueCounter<std::string> s;
    for (const char* v : {"b", "a", "a", "b"})
        s.Add(v);
    EXPECT_EQ(s.GetMostFrequentValue(""), "b"); // a tie goes to the value met first
}

// Three buttons in styled-box mode, the first two alike.
class SignatureTest : public ::testing::Test {
  protected:
    // Every button gets the same font size, colours, font list, left margin and line height. A
    // single change in a test therefore makes that button the odd one out of three.
    void SetUp() override {
        ME.UseCSS = true;
        for (int i = 0; i < 3; ++i) {
            const int32_t b = AddSizedButton(ME, "B", "", 100, 30);
            TMenuEditorButton& B = ME.Buttons[size_t(b)];
            B.ButtonFont.Size = 10;
            B.ButtonFont.Color = 0x0000FF;
            B.ButtonHotFont.Color = 0xFF0000;
            B.ButtonFontNameList = "Verdana";
            B.TextMarginLeft = 4;
            B.TextLineHeight = 16;
        }
        // These paddings on ME.ButtonElement are added to a button's own margins in the text
        // rules. Traced below: left 10 + 5 = 15px, right 3 + 6 = 9px, and vertical offset 2 + top
        // 7 = 9px.
        ME.ButtonElement->SetPaddingLeft(5);
        ME.ButtonElement->SetPaddingRight(6);
        ME.ButtonElement->SetPaddingTop(7);
    }
    TMenuEditor ME;
};

// Only the third button differs, in width, size and boldness. Each property is voted on
// separately, so two votes for 100, 10 and not bold beat one vote for 140, 12 and bold.
TEST_F(SignatureTest, TakesTheMostFrequentValueOfEachProperty) {
    TMenuEditorButton& third = ME.Buttons[2];
    third.Width = 140;
    third.ButtonFont.Size = 12;
    third.ButtonFont.Bold = true;
    const TButtonSignature S = GetButtonSignature(ME);
    EXPECT_EQ(S.Width, 100);
    EXPECT_EQ(S.Height, 30);
    EXPECT_EQ(S.FontSize, 10);
    EXPECT_FALSE(S.Bold);
    EXPECT_EQ(S.FontName, "Verdana");
    EXPECT_EQ(S.Color, 0x0000FFu);
    EXPECT_EQ(S.HotColor, 0xFF0000u);
    EXPECT_EQ(S.TextMarginLeft, 4);
    EXPECT_EQ(S.LineHeight, 16);
}

// With UseCSS false the signature keeps its zero and empty values. With UseCSS true and no
// buttons, the font fields come from CSSButtonFont, CSSButtonHotFont and CSSButtonFontNameList
// instead.
TEST_F(SignatureTest, IsEmptyInBitmapDesignModeAndTheProjectFontsWithoutButtons) {
    ME.UseCSS = false;
    const TButtonSignature bitmap = GetButtonSignature(ME);
    EXPECT_EQ(bitmap.Width, 0);
    EXPECT_EQ(bitmap.FontSize, 0);
    EXPECT_EQ(bitmap.FontName, "");
    ME.UseCSS = true;
    ME.Buttons.clear();
    ME.CSSButtonFont.Size = 13;
    ME.CSSButtonFont.Italic = true;
    ME.CSSButtonHotFont.Color = 0x123456;
    ME.CSSButtonFontNameList = "Tahoma";
    const TButtonSignature none = GetButtonSignature(ME);
    EXPECT_EQ(none.FontSize, 13);
    EXPECT_TRUE(none.Italic);
    EXPECT_EQ(none.HotColor, 0x123456u);
    EXPECT_EQ(none.FontName, "Tahoma");
}

// Button 1 differs only in width and still matches, while the hot underline alone makes button 2
// fail. Index 3 is past the three buttons and is expected to give false.
TEST_F(SignatureTest, MatchIgnoresTheSizeButNotTheTextStyle) {
    ME.Buttons[1].Width = 300;
    ME.Buttons[2].ButtonHotFont.Underline = true;
    const TButtonSignature S = GetButtonSignature(ME);
    EXPECT_TRUE(ButtonMatchesSignature(ME, 0, S));
    EXPECT_TRUE(ButtonMatchesSignature(ME, 1, S));
    EXPECT_FALSE(ButtonMatchesSignature(ME, 2, S));
    EXPECT_FALSE(ButtonMatchesSignature(ME, 3, S));
}

// A button equal to the signature yields no rules. After every text property is changed, one "
// property: value; \r\n" line per difference comes out, in a fixed order.
TEST_F(SignatureTest, TextRulesListOnlyWhatDiffersInTheirOrder) {
    const TButtonSignature S = GetButtonSignature(ME);
    EXPECT_EQ(GetButtonTextRules(ME, 0, S), "");
    TMenuEditorButton& B = ME.Buttons[2];
    // Chooses an alignment that is sure to differ from the signature's, whatever S.Align holds.
    B.TextAlign = btaDefault == S.Align ? btaRight : btaDefault;
    B.ButtonFontNameList = "Trebuchet MS, Arial";
    B.ButtonFont.Size = 9; // 12 px
    B.TextLineHeight = 20;
    B.ButtonFont.Color = 0x00FF00;
    B.ButtonFont.Bold = true;
    B.ButtonFont.Italic = true;
    B.ButtonFont.Underline = true;
    B.TextMarginLeft = 10;
    B.TextMarginRight = 3;
    B.TextDrawOfsY = 2;
    EXPECT_EQ(GetButtonTextRules(ME, 2, S), "  text-align: right; \r\n"
                                            "  font-family: \"Trebuchet MS\",Arial,sans-serif; \r\n"
                                            "  font-size: 12px; \r\n"
                                            "  line-height: 20px; \r\n"
                                            "  color: #00ff00; \r\n"
                                            "  font-weight: bold; \r\n"
                                            "  font-style: italic; \r\n"
                                            "  text-decoration: underline; \r\n"
                                            "  padding-left: 15px; \r\n"
                                            "  padding-right: 9px; \r\n"
                                            "  padding-top: 9px; \r\n");
}

// AlignmentWord maps btaDefault to "left" or "center" by its second argument, while explicit
// alignments ignore it. FontSizeToPx scales by 4/3 and rounds to the nearest pixel: 9 → 12, 10 →
// 13.33 → 13, 11 → 14.67 → 15, 15 → 20.
TEST(ButtonSignatureWords, AlignmentAndFontSize) {
    EXPECT_EQ(AlignmentWord(btaDefault, true), "left");
    EXPECT_EQ(AlignmentWord(btaDefault, false), "center");
    EXPECT_EQ(AlignmentWord(btaRight, false), "right");
    EXPECT_EQ(AlignmentWord(btaLeft, false), "left");
    EXPECT_EQ(AlignmentWord(btaCenter, true), "center");
    EXPECT_EQ(FontSizeToPx(9), 12);
    EXPECT_EQ(FontSizeToPx(10), 13); // 13.33
    EXPECT_EQ(FontSizeToPx(11), 15); // 14.67
    EXPECT_EQ(FontSizeToPx(15), 20);
}

} // namespace
} // namespace vrln
