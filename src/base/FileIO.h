// Whole-file reading with a size cap, and replacing a file the user owns safely: the bytes go to
// a temporary file in the same folder that is renamed over the target only when complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrln {

// A file that is missing, unreadable, unwritable or larger than the reader accepts.
class EFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether anything (a file or a folder) exists at name; false also when that cannot be found out.
bool FileExists(const std::filesystem::path& name);

// All bytes of a regular file; refuses files larger than maxSize before reading them.
std::string ReadFileBytes(const std::filesystem::path& name, uint64_t maxSize);

// Writes bytes to a new temporary file beside name, flushes it to disk and renames it over name.
// On failure the temporary file is removed, name is left as it was and EFileError is thrown. A
// replaced file keeps its permission bits; a new one gets the usual 0666 less the umask.
void WriteFileReplacing(const std::filesystem::path& name, std::string_view bytes);

} // namespace vrln
