// voralune-cli render-box: renders CSS declarations as a styled box on white and prints the box's CSS.
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"

#include "render/CSSBlockStyle.h"
#include "render/CssReader.h"
#include "base/FileIO.h"
#include "render/PngFile.h"

#include <ostream>

namespace vrln::cli {

namespace {

constexpr int32_t MaxBoxSide = 4096;
constexpr int32_t MaxMargin = 1024;
constexpr uint64_t MaxCssFileBytes = 4u << 20;

std::string ReadCssArgument(const std::string& value) {
    if (value.empty() || value[0] != '@') return value;
    const std::string path = value.substr(1);
    try {
        return ReadFileBytes(path, MaxCssFileBytes);
    } catch (const std::exception& e) {
        throw ECliError("cannot read CSS file '" + path + "': " + e.what());
    }
}

// The declarations as rules: a bare declaration list, or the first block of a full style sheet.
TCSSRules ParseDeclarations(const std::string& css) {
    TCSSSelectors selectors;
    if (css.find('{') == std::string::npos)
        ParseCSS("box {" + css + "}", selectors);
    else
        ParseCSS(css, selectors);
    return selectors.empty() ? TCSSRules{} : selectors.front().Rules;
}

} // namespace

void RenderBoxCommand(const std::vector<std::string>& args, std::ostream& out) {
    const TCliArgs a(args, {"--css", "--size", "--text", "--font-family", "--font-size", "--margin", "--out"});
    if (!a.Positionals().empty()) throw ECliError("render-box takes no argument '" + a.Positionals().front() + "'");
    const std::string css = ReadCssArgument(a.Get("--css"));
    int32_t width = 0, height = 0;
    if (!ParseSize(a.Get("--size"), MaxBoxSide, width, height))
        throw ECliError("bad --size '" + a.Get("--size") + "' (WxH, each from 1 to " + std::to_string(MaxBoxSide) + ")");
    const int32_t margin = a.GetInt("--margin", 20, 0, MaxMargin);
    const std::string outPath = a.Get("--out");

    TCSSBlockStyle box;
    TFont font;
    std::string fontNameList;
    box.ImportCSSRules(ParseDeclarations(css), &font, fontNameList, 1.0);
    if (a.Has("--font-family")) {
        fontNameList = a.Get("--font-family");
        font.Name = ResolveFontFamily(fontNameList);
    }
    font.Size = a.GetInt("--font-size", font.Size, 1, 500);
    box.SetFixedSize(width, height);
    const bool withText = a.Has("--text");
    if (withText) box.SetText(a.Get("--text"), font, 0, 0, false, false, true, false);

    TBitmap32 canvas(width + 2 * margin, height + 2 * margin);
    canvas.Clear(clWhite32);
    box.Draw(canvas, nullptr, margin, margin);
    try {
        SavePng(canvas, outPath);
    } catch (const std::exception& e) {
        throw ECliError("cannot write '" + outPath + "': " + e.what());
    }
    out << box.ExportCSSProperties(withText ? &font : nullptr, fontNameList);
}

} // namespace vrln::cli
