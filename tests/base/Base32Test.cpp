// Base32 against Python's base64 module, plus the decoder's stopping and skipping rules.
#include "base/Base32.h"

#include "base/PythonOracle.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace vrln {
namespace {

std::string ToHex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        out += digits[static_cast<uint8_t>(ch) >> 4];
        out += digits[static_cast<uint8_t>(ch) & 15];
    }
    return out;
}

// Every length from 0 to 12 (one full group and its neighbours), bytes at both extremes and
// deterministic random binary strings.
std::vector<std::string> SampleInputs() {
    std::vector<std::string> inputs;
    std::mt19937 random(20240611);
    for (size_t n = 0; n <= 12; ++n) {
        std::string s;
        for (size_t i = 0; i < n; ++i)
            s += static_cast<char>(random());
        inputs.push_back(s);
        inputs.push_back(std::string(n, '\0'));
        inputs.push_back(std::string(n, '\xFF'));
    }
    for (int i = 0; i < 60; ++i) {
        std::string s(random() % 70, '\0');
        for (char& ch : s)
            ch = static_cast<char>(random());
        inputs.push_back(s);
    }
    inputs.push_back("foo");
    inputs.push_back("foobar");
    return inputs;
}

TEST(Base32, EncodeMatchesPythonWithoutPadding) {
    const std::vector<std::string> inputs = SampleInputs();
    std::ostringstream script;
    script << "import base64\nfor h in [";
    for (const std::string& s : inputs)
        script << "'" << ToHex(s) << "',";
    script << "]:\n    print('>' + base64.b32encode(bytes.fromhex(h)).decode().rstrip('='))\n";
    std::istringstream expected(test::RunPython(script.str()));
    for (const std::string& s : inputs) {
        std::string line;
        ASSERT_TRUE(std::getline(expected, line));
        const std::string encoded = Base32Encode(s);
        EXPECT_EQ(">" + encoded, line) << ToHex(s);
        EXPECT_EQ(encoded.size(), (8 * s.size() + 4) / 5) << ToHex(s);
        EXPECT_EQ(Base32Decode(encoded), s) << ToHex(s);
    }
}

TEST(Base32, DecodeMatchesPythonOnArbitraryText) {
    // Random alphabet text of every length Python accepts once padded; its trailing bits need
    // not be zero, and both decoders must drop them the same way.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::mt19937 random(7);
    std::vector<std::string> texts;
    for (int i = 0; i < 80; ++i) {
        size_t n = random() % 40;
        if (n % 8 == 1 || n % 8 == 3 || n % 8 == 6) ++n;
        std::string t;
        for (size_t k = 0; k < n; ++k)
            t += alphabet[random() % 32];
        texts.push_back(t);
    }
    std::ostringstream script;
    script << "import base64\nfor t in [";
    for (const std::string& t : texts)
        script << "'" << t << "',";
    script << "]:\n    print('>' + base64.b32decode(t + '=' * (-len(t) % 8)).hex())\n";
    std::istringstream expected(test::RunPython(script.str()));
    for (const std::string& t : texts) {
        std::string line;
        ASSERT_TRUE(std::getline(expected, line));
        EXPECT_EQ(">" + ToHex(Base32Decode(t)), line) << t;
    }
}

TEST(Base32, DecodeSkipsLineBreaksAndStopsOutsideTheAlphabet) {
    const struct {
        const char* Text;
        std::string Bytes;
    } cases[] = {
        {"MZXW6===", "foo"},
        {"MZXW6", "foo"},
        {"MZ\r\nXW\n6\r", "foo"},
        {"\r\n\r\nMZXW6YTBOI", "foobar"},
        {"MZXW6=MZXW6", "foo"}, // the first "=" ends the text
        {"MZXW6 YTBOI", "foo"}, // so does a space
        {"MZXW6ytboi", "foo"},  // and lower case
        {"MZXW61AAAA", "foo"},  // 0, 1, 8 and 9 are not in the alphabet
        {"MZXW6A", "foo"},      // 30 bits: six leftover bits are dropped
        {"M", ""},
        {"", ""},
        {"=", ""},
        {"77777777", "\xFF\xFF\xFF\xFF\xFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Base32Decode(c.Text), c.Bytes) << c.Text;
}

} // namespace
} // namespace vrln
