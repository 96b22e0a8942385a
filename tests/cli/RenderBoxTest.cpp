// voralune-cli render-box: the rendered canvas, the printed CSS, and the one-line errors.
#include "CliTestSupport.h"
#include "base/ScratchFolder.h"
#include "cli/Cli.h"

#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using vrln::test::RunCliTool;
using vrln::test::TRun;

// Each test gets its own scratch folder. Scratch is declared before Dir, so it is already built
// when Dir copies its path, because members are initialized in declaration order.
class RenderBox : public ::testing::Test {
  protected:
    vrln::test::TScratchFolder Scratch;
    fs::path Dir = Scratch.Path;
};

TEST_F(RenderBox, RendersTheBoxOnWhiteAtTheMarginAndPrintsItsCss) {
    const fs::path out = Dir / "box.png";
    // The canvas is the box size plus the margin on every side: 30 + 2 * 5 = 40 wide and 10 + 2 *
    // 5 = 20 high.
    const TRun r = RunCliTool({"render-box", "--css",
                               "background-color: #FF0000; border-width: 2px; border-color: #0000FF",
                               "--size", "30x10", "--margin", "5", "--out", out.string()});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The CSS is echoed one declaration per line, each ending in a semicolon and CRLF.
    EXPECT_NE(r.Out.find("border-width: 2px;\r\n"), std::string::npos);
    EXPECT_NE(r.Out.find("background-color: #FF0000;\r\n"), std::string::npos);
    const vrln::TBitmap32 img = vrln::LoadPng(out);
    ASSERT_EQ(img.Width(), 40);
    ASSERT_EQ(img.Height(), 20);
    // Pixels are compared as ARGB words: #0000FF reads as 0xFF0000FF and #FF0000 as 0xFFFF0000.
    EXPECT_EQ(img.Pixel(4, 4), 0xFFFFFFFFu);   // margin
    EXPECT_EQ(img.Pixel(5, 5), 0xFF0000FFu);   // border at (M, M)
    // The 2 px border covers x and y 5 and 6, so (7, 7) is the first background pixel.
    EXPECT_EQ(img.Pixel(7, 7), 0xFFFF0000u);   // background inside the border
    // The box covers x 5 .. 34 (5 + 30 - 1) and y 5 .. 14 (5 + 10 - 1).
    EXPECT_EQ(img.Pixel(34, 14), 0xFF0000FFu); // bottom-right border pixel
}

TEST_F(RenderBox, ReadsCssFromAFileAndDefaultsTheMargin) {
    const fs::path css = Dir / "box.css", out = Dir / "box.png";
    // With the "@" prefix, --css names a file to read instead of holding the CSS text.
    std::ofstream(css) << "border-radius: 4px; background-color: #00FF00;";
    const TRun r =
        RunCliTool({"render-box", "--css", "@" + css.string(), "--size", "12x12", "--out", out.string()});
    ASSERT_EQ(r.Code, 0) << r.Err;
    const vrln::TBitmap32 img = vrln::LoadPng(out);
    // 12 + 2 * 20 = 52, so the default margin is 20.
    EXPECT_EQ(img.Width(), 52);
    // 26 = 20 + 6 is the box's centre. (20, 20) is its top-left corner, outside the 4 px radius.
    EXPECT_EQ(img.Pixel(26, 26), 0xFF00FF00u);
    EXPECT_EQ(img.Pixel(20, 20), 0xFFFFFFFFu); // the rounded corner shows the white canvas
}

TEST_F(RenderBox, BadCssIsReadByTheUsualRulesAndNeverFails) {
    // Unbalanced braces, junk values, overflowing numbers and a 20000-brace prefix must all still
    // yield a rendered image.
    const std::string hostile[] = {
        "",
        ":",
        ";;;;",
        "}",
        "{",
        "border-width: banana",
        "background-color: red",
        "box-shadow: 99999999999px 1px",
        "border-radius: / / /",
        "background: linear-gradient(top, , ,)",
        std::string(20000, '{') + "x: y",
        "padding: -2147483648px",
        "box-shadow: 0 0 100000px 100000px #000000",
    };
    for (const std::string& css : hostile) {
        const TRun r =
            RunCliTool({"render-box", "--css", css, "--size", "20x10", "--out", (Dir / "h.png").string()});
        // Only the first 40 characters are printed, so the 20000-brace case keeps its failure
        // message short.
        EXPECT_EQ(r.Code, 0) << css.substr(0, 40) << ": " << r.Err;
    }
}

TEST_F(RenderBox, BadArgumentsGiveOneLineAndNoFile) {
    const fs::path out = Dir / "never.png";
    // In order: a missing CSS file, a size without "x", zero, negative and oversized sizes, a
    // non-numeric margin, no --out, no --css, an unknown option, and an output folder that does
    // not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"render-box", "--css", "@" + (Dir / "missing.css").string(), "--size", "10x10", "--out",
         out.string()},
        {"render-box", "--css", "x: y", "--size", "10", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "0x10", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "10x-3", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "99999x10", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "10x10", "--margin", "lots", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "10x10"},
        {"render-box", "--size", "10x10", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "10x10", "--bogus", "1", "--out", out.string()},
        {"render-box", "--css", "x: y", "--size", "10x10", "--out",
         (Dir / "no" / "such" / "dir.png").string()},
    };
    for (const auto& args : cases) {
        const TRun r = RunCliTool(args);
        // args[2] only labels the failing case.
        EXPECT_EQ(r.Code, 1) << args[2];
        EXPECT_EQ(r.Err.rfind("voralune-cli: ", 0), 0u) << r.Err;
        // The only newline must be the last character. An empty Err would pass this check, since
        // npos equals size() - 1 there, but the prefix check above already fails it.
        EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;
        EXPECT_TRUE(r.Out.empty());
    }
    EXPECT_FALSE(fs::exists(out));
    // No case may leave any file behind, not even a partial one.
    EXPECT_TRUE(fs::is_empty(Dir));
}

} // namespace
