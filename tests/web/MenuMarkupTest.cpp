// Tests of the markup pass: the menu fragments of a styled-box and a bitmap-design project byte
// for byte, the image files it writes, its classes and row sizes, and hostile text that must not
// escape the attribute it is written into.
#include "web/MenuMarkup.h"
#include "WebTestSupport.h"
#include "images/ImageToolsForTests.h"
#include "web/ButtonSignature.h"
#include "web/ShortNames.h"
#include "web/WrapperImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::ParseHtmlEvents;
using test::SignatureOf;
using test::TScratchFolder;

// Wraps test::MarkupInputsFor with no URL prefix and publish mode by default. Tests that pass
// EditMode true get the preview behaviour: a max-width on the horizontal bitmap wrapper and no
// wrapper strip files.
TMarkupInputs Inputs(const TMenuEditor& ME, const TScratchFolder& Out, const std::string& UrlPrefix = "",
                     bool EditMode = false) {
    return test::MarkupInputsFor(ME, Out, UrlPrefix, EditMode);
}

// Reports whether test::IsListed finds the path in the editor's list. Tests use it to check that
// each written file is recorded and that a stale file in the folder is not.
bool Listed(const TMenuEditor& ME, const std::filesystem::path& p) {
    return test::IsListed(ME, p);
}

// Puts CRLF before every line rather than after, so {"a", "b"} gives "\r\na\r\nb", with a leading
// break and no trailing one. UlCode has the same shape, and the prefix comparison in the
// wrapper-style test relies on that leading break.
std::string Lines(const std::vector<std::string>& L) {
    std::string s;
    for (const std::string& line : L)
        s += "\r\n" + line;
    return s;
}

// The disclosure button after a linked parent's link.
std::string Toggle(const std::string& Name) {
    // The name goes into the attribute unescaped, so callers pass only plain captions.
    return "<button type=\"button\" class=\"submenu_toggle\" aria-label=\"" + Name + "\"></button>";
}

// The example's lines after its button, the same in both styling modes.
const std::string ExampleSubmenuLines = Lines(
    {"    <ul>",
     "    <li><a href=\"products.html\" class=\"with_arrow\" title=\"\">Products</a>" + Toggle("Products"),
     "      <ul>", "      <li><a href=\"soft.html\" title=\"\">Software</a></li>", "      </ul></li>",
     "    <li><a href=\"about.html\" title=\"\">About</a></li>", "    </ul></li>", "  </ul>", "</nav>"});

// One button "Home" (120 x 30 images) with Products > Software and About below it.
void BuildExampleProject(TMenuEditor& ME, bool StyledBox) {
    // UseCSS chooses styled-box mode when true and bitmap-design mode when false; the two example
    // tests below differ only in this flag and the URL prefix.
    ME.UseCSS = StyledBox;
    ME.Vertical = false;
    // With the button arrow on, the styled-box button is wrapped in "arrow buttonbg", and linked
    // items that open a list get the "with_arrow" class.
    ME.UseButArrow = true;
    // The returned index is where items are attached; for the first button in a fresh editor it is
    // 0.
    const int32_t i = AddSizedButton(ME, "Home", "index.html", 120, 30);
    // Products has both a link and a nested list, so its markup is an <a> followed by a Toggle;
    // About has a link but no list, so it gets no Toggle.
    TMenuEditorSubmenuItem* products = ME.AddButtonSubmenuItem(i, "Products");
    products->Link = "products.html";
    TMenuEditorSubmenuItem* software = ME.AddSubmenuSubmenuItem(products, "Software");
    software->Link = "soft.html";
    TMenuEditorSubmenuItem* about = ME.AddButtonSubmenuItem(i, "About");
    about->Link = "about.html";
}

TEST(MenuMarkup, StyledBoxExampleIsWrittenByteForByte) {
    TScratchFolder out;
    TMenuEditor ME;
    BuildExampleProject(ME, true);
    // An empty URL prefix is enough here, because styled-box markup refers to no image files for
    // this project.
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    // In styled-box mode the wrapper's max-width is the single button's width, 120. The button
    // keeps its link while a Toggle follows it, because it also opens a list.
    EXPECT_EQ(R.UlCode, Lines({"<nav id=\"mbmcpvlul_wrapper\" style=\"max-width: 120px;\">",
                               "  <ul id=\"mbmcpvlul_table\" class=\"mbmcpvlul_menulist css_menu\">",
                               "  <li><div class=\"arrow buttonbg\"><a href=\"index.html\">Home</a></div>" +
                                   Toggle("Home")}) +
                            ExampleSubmenuLines);
    // Body is the list markup followed by a script placeholder on its own CRLF line.
    EXPECT_EQ(R.Body, R.UlCode + "\r\n{@SCRIPT}");
    EXPECT_EQ(R.AlignmentBlock, "");
    // One colour pair, because the only button has one font colour.
    EXPECT_EQ(R.ArrowColorPairs.size(), 1u);
    // With one button and no separations, the row is exactly that button's 120 x 30.
    EXPECT_EQ(R.RowWidth, 120);
    EXPECT_EQ(R.RowHeight, 30);
    // Counters: one button, three items, no icons.
    EXPECT_EQ(ME.LastIDs[0], 1);
    EXPECT_EQ(ME.LastIDs[1], 3);
    EXPECT_EQ(ME.LastIDs[2], 0);
}

