// The style pages bound to the engine: a value set through a control lands in its engine field with
// the lightest engine step that shows it, the engine's value shows in the control after a refresh,
// and the box colour commands write what their dialogs answer as one undo step.
#include "app/AppTestSupport.h"
#include "app/color/ColorAdjustDialog.h"
#include "app/color/ColorSelector.h"
#include "app/color/ColorSwatch.h"
#include "app/panels/BoxGrid.h"
#include "app/panels/ButtonStylePanel.h"
#include "app/panels/CSSStylePanel.h"
#include "app/panels/IconFileBox.h"
#include "app/panels/MenuStylePanel.h"
#include "app/panels/MiscPanel.h"
#include "app/panels/SubmenuStylePanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace vrln::app::test {
namespace {

// What a change must do to the canvas: nothing, a new layout (the button images kept), or new
// button images.
enum TExpectedStep { stNone, stLayout, stImages };

// Fixture for the style pages: each test opens its own sample project, and the helpers below act
// on whatever project is open, so that project needs at least one button with a generated normal
// image.
class StylePanels : public TPanelTest {
  protected:
    // Marks the first button's generated image: new button images wipe the mark, a new layout or a
    // redraw leaves it.
    static constexpr TColor32 Mark = 0x12345678;
    // Writes Mark into the top-left pixel of the first button's generated normal image, the same
    // pixel that ButtonImagesRegenerated reads back.
    void MarkButtonImage() { F.ME().Buttons[0].GeneratedNormalB->SetPixel(0, 0, Mark); }
    // Returns true as soon as that pixel holds anything other than Mark, so it means something
    // only after MarkButtonImage has run for the current project.
    bool ButtonImagesRegenerated() { return F.ME().Buttons[0].GeneratedNormalB->Pixel(0, 0) != Mark; }

    // Runs Change and checks the step it took and that it was one undo step.
    void ExpectStep(const char* Name, TExpectedStep Step, const std::function<void()>& Change) {
        // The mark goes on before Change runs, so that any image regeneration Change causes can be
        // seen afterwards.
        MarkButtonImage();
        const int draws = Draws;
        const size_t snapshots = Snapshots();
        // Modified is cleared first so that the check below proves Change set it, rather than some
        // earlier step.
        F.ME().Modified = false;
        Change();
        EXPECT_EQ(Snapshots(), snapshots + 1) << Name;
        EXPECT_TRUE(F.ME().Modified) << Name;
        // Any number of draws counts as a redraw, and stNone demands that Draws did not move at
        // all. For example, with stLayout, Draws going from 4 to 5 and the mark still in place
        // passes both this check and the next.
        EXPECT_EQ(Draws > draws, Step != stNone) << Name << ": redraws";
        // This tells stLayout from stImages: both redraw, but only stImages may wipe the mark.
        EXPECT_EQ(ButtonImagesRegenerated(), Step == stImages) << Name << ": button images";
    }

