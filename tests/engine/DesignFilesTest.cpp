// Design files: button design sets in all four formats built by a small writer here, hostile
// sets, the folder listings, submenu designs and applying designs to a project.
#include "engine/DesignFiles.h"
#include "base/FileIO.h"
#include "base/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vrln {
namespace {

// Encodes v as four little-endian bytes, the order every integer in the sets and BMP headers below
// uses; -2 becomes FE FF FF FF, which is how Face writes its top-down height.
std::string I32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = char(uint32_t(v) >> (8 * i));
    return s;
}

// A 2 x 2 32-bit BMP, stored top-down (negative height) with distinct alpha per pixel.
std::string Face(uint8_t tag) {
    // Each pixel is four bytes in blue, green, red, alpha order: blue is the tag, green is 10
    // times the pixel index, red is 200 and alpha is 10 plus 60 times the index. Pixel 3 of
    // Face(7) therefore reads as red 200, green 30, blue 7, alpha 190.
    std::string px;
    for (int i = 0; i < 4; ++i)
        px += std::string{char(tag), char(i * 10), char(200), char(i * 60 + 10)};
    // A 14-byte file header and a 40-byte info header put the pixels at offset 54, so the size
    // field is 54 plus the 16 pixel bytes. The width is 2 and the height -2, followed by one plane
    // and 32 bits per pixel.
    return "BM" + I32(54 + int32_t(px.size())) + I32(0) + I32(54) + I32(40) + I32(2) + I32(-2) +
           std::string("\1\0\x20\0", 4) + I32(0) + I32(int32_t(px.size())) + I32(0) + I32(0) + I32(0) +
           I32(0) + px;
}

// A design set of Count designs in the given format; faces tagged by design and state.
std::string CbnSet(const std::string& Sig, int32_t Count) {
    // Layout: the signature, one extra byte for Coo4Stuff only, the design count, then three
    // states per design.
    std::string s = Sig;
    if (Sig == "Coo4Stuff") s += '\x7F';
    s += I32(Count);
    for (int32_t d = 0; d < Count; ++d) {
        // CoolStuff has one flag byte per design, d % 2, which the reader reports as
        // UsesTransparentColors. Each state then holds a transparent colour, two edge values and a
        // BMP with no length prefix.
        if (Sig == "CoolStuff") {
            s += char(d % 2);
            for (int st = 0; st < 3; ++st)
                s += I32(0x00C80000) + I32(3 + st) + I32(4 + st) + Face(uint8_t(d * 3 + st));
            continue;
        }
        // The other layouts prefix each face with its byte length and follow it with four edges, 1
        // to 4. Coo3Stuff and Coo4Stuff also add text offsets of 10 + state and 20 + state, so the
        // over state (1) gets 11 and 21.
        for (int st = 0; st < 3; ++st) {
            const std::string f = Face(uint8_t(d * 3 + st));
            s += I32(int32_t(f.size())) + f + I32(1) + I32(2) + I32(3) + I32(4);
            if (Sig != "Coo2Stuff") s += I32(10 + st) + I32(20 + st);
        }
    }
    return s;
}

TEST(DesignFilesTest, ReadsEveryFormat) {
    for (const char* sig : {"Coo2Stuff", "Coo3Stuff", "Coo4Stuff", "CoolStuff"}) {
        SCOPED_TRACE(sig);
        // There are two designs; design 1's over face is tagged 1 * 3 + 1 = 4, and the reader must
        // return exactly those bytes.
        const TButtonDesignSet set = ReadButtonDesignSet(CbnSet(sig, 2));
        EXPECT_EQ(set.Error, "");
        ASSERT_EQ(set.Designs.size(), 2u);
        const TButtonDesignState& over = set.Designs[1].States[bsOver];
        EXPECT_EQ(over.Face, Face(4));
        if (std::string(sig) == "CoolStuff") {
            // The first state's edges hold for all: left = right, top = bottom.
            EXPECT_EQ(over.ex1, 3);
            EXPECT_EQ(over.ex2, 3);
            EXPECT_EQ(over.ey1, 4);
            // Design 1 wrote the flag byte 1 % 2 = 1.
            EXPECT_TRUE(set.Designs[1].UsesTransparentColors);
            EXPECT_EQ(over.TransparentColor, 0x00C80000u);
        } else {
            EXPECT_EQ(over.ex1, 1);
            EXPECT_EQ(over.ey2, 4);
            const bool offsets = std::string(sig) != "Coo2Stuff";
            // Coo2Stuff stores no text offsets, so the reader leaves them 0.
            EXPECT_EQ(over.TextOfsX, offsets ? 11 : 0);
            EXPECT_EQ(over.TextOfsY, offsets ? 21 : 0);
        }
    }
    // A signature the reader does not know yields no designs.
    EXPECT_TRUE(ReadButtonDesignSet("NotAStuff" + I32(1)).Designs.empty());
}

