// The program's own style sheet template (support/styles.css, joined with editstyles.css for the
// preview) filled for projects of both modes and every layout: nothing of the template language
// may be left in the result, and the result must stay well-formed text.
#include "web/StyleSheet.h"

#include "base/FileIO.h"
#include "web/WebTestSupport.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::TScratchFolder;

// Every template and sample project read below is resolved against this folder.
const std::filesystem::path Support = VRLN_SUPPORT_DIR;

std::string ReadSupport(const char* Name) {
    return ReadFileBytes(Support / Name, 1u << 20);
}

// Python's reading of the CSS structure: comments and strings skipped, braces balanced, and the
// count of rule blocks at the top level.
std::string CheckStructure(const std::string& Css) {
    // The CSS goes into a scratch file so the Python script reads it as UTF-8 from disk rather
    // than having it embedded in the script text.
    TScratchFolder folder;
    const std::filesystem::path file = folder.Path / "out.css";
    WriteFileReplacing(file, Css);
    // Comments are stripped first so braces or quotes inside them do not count. Then each complete
    // single- or double-quoted string without a raw line break becomes S. Depth rises on "{" and
    // falls on "}", and a top-level block is counted each time depth reaches 1. Any quote still
    // left means an unterminated string. The output "ok True" also requires more than 20 top-level
    // blocks, so a nearly empty sheet fails.
    return test::RunPython(
        "import re\n"
        "s = open('" +
        file.string() +
        "', encoding='utf-8').read()\n"
        "s = re.sub(r'/\\*.*?\\*/', '', s, flags=re.S)\n"
        "s = re.sub(r\"'(?:[^'\\\\\\n]|\\\\.)*'|\\\"(?:[^\\\"\\\\\\n]|\\\\.)*\\\"\", 'S', s)\n"
        "depth = 0\n"
        "blocks = 0\n"
        "for ch in s:\n"
        "    if ch == '{':\n"
        "        depth += 1\n"
        "        blocks += depth == 1\n"
        "    elif ch == '}':\n"
        "        depth -= 1\n"
        "        assert depth >= 0, 'unbalanced }'\n"
        "assert depth == 0, 'unclosed {'\n"
        "assert '\\'' not in s and '\"' not in s, 'unterminated string'\n"
        "print('ok', blocks > 20, end='')\n");
}

// One combination of menu layout settings. Layouts lists the five combinations both generation
// tests run through.
struct TLayout {
    bool Vertical;
    TButtonMenuAlign Align;
    bool FlatJoin;
    TMenuShowEffect Effect;
};

// Only the four TLayout fields vary between runs. Fading on mouse-over and a transparency level of
// 80 are set the same for every layout. The separate submenu item height is 2 for vertical menus
// and 0 for horizontal ones.
void Configure(TMenuEditor& ME, const TLayout& L) {
    ME.Vertical = L.Vertical;
    ME.FMenuAlign = L.Align;
    ME.ButtonFlatJoinWithSubmenu = L.FlatJoin;
    ME.MenuShowEffect = L.Effect;
    ME.MenuItemsFadeOnMouseOver = true;
    ME.SubmenuItemSeparateHeight = L.Vertical ? 2 : 0;
    ME.TransparencyLevel = 80;
}

// A result passes only if no "{@" placeholder start or "{$if-" marker is left, it does not begin
// with the UTF-8 byte order mark, every LF follows a CR, and the Python structure check gives "ok
// True". A failure message shows 200 characters starting 80 before the leftover text.
void ExpectFilled(const std::string& Css, const std::string& What) {
    EXPECT_EQ(Css.find("{@"), std::string::npos) << What << ": " << Css.substr(Css.find("{@") - 80, 200);
    EXPECT_EQ(Css.find("{$if-"), std::string::npos)
        << What << ": " << Css.substr(Css.find("{$if-") - 80, 200);
    EXPECT_NE(Css.compare(0, 3, "\xEF\xBB\xBF"), 0) << What;
    // ASSERT_TRUE returns from this helper at the first LF without a CR. Only that position is
    // reported, and the structure check is then not run.
    for (size_t p = Css.find('\n'); p != std::string::npos; p = Css.find('\n', p + 1))
        ASSERT_TRUE(p > 0 && Css[p - 1] == '\r') << What << " at " << p;
    EXPECT_EQ(CheckStructure(Css), "ok True") << What;
}

