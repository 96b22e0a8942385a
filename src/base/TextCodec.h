// Decoding of text files whose encoding is not known in advance (pages the user inserts a menu
// into), the Windows-1252 code page that stands for the ANSI code page, and encoding text back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vrln {

// How a text was (or is to be) stored as bytes.
enum TTextEncoding {
    teAscii,   // 7-bit; other bytes read as "?"
    teAnsi,    // Windows-1252
    teUtf8,    // UTF-8 without a byte order mark
    teUtf8Bom, // UTF-8 with the mark EF BB BF
    teUtf16LE, // UTF-16 little-endian with the mark FF FE
    teUtf16BE  // UTF-16 big-endian with the mark FE FF
};

// Largest file ReadTextFile accepts.
constexpr uint64_t MaxTextFileSize = 256ull * 1024 * 1024;

// The pair-counting guess: over every pair of consecutive bytes (a, b), a continuation byte b
// after a >= 0xC0 is a valid pair and after a < 0x80 an invalid one; a non-continuation b after
// a >= 0xC0 is invalid. True when some pair is valid and invalid pairs do not outnumber them.
bool LooksLikeUtf8(std::string_view bytes);

// Decodes bytes of unknown encoding into UTF-8: a byte order mark selects UTF-16 LE/BE or UTF-8;
// otherwise UTF-8 when LooksLikeUtf8, else Windows-1252, except that a page declaring
// "<meta ... charset=utf-8" is taken as UTF-8 after all. encoding reports the choice.
std::string DecodeTextBytes(std::string_view bytes, TTextEncoding& encoding);

// Decodes bytes in a known encoding into UTF-8; a byte order mark matching it is skipped.
// Ill-formed UTF-8 and unpaired UTF-16 surrogates become U+FFFD; an odd last byte of UTF-16 is
// ignored.
std::string DecodeTextAs(std::string_view bytes, TTextEncoding encoding);

// UTF-8 text as bytes in the encoding, with the byte order mark for teUtf8Bom and UTF-16, so
// that a text goes back to disk the way it was read. Characters the encoding lacks become "?".
std::string EncodeTextBytes(std::string_view text, TTextEncoding encoding);

// Reads a whole file: with detect, through DecodeTextBytes (encoding receives the choice);
// otherwise decoded as the given encoding (pass teAscii when none is known). Throws EFileError
// (base/FileIO.h) when the file is missing, unreadable or larger than MaxTextFileSize.
std::string ReadTextFile(const std::filesystem::path& name, TTextEncoding& encoding, bool detect);

// Windows-1252. Decoding maps every byte (the five unassigned ones 0x81, 0x8D, 0x8F, 0x90, 0x9D
// to the C1 controls of the same value); encoding writes "?" for characters outside the code page.
std::string DecodeWindows1252(std::string_view bytes);
std::string EncodeWindows1252(std::string_view text);

// Windows-1252 for an HTML page: a character outside the code page becomes one decimal numeric
// character reference ("&#20013;", "&#128512;": one per code point), so the page shows the same
// text. The C1 controls U+0080-U+009F stay "?": HTML reads references to them as Windows-1252.
std::string EncodeWindows1252Html(std::string_view text);

} // namespace vrln
