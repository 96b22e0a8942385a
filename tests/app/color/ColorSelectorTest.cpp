// The colour selector and the tint dialog driven through their controls; modal runs are answered by
// a timer.
#include "app/color/ColorSelector.h"
#include "app/color/ColorAdjustDialog.h"
#include "app/color/ColorPicker.h"

#include "app/AppTestSupport.h"
#include "render/ColorAdjust.h"
#include "render/ColorPickerMath.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vrln::app::test {
namespace {

// TDialog must be a QObject type that qobject_cast can match against the active modal widget; a
// miss returns from the lambda without answering.
template <class TDialog> void WhenShown(std::function<void(TDialog&)> Answer) {
    QTimer::singleShot(0, [Answer] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Answer(*dialog);
    });
}

// Colour i has red i * 10, green 0x40 and blue 0x80, and its second value falls from n down to 1;
// red stays within a byte for the counts used here, at most 24 * 10 = 240.
TProjectColors SomeColors(int n) {
    TProjectColors pc;
    for (int i = 0; i < n; ++i)
        pc.push_back({Color32(uint8_t(i * 10), 0x40, 0x80), n - i});
    return pc;
}

TEST(ColorSelector, SwatchesFillTwentyPlaces) {
    struct {
        int Colors;
        bool AllowTransparent;
        int Shown;
        bool TwoLines;
    } cases[] = {{25, true, 20, true},
                 {25, false, 20, true},
                 {3, true, 4, false},
                 {0, false, 0, false},
                 {10, true, 11, true}};
    // At most 20 swatches are shown, 25 colours fill them all, and a permitted transparent swatch
    // comes first; 3 colours plus transparent make 4 on one line, while 11 already need two lines.
    for (const auto& c : cases) {
        TfmColorSelector dialog(nullptr, SomeColors(c.Colors), {}, c.AllowTransparent, true);
        EXPECT_EQ(dialog.ColorSwatches().size(), c.Shown) << c.Colors;
        EXPECT_EQ(dialog.HasTwoLines, c.TwoLines) << c.Colors;
        if (c.AllowTransparent) {
            EXPECT_EQ(dialog.ColorSwatches().front()->toolTip(), "Transparent");
        }
    }
    // With gradients not allowed, only one tab remains.
    TfmColorSelector solidOnly(nullptr, SomeColors(2), {}, true, false);
    EXPECT_EQ(solidOnly.Tabs()->count(), 1);
}

TEST(ColorSelector, StartPageFollowsTheGivenPaint) {
    struct {
        bool IsGradient, IsAdvanced, AllowGradient;
        bool GradientPage, AdvancedPage;
    } cases[] = {{false, false, true, false, false},
                 {true, false, true, true, false},
                 {true, true, true, false, true},
                 {true, true, false, false, false}};
    // A gradient opens the gradient page unless it is advanced, which opens the advanced page;
    // when gradients are not allowed, neither page is chosen.
    for (const auto& c : cases) {
        TfmColorSelector dialog(nullptr, {}, {}, true, c.AllowGradient);
        dialog.ChooseStartPage(c.IsGradient, c.IsAdvanced);
        EXPECT_EQ(dialog.IsGradientPage(), c.GradientPage);
        EXPECT_EQ(dialog.IsAdvancedPage(), c.AdvancedPage);
    }
}

TEST(ColorSelector, NoColourPreviewIsHatched) {
    TfmColorSelector dialog(nullptr, {}, {}, true, true);
    dialog.ASolidColor = clNone;
    dialog.UpdatePreviews();
    const QImage hatched = dialog.SolidPreview();
    bool silver = false, white = false;
    // Row 35 of a no-colour preview must hold both silver and white pixels, which is the hatch; a
    // solid colour fills the row instead.
    for (int x = 1; x < 60; ++x) {
        silver |= hatched.pixel(x, 35) == qRgb(0xC0, 0xC0, 0xC0);
        white |= hatched.pixel(x, 35) == qRgb(255, 255, 255);
    }
    EXPECT_TRUE(silver && white);
    dialog.ASolidColor = RGBColor(0, 0, 255);
    dialog.UpdatePreviews();
    EXPECT_EQ(dialog.SolidPreview().pixel(100, 35), qRgb(0, 0, 255));
}

