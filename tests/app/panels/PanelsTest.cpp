// The property pages bound to the engine: a value set through a control lands in the engine field,
// a field changed in the engine shows in the control after a refresh, each change is one undo step,
// and several selected buttons share only what they have in common.
#include "app/AppTestSupport.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/CornersPanel.h"
#include "app/panels/HamburgerPanel.h"
#include "app/panels/ItemPanel.h"
#include "app/panels/MiscPanel.h"
#include "app/pictures/ClipartBrowser.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace vrln::app::test {
namespace {

class Panels : public TPanelTest {
  protected:
    void SetUp() override { Open("horizontal-styled.vrlp"); }
};

TEST_F(Panels, TwoButtonsWithDifferentCaptionsShowAnEmptyCaptionAndTypingSetsBoth) {
    SelectButtons({0, 1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    ASSERT_NE(F.ME().Buttons[0].Caption, F.ME().Buttons[1].Caption);
    EXPECT_EQ(page.edCaption->toPlainText(), "");
    const size_t before = Snapshots();
    page.edCaption->setFocus();
    QTest::keyClicks(page.edCaption, "Shop");
    EXPECT_EQ(F.ME().Buttons[0].Caption, "Shop");
    EXPECT_EQ(F.ME().Buttons[1].Caption, "Shop");
    EXPECT_EQ(Snapshots(), before + 1); // one stretch of typing, one undo step
    F.Window->Action(TCommandId::Undo)->trigger();
    EXPECT_NE(F.ME().Buttons[0].Caption, "Shop");
}

TEST_F(Panels, AChangedFontSizeLeavesTheDifferentCaptionsAlone) {
    const std::string first = F.ME().Buttons[0].Caption, second = F.ME().Buttons[1].Caption;
    SelectButtons({0, 1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    const int draws = Draws;
    page.cbxFontSize->setEditText("14");
    emit page.cbxFontSize->textActivated("14");
    EXPECT_EQ(F.ME().Buttons[0].ButtonFont.Size, 14);
    EXPECT_EQ(F.ME().Buttons[1].ButtonHotFont.Size, 14);
    EXPECT_EQ(F.ME().Buttons[0].Caption, first);
    EXPECT_EQ(F.ME().Buttons[1].Caption, second);
    EXPECT_GT(Draws, draws); // button images changed: regenerated and drawn
    // A size that is not a number changes nothing (the box does not let it be typed).
    emit page.cbxFontSize->textActivated("large");
    EXPECT_EQ(F.ME().Buttons[0].ButtonFont.Size, 14);
}

TEST_F(Panels, ButtonTextFieldsRoundTrip) {
    SelectButtons({1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    struct TCase {
        QLineEdit* Edit;
        std::string TMenuEditorButton::*Field;
    };
    for (const TCase& c :
         {TCase{page.edLink, &TMenuEditorButton::Link}, TCase{page.edHint, &TMenuEditorButton::Hint}}) {
        const int draws = Draws;
        c.Edit->selectAll();
        QTest::keyClicks(c.Edit, "x/y.html");
        EXPECT_EQ(F.ME().Buttons[1].*c.Field, "x/y.html");
        EXPECT_EQ(Draws, draws); // nothing on the canvas changes
        // And back: the engine's value shows after a refresh.
        F.ME().Buttons[1].*c.Field = "from the engine";
        F.Window->ReloadAllPanels();
        EXPECT_EQ(c.Edit->text(), "from the engine");
    }
    page.cbxTarget->setCurrentText("_blank");
    EXPECT_EQ(F.ME().Buttons[1].LinkTarget, "_blank");
    emit page.cbxIconAlign->activated(imaBottom);
    EXPECT_EQ(F.ME().Buttons[1].ImgAlign, imaBottom);
    page.btnTextAlign[btaRight]->click();
    EXPECT_EQ(F.ME().Buttons[1].TextAlign, btaRight);
    page.FontRows[1].btnBold->click();
    EXPECT_EQ(F.ME().Buttons[1].ButtonHotFont.Bold, page.FontRows[1].btnBold->isChecked());
    EXPECT_EQ(F.ME().Buttons[1].ButtonFont.Bold, page.FontRows[0].btnBold->isChecked());
}

TEST_F(Panels, IconFromAFileAndClearImage) {
    SelectButtons({1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    QTemporaryDir dir;
    const QString png = dir.filePath("icon.png");
    QImage image(12, 10, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30));
    ASSERT_TRUE(image.save(png));
    // "Select" opens the picture browser; "Open From File" there takes any file.
    auto openFromFile = [&] {
        TModalAnswer answer(
            std::function<void(TfmClipartBrowser&)>([](TfmClipartBrowser& D) { D.OpenFromFile(); }));
        page.btnSelectIcon->click();
        EXPECT_TRUE(answer.Answered);
    };
    F.Prompts->OpenNames = {png};
    openFromFile();
    ASSERT_TRUE(F.ME().Buttons[1].Img);
    EXPECT_EQ(F.ME().Buttons[1].Img->Width(), 12);
    page.btnClearIcon->click();
    EXPECT_FALSE(F.ME().Buttons[1].Img);
    // A file that is no picture changes nothing and says why.
    const QString bad = dir.filePath("bad.png");
    QFile(bad).open(QIODevice::WriteOnly);
    F.Prompts->OpenNames = {bad};
    openFromFile();
    EXPECT_FALSE(F.ME().Buttons[1].Img);
    EXPECT_EQ(F.Prompts->Errors.size(), 1);
}

TEST_F(Panels, ItemFieldsRoundTrip) {
    int sub = 0;
    while (!F.ME().ButtonHasSubmenu(sub))
        ++sub;
    TMenuEditorSubmenuItem* item = F.ME().Buttons[size_t(sub)].Submenu.front().get();
    F.ME().SelectSingleSubmenuItem(item, false);
    F.Window->RefreshCommandStates();
    TItemPanel& page = *F.Window->ItemPanel();
    EXPECT_EQ(page.edCaption->text().toStdString(), item->Caption);
    page.edCaption->selectAll();
    QTest::keyClicks(page.edCaption, "Lenses");
    EXPECT_EQ(item->Caption, "Lenses");
    page.edLink->selectAll();
    QTest::keyClicks(page.edLink, "lenses.html");
    EXPECT_EQ(item->Link, "lenses.html");
}

// Blanks at either end of a link, hint or item caption are not kept by the project file; typed, they
// are left out at once, so that Undo and Redo (which go through the document text) and a saved file
// give back exactly the project that was there.
TEST_F(Panels, TypedTextsWithOuterBlanksSurviveUndoAndRedo) {
    int sub = 0;
    while (!F.ME().ButtonHasSubmenu(sub))
        ++sub;
    struct TCase {
        const char* Name;
        QLineEdit* Field;
        bool OnItem;
    };
    const TCase cases[] = {{"link", F.Window->ButtonPanel()->edLink, false},
                           {"hint", F.Window->ButtonPanel()->edHint, false},
                           {"item caption", F.Window->ItemPanel()->edCaption, true},
                           {"item link", F.Window->ItemPanel()->edLink, true}};
    for (const TCase& c : cases) {
        if (c.OnItem) {
            // Undo and redo make the items anew.
            F.ME().SelectSingleSubmenuItem(F.ME().Buttons[size_t(sub)].Submenu.front().get(), false);
            F.Window->RefreshCommandStates();
        } else {
            SelectButtons({sub});
        }
        c.Field->setFocus();
        c.Field->selectAll();
        QTest::keyClicks(c.Field, "  a b ");
        const std::string typed = F.Document();
        EXPECT_NE(typed.find(">a b<"), std::string::npos) << c.Name;
        EXPECT_EQ(c.Field->text(), "  a b ") << c.Name;
        F.Window->Action(TCommandId::Undo)->trigger();
        F.Window->Action(TCommandId::Redo)->trigger();
        EXPECT_TRUE(F.Document() == typed) << c.Name;
    }
}

TEST_F(Panels, CornerSchemesMapToTheirEffectsAndRadii) {
    TCornersPanel& page = *F.Window->CornersPanel();
    struct TCase {
        TCornersPanel::TScheme Scheme;
        int Entry;
        TCornerRoundingEffect TMenuEditor::*Field;
        TCornerRoundingEffect Expected;
    };
    for (const TCase& c :
         {TCase{TCornersPanel::csWrapper, 3, &TMenuEditor::WrapperCornerRoundingEffect, creTopRound},
          TCase{TCornersPanel::csButton, 4, &TMenuEditor::ButtonCornerRoundingEffect, creOuter},
          TCase{TCornersPanel::csButton, 5, &TMenuEditor::ButtonCornerRoundingEffect, creFitContainer},
          TCase{TCornersPanel::csMenu, 4, &TMenuEditor::MenuCornerRoundingEffect, creAllButTopLeftRound},
          TCase{TCornersPanel::csMenuItem, 3, &TMenuEditor::MenuItemCornerRoundingEffect, creFitContainer},
          TCase{TCornersPanel::csMenuItem, 1, &TMenuEditor::MenuItemCornerRoundingEffect, creSquare}}) {
        const size_t before = Snapshots();
        page.Combo(c.Scheme)->setCurrentIndex(c.Entry);
        emit page.Combo(c.Scheme)->activated(c.Entry);
        EXPECT_EQ(F.ME().*c.Field, c.Expected) << c.Scheme << " " << c.Entry;
        EXPECT_EQ(Snapshots(), before + 1);
        EXPECT_EQ(page.Radius(c.Scheme)->isEnabled(), c.Expected > creSquare);
    }
    // A radius edit writes its number, or -1 when emptied.
    QLineEdit* radius = page.Radius(TCornersPanel::csButton);
    radius->selectAll();
    QTest::keyClicks(radius, "9");
    EXPECT_EQ(F.ME().ButtonCornerRadius, 9);
    radius->selectAll();
    QTest::keyClick(radius, Qt::Key_Delete);
    EXPECT_EQ(F.ME().ButtonCornerRadius, -1);
    // The engine's value shows after a refresh.
    F.ME().MenuCornerRoundingEffect = creBottomRound;
    F.ME().MenuCornerRadius = 7;
    F.Window->ReloadAllPanels();
    EXPECT_EQ(page.Combo(TCornersPanel::csMenu)->currentIndex(), 3);
    EXPECT_EQ(page.Radius(TCornersPanel::csMenu)->text(), "7");
}

TEST_F(Panels, RadiusComingIntoUseAtZeroStartsAtFour) {
    TCornersPanel& page = *F.Window->CornersPanel();
    F.ME().WrapperCornerRoundingEffect = creSquare;
    F.ME().WrapperCornerRadius = 0;
    F.Window->ReloadAllPanels();
    ASSERT_FALSE(page.Radius(TCornersPanel::csWrapper)->isEnabled());
    emit page.Combo(TCornersPanel::csWrapper)->activated(2);
    EXPECT_EQ(F.ME().WrapperCornerRoundingEffect, creRound);
    EXPECT_EQ(F.ME().WrapperCornerRadius, 4);
    EXPECT_EQ(page.Radius(TCornersPanel::csWrapper)->text(), "4");
}

TEST_F(Panels, SubmenuCornersAreEditableInImageDesignMode) {
    Open("vertical-pictures.vrlp");
    ASSERT_FALSE(F.ME().UseCSS);
    TPropertyPanel& panel = *F.Window->Properties();
    const QList<QToolButton*> captions = panel.findChildren<QToolButton*>("PropertyGroupCaption");
    ASSERT_EQ(captions.size(), 3);
    QTest::mouseClick(captions[pgSubmenu], Qt::LeftButton);
    ASSERT_EQ(panel.ShownGroup(), pgSubmenu);
    EXPECT_TRUE(panel.IsPageShown(ppSubmenuCorners));
    EXPECT_FALSE(panel.IsPageShown(ppCorners)); // the menu bar and its buttons are images here
    panel.ActivatePage(ppSubmenuCorners);
    ASSERT_EQ(panel.ActivePage(), ppSubmenuCorners);

    // "Round all corners" chosen with the keys (its first letter from the top), then a radius typed.
    QComboBox* scheme = F.Window->CornersPanel()->Combo(TCornersPanel::csMenu);
    scheme->setFocus();
    // Image designs have no template to take a default from: the first entry to choose is square,
    // which is also what a saved project reads back.
    QTest::keyClick(scheme, Qt::Key_Home);
    ASSERT_EQ(F.ME().MenuCornerRoundingEffect, creSquare);
    QTest::keyClicks(scheme, "R");
    EXPECT_EQ(F.ME().MenuCornerRoundingEffect, creRound);
    QLineEdit* radius = F.Window->CornersPanel()->Radius(TCornersPanel::csMenu);
    ASSERT_TRUE(radius->isEnabled());
    radius->selectAll();
    QTest::keyClicks(radius, "9");
    EXPECT_EQ(F.ME().MenuCornerRadius, 9);
    EXPECT_TRUE(F.ME().Modified);
}

TEST_F(Panels, MiscAndHamburgerBindings) {
    TMiscPanel& misc = *F.Window->MiscPanel();
    struct TShadow {
        int Entry;
        TCSSShadowEffect Expected;
    };
    for (const TShadow& s : {TShadow{0, bceClear}, TShadow{1, bceNone}, TShadow{2, bceShadowSmall},
                             TShadow{7, bceShadowDirectLarge}}) {
        emit misc.cbxMenuShadow->activated(s.Entry);
        EXPECT_EQ(F.ME().MenuShadowEffect, s.Expected) << s.Entry;
    }
    misc.edSpacing->setValue(7);
    EXPECT_EQ(F.ME().ButtonSeparateWidth, 7);
    EXPECT_EQ(F.ME().ButtonSeparateHeight, 7);
    // The popup effect redraws; it is saved with the project, so it is an undo step too.
    const size_t before = Snapshots();
    emit misc.cbxPopupEffect->activated(mseGrowTop);
    EXPECT_EQ(F.ME().MenuShowEffect, mseGrowTop);
    EXPECT_EQ(Snapshots(), before + 1);

    THamburgerPanel& burger = *F.Window->HamburgerPanel();
    burger.rbDisabled->click();
    EXPECT_FALSE(F.ME().HamburgerEnabled);
    burger.rbEnabled->click();
    EXPECT_TRUE(F.ME().HamburgerEnabled);
    EXPECT_EQ(F.ME().HamburgerScreenWidth, 0);
    burger.cbxScreenWidth->setCurrentIndex(2);
    emit burger.cbxScreenWidth->activated(2);
    EXPECT_TRUE(F.ME().HamburgerEnabled);
    EXPECT_EQ(F.ME().HamburgerScreenWidth, 600);
    burger.cbxScreenWidth->setCurrentIndex(0);
    emit burger.cbxScreenWidth->activated(0);
    EXPECT_EQ(F.ME().HamburgerScreenWidth, -1);
    F.ME().HamburgerScreenWidth = 800;
    F.Window->ReloadAllPanels();
    EXPECT_TRUE(burger.rbAutomatic->isChecked());
    EXPECT_EQ(burger.cbxScreenWidth->currentIndex(), 4);
}

// The settings that show only in the preview (popup effect, transparency) are changes of the
// project like any other: each control's change is one undo step, and Undo puts the project back.
TEST_F(Panels, PreviewOnlyMiscSettingsAreUndoable) {
    TMiscPanel& misc = *F.Window->MiscPanel();
    F.Window->Properties()->ShowGroup(pgGeneral, F.ME().UseCSS, false, false);
    F.Window->Properties()->ActivatePage(ppMisc);
    QCoreApplication::processEvents();
    struct TCase {
        const char* Name;
        std::function<void()> Change;
    };
    const TCase cases[] = {
        {"popup effect",
         [&] {
             misc.cbxPopupEffect->setFocus();
             QTest::keyClick(misc.cbxPopupEffect, Qt::Key_End);
         }},
        {"transparency",
         [&] {
             misc.edTransparency->setFocus();
             QTest::keyClick(misc.edTransparency, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(misc.edTransparency, "37");
             QTest::keyClick(misc.edTransparency, Qt::Key_Return);
         }},
    };
    for (const TCase& c : cases) {
        const std::string before = F.Document();
        c.Change();
        ASSERT_FALSE(F.Document() == before) << c.Name;
        ASSERT_TRUE(F.Window->Action(TCommandId::Undo)->isEnabled()) << c.Name;
        F.Window->Action(TCommandId::Undo)->trigger();
        EXPECT_TRUE(F.Document() == before) << c.Name;
    }
}

TEST_F(Panels, FillingThePanelsChangesNothing) {
    SelectButtons({0, 1});
    const std::string before = F.Document();
    const size_t snapshots = Snapshots();
    F.Window->ReloadAllPanels();
    EXPECT_TRUE(F.Document() == before);
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_FALSE(F.ME().Modified);
}

} // namespace
} // namespace vrln::app::test
