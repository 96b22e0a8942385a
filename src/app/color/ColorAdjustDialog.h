// TfmColorAdjust: "Adjust Color", the hue, saturation and brightness tint of one state of a bitmap
// button design, with a live preview and "Select Color", which searches the tint that turns the
// design's colour into a chosen one. RunButtonTintDialog is the button page's "Color..." command.
#pragma once

#include "engine/MenuEditorTypes.h"
#include "render/Bitmap32.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSlider;

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

class TMouseImage;

class TfmColorAdjust : public QDialog {
    Q_OBJECT
  public:
    explicit TfmColorAdjust(QWidget* Parent);

    bool UpdatingControls = false;
    const TBitmap32* StartB = nullptr; // the design image; supplied and freed by the caller
    int32_t EdgeX1 = 0, EdgeY1 = 0, EdgeX2 = 0, EdgeY2 = 0;
    bool IgnoreTransparency = false;
    bool MustGrayscale = false;
    TColor32 PreviewColor = clWhite32; // the preview panel's colour

    QSlider *trackHue, *trackSaturation, *trackBrightness;
    QLineEdit *edHue, *edSaturation, *edBrightness;

    // Sets the three sliders (which redraws the preview and boxes).
    void SetTint(int32_t Hue, int32_t Saturation, int32_t Brightness);
    // The preview image and the number boxes from the sliders.
    void UpdatePreview();
    void UpdateBoxes();
    // "Reset": sliders to 0, grayscale off.
    void Reset();
    // "Select Color": the picker from the design's average colour, then the tint search.
    void SelectColor();
    // The search part of "Select Color" for a chosen target colour.
    void ApplyTargetColor(TColor32 Target);
    // The design's average colour as "Select Color" starts from.
    TColor32 DesignColor() const;

    const QImage& PreviewImage() const;
    QWidget* GrayscaleHint() const { return FHint; }

  protected:
    void showEvent(QShowEvent* Event) override;

  private:
    TMouseImage* imgPreview;
    QWidget* FHint;
    QLabel* FHintIcon;

    void BoxEdited(QLineEdit* Box, QSlider* Slider);
};

// The button page's "Color..." command for State: with at least one button selected, shows the tint
// dialog for the first selected button's design and, after OK, takes one undo snapshot and sets the
// tint of every selected button. True when the project changed.
bool RunButtonTintDialog(QWidget* Owner, TMenuEditor& ME, TButtonState State);

} // namespace vrln::app
