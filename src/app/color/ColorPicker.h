// TfmColorPickerEx: "Color Picker", the choice of one colour from a hue and saturation wheel with a
// lightness strip, a palette of the support file "colors.ini", number boxes, a typed colour code or
// name, or a pixel of the screen. ShowColorPicker is the entry the other windows call.
#pragma once

#include "app/color/ColorPickerData.h"

#include <QDialog>
#include <QImage>

#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vrln::app {

class TColorSwatch;
class THSVWheel;
class TLightnessStrip;
class TNumberBox;
class TPaletteGrid;

// Where the pointer stood when the swatch hint was last placed, and the swatch under it.
struct THintData {
    int X = 0, Y = 0;
    int Index = -1;
};

// The colour "Default" starts from when the caller's colour cannot be read.
inline constexpr const char* DefaultPickerColor = "#CC0000";

// The settings file and group of the picker's remembered palette (value "Palette").
QString ColorPickerSettingsFile();
inline constexpr const char* ColorPickerSettingsGroup = "ColorPicker";

class TfmColorPickerEx : public QDialog {
    Q_OBJECT
  public:
    // SupportFolder holds "colors.ini" and "data/colors.ini".
    TfmColorPickerEx(QWidget* Parent, const std::filesystem::path& SupportFolder);
    ~TfmColorPickerEx() override;

    TColorDataArray Colors;
    QString CurrentColor = DefaultPickerColor;
    THintData HD;
    bool FlagFreezeChanges = false;
    bool HSVMouseDownFlag = false;
    bool LockHSFlag = false;
    bool LockHFlag = false;
    int OldH = -1, OldS = -1;
    QImage HSVCircleCache;

    // Shows a colour in every control; an unreadable code changes nothing. Without UpdateColorText
    // the code box is left as typed.
    void UpdateGui(const QString& CCode, bool UpdateColorText);
    // Reads CurrentColor and shows it (what showing the window does).
    void PrepareShow();
    // The colour code OK returns: the code box read as typed text (names and functional forms
    // included); "" when it holds no colour.
    QString ResultCode() const;
    // The colour now shown, clNone before any.
    TColor ShownColor() const { return FShownColor; }
    const TColorNames& Names() const { return FNames; }

    // Palette choice: entry 0 is "Default" (the wheel).
    void SelectPalette(int Index);
    int PaletteIndex() const;
    // Chooses palette cell Index as a click on it does.
    void SelectCell(int Index);
    int GetColorIndex(int Col, int Row) const;
    const TPaletteData& Palette() const { return FPalette; }

    // The wheel's and strip's mouse handling, in their own coordinates.
    void UpdateHueSaturationfromMouse(int X, int Y);
    void WheelPressed(int X, int Y);
    void WheelReleased();
    void StripPressed(int Y);
    void StripReleased();
    void UpdateSVCircle();
    // The strip image drawn for (H, S), for looking at.
    const QImage& StripImage() const;
    int SliderMarkTop() const { return FSliderMarkTop; }

    // Places the swatch hint for the pointer at (X, Y) over the grid.
    void UpdateHint(int X, int Y);
    QLabel* HintPanel() const { return pnlHint; }

    QLineEdit* CodeBox() const;
    QLineEdit* NameBox() const { return edName; }
    QLineEdit* NumberBox(char Which) const; // 'H', 'S', 'L', 'R', 'G', 'B'
    QComboBox* PaletteList() const { return cbxPalette; }
    QPushButton* SelectButton() const { return btnSelect; }
    QWidget* Wheel() const;
    QWidget* Grid() const;
    TColorSwatch* NewPanel() const { return pnlNew; }
    TColorSwatch* CurrentPanel() const { return pnlCurrent; }

    // The screen pick: the captured screen is shown for a click; the chosen pixel is then shown.
    void PickFromScreen();
    // The height ShowColorPicker gives the window: 120 pixels (at 96 dpi) below the grid's bottom.
    int HeightBelowGrid() const;

  protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;
    void wheelEvent(QWheelEvent* Event) override;

  private:
    std::filesystem::path FPaletteFile;
    TColorNames FNames;
    TPaletteData FPalette;
    TColor FShownColor = clNone;
    int FValuePercent = 0;
    int FSliderMarkTop = 0;

    QComboBox* cbxPalette;
    QStackedWidget* stkArea;
    THSVWheel* imgWheel;
    TPaletteGrid* grdPalette;
    TLightnessStrip* imgStrip;
    TColorSwatch *pnlNew, *pnlCurrent;
    QLineEdit *edColor, *edName;
    TNumberBox *edH, *edS, *edL, *edR, *edG, *edB;
    QPushButton* btnSelect;
    QLabel* pnlHint;

    void HSLChanged();
    void RGBChanged();
    void ShowColor(TColor Color) { UpdateGui(QString::fromStdString(ColorToColorCode(Color)), true); }
};

// Lets the user choose a colour, starting from Color (clNone starts from "#CC0000"). OK stores the
// choice in Color and answers true; Cancel leaves Color alone and answers false.
bool ShowColorPicker(QWidget* Owner, TColor& Color);
// The same for a stored TColor32 (alpha dropped on the way in, 255 on the way out).
bool ShowColorPicker32(QWidget* Owner, TColor32& Color);

} // namespace vrln::app