TEST(DesignFilesTest, DamagedSetsKeepWhatWasReadAndSayWhy) {
    // This is a Coo3Stuff set of three designs; its header is the 9-byte signature plus the 4-byte
    // count, so whole.substr(13) is the bare design data.
    const std::string whole = CbnSet("Coo3Stuff", 3);
    const struct {
        const char* Name;
        std::string Bytes;
        size_t Kept;
    } cases[] = {
        {"cut in the third design", whole.substr(0, whole.size() - 5), 2},
        {"signature cut", "Coo3St", 0},
        {"huge count", "Coo3Stuff" + I32(INT32_MAX) + whole.substr(13), 3},
        {"negative count", "Coo3Stuff" + I32(-1), 0},
        {"negative length", "Coo3Stuff" + I32(1) + I32(-5), 0},
        {"length past the end", "Coo3Stuff" + I32(1) + I32(1000) + std::string(50, 'x'), 0},
        {"oldest with a face past the end",
         "CoolStuff" + I32(1) + '\1' + I32(0) + I32(0) + I32(0) + "BM" + I32(99999), 0},
    };
    // Each case must report an error and keep exactly the designs read before the damage. Dropping
    // the last 5 bytes cuts into design 3's final offset, so 2 survive. The huge count is followed
    // by only three whole designs, so 3 survive. A BMP header claiming 99999 bytes runs past the
    // data, so none survive.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TButtonDesignSet set = ReadButtonDesignSet(c.Bytes);
        EXPECT_NE(set.Error, "");
        EXPECT_EQ(set.Designs.size(), c.Kept);
    }
}

TEST(DesignFilesTest, FacesKeepAlphaTopDownAndOldestSetsUseColourKeys) {
    TButtonDesign d;
    d.States[bsNormal].Face = Face(7);
    // Pixel (0,0) is stored first, so a top-down decode gives it red 200, green 0, blue 7, alpha
    // 10. Pixel (1,1), the fourth stored, gets alpha 190, which shows the stored alpha is kept
    // rather than forced opaque.
    const auto B = DecodeDesignFace(d, bsNormal);
    ASSERT_EQ(B->Width(), 2);
    EXPECT_EQ(B->Pixel(0, 0), Color32(200, 0, 7, 10)); // first stored row is the top one
    EXPECT_EQ(B->Pixel(1, 1), Color32(200, 30, 7, 190));
    EXPECT_EQ(B->DrawMode, dmBlend);

    // With transparent colours on, pixels equal to the state's colour become fully transparent and
    // the rest fully opaque. This overrides the stored alpha: (0,0) had alpha 10 and turns 255.
    d.UsesTransparentColors = true;
    d.States[bsNormal].TransparentColor = 0x00C80A07; // the pixel at (1, 0)
    const auto K = DecodeDesignFace(d, bsNormal);
    EXPECT_EQ(AlphaComponent(K->Pixel(1, 0)), 0);
    EXPECT_EQ(AlphaComponent(K->Pixel(0, 0)), 255);

    // A face that is not a valid BMP yields a 1 x 1 bitmap with pixel 0, not a null pointer or an
    // exception.
    d.States[bsOver].Face = "BM garbage";
    const auto bad = DecodeDesignFace(d, bsOver);
    EXPECT_EQ(bad->Width(), 1);
    EXPECT_EQ(bad->Pixel(0, 0), 0u);
}

// Each test gets its own scratch folder. Put writes a file under it, creating any subfolders, and
// returns the file's path.
class DesignFolderTest : public ::testing::Test {
  protected:
    test::TScratchFolder Scratch;
    std::filesystem::path Dir = Scratch.Path;
    std::filesystem::path Put(const std::string& Name, const std::string& Bytes) {
        const auto p = Dir / Name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << Bytes;
        return p;
    }
};

