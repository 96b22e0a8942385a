// voralune-cli new, render and check: a template becomes a project, the project is drawn and
// checked, and damaged files give one clear line without touching anything.
#include "CliTestSupport.h"
#include "base/ScratchFolder.h"
#include "cli/Cli.h"

#include "engine/MenuEditor.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using vrln::test::RunCliTool;
using vrln::test::TRun;

// WriteFile replaces Path with Bytes exactly; the folder must already exist.
void WriteFile(const fs::path& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

// After each match the search moves on by one character, so overlapping matches count: "aa" is
// found 3 times in "aaaa". An empty Word counts Text.size() + 1 matches.
size_t CountOf(const std::string& Text, const std::string& Word) {
    size_t n = 0;
    for (size_t at = Text.find(Word); at != std::string::npos; at = Text.find(Word, at + 1))
        ++n;
    return n;
}

std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// v is written as four bytes, least significant first: I32(58) gives bytes 58, 0, 0, 0, and
// I32(-1) gives four 0xFF bytes because of the uint32_t cast.
std::string I32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = char(uint32_t(v) >> (8 * i));
    return s;
}

// A 1 x 1 32-bit BMP.
std::string Face() {
    // Face is 58 bytes long, made of 2 letters, twelve four-byte numbers (48) and two four-byte
    // strings (8); DesignSet writes 58 as each face's length for that reason. The explicit length
    // 4 keeps the embedded zero bytes.
    return "BM" + I32(58) + I32(0) + I32(54) + I32(40) + I32(1) + I32(1) + std::string("\1\0\x20\0", 4) +
           I32(0) + I32(4) + I32(0) + I32(0) + I32(0) + I32(0) + std::string("\x10\x20\x30\xFF", 4);
}

// A "Coo3Stuff" design set of Count designs; Damage replaces the second face's length.
std::string DesignSet(int32_t Count, int32_t Damage = 0) {
    // A set is a 9-byte signature and a count, then three faces per design, each preceded by its
    // length and followed by six numbers. DesignSet(2) is 13 + 2 * 3 * (4 + 58 + 24) = 529 bytes,
    // so cutting it to 200 ends it partway through.
    std::string s = "Coo3Stuff" + I32(Count);
    for (int32_t d = 0; d < Count; ++d)
        for (int st = 0; st < 3; ++st)
            s += I32(Damage && d == 0 && st == 1 ? Damage : 58) + Face() + I32(1) + I32(1) + I32(1) + I32(1) +
                 I32(0) + I32(0);
    return s;
}

// A small template: a blue bar, white buttons with rounded corners, a grey submenu.
const char* const BlueTemplate =
    ".button-box {\r\nbackground-color: #2050A0;\r\npadding: 4px;\r\nbutton-spacing: 3px;\r\n}\r\n"
    ".button {\r\nbackground-color: #FFFFFF;\r\nborder-radius: 5px;\r\ncolor: #2050A0;\r\n"
    "font-family: Liberation Sans, sans-serif;\r\nfont-size: 10pt;\r\npadding: 6px;\r\n}\r\n"
    ".button-hot {\r\nbackground-color: #DDE8FF;\r\nborder-radius: 5px;\r\ncolor: #102040;\r\n"
    "font-family: Liberation Sans, sans-serif;\r\nfont-size: 10pt;\r\npadding: 6px;\r\n}\r\n"
    ".menu-box {\r\nbackground-color: #F0F0F0;\r\nborder-width: 1px;\r\nborder-color: #888888;\r\n}\r\n"
    ".menu-item {\r\ncolor: #000000;\r\nfont-family: Liberation Sans;\r\nfont-size: 9pt;\r\n}\r\n"
    ".menu-item-hot {\r\nbackground-color: #2050A0;\r\ncolor: #FFFFFF;\r\n}\r\n";

class ProjectCommands : public ::testing::Test {
  protected:
    // Each test starts with a new copy of the template in its own scratch folder.
    void SetUp() override { WriteFile(Dir / "blue.cbc", BlueTemplate); }
    vrln::test::TScratchFolder Scratch;
    fs::path Dir = Scratch.Path;
};

