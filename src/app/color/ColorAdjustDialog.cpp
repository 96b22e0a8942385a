// The tint dialog of a button design and the command that runs it for the selected buttons.
#include "app/color/ColorAdjustDialog.h"

#include "app/color/ColorPicker.h"
#include "app/color/ColorPickerWidgets.h"
#include "app/core/ControlsUpdate.h"
#include "app/core/QtConversions.h"
#include "engine/MenuEditor.h"
#include "render/ColorAdjust.h"
#include "render/ColorPickerMath.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace vrln::app {

namespace {

// Loses the focus: the box is rewritten from its slider.
class TTintBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    // Runs after the line edit's own focus-out handling; the dialog sets it so that a box left
    // holding text its slider refused, such as "abc" or "150", is rewritten with the slider's
    // value.
    std::function<void()> OnFocusOut;

  protected:
    void focusOutEvent(QFocusEvent* Event) override {
        QLineEdit::focusOutEvent(Event);
        if (OnFocusOut) OnFocusOut();
    }
};

} // namespace

TfmColorAdjust::TfmColorAdjust(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("Adjust Color"));
    auto* column = new QVBoxLayout(this);
    imgPreview = new TMouseImage(this, QSize(307, 119));
    column->addWidget(imgPreview, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    // Builds one caption, slider and box row and stores the new widgets through the reference
    // parameters, so the calls below set the member pointers. Each slider spans -100 to 100, ten
    // per page step. Moving it redraws the preview and then rewrites all three boxes, while typing
    // in a box goes through BoxEdited.
    const auto addRow = [&](int Row, const QString& Caption, QSlider*& Slider, QLineEdit*& Box) {
        Slider = new QSlider(Qt::Horizontal, this);
        Slider->setRange(-100, 100);
        Slider->setPageStep(10);
        Slider->setTickInterval(10);
        Slider->setTickPosition(QSlider::TicksBelow);
        auto* box = new TTintBox(this);
        box->setFixedWidth(fontMetrics().horizontalAdvance("-0000") + 16);
        Box = box;
        auto* label = new QLabel(Caption, this);
        label->setBuddy(Slider);
        grid->addWidget(label, Row, 0);
        grid->addWidget(Slider, Row, 1);
        grid->addWidget(Box, Row, 2);
        connect(Slider, &QSlider::valueChanged, this, [this] {
            UpdatePreview();
            UpdateBoxes();
        });
        connect(Box, &QLineEdit::textChanged, this, [this, box, Slider] { BoxEdited(box, Slider); });
        // Losing the focus rewrites every box from its slider, which puts back any text BoxEdited
        // did not accept.
        box->OnFocusOut = [this] { UpdateBoxes(); };
    };
    addRow(0, tr("&Hue:"), trackHue, edHue);
    addRow(1, tr("&Saturation:"), trackSaturation, edSaturation);
    addRow(2, tr("&Brightness:"), trackBrightness, edBrightness);
    column->addLayout(grid);

    FHint = new QWidget(this);
    auto* hintRow = new QHBoxLayout(FHint);
    hintRow->setContentsMargins(0, 0, 0, 0);
    FHintIcon = new QLabel(FHint);
    FHintIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    auto* hintText =
        new QLabel(tr("You may want to adjust brightness and saturation to fit your design."), FHint);
    hintText->setWordWrap(true);
    hintRow->addWidget(FHintIcon, 0, Qt::AlignTop);
    hintRow->addWidget(hintText, 1);
    column->addWidget(FHint);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Reset and Select Color have their own roles, so QDialogButtonBox does not close the dialog
    // when they are clicked.
    auto* btnReset = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
    auto* btnSelect = buttons->addButton(tr("Select Color"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnReset, &QPushButton::clicked, this, &TfmColorAdjust::Reset);
    connect(btnSelect, &QPushButton::clicked, this, &TfmColorAdjust::SelectColor);
    column->addWidget(buttons);
    setFixedWidth(sizeHint().width());
}

void TfmColorAdjust::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    UpdatePreview();
    UpdateBoxes();
}

// QSlider::setValue emits valueChanged only when the value differs. The explicit redraw therefore
// covers a call that leaves all three sliders where they are, as Reset does at 0, 0, 0 after
// clearing MustGrayscale. The slider clamps values outside -100 to 100.
void TfmColorAdjust::SetTint(int32_t Hue, int32_t Saturation, int32_t Brightness) {
    trackHue->setValue(Hue);
    trackSaturation->setValue(Saturation);
    trackBrightness->setValue(Brightness);
    UpdatePreview();
    UpdateBoxes();
}

// Fills the preview with PreviewColor, then tints a copy of StartB with the slider values and
// draws it centred; with no design or an empty one, only the background shows. For a 307 by 119
// view and a 100 by 50 design, the offset is (103, 34), the halves rounded down by integer
// division; a larger design gets a negative offset and is clipped.
void TfmColorAdjust::UpdatePreview() {
    QImage image(imgPreview->size(), QImage::Format_ARGB32);
    image.fill(ToQColor(WinColor(PreviewColor)));
    if (StartB && !StartB->Empty()) {
        TBitmap32 tinted(*StartB);
        AdjustBitmapHSL(tinted, trackHue->value(), trackSaturation->value(), trackBrightness->value(),
                        MustGrayscale, IgnoreTransparency);
        const QImage design = BitmapAsQImage(tinted);
        QPainter p(&image);
        p.drawImage((image.width() - design.width()) / 2, (image.height() - design.height()) / 2, design);
    }
    imgPreview->Image = image;
    imgPreview->update();
}

