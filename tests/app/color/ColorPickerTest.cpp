// The colour picker driven through its controls, and through ShowColorPicker with a timer that
// answers the modal window.
#include "app/color/ColorPicker.h"
#include "app/color/ColorPickerScreen.h"
#include "app/color/ColorPickerWidgets.h"
#include "app/color/ColorSwatch.h"

#include "app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>

namespace vrln::app::test {
namespace {

// Runs Answer on the picker once its modal loop has started.
void WhenPickerShows(std::function<void(TfmColorPickerEx&)> Answer) {
    // A zero-delay single shot runs only once the event loop turns, which is inside the modal loop
    // that ShowColorPicker starts, so the picker is by then the active modal widget; Answer is
    // captured by value because the lambda outlives this call.
    QTimer::singleShot(0, [Answer] {
        auto* picker = qobject_cast<TfmColorPickerEx*>(QApplication::activeModalWidget());
        // A failed ASSERT here only returns from the lambda, so Answer is skipped rather than run
        // on a null picker.
        ASSERT_NE(picker, nullptr);
        Answer(*picker);
    });
}

// Each test starts and ends with no picker settings file, so a palette remembered by one test
// cannot steer another; the palettes test depends on that to see its own stored choice.
struct ColorPickerTest : testing::Test {
    TDataMain Data{SupportFolder()};
    void SetUp() override { QFile::remove(ColorPickerSettingsFile()); }
    void TearDown() override { QFile::remove(ColorPickerSettingsFile()); }
};

// Which is the letter of a number box as used below: 'H', 'S', 'L', 'R' or 'G'.
QString Box(TfmColorPickerEx& P, char Which) {
    return P.NumberBox(Which)->text();
}

TEST_F(ColorPickerTest, NoColourStartsAtTheDefaultAndCancelKeepsTheColour) {
    TColor colour = clNone;
    QString shown;
    WhenPickerShows([&](TfmColorPickerEx& P) {
        shown = P.CodeBox()->text();
        // Text is typed before reject so the test shows that Cancel throws away edits, not merely
        // that nothing changed.
        P.CodeBox()->setText("#00FF00");
        P.reject();
    });
    EXPECT_FALSE(ShowColorPicker(nullptr, colour));
    // With no colour given the picker opens on "#CC0000".
    EXPECT_EQ(shown, "#CC0000");
    EXPECT_EQ(colour, clNone);
}

TEST_F(ColorPickerTest, OkReadsNamesAndFunctionalFormsInTheCodeBox) {
    struct {
        const char* Typed;
        TColor Expected;
    } cases[] = {
        {"rebeccapurple", RGBColor(0x66, 0x33, 0x99)}, {"rgb(0, 128, 255)", RGBColor(0, 128, 255)},
        {"hsl(120, 100%, 25%)", RGBColor(0, 128, 0)},  {"#abc", RGBColor(0xAA, 0xBB, 0xCC)},
        {"not a colour", RGBColor(0x12, 0x34, 0x56)}, // the colour shown stays
    };
    // Each case starts a fresh modal picker from 0x123456; for "not a colour" both the panel and
    // the result keep that starting colour.
    for (const auto& c : cases) {
        TColor colour = RGBColor(0x12, 0x34, 0x56);
        TColor panel = clNone;
        WhenPickerShows([&](TfmColorPickerEx& P) {
            P.CodeBox()->setText(c.Typed);
            // The panel is read before accept, which shows that typed text updates the new-colour
            // panel at once and not only on OK.
            panel = P.NewPanel()->Color();
            P.accept();
        });
        EXPECT_TRUE(ShowColorPicker(nullptr, colour)) << c.Typed;
        EXPECT_EQ(colour, c.Expected) << c.Typed;
        EXPECT_EQ(panel, c.Expected) << c.Typed;
    }
}

TEST_F(ColorPickerTest, ControlsShowTheColourAndPutBackOutOfRangeValues) {
    TfmColorPickerEx P(nullptr, SupportFolder());
    P.CurrentColor = "#FF0000";
    // The picker is built directly rather than run modally, and PrepareShow fills every control
    // from CurrentColor: pure red gives hue 0, saturation 100, lightness 50, red 255.
    P.PrepareShow();
    EXPECT_EQ(P.NameBox()->text(), "red");
    EXPECT_EQ(Box(P, 'H'), "0");
    EXPECT_EQ(Box(P, 'S'), "100");
    EXPECT_EQ(Box(P, 'L'), "50");
    EXPECT_EQ(Box(P, 'R'), "255");

    // Typed values: in range they choose the colour, out of range they are put back.
    struct {
        char Which;
        const char* Typed;
        TColor Expected;
        bool PutBack;
    } cases[] = {
        {'G', "128", RGBColor(255, 128, 0), false},   {'G', "300", RGBColor(255, 128, 0), true},
        {'H', "400", RGBColor(255, 128, 0), true},    {'S', "101", RGBColor(255, 128, 0), true},
        {'L', "100", RGBColor(255, 255, 255), false}, {'R', "0", RGBColor(0, 255, 255), false},
    };
    // The cases run in order on one picker, each from the colour the last one left: G=128 gives
    // (255,128,0); G=300, H=400 and S=101 are out of range, so the colour stays and the box gets
    // its old text back; L=100 gives white; then R=0 leaves (0,255,255).
    for (const auto& c : cases) {
        // Taken before setText so a put-back value can be compared with it.
        const QString before = Box(P, c.Which);
        P.NumberBox(c.Which)->setText(c.Typed);
        EXPECT_EQ(P.ShownColor(), c.Expected) << c.Which << "=" << c.Typed;
        if (c.PutBack) {
            EXPECT_EQ(Box(P, c.Which), before) << c.Which << "=" << c.Typed;
        }
    }
    // The code box follows the last case's colour, cyan.
    EXPECT_EQ(P.CodeBox()->text(), "#00FFFF");

    // Unreadable text in the code box changes nothing; the typed text stays as it is.
    P.CodeBox()->setText("rgb(300, 0, 0)");
    // A channel of 300 is beyond 255, so the text is not read as a colour.
    EXPECT_EQ(P.ShownColor(), RGBColor(0, 255, 255));
    EXPECT_EQ(P.CodeBox()->text(), "rgb(300, 0, 0)");

    // Up on a hue of 360 goes round to 0; Down on a saturation of 0 stays at 0.
    P.NumberBox('H')->setFocus();
    P.NumberBox('H')->setText("360");
    // Up on a hue of 360 wraps round to 0, while Down on a saturation of 0 holds at 0.
    QTest::keyClick(P.NumberBox('H'), Qt::Key_Up);
    EXPECT_EQ(Box(P, 'H'), "0");
    P.NumberBox('S')->setText("0");
    QTest::keyClick(P.NumberBox('S'), Qt::Key_Down);
    EXPECT_EQ(Box(P, 'S'), "0");
}

TEST_F(ColorPickerTest, WheelAndStrip) {
    TfmColorPickerEx P(nullptr, SupportFolder());
    P.SelectPalette(0);
    P.CurrentColor = "#FFFFFF";
    P.PrepareShow();
    // Half the wheel's height serves as both the centre and the radius, so c - 1 to the right of
    // the centre gives saturation MulDiv(c - 1, 255, c) at hue 360.
    const int c = P.Wheel()->height() / 2;
    struct {
        int X, Y;
        TColor Expected;
    } cases[] = {
        {c + c - 1, c, HSVToRGB(360, MulDiv(c - 1, 255, c), 255)}, // right of the centre: hue 360
        {c, c, RGBColor(255, 255, 255)},                           // the centre: no saturation
        {1, 1, HSVToRGB(135, 255, 255)},                           // outside the circle: full saturation
    };
    // Pressing sets HSVMouseDownFlag and the colour at once; release clears the flag. The corner
    // (1, 1) lies outside the circle, so saturation is held at 255.
    for (const auto& w : cases) {
        QTest::mousePress(P.Wheel(), Qt::LeftButton, {}, QPoint(w.X, w.Y));
        EXPECT_TRUE(P.HSVMouseDownFlag);
        EXPECT_EQ(P.ShownColor(), w.Expected) << w.X << "," << w.Y;
        QTest::mouseRelease(P.Wheel(), Qt::LeftButton, {}, QPoint(w.X, w.Y));
        EXPECT_FALSE(P.HSVMouseDownFlag);
    }
    // Drawing the wheel leaves a cached circle image.
    EXPECT_FALSE(P.HSVCircleCache.isNull());

    // The strip's very top: 98 for a coloured hue, white for a grey.
    P.UpdateGui("#3366CC", true);
    // Pressing the top of the strip gives lightness 98 for a coloured hue and sets LockHSFlag
    // until release; for the grey it gives pure white.
    P.StripPressed(0);
    EXPECT_TRUE(P.LockHSFlag);
    EXPECT_EQ(Box(P, 'L'), "98");
    P.StripReleased();
    EXPECT_FALSE(P.LockHSFlag);
    P.UpdateGui("#808080", true);
    P.StripPressed(0);
    P.StripReleased();
    EXPECT_EQ(P.ShownColor(), RGBColor(255, 255, 255));
    // The strip image is 149 pixels high.
    EXPECT_EQ(P.StripImage().height(), 149);
}

TEST_F(ColorPickerTest, PalettesAreListedChosenAndRemembered) {
    {
        // The block ends this picker's life before the settings file is read, so whatever it
        // stores on closing is already on disk.
        TfmColorPickerEx P(nullptr, SupportFolder());
        ASSERT_GE(P.PaletteList()->count(), 5);
        EXPECT_EQ(P.PaletteList()->itemText(0), "Default");
        const int webSafe = P.PaletteList()->findText("Web Safe Colors");
        ASSERT_GT(webSafe, 0);
        P.SelectPalette(webSafe);
        EXPECT_EQ(P.Colors.size(), 216u);
        // The Web Safe palette holds 216 colours and its grid has exactly that many cells.
        EXPECT_EQ(P.Palette().Cols * P.Palette().Rows, 216);
        P.PrepareShow();
        // Column 1 of row 0 maps to index 1 in Colors.
        P.SelectCell(P.GetColorIndex(1, 0));
        EXPECT_EQ(P.ShownColor(), ColorCodeToColor(P.Colors[1].Code));
        // The hint shows the code of the colour under the pointer, and hides off the colours.
        P.show();
        P.UpdateHint(2, 2);
        EXPECT_TRUE(P.HintPanel()->isVisible());
        EXPECT_EQ(P.HintPanel()->text().trimmed(), QString::fromStdString(P.Colors[0].Code));
        P.UpdateHint(280, 280);
        EXPECT_FALSE(P.HintPanel()->isVisible());
        P.reject();
    }
    QSettings settings(ColorPickerSettingsFile(), QSettings::IniFormat);
    EXPECT_GT(settings.value("ColorPicker/Palette").toInt(), 0);
    TfmColorPickerEx again(nullptr, SupportFolder());
    EXPECT_EQ(again.PaletteList()->currentText(), "Web Safe Colors");
    // A stored index beyond the list is ignored.
    settings.setValue("ColorPicker/Palette", 999);
    settings.sync();
    TfmColorPickerEx third(nullptr, SupportFolder());
    EXPECT_EQ(third.PaletteIndex(), 0);
}

// The files use CRLF lines, a grid of 100000 by -5, an unreadable colour line and appended junk
// bytes; the picker must still load Default, Odd and Missing.
TEST_F(ColorPickerTest, HostileSupportFilesAreSurvived) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::create_directories(folder / "data");
    {
        std::ofstream f(folder / "colors.ini", std::ios::binary);
        f << "[Palettes]\r\nOdd\r\nMissing\r\n\r\n[Odd]\r\n%cols=100000\r\n%rows=-5\r\n#zzzzzz\r\n#"
             "00FF00\r\n";
        // The length is given explicitly so the embedded NUL byte is written too.
        f << std::string("\0\xff\xfe[[[=\n", 9);
    }
    {
        std::ofstream f(folder / "data" / "colors.ini", std::ios::binary);
        // The name table has an empty key, a line without '=', a short code and an empty name,
        // none of which may break name lookup.
        f << "[NameToColor]\n=\nnoequals\nweird=#12\n[ColorToName]\nFF0000=\n";
    }
    TfmColorPickerEx P(nullptr, folder);
    ASSERT_EQ(P.PaletteList()->count(), 3);
    P.SelectPalette(1);
    // The column count is clamped to MaxPaletteSide, and the negative row count becomes 1.
    EXPECT_EQ(P.Palette().Cols, MaxPaletteSide);
    EXPECT_EQ(P.Palette().Rows, 1);
    ASSERT_GE(P.Colors.size(), 2u);
    // The unreadable "#zzzzzz" line is kept as an entry with no colour.
    EXPECT_EQ(P.Colors[0].Color, clNone);
    P.PrepareShow();
    const TColor before = P.ShownColor();
    P.SelectCell(0); // an unreadable line changes nothing
    EXPECT_EQ(P.ShownColor(), before);
    P.SelectCell(1);
    EXPECT_EQ(P.ShownColor(), RGBColor(0, 255, 0));
    // Missing is listed but has no section, so it opens as an empty grid with 10 columns.
    P.SelectPalette(2); // no such section: an empty 10 x 10 grid
    EXPECT_TRUE(P.Colors.empty());
    EXPECT_EQ(P.Palette().Cols, 10);
    P.CodeBox()->setText("weird");
    // "weird" maps to the short code "#12", which is not read, so the colour stays green.
    EXPECT_EQ(P.ShownColor(), RGBColor(0, 255, 0));
    P.reject();
}

TEST_F(ColorPickerTest, ScreenPick) {
    // Offscreen there is no screen to read: "Select..." is hidden rather than showing a black picture.
    EXPECT_FALSE(CanPickFromScreen());
    TfmColorPickerEx P(nullptr, SupportFolder());
    EXPECT_TRUE(P.SelectButton()->isHidden());

    QImage desktop(40, 30, QImage::Format_ARGB32);
    desktop.fill(QColor(10, 20, 30));
    desktop.setPixel(12, 7, qRgb(200, 100, 50));
    // The screen picker works on the given image instead of a grab: ColorAt gives the pixel
    // colour, or clNone outside the 40 x 30 image.
    TfmColorPickerScreen screen(nullptr, desktop);
    EXPECT_EQ(screen.ColorAt(QPoint(12, 7)), RGBColor(200, 100, 50));
    EXPECT_EQ(screen.ColorAt(QPoint(100, 7)), clNone);
    screen.show();
    screen.TrackPointer(QPoint(12, 7));
    // The follower sits 5 pixels right of and below the pointer: (12, 7) gives (17, 12).
    EXPECT_EQ(screen.Follower()->pos(), QPoint(17, 12));
    QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(12, 7));
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.SelectedColor, RGBColor(200, 100, 50));

    TfmColorPickerScreen cancelled(nullptr, desktop);
    cancelled.show();
    // Escape rejects the dialog and leaves SelectedColor as clNone.
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.SelectedColor, clNone);
}

} // namespace
} // namespace vrln::app::test
