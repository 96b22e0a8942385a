// The picture dialogs driven through the window: the picture browser from the icon boxes (the
// shipped library, "Open From File" and its custom folder, large and unreadable pictures), the icon
// picker for icon files, and the custom button images applied to two buttons as one undo step.
#include "app/AppTestSupport.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/ButtonStylePanel.h"
#include "app/panels/ItemPanel.h"
#include "app/pictures/ClipartBrowser.h"
#include "app/pictures/CustomButtonDialog.h"
#include "app/pictures/IconPicker.h"
#include "app/pictures/ThumbnailGrid.h"
#include "base/ScratchFolder.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace vrln::app::test {
namespace {

namespace fs = std::filesystem;

// Builds a W×H bitmap of colour C with two different marks, at (0,0) and at (W-1,H-1). A test can
// then tell a picture kept whole from one that was cut or scaled. W and H must be at least 1; on a
// 1×1 bitmap the second mark overwrites the first.
TBitmap32 Filled(int32_t W, int32_t H, TColor32 C) {
    TBitmap32 B(W, H);
    B.Clear(C);
    B.SetPixel(0, 0, 0xFF010203); // a mark in the corner that cutting or scaling would lose
    B.SetPixel(W - 1, H - 1, 0xFF040506);
    return B;
}

// Compares the sizes first, so std::equal only walks both buffers when they hold the same number
// of pixels. It then treats each buffer as one run of Width*Height pixels.
bool SamePixels(const TBitmap32& A, const TBitmap32& B) {
    return A.Width() == B.Width() && A.Height() == B.Height() &&
           std::equal(A.Bits(), A.Bits() + size_t(A.Width()) * A.Height(), B.Bits());
}

// Each test gets its own scratch folder for the pictures it writes; the window and the helpers
// (Open, SelectButtons, F, Snapshots) come from TPanelTest.
class Pictures : public TPanelTest {
  protected:
    vrln::test::TScratchFolder Dir;
};

TEST_F(Pictures, BrowserOnTheShippedLibrarySetsTheButtonIcon) {
    Open("vertical-pictures.vrlp");
    SelectButtons({0});
    TButtonPanel& page = *F.Window->ButtonPanel();
    QString chosen;
    // The callback runs inside the browser while it is shown modally by the click below. Answered
    // is checked after the click, so a dialog that never opened fails the test.
    TModalAnswer answer(std::function<void(TfmClipartBrowser&)>([&](TfmClipartBrowser& D) {
        // Nine subject categories at least, the first selected with its first picture.
        EXPECT_GE(D.lstCategories->count(), 9);
        EXPECT_EQ(D.lstCategories->currentRow(), 0);
        EXPECT_EQ(D.SelectedIconIndex, 0);
        const auto nav = D.lstCategories->findItems("Navigation", Qt::MatchExactly);
        ASSERT_EQ(nav.size(), 1);
        // Changing the category refreshes the author and licence labels, which the next two checks
        // read.
        D.lstCategories->setCurrentItem(nav.front());
        EXPECT_EQ(D.lbAuthor->text(), "codecalm (Tabler Icons)");
        EXPECT_TRUE(D.lbLicense->text().contains("MIT"));
        // The first 40 thumbnails are there at once, the rest wait until they are shown.
        EXPECT_GT(D.Thumbnails().Count(), ThumbnailsLoadedAtOnce);
        EXPECT_TRUE(D.Thumbnails().IsLoadTried(ThumbnailsLoadedAtOnce - 1));
        EXPECT_FALSE(D.Thumbnails().IsLoadTried(D.Thumbnails().Count() - 1));
        // The size button changes the grid and the remembered size only: the icon applied below
        // still has the file's own width of 24.
        D.PressSizeButton(48);
        EXPECT_EQ(D.IconSize, 48);
        D.SelectIcon(5); // adjustments-24-white.png
        chosen = D.SelectedFile;
        D.accept();
    }));
    // The click blocks until the browser closes, so chosen is set by the time the next line runs.
    page.btnSelectIcon->click();
    ASSERT_TRUE(answer.Answered);
    EXPECT_TRUE(chosen.endsWith("Navigation/adjustments-24-white.png")) << chosen.toStdString();
    ASSERT_TRUE(F.ME().Buttons[0].Img);
    EXPECT_EQ(F.ME().Buttons[0].Img->Width(), 24);
    // The size chosen is remembered for the next opening in this run.
    EXPECT_EQ(F.Window->ClipartState.ChosenSize, 48);
    EXPECT_EQ(F.Window->ClipartState.LastCategoryFolder.filename(), "Navigation");
}

TEST_F(Pictures, OpenFromFileAddsItsFolderOnceAndLargePicturesKeepTheirSize) {
    Open("vertical-pictures.vrlp");
    SelectButtons({0});
    const fs::path mine = Dir.Path / "mine";
    fs::create_directories(mine);
    SavePng(Filled(100, 90, 0xFF3366CC), mine / "large.png");
    SavePng(Filled(20, 20, 0xFFCC3366), mine / "small.png");
    // A file with the .png extension whose content is not an image; it must still be listed, but
    // with no thumbnail.
    std::ofstream(mine / "broken.png") << "not a picture";
    std::ofstream(mine / "notes.gif") << "GIF89a";

    // Each round queues the path as the answer to the file prompt. OpenFromFile then applies that
    // picture and closes the browser itself, so the callback does not accept.
    for (const char* file : {"large.png", "small.png"}) {
        F.Prompts->OpenNames.push_back(QString::fromStdString((mine / file).string()));
        TModalAnswer answer(
            std::function<void(TfmClipartBrowser&)>([](TfmClipartBrowser& D) { D.OpenFromFile(); }));
        F.Window->ButtonPanel()->btnSelectIcon->click();
        ASSERT_TRUE(answer.Answered);
    }
    // Picking twice from the same folder registers it only once.
    EXPECT_EQ(F.Window->ClipartState.CustomFolders, std::vector<fs::path>{mine});
    EXPECT_EQ(F.Window->LastClipboardCustomPath.toStdString(), mine.string());
    // The last file taken was the small one, at its own size.
    ASSERT_TRUE(F.ME().Buttons[0].Img);
    EXPECT_EQ(F.ME().Buttons[0].Img->Width(), 20);

    // The custom folder is the last category; its large picture is cut in the grid, the unreadable
    // one leaves an empty cell, and the one chosen keeps its size.
    TModalAnswer answer(std::function<void(TfmClipartBrowser&)>([&](TfmClipartBrowser& D) {
        ASSERT_EQ(D.VisibleDirs.back(), mine);
        EXPECT_EQ(std::count(D.VisibleDirs.begin(), D.VisibleDirs.end(), mine), 1);
        D.lstCategories->setCurrentRow(D.lstCategories->count() - 1);
        // The files are listed in name order, so index 0 is broken.png (no thumbnail), 1 is
        // large.png and 2 is small.png.
        ASSERT_EQ(D.VisibleFiles().size(), 3u); // broken.png, large.png, small.png: no GIF
        EXPECT_EQ(D.Thumbnails().Thumbnail(0), nullptr);
        const TBitmap32* large = D.Thumbnails().Thumbnail(1);
        ASSERT_NE(large, nullptr);
        // The 100×90 picture is shown at the grid's IconSize. Its top-left mark survives, so it
        // was cut rather than scaled.
        EXPECT_EQ(large->Width(), D.IconSize);
        EXPECT_EQ(large->Pixel(0, 0), 0xFF010203u); // the top-left corner, not scaled away
        D.SelectIcon(1);
        D.accept();
    }));
    F.Window->ButtonPanel()->btnSelectIcon->click();
    ASSERT_TRUE(answer.Answered);
    ASSERT_TRUE(F.ME().Buttons[0].Img);
    // Only the thumbnail is cut; the button receives the full 100×90 bitmap.
    EXPECT_TRUE(SamePixels(*F.ME().Buttons[0].Img, Filled(100, 90, 0xFF3366CC)));
}

TEST_F(Pictures, IconFileChosenForAnItemGoesThroughTheIconPicker) {
    Open("vertical-pictures.vrlp");
    // The sample must hold a button with a submenu; the loop stops at the first one.
    int sub = 0;
    while (!F.ME().ButtonHasSubmenu(sub))
        ++sub;
    TMenuEditorSubmenuItem* item = F.ME().Buttons[size_t(sub)].Submenu.front().get();
    F.ME().SelectSingleSubmenuItem(item, false);
    // The selection was changed directly on the engine, so the command states are refreshed before
    // the item panel is used.
    F.Window->RefreshCommandStates();
    const fs::path ico = Dir.Path / "sizes.ico";
    // The external convert command writes one .ico holding 48, 16 and 32 pixel images. The path is
    // single-quoted for the shell, and the exit status must be 0.
    ASSERT_EQ(
        std::system(
            ("/usr/bin/convert -size 48x48 radial-gradient:red-none -define icon:auto-resize=48,16,32 '" +
             ico.string() + "'")
                .c_str()),
        0);
    TModalAnswer answer(std::function<void(TfmIconPicker&)>([](TfmIconPicker& D) {
        // Three entries are listed, smallest first. The picker preselects row 0, which is the
        // 16×16 image.
        ASSERT_EQ(D.lstIcons->count(), 3);
        EXPECT_EQ(D.lstIcons->item(0)->text(), "16 x 16");
        EXPECT_EQ(D.DrawGridSelRow, 0); // the smallest 32-bit image
        D.lstIcons->setCurrentRow(1);
        D.accept();
    }));
    ASSERT_TRUE(F.Window->ItemPanel()->ApplyIconFile(QString::fromStdString(ico.string())));
    ASSERT_TRUE(answer.Answered);
    ASSERT_TRUE(item->Img);
    EXPECT_EQ(item->Img->Width(), 32);
}

TEST_F(Pictures, CustomImagesGiveTwoButtonsTheirDesignAndSizeInOneUndoStep) {
    Open("vertical-pictures.vrlp");
    SelectButtons({0, 1});
    const TBitmap32 normal = Filled(70, 26, 0xFF204080), over = Filled(70, 26, 0xFF802040);
    SavePng(normal, Dir.Path / "normal.png");
    SavePng(over, Dir.Path / "over.png");
    // Copies of each button's state bitmaps and fixed size, taken before the change, so Undo can
    // be compared against them.
    struct TBefore {
        TBitmap32 Normal, Over;
        int32_t W, H;
    };
    std::vector<TBefore> before;
    for (int i : {0, 1}) {
        const TMenuEditorButton& b = F.ME().Buttons[size_t(i)];
        before.push_back({*b.NormalB, *b.MouseOverB, b.FixedWidth, b.FixedHeight});
    }
    const size_t snapshots = Snapshots();
    TModalAnswer answer(std::function<void(TfmCustomButton&)>([&](TfmCustomButton& D) {
        D.edNormal->setText(QString::fromStdString((Dir.Path / "normal.png").string()));
        D.edOver->setText(QString::fromStdString((Dir.Path / "over.png").string()));
        // The down-state file does not exist; the dialog still accepts and that state is left as
        // it was.
        D.edDown->setText(QString::fromStdString((Dir.Path / "missing.png").string())); // skipped
        D.accept();
    }));
    F.Window->ButtonStylePanel()->btnOwnImages->click();
    ASSERT_TRUE(answer.Answered);
    // Changing both buttons adds exactly one snapshot, which is one undo step.
    EXPECT_EQ(Snapshots(), snapshots + 1);
    for (int i : {0, 1}) {
        const TMenuEditorButton& b = F.ME().Buttons[size_t(i)];
        EXPECT_TRUE(SamePixels(*b.NormalB, normal)) << i;
        EXPECT_TRUE(SamePixels(*b.MouseOverB, over)) << i;
        // Applying the images fixes each button to the 70×26 size of the normal image, and the
        // generated bitmap follows that width.
        EXPECT_TRUE(b.FixedSize);
        EXPECT_EQ(b.FixedWidth, 70) << i;
        EXPECT_EQ(b.FixedHeight, 26) << i;
        EXPECT_EQ(b.ex1[bsNormal], 0);
        EXPECT_EQ(b.GeneratedNormalB->Width(), 70) << i;
    }
    // One Undo restores both buttons' images and sizes together.
    F.Window->Action(TCommandId::Undo)->trigger();
    for (int i : {0, 1}) {
        const TMenuEditorButton& b = F.ME().Buttons[size_t(i)];
        EXPECT_TRUE(SamePixels(*b.NormalB, before[size_t(i)].Normal)) << i;
        EXPECT_TRUE(SamePixels(*b.MouseOverB, before[size_t(i)].Over)) << i;
        EXPECT_EQ(b.FixedWidth, before[size_t(i)].W) << i;
        EXPECT_EQ(b.FixedHeight, before[size_t(i)].H) << i;
    }
}

TEST_F(Pictures, UnreadableCustomImageKeepsTheDialogOpenAndChangesNothing) {
    Open("vertical-pictures.vrlp");
    SelectButtons({0});
    std::ofstream(Dir.Path / "bad.png") << "no picture here";
    const size_t snapshots = Snapshots();
    TModalAnswer answer(std::function<void(TfmCustomButton&)>([&](TfmCustomButton& D) {
        D.edNormal->setText(QString::fromStdString((Dir.Path / "bad.png").string()));
        // Accepting with an unreadable normal image shows one error and leaves the dialog open.
        // The reject then lets the click return.
        D.accept();
        EXPECT_TRUE(D.isVisible());
        EXPECT_EQ(F.Prompts->Errors.size(), 1);
        D.reject();
    }));
    F.Window->ButtonStylePanel()->btnOwnImages->click();
    ASSERT_TRUE(answer.Answered);
    // No snapshot was taken, so the project and its history are unchanged.
    EXPECT_EQ(Snapshots(), snapshots);
}

} // namespace
} // namespace vrln::app::test
