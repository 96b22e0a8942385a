// Tests of the markup pass against hostile input: links, hints, targets and names that try to end
// their attribute or start an element (read back by Python's HTML parser), and short names that
// could not be used in ids and file names.
#include "WebTestSupport.h"
#include "web/MenuMarkup.h"
#include "web/ShortNames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::TScratchFolder;

// Builds markup inputs that write into the scratch folder Out. UrlPrefix is put in front of the
// image URLs the markup refers to.
TMarkupInputs Inputs(const TMenuEditor& ME, const TScratchFolder& Out, const std::string& UrlPrefix = "") {
    return test::MarkupInputsFor(ME, Out, UrlPrefix, false);
}

// Links, targets, hints and names that try to end their attribute, add one, or start an element.
const char* const HostileValues[] = {
    "\" onmouseover=\"alert(1)",
    "' onmouseover='alert(1)",
    "x\"><script>alert(1)</script>",
    "</a></li></ul><img src=x onerror=alert(1)>",
    "a&b&amp;c&#34;d",
    "line1\r\nline2",
    "lone\nlf and lone\rcr",
    "javascript:alert(\"x\")",
    "caf\xc3\xa9 \xe2\x80\xa8 \xe2\x80\x94 <!-- c -->",
};

// Each hostile value serves as link, hint and target of a button and of its first item. The
// generated list must parse into exactly the expected element tree, with every value intact inside
// its attribute. Captions keep only their formatting tags.
TEST(MenuMarkup, HostileLinksHintsAndTargetsStayInsideTheirAttributes) {
    for (const char* v : HostileValues) {
        SCOPED_TRACE(v);
        TScratchFolder out;
        TMenuEditor ME;
        ME.UseCSS = true;
        const int32_t i = AddSizedButton(ME, "<b>New</b>", v, 120, 20);
        ME.Buttons[i].Hint = v;
        ME.Buttons[i].LinkTarget = v;
        // The item has a 4 by 4 image, and the expected img_4 and with_img_4 classes follow from
        // it.
        TMenuEditorSubmenuItem* item = ME.AddButtonSubmenuItem(i, "Item <i>x</i>");
        item->Link = item->Hint = item->LinkTarget = v;
        item->Img = std::make_unique<TBitmap32>(4, 4);
        // The plain child has no hint or link, so its anchor has an empty title and no href.
        ME.AddSubmenuItem(item, "Plain");
        const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
        test::THtmlEvents want;
        // The project has no name, so ids use the short name mbmcp. The wrapper's max-width comes
        // from the 120-pixel button.
        want.Start("nav", {{"id", "mbmcpvlul_wrapper"}, {"style", "max-width: 120px;"}})
            .Start("ul", {{"id", "mbmcpvlul_table"}, {"class", "mbmcpvlul_menulist css_menu"}})
            .Start("li", {{"title", v}})
            .Start("div", {{"class", "arrow buttonbg"}})
            .Start("a", {{"href", v}, {"target", v}})
            .Start("b")
            .Text("New")
            .End("b")
            .End("a")
            .End("div")
            .Start("button", {{"type", "button"}, {"class", "submenu_toggle"}, {"aria-label", "New"}})
            .End("button")
            .Start("ul", {{"class", "img_4"}})
            .Start("li")
            .Start("a", {{"href", v}, {"target", v}, {"class", "with_img_4"}, {"title", v}})
            // Beside its caption the icon is decoration.
            .Start("img", {{"src", "mbico_mbmcp_1.png"}, {"alt", ""}})
            .End("img") // Python reports the end of a self-closed element
            .Text("Item ")
            .Start("i")
            .Text("x")
            .End("i")
            .End("a")
            .End("li")
            .Start("li")
            .Start("a", {{"title", ""}})
            .Text("Plain")
            .End("a")
            .End("li")
            .End("ul")
            .End("li")
            .End("ul")
            .End("nav");
        EXPECT_EQ(test::CheckHtmlStructure(R.UlCode, want.ToJson()), "OK") << R.UlCode;
    }
}

