// voralune-cli new, render and check: a template becomes a project, the project is drawn and
// checked, and damaged files give one clear line without touching anything.
#include "cli/Cli.h"

#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct TRun {
    int Code;
    std::string Out, Err;
};

TRun RunCliTool(const std::vector<std::string>& args) {
    std::ostringstream o, e;
    const int code = vrln::cli::RunCli(args, o, e);
    return {code, o.str(), e.str()};
}

void WriteFile(const fs::path& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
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
    void SetUp() override {
        Dir = fs::temp_directory_path() / ("vrln_project_cli_" + std::to_string(::getpid()));
        fs::create_directories(Dir);
        WriteFile(Dir / "blue.cbc", BlueTemplate);
    }
    void TearDown() override { fs::remove_all(Dir); }
    fs::path Dir;
};

TEST_F(ProjectCommands, NewRenderAndCheckATemplateProject) {
    const fs::path Project = Dir / "menu.vrlp";
    const TRun New = RunCliTool({"new", "--template", (Dir / "blue.cbc").string(), "--out", Project.string()});
    ASSERT_EQ(New.Code, 0) << New.Err;
    EXPECT_NE(New.Out.find("3 buttons, 3 submenu items in 1 level, styled boxes"), std::string::npos) << New.Out;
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
    for (int32_t y = 0; y < Img.Height(); ++y)
        for (int32_t x = 0; x < Img.Width(); ++x) {
            Blue |= Img.Pixel(x, y) == 0xFF2050A0u;
            White |= Img.Pixel(x, y) == 0xFFFFFFFFu;
        }
    EXPECT_TRUE(Blue);
    EXPECT_TRUE(White);

    const TRun CheckTemplate = RunCliTool({"check", (Dir / "blue.cbc").string()});
    ASSERT_EQ(CheckTemplate.Code, 0) << CheckTemplate.Err;
    EXPECT_NE(CheckTemplate.Out.find("CSS template (plain text)"), std::string::npos) << CheckTemplate.Out;
    EXPECT_NE(CheckTemplate.Out.find("button spacing 3"), std::string::npos) << CheckTemplate.Out;
}

TEST_F(ProjectCommands, DamagedFilesGiveOneLineAndWriteNothing) {
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    std::string Deep;
    for (int i = 0; i < 5000; ++i) Deep += "<Submenu><XMLSubmenu>";
    const TCase Cases[] = {
        {"truncated.vrlp", "ZL\x78\x9c\xcb\x48"},
        {"empty.vrlp", ""},
        {"wrongtags.vrlp", "<?xml version = \"1.0\"?><Something-else></Something-else>"},
        {"badnumber.vrlp", "<XMLProject-list><XMLProject><BackgroundColor>12x</BackgroundColor>\r\n</XMLProject>\r\n"
                           "</XMLProject-list>"},
        {"deep.vrlp", "<XMLProject-list><XMLProject><Buttons><XMLButton>" + Deep},
    };
    for (const TCase& C : Cases) {
        const fs::path In = Dir / C.Name;
        WriteFile(In, C.Bytes);
        const TRun Check = RunCliTool({"check", In.string()});
        EXPECT_EQ(Check.Code, 1) << C.Name << ": " << Check.Out;
        EXPECT_EQ(Check.Err.rfind("voralune-cli: ", 0), 0u) << C.Name;
        EXPECT_EQ(std::count(Check.Err.begin(), Check.Err.end(), '\n'), 1) << C.Name << ": " << Check.Err;

        const fs::path Png = Dir / (std::string(C.Name) + ".png");
        const TRun Render = RunCliTool({"render", In.string(), "--out", Png.string()});
        EXPECT_EQ(Render.Code, 1) << C.Name;
        EXPECT_FALSE(fs::exists(Png)) << C.Name;
    }
    const TRun Missing = RunCliTool({"check", (Dir / "nothing.vrlp").string()});
    EXPECT_EQ(Missing.Code, 1);
    EXPECT_NE(Missing.Err.find("no such file"), std::string::npos) << Missing.Err;
}

TEST_F(ProjectCommands, NewRefusesAMissingTemplateAndLeavesNoProject) {
    const fs::path Project = Dir / "never.vrlp";
    const TRun New = RunCliTool({"new", "--template", (Dir / "missing.cbc").string(), "--out", Project.string()});
    EXPECT_EQ(New.Code, 1);
    EXPECT_NE(New.Err.find("missing.cbc"), std::string::npos) << New.Err;
    EXPECT_FALSE(fs::exists(Project));
}

} // namespace