TEST_F(ProjectCommands, NewRenderAndCheckATemplateProject) {
    const fs::path Project = Dir / "menu.vrlp";
    const TRun New =
        RunCliTool({"new", "--template", (Dir / "blue.cbc").string(), "--out", Project.string()});
    ASSERT_EQ(New.Code, 0) << New.Err;
    // new reports what the template produced: three buttons, three submenu items in one level, and
    // styled boxes.
    EXPECT_NE(New.Out.find("3 buttons, 3 submenu items in 1 level, styled boxes"), std::string::npos)
        << New.Out;
    // The saved project starts with "ZL", and check below reports it as compressed.
    EXPECT_EQ(ReadFile(Project).substr(0, 2), "ZL");

    const TRun Check = RunCliTool({"check", Project.string()});
    ASSERT_EQ(Check.Code, 0) << Check.Err;
    EXPECT_NE(Check.Out.find("3 buttons"), std::string::npos) << Check.Out;
    EXPECT_NE(Check.Out.find("compressed"), std::string::npos) << Check.Out;

    const fs::path Png = Dir / "menu.png";
    const TRun Render = RunCliTool({"render", Project.string(), "--out", Png.string()});
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    const vrln::TBitmap32 Img = vrln::LoadPng(Png);
    ASSERT_GT(Img.Width(), 60);
    ASSERT_GT(Img.Height(), 10);
    // The bar's blue and the buttons' white both show on the canvas.
    bool Blue = false, White = false;
    // Every pixel is compared exactly, so antialiased edges do not count; the bar and the face
    // must each have at least one pure pixel.
    for (int32_t y = 0; y < Img.Height(); ++y)
        for (int32_t x = 0; x < Img.Width(); ++x) {
            Blue |= Img.Pixel(x, y) == 0xFF2050A0u;
            White |= Img.Pixel(x, y) == 0xFFFFFFFFu;
        }
    EXPECT_TRUE(Blue);
    EXPECT_TRUE(White);

    const TRun CheckTemplate = RunCliTool({"check", (Dir / "blue.cbc").string()});
    ASSERT_EQ(CheckTemplate.Code, 0) << CheckTemplate.Err;
    // check also accepts the .cbc template directly and reports the button spacing of 3 set in
    // .button-box.
    EXPECT_NE(CheckTemplate.Out.find("CSS template (plain text)"), std::string::npos) << CheckTemplate.Out;
    EXPECT_NE(CheckTemplate.Out.find("button spacing 3"), std::string::npos) << CheckTemplate.Out;
}

TEST_F(ProjectCommands, CheckTellsWhatThePublishedMenuWouldFailAndWhatRunsScript) {
    // The template's items have no padding: 13 px lines make items 14 px high, each told once.
    const fs::path Project = Dir / "menu.vrlp";
    ASSERT_EQ(RunCliTool({"new", "--template", (Dir / "blue.cbc").string(), "--out", Project.string()}).Code,
              0);
    const TRun Check = RunCliTool({"check", Project.string()});
    ASSERT_EQ(Check.Code, 0) << Check.Err;
    for (const char* item : {"Menu Item", "Another Menu Item", "Yet Another"}) {
        // Each finding starts on its own line, indented by two spaces, and names the item by its
        // path from the button; each of the three items must appear exactly once.
        const std::string line = std::string("\n  accessibility: item \"Products > ") + item + "\": target ";
        EXPECT_EQ(CountOf(Check.Out, line), 1u) << Check.Out;
    }
    // Three in total means no button or other item gets an accessibility line.
    EXPECT_EQ(CountOf(Check.Out, "\n  accessibility: "), 3u) << Check.Out;
    EXPECT_EQ(CountOf(Check.Out, "\n  script: "), 0u) << Check.Out;

    vrln::TMenuEditor ME;
    // The same template is built in the test process, then a javascript: link is put on Buttons[0]
    // and script markup in the caption of Buttons[2]; check numbers them from one, as button 1 and
    // button 3.
    ME.MakeSampleProjectFromCSSTempate((Dir / "blue.cbc").string(), 1.0);
    ME.Buttons[0].Link = "javascript:alert(1)";
    ME.Buttons[2].Caption = "<b onclick=\"alert(1)\">Support</b>";
    ASSERT_TRUE(ME.SaveToFile((Dir / "scripted.vrlp").string()));
    const TRun Scripted = RunCliTool({"check", (Dir / "scripted.vrlp").string()});
    ASSERT_EQ(Scripted.Code, 0) << Scripted.Err;
    EXPECT_NE(Scripted.Out.find("\n  script: button 1 \"Home\": link runs script: javascript:alert(1)\n"),
              std::string::npos)
        << Scripted.Out;
    EXPECT_NE(Scripted.Out.find("\n  script: button 3 \"Support\": caption markup holds script"),
              std::string::npos)
        << Scripted.Out;
    // Exactly two script findings: only the two planted ones, with nothing else flagged.
    EXPECT_EQ(CountOf(Scripted.Out, "\n  script: "), 2u) << Scripted.Out;
}

