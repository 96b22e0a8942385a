// Where the running program finds its support files (script.js, styles.css, data/, templates/).
#pragma once

#include <filesystem>

namespace vrln::cli {

// "support" beside the program (as the build leaves it), else "../share/voralune" from the
// program's folder (as it is installed). Throws ECliError when neither holds script.js.
std::filesystem::path FindSupportFolder();

} // namespace vrln::cli
