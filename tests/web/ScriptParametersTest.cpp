// Tests of what the program writes for the menu run-time script: the initialisation block, the
// JSON texts of the live preview, and complete escaping of script strings (checked by Python's
// JSON reader as an independent oracle).
#include "web/ScriptParameters.h"
#include "WebTestSupport.h"
#include "web/MarkupText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::TScratchFolder;

// Every line, the last included, ends with CR LF, as in the block GetInitBlock writes.
std::string Block(const std::vector<std::string>& Lines) {
    std::string s;
    for (const std::string& l : Lines)
        s += l + "\r\n";
    return s;
}

// What Python's JSON reader makes of Json, printed back with ASCII escapes (so a value that broke
// out of its string shows up as a different structure).
std::string PythonJson(const std::string& Json) {
    // The JSON goes through a file in its own scratch folder. json.dumps writes ", " and ": "
    // separators, which is why the expected texts carry those spaces.
    TScratchFolder dir;
    const std::filesystem::path file = dir.Path / "in.json";
    std::ofstream(file, std::ios::binary) << Json;
    return test::RunPython("import json\nprint(json.dumps(json.load(open('" + file.string() +
                           "', encoding='utf-8')), ensure_ascii=True), end='')\n");
}

// The published block has no editor lines. Level 70 gives MenuAlpha 0.7, and mseFadeTop gives
// FadeEffect true and ScaleEffect 1. A vertical menu gives MenuDirection 1, and
// HamburgerBelowButton false gives HamburgerAtPageTop true. The last key has no comma.
TEST(InitBlock, PublishedBlockHasOnlyTheAlwaysLines) {
    TMenuEditor ME;
    ME.TransparencyLevel = 70;
    ME.MenuShowEffect = mseFadeTop;
    ME.Vertical = true;
    ME.UseCSS = true;
    ME.HamburgerEnabled = true;
    ME.HamburgerScreenWidth = 640;
    ME.HamburgerBelowButton = false;
    EXPECT_EQ(GetInitBlock(ME, "mbmain_menu", false, ""),
              Block({"VRLNMenu.init({", " MenuAlpha: 0.7,", " FadeEffect: true,", " ScaleEffect: 1,",
                     " MenuDirection: 1,", " MenuName: \"mbmain_menu\",", " DefaultDirectionX: 1,",
                     " HamburgerEnabled: true,", " HamburgerFromWidth: 640,", " HamburgerAtPageTop: true",
                     "});", "// Created with Voralune"}));
}

