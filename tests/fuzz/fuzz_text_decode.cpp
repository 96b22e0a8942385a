// libFuzzer target: encoding detection and decoding, Base32 and UTF-16 conversion on arbitrary
// bytes, checking that every decoder yields well-formed UTF-8 and that the codecs round-trip.
#include "base/Base32.h"
#include "base/TextCodec.h"
#include "base/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace vrln;

    TTextEncoding encoding = teAscii;
    const std::string text = DecodeTextBytes(bytes, encoding);
    if (!IsValidUtf8(text)) __builtin_trap();
    // Written back in the encoding it was read in, the text reads the same (the code page holds
    // every character a Windows-1252 decode can produce).
    if (DecodeTextAs(EncodeTextBytes(text, encoding), encoding) != text) __builtin_trap();

    const std::string decoded = Base32Decode(bytes);
    if (decoded.size() > size * 5 / 8) __builtin_trap();
    if (Base32Decode(Base32Encode(bytes)) != bytes) __builtin_trap();

    const std::u16string units = Utf8ToUtf16(bytes);
    const std::string sanitized = SanitizeUtf8(bytes);
    if (Utf16ToUtf8(units) != sanitized || !IsValidUtf8(sanitized)) __builtin_trap();
    if (IsValidUtf8(bytes) != (sanitized == bytes)) __builtin_trap();
    if (Utf8ToUtf16(Utf16ToUtf8(units)) != units) __builtin_trap();
    return 0;
}
