// The design-time report on the published menu: WCAG's contrast ratio, and a project made to fail
// each rule is told each failure once, a sound one nothing; script links and script-bearing
// captions are found.
#include "web/AccessibilityReport.h"
#include "WebTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrln {
namespace {

using test::AddSizedButton;

TEST(AccessibilityReport, ContrastRatioIsWcags) {
    // Known values: black on white, and the greys either side of 4.5:1.
    EXPECT_NEAR(ContrastRatio(0xFF000000, 0xFFFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFFFFFFFF, 0xFF000000), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFF777777, 0xFFFFFFFF), 4.48, 0.005);
    EXPECT_NEAR(ContrastRatio(0xFF767676, 0xFFFFFFFF), 4.54, 0.005);
    EXPECT_NEAR(ContrastRatio(0xFF2050A0, 0xFF2050A0), 1.0, 1e-9);
}

TEST(AccessibilityReport, FocusRingKeepsTheHotCaptionColourWhereItStandsOut) {
    // White on a dark blue keeps white; on a light gradient stop it gives way to black.
    EXPECT_EQ(FocusRingColor(0xFFFFFFFF, {0xFF2050A0}), 0xFFFFFFFFu);
    EXPECT_EQ(FocusRingColor(0xFFFFFFFF, {0xFF2050A0, 0xFFB0D0F0}), 0xFF000000u);
    // A mid grey background between two dark stops: white stands out more than black.
    EXPECT_EQ(FocusRingColor(0xFF404040, {0xFF101010, 0xFF303030}), 0xFFFFFFFFu);
    EXPECT_EQ(FocusRingColor(0xFF123456, {}), 0xFF123456u);
}

// A styled menu that passes every rule: dark text on white buttons and items, 24 pixels and more.
void SoundProject(TMenuEditor& ME) {
    ME.UseCSS = true;
    ME.BackgroundColor = 0xFFFFFFFF;
    ME.WrapperElement->SetBackgroundColor(0xFFFFFFFF);
    ME.MenuElement->SetBackgroundColor(0xFFFFFFFF);
    ME.MenuItemElement->SetBackgroundColor(0);
    ME.MenuItemElement->SetPaddingTop(5);
    ME.MenuItemElement->SetPaddingBottom(5);
    ME.MenuItemActiveElement->SetBackgroundColor(0xFF2050A0);
    ME.SubmenuItemTextCol = 0xFF000000;
    ME.SubmenuItemTextHotCol = 0xFFFFFFFF;
    ME.ItemFont.Size = 10;
    for (const char* caption : {"Home", "Products", "Contact"}) {
        const int32_t i = AddSizedButton(ME, caption, "x.html", 90, 30);
        TMenuEditorButton& B = ME.Buttons[size_t(i)];
        B.ButtonElement->SetBackgroundColor(0xFFFFFFFF);
        B.ButtonActiveElement->SetBackgroundColor(0xFF2050A0);
        B.ButtonFont.Color = 0x000000;
        B.ButtonHotFont.Color = 0xFFFFFF;
    }
    ME.AddButtonSubmenuItem(1, "Cameras");
    ME.AddSubmenuSubmenuItem(ME.Buttons[1].Submenu[0].get(), "Lenses");
}

std::vector<std::string> Lines(const std::vector<TMenuFinding>& Findings) {
    std::vector<std::string> out;
    for (const TMenuFinding& F : Findings)
        out.push_back(F.Where + ": " + F.Problem);
    return out;
}

TEST(AccessibilityReport, ASoundProjectHasNothingToReport) {
    TMenuEditor ME;
    SoundProject(ME);
    EXPECT_EQ(Lines(CheckMenuAccessibility(ME)), std::vector<std::string>{});
    EXPECT_EQ(Lines(FindScriptContent(ME)), std::vector<std::string>{});
}