// Picture buttons put text into the alt and title of images and a URL prefix into CSS url() inside
// a style attribute. Hostile values there must stay inside their attribute or URL. The first
// button's caption is cut out and left to the caption tests.
TEST(MenuMarkup, HostileTextInPictureButtonsStaysInsideItsAttributes) {
    for (const char* v : HostileValues) {
        SCOPED_TRACE(v);
        TScratchFolder out;
        TMenuEditor ME;
        AddSizedButton(ME, v, v, 10, 10);
        AddSizedButton(ME, "Spin", "s.html", 10, 10);
        ME.Buttons[1].Hint = v;
        ME.Buttons[1].Caption = v;
        ME.Buttons[1].NormalAnimationEffect = baePulse;
        ME.Buttons[1].MouseOverDisabled = ME.Buttons[1].MouseDownDisabled = true;
        // The prefix holds a quote, a closing parenthesis and a new url(, to test escaping inside
        // url('...').
        const std::string prefix = std::string("../") + "x') ; url('" + "/";
        const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out, prefix));
        // The picture names come from the safe part of the caption.
        const std::string base =
            SafeFileNamePart(v, 20).empty() ? "vlbtmbmcp1" : "mb_" + SafeFileNamePart(v, 20);
        // The animated button's normal picture is a GIF, so the first button's PNG does not clash.
        const std::string base2 = SafeFileNamePart(v, 20).empty() ? "vlbtmbmcp2" : base;
        const std::string image = prefix + base2 + ".gif";
        test::THtmlEvents want;
        want.Start("nav", {{"id", "mbmcpvlul_wrapper"}})
            .Start("ul", {{"id", "mbmcpvlul_table"}, {"class", "mbmcpvlul_menulist css_menu"}})
            .Start("li")
            .Start("a", {{"href", v}})
            .Start("div", {{"class", "buttonimg buttonimg_10"},
                           {"style", "width: 10px; background-image: url('../x\\27 ) ; url(\\27 /" + base +
                                         ".png')"}});
        // The caption is markup by design: it is checked separately below, not here.
        const std::string fragment = R.UlCode;
        // The first button's caption lies between the end of its style attribute and its closing
        // tags. Cutting it out lets the structure check see only what surrounds it.
        const size_t captionStart = fragment.find("')\">") + 4, captionEnd = fragment.find("</div></a></li>");
        ASSERT_NE(captionEnd, std::string::npos);
        const std::string firstButton = fragment.substr(0, captionStart) + fragment.substr(captionEnd);
        want.End("div").End("a").End("li").Start("li", {{"title", v}}).Start("a", {{"href", "s.html"}});
        // The three state images of the animated button share one id, one name and the one GIF,
        // and differ only in class. Their alt and title carry the hostile caption and hint
        // unchanged.
        for (const char* cls : {"normalbutton", "hoverbutton", "downbutton"})
            want.Start("img", {{"id", "mbi_mbmcp_2"},
                               {"src", image},
                               {"name", "mbi_mbmcp_2"},
                               {"width", "10"},
                               {"height", "10"},
                               {"border", "0"},
                               {"alt", v},
                               {"title", v},
                               {"class", cls}})
                .End("img");
        want.End("a").End("li").End("ul").End("nav");
        EXPECT_EQ(test::CheckHtmlStructure(firstButton, want.ToJson()), "OK") << R.UlCode;
    }
}

