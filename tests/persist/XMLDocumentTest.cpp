// Collections as files (the compressed form checked with Python's zlib, plain files, failures
// that leave the old file alone), and the rest of the collection interface: subsets, binary
// search, sorting and document-type text.
#include "XMLTestRecords.h"
#include "base/FileIO.h"
#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"
#include "persist/ZlibText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vrln {
namespace {

using test::TXMLButtonCollectionItem;
using test::TXMLDemoCollection;
using test::TXMLDemoCollectionItem;

namespace fs = std::filesystem;

// Each test starts with one demo that holds 300 buttons, which gives enough text for the
// compressed form to be meaningful.
class XMLDocument : public ::testing::Test {
  protected:
    void SetUp() override {
        // Add returns the base item type. The item is made by the collection's factory, so casting
        // it to the demo type is valid.
        auto& D = static_cast<TXMLDemoCollectionItem&>(Demos.Add());
        D.ProjectName = "Caf\u00E9 <menu>";
        // The high bit is set to check that an unsigned value above INT32_MAX comes back intact.
        D.Color = 0x80FF0000u;
        for (int i = 0; i < 300; ++i)
            static_cast<TXMLButtonCollectionItem&>(D.Buttons.Add()).Caption = "Button " + std::to_string(i);
    }

    // The read is capped at 1 GiB (1 << 30 bytes).
    static std::string ReadAll(const fs::path& Name) { return ReadFileBytes(Name, 1 << 30); }
    // The bytes are written with an explicit length, so NULs and raw bytes are written unchanged.
    static void WriteAll(const fs::path& Name, std::string_view Bytes) {
        std::ofstream(Name, std::ios::binary).write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    }