TEST(AccessibilityReport, EachFailureIsNamedOnce) {
    TMenuEditor ME;
    SoundProject(ME);
    // Grey on white: 2.85:1 in the normal state.
    ME.Buttons[0].ButtonFont.Color = 0x999999;
    // White over a gradient whose light end fails while its dark end passes (hot state).
    ME.Buttons[1].ButtonActiveElement->SetLinearFill(true, 0xFF000080, 0xFFFFFFC0);
    // A translucent button paint over a dark bar: the text must be read against the mix.
    ME.WrapperElement->SetBackgroundColor(0xFF000000);
    ME.Buttons[2].ButtonElement->SetBackgroundColor(0x10FFFFFF);
    ME.Buttons[2].ButtonFont.Color = 0x202020;
    // Too small, and only an image without a name.
    const int32_t tiny = AddSizedButton(ME, "", "t.html", 20, 30);
    ME.Buttons[size_t(tiny)].Img = std::make_unique<TBitmap32>(16, 16);
    ME.Buttons[size_t(tiny)].ButtonElement->SetBackgroundColor(0xFFFFFFFF);
    ME.Buttons[size_t(tiny)].ButtonActiveElement->SetBackgroundColor(0xFF2050A0);
    ME.Buttons[size_t(tiny)].ButtonHotFont.Color = 0xFFFFFF;
    TMenuEditorSubmenuItem* pictured = ME.AddButtonSubmenuItem(1, "<img src=\"cam.png\">");
    TMenuEditorSubmenuItem* named = ME.AddButtonSubmenuItem(1, "<img src=\"cam.png\" alt=\"Cameras\">");
    (void)named;
    pictured->Hint = "";

    // Ratios from Python's reading of WCAG's formula; items follow their button.
    const std::vector<std::string> want = {
        "button 1 \"Home\": caption contrast 2.84:1 against the button's background (normal), below 4.5:1",
        "button 2 \"Products\": caption contrast 1.03:1 against the button's background (hot), below 4.5:1",
        "item \"Products > \": only an image, with no caption text or hint to name it",
        "button 3 \"Contact\": caption contrast 1.16:1 against the button's background (normal), below 4.5:1",
        "button 4 \"\": target 20 x 30 CSS pixels, smaller than 24 x 24",
        "button 4 \"\": only an image, with no caption text or hint to name it",
    };
    EXPECT_EQ(Lines(CheckMenuAccessibility(ME)), want);
}

TEST(AccessibilityReport, ItemColoursAndHeightsCountForEveryItem) {
    TMenuEditor ME;
    SoundProject(ME);
    ME.SubmenuItemTextHotCol = 0xFF3060B0; // next to the hot item colour
    ME.MenuItemElement->SetPaddingTop(1);  // 13 px font: 14 px lines, 16 px items
    ME.MenuItemElement->SetPaddingBottom(1);
    const std::vector<std::string> findings = Lines(CheckMenuAccessibility(ME));
    const std::vector<std::string> want = {
        "item \"Products > Cameras\": caption contrast 1.26:1 against the item's background (hot), below "
        "4.5:1",
        "item \"Products > Cameras\": target 16 CSS pixels high, lower than 24",
        "item \"Products > Cameras > Lenses\": caption contrast 1.26:1 against the item's background (hot), "
        "below 4.5:1",
        "item \"Products > Cameras > Lenses\": target 16 CSS pixels high, lower than 24",
    };
    EXPECT_EQ(findings, want);
}

TEST(AccessibilityReport, ScriptLinksAndScriptBearingCaptionsAreFound) {
    TMenuEditor ME;
    SoundProject(ME);
    ME.Buttons[0].Link = " JavaScript:alert(1)";
    ME.Buttons[2].Caption = "Contact <img src=x onerror=alert(1)>";
    ME.Buttons[1].Submenu[0]->Link = "data:text/html,<script>alert(1)</script>";
    ME.Buttons[1].Submenu[0]->Submenu[0]->Caption = "<b>Lenses</b>"; // formatting only
    const std::vector<std::string> want = {
        "button 1 \"Home\": link runs script:  JavaScript:alert(1)",
        "item \"Products > Cameras\": link runs script: data:text/html,<script>alert(1)</script>",
        "button 3 \"Contact\": caption markup holds script (left out when the menu is published)",
    };
    EXPECT_EQ(Lines(FindScriptContent(ME)), want);
}

} // namespace
} // namespace vrln