TEST(MenuMarkup, BitmapDesignExampleWritesTheThreeFrameSprite) {
    TScratchFolder out;
    TMenuEditor ME;
    BuildExampleProject(ME, false);
    // The "menu_files/" prefix appears only inside url('...'); the sprite itself is written
    // directly into out.Path.
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out, "menu_files/"));
    // Published horizontal bitmap markup has no style on the wrapper. The button's class carries
    // its 30-pixel frame height, and its width and sprite URL are inline.
    EXPECT_EQ(
        R.UlCode,
        Lines({"<nav id=\"mbmcpvlul_wrapper\">",
               "  <ul id=\"mbmcpvlul_table\" class=\"mbmcpvlul_menulist css_menu\">",
               "  <li><a href=\"index.html\"><div class=\"buttonimg buttonimg_30\" style=\"width: 120px; "
               "background-image: url('menu_files/mb_home.png')\">Home</div></a>" +
                   Toggle("Home")}) +
            ExampleSubmenuLines);
    // The sprite is named from the lower-cased caption "Home" with an mb_ prefix.
    const std::filesystem::path sprite = out.Path / "mb_home.png";
    ASSERT_TRUE(std::filesystem::exists(sprite));
    EXPECT_TRUE(Listed(ME, sprite));
    // The streamed text is printed only when the check fails.
    EXPECT_TRUE(R.ArrowColorPairs.empty()) << "colour pairs belong to styled-box mode";

    // ImageMagick decodes the sprite: normal, mouse-over and pushed frames stacked 30 pixels apart.
    const std::vector<TBitmap32> frames = test::MagickFrames(sprite.string());
    ASSERT_EQ(frames.size(), 1u);
    const TBitmap32& png = frames[0];
    ASSERT_EQ(png.Width(), 120);
    // 90 = 3 frames x 30 pixels.
    ASSERT_EQ(png.Height(), 90);
    // The test samples the first and last row of each frame: 0 and 29, 30 and 59, 60 and 89. A
    // frame stacked one row off would break one of these.
    for (int32_t y : {0, 29, 30, 59, 60, 89}) {
        // One colour per frame in normal, over, down order. This assumes the helper paints each
        // state in a flat colour.
        const TColor32 want = y < 30 ? 0xFF0000FF : y < 60 ? 0xFF00FF00 : 0xFFFF0000;
        for (int32_t x : {0, 60, 119})
            EXPECT_EQ(png.Pixel(x, y), want) << x << "," << y;
    }
}

// A disabled state drops its frame from the sprite, and the remaining frames keep their normal,
// over, down order. The class keeps the 10-pixel frame height and gains two further numbers
// whenever a state is dropped.
TEST(MenuMarkup, SpriteFrameLayoutFollowsTheDisabledStates) {
    struct Case {
        bool OverDisabled, DownDisabled;
        int32_t Frames;
        const char* Class;
        std::vector<TColor32> FrameColours;
    };
    const Case cases[] = {
        {false, false, 3, "buttonimg buttonimg_10", {0xFF0000FF, 0xFF00FF00, 0xFFFF0000}},
        {true, false, 2, "buttonimg buttonimg_10_1_2", {0xFF0000FF, 0xFFFF0000}},
        {false, true, 2, "buttonimg buttonimg_10_2_2", {0xFF0000FF, 0xFF00FF00}},
        {true, true, 1, "buttonimg buttonimg_10_1_1", {0xFF0000FF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Class);
        TScratchFolder out;
        TMenuEditor ME;
        // An 8 x 10 button without a link.
        AddSizedButton(ME, "Go", "", 8, 10);
        ME.Buttons[0].MouseOverDisabled = c.OverDisabled;
        ME.Buttons[0].MouseDownDisabled = c.DownDisabled;
        const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
        EXPECT_NE(R.UlCode.find(std::string("<div class=\"") + c.Class + "\""), std::string::npos)
            << R.UlCode;
        // Whatever the layout, there is still exactly one sprite file.
        const std::vector<TBitmap32> frames = test::MagickFrames((out.Path / "mb_go.png").string());
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_EQ(frames[0].Height(), 10 * c.Frames);
        // Pixel (4, 10f+5) is the centre of frame f; for example, f = 1 samples row 15.
        for (int32_t f = 0; f < c.Frames; ++f)
            EXPECT_EQ(frames[0].Pixel(4, 10 * f + 5), c.FrameColours[size_t(f)]);
        // States of a non-animated button never get separate files.
        EXPECT_FALSE(std::filesystem::exists(out.Path / "mb_go_over.png"));
    }
}

// Even with no buttons the wrapper and the list are still opened and closed. Styled-box mode
// writes a max-width of 0px because the row width is 0.
TEST(MenuMarkup, ProjectWithoutButtonsHasAnEmptyList) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    EXPECT_EQ(R.UlCode, Lines({"<nav id=\"mbmcpvlul_wrapper\" style=\"max-width: 0px;\">",
                               "  <ul id=\"mbmcpvlul_table\" class=\"mbmcpvlul_menulist css_menu\">",
                               "  </ul>", "</nav>"}));
    // No icons means no icon-width groups.
    EXPECT_TRUE(R.IconWidths.empty());
}