    test::TScratchFolder Scratch;
    fs::path Dir = Scratch.Path;
    TXMLDemoCollection Demos;
};

// The file must be "ZL" followed by exactly one zlib stream with nothing after it. Python
// decompresses it on its own and prints hex, so binary text passes through stdout unchanged.
TEST_F(XMLDocument, CompressedFileIsMarkerAndOneZlibStream) {
    const fs::path Name = Dir / "menu.vrlp";
    Demos.SaveToFile(Name, true);
    const std::string Out = test::RunPython("import sys, zlib\n"
                                            "data = open('" +
                                            Name.string() +
                                            "', 'rb').read()\n"
                                            "assert data[:2] == b'ZL'\n"
                                            "d = zlib.decompressobj()\n"
                                            "text = d.decompress(data[2:])\n"
                                            "assert d.eof and d.unused_data == b''\n"
                                            "sys.stdout.write(text.hex())\n");
    std::string Text;
    // Each pair of hex digits becomes one byte. The test i + 1 < size stops before a lone trailing
    // character.
    for (size_t i = 0; i + 1 < Out.size(); i += 2)
        Text += static_cast<char>(std::stoi(Out.substr(i, 2), nullptr, 16));
    // The compressed text is the declaration followed at once by GetXML, with no separator between
    // them.
    EXPECT_EQ(Text, "<?xml version = \"1.0\"?>" + Demos.GetXML());

    TXMLDemoCollection Loaded;
    Loaded.LoadFromFile(Name, true);
    ASSERT_EQ(Loaded.Count(), 1);
    EXPECT_EQ(Loaded.Demo(0).ProjectName, "Caf\u00E9 <menu>");
    EXPECT_EQ(Loaded.Demo(0).Color, 0x80FF0000u);
    EXPECT_EQ(Loaded.Demo(0).Buttons.Count(), 300);

    // Read without looking for the marker, the compressed bytes hold no element: empty.
    Loaded.LoadFromFile(Name, false);
    EXPECT_EQ(Loaded.Count(), 0);
}

// A plain save writes the same text uncompressed. With no "ZL" marker the file loads the same
// whether or not compression is allowed.
TEST_F(XMLDocument, PlainFiles) {
    const fs::path Name = Dir / "plain.vrlp";
    Demos.SaveToFile(Name, false);
    EXPECT_EQ(ReadAll(Name), "<?xml version = \"1.0\"?>" + Demos.GetXML());
    for (bool AllowCompression : {true, false}) {
        TXMLDemoCollection Loaded;
        Loaded.LoadFromFile(Name, AllowCompression);
        ASSERT_EQ(Loaded.Count(), 1);
        EXPECT_EQ(Loaded.Demo(0).ProjectName, "Caf\u00E9 <menu>");
    }
    // Invalid UTF-8 in a file is read as U+FFFD.
    WriteAll(Name, "<XMLDemo-list><XMLDemo><ProjectName>a\xFF\xFE"
                   "b</ProjectName></XMLDemo></XMLDemo-list>");
    TXMLDemoCollection Loaded;
    Loaded.LoadFromFile(Name, true);
    ASSERT_EQ(Loaded.Count(), 1);
    // The bytes FF and FE are each ill-formed on their own, so each becomes its own U+FFFD.
    EXPECT_EQ(Loaded.Demo(0).ProjectName, "a\uFFFD\uFFFDb");
}

// Loaded holds one item before the first load. A missing file with compression off empties the
// collection, while with compression on it throws EFileError.
TEST_F(XMLDocument, MissingAndDamagedFiles) {
    TXMLDemoCollection Loaded;
    Loaded.Add();
    Loaded.LoadFromFile(Dir / "missing.vrlp", false);
    EXPECT_EQ(Loaded.Count(), 0);
    EXPECT_THROW(Loaded.LoadFromFile(Dir / "missing.vrlp", true), EFileError);

    const fs::path Name = Dir / "damaged.vrlp";
    std::string Stream = DeflateZlib("<XMLDemo-list><XMLDemo></XMLDemo></XMLDemo-list>");
    // Half a zlib stream cannot be inflated, so the load throws EXMLException.
    WriteAll(Name, "ZL" + Stream.substr(0, Stream.size() / 2));
    EXPECT_THROW(Loaded.LoadFromFile(Name, true), EXMLException);
    Stream[Stream.size() - 1] ^= 0x55; // Adler-32 trailer
    WriteAll(Name, "ZL" + Stream);
    EXPECT_THROW(Loaded.LoadFromFile(Name, true), EXMLException);
}

// A save into a folder that does not exist fails with EFileError. A save that fails while building
// the text (a MIME property) fails with EXMLException. Afterwards the old file is intact and Dir
// holds only that one file, so neither failure left another file behind.
TEST_F(XMLDocument, FailedSaveLeavesTheOldFile) {
    const fs::path Name = Dir / "keep.vrlp";
    WriteAll(Name, "old contents");
    EXPECT_THROW(Demos.SaveToFile(Dir / "no" / "such" / "folder.vrlp", true), EFileError);
    Demos.Demo(0).WithMime = true; // cannot be written
    EXPECT_THROW(Demos.SaveToFile(Name, true), EXMLException);
    EXPECT_EQ(ReadAll(Name), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);
}

// getSubsetElementText(Start, Ct) joins Ct consecutive items, each ending in CRLF, and Ct 0 gives
// empty text. Start must lie in [0, Count) even when Ct is 0, so 300 is refused. Ct must not be
// negative, and Start + Ct must not pass Count: 299 + 2 = 301 > 300.
TEST_F(XMLDocument, SubsetOfItems) {
    auto& Buttons = Demos.Demo(0).Buttons;
    EXPECT_EQ(Buttons.getSubsetElementText(1, 2),
              "<XMLButton><Caption>Button 1</Caption>\r\n<Submenu></Submenu>\r\n</XMLButton>\r\n"
              "<XMLButton><Caption>Button 2</Caption>\r\n<Submenu></Submenu>\r\n</XMLButton>\r\n");
    EXPECT_EQ(Buttons.getSubsetElementText(299, 1).substr(0, 31), "<XMLButton><Caption>Button 299<");
    EXPECT_EQ(Buttons.getSubsetElementText(5, 0), "");
    const std::pair<std::pair<int32_t, int32_t>, const char*> Bad[] = {
        {{-1, 0}, "Invalid Start (-1)"},
        {{300, 0}, "Invalid Start (300)"},
        {{0, -1}, "Invalid Ct (-1)"},
        {{299, 2}, "Invalid Ct (2)"},
    };
    // Each bad call must throw EXMLException, and the message naming the bad argument is checked
    // exactly.
    for (const auto& [Args, Message] : Bad) {
        try {
            Buttons.getSubsetElementText(Args.first, Args.second);
            ADD_FAILURE() << Message;
        } catch (const EXMLException& e) {
            EXPECT_EQ(std::string(e.what()), Message);
        }
    }
}

// Sort and Find take three-way comparators that return a negative, zero or positive value, as
// std::string::compare does. Find is checked on the collection after it is sorted by the same key.
// In Find the comparator compares the wanted text against the item, in that order.
TEST_F(XMLDocument, SortAndFind) {
    auto& Buttons = Demos.Demo(0).Buttons;
    auto Caption = [](const TXMLCollectionItem& I) {
        return static_cast<const TXMLButtonCollectionItem&>(I).Caption;
    };
    // Sorted as text: "Button 0", "Button 1", "Button 10", "Button 100", ...
    Buttons.Sort([&](const TXMLCollectionItem& a, const TXMLCollectionItem& b) {
        return Caption(a).compare(Caption(b));
    });
    for (int32_t i = 1; i < Buttons.Count(); ++i)
        EXPECT_LT(Caption(Buttons[i - 1]), Caption(Buttons[i]));
    // In text order "Button 10" follows "Button 0" and "Button 1", so it lands at index 2.
    EXPECT_EQ(Caption(Buttons[2]), "Button 10");
    for (const std::string Wanted : {"Button 0", "Button 99", "Button 150", "Button 299"}) {
        TXMLCollectionItem* Hit =
            Buttons.Find([&](const TXMLCollectionItem& I) { return Wanted.compare(Caption(I)); });
        ASSERT_NE(Hit, nullptr) << Wanted;
        EXPECT_EQ(Caption(*Hit), Wanted);
    }
    EXPECT_EQ(Buttons.Find([&](const TXMLCollectionItem& I) {
        return std::string("Button 3000").compare(Caption(I));
    }),
              nullptr);
    // Moving index 0 to 299 puts the first item last and shifts each other item down by one.
    Buttons.Move(0, 299);
    EXPECT_EQ(Caption(Buttons[299]), "Button 0");
    EXPECT_EQ(Caption(Buttons[0]), "Button 1");
}

// The button declares Submenu before Caption, yet its sequence reads "Caption, Submenu", so
// properties appear in name order. Value properties get #PCDATA and collections get their item tag
// followed by *. The Set property Flags gets an empty content model. A collection's own sequence
// is its item tag with *, and it has no elements.
TEST_F(XMLDocument, DocumentTypeText) {
    TXMLButtonCollectionItem B;
    EXPECT_EQ(B.getDTDSequence(), "Caption, Submenu");
    EXPECT_EQ(B.getDTDElements(), "<!ELEMENT Caption(#PCDATA)>\r\n<!ELEMENT Submenu(XMLSubmenu*)>");
    TXMLDemoCollectionItem D;
    const std::string Elements = D.getDTDElements();
    EXPECT_NE(Elements.find(
                  "<!ELEMENT Big(#PCDATA)>\r\n<!ELEMENT Buttons(XMLButton*)>\r\n<!ELEMENT Code(#PCDATA)>"),
              std::string::npos);
    EXPECT_NE(Elements.find("<!ELEMENT Flags()>"), std::string::npos);
    EXPECT_EQ(Demos.getDTDSequence(), "XMLDemo*");
    EXPECT_EQ(Demos.getDTDElements(), "");
}

} // namespace
} // namespace vrln