// Edit mode adds em, the selection, the open submenus, the guidelines and the layout flags before
// the lines every block has.
TEST(InitBlock, EditModeBlockCarriesSelectionOpenMenusAndGuidelines) {
    TScratchFolder support;
    std::filesystem::create_directories(support.Path / "data");
    std::ofstream(support.Path / "data" / "css.png") << "png";
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.WrapperFullWidth = true;
    ME.TransparencyLevel = 100;
    ME.MenuShowEffect = mseGrowSide;
    ME.HamburgerEnabled = false;
    ME.HamburgerScreenWidth = -1;
    ME.HamburgerBelowButton = true;
    ME.GuideLinesVisible = true;
    ME.GuidelineVert = 120;
    ME.GuideLineHoriz = GuidelineAtEdge;
    ME.SetMenuAlign(bmaRight);
    for (const char* c : {"A", "B", "C"})
        AddSizedButton(ME, c, "", 20, 10);
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(0, "x");
    TMenuEditorSubmenuItem* y = ME.AddSubmenuItem(x, "y");
    TMenuEditorSubmenuItem* y1 = ME.AddSubmenuSubmenuItem(y, "y1");
    ME.AddSubmenuSubmenuItem(y1, "y1a");
    TMenuEditorSubmenuItem* z = ME.AddSubmenuItem(y, "z");
    ME.AddSubmenuSubmenuItem(z, "z1");
    ME.AddButtonSubmenuItem(2, "closed");
    // Button 1 is open, and within it y, its second item (item_1_2), and y1 (item_1_2_1). z is
    // closed and button 3's submenu was never opened, so only these three paths appear, then the
    // same paths as hamitem.
    ME.Buttons[0].SubmenuOpen = true;
    y->SubmenuOpen = true;
    y1->SubmenuOpen = true;
    z->SubmenuOpen = false;
    // Buttons go in SelectedBtns order, each as item_N and hamitem_N with N counted from 1: {1, 0}
    // gives item_2, hamitem_2, item_1, hamitem_1.
    ME.SelectedBtns = {1, 0};
    // Here level 100 gives MenuAlpha 0, and the edge guideline gives -9999. mseGrowSide gives
    // FadeEffect false and ScaleEffect 3, and right alignment gives DefaultDirectionX -1. The
    // badge is the support folder's data/css.png with forward slashes.
    const std::string block = GetInitBlock(ME, "test", true, support.Path.string());
    const std::string badge = (support.Path / "data" / "css.png").generic_string();
    EXPECT_EQ(
        block,
        Block({"VRLNMenu.init({",
               " em: true,",
               " selbtns: [\"item_2\", \"hamitem_2\",\"item_1\", \"hamitem_1\"],",
               " selmnuitems: [],",
               " openmenus: "
               "[\"item_1\",\"item_1_2\",\"item_1_2_1\",\"hamitem_1\",\"hamitem_1_2\",\"hamitem_1_2_1\"],",
               " guidelinesvisible: true,",
               " guidevertpos: 120,",
               " guidehorizpos: -9999,",
               " horizonly: true,",
               " fullwidth: true,",
               " badge: \"" + badge + "\",",
               " MenuAlpha: 0,",
               " FadeEffect: false,",
               " ScaleEffect: 3,",
               " MenuDirection: 0,",
               " MenuName: \"test\",",
               " DefaultDirectionX: -1,",
               " HamburgerEnabled: false,",
               " HamburgerFromWidth: -1,",
               " HamburgerAtPageTop: false",
               "});",
               "// Created with Voralune"}));

    // Items selected instead of buttons; in bitmap-design mode there is no badge.
    ME.SelectedBtns.clear();
    // z and x are item_1_3 and item_1_1, listed in selection order; with UseCSS off the badge goes
    // and fullwidth turns false.
    ME.SelectedItems = {z, x};
    ME.UseCSS = false;
    const std::string items = GetInitBlock(ME, "test", true, support.Path.string());
    EXPECT_NE(
        items.find("\r\n selmnuitems: [\"item_1_3\",\"hamitem_1_3\",\"item_1_1\",\"hamitem_1_1\"],\r\n"),
        std::string::npos)
        << items;
    EXPECT_NE(items.find("\r\n selbtns: [],\r\n"), std::string::npos);
    EXPECT_EQ(items.find("badge"), std::string::npos);
    EXPECT_NE(items.find("\r\n horizonly: true,\r\n fullwidth: false,\r\n"), std::string::npos)
        << "right-aligned";
}

// With nothing selected and nothing open, all three arrays are empty and there is no badge line.
TEST(InitBlock, EmptySelectionAndNoOpenSubmenu) {
    TMenuEditor ME;
    AddSizedButton(ME, "A", "", 20, 10);
    const std::string block = GetInitBlock(ME, "test", true, "/nonexistent");
    EXPECT_NE(block.find("\r\n selbtns: [],\r\n selmnuitems: [],\r\n openmenus: [],\r\n"), std::string::npos)
        << block;
    EXPECT_EQ(block.find("badge"), std::string::npos);
}

// The level is written as level / 100 with no trailing zero, so 5 is 0.05 and 60 is 0.6. Levels 0
// and 100, and any level outside 1 to 99, give 0. The published block carries the same text.
TEST(InitBlock, MenuAlphaIsTheRealFraction) {
    const std::pair<int32_t, const char*> cases[] = {{0, "0"},     {100, "0"},  {5, "0.05"},  {60, "0.6"},
                                                     {70, "0.7"},  {1, "0.01"}, {99, "0.99"}, {10, "0.1"},
                                                     {55, "0.55"}, {-20, "0"},  {250, "0"}};
    for (const auto& [level, text] : cases) {
        EXPECT_EQ(MenuAlphaText(level), text) << level;
        TMenuEditor ME;
        ME.TransparencyLevel = level;
        EXPECT_NE(GetInitBlock(ME, "m", false, "").find(std::string("\r\n MenuAlpha: ") + text + ",\r\n"),
                  std::string::npos)
            << level;
    }
}

