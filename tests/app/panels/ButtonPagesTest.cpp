// The button and item pages in use: the icon boxes name the picture the page shows, BMP and JPEG
// icons are transparent where they show their corner colour, bold, italic and underline that differ
// among the selected buttons show a mixed state, and a new bitmap-design button takes what the button
// pages show; the gallery's "Add New Button" adds a button whatever is selected.
#include "app/AppTestSupport.h"
#include "app/TestHelpers.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/ItemPanel.h"
#include "app/window/CanvasView.h"
#include "render/DrawingAids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace vrln::app::test {
namespace {

// Writes small test pictures into a temporary folder, names them in icon boxes through the
// keyboard, and selects submenu items for the item page.
class ButtonPages : public TPanelTest {
  protected:
    // The folder and the pictures written in it are removed when the fixture is destroyed.
    QTemporaryDir Dir;

    // A 10 x 8 picture: a magenta ground (its corner colour) with a dark blue square in the middle.
    QString Picture(const char* Name) {
        // RGB32 has no alpha channel, so transparency in the loaded icon can come only from the
        // corner-colour keying. The square spans x 3..6 and y 2..5, so (5, 4) lies inside it and
        // (0, 0) and (9, 7) on the ground.
        QImage image(10, 8, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        QPainter(&image).fillRect(3, 2, 4, 4, QColor(20, 30, 120));
        const QString file = Dir.filePath(Name);
        // The format follows the file suffix since none is given; quality 100 keeps a JPEG as
        // close to the drawn colours as the format allows. EXPECT, not ASSERT, because the helper
        // returns a value.
        EXPECT_TRUE(image.save(file, nullptr, 100)) << Name;
        return file;
    }
    // Types a file name into an icon box and presses Return, as a user names a picture.
    static void TypeIconFile(QLineEdit* Box, const QString& File) {
        Box->setFocus();
        // Selecting everything first makes the typed name replace the old one rather than extend
        // it.
        Box->selectAll();
        QTest::keyClicks(Box, File);
        // Return is what commits the typed name here.
        QTest::keyClick(Box, Qt::Key_Return);
    }
    // Walks the buttons in order, collecting non-separator submenu items until Out holds Count of
    // them; Out is appended to, not cleared, and the first collected item or nullptr is returned.
    TMenuEditorSubmenuItem* FirstItems(int Count, std::vector<TMenuEditorSubmenuItem*>& Out) {
        for (const TMenuEditorButton& b : F.ME().Buttons)
            for (const auto& item : b.Submenu)
                if (!item->IsSeparator && int(Out.size()) < Count) Out.push_back(item.get());
        return Out.empty() ? nullptr : Out.front();
    }
    void SelectItem(TMenuEditorSubmenuItem* Item) {
        F.ME().SelectSingleSubmenuItem(Item, false);
        F.Window->RefreshCommandStates();
    }
};

TEST_F(ButtonPages, IconBoxesNameThePictureThePageShows) {
    Open("horizontal-styled.vrlp");
    ASSERT_GE(F.ME().ButtonCount(), 2);
    // Button 0 has no icon, so selecting it must empty the box.
    F.ME().Buttons[0].Img.reset();
    const QString file = Picture("arrow.png");

    // Button page: the name stays through every reload while the page shows that picture.
    SelectButtons({1});
    QLineEdit* box = F.Window->ButtonPanel()->edIcon;
    TypeIconFile(box, file);
    ASSERT_TRUE(F.ME().Buttons[1].Img);
    // A reload rebuilds every panel; the box must still show the name typed, not lose it.
    F.Window->ReloadAllPanels();
    EXPECT_EQ(box->text(), file);
    SelectButtons({0}); // no icon
    EXPECT_EQ(box->text(), "");
    SelectButtons({1});
    EXPECT_EQ(box->text(), file);
    // The two selected buttons show different pictures, so no single name fits and the box stays
    // empty.
    SelectButtons({0, 1}); // mixed
    EXPECT_EQ(box->text(), "");

    // Item page likewise.
    std::vector<TMenuEditorSubmenuItem*> items;
    FirstItems(2, items);
    ASSERT_EQ(items.size(), 2u);
    // The second item has no icon, the item counterpart of button 0 above.
    items[1]->Img.reset();
    SelectItem(items[0]);
    QLineEdit* itemBox = F.Window->ItemPanel()->edIcon;
    TypeIconFile(itemBox, file);
    ASSERT_TRUE(items[0]->Img);
    F.Window->ReloadAllPanels();
    EXPECT_EQ(itemBox->text(), file);
    SelectItem(items[1]);
    EXPECT_EQ(itemBox->text(), "");
    SelectItem(items[0]);
    EXPECT_EQ(itemBox->text(), file);
}

TEST_F(ButtonPages, BmpAndJpegIconsAreTransparentWhereTheyShowTheirCornerColour) {
    Open("horizontal-styled.vrlp");
    std::vector<TMenuEditorSubmenuItem*> items;
    TMenuEditorSubmenuItem* item = FirstItems(1, items);
    ASSERT_NE(item, nullptr);
    // Four runs: each format on a button and on an item; the same file name is written again for
    // each run.
    for (const char* name : {"icon.bmp", "icon.jpg"})
        for (const bool onItem : {false, true}) {
            SCOPED_TRACE(std::string(name) + (onItem ? " on an item" : " on a button"));
            const QString file = Picture(name);
            const TBitmap32* icon = nullptr;
            if (onItem) {
                SelectItem(item);
                TypeIconFile(F.Window->ItemPanel()->edIcon, file);
                icon = item->Img.get();
            } else {
                SelectButtons({1});
                TypeIconFile(F.Window->ButtonPanel()->edIcon, file);
                icon = F.ME().Buttons[1].Img.get();
            }
            ASSERT_NE(icon, nullptr);
            ASSERT_EQ(icon->Width(), 10);
            // (0, 0) is the corner whose colour is keyed.
            EXPECT_EQ(AlphaComponent(icon->Pixel(0, 0)), 0) << "the corner colour is see-through";
            // A BMP keeps every pixel's colour: the whole ground is keyed.
            if (QString(name).endsWith(".bmp")) {
                EXPECT_EQ(AlphaComponent(icon->Pixel(9, 7)), 0);
            }
            // (5, 4) lies inside the dark square and must stay opaque.
            EXPECT_EQ(AlphaComponent(icon->Pixel(5, 4)), 255) << "the picture itself stays";
            // Loading the icon must raise no error prompt.
            EXPECT_TRUE(F.Prompts->Errors.isEmpty()) << F.Prompts->Errors.join("\n").toStdString();
        }
}

TEST_F(ButtonPages, StylesThatDifferAmongTheSelectedButtonsShowMixed) {
    Open("horizontal-styled.vrlp");
    TMenuEditor& ME = F.ME();
    // Bold differs between the two buttons, italic is on for both, underline off for both, and the
    // mouse-over underline differs.
    ME.Buttons[0].ButtonFont.Bold = true;
    ME.Buttons[1].ButtonFont.Bold = false;
    ME.Buttons[0].ButtonFont.Italic = ME.Buttons[1].ButtonFont.Italic = true;
    ME.Buttons[0].ButtonFont.Underline = ME.Buttons[1].ButtonFont.Underline = false;
    ME.Buttons[0].ButtonHotFont.Underline = true;
    ME.Buttons[1].ButtonHotFont.Underline = false;
    SelectButtons({0, 1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    struct TCase {
        const char* Name;
        QCheckBox* Box;
        Qt::CheckState Shown;
    };
    // Row 0 holds the normal font's styles and row 1 the mouse-over font's.
    for (const TCase& c :
         {TCase{"bold", page.FontRows[0].btnBold, Qt::PartiallyChecked},
          TCase{"italic", page.FontRows[0].btnItalic, Qt::Checked},
          TCase{"underline", page.FontRows[0].btnUnderline, Qt::Unchecked},
          TCase{"mouse-over underline", page.FontRows[1].btnUnderline, Qt::PartiallyChecked}})
        EXPECT_EQ(c.Box->checkState(), c.Shown) << c.Name;

    // A click on a mixed box sets the style on every selected button, as one undo step.
    const size_t snapshots = Snapshots();
    // Clicked at x 6, near the box's left end, and halfway down; a click on the partially checked
    // box sets it Checked.
    QTest::mouseClick(page.FontRows[0].btnBold, Qt::LeftButton, {},
                      QPoint(6, page.FontRows[0].btnBold->height() / 2));
    EXPECT_TRUE(ME.Buttons[0].ButtonFont.Bold);
    EXPECT_TRUE(ME.Buttons[1].ButtonFont.Bold);
    EXPECT_EQ(page.FontRows[0].btnBold->checkState(), Qt::Checked);
    // Both buttons changed, yet exactly one snapshot was added.
    EXPECT_EQ(Snapshots(), snapshots + 1);
    // The other differences stay.
    EXPECT_NE(ME.Buttons[0].ButtonHotFont.Underline, ME.Buttons[1].ButtonHotFont.Underline);
    // A second click clears bold on both buttons together.
    QTest::mouseClick(page.FontRows[0].btnBold, Qt::LeftButton, {},
                      QPoint(6, page.FontRows[0].btnBold->height() / 2));
    EXPECT_FALSE(ME.Buttons[0].ButtonFont.Bold);
    EXPECT_FALSE(ME.Buttons[1].ButtonFont.Bold);
}

TEST_F(ButtonPages, AddItemGivesANewImageButtonWhatTheButtonPagesShow) {
    Open("vertical-pictures.vrlp");
    TMenuEditor& ME = F.ME();
    ASSERT_FALSE(ME.UseCSS);
    ASSERT_GE(ME.ButtonCount(), 2);
    ASSERT_FALSE(F.Window->BS.SelectedBtns.empty()) << "a design is chosen in the gallery";
    // Every value set below differs from what a new button gets by default, so each check shows
    // something was taken from the shown button.
    TMenuEditorButton& shown = ME.Buttons[0];
    shown.Link = "keep.html";
    shown.Hint = "keep";
    shown.LinkTarget = "_top";
    shown.ImgAlign = imaRight;
    shown.IconStick = true;
    shown.ButtonFontNameList = shown.ButtonHotFontNameList = "Georgia, serif";
    shown.ButtonFont.Size = shown.ButtonHotFont.Size = 17;
    shown.ButtonFont.Color = RGBColor(10, 120, 30);
    shown.ButtonHotFont.Color = RGBColor(200, 40, 40);
    shown.ButtonFont.Bold = true;
    shown.ButtonHotFont.Italic = true;
    shown.ButtonHotFont.Underline = true;
    shown.TextAlign = btaRight;
    shown.FixedSize = true;
    shown.FixedWidth = 150;
    shown.FixedHeight = 40;
    shown.MouseOverDisabled = true;
    shown.OverAnimationEffect = baePulse;
    SelectButtons({0});
    // Typing the icon's name through the page sets the picture on the shown button.
    TypeIconFile(F.Window->ButtonPanel()->edIcon, Picture("icon.png"));
    ASSERT_TRUE(shown.Img);

    const int buttons = ME.ButtonCount();
    const size_t snapshots = Snapshots();
    F.Window->Action(TCommandId::AddItem)->trigger();
    ASSERT_EQ(ME.ButtonCount(), buttons + 1);
    const TMenuEditorButton& added = ME.Buttons.back();
    const TMenuEditorButton& model = ME.Buttons[0];
    // Caption, link and hint are not copied: the new button gets the caption "Button" and empty
    // link and hint, while the target and the looks are copied.
    EXPECT_EQ(added.Caption, "Button");
    EXPECT_EQ(added.Link, "");
    EXPECT_EQ(added.Hint, "");
    EXPECT_EQ(added.LinkTarget, "_top");
    EXPECT_TRUE(BitmapsEqual(added.Img.get(), model.Img.get()));
    EXPECT_EQ(added.ImgAlign, imaRight);
    EXPECT_TRUE(added.IconStick);
    EXPECT_EQ(added.ButtonFontNameList, "Georgia, serif");
    EXPECT_EQ(added.ButtonHotFontNameList, "Georgia, serif");
    // The same checks for the normal font and the mouse-over font, each against the model's
    // matching font.
    for (const auto& [font, from] : {std::pair{&added.ButtonFont, &model.ButtonFont},
                                     std::pair{&added.ButtonHotFont, &model.ButtonHotFont}}) {
        EXPECT_EQ(font->Size, 17);
        EXPECT_EQ(font->Color, from->Color);
        EXPECT_EQ(font->Bold, from->Bold);
        EXPECT_EQ(font->Italic, from->Italic);
        EXPECT_EQ(font->Underline, from->Underline);
    }
    EXPECT_EQ(added.TextAlign, btaRight);
    EXPECT_TRUE(added.FixedSize);
    EXPECT_EQ(added.FixedWidth, 150);
    EXPECT_EQ(added.FixedHeight, 40);
    EXPECT_TRUE(added.MouseOverDisabled);
    EXPECT_EQ(added.OverAnimationEffect, baePulse);
    // The new button is selected alone; its index equals the old button count because it is
    // appended.
    EXPECT_EQ(ME.SelectedBtns, std::vector<int32_t>{buttons});
    // One undo step takes it all back.
    EXPECT_EQ(Snapshots(), snapshots + 1);
    // Undo removes the added button in a single step.
    F.Window->Action(TCommandId::Undo)->trigger();
    EXPECT_EQ(ME.ButtonCount(), buttons);

    // With two buttons shown, what they share is given and what differs is left as a new button has it.
    ME.Buttons[0].OverAnimationEffect = baePulse;
    ME.Buttons[1].OverAnimationEffect = baeSparkle;
    ME.Buttons[0].ImgAlign = ME.Buttons[1].ImgAlign = imaBottom;
    SelectButtons({0, 1});
    F.Window->Action(TCommandId::AddItem)->trigger();
    ASSERT_EQ(ME.ButtonCount(), buttons + 1);
    EXPECT_EQ(ME.Buttons.back().OverAnimationEffect, baeNone);
    EXPECT_EQ(ME.Buttons.back().ImgAlign, imaBottom);
}

TEST_F(ButtonPages, TheGallerysAddNewButtonAddsAButtonWhileItemsAreSelected) {
    Open("vertical-pictures.vrlp");
    TMenuEditor& ME = F.ME();
    std::vector<TMenuEditorSubmenuItem*> items;
    TMenuEditorSubmenuItem* item = FirstItems(1, items);
    ASSERT_NE(item, nullptr);
    // The item count is taken before the click to show later that the gallery command added a
    // button, not an item.
    const size_t itemCount = TotalItems(ME);
    SelectItem(item);
    const int buttons = ME.ButtonCount();

    // Right-click the first design of the gallery and choose "Add New Button" in its menu.
    TCanvasView* gallery = F.Window->ButtonGallery();
    ASSERT_GT(F.Window->BS.ButtonCount(), 0);
    const TMenuEditorButton& design = F.Window->BS.Buttons[0];
    const TPoint scroll = gallery->GetScrollOffset();
    // The middle of the first gallery design, moved into the gallery viewport's coordinates by its
    // scroll offset.
    const QPoint p((design.X + design.X2) / 2 - scroll.X, (design.Y + design.Y2) / 2 - scroll.Y);
    bool chosen = false;
    // The right click below may not return while its menu is open, so this timer, every 20 ms,
    // looks for the open popup, triggers "Add New Button" if it is there and enabled, and closes
    // the menu.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Ticks before the menu appears do nothing.
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == "Add New Button" && a->isEnabled()) {
                chosen = true;
                a->trigger();
            }
        // The menu is closed even if the action was missing or disabled, so chosen stays false and
        // the assertion below fails instead of the test waiting.
        menu->close();
    });
    answer.start(20);
    QTimer watchdog; // a menu nobody answers must not hang the test
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    // The watchdog fires once, after five seconds.
    watchdog.start(5000);
    // Press then release with the right button, the same pair as a real right click.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(p), QPointF(gallery->viewport()->mapToGlobal(p)), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(gallery->viewport(), &e);
    }
    // Stopped so that it cannot fire during later tests.
    answer.stop();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ME.ButtonCount(), buttons + 1);
    EXPECT_EQ(TotalItems(ME), itemCount) << "no item was added";
    // The new button is selected alone, at the index of the former button count, even though an
    // item was selected before.
    EXPECT_EQ(ME.SelectedBtns, std::vector<int32_t>{buttons});
}

} // namespace
} // namespace vrln::app::test
