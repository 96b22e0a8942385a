// Font name lists: one name a line, trimmed, blank lines and a byte order mark left out; a missing
// list is empty and an oversized one is refused before it is read.
#include "persist/FontList.h"
#include "base/FileIO.h"
#include "base/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vrln {
namespace {

TEST(FontList, NamesOneALine) {
    const test::TScratchFolder scratch;
    const struct {
        std::string Bytes;
        std::vector<std::string> Names;
    } cases[] = {
        {"Open Sans\r\nLobster\r\n", {"Open Sans", "Lobster"}},
        {"\xEF\xBB\xBF  Roboto Slab \n\n\t\nABeeZee", {"Roboto Slab", "ABeeZee"}},
        {"Caf\xC3\xA9\nBad \xFF name\n", {"Caf\xC3\xA9", "Bad \xEF\xBF\xBD name"}},
        {"", {}},
        {"\r\n \r\n", {}},
    };
    for (const auto& c : cases) {
        std::ofstream(scratch.Path / "fonts.txt", std::ios::binary) << c.Bytes;
        EXPECT_EQ(ReadFontList(scratch.Path / "fonts.txt"), c.Names) << c.Bytes;
    }
}

TEST(FontList, MissingListIsEmptyAndOversizedOneIsRefused) {
    const test::TScratchFolder scratch;
    EXPECT_TRUE(ReadFontList(scratch.Path / "none.txt").empty());
    const auto big = scratch.Path / "big.txt";
    std::ofstream(big) << "A\n";
    std::filesystem::resize_file(big, MaxFontListSize + 1);
    EXPECT_THROW(ReadFontList(scratch.Path / "big.txt"), EFileError);
}

} // namespace
} // namespace vrln
