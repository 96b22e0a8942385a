// voralune-cli render-box: renders CSS declarations as a styled box on white and prints the box's CSS.
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"

#include "base/FileIO.h"
#include "render/CSSBlockStyle.h"
#include "render/CssReader.h"
#include "render/PngFile.h"
#include "render/TextBlock.h"

#include <ostream>

namespace vrln::cli {

namespace {

// Limits each side to 4096, so with the largest margin the canvas is at most 4096 + 2 x 1024 =
// 6144 pixels wide.
constexpr int32_t MaxBoxSide = 4096;
constexpr int32_t MaxMargin = 1024;
// 4 << 20 is 4194304 bytes, the most a CSS file may hold.
constexpr uint64_t MaxCssFileBytes = 4u << 20;

std::string ReadCssArgument(const std::string& value) {
    // Only a leading '@' marks a file: "@box.css" reads box.css. An empty value or plain
    // declarations are returned unchanged.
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
    // A bare list such as "color: red" is wrapped as "box {color: red}" so the style sheet parser
    // accepts it.
    if (css.find('{') == std::string::npos)
        ParseCSS("box {" + css + "}", selectors);
    else
        ParseCSS(css, selectors);
    // Only the first block's rules are kept; later blocks are ignored, and a sheet with no block
    // gives no rules.
    return selectors.empty() ? TCSSRules{} : selectors.front().Rules;
}

enum class TTextAlign { Left, Center, Right };

// The caption's alignment from a `text-align` declaration; left when there is none.
TTextAlign TextAlignOf(const TCSSRules& rules) {
    TTextAlign align = TTextAlign::Left;
    // Each text-align declaration overrides the one before, so the last valid one wins. An
    // unrecognised value throws even if a valid one follows it.
    for (const TCSSRule& r : rules) {
        if (r.CSSProperty != "text-align") continue;
        if (r.Value == "center")
            align = TTextAlign::Center;
        else if (r.Value == "right")
            align = TTextAlign::Right;
        else if (r.Value == "left")
            align = TTextAlign::Left;
        else
            throw ECliError("unknown text-align '" + r.Value + "' (left, center or right)");
    }
    return align;
}

} // namespace

void RenderBoxCommand(const std::vector<std::string>& args, std::ostream& out) {
    const TCliArgs a(args,
                     {"--css", "--size", "--text", "--font-family", "--font-size", "--margin", "--out"});
    if (!a.Positionals().empty())
        throw ECliError("render-box takes no argument '" + a.Positionals().front() + "'");
    const std::string css = ReadCssArgument(a.Get("--css"));
    int32_t width = 0, height = 0;
    if (!ParseSize(a.Get("--size"), MaxBoxSide, width, height))
        throw ECliError("bad --size '" + a.Get("--size") + "' (WxH, each from 1 to " +
                        std::to_string(MaxBoxSide) + ")");
    const int32_t margin = a.GetInt("--margin", 20, 0, MaxMargin);
    const std::string outPath = a.Get("--out");

    TCSSBlockStyle box;
    TFont font;
    std::string fontNameList;
    const TCSSRules rules = ParseDeclarations(css);
    // Fills font and fontNameList from the rules. The --font-family flag below then overrides
    // both.
    box.ImportCSSRules(rules, &font, fontNameList, 1.0);
    const TTextAlign align = TextAlignOf(rules);
    if (a.Has("--font-family")) {
        fontNameList = a.Get("--font-family");
        font.Name = ResolveFontFamily(fontNameList);
    }
    // The fallback is the size taken from the CSS, and it is not range-checked. An explicit
    // --font-size must be between 1 and 500.
    font.Size = a.GetInt("--font-size", font.Size, 1, 500);
    box.SetFixedSize(width, height);
    const bool withText = a.Has("--text");
    if (withText) {
        // Lines are aligned in the content box as the browser aligns them: centred lines around its
        // middle, right-aligned ones against its right edge.
        const std::string text = a.Get("--text");
        // Alignment is measured against the content box, not the full box with its padding and
        // borders.
        const int32_t contentWidth = box.InnerContentSize().Right - box.InnerContentSize().Left;
        int32_t x = 0;
        if (align != TTextAlign::Left) {
            // A 1x1 bitmap is enough because it only carries the font for measuring the text
            // block.
            TBitmap32 measure(1, 1);
            measure.Font = font;
            const int32_t blockWidth = MeasureTextBlock(measure, text).Right;
            // For a 200-pixel content box and an 80-pixel block, centring gives x = (200 - 80) / 2
            // = 60, and right alignment gives x = 200, the right edge.
            x = align == TTextAlign::Center ? (contentWidth - blockWidth) / 2 : contentWidth;
        }
        box.SetText(text, font, x, 0, align == TTextAlign::Center, align == TTextAlign::Right, true, false);
    }

    // The margin goes on both sides: a 200x100 box with margin 20 gives a 240x140 canvas.
    TBitmap32 canvas(width + 2 * margin, height + 2 * margin);
    canvas.Clear(clWhite32);
    box.Draw(canvas, nullptr, margin, margin);
    try {
        SavePng(canvas, outPath);
    } catch (const std::exception& e) {
        throw ECliError("cannot write '" + outPath + "': " + e.what());
    }
    // The font is exported only when there is a caption, so a box without text prints no font
    // properties.
    out << box.ExportCSSProperties(withText ? &font : nullptr, fontNameList);
    // Left is the default, so only centre and right are printed, with the same "\r\n" line ending
    // as the exported properties.
    if (withText && align != TTextAlign::Left)
        out << "text-align: " << (align == TTextAlign::Center ? "center" : "right") << ";\r\n";
}

} // namespace vrln::cli
