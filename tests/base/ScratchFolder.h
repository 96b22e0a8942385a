// A fresh private folder under /tmp for the files a test writes, removed with everything in it when
// the test ends. Every test program uses this one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vrln::test {

class TScratchFolder {
  public:
    TScratchFolder() {
        char name[] = "/tmp/vrln_test_XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("cannot create a scratch folder");
        Path = name;
    }
    ~TScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    // The folder with a trailing separator, as the markup pass takes it.
    std::string Folder() const { return Path.string() + "/"; }
    std::filesystem::path Path;
};

} // namespace vrln::test