const QImage& TfmColorAdjust::PreviewImage() const {
    return imgPreview->Image;
}

void TfmColorAdjust::UpdateBoxes() {
    // filling is built on UpdatingControls, the flag BoxEdited checks first, so the textChanged
    // these writes raise stops there instead of moving the sliders again.
    TControlsUpdate filling(UpdatingControls);
    edHue->setText(QString::number(trackHue->value()));
    edSaturation->setText(QString::number(trackSaturation->value()));
    edBrightness->setText(QString::number(trackBrightness->value()));
    filling.End();
    FHint->setVisible(MustGrayscale);
}

// Moves the slider only for a whole number within its range, after trimming spaces: " 20 " moves
// it to 20, while "-", "" or "150" leave it until focus-out rewrites the box.
void TfmColorAdjust::BoxEdited(QLineEdit* Box, QSlider* Slider) {
    if (UpdatingControls) return;
    bool ok = false;
    const int v = Box->text().trimmed().toInt(&ok);
    // Other text waits until the box loses the focus.
    if (!ok || v < Slider->minimum() || v > Slider->maximum()) return;
    TControlsUpdate filling(UpdatingControls);
    Slider->setValue(v);
    filling.End();
    UpdatePreview();
}

void TfmColorAdjust::Reset() {
    // Cleared before SetTint, so the redraw and the hint already reflect colour mode.
    MustGrayscale = false;
    SetTint(0, 0, 0);
}

TColor32 TfmColorAdjust::DesignColor() const {
    // With no design there is nothing to average and 0 is returned; otherwise the average is taken
    // inside the edge sizes, in grayscale when MustGrayscale is set.
    if (!StartB) return 0;
    return AverageDesignColor(*StartB, EdgeX1, EdgeY1, EdgeX2, EdgeY2, MustGrayscale);
}

void TfmColorAdjust::SelectColor() {
    TColor chosen = WinColor(DesignColor());
    if (!ShowColorPicker(this, chosen)) return;
    ApplyTargetColor(Color32FromColor(chosen));
}

void TfmColorAdjust::ApplyTargetColor(TColor32 Target) {
    // The search starts from the untinted design's average, not from the current sliders, and its
    // result replaces all three slider values at once.
    const TTint tint = FindTint(DesignColor(), Target);
    SetTint(tint.Hue, tint.Saturation, tint.Brightness);
}

bool RunButtonTintDialog(QWidget* Owner, TMenuEditor& ME, TButtonState State) {
    // With no selection, no dialog opens and false is returned.
    if (ME.SelectedBtns.empty()) return false;
    const int32_t first = ME.SelectedBtns.front();
    // The design without texts or tint is what the sliders tint.
    ME.RegenerateButtonBitmaps({.DrawFaces = false, .UseHSL = false, .JustRegenerate = false});
    TfmColorAdjust dialog(Owner);
    ME.GetButtonBitmapEdgeSizes(first, dialog.EdgeX1, dialog.EdgeY1, dialog.EdgeX2, dialog.EdgeY2);
    TBitmap32 *normal = nullptr, *over = nullptr, *down = nullptr;
    ME.GetButtonGeneratedBitmaps(first, normal, over, down);
    // State indexes normal, over and down in that order; a missing bitmap gives an empty design,
    // which previews as background only.
    const TBitmap32* states[] = {normal, over, down};
    // Copied before the next regeneration, so the dialog keeps the untinted design while the
    // editor's bitmaps get their faces and tint back.
    const TBitmap32 design = states[State] ? *states[State] : TBitmap32();
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});

    int32_t h = 0, s = 0, l = 0;
    bool grey = false;
    ME.GetButtonHSL(first, State, h, s, l, grey);
    // StartB points at the local copy, which lives only while this function runs; it is cleared
    // again before returning.
    dialog.StartB = &design;
    dialog.MustGrayscale = grey;
    dialog.PreviewColor = ME.BackgroundColor;
    dialog.SetTint(h, s, l);
    bool changed = false;
    // Only OK writes: one undo snapshot covers the whole change, and every selected button gets
    // the same three values and grayscale setting. Cancel leaves the project untouched and returns
    // false.
    if (dialog.exec() == QDialog::Accepted) {
        ME.CreateUndoSnapshot();
        for (int32_t i : ME.SelectedBtns)
            ME.SetButtonHSL(i, State, dialog.trackHue->value(), dialog.trackSaturation->value(),
                            dialog.trackBrightness->value(), dialog.MustGrayscale);
        ME.Modified = true;
        changed = true;
    }
    dialog.StartB = nullptr;
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    return changed;
}

} // namespace vrln::app
