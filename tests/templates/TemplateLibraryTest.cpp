// The template library on disk: category and template order, ids, the thumbnail cache, the click
// messages, and the gallery page checked by an independent HTML parser.
#include "templates/TemplateLibrary.h"
#include "templates/TemplateGalleryPage.h"

#include "base/FileIO.h"
#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace vrln {
namespace {

namespace fs = std::filesystem;

// Creates any missing parent folders first, so a file can be placed at any depth of a fresh
// scratch folder. An existing file is truncated and rewritten. Binary mode writes the text byte
// for byte.
void Touch(const fs::path& File, const std::string& Text = "x") {
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Text;
}

// Gathers the category titles in library order, so a whole expected order can be compared in one
// check.
std::vector<std::string> Titles(const TLabeledTemplateLists& Lists) {
    std::vector<std::string> titles;
    for (const auto& c : Lists)
        titles.push_back(c.Title);
    return titles;
}

// Reduces each template to its file name, because the lists hold full paths that change with the
// scratch folder.
std::vector<std::string> FileNames(const TLabeledTemplateList& Category) {
    std::vector<std::string> names;
    for (const auto& p : Category.List)
        names.push_back(fs::path(p).filename().string());
    return names;
}

// The expected order is alpha, Beta, empty, Zeta, compared ignoring case, with the exact-case
// "Empty" taken out and put in front. ".git" is hidden and never becomes a category.
TEST(TemplateLibrary, CategoriesSortIgnoringCaseWithEmptyFirstAndHiddenFoldersLeftOut) {
    test::TScratchFolder lib;
    for (const char* folder : {"Zeta", "alpha", "Empty", "empty", "Beta", ".git"})
        fs::create_directories(lib.Path / folder);
    Touch(lib.Path / "loose.cbc"); // a file directly in the library is no category
    // Passing false reads templates of every kind; passing true keeps only .cbc ones, as the next
    // test shows.
    const TLabeledTemplateLists lists = ReadTemplateLibrary(lib.Path, false);
    // "Empty" (exact case) is moved to the front; "empty" keeps its sorted place.
    EXPECT_EQ(Titles(lists), (std::vector<std::string>{"Empty", "alpha", "Beta", "empty", "Zeta"}));
    // A category without templates stays, with no tiles.
    EXPECT_TRUE(lists[0].List.empty());
    // A library folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ReadTemplateLibrary(lib.Path / "missing", false).empty());
}

// The extension is matched ignoring case ("d.VRLP", "C.cbc"). Only the last extension counts, so
// "e.CBC.bak" is left out. A folder named "sub.cbc" is not a template.
TEST(TemplateLibrary, TemplatesOfBothKindsShareOneCaseInsensitiveOrder) {
    test::TScratchFolder lib;
    for (const char* file : {"C.cbc", "b.cbc", "A.vrlp", "d.VRLP", "notes.txt", "e.CBC.bak"})
        Touch(lib.Path / "Simple" / file);
    fs::create_directories(lib.Path / "Simple" / "sub.cbc");
    const TLabeledTemplateLists all = ReadTemplateLibrary(lib.Path, false);
    // Asserted first, so a wrong count stops the test before all[0] is read.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(FileNames(all[0]), (std::vector<std::string>{"A.vrlp", "b.cbc", "C.cbc", "d.VRLP"}));
    // Preview and IsLoaded run parallel to List, with one entry per template and nothing loaded
    // yet.
    EXPECT_EQ(all[0].Preview.size(), 4u);
    EXPECT_EQ(all[0].IsLoaded, std::vector<bool>(4, false));
    // With only styled boxes wanted, the two .vrlp files drop out and the .cbc pair keeps its
    // order.
    const TLabeledTemplateLists css = ReadTemplateLibrary(lib.Path, true);
    EXPECT_EQ(FileNames(css[0]), (std::vector<std::string>{"b.cbc", "C.cbc"}));
    EXPECT_TRUE(fs::path(css[0].List[0]).is_absolute() || lib.Path.is_absolute());
}

// "Projects" holds only a .vrlp and "Nothing" holds no file, so both are left out. "Empty" comes
// first under the same rule as the category list.
TEST(TemplateLibrary, StyledBoxCategoriesAreThoseHoldingAStyledBoxTemplate) {
    test::TScratchFolder lib;
    Touch(lib.Path / "Projects" / "a.vrlp");
    Touch(lib.Path / "Dark" / "x.cbc");
    Touch(lib.Path / "Empty" / "blank.cbc");
    fs::create_directories(lib.Path / "Nothing");
    EXPECT_EQ(StyledBoxCategories(lib.Path), (std::vector<std::string>{"Empty", "Dark"}));
}

// Each backslash, slash, space, dot and colon becomes one underscore, and the case of letters
// stays. For example, "C:\Lib" becomes "C__Lib".
TEST(TemplateLibrary, TemplateIdReplacesSeparatorsSpacesDotsAndColons) {
    const struct {
        const char* Path;
        const char* Id;
    } cases[] = {
        {"C:\\Lib\\templates\\Simple\\Blue Menu.vrlp", "C__Lib_templates_Simple_Blue_Menu_vrlp"},
        {"/usr/share/voralune/templates/Dark/Night.cbc", "_usr_share_voralune_templates_Dark_Night_cbc"},
        {"/a/b c.d:e", "_a_b_c_d_e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemplateId(c.Path), c.Id) << c.Path;
}

// The cases cover a missing field, an extra field, a sign, an empty field, a capitalised prefix, a
// number beyond int32_t and a trailing space.
TEST(TemplateLibrary, ClickMessagesNeedExactlyTwoNonNegativeNumbers) {
    const struct {
        const char* Message;
        int32_t Category, Template; // -1: refused
    } cases[] = {
        {"click:2:5", 2, 5},
        {"click:0:0", 0, 0},
        {"click:2", -1, -1},
        {"click:x:5", -1, -1},
        {"click:2:5:1", -1, -1},
        {"click:-1:3", -1, -1},
        {"click::3", -1, -1},
        {"Click:1:1", -1, -1},
        {"click:1:99999999999", -1, -1},
        {"click:1:2 ", -1, -1},
        {"", -1, -1},
    };
    for (const auto& c : cases) {
        const auto click = ParseTemplateClick(c.Message);
        if (c.Category < 0) {
            EXPECT_FALSE(click) << c.Message;
        } else {
            // Asserted rather than expected, so click is never dereferenced when the message was
            // refused.
            ASSERT_TRUE(click) << c.Message;
            EXPECT_EQ(click->Category, c.Category);
            EXPECT_EQ(click->Template, c.Template);
        }
    }
}

TEST(TemplateLibrary, CachedThumbnailIsRenewedWhenTheTemplateChanges) {
    test::TScratchFolder dir;
    const fs::path templ = dir.Path / "templates" / "Dark" / "Night.cbc";
    Touch(templ, "first version");
    // The size 120 picks the subfolder "120" under the cache folder, so thumbnails of different
    // sizes never share a file.
    const TThumbnailCache cache(dir.Path / "cache", 120);
    const fs::path first = cache.FileFor(templ.string());
    EXPECT_EQ(first.parent_path(), dir.Path / "cache" / "120");
    // The cache file name is the template id, a dash, and a part that follows the template file.
    EXPECT_TRUE(first.filename().string().starts_with(TemplateId(templ.string()) + "-"));
    // Nothing has been written yet, so there is no thumbnail to read.
    EXPECT_FALSE(cache.Read(templ.string()));

    // A small bitmap in one colour is enough to check that width and pixels survive the PNG round
    // trip.
    TBitmap32 thumb(4, 3);
    thumb.Clear(0xFF112233);
    ASSERT_TRUE(cache.Write(templ.string(), thumb));
    const auto read = cache.Read(templ.string());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 4);
    EXPECT_EQ(read->Pixel(1, 1), 0xFF112233u);

    // Another size (and time) of the template is another key; the old thumbnail is not shown.
    Touch(templ, "the second, longer version");
    // The rewrite changes the template's size, so FileFor now names a different file than before.
    EXPECT_NE(cache.FileFor(templ.string()), first);
    EXPECT_FALSE(cache.Read(templ.string()));
    ASSERT_TRUE(cache.Write(templ.string(), thumb));
    // Writing under the new key deletes the file of the old key.
    EXPECT_FALSE(fs::exists(first)) << "the stale thumbnail is removed";
    EXPECT_TRUE(cache.Read(templ.string()));
}

TEST(TemplateLibrary, UnreadableCacheFilesAreNoThumbnail) {
    test::TScratchFolder dir;
    const fs::path templ = dir.Path / "t.cbc";
    Touch(templ);
    const TThumbnailCache cache(dir.Path, 96);
    // The cache file exists but holds no PNG, so Read must report no thumbnail rather than fail.
    Touch(cache.FileFor(templ.string()), "not a png");
    EXPECT_FALSE(cache.Read(templ.string()));
    // A cache that cannot be written only costs the work of rendering again.
    const TThumbnailCache blocked(templ, 96); // a file where the folder should be
    // Write reports the failure with false instead of throwing.
    EXPECT_FALSE(blocked.Write(templ.string(), TBitmap32(2, 2)));
}

// A 300 x 7 PNG gives {300, 7}. A file with another signature, or a missing file, gives {0, 0}.
TEST(TemplateLibrary, PngSizeComesFromTheHeader) {
    test::TScratchFolder dir;
    SavePng(TBitmap32(300, 7), dir.Path / "a.png");
    EXPECT_EQ(ReadPngSize(dir.Path / "a.png"), (TPoint{300, 7}));
    Touch(dir.Path / "b.png", "GIF89a and more bytes than a header has");
    EXPECT_EQ(ReadPngSize(dir.Path / "b.png"), (TPoint{0, 0}));
    EXPECT_EQ(ReadPngSize(dir.Path / "missing.png"), (TPoint{0, 0}));
}

// The page as Python's HTML parser reads it: headings, the anchors with their attributes.
std::string ParsePage(const fs::path& Page) {
    // The page path is spliced into a single-quoted Python string. The parser records each start
    // tag with its attributes and the text inside h1. Only h1, a, script, img and b entries are
    // printed as JSON, so a search for "[\"b\"" or "[\"img\"" finds markup made out of names.
    return test::RunPython(R"(
import html.parser, json
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(); self.out = []; self.inh1 = False
    def handle_starttag(self, tag, attrs):
        if tag == 'h1': self.inh1 = True; self.out.append(['h1', ''])
        else: self.out.append([tag, dict(attrs)])
    def handle_endtag(self, tag):
        if tag == 'h1': self.inh1 = False
    def handle_data(self, data):
        if self.inh1: self.out[-1][1] += data
p = P(); p.feed(open(')" + Page.string() +
                           R"(', encoding='utf-8').read())
print(json.dumps([e for e in p.out if e[0] in ('h1', 'a', 'script', 'img', 'b')]))
)");
}

// The title function renames "Plain" to a title containing "<b>". That title must reach the page
// as h1 text, with no b element and without the folder's own name.
TEST(TemplateGalleryPage, CategoriesShowTheTitlesGivenForTheirFoldersAsText) {
    test::TScratchFolder dir;
    Touch(dir.Path / "templates" / "Plain" / "Blue Menu.vrlp");
    const TLabeledTemplateLists lists = ReadTemplateLibrary(dir.Path / "templates", false);
    const fs::path page = dir.Path / "page.htm";
    WriteFileReplacing(page,
                       BuildGalleryPage(lists, dir.Path / "support", 1.0, [](const std::string& Folder) {
                           return Folder == "Plain" ? "Schlicht <b>" : Folder;
                       }));
    const std::string parsed = ParsePage(page);
    EXPECT_NE(parsed.find("\"Schlicht <b>\""), std::string::npos) << parsed;
    EXPECT_EQ(parsed.find("[\"b\""), std::string::npos) << parsed;
    EXPECT_EQ(parsed.find("\"Plain\""), std::string::npos) << parsed;
}

TEST(TemplateGalleryPage, HostileNamesStayTextAndEveryTileKeepsItsNumber) {
    test::TScratchFolder dir;
    const std::string hostile = "<img src=x onerror=alert(1)><b>Ü";
    // Quote characters in the file name test escaping inside attributes and url().
    Touch(dir.Path / "templates" / hostile / "a'b\".cbc");
    Touch(dir.Path / "templates" / hostile / "gone.cbc");
    // A PNG named as the template path plus ".png" is the ready picture for that template. It is
    // not a template itself, because its last extension is .png.
    Touch(dir.Path / "templates" / hostile / "a'b\".cbc.png");
    Touch(dir.Path / "templates" / "Plain" / "Blue Menu.vrlp");
    // The library is read while "gone.cbc" still exists, so the list keeps it at index 1 of
    // category 0. The category starting with "<" sorts before "Plain".
    TLabeledTemplateLists lists = ReadTemplateLibrary(dir.Path / "templates", false);
    ASSERT_EQ(lists.size(), 2u);
    fs::remove(dir.Path / "templates" / hostile / "gone.cbc"); // disappeared before the page was built

    const fs::path page = dir.Path / "page.htm";
    // A factor of 1.5 stands for 144 dpi. The support folder's space tests percent-encoding.
    WriteFileReplacing(page, BuildGalleryPage(lists, dir.Path / "support dir", 1.5));
    const std::string parsed = ParsePage(page);
    // Only our own elements: the title is text, the names never become markup.
    EXPECT_EQ(parsed.find("[\"img\""), std::string::npos) << parsed;
    EXPECT_EQ(parsed.find("[\"b\""), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("\"<img src=x onerror=alert(1)><b>\\u00dc\""), std::string::npos) << parsed;
    // The missing template has no tile, and the next one keeps the number it has in the list.
    EXPECT_NE(parsed.find("click:0:0"), std::string::npos);
    EXPECT_NE(parsed.find("click:1:0"), std::string::npos);
    EXPECT_EQ(parsed.find("click:0:1"), std::string::npos);
    // The picture beside the template lands percent-encoded in url() of the tile's style.
    EXPECT_NE(parsed.find(
                  "url('file://" + dir.Path.string() +
                  "/templates/%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E%3Cb%3E%C3%9C/a%27b%22.cbc.png')"),
              std::string::npos)
        << parsed;
    // The anchor's id attribute is the TemplateId of the template path. json.dumps writes a dict
    // key and its value separated by ": ".
    EXPECT_NE(parsed.find("\"id\": \"" +
                          TemplateId((dir.Path / "templates" / "Plain" / "Blue Menu.vrlp").string())),
              std::string::npos);
    // At 144 dpi the badge keeps 32 screen pixels: 21 page pixels.
    const std::string text = ReadFileBytes(page, 1 << 20);
    // 32 / 1.5 = 21.33, which is cut to 21.
    EXPECT_NE(text.find("width: 21px;"), std::string::npos);
    // The space in "support dir" appears as %20 in the badge's url().
    EXPECT_NE(text.find("url('file://" + dir.Path.string() + "/support%20dir/data/hourglass.png')"),
              std::string::npos);
}

// The two categories sort to Empty, then Dark, so index 0 is the front category and index 1 is
// "Dark".
TEST(TemplateGalleryPage, PublishScriptPlacesAndSizesThumbnailsPastTheFirstCategory) {
    test::TScratchFolder dir;
    Touch(dir.Path / "templates" / "Empty" / "blank.cbc");
    Touch(dir.Path / "templates" / "Dark" / "Night.cbc");
    TLabeledTemplateLists lists = ReadTemplateLibrary(dir.Path / "templates", true);
    // Marking Dark's only template as a styled box should make the script add the badge element.
    lists[1].IsCSS[0] = true;
    const fs::path thumb = dir.Path / "thumb.png";
    // At a factor of 1.5, a 258 x 120 picture is shown at 172 x 80 page pixels, as checked below.
    SavePng(TBitmap32(258, 120), thumb);

    const std::string first = PublishThumbnailScript(lists, 0, 0, thumb, 1.5);
    // For the first category the script adds no loaded class, no background size and no badge. The
    // badge is checked both with escaped quotes and with plain quotes.
    EXPECT_EQ(first.find("loaded"), std::string::npos);
    EXPECT_EQ(first.find("backgroundSize"), std::string::npos);
    EXPECT_EQ(first.find("class=\\\"css\\\""), std::string::npos);
    EXPECT_EQ(first.find("class=\"css\""), std::string::npos);

    const std::string second = PublishThumbnailScript(lists, 1, 0, thumb, 1.5);
    // The script appends " loaded" to the tile's existing class instead of replacing it.
    EXPECT_NE(second.find(".className + \" loaded\""), std::string::npos);
    EXPECT_NE(second.find("backgroundSize = \"172px 80px\""), std::string::npos) << second;
    EXPECT_NE(second.find("<div class=\"css\"></div>"), std::string::npos);
    // At a factor of 1.0 the picture keeps its own size, so the script sets no backgroundSize.
    EXPECT_EQ(PublishThumbnailScript(lists, 1, 0, thumb, 1.0).find("backgroundSize"), std::string::npos);
}

} // namespace
} // namespace vrln