// Covers horizontal and vertical menus, left and right alignment, flat join on and off, and five
// show effects including none.
const TLayout Layouts[] = {
    {false, bmaLeft, false, mseNone},     {false, bmaLeft, true, mseFadeCorner},
    {true, bmaLeft, true, mseFade},       {true, bmaRight, true, mseGrowSide},
    {false, bmaRight, false, mseFadeTop},
};

// The stored template must already meet the byte rules that ExpectFilled applies to filled
// results.
TEST(StyleSheetSupportTemplate, TemplateHasNoByteOrderMarkAndWindowsLineBreaks) {
    const std::string T = ReadSupport("styles.css");
    EXPECT_NE(T.compare(0, 3, "\xEF\xBB\xBF"), 0);
    for (size_t p = T.find('\n'); p != std::string::npos; p = T.find('\n', p + 1))
        ASSERT_TRUE(p > 0 && T[p - 1] == '\r') << "LF without CR at " << p;
}

// Every placeholder and marker the pass fills is used by the template, and every styled-box value
// sits on a line that only styled-box menus keep (otherwise bitmap-design menus would show it raw).
TEST(StyleSheetSupportTemplate, UsesEveryPlaceholderAndKeepsStyledBoxValuesOnStyledBoxLines) {
    const std::string T = ReadSupport("styles.css");
    // Tokens here are only required to appear somewhere in the template; where they sit is not
    // checked.
    const char* const always[] = {"{@ulClassPref}",
                                  "{@id}",
                                  "{@containerid}",
                                  "{@containerclass}",
                                  "{@wrapperid}",
                                  "{@created}",
                                  "{@CONTAINER_MARGIN}",
                                  "{@MNUSPACINGHORIZ}",
                                  "{@MNUSPACINGVERT}",
                                  "{@MNUSPACING}",
                                  "{@MNULISTLIDISPMODE}",
                                  "{@SMBRD_WIDTH}",
                                  "{@SMBRD_TOP_WIDTH}",
                                  "{@SMBRD_COLOR}",
                                  "{@SMBACK_COLOR}",
                                  "{@SMPADD}",
                                  "{@SMBORDERRADIUS}",
                                  "{$if-css-menu-shadow}",
                                  "{@MNUSHADOW}",
                                  "{@ITBACK_COLOR}",
                                  "{@ITBACK_COLOR2}",
                                  "{@ITBRD_WIDTH}",
                                  "{@ITPADD_LINK}",
                                  "{@ITPADD}",
                                  "{@ITBRD_COLOR}",
                                  "{@ITBRD_COLOR2}",
                                  "{@ITSHADOW}",
                                  "{@ITSHADOW2}",
                                  "{@ITBORDERRADIUS}",
                                  "{$if-first-items-rounded}",
                                  "{@ITFIRSTRADIUS}",
                                  "{$if-last-items-rounded}",
                                  "{@ITLASTRADIUS}",
                                  "{$if-last-items-rounded-or-item-spacing}",
                                  "{$if-item-spacing}",
                                  "{@hover-transition-items}",
                                  "{@hover-transition-buttons}",
                                  "{@ITSPACING}",
                                  "{@ITFNAME}",
                                  "{@ITFHEIGHT}",
                                  "{@ITLINEHEIGHT}",
                                  "{@ITFSTYLE}",
                                  "{@ITFWEIGHT}",
                                  "{@ITFDECOR}",
                                  "{@ITFCOLOR}",
                                  "{@ITFNAME2}",
                                  "{@ITFHEIGHT2}",
                                  "{@ITFSTYLE2}",
                                  "{@ITFWEIGHT2}",
                                  "{@ITFDECOR2}",
                                  "{@ITFCOLOR2}",
                                  "{@SEPBORDER1}",
                                  "{@SEPBORDER2}",
                                  "{@BUTTON_HEIGHT}",
                                  "{@MENU_OPACITY}",
                                  "{@FIRST_SUBMENU_TOP}",
                                  "{@FIRST_SUBMENU_LEFT}",
                                  "{@FIRST_SUBMENU_RIGHT}",
                                  "{@NEXT_SUBMENU_LEFT}",
                                  "{@NEXT_SUBMENU_RIGHT}",
                                  "{$if-animate-fade}",
                                  "{$if-animate-scale}",
                                  "{@TRANSFORM_SCALE_ORIGIN}",
                                  "{@TRANSFORM_SCALE_STARTPOS}",
                                  "{$if-animate}",
                                  "{@TRANSITION_PROPERTIES}",
                                  "{@-WEBKIT-TRANSITION_PROPERTIES}",
                                  "{@-MOZ-TRANSITION_PROPERTIES}",
                                  "{@-MS-TRANSITION_PROPERTIES}",
                                  "{$if-is-css-menu}",
                                  "{$if-not-css-menu}"};
    // Tokens here must appear, and must also sit only on lines that also carry
    // "{$if-is-css-menu}".
    const char* const styledBox[] = {"{$if-flat-join-button}",
                                     "{$if-flat-join-button-right}",
                                     "{$if-flat-join-button-bottom-right}",
                                     "{$if-flat-join-button-left}",
                                     "{$if-flat-join-button-bottom-left}",
                                     "{@BTNHEIGHT}",
                                     "{@BTNWIDTH}",
                                     "{@BTNTEXTALIGN}",
                                     "{@BTNBGCOLOR}",
                                     "{@BTNLINEHEIGHT}",
                                     "{@BTNFHEIGHT}",
                                     "{@BTNFNAME}",
                                     "{@BTNBORDERCOLOR}",
                                     "{@BTNBORDERWIDTH}",
                                     "{@BTNBORDERRADIUS}",
                                     "{@BTNPADDING}",
                                     "{@BTNFCOLOR}",
                                     "{@BTNFSTYLE}",
                                     "{@BTNFWEIGHT}",
                                     "{@BTNFDECOR}",
                                     "{@BTNSHADOW}",
                                     "{@BTNHBGCOLOR}",
                                     "{@BTNHBORDERCOLOR}",
                                     "{@BTNHFCOLOR}",
                                     "{@BTNHFSTYLE}",
                                     "{@BTNHFWEIGHT}",
                                     "{@BTNHFDECOR}",
                                     "{@BTNHSHADOW}",
                                     "{@BOXBGCOLOR}",
                                     "{@BOXBORDERCOLOR}",
                                     "{@BOXBORDERWIDTH}",
                                     "{@BOXBORDERRADIUS}",
                                     "{@BOXPADDING}",
                                     "{@BOXSHADOW}",
                                     "{$if-wrapper-has-bg}",
                                     "{@BOXBGIMG}",
                                     "{@BOXBGIMGREPEAT}",
                                     "{@BOXBGGRADIENT}",
                                     "{$if-wrapper-has-simple-bg}",
                                     "{@BOXSIMPLEBGIMG}",
                                     "{@BOXSIMPLEBGIMGREPEAT}",
                                     "{@BOXSIMPLEBGGRADIENT}",
                                     "{$if-first-btns-rounded}",
                                     "{@BTNFIRSTRADIUS}",
                                     "{$if-last-btns-rounded}",
                                     "{@BTNLASTRADIUS}"};
    for (const char* token : always)
        EXPECT_NE(T.find(token), std::string::npos) << token;
    for (const char* token : styledBox) {
        EXPECT_NE(T.find(token), std::string::npos) << token;
        // Every occurrence of the token is checked, not just the first.
        for (size_t p = T.find(token); p != std::string::npos; p = T.find(token, p + 1)) {
            // The line starts one past the previous LF, or at 0 when the token is on the first
            // line.
            const size_t start = T.rfind('\n', p) == std::string::npos ? 0 : T.rfind('\n', p) + 1;
            // The line ends at the first CR after the token. If no CR follows, find gives npos and
            // substr takes the rest of the text.
            const std::string line = T.substr(start, T.find('\r', p) - start);
            // The marker may stand before or after the token; it only has to be on the same line.
            EXPECT_NE(line.find("{$if-is-css-menu}"), std::string::npos) << token << " on: " << line;
        }
    }
}

