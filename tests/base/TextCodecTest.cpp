// Encoding detection and decoding, Windows-1252 and UTF-16 conversion, checked against Python's
// codecs where they apply, text file reading and the check whether a file exists.
#include "base/TextCodec.h"
#include "base/FileIO.h"
#include "base/Utf16.h"

#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace vrln {
namespace {

using namespace std::string_literals;

std::string ToHex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        out += digits[static_cast<uint8_t>(ch) >> 4];
        out += digits[static_cast<uint8_t>(ch) & 15];
    }
    return out;
}

std::string Utf16LEBytes(std::u16string_view units) {
    std::string out;
    for (char16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

TEST(TextCodec, LooksLikeUtf8CountsPairs) {
    const struct {
        std::string Bytes;
        bool Expected;
    } cases[] = {
        {"", false},
        {"plain ascii", false},          // no valid pair at all
        {"caf\xC3\xA9", true},           // é in UTF-8
        {"caf\xE9", false},              // é in Windows-1252
        {"\xE2\x82\xAC", true},          // (E2, 82) valid; (82, AC) counts neither way
        {"\xC3\xA9 a\x80", true},        // one valid, one invalid: a tie still counts as UTF-8
        {"\xC3\xA9 a\x80 b\x81", false}, // one valid, two invalid
        {"\xC3\xA9\xC3x", true},         // lead byte before a non-continuation: one invalid
        {"\xC3\xA9\xC3x\xC3y", false},
        {"\xC3", false}, // a single byte has no pairs
        {"\xF0\x9F\x98\x80", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeUtf8(c.Bytes), c.Expected) << ToHex(c.Bytes);
}

TEST(TextCodec, ByteOrderMarksChooseTheEncodingAndAreDropped) {
    const struct {
        std::string Bytes;
        TTextEncoding Encoding;
        std::string Text;
    } cases[] = {
        {"\xFF\xFEh\0i\0"s, teUtf16LE, "hi"},
        {"\xFE\xFF\0h\0i"s, teUtf16BE, "hi"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         teUtf8Bom, "caf\xC3\xA9"},
        {"\xEF\xBB\xBF", teUtf8Bom, ""},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         teUtf8Bom, "caf\xEF\xBF\xBD"}, // a mark wins over the guess
        {"caf\xC3\xA9", teUtf8, "caf\xC3\xA9"},
        {"caf\xE9 \x80", teAnsi, "caf\xC3\xA9 \xE2\x82\xAC"},
        {"plain", teAnsi, "plain"},
    };
    for (const auto& c : cases) {
        TTextEncoding encoding = teAscii;
        EXPECT_EQ(DecodeTextBytes(c.Bytes, encoding), c.Text) << ToHex(c.Bytes);
        EXPECT_EQ(encoding, c.Encoding) << ToHex(c.Bytes);
    }
}

TEST(TextCodec, MetaCharsetUtf8OverridesTheCodePage) {
    const struct {
        std::string Bytes;
        TTextEncoding Encoding;
    } cases[] = {
        {"<html><meta charset=utf-8><p>Menu</p>", teUtf8},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">", teUtf8},
        {"<meta charset=\"utf-8\">", teUtf8},
        {"<meta charset=\"UTF-8\">", teUtf8},
        {"<meta charset=Utf-8>", teAnsi}, // only the two spellings count
        {"<meta charset=iso-8859-1>", teAnsi},
        {"<p>charset=utf-8</p>", teAnsi}, // no meta element
        {"<META charset=utf-8>", teAnsi},
    };
    for (const auto& c : cases) {
        TTextEncoding encoding = teAscii;
        DecodeTextBytes(c.Bytes, encoding);
        EXPECT_EQ(encoding, c.Encoding) << c.Bytes;
    }
    // The re-decode really reads the bytes as UTF-8: a stray Windows-1252 byte that made the
    // guess fail becomes U+FFFD rather than é.
    TTextEncoding encoding = teAscii;
    EXPECT_EQ(DecodeTextBytes("<meta charset=utf-8>\xE9t\xE9", encoding),
              "<meta charset=utf-8>\xEF\xBF\xBDt\xEF\xBF\xBD");
    EXPECT_EQ(encoding, teUtf8);
}

TEST(TextCodec, Windows1252MatchesPythonWithC1ControlsForUnassignedBytes) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Python leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D undefined; they decode to the C1 control
    // of the same value.
    const std::string expected = test::RunPython(
        "import sys\n"
        "s = ''.join(bytes([b]).decode('cp1252', errors='ignore') or chr(b) for b in range(256))\n"
        "sys.stdout.write(s.encode('utf-8').hex())\n");
    const std::string decoded = DecodeWindows1252(all);
    EXPECT_EQ(ToHex(decoded), expected);
    EXPECT_EQ(DecodeWindows1252("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(DecodeWindows1252("\xE9"), "\xC3\xA9");
    EXPECT_EQ(EncodeWindows1252(decoded), all);
    // Characters outside the code page, ill-formed bytes and C1 controls that 1252 assigns to
    // other characters all become "?".
    EXPECT_EQ(EncodeWindows1252("\xE2\x82\xAC\xC3\xA9\xF0\x9F\x98\x80\xC2\x80\xFFz"), "\x80\xE9???z");
}

TEST(TextCodec, Windows1252ForPagesWritesReferencesAsPythonDoes) {
    // Python's xmlcharrefreplace is the oracle: code page characters as bytes, every other code
    // point (astral ones included) as one decimal reference.
    const std::string text =
        "Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\xF0\x9D\x84\x9E "
        "\xC5\x92 \xE2\x80\x94 \xEF\xBF\xBF&amp; <b>\xCE\xA9</b>";
    const std::string expected =
        test::RunPython("import sys\n"
                        "s = bytes.fromhex('" +
                        ToHex(text) +
                        "').decode('utf-8')\n"
                        "sys.stdout.write(s.encode('cp1252', errors='xmlcharrefreplace').hex())\n");
    EXPECT_EQ(ToHex(EncodeWindows1252Html(text)), expected);
    const struct {
        std::string Text, Bytes;
    } cases[] = {
        {"\xF0\x9F\x98\x80", "&#128512;"}, // one reference for the code point, not one per UTF-16 unit
        {"\xC2\x80\xC2\x9F", "??"},        // C1 controls: HTML would read their references as 1252
        {"\xC2\x81", "\x81"},              // an unassigned byte keeps its control
        {"\xFF", "&#65533;"},              // ill-formed UTF-8 shows as the replacement character
        {"a\0b"s, "a\0b"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToHex(EncodeWindows1252Html(c.Text)), ToHex(c.Bytes)) << ToHex(c.Text);
}

TEST(TextCodec, Utf16DecodingPairsSurrogatesAndReplacesLoneOnes) {
    const struct {
        std::u16string Units;
        std::string Text;
    } cases[] = {
        {u"a\U0001F600", "a\xF0\x9F\x98\x80"},
        {{0xD83D, u'b'},
         "\xEF\xBF\xBD"
         "b"}, // high surrogate without its partner
        {{0xDE00, u'b'},
         "\xEF\xBF\xBD"
         "b"},                             // low surrogate alone
        {{u'a', 0xD83D}, "a\xEF\xBF\xBD"}, // high surrogate at the end
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.Units), c.Text);
        TTextEncoding encoding = teAscii;
        EXPECT_EQ(DecodeTextBytes("\xFF\xFE" + Utf16LEBytes(c.Units), encoding), c.Text);
        // An odd last byte is ignored.
        EXPECT_EQ(DecodeTextBytes("\xFF\xFE" + Utf16LEBytes(c.Units) + "x", encoding), c.Text);
    }
}

TEST(TextCodec, Utf8ReplacementMatchesPython) {
    // Byte strings built from the pieces that make UTF-8 go wrong: truncated sequences,
    // overlong forms, surrogates, values past U+10FFFF, stray continuation bytes.
    const std::vector<std::string> pieces = {"a",
                                             "\xC3\xA9",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "\xC3",
                                             "\xE2\x82",
                                             "\xF0\x9F\x98",
                                             "\x80",
                                             "\xBF",
                                             "\xC0\xAF",
                                             "\xC1\x81",
                                             "\xE0\x80\x80",
                                             "\xE0\x9F\xBF",
                                             "\xED\xA0\x80",
                                             "\xED\x9F\xBF",
                                             "\xF4\x90\x80\x80",
                                             "\xF4\x8F\xBF\xBF",
                                             "\xF5\x80",
                                             "\xFF",
                                             "\xEF\xBF\xBD"};
    std::mt19937 random(99);
    std::vector<std::string> samples(pieces.begin(), pieces.end());
    for (int i = 0; i < 300; ++i) {
        std::string s;
        for (int k = random() % 6; k >= 0; --k)
            s += pieces[random() % pieces.size()];
        samples.push_back(s);
    }
    std::ostringstream script;
    script << "for h in [";
    for (const std::string& s : samples)
        script << "'" << ToHex(s) << "',";
    script << "]:\n"
              "    t = bytes.fromhex(h).decode('utf-8', errors='replace')\n"
              "    print(t.encode('utf-8').hex(), t.encode('utf-16-le').hex())\n";
    std::istringstream expected(test::RunPython(script.str()));
    for (const std::string& s : samples) {
        std::string utf8, utf16;
        ASSERT_TRUE(expected >> utf8 >> utf16);
        const std::u16string units = Utf8ToUtf16(s);
        const std::string sanitized = SanitizeUtf8(s);
        EXPECT_EQ(ToHex(sanitized), utf8) << ToHex(s);
        EXPECT_EQ(ToHex(Utf16LEBytes(units)), utf16) << ToHex(s);
        EXPECT_EQ(Utf16ToUtf8(units), sanitized) << ToHex(s);
        EXPECT_EQ(IsValidUtf8(s), sanitized == s) << ToHex(s);
    }
}

TEST(TextCodec, KnownEncodingsDecodeAsGivenAndEncodeBack) {
    const std::string text = "Men\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80";
    for (TTextEncoding e : {teUtf8, teUtf8Bom, teUtf16LE, teUtf16BE}) {
        const std::string bytes = EncodeTextBytes(text, e);
        EXPECT_EQ(DecodeTextAs(bytes, e), text) << e;
        TTextEncoding detected = teAscii;
        EXPECT_EQ(DecodeTextBytes(bytes, detected), text) << e;
        EXPECT_EQ(detected, e);
    }
    EXPECT_EQ(EncodeTextBytes(text, teUtf16BE).substr(0, 4), "\xFE\xFF\0M"s);
    EXPECT_EQ(EncodeTextBytes(text, teAnsi), "Men\xFC \x80 ?");
    EXPECT_EQ(EncodeTextBytes(text, teAscii), "Men? ? ?");
    EXPECT_EQ(DecodeTextAs("Men\xFC", teAscii), "Men?");
    EXPECT_EQ(DecodeTextAs("Men\xFC", teAnsi), "Men\xC3\xBC");
    EXPECT_EQ(DecodeTextAs("\xE2\x82", teUtf8), "\xEF\xBF\xBD"); // truncated at the end
}

class TextFileTest : public ::testing::Test {
  protected:
    test::TScratchFolder Scratch;
    std::filesystem::path Dir = Scratch.Path;
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Dir / name, std::ios::binary) << bytes;
        return Dir / name;
    }
};

