// The live preview's pages: numbered pages in the preview folder with their release, the page's
// content policy, the in-place scripts with their texts escaped (read back by Python's JSON
// decoder), and a page that cannot be written.
#include "web/PreviewPages.h"

#include "WebTestSupport.h"
#include "base/FileIO.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vrln {
namespace {

namespace fs = std::filesystem;
using test::AddSizedButton;
using test::TScratchFolder;

// Records, in call order, every URL loaded and every script run by the preview code; HasMainFrame
// reports MainFrame, so a test can take the main frame away.
class TRecordingBrowser : public IPreviewBrowser {
  public:
    bool MainFrame = true;
    std::vector<std::string> Loaded, Scripts;
    void LoadURL(const std::string& URL) override { Loaded.push_back(URL); }
    void ExecuteScript(const std::string& Script) override { Scripts.push_back(Script); }
    bool HasMainFrame() const override { return MainFrame; }
};

// Each test starts from a new scratch folder and an editor whose pages go to Pages and are shown
// in Browser. The editor reports each page file and its folder through the two callbacks as (file,
// folder) pairs.
struct PreviewPagesFixture : ::testing::Test {
    TScratchFolder Scratch;
    fs::path Support;
    TMenuEditor ME;
    TRecordingBrowser Browser;
    std::unique_ptr<TPreviewPages> Pages;
    std::vector<std::pair<std::string, std::string>> Created, Released;

    void SetUp() override {
        Support = Scratch.Path / "support";
        fs::create_directories(Support);
        // Each support file holds a comment with its own name, so a copied file shows which one it
        // came from.
        for (const char* name : {"script.js", "styles.css", "editscript.js", "editstyles.css"})
            std::ofstream(Support / name) << "/*" << name << "*/\n";
        Pages = std::make_unique<TPreviewPages>(Support);
        // The preview folder is not created here; the test without a main frame checks that
        // nothing creates it.
        ME.TempDir = (Scratch.Path / "preview").string();
        ME.SetChromium(&Browser, Pages.get());
        ME.OnTempFileCreated = [this](const std::string& F, const std::string& D) {
            Created.emplace_back(F, D);
        };
        ME.OnTempFileReleased = [this](const std::string& F, const std::string& D) {
            Released.emplace_back(F, D);
        };
        AddSizedButton(ME, "Home", "index.html", 80, 24);
        // The second caption carries a quote, a backslash, a "\n" that is only two characters, a
        // CR LF and an end-of-script tag, all of which the in-place scripts must carry as data.
        AddSizedButton(ME, "About \"us\" \\ C:\\new\r\nline </script>", "about.html", 60, 24);
    }
    // Preview("") is the preview folder itself.
    fs::path Preview(const std::string& Name) const { return Scratch.Path / "preview" / Name; }
};

// The text of the JavaScript string literal that follows Marker in Script, as Python's JSON decoder
// reads it.
std::string StringAfter(const std::string& Script, const std::string& Marker) {
    // A missing marker gives a text that no expectation matches, so the test fails instead of
    // reading from the wrong place.
    const size_t at = Script.find(Marker);
    if (at == std::string::npos) return "<marker missing>";
    const std::string rest = Script.substr(at + Marker.size());
    // Python reads the rest of the script from this file as UTF-8; raw_decode parses one JSON
    // value from its start and ignores whatever follows, such as the closing parenthesis.
    std::ofstream("/tmp/vrln_preview_script.txt", std::ios::binary) << rest;
    return test::RunPython("import json, sys\n"
                           "s = open('/tmp/vrln_preview_script.txt', encoding='utf-8').read()\n"
                           "value, end = json.JSONDecoder().raw_decode(s)\n"
                           "sys.stdout.write(value)\n");
}

// Three redraws write test0, test1 and test2, each a .htm page with a folder of the same name
// beside it that holds its script and style sheet.
TEST_F(PreviewPagesFixture, EachRedrawWritesTheNextPageLoadsItAndReleasesTheOneBefore) {
    for (int k = 0; k < 3; ++k)
        ME.DrawButtons(true);
    ASSERT_EQ(Created.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(Created[size_t(k)],
                  std::make_pair(Preview("test" + n + ".htm").string(), Preview("test" + n).string()));
        EXPECT_TRUE(fs::is_regular_file(Preview("test" + n + ".htm")));
        EXPECT_TRUE(fs::is_regular_file(Preview("test" + n) / "mbjstest.js"));
        EXPECT_TRUE(fs::is_regular_file(Preview("test" + n) / "mbcstest.css"));
    }
    // Each new page releases the one before, so only test0 and test1 are released; test2, the page
    // on show, stays.
    ASSERT_EQ(Released.size(), 2u);
    EXPECT_EQ(Released[0], Created[0]);
    EXPECT_EQ(Released[1], Created[1]);
    // Every page is loaded by its file URL, in the order it was written.
    EXPECT_EQ(Browser.Loaded,
              (std::vector<std::string>{"file://" + Created[0].first, "file://" + Created[1].first,
                                        "file://" + Created[2].first}));
    EXPECT_EQ(ME.LastChromeDir, "test2");
    // TmpCnt has advanced once for each page written.
    EXPECT_EQ(ME.TmpCnt, 3);

    // The page is the edit-mode export, and runs nothing but its own files.
    const std::string page = ReadFileBytes(Preview("test2.htm"), 1 << 24);
    EXPECT_NE(page.find("id=\"testvlul_wrapper\""), std::string::npos);
    EXPECT_NE(page.find("src=\"test2/mbjstest.js\""), std::string::npos);
    // The policy lets nothing load except scripts from the page's own origin.
    EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'; script-src 'self';"),
              std::string::npos);
    // The folder's script is a copy of the edit-mode script, not of the published script.js.
    EXPECT_NE(ReadFileBytes(Preview("test2") / "mbjstest.js", 1 << 24).find("/*editscript.js*/"),
              std::string::npos);
}

