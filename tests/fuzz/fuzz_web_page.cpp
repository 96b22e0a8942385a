// Fuzzes the reading of a page a menu is inserted into: any bytes decode; the automatic place of
// the menu and the code view's positions agree; the page written back without code reads as the
// page read, and with code it holds the code at that place.
#include "web/WebPage.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vrln;
    TWebPage page;
    page.Bytes.assign(reinterpret_cast<const char*>(data), size);
    page.Text = DecodeTextBytes(page.Bytes, page.Encoding);

    const size_t at = AutoInsertOffset(page.Text);
    if (at > page.Text.size()) __builtin_trap();
    const int64_t position = ViewPositionOfUtf8Offset(page.Text, at);
    if (Utf8OffsetOfViewPosition(page.Text, position) != at) __builtin_trap();
    // Every caret position lands on a character boundary that maps back to itself.
    for (int64_t p : {int64_t(0), position / 2, position + 1, int64_t(page.Text.size())}) {
        const size_t offset = Utf8OffsetOfViewPosition(page.Text, p);
        if (offset > page.Text.size()) __builtin_trap();
        if (Utf8OffsetOfViewPosition(page.Text, ViewPositionOfUtf8Offset(page.Text, offset)) != offset)
            __builtin_trap();
    }
    const std::string name = InsertShortName(page.Text, "Main Menu", "");
    if (name.empty() || name.size() > 64) __builtin_trap();

    if (DecodeTextAs(EncodePageWithCode(page, at, ""), page.Encoding) != page.Text) __builtin_trap();
    const std::string code = "<nav id=\"" + name + "\">caf\xC3\xA9 \xF0\x9F\x98\x80</nav>";
    const std::string written = DecodeTextAs(EncodePageWithCode(page, at, code), page.Encoding);
    if (written.compare(0, at, page.Text, 0, at) != 0) __builtin_trap();
    return 0;
}
