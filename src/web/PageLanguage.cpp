// The language and writing direction of a published menu.
#include "web/PageLanguage.h"

#include "base/AsciiText.h"
#include "base/CaptionMarkup.h"
#include "base/Utf16.h"
#include "engine/MenuEditor.h"

#include <array>

namespace vrln {

namespace {

bool IsLanguageTag(std::string_view Tag) {
    if (Tag.empty() || Tag.size() > 64) return false;
    size_t run = 0;
    for (size_t k = 0; k <= Tag.size(); ++k) {
        const char c = k < Tag.size() ? Tag[k] : '-';
        if (c == '-') {
            if (run == 0 || run > 8) return false;
            run = 0;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (k > 0 && c >= '0' && c <= '9')) {
            ++run;
        } else {
            return false;
        }
    }
    // The first subtag names the language: letters only.
    for (char c : Tag.substr(0, Tag.find('-')))
        if (c >= '0' && c <= '9') return false;
    return true;
}

// +1 for a character of a left-to-right script, -1 for one of a right-to-left script, 0 for
// digits, punctuation, spaces and symbols.
int Direction(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return 1;
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return -1;
    if ((c >= 0x00C0 && c <= 0x058F && c != 0x00D7 && c != 0x00F7) || (c >= 0x0900 && c <= 0x1FFF) ||
        (c >= 0x3040 && c <= 0xD7FF))
        return 1;
    return 0;
}

// The direction of the first character of the caption's text that has one.
int CaptionDirection(const std::string& Caption) {
    const std::string text = CaptionDisplayText(Caption);
    for (size_t at = 0; at < text.size();) {
        const int d = Direction(DecodeUtf8Char(text, at));
        if (d != 0) return d;
    }
    return 0;
}

} // namespace

std::string PageLanguage(const TMenuEditor& ME) {
    return IsLanguageTag(ME.Lang) ? ME.Lang : "en";
}

bool IsRightToLeftMenu(const TMenuEditor& ME) {
    static constexpr std::array<std::string_view, 10> RightToLeft = {"ar", "he", "fa", "ur", "yi",
                                                                     "ps", "sd", "ug", "dv", "ckb"};
    const std::string lang = LowerAscii(PageLanguage(ME));
    const std::string primary = lang.substr(0, lang.find('-'));
    for (std::string_view l : RightToLeft)
        if (primary == l) return true;
    if (ME.MenuAlign() != bmaRight) return false;
    int balance = 0;
    for (const TMenuEditorButton& B : ME.Buttons)
        balance += CaptionDirection(B.Caption);
    return balance < 0;
}

} // namespace vrln
