// libFuzzer target: caption markup as a project file holds it, reduced to formatting for the web
// output. Whatever the caption, the result holds only allowed elements, no event handler, and every
// element it opens it closes in order, so it can never end the entry or the list around it.
#include "base/CaptionMarkup.h"
#include "web/MarkupText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vrln;
    const std::string_view caption(reinterpret_cast<const char*>(data), size);
    const std::string html = SafeCaptionMarkup(caption);
    std::vector<std::string> open;
    ScanCaptionMarkup(html, [&](const TCaptionToken& T) {
        if (T.Kind == TCaptionToken::ctComment) std::abort();
        if (T.Kind == TCaptionToken::ctStartTag) {
            for (const auto& attribute : T.Attributes)
                if (attribute.first.starts_with("on")) std::abort();
            if (T.Name == "a" || T.Name == "li" || T.Name == "ul" || T.Name == "script" || T.Name == "button")
                std::abort();
            if (!T.SelfClosing) open.push_back(T.Name);
        } else if (T.Kind == TCaptionToken::ctEndTag) {
            if (open.empty() || open.back() != T.Name) std::abort();
            open.pop_back();
        }
    });
    if (!open.empty()) std::abort();
    (void)CaptionDisplayText(caption);
    (void)AccessibleName(caption, "hint");
    return 0;
}
