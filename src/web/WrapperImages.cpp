// Gradient strips of the menu bar.
#include "web/WrapperImages.h"

#include "base/FileIO.h"
#include "engine/MenuEditor.h"
#include "images/ImageFiles.h"

#include <algorithm>
#include <filesystem>

namespace vrln {

namespace {

// Most numbered names tried before giving up: a folder does not hold that many old strips.
constexpr int32_t MaxNameSuffix = 100000;

} // namespace

bool HasQualifyingGradient(const TFillSettings& Fill) {
    return Fill.FillStyle == fsVertical && !Fill.FillColors.empty() &&
           std::any_of(Fill.FillColors.begin(), Fill.FillColors.end(), [](TColor32 c) { return c != 0; });
}

std::string WriteWrapperBackgroundImage(TMenuEditor& ME, const TCSSBlockStyle& Box,
                                        const std::string& BaseName, const std::string& OutputFolder,
                                        bool EditMode) {
    // Qualification is checked before EditMode, so in edit mode a box without a qualifying
    // gradient still gets "" and only a qualifying one gets "none".
    if (!HasQualifyingGradient(Box.BackgroundFill())) return "";
    if (EditMode) return "none";
    // The strip covers only the part inside the borders: a box 40 high with top and bottom borders
    // of 2 and 3 gives a strip 35 pixels high.
    const int32_t height = Box.Height() - Box.BorderTopWidth() - Box.BorderBottomWidth();
    if (height < 1) return "";
    TBitmap32 strip(1, height);
    // Composited with alpha: over the transparent start a plain blend would keep every pixel
    // transparent when the box has no background colour of its own.
    strip.CombineMode = cmMerge;
    Box.GenerateBackgroundPattern(strip, 1, height);

    std::string name;
    // Tries the bare name first, then numbered ones; if wrapper_bg.png and wrapper_bg1.png exist,
    // wrapper_bg2.png is chosen, so an existing file is never overwritten.
    for (int32_t n = 0; n <= MaxNameSuffix; ++n) {
        const std::string candidate = BaseName + "_bg" + (n == 0 ? "" : std::to_string(n)) + ".png";
        if (!FileExists(std::filesystem::path(OutputFolder) / candidate)) {
            name = candidate;
            break;
        }
    }
    // The name stays empty only when all 100001 candidate names already exist.
    if (name.empty()) throw EFileError("no free file name for " + BaseName + "_bg.png in " + OutputFolder);
    const std::filesystem::path full = std::filesystem::path(OutputFolder) / name;
    SavePngFile(full, strip);
    // The caller gets the bare name, while the full path is recorded in ME.GeneratedFiles.
    ME.GeneratedFiles.push_back(full.string());
    return name;
}

void WriteWrapperBackgroundImages(TMenuEditor& ME, const std::string& OutputFolder, bool EditMode,
                                  std::string& WrapperUrl, std::string& SimpleUrl) {
    // Both outputs are cleared first, so every early return leaves both of them "".
    WrapperUrl.clear();
    SimpleUrl.clear();
    if (!ME.WrapperElement) return;
    const TCSSBlockStyle& wrapper = *ME.WrapperElement;
    WrapperUrl = WriteWrapperBackgroundImage(ME, wrapper, "wrapper", OutputFolder, EditMode);
    // This check guards front() and back() below, which need a non-empty colour list.
    if (!HasQualifyingGradient(wrapper.BackgroundFill())) return;
    TCSSBlockStyle simple;
    simple.CopyProperties(wrapper);
    simple.SetSizingMode(bsmFixed);
    simple.SetFixedSize(wrapper.Width(), wrapper.Height());
    const std::vector<TColor32>& colours = wrapper.BackgroundFill().FillColors;
    // For colours A, B, C the simplification is a two-colour fill from A to C.
    simple.SetLinearFill(true, colours.front(), colours.back());
    SimpleUrl = WriteWrapperBackgroundImage(ME, simple, "wrapper_simple", OutputFolder, EditMode);
}

} // namespace vrln
