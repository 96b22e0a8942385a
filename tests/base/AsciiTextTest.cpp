// Hex digit values and replacing every occurrence of a piece of text, checked against the standard
// library's and Python's own readings.
#include "base/AsciiText.h"

#include "base/PythonOracle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <vector>

namespace vrln {
namespace {

TEST(AsciiText, HexDigitValueAgreesWithFromCharsOnEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        int expected = 0;
        const auto [end, error] = std::from_chars(&c, &c + 1, expected, 16);
        if (error != std::errc() || end != &c + 1) expected = -1;
        EXPECT_EQ(HexDigitValue(c), expected) << "byte " << b;
    }
}

struct TReplaceCase {
    const char* Name;
    std::string Text, From, To, Expected;
};

TEST(AsciiText, ReplaceAllEdgeCases) {
    const TReplaceCase cases[] = {
        {"an empty From changes nothing", "abc", "", "x", "abc"},
        {"inserted text holding From is not replaced again", "a{@x}b{@x}c", "{@x}", "{@x}{@x}",
         "a{@x}{@x}b{@x}{@x}c"},
        // The inserted "a" is not joined with the rest and replaced again.
        {"overlapping occurrences: the leftmost counts", "aaa", "aa", "a", "aa"},
        {"no occurrence", "abc", "x", "y", "abc"},
        {"the whole text", "abc", "abc", "", ""},
    };
    for (const TReplaceCase& c : cases) {
        std::string t = c.Text;
        ReplaceAll(t, c.From, c.To);
        EXPECT_EQ(t, c.Expected) << c.Name;
    }
}

TEST(AsciiText, ReplaceAllTakesFromAndToOutOfTheTextItself) {
    // Views into the text must stay valid while it is rewritten.
    std::string t = "abab";
    const std::string_view view(t);
    ReplaceAll(t, view.substr(0, 2), view.substr(1, 2));
    EXPECT_EQ(t, "baba");
}

TEST(AsciiText, ReplaceAllMatchesPythonsReplace) {
    // Python's str.replace also works left to right and never rescans what it inserted. Texts over
    // two letters make overlapping occurrences and replacements that hold From common.
    std::mt19937 random(20240611);
    const auto word = [&](size_t shortest, size_t longest) {
        std::string s(shortest + random() % (longest - shortest + 1), 'a');
        for (char& c : s)
            c = "ab"[random() % 2];
        return s;
    };
    struct TCase {
        std::string Text, From, To;
    };
    std::vector<TCase> cases;
    std::string script = "cases = [\n";
    for (int i = 0; i < 400; ++i) {
        cases.push_back({word(0, 12), word(1, 3), word(0, 4)});
        const TCase& c = cases.back();
        script += "    ('" + c.Text + "', '" + c.From + "', '" + c.To + "'),\n";
    }
    script += "]\nfor text, old, new in cases:\n    print(text.replace(old, new))\n";
    const std::string expected = test::RunPython(script);
    std::string actual;
    for (TCase& c : cases) {
        ReplaceAll(c.Text, c.From, c.To);
        actual += c.Text + "\n";
    }
    EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace vrln
