// Where the running program finds its support files (script.js, styles.css, data/, templates/):
// shared by the window and the command-line tool.
#pragma once

#include <filesystem>

namespace vrln {

// "support" beside the program (as the build leaves it), else "../share/voralune" from the
// program's folder (as it is installed). Throws EFileError when neither holds script.js.
std::filesystem::path FindSupportFolder();

} // namespace vrln