// There are two ways to write nothing. With no main frame, neither the redraw nor an explicit send
// writes a page or even the preview folder. With a main frame but no page writer, the redraw
// writes and loads nothing.
TEST_F(PreviewPagesFixture, NothingIsWrittenWithoutAMainFrameOrAPageWriter) {
    Browser.MainFrame = false;
    ME.DrawButtons(true);
    Pages->SendNewMenuCodeToChrome(ME);
    EXPECT_EQ(ME.TmpCnt, 0);
    EXPECT_FALSE(fs::exists(Preview("")));
    Browser.MainFrame = true;
    // SetChromium with the browser alone leaves the editor without a page writer.
    ME.SetChromium(&Browser);
    ME.DrawButtons(true);
    EXPECT_EQ(ME.TmpCnt, 0);
    EXPECT_TRUE(Browser.Loaded.empty());
}

// After the first page is loaded, a send writes test1 but patches the shown page with one script.
// That script clears the click handler and replaces the wrapper's outer HTML inside a try block.
TEST_F(PreviewPagesFixture, TheNewMenuReplacesTheOldInPlaceWithItsTextsEscaped) {
    ME.DrawButtons(true);
    Pages->SendNewMenuCodeToChrome(ME);
    EXPECT_EQ(Browser.Loaded.size(), 1u) << "an in-place update loads nothing";
    ASSERT_EQ(Browser.Scripts.size(), 1u);
    const std::string& script = Browser.Scripts[0];
    const std::string head =
        "try{document.onclick = null;document.getElementById(\"testvlul_wrapper\").outerHTML = ";
    // rfind from position 0 can only match at the start, so this checks that the script begins
    // with the head.
    ASSERT_EQ(script.rfind(head, 0), 0u) << script.substr(0, 200);
    EXPECT_TRUE(script.ends_with(");}catch(e){};")) << script.substr(script.size() - 40);
    // The markup arrives whole: it is exactly the menu of the page just written.
    const std::string markup = StringAfter(script, head);
    const std::string page = ReadFileBytes(Preview("test1.htm"), 1 << 24);
    ASSERT_GT(markup.size(), 100u);
    EXPECT_NE(page.find(markup), std::string::npos);
    // The second caption contains an end-of-script tag, yet none survives unescaped in the script.
    EXPECT_EQ(script.find("</script>"), std::string::npos);
    // The style sheet of the new folder and the initialisation block for the name "test".
    const std::string sheet = StringAfter(script, "VRLNMenu.setStyleSheet(");
    EXPECT_EQ(sheet, "test1/mbcstest.css");
    const std::string init = StringAfter(script, "/mbcstest.css\", ");
    EXPECT_EQ(init.rfind("VRLNMenu.init(", 0), 0u) << init.substr(0, 80);
}

