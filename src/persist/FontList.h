// Font name lists among the support files ("data/google_fonts.txt", "data/common_fonts.txt"):
// one name a line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vrln {

// Largest font list ReadFontList accepts; the lists we ship are a few kilobytes.
constexpr uint64_t MaxFontListSize = 1024 * 1024;

// The names of a UTF-8 font list in file order, each trimmed, blank lines skipped, ill-formed
// UTF-8 replaced. A missing file gives none; an unreadable one or one larger than MaxFontListSize throws
// EFileError.
std::vector<std::string> ReadFontList(const std::filesystem::path& FileName);

} // namespace vrln
