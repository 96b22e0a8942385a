// Finding the support files from the location of the running program (the window or the
// command-line tool), never from the current folder, so that a page exported anywhere gets the
// program's own files.
#include "base/SupportFolder.h"

#include "base/FileIO.h"

#include <system_error>

namespace vrln {

namespace fs = std::filesystem;

fs::path FindSupportFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw EFileError("cannot tell where the program is, so its support files cannot be found");
    const fs::path dir = program.parent_path();
    for (const fs::path& candidate : {dir / "support", dir / ".." / "share" / "voralune"})
        if (fs::is_regular_file(candidate / "script.js", ec)) return candidate.lexically_normal();
    throw EFileError("support files not found beside the program (" + (dir / "support").string() + ")");
}

} // namespace vrln
