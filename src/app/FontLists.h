// The font names the window offers and the web fonts the export links: lists read from the data
// folder, one name a line, and the families installed on this machine.
#pragma once

#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace vrln::app {

// Names from a font list file, one a line, blank lines skipped; a missing file gives none.
std::vector<std::string> ReadFontList(const std::filesystem::path& FileName);
// "data/common_fonts.txt" beside the program, then every installed family not already listed.
QStringList FontFamiliesToOffer(const std::filesystem::path& SupportFolder);

} // namespace vrln::app
