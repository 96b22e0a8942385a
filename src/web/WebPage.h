// A web page the user owns, read for inserting a menu into it: the page decoded as it was read,
// the short name and place of the menu in it, the code view's positions, and the page written
// back in its own encoding.
#pragma once

#include "base/TextCodec.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vrln {

// The short name of a menu inserted into PageText: "mb" + the safe part of the project name (at
// most 20 characters), else of its id, else "mbinsmenu"; while the page already holds an id
// starting with it (" id=\"vlul_" + name or " id=\"" + name), "mbinsmenu0", "mbinsmenu1", ….
std::string InsertShortName(std::string_view PageText, const std::string& ProjectName,
                            const std::string& ProjectID);

// Where the menu goes automatically (a byte offset into Text): right after the ">" that ends the
// first "<body" tag (any letter case), or 0 when there is no such tag.
size_t AutoInsertOffset(std::string_view Text);

// A code view counts UTF-16 code units and shows every line break ("\r\n", "\r" or "\n") as one
// character. These convert between its caret position and a byte offset into the UTF-8 Text; a
// position inside a line break or a character, or beyond the end, goes to the end of it.
size_t Utf8OffsetOfViewPosition(std::string_view Text, int64_t Position);
int64_t ViewPositionOfUtf8Offset(std::string_view Text, size_t Offset);
// The byte offset of the Count-th character (code point) of Text; npos when Text is shorter.
size_t Utf8OffsetOfCharacter(std::string_view Text, uint64_t Count);

// A page the user owns, as read from disk.
struct TWebPage {
    std::filesystem::path FileName;
    std::string Bytes; // the file as it was read, to back up and to notice a change
    std::string Text;  // decoded, UTF-8
    TTextEncoding Encoding = teUtf8;
    // Whether the page is UTF-8 (with or without a byte order mark): the export writes UTF-8 then.
    bool IsUtf8() const { return Encoding == teUtf8 || Encoding == teUtf8Bom; }
};

// Reads and decodes a page (ReadTextFile's detection). Throws EFileError when it cannot.
TWebPage ReadWebPage(const std::filesystem::path& FileName);

// The page's text with Code inserted at byte Offset, as bytes in the page's own encoding: UTF-16
// with its byte order mark, UTF-8 with or without one as it had; in a Windows-1252 page the
// characters of Code outside the code page become numeric character references, while the page's
// own text goes back byte for byte.
std::string EncodePageWithCode(const TWebPage& Page, size_t Offset, std::string_view Code);

} // namespace vrln
