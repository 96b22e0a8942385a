// voralune-cli button-image and the image side of check: button states saved by extension with the
// project's background under them, image files described, and bad input answered with one line and
// no file written.
#include "CliTestSupport.h"
#include "base/ScratchFolder.h"
#include "cli/Cli.h"

#include "engine/MenuEditor.h"
#include "images/BmpFile.h"
#include "images/EditableImage.h"
#include "images/JpegFile.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace vrln;

using vrln::test::RunCliTool;
using vrln::test::TRun;

// The whole file is read as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// Contains scans all Width times Height pixels for an exact match, alpha included; both sides are
// widened to size_t before they are multiplied.
bool Contains(const TBitmap32& B, TColor32 C) {
    const size_t n = size_t(B.Width()) * size_t(B.Height());
    return std::find(B.Bits(), B.Bits() + n, C) != B.Bits() + n;
}

// White buttons with rounded corners, light blue when hovered.
const char* const Template =
    ".button-box {\r\nbackground-color: #2050A0;\r\npadding: 4px;\r\nbutton-spacing: 3px;\r\n}\r\n"
    ".button {\r\nbackground-color: #FFFFFF;\r\nborder-radius: 5px;\r\ncolor: #2050A0;\r\n"
    "font-family: Liberation Sans, sans-serif;\r\nfont-size: 10pt;\r\npadding: 6px;\r\n}\r\n"
    ".button-hot {\r\nbackground-color: #DDE8FF;\r\nborder-radius: 5px;\r\ncolor: #102040;\r\n"
    "font-family: Liberation Sans, sans-serif;\r\nfont-size: 10pt;\r\npadding: 6px;\r\n}\r\n";

// MakeProject sets this page colour on the project, and the BMP and JPEG checks expect it to show
// under the button's corners.
constexpr TColor32 ProjectBackground = 0xFF40C040;

class ImageCommands : public ::testing::Test {
  protected:
    // A three-button project on a green page.
    fs::path MakeProject() {
        // MakeProject writes the template, creates the project with the new command, then reopens
        // it with TMenuEditor only to set BackgroundColor and save it again.
        std::ofstream(Dir / "t.cbc", std::ios::binary) << Template;
        const fs::path Project = Dir / "menu.vrlp";
        const TRun New =
            RunCliTool({"new", "--template", (Dir / "t.cbc").string(), "--out", Project.string()});
        // EXPECT lets the test continue after a failed new, and OpenFromFile below then reports
        // the failure again with LastFileError.
        EXPECT_EQ(New.Code, 0) << New.Err;
        TMenuEditor ME;
        ME.ApplyNewProjectDefaults();
        EXPECT_TRUE(ME.OpenFromFile(Project.string(), 1.0)) << ME.LastFileError;
        ME.BackgroundColor = ProjectBackground;
        EXPECT_TRUE(ME.SaveToFile(Project.string())) << ME.LastFileError;
        return Project;
    }
    // FileCount counts files and folders directly in Dir, without recursing into subfolders.
    size_t FileCount() const {
        return size_t(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()));
    }
    // Scratch must stay declared before Dir, because Dir is initialised from Scratch.Path.
    vrln::test::TScratchFolder Scratch;
    fs::path Dir = Scratch.Path;
};