// Each case checks only the opening nav tag and the row size. The row size does not depend on the
// mode or the flags.
TEST(MenuMarkup, WrapperStyleDependsOnDirectionModeAndWidth) {
    struct Case {
        const char* Name;
        bool StyledBox, Vertical, FullWidth, EditMode;
        const char* Style;
    };
    const Case cases[] = {
        {"vertical styled box", true, true, false, false, " style=\"width: 120px;\""},
        {"vertical bitmap", false, true, false, false, " style=\"width: 120px;\""},
        {"horizontal bitmap preview", false, false, false, true, " style=\"max-width: 275px;\""},
        {"horizontal bitmap published", false, false, false, false, ""},
        {"horizontal full width", true, false, true, false, ""},
        {"horizontal styled box", true, false, false, true, " style=\"max-width: 275px;\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TScratchFolder out;
        TMenuEditor ME;
        ME.UseCSS = c.StyledBox;
        ME.Vertical = c.Vertical;
        ME.WrapperFullWidth = c.FullWidth;
        // Separations are added between buttons, so three buttons give two gaps.
        ME.ButtonSeparateWidth = 5;
        ME.ButtonSeparateHeight = 3;
        AddSizedButton(ME, "A", "", 100, 20);
        AddSizedButton(ME, "B", "", 120, 24);
        AddSizedButton(ME, "C", "", 45, 22);
        const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out, "", c.EditMode));
        // The prefix up to the first '>' is exactly the leading CRLF and the nav tag.
        EXPECT_EQ(R.UlCode.substr(0, R.UlCode.find('>') + 1),
                  std::string("\r\n<nav id=\"mbmcpvlul_wrapper\"") + c.Style + ">");
        if (c.Vertical) {
            // Vertical: the width is the widest button (120), and the height is 20 + 24 + 22 plus
            // two gaps of 3, which is 72.
            EXPECT_EQ(R.RowWidth, 120);
            EXPECT_EQ(R.RowHeight, 20 + 24 + 22 + 2 * 3);
        } else {
            // Horizontal: the width is 100 + 120 + 45 plus two gaps of 5, which is 275. This is
            // the max-width the preview cases expect. The height is the tallest button, 24.
            EXPECT_EQ(R.RowWidth, 100 + 120 + 45 + 2 * 5);
            EXPECT_EQ(R.RowHeight, 24);
        }
    }
}

TEST(MenuMarkup, SameCaptionTwiceGetsANumberedSecondFile) {
    TScratchFolder out;
    TMenuEditor ME;
    // Every button is a 20 x 10 bitmap button, so each writes one sprite whose name depends only
    // on its caption.
    AddSizedButton(ME, "Home", "a.html", 20, 10);
    // After trimming, this caption gives the same name as the first button, so its file gets the
    // suffix 1.
    AddSizedButton(ME, "  Home ", "b.html", 20, 10);
    // Captions that give no usable name ("***" and "") fall back to a vlbtmbmcp name numbered by
    // the button's position, 3 and 4.
    AddSizedButton(ME, "***", "c.html", 20, 10);
    AddSizedButton(ME, "", "d.html", 20, 10);
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    for (const char* name : {"mb_home.png", "mb_home1.png", "vlbtmbmcp3.png", "vlbtmbmcp4.png"}) {
        EXPECT_TRUE(std::filesystem::exists(out.Path / name)) << name;
        EXPECT_TRUE(Listed(ME, out.Path / name)) << name;
        // Each file is written to disk, recorded in the list, and referenced from the markup.
        EXPECT_NE(R.UlCode.find(std::string("url('") + name + "')"), std::string::npos) << name;
    }
    // An empty caption shows a non-breaking space; the others keep their spaces as typed.
    EXPECT_NE(R.UlCode.find("vlbtmbmcp4.png')\">&nbsp;</div>"), std::string::npos);
    // The file name is trimmed, but the shown caption keeps its leading and trailing spaces.
    EXPECT_NE(R.UlCode.find("mb_home1.png')\">  Home </div>"), std::string::npos);
}

// Styled-box captions are written as HTML. A run of spaces becomes &nbsp; entities while a single
// space stays, & becomes &amp;, the <b> tags stay as markup, and CRLF becomes <br />.
TEST(MenuMarkup, StyledBoxCaptionKeepsItsSpacingAndMarkup) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    AddSizedButton(ME, "  Home  Page & <b>New</b>\r\nline", "", 50, 20);
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    // With no link, the caption sits in an <a> that has no href.
    EXPECT_NE(R.UlCode.find("<a>&nbsp;&nbsp;Home&nbsp;&nbsp;Page &amp; <b>New</b><br />line</a>"),
              std::string::npos)
        << R.UlCode;
}

