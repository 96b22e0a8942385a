// The publishing wizards' decisions as tables: proposed and normalised subfolders, refused names,
// the short name against a page that already holds a menu, the automatic insertion point, code
// view positions, each encoding written back, the generate-only path, and the replacement of the
// user's page that keeps a backup and leaves the page as it was whenever something fails.
#include "web/Publishing.h"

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

// Creates the parent folders first and writes in binary mode, so CR LF and every other byte reach
// the file unchanged.
void WriteBytes(const fs::path& Path, const std::string& Bytes) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Bytes;
}
std::string ReadBytes(const fs::path& Path) {
    return ReadFileBytes(Path, 1 << 24);
}

// A page's proposal is its name up to the first dot, with spaces as "_", plus "_files". ".hidden"
// has nothing before its dot and gives "_files". In the project name, the one character "ü"
// becomes one "_".
TEST(Publishing, SubfolderProposalsAndNormalisation) {
    EXPECT_EQ(ProposedSubfolderForPage("C:\\site\\index.html"), "index_files");
    EXPECT_EQ(ProposedSubfolderForPage("/home/a/site/my page.v2.html"), "my_page_files");
    EXPECT_EQ(ProposedSubfolderForPage("/home/a/.hidden"), "_files");
    EXPECT_EQ(ProposedSubfolderForProject("Main Menü"), "Main_Men__files");

    struct TCase {
        const char* Typed;
        const char* Save;   // Save as HTML
        const char* Insert; // Insert, generate-only path
    };
    // Save turns every slash into "_" and a ".." into "__". Insert keeps inner and leading
    // slashes, drops a trailing one and still turns ".." into "__", so "../up" gives "___up" and
    // "__/up".
    const TCase cases[] = {
        {"my files", "my_files", "my_files"}, {"menu", "menu", "menu"}, {"/menu", "_menu", "/menu"},
        {"menu/", "menu_", "menu"},           {"a/b/", "a_b_", "a/b"},  {"..", "__", "__"},
        {"../up", "___up", "__/up"},          {"é", "_", "_"}, // one character, one "_"
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(NormaliseSaveSubfolder(c.Typed), c.Save) << c.Typed;
        EXPECT_EQ(NormaliseInsertSubfolder(c.Typed), c.Insert) << c.Typed;
    }
}

// An empty name is refused, and so are path separators and characters not allowed in Windows file
// names, as invalid symbols. ".." passes because normalisation turns it into "__".
TEST(Publishing, SubfoldersThatAreRefused) {
    struct TCase {
        const char* Typed;
        TSubfolderProblem Save;
    };
    const TCase cases[] = {
        {"", spEmpty},
        {"my files", spNone},
        {"my:files", spInvalidSymbols},
        {"a/b", spInvalidSymbols},
        {"a\\b", spInvalidSymbols},
        {"x*", spInvalidSymbols},
        {"\"q\"", spInvalidSymbols},
        {"a|b", spInvalidSymbols},
        {"..", spNone}, // becomes "__"
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CheckSaveSubfolder(c.Typed), c.Save) << c.Typed;

    // After normalisation only a doubled leading slash stays absolute.
    EXPECT_EQ(CheckInsertSubfolder(NormaliseInsertSubfolder("/menu")), spNone);
    EXPECT_EQ(CheckInsertSubfolder(NormaliseInsertSubfolder("../../etc")), spNone);
    EXPECT_EQ(CheckInsertSubfolder(NormaliseInsertSubfolder("//etc")), spOutsideFolder);
    EXPECT_EQ(CheckInsertSubfolder(""), spNone);
}

// The short name is "mb" plus the lowercased name with other characters as "_". Without a name the
// ID is used instead, and "mbinsmenu" when there is neither.
TEST(Publishing, ShortNameAgainstThePage) {
    struct TCase {
        const char* Page;
        const char* Name;
        const char* ID;
        const char* Expected;
    };
    // An id in the page that contains the name, even as part of mbmain_menu1 or mbinsmenu1x, takes
    // it. The first free numbered mbinsmenu is then chosen, counting from 0. With mbinsmenu,
    // mbinsmenu0 and mbinsmenu1x present that is 2. A class does not count.
    const TCase cases[] = {
        {"<body></body>", "Main Menu", "", "mbmain_menu"},
        {"<body></body>", "", "{AB-12}", "mbab_12_"},
        {"<body></body>", "", "", "mbinsmenu"},
        {"<div id=\"vlul_mbmain_menu\">", "Main Menu", "", "mbinsmenu0"},
        {"<div id=\"mbmain_menu1\">", "Main Menu", "", "mbinsmenu0"},
        {"<ul id=\"vlul_mbinsmenu\"><ul id=\"vlul_mbinsmenu0\"> <i id=\"mbinsmenu1x\">", "", "",
         "mbinsmenu2"},
        {"<div class=\"mbmain_menu\">", "Main Menu", "", "mbmain_menu"}, // a class is not an id
    };
    for (const TCase& c : cases)
        EXPECT_EQ(InsertShortName(c.Page, c.Name, c.ID), c.Expected) << c.Page;
}

