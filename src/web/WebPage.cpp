// A web page the user owns: decoding, the inserted menu's short name and place, the code view's
// positions and the page encoded again.
#include "web/WebPage.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "base/Utf16.h"
#include "web/ShortNames.h"

#include <cstring>
#include <utility>

namespace vrln {

namespace fs = std::filesystem;

std::string InsertShortName(std::string_view PageText, const std::string& ProjectName,
                            const std::string& ProjectID) {
    std::string name = "mbinsmenu";
    if (!ProjectName.empty())
        name = "mb" + SafeFileNamePart(ProjectName, 20);
    else if (!ProjectID.empty())
        name = "mb" + SafeFileNamePart(ProjectID, static_cast<int>(MaxShortNameLength) - 2);
    const auto taken = [&](const std::string& n) {
        return PageText.find(" id=\"vlul_" + n) != std::string_view::npos ||
               PageText.find(" id=\"" + n) != std::string_view::npos;
    };
    for (int k = 0; taken(name); ++k)
        name = "mbinsmenu" + std::to_string(k);
    return name;
}

size_t AutoInsertOffset(std::string_view Text) {
    const std::string lower = LowerAscii(Text);
    for (size_t at = lower.find("<body"); at != std::string::npos; at = lower.find("<body", at + 1)) {
        // "<bodyguard>" or a custom element is not the body tag.
        const size_t after = at + 5;
        if (after < lower.size() && !std::strchr(" \t\r\n\f/>", lower[after])) continue;
        const size_t close = lower.find('>', after);
        return close == std::string::npos ? 0 : close + 1;
    }
    return 0;
}

namespace {

// Walks Text in the code view's units (a CR LF pair is one, a character beyond the Basic
// Multilingual Plane two) until Stop (byte offset, units) holds or the text ends; gives both where
// it stopped.
template <class TStop> std::pair<size_t, int64_t> WalkViewUnits(std::string_view Text, TStop Stop) {
    size_t pos = 0;
    int64_t units = 0;
    while (pos < Text.size() && !Stop(pos, units)) {
        if (Text[pos] == '\r' && pos + 1 < Text.size() && Text[pos + 1] == '\n') {
            pos += 2;
            units += 1;
            continue;
        }
        const char32_t c = DecodeUtf8Char(Text, pos);
        units += c > 0xFFFF ? 2 : 1;
    }
    return {pos, units};
}

} // namespace

size_t Utf8OffsetOfViewPosition(std::string_view Text, int64_t Position) {
    return WalkViewUnits(Text, [Position](size_t, int64_t Units) { return Units >= Position; }).first;
}

int64_t ViewPositionOfUtf8Offset(std::string_view Text, size_t Offset) {
    return WalkViewUnits(Text, [Offset](size_t Pos, int64_t) { return Pos >= Offset; }).second;
}

size_t Utf8OffsetOfCharacter(std::string_view Text, uint64_t Count) {
    size_t pos = 0;
    for (uint64_t k = 0; k < Count; ++k) {
        if (pos >= Text.size()) return std::string_view::npos;
        DecodeUtf8Char(Text, pos);
    }
    return pos;
}

TWebPage ReadWebPage(const fs::path& FileName) {
    TWebPage page;
    page.FileName = FileName;
    page.Bytes = ReadFileBytes(FileName, MaxTextFileSize);
    page.Text = DecodeTextBytes(page.Bytes, page.Encoding);
    return page;
}

std::string EncodePageWithCode(const TWebPage& Page, size_t Offset, std::string_view Code) {
    const std::string_view text(Page.Text);
    Offset = std::min(Offset, text.size());
    const std::string_view before = text.substr(0, Offset), after = text.substr(Offset);
    if (Page.Encoding == teAnsi || Page.Encoding == teAscii)
        return EncodeTextBytes(before, Page.Encoding) + EncodeWindows1252Html(Code) +
               EncodeTextBytes(after, Page.Encoding);
    std::string whole;
    whole.reserve(text.size() + Code.size());
    whole.append(before).append(Code).append(after);
    return EncodeTextBytes(whole, Page.Encoding);
}

} // namespace vrln