TEST_F(DesignFolderTest, LoadsASetIntoThePreviewEngine) {
    TMenuEditor preview;
    // The loader gives the preview one captionless, fixed-size button per design and selects the
    // first. The 130 x 38 size and the generated normal bitmap of that width come from the loader,
    // not from the 2 x 2 faces.
    LoadButtonDesignSet(preview, Put("b.cbn", CbnSet("Coo4Stuff", 2)));
    ASSERT_EQ(preview.ButtonCount(), 2);
    const TMenuEditorButton& B = preview.Buttons[1];
    EXPECT_EQ(B.Caption, "");
    EXPECT_TRUE(B.FixedSize);
    EXPECT_EQ(B.FixedWidth, 130);
    EXPECT_EQ(B.FixedHeight, 38);
    // Design 1's down state (2) carries offsets 12 and 22 from CbnSet, and every state's second
    // edge value is 2.
    EXPECT_EQ(B.TextOfs[bsDown], (TPoint{12, 22}));
    EXPECT_EQ(B.ex2[bsNormal], 2);
    ASSERT_TRUE(B.GeneratedNormalB);
    EXPECT_EQ(B.GeneratedNormalB->Width(), 130);
    EXPECT_EQ(preview.SelectedBtns, (std::vector<int32_t>{0}));
    EXPECT_EQ(preview.BackgroundColor, clWhite32);

    // A cut set shows the designs before the damage and then reports it.
    const std::string whole = CbnSet("Coo2Stuff", 3);
    EXPECT_THROW(LoadButtonDesignSet(preview, Put("cut.cbn", whole.substr(0, whole.size() - 3))),
                 EDesignFileError);
    EXPECT_EQ(preview.ButtonCount(), 2);
    EXPECT_EQ(preview.Buttons[0].TextOfs[bsOver], (TPoint{0, 0}));
    // A missing file throws the file error rather than the design error, and it still leaves the
    // preview with no buttons.
    EXPECT_THROW(LoadButtonDesignSet(preview, Dir / "none.cbn"), EFileError);
    EXPECT_EQ(preview.ButtonCount(), 0);
}

TEST_F(DesignFolderTest, ListsOnlyDesignSetsAndVisibleCategories) {
    // Empty files are enough, because the listing looks only at names.
    Put("buttons/Zeta.cbn", "");
    Put("buttons/alpha.CBN", "");
    Put("buttons/readme.txt", "");
    Put("buttons/.cbn", "");
    std::filesystem::create_directories(Dir / "buttons/folder.cbn");
    // The extension matches in any case and is dropped from the names, which are sorted byte-wise
    // (upper case first). The text file, the name with nothing before .cbn and the folder named
    // like a set are all skipped.
    EXPECT_EQ(ListButtonDesignSets(Dir / "buttons"), (std::vector<std::string>{"Zeta", "alpha"}));
    std::filesystem::create_directories(Dir / "submenus/Simple");
    std::filesystem::create_directories(Dir / "submenus/.hidden");
    std::filesystem::create_directories(Dir / "submenus/Blue");
    Put("submenus/file.cbs", "");
    // Only visible subfolders count as categories; plain files and the dot folder are left out.
    EXPECT_EQ(ListSubmenuDesignCategories(Dir / "submenus"), (std::vector<std::string>{"Blue", "Simple"}));
    // A missing folder lists nothing instead of throwing.
    EXPECT_TRUE(ListButtonDesignSets(Dir / "missing").empty());
}