TEST_F(TextFileTest, ReadsWithDetectionOrTheGivenEncoding) {
    const auto page = Write("page.html", "<p>caf\xE9</p>");
    TTextEncoding encoding = teAscii;
    EXPECT_EQ(ReadTextFile(page, encoding, true), "<p>caf\xC3\xA9</p>");
    EXPECT_EQ(encoding, teAnsi);
    encoding = teAscii;
    EXPECT_EQ(ReadTextFile(page, encoding, false), "<p>caf?</p>");
    EXPECT_EQ(encoding, teAscii);
    encoding = teUtf16LE;
    EXPECT_EQ(ReadTextFile(Write("u16.txt", "\xFF\xFEo\0k\0"s), encoding, false), "ok");
    EXPECT_EQ(ReadTextFile(Write("empty.txt", ""), encoding, true), "");
    EXPECT_EQ(encoding, teAnsi);
}

TEST_F(TextFileTest, MissingFilesAndFoldersAreReportedByName) {
    TTextEncoding encoding = teAscii;
    try {
        ReadTextFile(Dir / "absent.html", encoding, true);
        FAIL() << "no exception";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find("file not found"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("absent.html"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ReadTextFile(Dir, encoding, true), EFileError);
}

TEST_F(TextFileTest, ReadFileBytesRefusesFilesOverTheCap) {
    const auto file = Write("big.txt", std::string(1000, 'x'));
    EXPECT_EQ(ReadFileBytes(file, 1000).size(), 1000u);
    EXPECT_THROW(ReadFileBytes(file, 999), EFileError);
}

TEST_F(TextFileTest, FileExistsAnswersWithoutThrowing) {
    const auto file = Write("menu.png", "x");
    std::filesystem::create_symlink("loop_b", Dir / "loop_a");
    std::filesystem::create_symlink("loop_a", Dir / "loop_b");
    std::filesystem::create_symlink("absent.png", Dir / "dangling");
    const struct {
        const char* Name;
        std::filesystem::path Path;
        bool Expected;
    } cases[] = {
        {"a file", file, true},
        {"a folder also counts", Dir, true},
        {"missing", Dir / "absent.png", false},
        {"below a file", file / "inner.png", false},
        {"a link to nothing", Dir / "dangling", false},
        {"a loop of links", Dir / "loop_a", false},
        {"a name longer than the system allows", Dir / std::string(300, 'n'), false},
    };
    for (const auto& c : cases) {
        bool exists = !c.Expected;
        EXPECT_NO_THROW(exists = FileExists(c.Path)) << c.Name;
        EXPECT_EQ(exists, c.Expected) << c.Name;
    }
}

} // namespace
} // namespace vrln