// With both hover and pushed disabled, only the normal animation is written, as one GIF. The image
// is still written three times, once per state class, and each copy points at that same file.
TEST(MenuMarkup, AnimatedButtonWithoutHoverAndPushedWritesOnlyTheNormalFile) {
    TScratchFolder out;
    TMenuEditor ME;
    AddSizedButton(ME, "Spin", "", 24, 12);
    TMenuEditorButton& B = ME.Buttons[0];
    B.NormalAnimationEffect = baePulse;
    B.MouseOverDisabled = B.MouseDownDisabled = true;
    // The quotes in the hint are escaped to &quot; both on the <li> title and on each image's
    // title.
    B.Hint = "Say \"hi\"";
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out, "img/"));
    std::string img;
    for (const char* cls : {"normalbutton", "hoverbutton", "downbutton"})
        img +=
            std::string("<img id=\"mbi_mbmcp_1\" src=\"img/mb_spin.gif\" name=\"mbi_mbmcp_1\" width=\"24\" "
                        "height=\"12\" border=\"0\" alt=\"Spin\" title=\"Say &quot;hi&quot;\" class=\"") +
            cls + "\" />";
    EXPECT_NE(R.UlCode.find("<li title=\"Say &quot;hi&quot;\"><a>" + img + "</a></li>"), std::string::npos)
        << R.UlCode;
    // Listing the folder shows that no PNG sprite and no over or down files were written.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(out.Path))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"mb_spin.gif"});
    // More than one decoded frame shows the GIF is animated.
    EXPECT_GT(test::MagickFrames((out.Path / "mb_spin.gif").string()).size(), 1u) << "an animation";
}

// Only the hover state is animated, so it alone is written as a GIF. The normal and pushed states
// are separate PNGs rather than a shared sprite.
TEST(MenuMarkup, AnimatedButtonWritesOneFilePerStateInItsFormat) {
    TScratchFolder out;
    TMenuEditor ME;
    AddSizedButton(ME, "Spin", "", 24, 12);
    ME.Buttons[0].OverAnimationEffect = baeSparkle;
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    for (const char* name : {"mb_spin.png", "mb_spin_over.gif", "mb_spin_down.png"}) {
        EXPECT_TRUE(Listed(ME, out.Path / name)) << name;
        EXPECT_NE(R.UlCode.find(std::string("src=\"") + name + "\""), std::string::npos) << name;
    }
    // GIF files begin with the ASCII bytes "GIF".
    EXPECT_EQ(test::ReadBytes((out.Path / "mb_spin_over.gif").string()).substr(0, 3), "GIF");
    // The PNG signature's letters start at byte 1, after a non-ASCII first byte.
    EXPECT_EQ(test::ReadBytes((out.Path / "mb_spin_down.png").string()).substr(1, 3), "PNG");
    const std::vector<TBitmap32> down = test::MagickFrames((out.Path / "mb_spin_down.png").string());
    ASSERT_EQ(down.size(), 1u);
    // The pushed file holds the pushed colour the helper paints, the same one the sprite test
    // finds in the third frame.
    EXPECT_EQ(down[0].Pixel(3, 3), 0xFFFF0000u);
}

TEST(MenuMarkup, ItemsWithIconsSeparatorsAndHintsWriteTheirFilesAndClasses) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    const int32_t i = AddSizedButton(ME, "Home", "", 50, 20);
    TMenuEditorSubmenuItem* a = ME.AddButtonSubmenuItem(i, "A");
    // A 16 x 12 icon filled with one colour, so its written file can be checked pixel for pixel
    // below.
    a->Img = std::make_unique<TBitmap32>(16, 12);
    a->Img->Clear(0xFF123456);
    a->Hint = "Say \"hi\"";
    // The separator sits between A and B. C opens a list holding D, and D has no icon.
    TMenuEditorSubmenuItem* sep = ME.AddSubmenuSeparator(a);
    TMenuEditorSubmenuItem* b = ME.AddSubmenuItem(sep, "B");
    b->Img = std::make_unique<TBitmap32>(20, 12);
    TMenuEditorSubmenuItem* c = ME.AddSubmenuItem(b, "C");
    c->Img = std::make_unique<TBitmap32>(16, 16);
    ME.AddSubmenuSubmenuItem(c, "D");
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out, "m/"));
    // Beside a caption an icon is decoration; an item without a link that opens a list is a button.
    EXPECT_NE(R.UlCode.find("\r\n    <ul class=\"img_20\">"
                            "\r\n    <li><a class=\"with_img_16\" title=\"Say &quot;hi&quot;\">"
                            "<img src=\"m/mbico_mbmcp_1.png\" alt=\"\" />A</a></li>"
                            "\r\n    <li class=\"separator\"><div></div></li>"
                            "\r\n    <li><a class=\"with_img_20\" title=\"\"><img "
                            "src=\"m/mbico_mbmcp_2.png\" alt=\"\" />B</a></li>"
                            "\r\n    <li><button type=\"button\" class=\"with_img_16 with_arrow\" title=\"\">"
                            "<img src=\"m/mbico_mbmcp_3.png\" alt=\"\" />C</button>"
                            "\r\n      <ul>\r\n      <li><a title=\"\">D</a></li>\r\n      </ul></li>"
                            "\r\n    </ul></li>"),
              std::string::npos)
        << R.UlCode;
    // Icon files are numbered in the order met: A, B, then C.
    for (const char* name : {"mbico_mbmcp_1.png", "mbico_mbmcp_2.png", "mbico_mbmcp_3.png"})
        EXPECT_TRUE(Listed(ME, out.Path / name)) << name;
    const std::vector<TBitmap32> icon = test::MagickFrames((out.Path / "mbico_mbmcp_1.png").string());
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].Pixel(0, 0), 0xFF123456u);
    // Only the list holding A, B and C has icons, so there is one group. Its widths appear once
    // each even though A and C are both 16 wide.
    ASSERT_EQ(R.IconWidths.size(), 1u);
    EXPECT_EQ(R.IconWidths[0].MaxWidth, 20);
    EXPECT_EQ(R.IconWidths[0].Widths, (std::vector<int32_t>{16, 20}));
    // Separators take no item number; icons are numbered on their own.
    EXPECT_EQ(ME.LastIDs[1], 4);
    EXPECT_EQ(ME.LastIDs[2], 3);
}