TEST_F(ProjectCommands, DamagedFilesGiveOneLineAndWriteNothing) {
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    std::string Deep;
    // 5000 nested submenu openings, never closed, make a very deep file that must still give one
    // line.
    for (int i = 0; i < 5000; ++i)
        Deep += "<Submenu><XMLSubmenu>";
    const TCase Cases[] = {
        {"truncated.vrlp", "ZL\x78\x9c\xcb\x48"},
        {"empty.vrlp", ""},
        {"wrongtags.vrlp", "<?xml version = \"1.0\"?><Something-else></Something-else>"},
        {"badnumber.vrlp",
         "<XMLProject-list><XMLProject><BackgroundColor>12x</BackgroundColor>\r\n</XMLProject>\r\n"
         "</XMLProject-list>"},
        {"deep.vrlp", "<XMLProject-list><XMLProject><Buttons><XMLButton>" + Deep},
    };
    for (const TCase& C : Cases) {
        const fs::path In = Dir / C.Name;
        WriteFile(In, C.Bytes);
        // Every damaged file must fail check with exactly one error line that starts with the
        // program's prefix.
        const TRun Check = RunCliTool({"check", In.string()});
        EXPECT_EQ(Check.Code, 1) << C.Name << ": " << Check.Out;
        EXPECT_EQ(Check.Err.rfind("voralune-cli: ", 0), 0u) << C.Name;
        EXPECT_EQ(std::count(Check.Err.begin(), Check.Err.end(), '\n'), 1) << C.Name << ": " << Check.Err;

        const fs::path Png = Dir / (std::string(C.Name) + ".png");
        // render must fail on the same file and leave no PNG behind.
        const TRun Render = RunCliTool({"render", In.string(), "--out", Png.string()});
        EXPECT_EQ(Render.Code, 1) << C.Name;
        EXPECT_FALSE(fs::exists(Png)) << C.Name;
    }
    // A path that does not exist gets its own message.
    const TRun Missing = RunCliTool({"check", (Dir / "nothing.vrlp").string()});
    EXPECT_EQ(Missing.Code, 1);
    EXPECT_NE(Missing.Err.find("no such file"), std::string::npos) << Missing.Err;
}

TEST_F(ProjectCommands, CheckReportsDesignSetsSubmenuDesignsAndDataFiles) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        int Code;
        const char* Expected; // in the output, or in the error for a failure
    };
    const TCase Cases[] = {
        {"set.cbn", DesignSet(2), 0, "button design set (Coo3Stuff): 2 designs"},
        {"cut.cbn", DesignSet(2).substr(0, 200), 1, "damaged button design set"},
        {"huge-length.cbn", DesignSet(1, 0x7FFFFFF0), 1, "damaged button design set"},
        {"unknown.cbn", "NotAStuff", 1, "unknown signature"},
        {"blue.cbs", "[Colors]\r\nMenuBackground=3366CC\r\n[Sizes]\r\nMenuBorder=3\r\n", 0,
         "border 3, padding 2, item border 1, item padding 3, background #3366CC"},
        {"product.dat", "; product\r\n[Main]\r\nName=Voralune\r\nVersion=1\r\n[Other]\r\nx\r\n", 0,
         "data file: 2 sections, 3 lines"},
        // A program or any other binary file is no kind check knows.
        {"ls",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                     20),
         1, "not a project, CSS template, design, data file or image"},
        {"blob.dat", std::string("[Main]\r\nName=\x01\x02\0\x03", 15), 1, "not a project"},
    };
    for (const TCase& C : Cases) {
        const fs::path In = Dir / C.Name;
        WriteFile(In, C.Bytes);
        const TRun R = RunCliTool({"check", In.string()});
        EXPECT_EQ(R.Code, C.Code) << C.Name << ": " << R.Out << R.Err;
        EXPECT_NE((C.Code == 0 ? R.Out : R.Err).find(C.Expected), std::string::npos)
            << C.Name << ": " << R.Out << R.Err;
        // A damaged set says once how many designs it read.
        EXPECT_LE(CountOf(R.Err, "after"), 1u) << R.Err;
    }
}

TEST_F(ProjectCommands, NewRefusesAMissingTemplateAndLeavesNoProject) {
    const fs::path Project = Dir / "never.vrlp";
    const TRun New =
        RunCliTool({"new", "--template", (Dir / "missing.cbc").string(), "--out", Project.string()});
    EXPECT_EQ(New.Code, 1);
    EXPECT_NE(New.Err.find("missing.cbc"), std::string::npos) << New.Err;
    EXPECT_FALSE(fs::exists(Project));
}

} // namespace
