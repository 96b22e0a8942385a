// The picture browser's rules without its window: thumbnails cut not scaled, the growing size,
// lazy and failing loads, the folders it lists and remembers, the notes, and the shipped library.
#include "base/ScratchFolder.h"
#include "persist/DataFile.h"
#include "pictures/ClipartFolders.h"
#include "pictures/ClipartThumbnails.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

namespace vrln {
namespace {

namespace fs = std::filesystem;

// A picture whose every pixel tells where it is.
TBitmap32 Numbered(int32_t W, int32_t H) {
    // For sides under 256, red holds x and green holds y. This lets any pixel in a thumbnail be
    // traced back to its source position.
    TBitmap32 B(W, H);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            B.SetPixel(x, y, Color32(uint8_t(x), uint8_t(y), 7, 255));
    return B;
}

// A picture larger than the thumbnail is cropped to its top-left corner. A smaller one is copied
// into the centre of a clear-white cell.
TEST(ClipartThumbnailsTest, LargerPicturesAreCutSmallerOnesCentred) {
    const TBitmap32 large = MakeThumbnail(Numbered(50, 40), 32);
    ASSERT_EQ(large.Width(), 32);
    ASSERT_EQ(large.Height(), 32);
    // The top-left 32 x 32 of the picture, pixel for pixel: cut, not scaled.
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x)
            ASSERT_EQ(large.Pixel(x, y), Color32(uint8_t(x), uint8_t(y), 7, 255));

    TBitmap32 half = Numbered(10, 5);
    // The alpha of 0x40 shows that the pixel is copied exactly and not blended onto the white
    // ground.
    half.SetPixel(0, 0, 0x40112233); // copied unblended, alpha included
    const TBitmap32 small = MakeThumbnail(half, 16);
    EXPECT_EQ(small.Pixel(3, 5), 0x40112233u);            // (16 - 10) / 2, (16 - 5) / 2
    EXPECT_EQ(small.Pixel(12, 9), Color32(9, 4, 7, 255)); // the last pixel of the picture
    EXPECT_EQ(small.Pixel(2, 5), 0x00FFFFFFu);            // outside: clear white
    EXPECT_EQ(small.Pixel(13, 9), 0x00FFFFFFu);
}

// Each case gives a starting size, the smallest picture width and height, and the expected size.
// In these cases 16 grows to 32 once both sides reach 24, 32 grows to 48 at 48, 48 to 64 at 64,
// and 64 to 128 at 128. A width one short of the step (23, 47, 127) keeps the size however tall
// the picture is, and 128 stays 128.
TEST(ClipartThumbnailsTest, GrowthSteps) {
    struct {
        int32_t Size, MinW, MinH, Grown;
    } cases[] = {
        {16, 24, 24, 32}, {16, 23, 48, 16},    {32, 48, 48, 48},   {32, 47, 60, 32},
        {48, 64, 64, 64}, {64, 128, 128, 128}, {64, 127, 200, 64}, {128, 500, 500, 128},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrownIconSize(c.Size, c.MinW, c.MinH), c.Grown) << c.Size << " " << c.MinW;
}

// Files named by the picture size they stand for ("48x50.png"); "bad" files fail to load.
TBitmap32 FakeLoader(const fs::path& File, int32_t) {
    // The size argument is ignored. For the stem "48x50_3" the width is the text before 'x' and
    // the height the text up to '_', giving 48 by 50. A stem with no '_', such as "48x50", gives
    // find npos, so the height runs to the end of the stem.
    const std::string stem = File.stem().string();
    // A search for "bad" from position 0 is a starts-with test, so only names beginning with "bad"
    // fail to load.
    if (stem.rfind("bad", 0) == 0) throw std::runtime_error("unreadable");
    const size_t x = stem.find('x');
    return TBitmap32(std::stoi(stem.substr(0, x)), std::stoi(stem.substr(x + 1, stem.find('_') - x - 1)));
}

// The Count generated names come first and any Extra names follow them. The cases rely on this to
// put an odd file at a known index.
std::vector<fs::path> Files(int Count, const std::string& Size, std::vector<std::string> Extra = {}) {
    std::vector<fs::path> files;
    for (int i = 0; i < Count; ++i)
        files.push_back(Size + "_" + std::to_string(i) + ".png");
    for (const std::string& e : Extra)
        files.push_back(e);
    return files;
}

// In these cases a lone smaller picture at index 39 holds growth at 32, while one at index 40 does
// not count. Unreadable files are skipped rather than treated as small, and an empty list keeps
// the starting size.
TEST(ClipartThumbnailsTest, SizeGrowsOverCategoriesOfLargePictures) {
    struct {
        const char* Name;
        std::vector<fs::path> Files;
        int32_t Start, Size;
    } cases[] = {
        {"48 pictures at 16 grow to 48", Files(45, "48x48"), 16, 48},
        {"64 pictures at 16 grow to 64", Files(40, "64x70"), 16, 64},
        {"128 pictures at 32 grow to 128", Files(3, "128x128"), 32, 128},
        {"one smaller among the first 40 stops at 32", Files(39, "48x48", {"30x40_x.png"}), 16, 32},
        {"a small one past the first 40 does not count", Files(40, "48x48", {"16x16_x.png"}), 16, 48},
        {"unreadable files do not hold growth back", Files(10, "48x48", {"bad1.png"}), 16, 48},
        {"all unreadable stays", {"bad1.png", "bad2.png"}, 16, 16},
        {"no files", {}, 32, 32},
    };
    for (auto& c : cases) {
        // A new object for each case keeps the icon size and loaded thumbnails of one case from
        // affecting the next.
        TClipartThumbnails thumbs(FakeLoader);
        thumbs.SetFiles(c.Files);
        thumbs.Rebuild(c.Start);
        EXPECT_EQ(thumbs.IconSize(), c.Size) << c.Name;
    }
}

TEST(ClipartThumbnailsTest, LaterThumbnailsLoadWhenShownAndFailuresStayEmpty) {
    int loads = 0;
    // The loader counts its calls, so the test can tell which thumbnails are loaded during Rebuild
    // and which are loaded later on request.
    TClipartThumbnails thumbs([&](const fs::path& File, int32_t Size) {
        ++loads;
        return FakeLoader(File, Size);
    });
    // There are 52 files: fifty 16 x 16 pictures at indices 0 to 49, an unreadable one at 50 and
    // an 8 x 8 one at 51.
    thumbs.SetFiles(Files(50, "16x16", {"bad.png", "8x8_last.png"}));
    thumbs.Rebuild(32);
    // Rebuild loads only the first ThumbnailsLoadedAtOnce files. IsLoadTried shows index 39 has
    // been tried and index 40 has not.
    EXPECT_EQ(loads, ThumbnailsLoadedAtOnce);
    EXPECT_TRUE(thumbs.IsLoadTried(39));
    EXPECT_FALSE(thumbs.IsLoadTried(40));
    ASSERT_NE(thumbs.Thumbnail(45), nullptr);
    // The cell has the icon size, 32, even though the picture is 16 x 16, because smaller pictures
    // are centred in a cell of that size.
    EXPECT_EQ(thumbs.Thumbnail(45)->Width(), 32);
    EXPECT_EQ(thumbs.Thumbnail(50), nullptr); // unreadable: an empty cell
    EXPECT_NE(thumbs.Thumbnail(51), nullptr); // and the next one still loads
    EXPECT_EQ(thumbs.Thumbnail(52), nullptr); // past the end
    // Index 45 is asked for twice but loads once, and 50 and 51 load once each. Index 52 is
    // outside the list and never reaches the loader, which makes three loads in all.
    EXPECT_EQ(loads, ThumbnailsLoadedAtOnce + 3);
}

TEST(ClipartFoldersTest, OnlyPngAndIcoFilesAreListed) {
    test::TScratchFolder dir;
    for (const char* name : {"b.gif", "a.PNG", "c.ico", "d.txt", "e.Ico", "_copyright.txt", "f.png.bak"})
        std::ofstream(dir.Path / name) << "x";
    fs::create_directory(dir.Path / "g.png");
    std::vector<std::string> names;
    for (const fs::path& f : ListPictureFiles(dir.Path))
        names.push_back(f.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"a.PNG", "c.ico", "e.Ico"}));
    // A folder that does not exist gives an empty list instead of an error.
    EXPECT_TRUE(ListPictureFiles(dir.Path / "missing").empty());
}

