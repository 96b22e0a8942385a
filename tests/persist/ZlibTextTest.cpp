// Compressed documents: our streams read by Python's zlib, Python's streams read by us, and the
// limits that keep damaged or hostile streams harmless.
#include "persist/ZlibText.h"
#include "base/PythonOracle.h"
#include "persist/XMLWorks.h"

#include <gtest/gtest.h>

#include <string>

namespace vrln {
namespace {

// Each byte becomes two lowercase hex digits, high nibble first, so a binary stream can be placed
// inside a Python bytes.fromhex literal; for example, byte 0x78 becomes "78".
std::string Hex(std::string_view Bytes) {
    static const char Digits[] = "0123456789abcdef";
    std::string Out;
    for (unsigned char c : Bytes) {
        Out += Digits[c >> 4];
        Out += Digits[c & 15];
    }
    return Out;
}

// Reads pairs of hex digits back into bytes. The i + 1 < size test drops an odd trailing digit,
// and a pair that is not hex makes std::stoi throw.
std::string Unhex(std::string_view Text) {
    std::string Out;
    for (size_t i = 0; i + 1 < Text.size(); i += 2)
        Out += static_cast<char>(std::stoi(std::string(Text.substr(i, 2)), nullptr, 16));
    return Out;
}

TEST(ZlibText, PythonInflatesWhatWeDeflate) {
    // The CRLF endings and the three-byte UTF-8 euro sign check that compression keeps every byte
    // exactly as it was, not just ASCII text.
    std::string Text = "<XMLProject-list><XMLProject>\r\n";
    for (int i = 0; i < 2000; ++i)
        Text += "<Caption>Item " + std::to_string(i) + " \xE2\x82\xAC</Caption>\r\n";
    const std::string Stream = DeflateZlib(Text);
    // The 2000 nearly identical lines must shrink below a quarter of their size, which shows the
    // output is really compressed rather than stored.
    ASSERT_LT(Stream.size(), Text.size() / 4);
    // Printing with end='' keeps a trailing newline out of the hex that Unhex reads back.
    const std::string Out = test::RunPython("import zlib\nprint(zlib.decompress(bytes.fromhex('" +
                                            Hex(Stream) + "')).hex(), end='')\n");
    EXPECT_EQ(Unhex(Out), Text);
}

TEST(ZlibText, WeInflateWhatPythonDeflates) {
    // Python compresses 50000 copies of "abc\r\n", 250000 bytes, at its highest level, 9, and the
    // result must inflate to exactly the same bytes.
    const std::string Out = test::RunPython(
        "import zlib\nprint(zlib.compress(('abc\\r\\n' * 50000).encode(), 9).hex(), end='')\n");
    std::string Expected;
    for (int i = 0; i < 50000; ++i)
        Expected += "abc\r\n";
    EXPECT_EQ(InflateZlib(Unhex(Out)), Expected);
}

TEST(ZlibText, EmptyTextRoundTrips) {
    // Empty input still produces a complete stream, which must inflate back to empty text without
    // throwing.
    EXPECT_EQ(InflateZlib(DeflateZlib("")), "");
}

TEST(ZlibText, TruncatedAndDamagedStreamsFail) {
    // The cut points cover no bytes at all, a partial two-byte header, a stream broken off in the
    // middle of the deflate data, and one byte short of the trailer.
    const std::string Stream = DeflateZlib(std::string(100000, 'x') + "tail");
    for (size_t Cut : {size_t{0}, size_t{1}, size_t{2}, Stream.size() / 2, Stream.size() - 1})
        EXPECT_THROW(InflateZlib(Stream.substr(0, Cut)), EXMLException) << "cut at " << Cut;
    // This change leaves the deflate data itself readable, so only the checksum test can reject
    // the stream.
    std::string Damaged = Stream;
    Damaged[Damaged.size() - 2] ^= 0x55; // the Adler-32 trailer
    EXPECT_THROW(InflateZlib(Damaged), EXMLException);
}

TEST(ZlibText, CompressionBombStopsAtTheCap) {
    // 200 MiB of zeros compress to about 200 KB; reading them must stop at the cap, not allocate them.
    const std::string Bomb = test::RunPython(
        "import zlib\nc=zlib.compressobj()\nd=c.compress(bytes(1<<20))\nparts=[d]\n"
        "for i in range(199): parts.append(c.compress(bytes(1<<20)))\nparts.append(c.flush())\n"
        "print(b''.join(parts).hex(), end='')\n");
    // The default cap rejects the 200 MiB stream while it inflates, as an exception rather than an
    // allocation of the whole output.
    EXPECT_THROW(InflateZlib(Unhex(Bomb)), EXMLException);
    // With an explicit cap of 4096, an output of 5000 bytes is refused, while exactly 4096 bytes
    // passes below, so the cap is inclusive.
    EXPECT_THROW(InflateZlib(DeflateZlib(std::string(5000, 'a')), 4096), EXMLException);
    EXPECT_EQ(InflateZlib(DeflateZlib(std::string(4096, 'a')), 4096).size(), 4096u);
}

} // namespace
} // namespace vrln