TEST(ColorSelector, SwatchChoicesCloseWithOk) {
    const TProjectColors pc = SomeColors(3);
    const TProjectColorPairs pcp = {{0xFF102030, 0xFF405060, 2}};
    // A transparent swatch on the gradient page: no colour and no gradient.
    TBoxPaint paint;
    paint.SolidColor = RGBColor(1, 2, 3);
    paint.IsGradient = true;
    WhenShown<TfmColorSelector>([](TfmColorSelector& D) {
        EXPECT_TRUE(D.IsGradientPage());
        // The first gradient swatch is the transparent one, and it clears the solid colour and
        // both gradient flags.
        QTest::mouseClick(D.GradientSwatches().front(), Qt::LeftButton);
    });
    ASSERT_TRUE(ShowColorSelector(nullptr, paint, pc, pcp, true, true));
    EXPECT_EQ(paint.SolidColor, clNone);
    EXPECT_FALSE(paint.IsGradient);
    EXPECT_FALSE(paint.IsAdvanced);

    // A project gradient: the gradient page and its pair.
    WhenShown<TfmColorSelector>(
        [](TfmColorSelector& D) { QTest::mouseClick(D.GradientSwatches().at(1), Qt::LeftButton); });
    ASSERT_TRUE(ShowColorSelector(nullptr, paint, pc, pcp, true, true));
    EXPECT_TRUE(paint.IsGradient);
    // Swatch 1 is the first project pair; its two colours become the gradient ends through
    // WinColor.
    EXPECT_EQ(paint.Gradient1, WinColor(0xFF102030));
    EXPECT_EQ(paint.Gradient2, WinColor(0xFF405060));

    // A project colour: the solid page and that colour.
    WhenShown<TfmColorSelector>(
        [](TfmColorSelector& D) { QTest::mouseClick(D.ColorSwatches().at(2), Qt::LeftButton); });
    ASSERT_TRUE(ShowColorSelector(nullptr, paint, pc, pcp, true, true));
    EXPECT_FALSE(paint.IsGradient);
    // Colour swatch 2 gives pc[1] because the transparent swatch takes place 0.
    EXPECT_EQ(paint.SolidColor, WinColor(pc[1].Color));

    // Cancel leaves everything.
    const TBoxPaint before = paint;
    WhenShown<TfmColorSelector>([](TfmColorSelector& D) { D.reject(); });
    EXPECT_FALSE(ShowColorSelector(nullptr, paint, pc, pcp, true, true));
    // Only the solid colour is compared after Cancel.
    EXPECT_EQ(paint.SolidColor, before.SolidColor);
}

TEST(ColorSelector, PickerRunsFromTheSelector) {
    TDataMain data{SupportFolder()};
    TfmColorSelector dialog(nullptr, {}, {}, true, true);
    dialog.AGradient2 = RGBColor(0, 0, 0);
    WhenShown<TfmColorPickerEx>([](TfmColorPickerEx& P) {
        P.CodeBox()->setText("#123456");
        P.accept();
    });
    // PickColor runs the picker modally from the colour it is given and writes the accepted colour
    // back, returning true.
    EXPECT_TRUE(dialog.PickColor(dialog.AGradient2));
    EXPECT_EQ(dialog.AGradient2, RGBColor(0x12, 0x34, 0x56));
}

TEST(ColorSelector, BoxPaintRoundTrip) {
    TCSSBlockStyle box;
    // A box with no fill reads back as no solid colour, with the default gradient colours for both
    // ends and both middle stops.
    box.SetBackgroundColor(0);
    box.SetNoFill();
    TBoxPaint start = BoxBackgroundPaint(box);
    EXPECT_EQ(start.SolidColor, clNone);
    EXPECT_FALSE(start.IsGradient);
    EXPECT_EQ(start.Gradient1, WinColor(DefaultGradientFirst));
    EXPECT_EQ(start.Mid1, WinColor(DefaultGradientFirst));
    EXPECT_EQ(start.Mid2, WinColor(DefaultGradientLast));
    EXPECT_EQ(start.AdvColor2, WinColor(DefaultGradientLast));

    TBoxPaint paint = start;
    paint.SolidColor = RGBColor(0x11, 0x22, 0x33);
    paint.IsAdvanced = true;
    paint.Mid1 = RGBColor(255, 0, 0);
    ApplyBoxBackgroundPaint(box, paint);
    // Applying the solid colour stores it fully opaque, with alpha 0xFF.
    EXPECT_EQ(box.BackgroundColor(), 0xFF112233u);
    const TBoxPaint back = BoxBackgroundPaint(box);
    EXPECT_TRUE(back.IsAdvanced);
    EXPECT_EQ(back.Mid1, RGBColor(255, 0, 0));
    // The advanced settings and Mid1 survive the round trip, and AdvColor1 keeps the value it
    // started with.
    EXPECT_EQ(back.AdvColor1, start.AdvColor1);

    paint.SolidColor = clNone;
    paint.IsAdvanced = paint.IsGradient = false;
    ApplyBoxBackgroundPaint(box, paint);
    // No colour with both flags off clears the background to 0 and sets no fill.
    EXPECT_EQ(box.BackgroundColor(), 0u);
    EXPECT_EQ(box.BackgroundFill().FillStyle, fsNone);
}