TEST_F(DesignFolderTest, SubmenuDesignKeysAndTheirDefaults) {
    TMenuEditor E;
    // For values the file does not mention, some fields keep these settings and others are reset
    // to defaults, as the checks below show.
    E.SubmenuBorderCol = 0xFF123456;
    E.SubmenuItemTextCol = 0xFF010203;
    E.MenuCornerRoundingEffect = creOuter;
    E.MenuItemCornerRoundingEffect = creOuter;
    TSubmenuDesignDefaults D;
    D.FontName = "NoSuchFontAnywhere";
    D.Bold = true;
    D.MenuSpacing = 9;
    // Keys and values are trimmed, and both the lower-case [colors] and the [Fonts] sections are
    // read. The line starting with ; is skipped, six-digit hex colours are made opaque, and Italic
    // accepts a 0x prefix.
    ApplySubmenuDesignFile(E,
                           Put("a.cbs", "[colors]\n MenuBackground = 00FF80 \n; ItemBorder=FFFFFF\n"
                                        "[Fonts]\nColorHot=FF0000\nItalic=0x1\n"
                                        "[Sizes]\nItemSpacing=7\n[Corners]\nMenuRounding=4\nItemRounding=2\n"
                                        "MenuRadius=6\n"),
                           D);
    EXPECT_EQ(E.SubmenuBorderCol, 0xFF123456u); // missing: unchanged
    EXPECT_EQ(E.SubmenuBGCol, 0xFF00FF80u);
    EXPECT_EQ(E.SubmenuItemBorderCol, 0xFFFFFFFFu); // the commented line does not count (the default)
    EXPECT_EQ(E.SubmenuSeparatorColor1, TColor32(clNone));
    EXPECT_FALSE(E.SubmenuSeparatorHasShadow);
    // The name list keeps the requested family, while the canvas font falls back to Arial because
    // no such family is installed.
    EXPECT_EQ(E.ItemFontNameList, "NoSuchFontAnywhere");
    EXPECT_EQ(E.ItemFont.Name, "Arial");
    EXPECT_EQ(E.ItemHotFont.Size, 8);
    EXPECT_EQ(E.SubmenuItemTextCol, 0xFF010203u);
    EXPECT_EQ(E.SubmenuItemTextHotCol, 0xFFFF0000u);
    EXPECT_EQ(E.ItemHotFont.Color, RGBColor(255, 0, 0));
    EXPECT_TRUE(E.ItemFont.Bold);
    EXPECT_TRUE(E.ItemFont.Italic);
    EXPECT_FALSE(E.ItemHotFont.Italic);
    // With no value for it in the file, SubmenuPadding takes MenuSpacing from the defaults;
    // ItemSpacing comes from the file.
    EXPECT_EQ(E.SubmenuPadding, 9);
    EXPECT_EQ(E.SubmenuItemPadding, 7);
    EXPECT_EQ(E.MenuCornerRoundingEffect, creOuter); // 4 is no known effect
    EXPECT_EQ(E.MenuItemCornerRoundingEffect, creFitContainer);
    EXPECT_EQ(E.MenuCornerRadius, 6);
    // The file has no ItemRadius, so that radius becomes 0.
    EXPECT_EQ(E.MenuItemCornerRadius, 0);
    // A missing file throws instead of applying defaults.
    EXPECT_THROW(ApplySubmenuDesignFile(E, Dir / "missing.cbs", D), EFileError);
}

TEST_F(DesignFolderTest, SubmenuPreviewsArePlacedInRowsAndBadFilesDropped) {
    // The folder holds four sets whose extensions differ in case, one text file and one folder
    // named like a set. The folder cannot be read as a file, so it is dropped and four previews
    // remain.
    for (const char* n : {"a.cbs", "b.cbs", "c.cbs", "d.CBS"})
        Put(std::string("cat/") + n, "[Sizes]\nMenuBorder=2\n");
    Put("cat/notes.txt", "");
    std::filesystem::create_directories(Dir / "cat/unreadable.cbs");
    TBitmap32 canvas;
    TSubmenuDesignBrowserSettings S;
    S.Hint = "Click to apply";
    S.VisibleWidth = 250;
    // Each preview is its own engine showing one button with three submenu items that carry the
    // hint, and the canvas is sized to hold them all.
    const auto previews = LoadSubmenuDesignCategory(Dir / "cat", canvas, S);
    ASSERT_EQ(previews.size(), 4u);
    const TRect& first = previews[0].Rect;
    // Layout starts 7 pixels in from the left and top.
    EXPECT_EQ(first.Left, 7);
    EXPECT_EQ(first.Top, 7);
    EXPECT_GT(first.Right, first.Left + 20);
    for (const auto& p : previews) {
        ASSERT_EQ(p.Engine->ButtonCount(), 1);
        ASSERT_EQ(p.Engine->Buttons[0].Submenu.size(), 3u);
        EXPECT_EQ(p.Engine->Buttons[0].Submenu[2]->Caption, "Submenu 3");
        EXPECT_EQ(p.Engine->Buttons[0].Submenu[0]->Hint, "Click to apply");
        EXPECT_EQ(p.Engine->SubmenuBorder, 2);
        // No preview ends past the visible width, unless the first preview is wider than that;
        // then its right edge is the limit.
        EXPECT_LE(p.Rect.Right, std::max(S.VisibleWidth, first.Right));
        // Hit-testing a point just inside each rectangle must return that same preview's index.
        EXPECT_EQ(FindSubmenuDesignPreviewAt(previews, TPoint{p.Rect.Left + 1, p.Rect.Top + 1}),
                  int32_t(&p - previews.data()));
    }
    // Wrapping: a later row starts at x = 7, 20 pixels below the lowest preview of the rows above.
    const auto wrapped =
        std::find_if(previews.begin() + 1, previews.end(), [](const auto& p) { return p.Rect.Left == 7; });
    ASSERT_NE(wrapped, previews.end());
    EXPECT_EQ(wrapped->Rect.Top, (wrapped - 1)->Rect.Bottom);
    // The canvas is tall enough for the last row.
    EXPECT_GE(canvas.Height(), previews.back().Rect.Bottom);

    // An empty or missing category still yields a single preview, and that preview has no file
    // name.
    const auto none = LoadSubmenuDesignCategory(Dir / "empty", canvas, S);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].FileName.empty());
}