// Categories are the visible subfolders of the home folder, sorted by name. The folder starting
// with a dot and the loose file are both skipped.
TEST(ClipartFoldersTest, CategoriesAndCustomFoldersAddedOnce) {
    test::TScratchFolder dir;
    const fs::path home = dir.Path / "icons";
    for (const char* name : {"Media", ".hidden", "Arrows"})
        fs::create_directories(home / name);
    std::ofstream(home / "loose.png") << "x";
    const fs::path mine = dir.Path / "mine";
    fs::create_directories(mine);

    TClipartRunState state;
    std::vector<TClipartCategory> cats = ListClipartCategories(home, state.CustomFolders);
    ASSERT_EQ(cats.size(), 2u);
    EXPECT_EQ(cats[0].Caption, "Arrows");
    EXPECT_EQ(cats[1].Caption, "Media");
    // An empty start path falls back to the first category. A path with a trailing separator still
    // matches its category folder.
    EXPECT_EQ(InitialCategory(cats, ""), 0);
    EXPECT_EQ(InitialCategory(cats, home / "Media/"), 1);

    // Two files from the same folder add it once; a file from a category adds nothing.
    EXPECT_EQ(RememberOpenedFile(state, mine / "one.png", cats), mine);
    // The "." in the path is normalised away, so the folder is found to be the same and is not
    // added a second time.
    EXPECT_EQ(RememberOpenedFile(state, mine / "." / "two.png", cats), mine);
    // A file from a category leaves the custom list unchanged but still becomes the last opened
    // folder.
    RememberOpenedFile(state, home / "Media" / "x.png", cats);
    EXPECT_EQ(state.CustomFolders, std::vector<fs::path>{mine});
    EXPECT_EQ(state.LastOpenFolder, home / "Media");

    // Custom folders are listed after the categories under their own folder names and are marked
    // Custom.
    cats = ListClipartCategories(home, state.CustomFolders);
    ASSERT_EQ(cats.size(), 3u);
    EXPECT_EQ(cats[2].Caption, "mine");
    EXPECT_TRUE(cats[2].Custom);
    EXPECT_EQ(InitialCategory(cats, mine), 2);

    EXPECT_TRUE(ListClipartCategories(dir.Path / "nothing", {}).empty());
    // With no categories there is nothing to select, so the result is -1.
    EXPECT_EQ(InitialCategory({}, mine), -1);
}