TEST(ColorAdjust, BoxesFollowSlidersAndTheHintFollowsGrayscale) {
    TfmColorAdjust dialog(nullptr);
    dialog.SetTint(10, -20, 30);
    EXPECT_EQ(dialog.edHue->text(), "10");
    EXPECT_EQ(dialog.edSaturation->text(), "-20");
    EXPECT_EQ(dialog.edBrightness->text(), "30");
    EXPECT_TRUE(dialog.GrayscaleHint()->isHidden());

    struct {
        const char* Typed;
        int Slider;
    } typed[] = {{"55", 55}, {"-100", -100}, {"150", -100}, {"abc", -100}, {"-", -100}, {"0", 0}};
    // The cases run in order on one box: "150", "abc" and "-" are not taken, so the slider keeps
    // its last value of -100, and "0" finally sets it to 0.
    for (const auto& t : typed) {
        dialog.edHue->setText(t.Typed);
        EXPECT_EQ(dialog.trackHue->value(), t.Slider) << t.Typed;
    }
    dialog.edHue->setText("abc");
    // The slider is 0 after the last case, so rewriting the box from the sliders replaces "abc"
    // with "0".
    dialog.UpdateBoxes(); // what losing the focus does
    EXPECT_EQ(dialog.edHue->text(), "0");

    dialog.MustGrayscale = true;
    dialog.UpdateBoxes();
    EXPECT_FALSE(dialog.GrayscaleHint()->isHidden());
    // Reset clears MustGrayscale, which hides the hint again, and puts the sliders back to 0.
    dialog.Reset();
    EXPECT_FALSE(dialog.MustGrayscale);
    EXPECT_TRUE(dialog.GrayscaleHint()->isHidden());
    EXPECT_EQ(dialog.trackSaturation->value(), 0);
    EXPECT_EQ(dialog.trackBrightness->value(), 0);
}

TEST(ColorAdjust, SelectColorSearchesTheTintAndThePreviewShowsIt) {
    TBitmap32 design(40, 20);
    design.Clear(0xFF000000);
    design.FillRect(4, 4, 36, 16, 0xFF3366CC); // the inner area inside 4-pixel edges
    TfmColorAdjust dialog(nullptr);
    dialog.StartB = &design;
    // With 4-pixel edges, DesignColor reads the inner area's colour, 0xFF3366CC, not the black
    // border.
    dialog.EdgeX1 = dialog.EdgeY1 = dialog.EdgeX2 = dialog.EdgeY2 = 4;
    dialog.PreviewColor = 0xFFFFFFFF;
    EXPECT_EQ(dialog.DesignColor(), 0xFF3366CCu);

    TDataMain data{SupportFolder()};
    WhenShown<TfmColorPickerEx>([](TfmColorPickerEx& P) {
        EXPECT_EQ(P.CodeBox()->text(), "#3366CC"); // the picker starts from the design's colour
        P.CodeBox()->setText("#CC3333");
        P.accept();
    });
    dialog.SelectColor();
    // The sliders receive the tint that FindTint computes from the design colour to the picked
    // one.
    const TTint expected = FindTint(0xFF3366CC, 0xFFCC3333);
    EXPECT_EQ(dialog.trackHue->value(), expected.Hue);
    EXPECT_EQ(dialog.trackSaturation->value(), expected.Saturation);
    EXPECT_EQ(dialog.trackBrightness->value(), expected.Brightness);
    // The preview: the design centred on the panel colour, tinted.
    const QImage& preview = dialog.PreviewImage();
    const TColor32 tinted =
        AdjustColorHSL(0xFF3366CC, expected.Hue, expected.Saturation, expected.Brightness, false, false);
    // The design is centred in the preview and drawn tinted, while the corner at (2, 2) still
    // shows the white panel colour.
    EXPECT_EQ(preview.pixel(preview.width() / 2, preview.height() / 2), QRgb(tinted));
    EXPECT_EQ(preview.pixel(2, 2), qRgb(255, 255, 255));

    // Cancel in the picker changes nothing.
    WhenShown<TfmColorPickerEx>([](TfmColorPickerEx& P) { P.reject(); });
    dialog.SelectColor();
    EXPECT_EQ(dialog.trackHue->value(), expected.Hue);
}

} // namespace
} // namespace vrln::app::test