// Three sample projects × five layouts × output and preview modes give 30 generated sheets.
TEST(StyleSheetSupportTemplate, StyledBoxProjectFromATemplate) {
    for (const char* cbc : {"Blue/Ocean.cbc", "Dark/Graphite.cbc", "Light/Paper.cbc"})
        for (const TLayout& L : Layouts)
            for (bool edit : {false, true}) {
                TMenuEditor ME;
                ME.ApplyNewProjectDefaults();
                // Builds a styled-box project from a sample .cbc file in the support templates
                // folder.
                ME.MakeSampleProjectFromCSSTempate((Support / "templates" / cbc).string(), 1.0);
                Configure(ME, L);
                // Called after Configure, so it runs with the layout settings already in place.
                ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
                TScratchFolder out;
                TMarkupResults M;
                // In edit mode both wrapper background URLs are "none"; otherwise they are image
                // file names.
                M.WrapperBackgroundUrl = edit ? "none" : "wrapper_bg.png";
                M.WrapperSimpleBackgroundUrl = edit ? "none" : "wrapper_simple_bg.png";
                TStyleSheetInputs In;
                In.ShortName = "mbsample";
                In.OutputFolder = out.Folder();
                In.SupportFolder = Support.string();
                In.EditMode = edit;
                // The signature comes from the project itself, computed the same way the signature
                // tests check.
                In.Signature = GetButtonSignature(ME);
                // Edit mode appends editstyles.css to styles.css, giving the joined preview
                // template.
                const std::string T = ReadSupport("styles.css") + (edit ? ReadSupport("editstyles.css") : "");
                const std::string css = GenerateStyleSheet(ME, T, M, In);
                // The label names the orientation, the effect and the mode, printed as numbers by
                // std::to_string.
                const std::string what = std::string(cbc) + " vertical " + std::to_string(L.Vertical) +
                                         " effect " + std::to_string(L.Effect) + " edit " +
                                         std::to_string(edit);
                ExpectFilled(css, what);
                // Styled-box sheets must style div.buttonbg under the "vlul_table" list id built
                // from the short name, have no div.buttonimg rule, and still contain the hamburger
                // icon styles.
                EXPECT_NE(css.find("#mbsamplevlul_table > li > div.buttonbg"), std::string::npos) << what;
                EXPECT_EQ(css.find("div.buttonimg {"), std::string::npos) << what;
                EXPECT_NE(css.find("hamburger_icon"), std::string::npos) << what;
            }
}