    // A control and its engine field both ways: set through the control, then set in the engine and
    // shown after a refresh.
    struct TBinding {
        // Shown in every failure message of this binding.
        const char* Name;
        std::function<void()> SetThroughControl;
        // Called right after SetThroughControl, so it must hold for whatever value the control now
        // shows.
        std::function<bool()> EngineHoldsIt;
        // Used only for the control-to-engine direction, because the engine direction writes
        // fields directly and expects no step.
        TExpectedStep Step;
        // Writes the engine field directly, going around the panels and undo.
        std::function<void()> SetInEngine;
        std::function<bool()> ControlShowsIt;
    };
    // Each binding runs in order, control to engine with its step check and then engine to
    // control. All bindings share one project, so a later binding starts from the values the
    // earlier ones left.
    void Check(const std::vector<TBinding>& Bindings) {
        for (const TBinding& b : Bindings) {
            ExpectStep(b.Name, b.Step, b.SetThroughControl);
            EXPECT_TRUE(b.EngineHoldsIt()) << b.Name << ": engine field";
            b.SetInEngine();
            // Without this reload the control would still show what SetThroughControl typed or
            // chose.
            F.Window->ReloadAllPanels();
            EXPECT_TRUE(b.ControlShowsIt()) << b.Name << ": shown after a refresh";
        }
    }
};

// setCurrentIndex alone does not emit activated, which Qt sends only for user choices. Emitting it
// by hand takes the same path as a user pick, and setting the index first keeps the box showing
// that entry.
void Choose(QComboBox* Combo, int Index) {
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
}

// selectAll makes the typed text replace the old text. keyClicks sends one key per character, so a
// handler that writes on each edit sees "1" before "11".
void Type(QLineEdit* Edit, const QString& Text) {
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
}

// On the styled-box page, effect combo 0 is the menu box, 1 is the button and 2 is the mouse-over
// state. By the cases below, entry 0 gives bceClear, entry 1 gives bceNone and entry 23 gives
// Golden Glow.
TEST_F(StylePanels, StyledBoxPageBindings) {
    Open("horizontal-styled.vrlp");
    TCSSStylePanel& page = *F.Window->CSSStylePanel();
    TMenuEditor& ME = F.ME();
    auto effect = [&](int Combo) -> QComboBox* { return page.cbxEffect[size_t(Combo)]; };
    Check({
        {"menu box effect None", [&] { Choose(effect(0), 0); },
         [&] { return ME.WrapperCSSEffect == bceClear; }, stImages,
         [&] { ME.WrapperCSSEffect = bceGoldenGlow; }, [&] { return effect(0)->currentIndex() == 23; }},
        {"button effect Template Default", [&] { Choose(effect(1), 1); },
         [&] { return ME.ButtonCSSEffect == bceNone; }, stImages, [&] { ME.ButtonCSSEffect = bceClear; },
         [&] { return effect(1)->currentIndex() == 0; }},
        {"button effect Golden Glow", [&] { Choose(effect(1), 23); },
         [&] { return ME.ButtonCSSEffect == bceGoldenGlow; }, stImages,
         [&] { ME.ButtonCSSEffect = bceEdgeSunken; },
         [&] { return effect(1)->currentText() == "Edge Lowered"; }},
        {"mouse-over effect Shadow Direct Small", [&] { Choose(effect(2), 5); },
         [&] { return ME.ButtonHotCSSEffect == bceShadowDirectSmall; }, stImages,
         [&] { ME.ButtonHotCSSEffect = bceShadowInnerSmall; },
         [&] { return effect(2)->currentText() == "Inner Shadow Small"; }},
        {"Full width", [&] { page.cbFullWidth->click(); },
         [&] { return ME.WrapperFullWidth == page.cbFullWidth->isChecked(); }, stNone,
         [&] { ME.WrapperFullWidth = !ME.WrapperFullWidth; },
         [&] { return page.cbFullWidth->isChecked() == ME.WrapperFullWidth; }},
        {"button border width", [&] { Type(page.Boxes->BorderWidths[1], "3"); },
         [&] { return ME.ButtonElement->BorderTopWidth() == 3 && ME.ButtonElement->BorderLeftWidth() == 3; },
         stImages, [&] { ME.ButtonElement->SetBorderWidth(5); },
         [&] { return page.Boxes->BorderWidths[1]->text() == "5"; }},
        {"menu bar padding", [&] { Type(page.Boxes->Paddings[0], "6"); },
         [&] {
             // One typed number writes every side: the menu bar padding typed as 6 is checked on
             // both top and right.
             return ME.WrapperElementTemplateDefault->PaddingTop() == 6 &&
                    ME.WrapperElementTemplateDefault->PaddingRight() == 6;
         },
         stImages, [&] { ME.WrapperElementTemplateDefault->SetPadding(2); },
         [&] { return page.Boxes->Paddings[0]->text() == "2"; }},
        {"hot button padding", [&] { Type(page.Boxes->Paddings[2], "11"); },
         [&] {
             // Paddings[2] belongs to the mouse-over box only: the active element takes 11 while
             // the normal button element must not.
             return ME.ButtonActiveElement->PaddingBottom() == 11 && ME.ButtonElement->PaddingBottom() != 11;
         },
         stImages, [&] { ME.ButtonActiveElement->SetPadding(1); },
         [&] { return page.Boxes->Paddings[2]->text() == "1"; }},
    });
}

// Changes on the submenu page expect stLayout: the submenus are laid out again but the button
// images are kept.
TEST_F(StylePanels, SubmenuStylePageBindings) {
    Open("horizontal-styled.vrlp");
    TSubmenuStylePanel& page = *F.Window->SubmenuStylePanel();
    TMenuEditor& ME = F.ME();
    Check({
        {"box border width goes to the submenu box", [&] { Type(page.Boxes->BorderWidths[0], "4"); },
         [&] { return ME.MenuElement->BorderTopWidth() == 4 && ME.MenuElement->BorderBottomWidth() == 4; },
         stLayout, [&] { ME.MenuElement->SetBorderWidth(2); },
         [&] { return page.Boxes->BorderWidths[0]->text() == "2"; }},
        {"item padding goes to both item boxes", [&] { Type(page.Boxes->Paddings[1], "5"); },
         [&] {
             // One item padding edit reaches both the normal and the active item element.
             return ME.MenuItemElement->PaddingLeft() == 5 && ME.MenuItemActiveElement->PaddingLeft() == 5;
         },
         stLayout, [&] { ME.MenuItemElement->SetPadding(8); },
         [&] { return page.Boxes->Paddings[1]->text() == "8"; }},
        {"Spacing between menu items", [&] { page.edItemSpacing->setValue(6); },
         [&] { return ME.SubmenuItemSeparateHeight == 6; }, stLayout,
         [&] { ME.SubmenuItemSeparateHeight = 3; }, [&] { return page.edItemSpacing->value() == 3; }},
        {"item font size", [&] { emit page.cbxFontSize->textActivated("12"); },
         [&] { return ME.ItemFont.Size == 12 && ME.ItemHotFont.Size == 12; }, stLayout,
         [&] { ME.ItemFont.Size = 16; }, [&] { return page.cbxFontSize->currentText() == "16"; }},
        {"item font family", [&] { emit page.cbxFontName->textActivated("Georgia, serif"); },
         [&] {
             // The family text is stored whole, as a list, on both item fonts.
             return ME.ItemFontNameList == "Georgia, serif" && ME.ItemHotFontNameList == "Georgia, serif";
         },
         stLayout, [&] { ME.ItemFontNameList = "Verdana"; },
         [&] { return page.cbxFontName->currentText() == "Verdana"; }},
        {"mouse-over bold only", [&] { page.FontRows[1].btnBold->click(); },
         [&, normal = ME.ItemFont.Bold] {
             // The value of normal was captured when the vector was built, before Check clicked
             // anything, so this proves the mouse-over bold click left the normal font's bold as
             // it was.
             return ME.ItemHotFont.Bold == page.FontRows[1].btnBold->isChecked() &&
                    ME.ItemFont.Bold == normal;
         },
         stLayout, [&] { ME.ItemFont.Italic = true; },
         [&] { return page.FontRows[0].btnItalic->isChecked(); }},
        {"separator shadow Show", [&] { page.cbSeparatorShadow->click(); },
         [&] { return ME.SubmenuSeparatorHasShadow == page.cbSeparatorShadow->isChecked(); }, stLayout,
         [&] { ME.SubmenuSeparatorHasShadow = !ME.SubmenuSeparatorHasShadow; },
         [&] { return page.cbSeparatorShadow->isChecked() == ME.SubmenuSeparatorHasShadow; }},
        {"separator colour",
         [&] {
             // The colour prompt answers with this colour, and clicking the swatch writes it to
             // SubmenuSeparatorColor1.
             F.Prompts->Color = QColor(10, 20, 30);
             page.imgSeparator1->click();
         },
         [&] { return ME.SubmenuSeparatorColor1 == Color32(10, 20, 30); }, stLayout,
         [&] { ME.SubmenuSeparatorColor1 = clNone; }, [&] { return page.imgSeparator1->Color() == clNone; }},
    });
}

TEST_F(StylePanels, ItemTextColourRecoloursTheDefaultArrows) {
    Open("horizontal-styled.vrlp");
    TSubmenuStylePanel& page = *F.Window->SubmenuStylePanel();
    // The hot text swatch on FontRows[1] will be answered with red 200.
    F.Prompts->Color = QColor(200, 0, 0);
    ExpectStep("hot text colour", stLayout, [&] { page.FontRows[1].imgColor->click(); });
    EXPECT_EQ(F.ME().SubmenuItemTextHotCol, Color32(200, 0, 0));
    // Every visible pixel of the hot arrows now has the text colour.
    int visible = 0;
    // Scans every pixel of each default hot arrow bitmap.
    for (const TBitmap32& arrow : F.ME().DefaultSubmenuArrowBHot)
        for (int32_t y = 0; y < arrow.Height(); ++y)
            for (int32_t x = 0; x < arrow.Width(); ++x)
                if (arrow.Pixel(x, y) >> 24) {
                    // The top byte is taken as alpha, and a non-zero value counts the pixel as
                    // visible.
                    ++visible;
                    // The low 24 bits are the colour: red 200, green 0, blue 0 gives 0xC80000.
                    EXPECT_EQ(arrow.Pixel(x, y) & 0xFFFFFF, 0xC80000u);
                }
    // Guards against arrows with no visible pixel, where the loop above would check nothing.
    EXPECT_GT(visible, 0);
    // Cancelling the picker changes nothing.
    F.Prompts->Color = QColor();
    const size_t snapshots = Snapshots();
    // The normal text swatch is cancelled here, so it must add no undo step.
    page.FontRows[0].imgColor->click();
    EXPECT_EQ(Snapshots(), snapshots);
}

TEST_F(StylePanels, AnEmptiedMetricEditLeavesTheValue) {
    // Both designs are tried because the edit writes a different field in each; Open replaces the
    // project each round.
    for (const char* sample : {"horizontal-styled.vrlp", "vertical-pictures.vrlp"}) {
        Open(sample);
        TSubmenuStylePanel& page = *F.Window->SubmenuStylePanel();
        QLineEdit* edit = page.Boxes->BorderWidths[0];
        Type(edit, "7");
        const std::string before = F.Document();
        const size_t snapshots = Snapshots();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_TRUE(F.Document() == before) << sample;
        EXPECT_EQ(Snapshots(), snapshots) << sample;
        // In bitmap-design mode the value is the submenu's own field.
        if (!F.ME().UseCSS) {
            // Emptying the edit left the 7 typed above in place.
            EXPECT_EQ(F.ME().SubmenuBorder, 7);
        }
    }
}

TEST_F(StylePanels, ButtonStylePageShowsMixedStatesAndWritesOnlyTheChange) {
    Open("vertical-pictures.vrlp");
    ASSERT_FALSE(F.ME().UseCSS);
    ASSERT_GE(F.ME().ButtonCount(), 2);
    TMenuEditor& ME = F.ME();
    // The over effects and pushed flags differ between the two buttons while the normal effect is
    // shared, so the page must show mixed and common states side by side.
    ME.Buttons[0].OverAnimationEffect = baePulse;
    ME.Buttons[1].OverAnimationEffect = baeSparkle;
    ME.Buttons[0].MouseDownDisabled = true;
    ME.Buttons[1].MouseDownDisabled = false;
    ME.Buttons[0].NormalAnimationEffect = ME.Buttons[1].NormalAnimationEffect = baeShrink;
    SelectButtons({0, 1});
    TButtonStylePanel& page = *F.Window->ButtonStylePanel();
    // An index of -1 means no entry is shown, because the two over effects differ.
    EXPECT_EQ(page.cbxAnimation[bsOver]->currentIndex(), -1);
    EXPECT_EQ(page.cbxAnimation[bsNormal]->currentText(), "Shrink");
    // A mixed flag shows as PartiallyChecked, and clicking it below gives both buttons the same
    // value.
    EXPECT_EQ(page.cbPushed->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(page.cbMouseOver->checkState(), Qt::Checked);

    // Each change reaches both buttons and leaves their differences alone.
    struct TCase {
        const char* Name;
        std::function<void()> Change;
        std::function<bool(const TMenuEditorButton&)> Holds;
    };
    // The cases run in order on the same two buttons. Entry 1 of the pushed combo gives baeGold
    // and entry 3 of the normal combo gives baeHighVoltage.
    for (const TCase& c : std::vector<TCase>{
             {"pushed animation Jewel", [&] { Choose(page.cbxAnimation[bsDown], 1); },
              [](const TMenuEditorButton& b) { return b.DownAnimationEffect == baeGold; }},
             {"normal animation Blink", [&] { Choose(page.cbxAnimation[bsNormal], 3); },
              [](const TMenuEditorButton& b) { return b.NormalAnimationEffect == baeHighVoltage; }},
             {"Enable Pushed Down", [&] { page.cbPushed->click(); },
              [](const TMenuEditorButton& b) { return !b.MouseDownDisabled; }},
             {"Enable  Mouse Over off", [&] { page.cbMouseOver->click(); },
              [](const TMenuEditorButton& b) { return b.MouseOverDisabled; }},
         }) {
        ExpectStep(c.Name, stImages, c.Change);
        EXPECT_TRUE(c.Holds(ME.Buttons[0]) && c.Holds(ME.Buttons[1])) << c.Name;
        // The over effects that differ must survive every change made to the pair.
        EXPECT_EQ(ME.Buttons[0].OverAnimationEffect, baePulse) << c.Name;
        EXPECT_EQ(ME.Buttons[1].OverAnimationEffect, baeSparkle) << c.Name;
    }
    // And back from the engine.
    ME.Buttons[0].OverAnimationEffect = ME.Buttons[1].OverAnimationEffect = baeGold;
    ME.Buttons[1].MouseOverDisabled = false;
    F.Window->ReloadAllPanels();
    EXPECT_EQ(page.cbxAnimation[bsOver]->currentText(), "Jewel");
    EXPECT_EQ(page.cbMouseOver->checkState(), Qt::PartiallyChecked);
}

TEST_F(StylePanels, ColorButtonTintsEverySelectedButton) {
    Open("vertical-pictures.vrlp");
    SelectButtons({0, 1});
    TButtonStylePanel& page = *F.Window->ButtonStylePanel();
    const size_t snapshots = Snapshots();
    // TModalAnswer runs the lambda on the colour-adjust dialog once it opens, and accepting hands
    // the tint back to the page.
    TModalAnswer answer(std::function<void(TfmColorAdjust&)>([](TfmColorAdjust& D) {
        D.SetTint(20, -30, 10);
        D.accept();
    }));
    // Only the over state's colour button is clicked, so the normal state's hue must stay 0.
    page.btnColor[bsOver]->click();
    ASSERT_TRUE(answer.Answered);
    for (int b : {0, 1}) {
        EXPECT_EQ(F.ME().Buttons[size_t(b)].Hue[bsOver], 20);
        EXPECT_EQ(F.ME().Buttons[size_t(b)].Saturation[bsOver], -30);
        EXPECT_EQ(F.ME().Buttons[size_t(b)].Brightness[bsOver], 10);
        EXPECT_EQ(F.ME().Buttons[size_t(b)].Hue[bsNormal], 0);
    }
    // Both buttons are changed in a single undo step.
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

TEST_F(StylePanels, BoxColourCommandsWriteTheDialogsAnswer) {
    // Menu Style in bitmap-design mode: the submenu fields go through the box-paint dialog.
    Open("vertical-pictures.vrlp");
    TMenuStylePanel& menu = *F.Window->MenuStylePanel();
    {
        // Tab 1 is chosen with two gradient colours, and the engine stores a vertical fill running
        // from the first colour to the last.
        TModalAnswer answer(std::function<void(TfmColorSelector&)>([](TfmColorSelector& D) {
            D.Tabs()->setCurrentIndex(1);
            D.AGradient1 = RGBColor(255, 0, 0);
            D.AGradient2 = RGBColor(0, 0, 255);
            D.accept();
        }));
        ExpectStep("submenu box gradient", stLayout, [&] { menu.Boxes->Backgrounds[0]->click(); });
        ASSERT_TRUE(answer.Answered);
    }
    const TFillSettings& fill = F.ME().SubmenuGradient;
    EXPECT_EQ(fill.FillStyle, fsVertical);
    // Asserted before front() and back(), which are undefined on an empty vector.
    ASSERT_FALSE(fill.FillColors.empty());
    EXPECT_EQ(fill.FillColors.front(), Color32(255, 0, 0));
    EXPECT_EQ(fill.FillColors.back(), Color32(0, 0, 255));
    {
        TModalAnswer answer(std::function<void(TfmColorSelector&)>([](TfmColorSelector& D) {
            D.ASolidColor = RGBColor(0, 128, 0);
            D.accept();
        }));
        // On this page, Borders[2] is the submenu item's mouse-over border.
        menu.Boxes->Borders[2]->click();
        ASSERT_TRUE(answer.Answered);
    }
    EXPECT_EQ(F.ME().SubmenuItemBorderHotCol, Color32(0, 128, 0));
    // The swatch shows the colour just chosen without needing a reload.
    EXPECT_EQ(menu.Boxes->Borders[2]->Color(), RGBColor(0, 128, 0));

    // " Style" in styled-box mode: a border colour leaves the menu bar's gradient as it was.
    Open("horizontal-styled.vrlp");
    TCSSStylePanel& css = *F.Window->CSSStylePanel();
    // A gradient is put on the menu bar first so the test can show that a border colour change
    // leaves it alone.
    F.ME().WrapperElementTemplateDefault->SetLinearFill(true, Color32(1, 2, 3), Color32(4, 5, 6));
    // Copied by value, so the comparison below sees the fill as it was before the border change.
    const TFillSettings gradient = F.ME().WrapperElementTemplateDefault->BackgroundFill();
    {
        TModalAnswer answer(std::function<void(TfmColorSelector&)>([](TfmColorSelector& D) {
            D.ASolidColor = RGBColor(9, 9, 9);
            D.accept();
        }));
        ExpectStep("menu bar border colour", stImages, [&] { css.Boxes->Borders[0]->click(); });
        ASSERT_TRUE(answer.Answered);
    }
    EXPECT_EQ(F.ME().WrapperElementTemplateDefault->BorderTopColor(), Color32(9, 9, 9));
    // The colour lands both in the template default's top border and in the wrapper element's left
    // border.
    EXPECT_EQ(F.ME().WrapperElement->BorderLeftColor(), Color32(9, 9, 9));
    EXPECT_TRUE(F.ME().WrapperElementTemplateDefault->BackgroundFill() == gradient);
    // Cancel changes nothing.
    const size_t snapshots = Snapshots();
    {
        // Rejecting the dialog must write nothing and add no step.
        TModalAnswer answer(std::function<void(TfmColorSelector&)>([](TfmColorSelector& D) { D.reject(); }));
        css.Boxes->Backgrounds[1]->click();
        ASSERT_TRUE(answer.Answered);
    }
    EXPECT_EQ(Snapshots(), snapshots);
}

TEST_F(StylePanels, CustomArrowImages) {
    Open("horizontal-styled.vrlp");
    TMiscPanel& misc = *F.Window->MiscPanel();
    QTemporaryDir dir;
    const QString png = dir.filePath("arrow.png");
    QImage image(9, 7, QImage::Format_ARGB32);
    image.fill(QColor(0, 90, 200));
    ASSERT_TRUE(image.save(png));
    struct TCase {
        const char* Name;
        TIconFileBox* File;
        // A member pointer to the arrow bitmap, so one loop body serves both arrows.
        std::unique_ptr<TBitmap32> TMenuEditor::*Arrow;
        TExpectedStep Step;
    };
    // The button arrow is part of the button images, while the item arrow only needs a new layout.
    for (const TCase& c : {TCase{"button arrow", misc.ButtonArrowFile, &TMenuEditor::ButArrowB, stImages},
                           TCase{"item arrow", misc.SubmenuArrowFile, &TMenuEditor::ArrowB, stLayout}}) {
        // The file prompt answers with the PNG made above.
        F.Prompts->OpenNames = {png};
        ExpectStep(c.Name, c.Step, [&] { c.File->btnSelect->click(); });
        ASSERT_TRUE(F.ME().*c.Arrow) << c.Name;
        EXPECT_EQ((F.ME().*c.Arrow)->Width(), 9) << c.Name;
        // Clear is enabled only while an arrow image is set.
        EXPECT_TRUE(c.File->btnClear->isEnabled()) << c.Name;
        ExpectStep(c.Name, c.Step, [&] { c.File->btnClear->click(); });
        EXPECT_FALSE(F.ME().*c.Arrow) << c.Name;
        EXPECT_FALSE(c.File->btnClear->isEnabled()) << c.Name;
    }
}

// Filling the pages from the engine must write nothing back: the document stays the same, no undo
// step is added, and Modified, cleared first, stays false.
TEST_F(StylePanels, FillingTheStylePagesChangesNothing) {
    for (const char* sample : {"horizontal-styled.vrlp", "vertical-pictures.vrlp"}) {
        Open(sample);
        SelectButtons({0, 1});
        const std::string before = F.Document();
        const size_t snapshots = Snapshots();
        F.ME().Modified = false;
        F.Window->ReloadAllPanels();
        EXPECT_TRUE(F.Document() == before) << sample;
        EXPECT_EQ(Snapshots(), snapshots) << sample;
        EXPECT_FALSE(F.ME().Modified) << sample;
    }
}

} // namespace
} // namespace vrln::app::test
