// The web export: folders and URL prefixes, the page skeleton and its encodings, the file list, and
// the clean-up of an earlier export that deletes exactly that export's files and nothing else.
#include "web/ExportHTML.h"

#include "WebTestSupport.h"
#include "base/FileIO.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace vrln {
namespace {

namespace fs = std::filesystem;
using test::AddSizedButton;
using test::TScratchFolder;

// Creates any missing parent folders first. Writes in binary, so CR LF and byte order marks land
// exactly as given.
void WriteText(const fs::path& Path, const std::string& Text) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Text;
}

// Reads the whole file, with a limit of 1 << 24 bytes.
std::string ReadText(const fs::path& Path) {
    return ReadFileBytes(Path, 1 << 24);
}

// Every regular file below Folder, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& Folder) {
    std::set<std::string> out;
    // Folders are skipped. Paths are made relative to Folder, so two sets taken at different times
    // compare by name alone.
    for (const auto& e : fs::recursive_directory_iterator(Folder))
        if (e.is_regular_file()) out.insert(e.path().lexically_relative(Folder).string());
    return out;
}

// Each test has its own scratch folder. It holds a support folder with small files of the test's
// own and a site folder that the export writes into. The project is named Main Menu and has two
// buttons.
struct ExportFixture : ::testing::Test {
    TScratchFolder Scratch;
    fs::path Support, Site;
    TMenuEditor ME;

    // The four support files must exist before any export, because a missing one makes ExportHTML
    // throw before it writes anything.
    void SetUp() override {
        Support = Scratch.Path / "support";
        Site = Scratch.Path / "site";
        // Small support files of our own: the export joins and copies them, whatever they hold.
        WriteText(Support / "script.js", "/*run-time*/\n");
        WriteText(Support / "styles.css", "/*styles {@MenuName}*/\n");
        WriteText(Support / "editscript.js", "/*edit*/\n");
        WriteText(Support / "editstyles.css", "/*edit styles*/\n");
        // "Main Menu" gives the short name mbmain_menu, on which every expected file name below is
        // built, for example mbjsmbmain_menu.js and filelist_main_menu.txt.
        ME.ProjectName = "Main Menu";
        AddSizedButton(ME, "Home", "index.html", 80, 24);
        AddSizedButton(ME, "About", "about.html", 80, 24);
    }

    // The page lands directly in the site folder. An empty Subfolder puts the support files beside
    // the page.
    TExportOptions Options(const std::string& Page, const std::string& Subfolder = "") const {
        TExportOptions O;
        O.FileName = (Site / Page).string();
        O.Subfolder = Subfolder;
        O.SupportFolder = Support;
        return O;
    }

    // ExportHTML hands back the menu code through ul as well as the whole page. Every export here
    // checks that the page contains that code.
    std::string Export(const TExportOptions& O) {
        std::string ul;
        std::string page = ExportHTML(ME, ul, O);
        EXPECT_NE(page.find(ul), std::string::npos) << "the page holds the menu code";
        return page;
    }
};

// With a subfolder, the script, the style sheet and the file list all go into it, and the page
// refers to them through the same relative prefix. The returned page must equal the written file
// byte for byte.
TEST_F(ExportFixture, SubfolderHoldsTheSupportFilesAndPrefixesTheirUrls) {
    const std::string page = Export(Options("index.html", "menu_files"));
    EXPECT_TRUE(fs::is_regular_file(Site / "menu_files" / "mbjsmbmain_menu.js"));
    EXPECT_TRUE(fs::is_regular_file(Site / "menu_files" / "mbcsmbmain_menu.css"));
    EXPECT_TRUE(fs::is_regular_file(Site / "menu_files" / "filelist_main_menu.txt"));
    EXPECT_NE(
        page.find("<link rel=\"stylesheet\" href=\"menu_files/mbcsmbmain_menu.css\" type=\"text/css\" />"),
        std::string::npos);
    EXPECT_NE(page.find("<script type=\"text/javascript\" src=\"menu_files/mbjsmbmain_menu.js\"></script>"),
              std::string::npos);
    EXPECT_EQ(ReadText(Site / "index.html"), page);
    // The script file is the run-time followed by the initialisation block.
    const std::string script = ReadText(Site / "menu_files" / "mbjsmbmain_menu.js");
    // rfind at position 0 tests for a prefix. The published script starts with the plain run-time,
    // and the edit script is left out of a normal export.
    EXPECT_EQ(script.rfind("/*run-time*/\n", 0), 0u);
    EXPECT_NE(script.find("VRLNMenu.init({"), std::string::npos);
    EXPECT_EQ(script.find("/*edit*/"), std::string::npos);
}