// The offset is just past the ">" of the first body tag, found in any case and with attributes.
// That gives 12 for "<html><body>", 22 past the BODY tag with a class, and 24 + 6 = 30 after
// skipping <bodyguard>. No tag, or an unclosed one, gives 0.
TEST(Publishing, AutoInsertPoint) {
    struct TCase {
        const char* Text;
        size_t Offset;
    };
    const TCase cases[] = {
        {"<html><body><p>x</p></body></html>", 12},
        {"<HTML><BODY class=\"a\">x", 22},
        {"<p>no body tag</p>", 0},
        {"<body", 0}, // no ">" after it
        {"<bodyguard>x</bodyguard><body>", 30},
        {"", 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(AutoInsertOffset(c.Text), c.Offset) << c.Text;
}

TEST(Publishing, CodeViewPositions) {
    // The view shows "\r\n" as one character and counts a character outside the basic plane twice.
    const std::string text = "a\r\nb\u00e9\U0001F600c\rd\ne";
    struct TCase {
        int64_t View;
        size_t Utf8;
    };
    // The bytes are: a 0, CR LF 1-2, b 3, é 4-5, the four-byte character 6-9, c 10, lone CR 11, d
    // 12, LF 13, e 14. So view 2 is byte 3 and view 4 is byte 6, and c, after the character's two
    // view units, is view 6, byte 10. Each lone CR or LF counts as one, and the end is view 11,
    // byte 15.
    const TCase cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {6, 10}, {7, 11}, {8, 12}, {11, 15}};
    for (const TCase& c : cases) {
        EXPECT_EQ(Utf8OffsetOfViewPosition(text, c.View), c.Utf8) << c.View;
        EXPECT_EQ(ViewPositionOfUtf8Offset(text, c.Utf8), c.View) << c.Utf8;
    }
    // A view position past the end clamps to the text's size, while a character index past the end
    // gives npos. In "aéb" the characters start at bytes 0, 1 and 3, and the end is at 4.
    EXPECT_EQ(Utf8OffsetOfViewPosition(text, 99), text.size());
    EXPECT_EQ(Utf8OffsetOfCharacter("a\u00e9b", 2), 3u);
    EXPECT_EQ(Utf8OffsetOfCharacter("a\u00e9b", 3), 4u);
    EXPECT_EQ(Utf8OffsetOfCharacter("a\u00e9b", 4), std::string::npos);
}

// Each page is read and its encoding detected, and the code is inserted after its body tag. The
// whole page is then written back in that encoding with the same byte-order mark, if it had one.
// Pages without a mark come out as teUtf8 or teAnsi according to their bytes.
TEST(Publishing, EachEncodingIsWrittenBackAsItWasRead) {
    TScratchFolder scratch;
    const std::string code = "<ul>\u4e2d\u20ac</ul>"; // outside Windows-1252, then inside it
    struct TCase {
        const char* Name;
        std::string Bytes;
        TTextEncoding Encoding;
        std::string Expected;
    };
    const std::string le = std::string("\xFF\xFE", 2);
    const TCase cases[] = {
        {"utf-8", "<body>\xC3\xA9</body>", teUtf8, "<body><ul>\xE4\xB8\xAD\xE2\x82\xAC</ul>\xC3\xA9</body>"},
        {"utf-8 with mark", "\xEF\xBB\xBF<body>x", teUtf8Bom,
         "\xEF\xBB\xBF<body><ul>\xE4\xB8\xAD\xE2\x82\xAC</ul>x"},
        {"utf-16le", le + std::string("<\0b\0o\0d\0y\0>\0\xE9\0", 14), teUtf16LE,
         le + std::string("<\0b\0o\0d\0y\0>\0<\0u\0l\0>\0\x2D\x4E\xAC\x20<\0/\0u\0l\0>\0\xE9\0", 36)},
        {"utf-16be", std::string("\xFE\xFF\0<\0b\0o\0d\0y\0>", 14), teUtf16BE,
         std::string("\xFE\xFF\0<\0b\0o\0d\0y\0>\0<\0u\0l\0>\x4E\x2D\x20\xAC\0<\0/\0u\0l\0>", 36)},
        // Windows-1252: the page's own bytes (an unassigned 0x81 too) go back as they were; the
        // code's Chinese character becomes a reference and its euro sign the code page's 0x80.
        {"windows-1252", "<body>\xE9t\x81", teAnsi, "<body><ul>&#20013;\x80</ul>\xE9t\x81"},
    };
    for (const TCase& c : cases) {
        const fs::path file = scratch.Path / c.Name;
        WriteBytes(file, c.Bytes);
        const TWebPage page = ReadWebPage(file);
        EXPECT_EQ(page.Encoding, c.Encoding) << c.Name;
        EXPECT_EQ(EncodePageWithCode(page, AutoInsertOffset(page.Text), code), c.Expected) << c.Name;
    }
}

// Each test has a support folder with the two run-time files and a site whose index.html has CR LF
// line breaks and a body tag with a class.
struct PublishingFiles : ::testing::Test {
    TScratchFolder Scratch;
    fs::path Support, Site;
    TMenuEditor ME;
    const std::string PageBytes =
        "<html><head><style>p{}</style></head>\r\n<body class=\"x\">\r\n<p>Mine</p>\r\n</body></html>";

    void SetUp() override {
        Support = Scratch.Path / "support";
        Site = Scratch.Path / "site";
        WriteBytes(Support / "script.js", "/*run-time*/\n");
        WriteBytes(Support / "styles.css", "/*styles*/\n");
        ME.ProjectName = "Main Menu";
        AddSizedButton(ME, "Home", "index.html", 80, 24);
        WriteBytes(Site / "index.html", PageBytes);
    }
};

// PrepareInsert writes the menu files beside the page and the new page as index.html.prev.htm,
// leaving index.html alone. The replacement then writes the old bytes to the backup, over the
// older one, and moves the prepared file into the page's place.
TEST_F(PublishingFiles, InsertKeepsTheOldPageAsBackupAndReplacesThePage) {
    WriteBytes(Site / "index.html.bak", "an older backup");
    const TWebPage page = ReadWebPage(Site / "index.html");
    const size_t at = AutoInsertOffset(page.Text);
    const TPreparedInsert prepared = PrepareInsert(ME, page, at, "mbmain_menu", "", Support);
    EXPECT_EQ(prepared.PreparedFile, Site / "index.html.prev.htm");
    EXPECT_TRUE(fs::exists(Site / "mbjsmbmain_menu.js"));
    EXPECT_EQ(ReadBytes(Site / "index.html"), PageBytes); // nothing in place yet

    ReplacePageKeepingBackup(page, prepared.PreparedFile);
    EXPECT_EQ(ReadBytes(Site / "index.html.bak"), PageBytes);
    EXPECT_FALSE(fs::exists(prepared.PreparedFile));
    const std::string now = ReadBytes(Site / "index.html");
    // The result is the original split at the insert offset with the prepared code between the two
    // parts.
    EXPECT_EQ(now, PageBytes.substr(0, at) + prepared.Code + PageBytes.substr(at));
    // With no subfolder, the references are bare file names beside the page.
    EXPECT_NE(prepared.Code.find("href=\"mbcsmbmain_menu.css\""), std::string::npos);
}

// The second round reads the page again, now holding the first menu's id, so the short name
// becomes mbinsmenu0 and the first menu's files stay.
TEST_F(PublishingFiles, ASecondMenuInThePageLeavesTheFirstMenusFiles) {
    for (int k = 0; k < 2; ++k) {
        const TWebPage page = ReadWebPage(Site / "index.html");
        const std::string name = InsertShortName(page.Text, ME.ProjectName, "");
        ReplacePageKeepingBackup(page, PrepareInsert(ME, page, 0, name, "", Support).PreparedFile);
    }
    EXPECT_TRUE(fs::exists(Site / "mbjsmbmain_menu.js"));
    EXPECT_TRUE(fs::exists(Site / "mbjsmbinsmenu0.js"));
    EXPECT_TRUE(fs::exists(Site / "mbcsmbmain_menu.css"));
}

// The page as first read no longer matches the file on disk, so the replacement throws, writes no
// backup and keeps the other editor's bytes.
TEST_F(PublishingFiles, APageThatChangedSinceItWasReadIsNotOverwritten) {
    const TWebPage page = ReadWebPage(Site / "index.html");
    const TPreparedInsert prepared = PrepareInsert(ME, page, 0, "mbmain_menu", "", Support);
    WriteBytes(Site / "index.html", "saved by another editor");
    EXPECT_THROW(ReplacePageKeepingBackup(page, prepared.PreparedFile), EFileError);
    EXPECT_EQ(ReadBytes(Site / "index.html"), "saved by another editor");
    EXPECT_FALSE(fs::exists(Site / "index.html.bak"));
}

// With the prepared file gone the move fails, and the page keeps its original bytes.
TEST_F(PublishingFiles, AFailedRenameLeavesThePageAsItWas) {
    const TWebPage page = ReadWebPage(Site / "index.html");
    const TPreparedInsert prepared = PrepareInsert(ME, page, 0, "mbmain_menu", "", Support);
    fs::remove(prepared.PreparedFile); // the rename now has nothing to move
    EXPECT_THROW(ReplacePageKeepingBackup(page, prepared.PreparedFile), EFileError);
    EXPECT_EQ(ReadBytes(Site / "index.html"), PageBytes);
}

// A non-empty folder in the backup's place makes the replacement throw, and the page still has its
// original bytes afterwards.
TEST_F(PublishingFiles, AFailedBackupLeavesThePageAsItWas) {
    fs::create_directories(Site / "index.html.bak" / "occupied"); // a folder where the backup goes
    const TWebPage page = ReadWebPage(Site / "index.html");
    const TPreparedInsert prepared = PrepareInsert(ME, page, 0, "mbmain_menu", "", Support);
    EXPECT_THROW(ReplacePageKeepingBackup(page, prepared.PreparedFile), EFileError);
    EXPECT_EQ(ReadBytes(Site / "index.html"), PageBytes);
}

// With a subfolder, the files go under Site/menu. When the style sheet fails, the script already
// written is removed and no prepared page is left.
TEST_F(PublishingFiles, AnExportFailingHalfWayRemovesWhatItWrote) {
    // A folder where the style sheet goes: the script is written, then the style sheet fails.
    fs::create_directories(Site / "menu" / "mbcsmbmain_menu.css" / "occupied");
    const TWebPage page = ReadWebPage(Site / "index.html");
    EXPECT_ANY_THROW(PrepareInsert(ME, page, 0, "mbmain_menu", "menu", Support));
    EXPECT_FALSE(fs::exists(Site / "menu" / "mbjsmbmain_menu.js"));
    EXPECT_FALSE(fs::exists(Site / "index.html.prev.htm"));
    EXPECT_EQ(ReadBytes(Site / "index.html"), PageBytes);
}

// In generate-only mode, "/menu/" normalises to "/menu" and the files go to Site/menu. The code
// refers to them root-relative, and no preview page is written in the site. TempFiles lists what
// was written, so DeleteFiles can remove it.
TEST_F(PublishingFiles, GenerateOnlyWithARootRelativeSubfolder) {
    const TPreparedInsert generated = GenerateMenuCode(
        ME, Site, NormaliseInsertSubfolder("/menu/"), InsertShortName("", ME.ProjectName, ""), true, Support);
    EXPECT_TRUE(fs::exists(Site / "menu" / "mbjsmbmain_menu.js"));
    EXPECT_TRUE(fs::exists(Site / "menu" / "mbcsmbmain_menu.css"));
    EXPECT_FALSE(fs::exists(Site / "mbn_preview_html~.htm"));
    EXPECT_NE(generated.Code.find("href=\"/menu/mbcsmbmain_menu.css\""), std::string::npos);
    EXPECT_NE(generated.Code.find("src=\"/menu/mbjsmbmain_menu.js\""), std::string::npos);
    DeleteFiles(generated.TempFiles);
    EXPECT_FALSE(fs::exists(Site / "menu" / "mbjsmbmain_menu.js"));
}

} // namespace
} // namespace vrln