// Icon-width groups come in order: a nested list's group comes before its parent's, and the
// buttons' group comes last. That is 30 for N's list, 12 for A's list, and 9 for the button.
TEST(MenuMarkup, NestedIconListIsCompletedBeforeItsParentAndButtonsComeLast) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    const int32_t i = AddSizedButton(ME, "Home", "", 50, 20);
    ME.Buttons[i].Img = std::make_unique<TBitmap32>(9, 9);
    TMenuEditorSubmenuItem* a = ME.AddButtonSubmenuItem(i, "A");
    a->Img = std::make_unique<TBitmap32>(12, 12);
    TMenuEditorSubmenuItem* n = ME.AddSubmenuSubmenuItem(a, "N");
    n->Img = std::make_unique<TBitmap32>(30, 12);
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    ASSERT_EQ(R.IconWidths.size(), 3u);
    EXPECT_EQ(R.IconWidths[0].MaxWidth, 30);
    EXPECT_EQ(R.IconWidths[1].MaxWidth, 12);
    EXPECT_EQ(R.IconWidths[2].MaxWidth, 9);
    // The button's icon adds an icon_1 div inside the arrow box. With no link and a list below it,
    // the caption is a <button>.
    EXPECT_NE(R.UlCode.find("<li><div class=\"arrow buttonbg\"><div class=\"icon_1 with_img_9\"><button "
                            "type=\"button\">Home</button>"
                            "</div></div>"),
              std::string::npos)
        << R.UlCode;
}

TEST(MenuMarkup, StyledBoxLayersClassesAndSizes) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    // Flat joining adds the with_submenu class to each button's <li>, since every button here
    // opens a list.
    ME.ButtonFlatJoinWithSubmenu = true;
    AddSizedButton(ME, "One", "1.html", 60, 20);
    AddSizedButton(ME, "Two", "2.html", 80, 20);
    AddSizedButton(ME, "Three", "3.html", 60, 26);
    for (int32_t i = 0; i < 3; ++i)
        ME.AddButtonSubmenuItem(i, "x");
    ME.Buttons[1].ButtonFont.Color =
        0x0000FF; // red: another colour pair, and no longer the signature's style
    // A fixed width of 80 with 2-pixel borders is written as 76px, because 80 - 2 x 2 = 76.
    ME.Buttons[1].ButtonElement->SetBorderWidth(2); // the width counts inside the borders
    ME.Buttons[1].ButtonElement->SetFixedSize(80, 20);
    // A gradient on the active state moves the button into a gradient class named by its height,
    // 26. The height is written inline, and the arrow moves to an inner div.
    ME.Buttons[2].ButtonActiveElement->SetLinearFill(true, 0xFFFFFFFF, 0xFF000000);
    // The icon nests inside the arrow div as icon_3 with_img_7, after the button's number and the
    // icon's width.
    ME.Buttons[2].Img = std::make_unique<TBitmap32>(7, 7);
    TMarkupInputs In = Inputs(ME, out);
    const TMarkupResults R = GenerateMenuMarkup(ME, In);
    EXPECT_NE(
        R.UlCode.find(
            "<li class=\"with_submenu\"><div class=\"arrow buttonbg\"><a href=\"1.html\">One</a></div>"),
        std::string::npos)
        << R.UlCode;
    // Button 2's colour differs, so it gets the numbered arrow_1 class. Its link gets button_2
    // because it no longer matches the signature's style.
    EXPECT_NE(
        R.UlCode.find("<li class=\"with_submenu\"><div class=\"arrow_1 buttonbg\" style=\"width: 76px;\">"
                      "<a href=\"2.html\" class=\"button_2\">Two</a></div>"),
        std::string::npos)
        << R.UlCode;
    EXPECT_NE(R.UlCode.find("<li class=\"with_submenu\"><div class=\"buttonbg gradient_button gradient26\" "
                            "style=\"height: 26px;\"><div class=\"arrow\"><div class=\"icon_3 with_img_7\">"
                            "<a href=\"3.html\">Three</a></div></div></div>"),
              std::string::npos)
        << R.UlCode;
    // Colour pairs are numbered in the order first met: the shared pair is 0 and button 2's pair
    // is 1.
    EXPECT_EQ(R.ArrowColorPairs.size(), 2u);
    EXPECT_EQ(R.ArrowColorPairs.at("0-0"), 0);
    EXPECT_EQ(R.ArrowColorPairs.at("255-0"), 1);
}

