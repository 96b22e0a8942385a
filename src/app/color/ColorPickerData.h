// The colour picker's support files: the palettes of "colors.ini" and the colour names of
// "data/colors.ini". Both are read, never written; a missing or unreadable file reads as empty.
#pragma once

#include "render/ColorPickerMath.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vrln::app {

// One palette cell: its colour and the line it was read from.
struct TColorData {
    TColor Color = clNone;
    std::string Code;
};
using TColorDataArray = std::vector<TColorData>;

// A palette's colours and the grid that shows them.
struct TPaletteData {
    TColorDataArray Colors;
    int32_t Cols = 10;
    int32_t Rows = 10;
};

// Limits that keep a hostile palette file from asking for absurd grids or lists.
constexpr int32_t MaxPaletteSide = 64;
constexpr size_t MaxPaletteColors = 4096;
constexpr size_t MaxPaletteNames = 256;

// The palette names of section "Palettes", one a line.
std::vector<std::string> ReadPaletteNames(const std::filesystem::path& FileName);
// The palette of section Name: every line without "%" a colour, "%cols" and "%rows" the grid
// (10 each when missing, limited to 1..MaxPaletteSide).
TPaletteData ReadPalette(const std::filesystem::path& FileName, const std::string& Name);
// The names file's sections "NameToColor" (name=code) and "ColorToName" (RRGGBB=name).
TColorNames ReadColorNames(const std::filesystem::path& FileName);

} // namespace vrln::app