// UseCSS is left at its default here, and the sheet is expected to use div.buttonimg rules. The
// project has three 110 × 28 buttons and one submenu item with a sub-item under button 1.
TEST(StyleSheetSupportTemplate, BitmapDesignProject) {
    for (const TLayout& L : Layouts) {
        TMenuEditor ME;
        ME.ApplyNewProjectDefaults();
        Configure(ME, L);
        for (int i = 0; i < 3; ++i)
            AddSizedButton(ME, "Button", "index.html", 110, 28);
        // The value returned by AddButtonSubmenuItem is passed straight to AddSubmenuSubmenuItem,
        // so the sub-item is added under the item just created.
        ME.AddSubmenuSubmenuItem(ME.AddButtonSubmenuItem(1, "Item"), "Sub-item");
        TScratchFolder out;
        TStyleSheetInputs In;
        In.ShortName = "mbbitmap";
        In.OutputFolder = out.Folder();
        In.SupportFolder = Support.string();
        // No markup results are passed ({}), and EditMode and Signature keep their defaults.
        const std::string css = GenerateStyleSheet(ME, ReadSupport("styles.css"), {}, In);
        ExpectFilled(css, "bitmap vertical " + std::to_string(L.Vertical));
        EXPECT_NE(css.find("#mbbitmapvlul_table div.buttonimg {"), std::string::npos);
        EXPECT_EQ(css.find("div.buttonbg {"), std::string::npos);
        // The class suffix 28 equals the height given to every button above.
        EXPECT_NE(css.find("#mbbitmapvlul_table a div.buttonimg_28 {"), std::string::npos);
    }
}

} // namespace
} // namespace vrln
