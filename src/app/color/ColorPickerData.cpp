// Reading the colour picker's palettes and colour names.
#include "app/color/ColorPickerData.h"

#include "persist/DataFile.h"

#include <algorithm>
#include <memory>

namespace vrln::app {

namespace {

// Both branches return a file object, so the readers below dereference it without a null check; a
// failed open just yields sections with no lines.
std::unique_ptr<TMemDataFile> OpenDataFile(const std::filesystem::path& FileName) {
    try {
        return std::make_unique<TMemDataFile>(FileName);
    } catch (const std::exception&) {
        // An unreadable or oversized file is treated as a missing one.
        return std::make_unique<TMemDataFile>(std::filesystem::path());
    }
}

} // namespace

std::vector<std::string> ReadPaletteNames(const std::filesystem::path& FileName) {
    const auto file = OpenDataFile(FileName);
    std::vector<std::string> names;
    // Blank lines are skipped before the limit is tested, so they never use up a slot; only the
    // first MaxPaletteNames non-empty lines are kept and the rest are dropped.
    for (const std::string& line : file->ReadSectionValues("Palettes")) {
        if (line.empty()) continue;
        if (names.size() >= MaxPaletteNames) break;
        names.push_back(line);
    }
    return names;
}

TPaletteData ReadPalette(const std::filesystem::path& FileName, const std::string& Name) {
    const auto file = OpenDataFile(FileName);
    TPaletteData palette;
    // An empty Name returns before anything is read: no colours and the default 10 x 10 grid.
    if (Name.empty()) return palette;
    // The grid size is clamped, so "%cols=0" gives 1 column and "%cols=100" gives MaxPaletteSide
    // (64); a missing key gives 10.
    palette.Cols = std::clamp(file->ReadInteger(Name, "%cols", 10), 1, MaxPaletteSide);
    palette.Rows = std::clamp(file->ReadInteger(Name, "%rows", 10), 1, MaxPaletteSide);
    for (const std::string& line : file->ReadSectionValues(Name)) {
        // Any line holding '%' anywhere, not only "%cols" and "%rows", is treated as a setting and
        // skipped. Each kept line is stored whole as Code next to its parsed colour.
        if (line.find('%') != std::string::npos) continue;
        if (palette.Colors.size() >= MaxPaletteColors) break;
        palette.Colors.push_back({ColorCodeToColor(line), line});
    }
    return palette;
}

TColorNames ReadColorNames(const std::filesystem::path& FileName) {
    const auto file = OpenDataFile(FileName);
    TColorNames names;
    const auto read = [&](const char* Section, bool NameToColor) {
        for (const std::string& line : file->ReadSectionValues(Section)) {
            const size_t eq = line.find('=');
            // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c". A line
            // with no '=' or with an empty key is skipped, but an empty value is passed on.
            if (eq == std::string::npos || eq == 0) continue;
            const std::string_view key(line.data(), eq), value(line.data() + eq + 1, line.size() - eq - 1);
            if (NameToColor)
                names.AddNameToColor(key, value);
            else
                names.AddColorToName(key, value);
        }
    };
    // NameToColor is read before ColorToName, each section in file order.
    read("NameToColor", true);
    read("ColorToName", false);
    return names;
}

} // namespace vrln::app