// The cases give a short name of mb plus the lower-cased name, with other characters turned into
// underscores. A name with fewer than three letters or digits gets mbmcp in front instead. A long
// name is cut to 20 characters, keeping its start and end: "a_very_lo" plus "name_indeed".
TEST(ShortNames, DerivedFromTheProjectName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Main Menu", "mbmain_menu"},
        {"", "mbmcp"},
        {"ab", "mbmcpab"},
        {"***", "mbmcp"},
        {"a!", "mbmcpa_"},
        {"abc", "mbabc"},
        {"A very long project name indeed", "mba_very_loname_indeed"},
    };
    for (const auto& [project, name] : cases)
        EXPECT_EQ(DeriveProjectShortName(project), name) << project;
    EXPECT_EQ(SafeFileNamePart("Home Page!", 20), "home_page_");
    TMenuEditor ME;
    ME.ProjectName = "Main Menu";
    // An empty request derives the name from the project, and a given name is taken as it is.
    // Path-like names and names of 65 characters throw EInvalidShortName; 64 characters are
    // accepted.
    EXPECT_EQ(ResolveProjectShortName(ME, ""), "mbmain_menu");
    EXPECT_EQ(ResolveProjectShortName(ME, "test"), "test");
    EXPECT_THROW(ResolveProjectShortName(ME, "../../etc"), EInvalidShortName);
    EXPECT_THROW(ResolveProjectShortName(ME, std::string(65, 'a')), EInvalidShortName);
    EXPECT_EQ(ResolveProjectShortName(ME, std::string(64, 'a')), std::string(64, 'a'));
}

// These names are empty, hold separators, spaces, quotes or angle brackets, or start with a digit.
// Each must throw before any file is written or recorded in GeneratedFiles.
TEST(MenuMarkup, UnusableShortNameIsRefusedBeforeAnythingIsWritten) {
    for (const char* name : {"", "../x", "a b", "m\"x", "9lives", "a/b", "x<y"}) {
        TScratchFolder out;
        TMenuEditor ME;
        AddSizedButton(ME, "Home", "", 20, 10);
        TMarkupInputs In = Inputs(ME, out);
        In.ShortName = name;
        EXPECT_THROW(GenerateMenuMarkup(ME, In), EInvalidShortName) << name;
        EXPECT_TRUE(std::filesystem::is_empty(out.Path)) << name;
        EXPECT_TRUE(ME.GeneratedFiles.empty());
    }
}

// AddSubmenuSubmenuItem returns null at the nesting limit, and the loop stops there. The count of
// 400 only bounds the loop. The deepest item must then sit at MaxSubmenuLevels.
TEST(MenuMarkup, TheDeepestSubmenuTreeEditingAllowsIsWrittenWhole) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.UseCSS = true;
    AddSizedButton(ME, "A", "", 20, 10);
    TMenuEditorSubmenuItem* item = ME.AddButtonSubmenuItem(0, "level");
    // Editing stops adding at the nesting limit.
    for (int32_t k = 0; k < 400 && item; ++k)
        if (TMenuEditorSubmenuItem* deeper = ME.AddSubmenuSubmenuItem(item, "level"))
            item = deeper;
        else
            break;
    ASSERT_EQ(TMenuEditor::GetSubmenuItemLevel(*item), MaxSubmenuLevels);
    const TMarkupResults R = GenerateMenuMarkup(ME, Inputs(ME, out));
    // One list per item level, the deepest indented two spaces per level below the bar.
    size_t lists = 0;
    // Only bare "<ul>" tags are counted. The top list carries an id and a class, so what remains
    // is one list per submenu level.
    for (size_t at = 0; (at = R.UlCode.find("<ul>", at)) != std::string::npos; ++at)
        ++lists;
    EXPECT_EQ(lists, size_t(MaxSubmenuLevels));
    // The deepest list is indented 2 × (MaxSubmenuLevels + 1) spaces, and no list is indented two
    // spaces more. With a limit of 3, that is a list at 8 spaces and none at 10.
    const size_t deepest = 2 * (size_t(MaxSubmenuLevels) + 1);
    EXPECT_NE(R.UlCode.find("\r\n" + std::string(deepest, ' ') + "<ul>"), std::string::npos);
    EXPECT_EQ(R.UlCode.find("\r\n" + std::string(deepest + 2, ' ') + "<ul>"), std::string::npos);
}

} // namespace
} // namespace vrln