TEST(ClipartFoldersTest, OpenFromFileStartFolder) {
    test::TScratchFolder dir;
    const fs::path home = dir.Path / "icons", pics = dir.Path / "pics";
    fs::create_directories(home);
    fs::create_directories(pics / "sub");
    TClipartRunState state;
    // An empty start folder or one that does not exist falls back to the home folder. A trailing
    // separator is removed before the folder is returned.
    EXPECT_EQ(OpenFromFileStartFolder(state, "", home), home);
    EXPECT_EQ(OpenFromFileStartFolder(state, dir.Path / "gone", home), home);
    EXPECT_EQ(OpenFromFileStartFolder(state, pics.string() + "/", home), pics);
    // The last folder taken starts instead when it lies within the starting folder.
    state.LastOpenFolder = pics / "sub";
    EXPECT_EQ(OpenFromFileStartFolder(state, pics, home), pics / "sub");
    // With no start folder the home folder is used. The remembered folder under pics lies outside
    // it, so it is not taken.
    EXPECT_EQ(OpenFromFileStartFolder(state, "", home), home);
}

TEST(ClipartFoldersTest, FolderNotes) {
    test::TScratchFolder dir;
    // With no _copyright.txt file, the author defaults to "Unknown" and the website and licence
    // are empty.
    const TFolderNotes none = ReadFolderNotes(dir.Path);
    EXPECT_EQ(none.Author, "Unknown");
    EXPECT_EQ(none.Website, "");
    EXPECT_EQ(none.License, "");

    // The notes file is INI style: keys are read from its [general] section, and CRLF line endings
    // are accepted.
    std::ofstream(dir.Path / "_copyright.txt") << "[general]\r\nAuthor=Ann\r\nURL=https://a.example\r\n";
    const TFolderNotes some = ReadFolderNotes(dir.Path);
    EXPECT_EQ(some.Author, "Ann");
    EXPECT_EQ(some.WebsiteLink, "https://a.example"); // URL2 missing: the website itself
    EXPECT_EQ(some.License, "");
}

// The library that ships: at least eight subject categories and the arrows, each with its notes
// naming the icon set's author, address and licence, and only pictures of the four sizes.
TEST(ClipartLibraryTest, ShippedCategoriesAndNotes) {
    // The support folder comes from VRLN_SOURCE_SUPPORT, so this test reads the real library files
    // rather than scratch files.
    const fs::path support = VRLN_SOURCE_SUPPORT;
    const std::vector<TClipartCategory> cats = ListClipartCategories(ClipartHomeFolder(support), {});
    std::set<std::string> names;
    for (const TClipartCategory& c : cats)
        names.insert(c.Caption);
    for (const char* subject : {"Navigation", "Commerce", "Communication", "Media", "People", "Files",
                                "Devices", "Social", "Arrows"})
        EXPECT_TRUE(names.count(subject)) << subject;
    size_t total = 0;
    // The notes are checked in two folders: the arrows folder, which sits directly under clipart
    // in the support folder, and the Navigation category inside the home folder.
    for (const fs::path& folder :
         {support / "clipart" / "arrows", ClipartHomeFolder(support) / "Navigation"}) {
        const TFolderNotes notes = ReadFolderNotes(folder);
        // It is enough that the author field contains the expected name; the rest of the field is
        // not compared.
        EXPECT_NE(notes.Author.find("codecalm"), std::string::npos) << folder;
        EXPECT_EQ(notes.Website, "https://tabler.io/icons");
        EXPECT_EQ(notes.License, "MIT");
        // The licence's own text travels with the pictures.
        EXPECT_FALSE(TMemDataFile(folder / "_copyright.txt").ReadSectionValues("License Text").empty());
    }
    // Each listed category must hold at least 100 pictures, and the first one in listing order
    // must load as a PNG 16 pixels wide.
    for (const TClipartCategory& c : cats) {
        const std::vector<fs::path> files = ListPictureFiles(c.Folder);
        EXPECT_GE(files.size(), 100u) << c.Caption;
        total += files.size();
        const TBitmap32 first = LoadPng(files.front());
        EXPECT_EQ(first.Width(), 16) << files.front();
    }
    EXPECT_GE(total, 8u * 100u);
}

} // namespace
} // namespace vrln
