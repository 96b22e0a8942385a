// The font names the window offers and the web fonts the export links: lists read from the data
// folder, one name a line, and the families installed on this machine.
#pragma once

#include <QStringList>

#include <filesystem>

namespace vrln::app {

// "data/common_fonts.txt" beside the program, then every installed family not already listed; an
// unreadable list counts as empty.
QStringList FontFamiliesToOffer(const std::filesystem::path& SupportFolder);

} // namespace vrln::app