// Fade is on only for the mseFade effects. The scale code is 0 for none and plain fade, 1 for top,
// 2 for corner and 3 for side, the same whether the effect fades or grows.
TEST(InitBlock, ShowEffectsGiveFadeAndScale) {
    const std::tuple<TMenuShowEffect, const char*, const char*> cases[] = {
        {mseNone, "false", "0"},    {mseFade, "true", "0"},      {mseFadeCorner, "true", "2"},
        {mseFadeTop, "true", "1"},  {mseFadeSide, "true", "3"},  {mseGrowCorner, "false", "2"},
        {mseGrowTop, "false", "1"}, {mseGrowSide, "false", "3"},
    };
    for (const auto& [effect, fade, scale] : cases) {
        TMenuEditor ME;
        ME.MenuShowEffect = effect;
        const std::string block = GetInitBlock(ME, "m", false, "");
        EXPECT_NE(block.find(std::string(" FadeEffect: ") + fade + ",\r\n ScaleEffect: " + scale + ",\r\n"),
                  std::string::npos)
            << effect;
    }
}

TEST(InitBlock, ScaleCodesAreTheOnesTheRunTimeScriptNames) {
    // Reads the run-time script from the support folder and requires its SCALE_TOP, SCALE_CORNER
    // and SCALE_SIDE declaration to hold the numbers of sceTop, sceCorner and sceSide.
    std::ifstream in(std::filesystem::path(VRLN_SUPPORT_DIR) / "script.js", std::ios::binary);
    const std::string script(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(script.find("var SCALE_TOP = " + std::to_string(sceTop) + ", SCALE_CORNER = " +
                          std::to_string(sceCorner) + ", SCALE_SIDE = " + std::to_string(sceSide) + ";"),
              std::string::npos);
    // The style sheet's scaled axes follow the same codes.
    EXPECT_TRUE(ShowEffectParts(mseGrowCorner).ScalesX() && ShowEffectParts(mseGrowCorner).ScalesY());
    EXPECT_TRUE(!ShowEffectParts(mseFadeTop).ScalesX() && ShowEffectParts(mseFadeTop).ScalesY());
    EXPECT_TRUE(ShowEffectParts(mseGrowSide).ScalesX() && !ShowEffectParts(mseGrowSide).ScalesY());
}

// For every level from -1 to 101, an empty style-sheet opacity goes with script text 0. Otherwise
// both texts read as the same number, level / 100, for example 0.55 for 55.
TEST(InitBlock, OpacityOfTheScriptIsTheStyleSheetsNumber) {
    for (int32_t level = -1; level <= 101; ++level) {
        const std::string css = MenuOpacityFraction(level), script = MenuAlphaText(level);
        if (css.empty()) {
            EXPECT_EQ(script, "0") << level;
        } else {
            EXPECT_EQ(std::stod(css), std::stod(script)) << level;
            EXPECT_EQ(std::stod(css), level / 100.0) << level;
        }
    }
}

TEST(ScriptStrings, EverythingThatCouldEndTheStringOrTheScriptIsEscaped) {
    const std::string hostile =
        std::string("a\\b\"c\r\nd\ne\rf\tg\x01h</script><!--i\xe2\x80\xa8j\xe2\x80\xa9k") +
        std::string(1, '\0') + "l";
    const std::string escaped = ScriptString(hostile);
    EXPECT_EQ(escaped, "a\\\\b\\\"c\\r\\nd\\ne\\rf\\tg\\u0001h<\\/script><!--i\\u2028j\\u2029k\\u0000l");
    // Python reads it back as exactly the original text.
    EXPECT_EQ(PythonJson("[\"" + escaped + "\"]"),
              "[\"a\\\\b\\\"c\\r\\nd\\ne\\rf\\tg\\u0001h</script><!--i\\u2028j\\u2029k\\u0000l\"]");
    EXPECT_EQ(escaped.find("</"), std::string::npos);
}

// Captions become HTML for the page: CR LF as <br />, & as &amp;, leading and doubled spaces as
// &nbsp;, and tags kept. The result is then JSON-escaped.
TEST(PreviewTexts, ButtonTextsCarryEscapedCaptionsPaddingsAndSizes) {
    TMenuEditor ME;
    ME.ButtonElement->SetPaddingLeft(4);
    ME.ButtonElement->SetPaddingRight(5);
    ME.ButtonElement->SetPaddingTop(6);
    AddSizedButton(ME, "Say \"hi\" \\ now\r\n<b>bold</b> & more", "", 80, 30);
    AddSizedButton(ME, " two  spaces", "", 60, 30);
    ME.Buttons[0].TextMarginLeft = 1;
    ME.Buttons[0].TextMarginRight = 2;
    ME.Buttons[0].TextDrawOfsY = 3;
    ME.Buttons[0].ButtonElement->SetBorderWidth(2);
    // Button 0's paddings add its text margins to the element's: 4 + 1 = 5 left, 5 + 2 = 7 right
    // and 6 + 3 = 9 top. Its fixed 80 x 30, less a 2-pixel border on each side, gives 76 x 26.
    // Button 1 keeps the element paddings and its 60 x 30.
    ME.Buttons[0].ButtonElement->SetFixedSize(80, 30);
    const std::string json = GetButtonTextsJson(ME);
    EXPECT_EQ(json,
              "[{\"text\":\"Say \\\"hi\\\" \\\\ now<br /><b>bold<\\/b> &amp; more\",\"paddingLeft\":\"5px\","
              "\"paddingRight\":\"7px\",\"paddingTop\":\"9px\",\"width\":\"76px\",\"height\":\"26px\"},"
              "{\"text\":\"&nbsp;two&nbsp;&nbsp;spaces\",\"paddingLeft\":\"4px\",\"paddingRight\":\"5px\","
              "\"paddingTop\":\"6px\",\"width\":\"60px\",\"height\":\"30px\"}]");
    EXPECT_EQ(
        PythonJson(json),
        "[{\"text\": \"Say \\\"hi\\\" \\\\ now<br /><b>bold</b> &amp; more\", \"paddingLeft\": \"5px\", "
        "\"paddingRight\": \"7px\", \"paddingTop\": \"9px\", \"width\": \"76px\", \"height\": \"26px\"}, "
        "{\"text\": \"&nbsp;two&nbsp;&nbsp;spaces\", \"paddingLeft\": \"4px\", \"paddingRight\": \"5px\", "
        "\"paddingTop\": \"6px\", \"width\": \"60px\", \"height\": \"30px\"}]");
    // An editor without buttons gives an empty list.
    TMenuEditor empty;
    EXPECT_EQ(GetButtonTextsJson(empty), "[]");
}

// Items are numbered by position in their submenu, the separator included, so x is item_2_1 and y,
// after the separator, is item_2_3.
TEST(PreviewTexts, ItemTextsListEachSelectedItemInBothFamilies) {
    TMenuEditor ME;
    AddSizedButton(ME, "A", "", 20, 10);
    AddSizedButton(ME, "B", "", 20, 10);
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(1, "x");
    TMenuEditorSubmenuItem* sep = ME.AddSubmenuSeparator(x);
    TMenuEditorSubmenuItem* y = ME.AddSubmenuItem(sep, "Tom & \"Jerry\"\r\n</script>");
    y->Hint = "a \"quoted\"\r\nhint & </script>";
    y->Img = std::make_unique<TBitmap32>(3, 3);
    ME.SelectedItems = {y, x};
    // All item_ entries come first in selection order, then the same items as hamitem_. A caption
    // is HTML like a button's, while a hint stays plain text with only JSON escapes. img tells
    // whether the item has an image.
    const std::string json = GetMenuItemTextsJson(ME);
    // An end tag without its start is left out of the caption.
    EXPECT_EQ(json, "[{\"id\":\"item_2_3\",\"text\":\"Tom &amp; \\\"Jerry\\\"<br />\",\"hint\":\"a "
                    "\\\"quoted\\\"\\r\\nhint & <\\/script>\",\"img\":true},"
                    "{\"id\":\"item_2_1\",\"text\":\"x\",\"hint\":\"\",\"img\":false},"
                    "{\"id\":\"hamitem_2_3\",\"text\":\"Tom &amp; \\\"Jerry\\\"<br />\",\"hint\":\"a "
                    "\\\"quoted\\\"\\r\\nhint & <\\/script>\",\"img\":true},"
                    "{\"id\":\"hamitem_2_1\",\"text\":\"x\",\"hint\":\"\",\"img\":false}]");
    const std::string parsed = PythonJson(json);
    // Only the first object of Python's output is compared; in it the decoded hint has its end tag
    // back.
    EXPECT_EQ(parsed.substr(0, parsed.find('}') + 1),
              "[{\"id\": \"item_2_3\", \"text\": \"Tom &amp; \\\"Jerry\\\"<br />\", \"hint\": \"a "
              "\\\"quoted\\\"\\r\\nhint & </script>\", \"img\": true}");
    ME.SelectedItems.clear();
    EXPECT_EQ(GetMenuItemTextsJson(ME), "[]");
}

} // namespace
} // namespace vrln