TEST(MenuMarkup, OuterRoundingMarksTheEndButtonsAndItems) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.UseButArrow = false;
    // Outer rounding marks only the end buttons and end items; B, in the middle, gets no class.
    ME.ButtonCornerRoundingEffect = creOuter;
    ME.MenuItemCornerRoundingEffect = creOuter;
    for (const char* c : {"A", "B", "C"})
        AddSizedButton(ME, c, "", 30, 20);
    // Only B gets a list, so B, having no link, is written as a <button>. A and C stay <a>
    // elements.
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(1, "x");
    ME.AddSubmenuItem(x, "y");
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    EXPECT_NE(R.UlCode.find("<li class=\"first_button\"><div class=\"buttonbg\"><a>A</a></div></li>"),
              std::string::npos)
        << R.UlCode;
    EXPECT_NE(R.UlCode.find("<li><div class=\"buttonbg\"><button type=\"button\">B</button></div>"),
              std::string::npos)
        << R.UlCode;
    EXPECT_NE(R.UlCode.find("<li class=\"last_button\"><div class=\"buttonbg\"><a>C</a></div></li>"),
              std::string::npos);
    // Both of B's items are marked: x first and y last.
    EXPECT_NE(
        R.UlCode.find("<li class=\"first_item\"><a title=\"\">x</a></li>\r\n    <li class=\"last_item\">"),
        std::string::npos);
}

TEST(MenuMarkup, ItemSpacingMarksTheLastItem) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    // Spacing between items marks the last item even without outer rounding; the first item stays
    // unmarked.
    ME.SubmenuItemSeparateHeight = 2;
    AddSizedButton(ME, "A", "", 30, 20);
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(0, "x");
    ME.AddSubmenuItem(x, "y");
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    EXPECT_NE(
        R.UlCode.find("<li><a title=\"\">x</a></li>\r\n    <li class=\"last_item\"><a title=\"\">y</a></li>"),
        std::string::npos)
        << R.UlCode;
}

TEST(MenuMarkup, RightAlignedMenuGetsThePreviewAlignmentBlock) {
    TScratchFolder out;
    TMenuEditor ME;
    // Alignment is set on an empty project, so the test checks only the alignment block.
    ME.SetMenuAlign(bmaRight);
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    // The block floats the wrapper right and has CRLF padding on both sides.
    EXPECT_EQ(
        R.AlignmentBlock,
        "\r\n\r\n<!-- Do not copy the following style block. Its only purpose is to set menu alignment for "
        "preview page. -->\r\n<style>\r\n  #mbmcpvlul_wrapper { \r\n    float: right; \r\n  } "
        "\r\n</style>\r\n\r\n");
}

TEST(MenuMarkup, SubmenuArrowSpriteHasTwoFramesWhenTheHotArrowDiffers) {
    // One flat 7 x 14 image serves as every arrow state, so the file height depends only on the
    // colour pair.
    TBitmap32 arrow(7, 14);
    arrow.Clear(0xFF000000);
    for (const bool sameColour : {false, true}) {
        SCOPED_TRACE(sameColour);
        TScratchFolder out;
        TMenuEditor ME;
        // The fifth argument is the hot arrow colour. It differs from the normal colour only when
        // sameColour is false.
        ME.SetDefaultSubmenuArrows(arrow, arrow, arrow, 0xFF000000, sameColour ? 0xFF000000 : 0xFFFF0000,
                                   false);
        const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
        const std::filesystem::path file = out.Path / "vlab_mbmcp.png";
        ASSERT_TRUE(Listed(ME, file));
        const std::vector<TBitmap32> png = test::MagickFrames(file.string());
        ASSERT_EQ(png.size(), 1u);
        // Differing colours stack a second 14-pixel frame, giving 28. Only then is a sprite entry
        // reported, and its size is one frame's, "7x14".
        EXPECT_EQ(png[0].Height(), sameColour ? 14 : 28);
        if (sameColour) {
            EXPECT_TRUE(R.Sprites.empty());
        } else {
            ASSERT_EQ(R.Sprites.size(), 1u);
            EXPECT_EQ(R.Sprites[0].SizeString, "7x14");
            EXPECT_EQ(R.Sprites[0].Width, 7);
            EXPECT_EQ(R.Sprites[0].Height, 14);
        }
    }
}