TEST_F(ImageCommands, ButtonStatesSavedByExtension) {
    const fs::path Project = MakeProject();
    // Save runs button-image for button 1 in the given state, writing to Name in Dir, where Name's
    // extension picks the format; it returns standard output for the "written" message.
    auto Save = [&](const std::string& State, const std::string& Name) {
        const TRun R = RunCliTool({"button-image", Project.string(), "--button", "1", "--state", State,
                                   "--out", (Dir / Name).string()});
        EXPECT_EQ(R.Code, 0) << R.Err;
        return R.Out;
    };

    EXPECT_NE(Save("normal", "normal.png").find("PNG image written"), std::string::npos);
    Save("over", "over.png");
    const TBitmap32 Normal = LoadPng(Dir / "normal.png"), Over = LoadPng(Dir / "over.png");
    // The image must be wider than 20 pixels so that the mid-width sample further down lands on
    // the face.
    ASSERT_GT(Normal.Width(), 20);
    // Each state shows its own face colour, and the PNG keeps the rounded corners transparent.
    EXPECT_TRUE(Contains(Normal, 0xFFFFFFFF));
    EXPECT_FALSE(Contains(Normal, 0xFFDDE8FF));
    EXPECT_TRUE(Contains(Over, 0xFFDDE8FF));
    // The top-left pixel lies outside the 5px rounded corner, so the PNG leaves it fully
    // transparent.
    EXPECT_EQ(AlphaComponent(Normal.Pixel(0, 0)), 0);

    // BMP and JPEG show the button over the project's background.
    EXPECT_NE(Save("normal", "normal.bmp").find("BMP image written"), std::string::npos);
    const TBitmap32 Bmp = LoadBmpFromMemory(ReadFile(Dir / "normal.bmp"));
    ASSERT_EQ(Bmp.Width(), Normal.Width());
    // The BMP puts the project background under the corner and must match it exactly; the white
    // sample at half width, two rows down, lies on the face.
    EXPECT_EQ(Bmp.Pixel(0, 0), ProjectBackground);
    EXPECT_EQ(Bmp.Pixel(Bmp.Width() / 2, 2), 0xFFFFFFFFu);

    EXPECT_NE(Save("down", "down.jpeg").find("JPEG image written"), std::string::npos);
    const TBitmap32 Jpeg = LoadJpeg(Dir / "down.jpeg");
    EXPECT_EQ(Jpeg.Width(), Normal.Width());
    // Lossy: the corner is the background within a few levels.
    const TColor32 c = Jpeg.Pixel(0, 0);
    // JPEG is lossy, so red and green are compared only within 4 levels of the background.
    EXPECT_NEAR(RedComponent(c), RedComponent(ProjectBackground), 4);
    EXPECT_NEAR(GreenComponent(c), GreenComponent(ProjectBackground), 4);

    Save("over", "over.gif");
    // GIF files begin with the signature "GIF8", so the prefix shows that the .gif extension chose
    // GIF output.
    EXPECT_EQ(ReadFile(Dir / "over.gif").rfind("GIF8", 0), 0u);
}

TEST_F(ImageCommands, BadButtonImageRequestsGiveOneLineAndNoFile) {
    const fs::path Project = MakeProject();
    const std::string Out = (Dir / "x.png").string();
    // Before is counted after MakeProject, so the template and project are already included; the
    // last check then shows that no image and no temporary file was added.
    const size_t Before = FileCount();
    const struct {
        std::vector<std::string> Args;
        const char* Reason;
    } Cases[] = {
        {{"button-image", Project.string(), "--button", "3", "--state", "normal", "--out", Out},
         "no button 3"},
        {{"button-image", Project.string(), "--button", "-1", "--state", "normal", "--out", Out}, "--button"},
        {{"button-image", Project.string(), "--state", "normal", "--out", Out}, "--button"},
        {{"button-image", Project.string(), "--button", "0", "--state", "hover", "--out", Out}, "--state"},
        {{"button-image", Project.string(), "--button", "0", "--state", "normal"}, "--out"},
        {{"button-image", (Dir / "none.vrlp").string(), "--button", "0", "--state", "normal", "--out", Out},
         "cannot open project"},
        {{"button-image", Project.string(), "--button", "0", "--state", "normal", "--out",
          (Dir / "no" / "x.jpg").string()},
         "cannot write"},
    };
    for (const auto& C : Cases) {
        const TRun R = RunCliTool(C.Args);
        EXPECT_EQ(R.Code, 1) << C.Reason;
        EXPECT_EQ(R.Err.rfind("voralune-cli: ", 0), 0u) << R.Err;
        EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
        EXPECT_NE(R.Err.find(C.Reason), std::string::npos) << R.Err;
    }
    EXPECT_EQ(FileCount(), Before) << "nothing written, no temporary file left";
}

