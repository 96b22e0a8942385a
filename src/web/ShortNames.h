// Names of generated web files and of the menu's ids: the safe file-name part of a text and the
// project short name that prefixes every id, class and support file of one exported menu.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vrln {

class TMenuEditor;

// A short name that cannot be used as the prefix of ids, class names and file names.
class EInvalidShortName : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Longest short name accepted from a caller.
constexpr size_t MaxShortNameLength = 64;

// ASCII letters and digits in lower case, every run of other characters one "_" (not at the
// start), the middle cut out when longer than MaxLength: "Home Page!" -> "home_page_".
std::string SafeFileNamePart(std::string_view Text, int MaxLength);

// The short name derived from the project name: "mb" + its safe part (at most 20 characters), or
// "mbmcp" + that part when it has fewer than 3 characters. "Main Menu" -> "mbmain_menu".
std::string DeriveProjectShortName(const std::string& ProjectName);

// A short name is used unchanged inside ids, class names, selectors, script strings and file
// names, so a given one must be an ASCII letter followed by letters, digits, "_" or "-", at most
// MaxShortNameLength long.
bool IsValidShortName(std::string_view Name);

// Given when it is not empty (throws EInvalidShortName when it is not a valid short name),
// otherwise derived from the project's name.
std::string ResolveProjectShortName(const TMenuEditor& ME, const std::string& Given);

} // namespace vrln