TEST(MenuMarkup, WrapperGradientIsWrittenAsAStripOrNamedNoneInThePreview) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    // A 2-pixel border on a fixed height of 24 leaves a strip 20 high.
    ME.WrapperElement->SetBorderWidth(2);
    ME.WrapperElement->SetLinearFillEx(true, 0xFFFF0000, 0xFF0000FF, 0.5f, 0xFF00FF00, 0.51f, 0xFF00FF00);
    ME.WrapperElement->SetFixedSize(100, 24);
    // A stale file already holds wrapper_bg.png, so the new strip is written as wrapper_bg1.png,
    // and only the new files are listed.
    test::WriteBytes((out.Path / "wrapper_bg.png").string(), "stale");
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    EXPECT_EQ(R.WrapperBackgroundUrl, "wrapper_bg1.png");
    EXPECT_EQ(R.WrapperSimpleBackgroundUrl, "wrapper_simple_bg.png");
    EXPECT_TRUE(Listed(ME, out.Path / "wrapper_bg1.png"));
    EXPECT_TRUE(Listed(ME, out.Path / "wrapper_simple_bg.png"));
    EXPECT_FALSE(Listed(ME, out.Path / "wrapper_bg.png"));
    // A strip one pixel wide, as high as the inside of the borders, running red to blue; the full
    // gradient passes through green in the middle, its simplification does not.
    const std::vector<TBitmap32> full = test::MagickFrames((out.Path / "wrapper_bg1.png").string());
    const std::vector<TBitmap32> simple = test::MagickFrames((out.Path / "wrapper_simple_bg.png").string());
    ASSERT_EQ(full.size(), 1u);
    ASSERT_EQ(simple.size(), 1u);
    for (const TBitmap32* strip : {&full[0], &simple[0]}) {
        ASSERT_EQ(strip->Width(), 1);
        ASSERT_EQ(strip->Height(), 20);
        // Rows take the gradient's colour at their centres, as the browser paints it: row 0 of 20 is
        // a fortieth of the way from red.
        EXPECT_GT(RedComponent(strip->Pixel(0, 0)), 235);
        EXPECT_LT(BlueComponent(strip->Pixel(0, 0)), 20);
        EXPECT_EQ(AlphaComponent(strip->Pixel(0, 0)), 255);
        EXPECT_GT(BlueComponent(strip->Pixel(0, 19)), 200);
        EXPECT_LT(RedComponent(strip->Pixel(0, 19)), 30);
    }
    // Row 10's centre is at 10.5 / 20 = 0.525, just past the green stops at 0.5 and 0.51. The full
    // strip shows green there; the simplified two-colour strip does not.
    EXPECT_GT(GreenComponent(full[0].Pixel(0, 10)), 200);
    EXPECT_LT(GreenComponent(simple[0].Pixel(0, 10)), 30);

    // The preview refers to no strip and writes none.
    TScratchFolder preview;
    TMenuEditor P;
    P.UseCSS = true;
    P.WrapperElement->SetLinearFill(true, 0xFFFF0000, 0xFF0000FF);
    P.WrapperElement->SetFixedSize(100, 24);
    // The preview is requested with EditMode true; it writes no strip file and reports "none" for
    // both URLs.
    const TMarkupResults RP = GenerateMenuMarkup(P, Inputs(P, preview, "", true));
    EXPECT_EQ(RP.WrapperBackgroundUrl, "none");
    EXPECT_EQ(RP.WrapperSimpleBackgroundUrl, "none");
    EXPECT_FALSE(std::filesystem::exists(preview.Path / "wrapper_bg.png"));

    // A gradient of transparent black only does not qualify.
    TScratchFolder clear;
    TMenuEditor C;
    C.UseCSS = true;
    // Both ends transparent black: a gradient like this does not qualify, so both URLs stay empty.
    C.WrapperElement->SetLinearFill(true, 0, 0);
    C.WrapperElement->SetFixedSize(100, 24);
    const TMarkupResults RC = GenerateMenuMarkup(C, Inputs(C, clear));
    EXPECT_EQ(RC.WrapperBackgroundUrl, "");
    EXPECT_EQ(RC.WrapperSimpleBackgroundUrl, "");
}

TEST(MenuMarkup, RenderingTheSubmenusLeavesTheCanvasRectanglesAlone) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    AddSizedButton(ME, "A", "", 30, 20);
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(0, "x");
    TMenuEditorSubmenuItem* n = ME.AddSubmenuSubmenuItem(x, "nested");
    // Markers that the canvas would own; the markup pass must not overwrite them.
    x->DrawRect = TRect{100, 200, 150, 220};
    n->DrawRect = TRect{7, 8, 9, 10};
    n->ParentRect = TRect{1, 2, 3, 4};
    // The results are ignored; only the side effects on the items are checked.
    GenerateMenuMarkup(ME, Inputs(ME, out));
    EXPECT_EQ(x->DrawRect, (TRect{100, 200, 150, 220}));
    EXPECT_EQ(n->DrawRect, (TRect{7, 8, 9, 10}));
    EXPECT_EQ(n->ParentRect, (TRect{1, 2, 3, 4}));
    // The list boxes were brought up to date.
    ASSERT_TRUE(n->MenuContainerElement);
    EXPECT_GT(n->MenuContainerElement->Height(), 0);
    EXPECT_GT(x->MenuItemElement->Height(), 0);
}