TEST_F(DesignFolderTest, ApplyingSubmenuDesignInStyledBoxMode) {
    TMenuEditor preview, project;
    preview.SubmenuBGCol = 0xFF112233;
    preview.SubmenuItemBorder = 5;
    preview.SubmenuPadding = 6;
    preview.ItemFont.Size = 15;
    project.UseCSS = true;
    // The shadow and the linear item fill set here must be cleared by applying the design.
    project.MenuElement->SetShadow(false, 0xFF000000, 1, 1, 3, 0);
    project.MenuItemElement->SetLinearFill(true, 0xFF000000, 0xFFFFFFFF);
    const TColor32 oldFieldBG = project.SubmenuBGCol;
    ApplySubmenuDesign(project, preview);
    EXPECT_EQ(project.ItemFont.Size, 15);
    EXPECT_EQ(project.SubmenuBGCol, oldFieldBG); // styled-box mode writes the boxes, not the fields
    EXPECT_EQ(project.MenuElement->BackgroundColor(), 0xFF112233u);
    EXPECT_EQ(project.MenuElement->PaddingLeft(), 6);
    // The preview's item border width is written to the active item box's borders.
    EXPECT_EQ(project.MenuItemActiveElement->BorderBottomWidth(), 5);
    EXPECT_FALSE(project.MenuElement->HasBoxShadow());
    EXPECT_EQ(project.MenuItemElement->BackgroundFill().FillStyle, fsNone);
    EXPECT_TRUE(project.Modified);

    // With styled boxes off, the same design writes the plain fields instead.
    project.UseCSS = false;
    ApplySubmenuDesign(project, preview);
    EXPECT_EQ(project.SubmenuBGCol, 0xFF112233u);
    EXPECT_EQ(project.SubmenuItemBorder, 5);
}

TEST_F(DesignFolderTest, ApplyingButtonDesignSwitchesModeOnlyWhenAllowed) {
    TMenuEditor preview;
    LoadButtonDesignSet(preview, Put("b.cbn", CbnSet("Coo3Stuff", 2)));
    TMenuEditor project;
    project.UseCSS = true;
    project.MenuElement->SetPadding(4);
    project.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "One", 0, 0, 0, 0, 0, 0);
    project.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "Two", 0, 0, 0, 0, 0, 0);
    // The project uses styled boxes and has buttons, so the user must be asked.
    EXPECT_TRUE(MustAskButtonDesignSwitch(project));

    ApplyButtonDesign(project, preview, 1, false); // Cancel: stays styled, nothing selected
    EXPECT_TRUE(project.UseCSS);
    EXPECT_FALSE(project.Buttons[0].NormalB);

    // When the switch is allowed, styled boxes go off and the menu shadow is cleared. The menu
    // box's padding of 4 carries into SubmenuPadding, and every button is selected and given
    // design 1.
    ApplyButtonDesign(project, preview, 1, true);
    EXPECT_FALSE(project.UseCSS);
    EXPECT_EQ(project.MenuShadowEffect, bceClear);
    EXPECT_EQ(project.SubmenuPadding, 4);
    EXPECT_EQ(project.SelectedBtns, (std::vector<int32_t>{0, 1}));
    for (const TMenuEditorButton& B : project.Buttons) {
        ASSERT_TRUE(B.MouseOverB);
        EXPECT_EQ(B.MouseOverB->Pixel(0, 0), preview.Buttons[1].MouseOverB->Pixel(0, 0));
        // Each button gets its own copy of the face, not a shared bitmap.
        EXPECT_NE(B.MouseOverB.get(), preview.Buttons[1].MouseOverB.get());
        // Design 1's over state carries offsets 11 and 21, and the third edge value of its down
        // state is 3.
        EXPECT_EQ(B.TextOfs[bsOver], (TPoint{11, 21}));
        EXPECT_EQ(B.ey1[bsDown], 3);
    }
    ApplyButtonDesign(project, preview, 5, true); // a bad index changes nothing
    // Once styled boxes are off, there is nothing to ask.
    EXPECT_FALSE(MustAskButtonDesignSwitch(project));
}

} // namespace
} // namespace vrln
