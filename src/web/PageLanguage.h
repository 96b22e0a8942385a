// The language and writing direction of a published menu: the page's lang from the project's
// setting, and whether the menu reads right to left.
#pragma once

#include <string>

namespace vrln {

class TMenuEditor;

// The project's language tag when it is a well-formed BCP 47 tag (letters, digits and hyphens in
// subtags of 1 to 8), else "en".
std::string PageLanguage(const TMenuEditor& ME);

// A right-to-left menu: the project's language is written right to left, or the menu is
// right-aligned and most captions start in a right-to-left script (Hebrew, Arabic and the like).
bool IsRightToLeftMenu(const TMenuEditor& ME);

} // namespace vrln