TEST(MenuMarkup, BitmapDesignSubmenuGradientsGiveGradientClasses) {
    TScratchFolder out;
    TMenuEditor ME;
    AddSizedButton(ME, "A", "", 30, 20);
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(0, "x");
    ME.AddSubmenuSeparator(x);
    // Bitmap-design mode with gradients set only at project level, for the list and for the hot
    // item.
    TCSSBlockStyle::SetLinearFillToFillSettings(ME.SubmenuGradient, true, 0xFFFFFFFF, 0xFF808080);
    TCSSBlockStyle::SetLinearFillToFillSettings(ME.SubmenuItemHotGradient, true, 0xFFFFFFFF, 0xFF0000FF);
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    // The class names are built from the heights the pass gave the boxes, so the test reads them
    // back rather than hard-coding them.
    const int32_t listHeight = x->MenuContainerElement->Height(), itemHeight = x->MenuItemElement->Height();
    ASSERT_GT(listHeight, 0);
    ASSERT_GT(itemHeight, 0);
    // The list and the item get gradient classes named by their heights; the separator gets none.
    EXPECT_NE(R.UlCode.find("\r\n    <ul class=\"gradient_menu gradient" + std::to_string(listHeight) +
                            "\">" + "\r\n    <li class=\"gradient_menuitem gradient" +
                            std::to_string(itemHeight) +
                            "\"><a title=\"\">x</a></li>\r\n    <li class=\"separator\"><div></div></li>"),
              std::string::npos)
        << R.UlCode;
    // The boxes took the project's submenu colours.
    EXPECT_EQ(x->MenuContainerElement->BackgroundFill(), ME.SubmenuGradient);
    EXPECT_EQ(x->MenuItemActiveElement->BackgroundFill(), ME.SubmenuItemHotGradient);
}

TEST(MenuMarkup, TemplateProjectGivesAWellFormedFragment) {
    for (const char* name : {"Blue/Ocean.cbc", "Dark/Graphite.cbc", "Light/Paper.cbc"}) {
        SCOPED_TRACE(name);
        TScratchFolder out;
        TMenuEditor ME;
        // Imports the template at scale 1.0 and requires that it switches on styled-box mode.
        ME.ImportCSSTemplate(std::string(VRLN_SUPPORT_DIR) + "/templates/" + name, false, 1.0);
        ASSERT_TRUE(ME.UseCSS);
        for (const char* c : {"Home", "Products & Services", "Contact"})
            ME.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, c, 0, 0, 0, 0, 0, 0);
        // Flipping bold makes button 2 differ from the signature taken below, so it must carry the
        // button_2 class.
        ME.Buttons[1].ButtonFont.Bold = !ME.Buttons[1].ButtonFont.Bold;
        TMenuEditorSubmenuItem* a = ME.AddButtonSubmenuItem(1, "Software");
        ME.AddSubmenuSubmenuItem(a, "Editors");
        ME.AddSubmenuSeparator(a);
        // The bitmaps are rebuilt and the buttons drawn onto a local canvas so sizes are laid out
        // before markup. AreaB is cleared afterwards because the canvas goes out of scope at the
        // end of the iteration.
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        TBitmap32 canvas(800, 400);
        ME.AreaB = &canvas;
        ME.DrawButtons(false);
        TMarkupInputs In = Inputs(ME, out);
        // The signature comes from the project itself, so only buttons that differ from it get
        // numbered classes.
        In.Signature = GetButtonSignature(ME);
        const TMarkupResults R = GenerateMenuMarkup(ME, In);
        ME.AreaB = nullptr;
        // Every element opened is closed again in order (img is self-closed).
        const std::string events = ParseHtmlEvents(R.UlCode);
        std::vector<std::string> open;
        std::istringstream lines(events);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("</", 0) == 0) {
                const std::string tag = line.substr(2, line.size() - 3);
                ASSERT_FALSE(open.empty()) << line;
                EXPECT_EQ(open.back(), tag);
                open.pop_back();
            } else if (line.rfind("<", 0) == 0 && line.find(" />") == std::string::npos) {
                open.push_back(line.substr(1, line.find_first_of(" >") - 1));
            }
        }
        // Anything left open means an element was never closed.
        EXPECT_TRUE(open.empty());
        // The middle button has items and no link, so it is a <button>, and its caption's & is
        // escaped.
        EXPECT_NE(
            R.UlCode.find("<button type=\"button\" class=\"button_2\">Products &amp; Services</button>"),
            std::string::npos)
            << R.UlCode;
        // Ocean's bar has a vertical gradient.
        if (std::string(name) == "Blue/Ocean.cbc") {
            EXPECT_TRUE(HasQualifyingGradient(ME.WrapperElement->BackgroundFill()));
        }
        // In a fresh folder, any template whose bar gradient qualifies writes the unsuffixed
        // wrapper_bg.png and lists it.
        if (HasQualifyingGradient(ME.WrapperElement->BackgroundFill())) {
            EXPECT_EQ(R.WrapperBackgroundUrl, "wrapper_bg.png");
            EXPECT_TRUE(Listed(ME, out.Path / "wrapper_bg.png"));
        }
    }
}

} // namespace
} // namespace vrln
