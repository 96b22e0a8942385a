// Key/value data files: untrimmed names and values, case-insensitive lookups where the first
// section wins, typed reads and writes, and the text UpdateFile writes.
#include "persist/DataFile.h"
#include "base/FileIO.h"
#include "base/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vrln {
namespace {

// Each test gets its own scratch folder. Dir is declared after Scratch, so by member
// initialisation order Scratch.Path already holds its value when Dir is set from it.
class DataFileTest : public ::testing::Test {
  protected:
    test::TScratchFolder Scratch;
    std::filesystem::path Dir = Scratch.Path;
    // Binary mode writes the bytes unchanged, so CR, LF, byte order marks and NULs reach the file
    // as given. The temporary stream is flushed and closed at the end of the statement, before the
    // path is returned and the file is read.
    std::filesystem::path Write(const std::string& Name, const std::string& Bytes) {
        const auto p = Dir / Name;
        std::ofstream(p, std::ios::binary) << Bytes;
        return p;
    }
};

// The line "Key = Value" stores the name "Key " and the value " Value". A lookup of "Key"
// therefore falls back to the default. Section and key names still match without regard to case.
TEST_F(DataFileTest, NamesAndValuesKeepTheirSpaces) {
    const TMemDataFile f(Write("a.dat", "[Main]\r\nKey = Value\r\nOther=  Value\r\n"));
    EXPECT_EQ(f.ReadString("Main", "Key", "none"), "none");
    EXPECT_EQ(f.ReadString("Main", "Key ", "none"), " Value");
    EXPECT_EQ(f.ReadString("Main", "Other", "none"), "  Value");
    EXPECT_EQ(f.ReadString("main", "OTHER", "none"), "  Value");
}

TEST_F(DataFileTest, FirstSectionOfANameWinsAndCommentsAndStrayLinesAreDropped) {
    const TMemDataFile f(
        Write("b.dat", "stray=1\n; comment\n[Main]\nA=1\n;B=2\n\n[main]\nA=2\nC=3\n[Other]\rX=y"));
    EXPECT_EQ(f.ReadString("MAIN", "A", ""), "1");
    EXPECT_EQ(f.ReadString("Main", "C", "none"), "none"); // the second block is never read
    EXPECT_EQ(f.ReadString("Main", ";B", "none"), "none");
    EXPECT_EQ(f.ReadString("Other", "X", ""), "y"); // a lone CR ends a line too
    // Every header is listed in file order, including "main", which only repeats "Main" in another
    // case. The "stray=1" line comes before any header, so it belongs to no section.
    EXPECT_EQ(f.ReadSections(), (TStringList{"Main", "main", "Other"}));
    EXPECT_FALSE(f.SectionExists("stray"));
    EXPECT_TRUE(f.ValueExists("main", "a"));
}

// A leading 0x, 0X or $ marks hex. Decimal text outside the int32 range gives the default 7, while
// the hex 0xFFFFFFFF is taken as a 32-bit pattern and gives -1. Trailing junk, a trailing space,
// empty text and a bare "0x" all give the default.
TEST_F(DataFileTest, TypedReads) {
    TMemDataFile f("");
    const struct {
        const char* Value;
        int32_t Expected;
    } cases[] = {{"0x1F", 31},
                 {"0X1f", 31},
                 {"$ff", 255},
                 {"-12", -12},
                 {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN},
                 {"2147483648", 7},
                 {"0xFFFFFFFF", -1},
                 {"12a", 7},
                 {"", 7},
                 {"0x", 7},
                 {"1 ", 7}};
    for (const auto& c : cases) {
        f.WriteString("S", "K", c.Value);
        EXPECT_EQ(f.ReadInteger("S", "K", 7), c.Expected) << c.Value;
    }
    // The default passed is always the opposite of the stored value, so a pass shows that the
    // stored text was read.
    for (bool v : {true, false}) {
        f.WriteBool("S", "B", v);
        EXPECT_EQ(f.ReadBool("S", "B", !v), v);
    }
    EXPECT_TRUE(f.ReadBool("S", "missing", true));
    // 2.5 is stored as the text "2.5". Once the key holds text that is not a number, ReadFloat
    // returns its default instead.
    f.WriteFloat("S", "F", 2.5);
    EXPECT_EQ(f.ReadString("S", "F", ""), "2.5");
    EXPECT_DOUBLE_EQ(f.ReadFloat("S", "F", 0), 2.5);
    f.WriteString("S", "F", "x");
    EXPECT_DOUBLE_EQ(f.ReadFloat("S", "F", 9), 9);
}

// A write to a key that exists in any case replaces the first matching line, and the new spelling
// of the name wins: "a=1" becomes "A=3". WriteValue stores a bare line with no '=', and writing
// "BARE" replaces "bare". DeleteKey, RenameSection and EraseSection also match names without
// regard to case.
TEST_F(DataFileTest, WritesReplaceTheFirstLineOrAppend) {
    TMemDataFile f("");
    f.WriteString("S", "a", "1");
    f.WriteString("S", "b", "2");
    f.WriteString("s", "A", "3");
    f.WriteValue("S", "bare");
    f.WriteValue("S", "BARE");
    EXPECT_EQ(f.ReadSectionValues("S"), (TStringList{"A=3", "b=2", "BARE"}));
    EXPECT_EQ(f.ReadSection("S"), (TStringList{"A", "b", "BARE"}));
    f.DeleteKey("S", "B");
    f.RenameSection("s", "T");
    EXPECT_EQ(f.ReadSectionValues("T"), (TStringList{"A=3", "BARE"}));
    f.EraseSection("t");
    EXPECT_TRUE(f.ReadSections().empty());
}

// UpdateFile turns the UTF-8 pair C3 A9 into the single Windows-1252 byte E9, ends lines with CRLF
// and adds a blank line after each section. Loading the file again converts the text back to
// UTF-8.
TEST_F(DataFileTest, UpdateFileWritesWindows1252WithCrLfAndAnEmptyLineAfterEachSection) {
    const auto p = Dir / "out.dat";
    TMemDataFile f(p);
    f.WriteString("One", "Name", "caf\xC3\xA9"); // UTF-8 in memory
    f.WriteInteger("Two", "N", -5);
    f.UpdateFile();
    EXPECT_EQ(ReadFileBytes(p, 1000), "[One]\r\nName=caf\xE9\r\n\r\n[Two]\r\nN=-5\r\n\r\n");
    const TMemDataFile back(p);
    EXPECT_EQ(back.ReadString("One", "Name", ""), "caf\xC3\xA9");
}

// EF BB BF selects UTF-8, and FF FE selects UTF-16 little-endian. The std::string is built with an
// explicit length of 16 so that its embedded NUL bytes are kept.
TEST_F(DataFileTest, ByteOrderMarksSelectTheEncoding) {
    const TMemDataFile utf8(Write("u8.dat", "\xEF\xBB\xBF[S]\nK=\xC3\xA9"));
    EXPECT_EQ(utf8.ReadString("S", "K", ""), "\xC3\xA9");
    const TMemDataFile utf16(Write("u16.dat", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\xE9\0", 16)));
    EXPECT_EQ(utf16.ReadString("S", "K", ""), "\xC3\xA9");
}

// Rename with false changes only the file name, so the contents stay empty. Rename with true
// reloads from the new name. Reloading from a file that does not exist empties the contents again.
TEST_F(DataFileTest, MissingFileStartsEmptyAndRenameReloads) {
    TMemDataFile f(Dir / "missing.dat");
    EXPECT_TRUE(f.ReadSections().empty());
    f.Rename(Write("r.dat", "[S]\nK=v\n"), false);
    EXPECT_TRUE(f.ReadSections().empty());
    f.Rename(f.FileName(), true);
    EXPECT_EQ(f.ReadString("S", "K", ""), "v");
    f.Rename(Dir / "missing.dat", true);
    EXPECT_TRUE(f.ReadSections().empty());
}

// In dlTrimmed mode the spaces around names and values and inside the brackets of a header are
// dropped. Lookups still ignore case.
TEST_F(DataFileTest, TrimmedLookupsReadIniText) {
    const TMemDataFile f(Write("i.cbs", "  [ Colors ]  \n  MenuBorder =  FF0000  \n"), dlTrimmed);
    EXPECT_EQ(f.ReadString("colors", "menuborder", ""), "FF0000");
}

} // namespace
} // namespace vrln
