// The support files are looked for beside the running program, never in the current folder.
#include "base/SupportFolder.h"

#include "base/FileIO.h"

#include "base/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vrln {
namespace {

TEST(SupportFolder, TheCurrentFolderIsNeverUsed) {
    // The test program has no support files beside it; a current folder that has them must not
    // stand in for them.
    test::TScratchFolder scratch;
    std::filesystem::create_directories(scratch.Path / "support");
    std::ofstream(scratch.Path / "support" / "script.js") << "// script";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.Path);
    std::string message;
    try {
        FindSupportFolder();
    } catch (const EFileError& e) {
        message = e.what();
    }
    std::filesystem::current_path(previous);
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(message, "support files not found beside the program (" +
                           (program.parent_path() / "support").string() + ")");
}

} // namespace
} // namespace vrln
