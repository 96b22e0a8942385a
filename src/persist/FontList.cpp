// Reading font name lists.
#include "persist/FontList.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "base/TextCodec.h"

namespace vrln {

// The loop takes one line per pass; line breaks other than '\n' are left for TrimView to handle.
std::vector<std::string> ReadFontList(const std::filesystem::path& FileName) {
    std::vector<std::string> names;
    if (!FileExists(FileName)) return names;
    const std::string text = DecodeTextAs(ReadFileBytes(FileName, MaxFontListSize), teUtf8);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // When the last line has no newline, it runs to the end of the text and is still kept.
        if (end == std::string::npos) end = text.size();
        const std::string_view name = TrimView(std::string_view(text).substr(start, end - start));
        if (!name.empty()) names.emplace_back(name);
        // For text ending in '\n', start passes the size and ends the loop, so no extra empty
        // entry is added.
        start = end + 1;
    }
    return names;
}

} // namespace vrln