// A subfolder starting with "/" is still created below the page folder. Its URLs, however, keep
// the leading slash and so point from the site root.
TEST_F(ExportFixture, RootRelativeSubfolderWritesBelowThePageButRefersFromTheRoot) {
    const std::string page = Export(Options("index.html", "/menu"));
    EXPECT_TRUE(fs::is_regular_file(Site / "menu" / "mbcsmbmain_menu.css"));
    EXPECT_NE(page.find("href=\"/menu/mbcsmbmain_menu.css\""), std::string::npos);
}

// The full page begins with the doctype, lang, title and charset lines, each ending in CR LF. A
// white background writes a bare body tag. Any other colour adds a style from the low 24 bits, so
// 0xFF336699 gives #336699.
TEST_F(ExportFixture, FullPageSkeletonAndBackground) {
    ME.BackgroundColor = 0xFFFFFFFF;
    std::string page = Export(Options("a.html"));
    EXPECT_EQ(page.rfind("<!DOCTYPE HTML>\r\n<html lang=\"en\">\r\n<head>\r\n<title>Untitled</title>\r\n"
                         "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\" />\r\n",
                         0),
              0u);
    EXPECT_NE(page.find("</head>\r\n<body>\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(page.ends_with("\r\n</body>\r\n</html>\r\n"));

    ME.BackgroundColor = 0xFF336699;
    page = Export(Options("a.html"));
    EXPECT_NE(page.find("<body style=\"background-color: #336699\">"), std::string::npos);
}

// Lang is written only when it looks like a language tag. Empty, quoted or digit-led values fall
// back to "en", and Hebrew and Arabic tags add dir="rtl". Every page leaves out maximum-scale and
// user-scalable, and wraps the menu in a nav labelled with the project name.
TEST_F(ExportFixture, PageLanguageZoomAndTheMenuLandmark) {
    struct Case {
        const char* Lang;
        const char* Written;
        bool RightToLeft;
    };
    const Case cases[] = {{"de-CH", "de-CH", false},       {"he", "he", true},   {"", "en", false},
                          {"x\" onload=\"y", "en", false}, {"1de", "en", false}, {"ar-EG", "ar-EG", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lang);
        ME.Lang = c.Lang;
        const std::string page = Export(Options("a.html"));
        EXPECT_NE(page.find(std::string("<html lang=\"") + c.Written + "\">"), std::string::npos);
        EXPECT_EQ(page.find("maximum-scale"), std::string::npos);
        EXPECT_EQ(page.find("user-scalable"), std::string::npos);
        EXPECT_NE(page.find("<nav id=\"mbmain_menuvlul_wrapper\""), std::string::npos);
        EXPECT_NE(page.find(" aria-label=\"Main Menu\""), std::string::npos);
        EXPECT_EQ(page.find(" dir=\"rtl\"") != std::string::npos, c.RightToLeft);
    }
    // Right-aligned with captions in a right-to-left script, whatever the language says.
    ME.Lang = "en";
    ME.Buttons[0].Caption = "\xD7\x91\xD7\x99\xD7\xAA"; // Hebrew
    ME.Buttons[1].Caption = "<b>\xD7\xA2\xD7\x9C</b> 2";
    // Captions in a right-to-left script do not set dir on their own. The menu must also be
    // aligned right, which happens only after SetMenuAlign(bmaRight).
    EXPECT_EQ(Export(Options("a.html")).find(" dir=\"rtl\""), std::string::npos) << "left-aligned";
    ME.SetMenuAlign(bmaRight);
    EXPECT_NE(Export(Options("a.html")).find(" dir=\"rtl\""), std::string::npos);
}

// When script.min.js exists, a published export uses it in place of script.js, followed by the
// init block. The preview export in edit mode still joins the full run-time with the edit script.
TEST_F(ExportFixture, PublishedPagesShipTheMinifiedRunTime) {
    WriteText(Support / "script.min.js", "/*minified*/\n");
    std::string ul;
    ExportHTML(ME, ul, Options("a.html"));
    const std::string published = ReadFileBytes(Site / "mbjsmbmain_menu.js", 1 << 20);
    EXPECT_TRUE(published.starts_with("/*minified*/\nVRLNMenu.init({")) << published;
    TExportOptions preview = Options("b.html");
    preview.EditMode = true;
    ExportHTML(ME, ul, preview);
    EXPECT_TRUE(ReadFileBytes(Site / "mbjsmbmain_menu.js", 1 << 20).starts_with("/*run-time*/\n/*edit*/\n"));
}

// With FullHTML false there is no html skeleton. The result starts with the style sheet link, then
// a blank line, then the menu code and a comment.
TEST_F(ExportFixture, FragmentIsTheHeadLinksThenTheMenuCode) {
    TExportOptions O = Options("part.html");
    O.FullHTML = false;
    std::string ul;
    const std::string page = ExportHTML(ME, ul, O);
    EXPECT_EQ(
        page.rfind("<link rel=\"stylesheet\" href=\"mbcsmbmain_menu.css\" type=\"text/css\" />\r\n\r\n" + ul +
                       "\r\n<!-- Menus will work",
                   0),
        0u);
    EXPECT_EQ(page.find("<html>"), std::string::npos);
}

// With IsUTF8 false, the charset line is dropped. Characters of the Windows code page are written
// as single bytes, and a character outside it becomes a decimal character reference.
TEST_F(ExportFixture, AnsiPageIsWindows1252WithoutCharsetLine) {
    ME.Buttons[0].Caption =
        "Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"; // é and € are in the code page, 中 is not
    TExportOptions O = Options("ansi.html");
    O.IsUTF8 = false;
    Export(O);
    const std::string bytes = ReadText(Site / "ansi.html");
    EXPECT_EQ(bytes.find("charset"), std::string::npos);
    EXPECT_NE(bytes.find("Caf\xE9 \x80 &#20013;"), std::string::npos);
}

// A UTF-8 byte order mark at the start of each support file is removed before joining. Without
// that, the edit script's mark would end up in the middle of the script.
TEST_F(ExportFixture, ByteOrderMarksOfSupportFilesStayOut) {
    WriteText(Support / "script.js", "\xEF\xBB\xBF/*run-time*/\n");
    WriteText(Support / "editscript.js", "\xEF\xBB\xBF/*edit*/\n");
    TExportOptions O = Options("p.html");
    O.EditMode = true;
    Export(O);
    const std::string script = ReadText(Site / "mbjsmbmain_menu.js");
    EXPECT_EQ(script.rfind("/*run-time*/\n/*edit*/\n", 0), 0u);
    EXPECT_EQ(script.find("\xEF\xBB\xBF"), std::string::npos);
}

// The file list holds one CR LF-terminated line per written file, relative to the support folder,
// so the page appears as "../index.html". ME.GeneratedFiles must hold the same number of entries.
TEST_F(ExportFixture, FileListNamesExactlyTheFilesWrittenRelativeToTheSupportFolder) {
    Export(Options("index.html", "menu_files"));
    const std::string list = ReadText(Site / "menu_files" / "filelist_main_menu.txt");
    std::set<std::string> listed;
    // A last line without CR LF fails the ASSERT, so the loop also proves that the list ends with
    // a terminator.
    for (size_t at = 0; at < list.size();) {
        const size_t end = list.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        listed.insert(list.substr(at, end - at));
        at = end + 2;
    }
    std::set<std::string> written;
    for (const std::string& f : FilesBelow(Site))
        written.insert(fs::path(f).lexically_relative("menu_files").string());
    EXPECT_EQ(listed, written);
    EXPECT_TRUE(listed.count("../index.html"));
    EXPECT_EQ(ME.GeneratedFiles.size(), written.size());
}

// With ExcludeHtmlFromFileList set, the page's name must not appear in the file list at all.
TEST_F(ExportFixture, ExcludedPageIsNotListed) {
    TExportOptions O = Options("index.html", "f");
    O.ExcludeHtmlFromFileList = true;
    Export(O);
    EXPECT_EQ(ReadText(Site / "f" / "filelist_main_menu.txt").find("index.html"), std::string::npos);
}

// The second export uses another project name, so its files get other names and its file list is a
// separate one. The third export uses the first name again and so meets the first export's list.
// The first export's support files come back under the same names, the earlier page stays, and the
// user's files stay.
TEST_F(ExportFixture, SecondExportRemovesTheFirstOnesFilesAndNothingElse) {
    Export(Options("index.html", "menu_files"));
    const std::set<std::string> first = FilesBelow(Site);
    // The user's own files beside ours, and a project renamed so its files get other names.
    WriteText(Site / "menu_files" / "notes.txt", "mine");
    WriteText(Site / "photo.png", "mine");
    ME.ProjectName = "Other";
    Export(Options("other.html", "menu_files"));
    ME.ProjectName = "Main Menu";
    Export(Options("index2.html", "menu_files"));

    const std::set<std::string> after = FilesBelow(Site);
    // Each file of the first export must exist again afterwards. Its support files are written
    // anew, and index.html is allowed for here but is checked on its own just below.
    for (const std::string& f : first)
        EXPECT_TRUE(f == "index.html" || after.count(f)) << f << " was written anew";
    // Once written, a page is the user's: only the page being written replaces one.
    EXPECT_TRUE(after.count("index.html"));
    EXPECT_TRUE(after.count("index2.html"));
    EXPECT_TRUE(after.count("other.html")) << "another project's export is not ours to delete";
    EXPECT_TRUE(after.count("menu_files/notes.txt"));
    EXPECT_TRUE(after.count("photo.png"));
}

// The file list is planted before the first export. It names a relative path out of the site, an
// absolute path, files of other kinds, a folder, both kinds of symlink, "..", an empty line and a
// page of the user's. Of all these, only mb_ours.png, an image with the mb_ prefix inside the
// support folder, may be deleted.
TEST_F(ExportFixture, CleanUpKeepsToOurFoldersAndOurKindsOfFiles) {
    // A file list, damaged or planted, that names files elsewhere, of other kinds, through links
    // and folders: none of them may go.
    const fs::path outside = Scratch.Path / "outside";
    WriteText(outside / "secret.html", "keep");
    WriteText(outside / "deep" / "page.html", "keep");
    WriteText(Site / "menu_files" / "doc.odt", "keep");
    WriteText(Site / "menu_files" / "filelistless.txt", "keep");
    WriteText(Site / "menu_files" / "mb_ours.png", "old image");
    WriteText(Site / "mine.html", "keep");
    WriteText(Site / "menu_files" / "photo.png", "keep");
    fs::create_directories(Site / "menu_files" / "folder.png");
    fs::create_symlink(outside / "secret.html", Site / "menu_files" / "link.html");
    fs::create_directory_symlink(outside / "deep", Site / "menu_files" / "linked");
    WriteText(Site / "menu_files" / "filelist_main_menu.txt",
              "../../outside/secret.html\r\n" + (outside / "secret.html").string() +
                  "\r\ndoc.odt\r\nfilelistless.txt\r\nfolder.png\r\nlink.html\r\nlinked/page.html\r\n"
                  "..\r\n\r\nmb_ours.png\r\n../mine.html\r\nphoto.png\r\n");

    Export(Options("index.html", "menu_files"));
    EXPECT_EQ(ReadText(outside / "secret.html"), "keep");
    EXPECT_EQ(ReadText(outside / "deep" / "page.html"), "keep");
    EXPECT_TRUE(fs::exists(Site / "menu_files" / "doc.odt"));
    EXPECT_TRUE(fs::exists(Site / "menu_files" / "filelistless.txt"));
    EXPECT_TRUE(fs::is_directory(Site / "menu_files" / "folder.png"));
    EXPECT_TRUE(fs::is_symlink(Site / "menu_files" / "link.html"));
    EXPECT_EQ(ReadText(Site / "mine.html"), "keep") << "a page of the user's is never ours to delete";
    EXPECT_EQ(ReadText(Site / "menu_files" / "photo.png"), "keep") << "nor an image of a name we never write";
    EXPECT_FALSE(fs::exists(Site / "menu_files" / "mb_ours.png"))
        << "a listed image of ours inside the folder goes";
}

// Each subfolder here climbs out of the page folder: a doubled leading slash before an absolute
// path, a bare "..", "../..", and a path whose ".." segments go up past its start. ExportHTML must
// throw EFileError, and the decoy list and script outside must keep their contents.
TEST_F(ExportFixture, TheSupportFolderAlwaysLiesBelowThePageFolder) {
    const fs::path outside = Scratch.Path / "outside";
    WriteText(outside / "filelist_main_menu.txt", "mbjsmbmain_menu.js\r\n");
    WriteText(outside / "mbjsmbmain_menu.js", "keep");
    const std::string absolute = "/" + outside.string(); // "//…": a leading "/" and an absolute path
    for (const std::string& sub :
         {absolute, std::string("../.."), std::string(".."), std::string("a/../../b")}) {
        std::string ul;
        EXPECT_THROW(ExportHTML(ME, ul, Options("index.html", sub)), EFileError) << sub;
        EXPECT_EQ(ReadText(outside / "mbjsmbmain_menu.js"), "keep") << sub;
    }
    // The ".." cases point at the scratch folder itself, so nothing may have been written there
    // either.
    EXPECT_FALSE(fs::exists(Scratch.Path / "mbjsmbmain_menu.js"));
}

// The folders are created with their names as typed. In the page URLs, each segment is
// percent-encoded from its bytes while the "/" separators stay: a space becomes %20 and "&"
// becomes %26.
TEST_F(ExportFixture, TheSubfolderIsEscapedInTheUrlsItLandsIn) {
    const std::string page = Export(Options("index.html", "my menu/\xC3\xA9&x"));
    EXPECT_TRUE(fs::is_regular_file(Site / "my menu" / "\xC3\xA9&x" / "mbcsmbmain_menu.css"));
    EXPECT_NE(page.find("href=\"my%20menu/%C3%A9%26x/mbcsmbmain_menu.css\""), std::string::npos) << page;
    EXPECT_NE(page.find("src=\"my%20menu/%C3%A9%26x/mbjsmbmain_menu.js\""), std::string::npos) << page;
    EXPECT_EQ(page.find("my menu/"), std::string::npos);
}

// Support files are checked first. Without styles.css the export throws, and no page is left
// behind.
TEST_F(ExportFixture, MissingSupportFileIsAnErrorBeforeAnythingIsWritten) {
    fs::remove(Support / "styles.css");
    std::string ul;
    EXPECT_THROW(ExportHTML(ME, ul, Options("index.html")), EFileError);
    EXPECT_FALSE(fs::exists(Site / "index.html"));
}

} // namespace
} // namespace vrln
