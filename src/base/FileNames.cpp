// File-name checks and identifiers.
#include "base/FileNames.h"

#include <algorithm>

namespace vrln {

bool HasInvalidFileNameChars(std::string_view text) {
    return text.find_first_of("\\/:*?\"<>|") != std::string_view::npos;
}

std::string MakeIdentifier(std::string_view text, int maxLength) {
    std::string result;
    result.reserve(text.size());
    bool inRun = false;
    for (char ch : text) {
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        const bool digit = ch >= '0' && ch <= '9';
        if (letter || digit) {
            if (inRun && !result.empty()) result += '_';
            inRun = false;
            result += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        } else {
            inRun = true;
        }
    }
    if (inRun && !result.empty()) result += '_';
    // The runs above already leave no "__"; the loop stays as the final guarantee.
    for (size_t p; (p = result.find("__")) != std::string::npos;)
        result.erase(p, 1);

    const size_t limit = static_cast<size_t>(std::max(maxLength, 0));
    if (result.size() > limit) {
        const size_t length = result.size();
        const size_t excess = length - limit;
        // 1-based start (length div 2) - (excess div 2); when the excess is almost the whole
        // text that start falls before the first character, and the cut then begins there.
        const size_t half = length / 2;
        const size_t start = half > excess / 2 ? half - excess / 2 - 1 : 0;
        result.erase(start, excess);
    }
    return result;
}

} // namespace vrln