TEST_F(ImageCommands, CheckDescribesImages) {
    // All seven by three pixels are opaque for opaque.png; then one pixel at alpha 0x80 makes
    // alpha.png report transparency.
    TBitmap32 B(7, 3);
    B.Clear(0xFF102030);
    SavePng(B, Dir / "opaque.png");
    B.SetPixel(1, 1, 0x80102030);
    SavePng(B, Dir / "alpha.png");
    // The JPEG is expected to report opaque even though it is saved from the bitmap with the
    // half-transparent pixel, and the upper-case extension still gives "JPEG image".
    SaveJpeg(B, Dir / "photo.JPG");
    std::ofstream(Dir / "pic.bmp", std::ios::binary) << EncodeBmp(B, false);
    // BMP bytes under a .dat name are still reported as a BMP, so check looks at the content here.
    std::ofstream(Dir / "misnamed.dat", std::ios::binary) << EncodeBmp(B, false);
    // A valid PNG cut to its first 40 bytes must be refused as unreadable.
    std::ofstream(Dir / "cut.png", std::ios::binary) << ReadFile(Dir / "opaque.png").substr(0, 40);
    // Text saved under a .gif name is reported as an unreadable GIF, not as a data file.
    std::ofstream(Dir / "text.gif", std::ios::binary) << "[Main]\r\nName=x\r\n";
    const std::string Icon = (Dir / "two.ico").string();
    // The convert tool at /usr/bin builds an icon holding a 32x32 and a 256x256 image; if it is
    // absent, the test stops here.
    ASSERT_EQ(std::system(
                  ("/usr/bin/convert \\( -size 32x32 xc:red \\) \\( -size 256x256 xc:blue \\) '" + Icon + "'")
                      .c_str()),
              0);
    // The first 30 bytes of that icon still show two images, but their directory is cut short,
    // which is what the expected error names.
    std::ofstream(Dir / "cut.ico", std::ios::binary) << ReadFile(Icon).substr(0, 30);

    TEditableImage Anim;
    for (int32_t i = 0; i < 2; ++i) {
        TBitmap32 F(5, 4);
        F.Clear(i ? 0xFFFF0000 : 0xFF0000FF);
        Anim.AddFrame32(F);
    }
    // Delays of 100 and 250 with Looping on and RepeatCount 0 must be described as "delays 100,
    // 250 ms, loops endlessly".
    Anim.Frames[0].AnimateInterval = 100;
    Anim.Frames[1].AnimateInterval = 250;
    Anim.Looping = true;
    Anim.RepeatCount = 0;
    Anim.SaveToFile(Dir / "anim.gif");

    const struct {
        const char* Name;
        int Code;
        const char* Expected;
    } Cases[] = {
        {"opaque.png", 0, "PNG image: 7x3, 1 frame, opaque"},
        {"alpha.png", 0, "PNG image: 7x3, 1 frame, with transparency"},
        {"photo.JPG", 0, "JPEG image: 7x3, 1 frame, opaque"},
        {"pic.bmp", 0, "BMP image: 7x3, 1 frame, opaque"},
        {"misnamed.dat", 0, "BMP image: 7x3"},
        {"anim.gif", 0, "GIF image: 5x4, 2 frames, delays 100, 250 ms, loops endlessly"},
        {"cut.png", 1, "not a readable PNG image"},
        {"text.gif", 1, "not a readable GIF image"},
        {"two.ico", 0, "icon file: 2 images: 32x32 32-bit, 256x256 32-bit PNG"},
        {"cut.ico", 1, "not a readable icon file: directory of 2 images cut short"},
    };
    for (const auto& C : Cases) {
        const TRun R = RunCliTool({"check", (Dir / C.Name).string()});
        EXPECT_EQ(R.Code, C.Code) << C.Name << ": " << R.Out << R.Err;
        // For a success the text is looked for in standard output, and for a failure in standard
        // error.
        EXPECT_NE((C.Code == 0 ? R.Out : R.Err).find(C.Expected), std::string::npos)
            << C.Name << ": " << R.Out << R.Err;
        // Only failures must fit on a single line; successful descriptions may span several.
        if (C.Code == 1) {
            EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
        }
    }
}

} // namespace