// Captions go as a JSON list plus the row width. Side by side the width is 80 + 5 + 60 = 145;
// stacked it is the widest button, 80; a full-width CSS wrapper gives -1.
TEST_F(PreviewPagesFixture, CaptionsGoToThePageAsDataWithTheRowWidth) {
    ME.ButtonSeparateWidth = 5;
    SendButtonTextsToChrome(ME);
    ASSERT_EQ(Browser.Scripts.size(), 1u);
    const std::string& script = Browser.Scripts[0];
    ASSERT_EQ(script.rfind("try{VRLNMenu.sendButtons([", 0), 0u);
    EXPECT_NE(script.find("], 145);}catch(e){};"), std::string::npos) << "80 + 5 + 60";
    // The list starts right after the call's opening parenthesis; raw_decode stops at the end of
    // the array, before ", 145".
    const std::string list = script.substr(std::string("try{VRLNMenu.sendButtons(").size());
    std::ofstream("/tmp/vrln_preview_list.txt", std::ios::binary) << list;
    const std::string second =
        test::RunPython("import json, sys\n"
                        "v, end = json.JSONDecoder().raw_decode(open('/tmp/vrln_preview_list.txt', "
                        "encoding='utf-8').read())\n"
                        "sys.stdout.write(v[1]['text'])\n");
    // Only the part of the second caption before its line break is compared.
    EXPECT_NE(second.find("About \"us\" \\ C:\\new"), std::string::npos) << second;
    EXPECT_EQ(script.find("</script>"), std::string::npos);

    ME.Vertical = true;
    Browser.Scripts.clear();
    SendButtonTextsToChrome(ME);
    EXPECT_NE(Browser.Scripts[0].find("], 80);}"), std::string::npos) << "the widest button";
    ME.UseCSS = true;
    ME.WrapperFullWidth = true;
    Browser.Scripts.clear();
    SendButtonTextsToChrome(ME);
    EXPECT_NE(Browser.Scripts[0].find("], -1);}"), std::string::npos) << "as wide as the page";
}

TEST_F(PreviewPagesFixture, APageThatCannotBeWrittenIsReportedAndTheEditGoesOn) {
    // The preview folder's place is taken by a file.
    std::ofstream(Scratch.Path / "blocked") << "x";
    ME.TempDir = (Scratch.Path / "blocked").string();
    // Without OnError the failure leaves DrawButtons as an exception. With a handler, the same
    // redraw reports one non-empty reason and returns, loading and releasing nothing.
    EXPECT_THROW(ME.DrawButtons(true), std::exception) << "without a handler the redraw hears of it";
    std::vector<std::string> reasons;
    Pages->OnError = [&](const std::string& Reason) { reasons.push_back(Reason); };
    ME.DrawButtons(true);
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(reasons[0].empty());
    EXPECT_TRUE(Browser.Loaded.empty());
    EXPECT_TRUE(Released.empty());
}

} // namespace
} // namespace vrln
