// File-name checks and identifiers made from captions.
#include "base/FileNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrln {
namespace {

TEST(FileNames, InvalidFileNameChars) {
    for (char ch : std::string("\\/:*?\"<>|"))
        EXPECT_TRUE(HasInvalidFileNameChars("menu" + std::string(1, ch) + "1")) << ch;
    for (const char* ok : {"", "menu-file_1.html", "Men\xC3\xBC (2).png", "a.b.c", "%20"})
        EXPECT_FALSE(HasInvalidFileNameChars(ok)) << ok;
}

TEST(FileNames, IdentifierKeepsLowerCaseLettersAndDigitsAndJoinsRuns) {
    const struct {
        const char* Text;
        const char* Identifier;
    } cases[] = {
        {"Home Page", "home_page"},
        {"  Products & Services!", "products_services_"}, // none at the start, one at the end
        {"ABC123xyz", "abc123xyz"},
        {"a--__--b", "a_b"},
        {"\xC3\x9C"
         "ber uns",
         "ber_uns"}, // a UTF-8 letter is another character
        {"Caf\xC3\xA9 Menu", "caf_menu"},
        {"!!!", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeIdentifier(c.Text, 100), c.Identifier) << c.Text;
}

TEST(FileNames, IdentifierLosesTheExcessFromTheMiddle) {
    const struct {
        const char* Text;
        int MaxLength;
        const char* Identifier;
    } cases[] = {
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghij", 6, "abghij"},  // E = 4, cut from 1-based 5 - 2 = 3
        {"abcdefghij", 7, "abcghij"}, // E = 3, from 5 - 1 = 4
        {"abcdefghijk", 8, "abcghijk"},
        {"abcdefghij", 9, "abcdfghij"}, // E = 1, from 5
        {"abcd", 1, "d"},               // E = 3, from 2 - 1 = 1
        {"abcde", 1, "e"},              // E = 4 would start at 0: the cut begins at the first character
        {"abc", 0, ""},
        {"abc", -5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeIdentifier(c.Text, c.MaxLength), c.Identifier) << c.Text << " " << c.MaxLength;

    // Every limit on every length gives exactly the limit and keeps the last character.
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (size_t length = 0; length <= letters.size(); ++length)
        for (int limit = 0; limit <= 30; ++limit) {
            const std::string text = letters.substr(0, length);
            const std::string id = MakeIdentifier(text, limit);
            ASSERT_EQ(id.size(), std::min(length, size_t(limit))) << text << " " << limit;
            if (limit >= 1 && length > 0) {
                EXPECT_EQ(id.back(), text.back()) << text << " " << limit;
            }
        }
}

} // namespace
} // namespace vrln
