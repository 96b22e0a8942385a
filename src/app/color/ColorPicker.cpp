// The colour picker window.
#include "app/color/ColorPicker.h"

#include "app/color/ColorPickerScreen.h"
#include "app/color/ColorPickerWidgets.h"
#include "app/color/ColorSwatch.h"
#include "app/core/DataMain.h"
#include "app/core/DpiUtils.h"
#include "app/core/QtConversions.h"
#include "base/Rounding.h"
#include "base/SupportFolder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QWheelEvent>

namespace vrln::app {

namespace {

// Clears a flag when the update that raised it ends, however it ends.
struct TFlagGuard {
    // Sets the flag on entry and clears it on exit, early returns included; it writes false rather
    // than the earlier value, so the flag is false after any guarded section ends.
    bool& Flag;
    explicit TFlagGuard(bool& F) : Flag(F) { Flag = true; }
    ~TFlagGuard() { Flag = false; }
};

// The box as a whole number, or Unreadable when its text is empty or not a number, so the callers'
// range checks see a chosen default.
int BoxValue(const QLineEdit* Box, int Unreadable) {
    bool ok = false;
    const int v = Box->text().toInt(&ok);
    return ok ? v : Unreadable;
}

// Uses the loaded data's support folder if there is one, else a search for it. A std::exception
// from the search gives an empty path, and the palette and name files are then read relative to
// it.
std::filesystem::path PickerSupportFolder() {
    if (DataMain()) return DataMain()->SupportFolder();
    try {
        return FindSupportFolder();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// One settings file under the user's generic configuration folder; the picker stores its last
// palette index there on every close.
QString ColorPickerSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Halvmark/Common.conf";
}

// Palettes are read from colors.ini in the support folder itself, colour names from
// data/colors.ini below it. The window is a grid: the palette list on top; the wheel or palette
// grid, lightness strip and colour panels in the middle; then the number boxes and the OK and
// Cancel buttons.
TfmColorPickerEx::TfmColorPickerEx(QWidget* Parent, const std::filesystem::path& SupportFolder)
    : QDialog(Parent), FPaletteFile(SupportFolder / "colors.ini"),
      FNames(ReadColorNames(SupportFolder / "data" / "colors.ini")) {
    setWindowTitle(tr("Color Picker"));
    auto* grid = new QGridLayout(this);

    // The palette list and, below it, the wheel or the palette's grid, with the lightness strip.
    auto* lbPalette = new QLabel(tr("Palette:"), this);
    cbxPalette = new QComboBox(this);
    lbPalette->setBuddy(cbxPalette);
    auto* paletteRow = new QHBoxLayout;
    paletteRow->addWidget(lbPalette);
    paletteRow->addWidget(cbxPalette, 1);
    grid->addLayout(paletteRow, 0, 0);

    stkArea = new QStackedWidget(this);
    stkArea->setFixedSize(TPaletteGrid::Side, TPaletteGrid::Side);
    auto* wheelPage = new QWidget(stkArea);
    imgWheel = new THSVWheel(wheelPage);
    imgWheel->move((TPaletteGrid::Side - imgWheel->width()) / 2,
                   (TPaletteGrid::Side - imgWheel->height()) / 2);
    stkArea->addWidget(wheelPage);
    grdPalette = new TPaletteGrid(stkArea);
    stkArea->addWidget(grdPalette);
    grid->addWidget(stkArea, 1, 0);

    auto* stripColumn = new QVBoxLayout;
    auto* pnlWhite = new TColorSwatch(this, QSize(TLightnessStrip::StripWidth, 14));
    pnlWhite->SetColor(RGBColor(255, 255, 255));
    imgStrip = new TLightnessStrip(this);
    auto* pnlBlack = new TColorSwatch(this, QSize(TLightnessStrip::StripWidth, 14));
    pnlBlack->SetColor(RGBColor(0, 0, 0));
    for (TColorSwatch* p : {pnlWhite, pnlBlack})
        p->setCursor(Qt::PointingHandCursor);
    stripColumn->addStretch(1);
    stripColumn->addWidget(pnlWhite);
    stripColumn->addWidget(imgStrip);
    stripColumn->addWidget(pnlBlack);
    stripColumn->addStretch(1);
    grid->addLayout(stripColumn, 1, 1);

    // The new and current colours, the code and its name, the screen pick.
    auto* side = new QGridLayout;
    pnlNew = new TColorSwatch(this, QSize(70, 40));
    pnlCurrent = new TColorSwatch(this, QSize(70, 40));
    pnlCurrent->setCursor(Qt::PointingHandCursor);
    // The new colour is shown, not chosen.
    pnlNew->setAttribute(Qt::WA_TransparentForMouseEvents);
    pnlNew->setFocusPolicy(Qt::NoFocus);
    side->addWidget(new QLabel(tr("New:"), this), 0, 0);
    side->addWidget(pnlNew, 1, 0);
    side->addWidget(new QLabel(tr("Current:"), this), 0, 1);
    side->addWidget(pnlCurrent, 1, 1);
    edColor = new QLineEdit(this);
    edColor->setMaxLength(40);
    auto* lbValue = new QLabel(tr("Value:"), this);
    lbValue->setBuddy(edColor);
    side->addWidget(lbValue, 2, 0, 1, 2);
    side->addWidget(edColor, 3, 0, 1, 2);
    edName = new QLineEdit(this);
    edName->setReadOnly(true);
    side->addWidget(new QLabel(tr("Name:"), this), 4, 0, 1, 2);
    side->addWidget(edName, 5, 0, 1, 2);
    btnSelect = new QPushButton(tr("Select..."), this);
    btnSelect->setToolTip(tr("Pick a color from the screen"));
    side->addWidget(btnSelect, 6, 0, 1, 2);
    side->setRowStretch(7, 1);
    grid->addLayout(side, 1, 2);

    // The number boxes: H, S, L above R, G, B.
    auto* numbers = new QGridLayout;
    // Labels go in even grid columns, each box in the odd column after its label; only the hue
    // box, which reaches 360, is made to wrap.
    const auto addBox = [&](TNumberBox*& Box, const QString& Caption, int Row, int Col, int Max, bool Wrap) {
        Box = new TNumberBox(this);
        Box->Max = Max;
        Box->Wrap = Wrap;
        auto* label = new QLabel(Caption, this);
        label->setBuddy(Box);
        numbers->addWidget(label, Row, Col * 2);
        numbers->addWidget(Box, Row, Col * 2 + 1);
    };
    addBox(edH, tr("&H:"), 0, 0, 360, true);
    addBox(edS, tr("&S:"), 0, 1, 100, false);
    addBox(edL, tr("&L:"), 0, 2, 100, false);
    addBox(edR, tr("&R:"), 1, 0, 255, false);
    addBox(edG, tr("&G:"), 1, 1, 255, false);
    addBox(edB, tr("&B:"), 1, 2, 255, false);
    numbers->setColumnStretch(6, 1);
    grid->addLayout(numbers, 2, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 3);

    // A floating label over the palette grid, moved by UpdateHint; it ignores the mouse so the
    // grid keeps receiving hover moves under it.
    pnlHint = new QLabel(this);
    pnlHint->setFrameShape(QFrame::Box);
    pnlHint->setAutoFillBackground(true);
    pnlHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    pnlHint->hide();

    // Every control that chooses a colour ends in UpdateGui.
    connect(edColor, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // UpdateGui holds FlagFreezeChanges while it writes the boxes, so the text changes it
        // causes stop here instead of starting another update. The code box passes false so the
        // text being typed is not rewritten.
        if (!FlagFreezeChanges) UpdateGui(Text, false);
    });
    for (TNumberBox* box : {edH, edS, edL})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!FlagFreezeChanges) HSLChanged();
        });
    for (TNumberBox* box : {edR, edG, edB})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!FlagFreezeChanges) RGBChanged();
        });
    connect(pnlWhite, &TColorSwatch::clicked, this, [this] { ShowColor(RGBColor(255, 255, 255)); });
    connect(pnlBlack, &TColorSwatch::clicked, this, [this] { ShowColor(RGBColor(0, 0, 0)); });
    connect(pnlCurrent, &TColorSwatch::clicked, this, [this] { ShowColor(pnlCurrent->Color()); });
    // A press starts a wheel drag; moves change the colour only while HSVMouseDownFlag is set, and
    // release ends the drag.
    connect(imgWheel, &TMouseImage::Pressed, this, [this](QPoint P) { WheelPressed(P.x(), P.y()); });
    connect(imgWheel, &TMouseImage::Moved, this, [this](QPoint P) {
        if (HSVMouseDownFlag) UpdateHueSaturationfromMouse(P.x(), P.y());
    });
    connect(imgWheel, &TMouseImage::Released, this, [this] { WheelReleased(); });
    connect(imgStrip, &TLightnessStrip::Pressed, this, &TfmColorPickerEx::StripPressed);
    connect(imgStrip, &TLightnessStrip::Dragged, this, &TfmColorPickerEx::StripPressed);
    connect(imgStrip, &TLightnessStrip::Released, this, &TfmColorPickerEx::StripReleased);
    connect(grdPalette, &TPaletteGrid::CellClicked, this, &TfmColorPickerEx::SelectCell);
    connect(grdPalette, &TPaletteGrid::Hovered, this, [this](QPoint P) { UpdateHint(P.x(), P.y()); });
    connect(grdPalette, &TPaletteGrid::Left, pnlHint, &QWidget::hide);
    connect(btnSelect, &QPushButton::clicked, this, &TfmColorPickerEx::PickFromScreen);
    // The screen pick button appears only where CanPickFromScreen allows it.
    btnSelect->setVisible(CanPickFromScreen());

    // The palettes, and the one chosen last time.
    cbxPalette->addItem(tr("Default"));
    for (const std::string& name : ReadPaletteNames(FPaletteFile))
        cbxPalette->addItem(QString::fromStdString(name));
    int chosen = 0;
    QSettings settings(ColorPickerSettingsFile(), QSettings::IniFormat);
    settings.beginGroup(ColorPickerSettingsGroup);
    bool ok = false;
    const int stored = settings.value("Palette").toInt(&ok);
    // The stored index is used only when it is a whole number within the list as now read, so a
    // saved 5 with three palettes listed falls back to Default at 0.
    if (ok && stored >= 0 && stored < cbxPalette->count()) chosen = stored;
    // Connected after the items are added: adding the first item to an empty combo box changes its
    // current index, which would otherwise run SelectPalette before CurrentColor is set.
    connect(cbxPalette, &QComboBox::currentIndexChanged, this, &TfmColorPickerEx::SelectPalette);
    CurrentColor = DefaultPickerColor;
    SelectPalette(chosen);
    FlagFreezeChanges = HSVMouseDownFlag = LockHSFlag = LockHFlag = false;
}

TfmColorPickerEx::~TfmColorPickerEx() = default;

QLineEdit* TfmColorPickerEx::CodeBox() const {
    return edColor;
}
QWidget* TfmColorPickerEx::Wheel() const {
    return imgWheel;
}
QWidget* TfmColorPickerEx::Grid() const {
    return grdPalette;
}
const QImage& TfmColorPickerEx::StripImage() const {
    return imgStrip->Image;
}

QLineEdit* TfmColorPickerEx::NumberBox(char Which) const {
    switch (Which) {
    case 'H':
        return edH;
    case 'S':
        return edS;
    case 'L':
        return edL;
    case 'R':
        return edR;
    case 'G':
        return edG;
    case 'B':
        return edB;
    default:
        return nullptr;
    }
}

// The path every colour change ends in. The text is read as a code, name or other form the names
// table knows; unreadable text changes nothing, leaving the previous colour on show.
// UpdateColorText decides whether the code box is rewritten in canonical form.
void TfmColorPickerEx::UpdateGui(const QString& CCode, bool UpdateColorText) {
    TFlagGuard freeze(FlagFreezeChanges);
    const std::string code = ReadColorText(CCode.toStdString(), FNames);
    if (code.empty()) return; // the previous colour stays shown
    const TColor colour = ColorCodeToColor(code);
    FShownColor = colour;
    if (UpdateColorText) edColor->setText(QString::fromStdString(ColorToColorCode(colour)));
    pnlNew->SetColor(colour);
    edName->setText(QString::fromStdString(FNames.ColorCodeToName(code)));

    int H, S, L;
    ColorToHSL(colour, H, S, L);
    // While the strip is dragged or a typed H, S or L value is being applied, the H and S boxes
    // keep their text, so a typed hue is not overwritten by one recomputed from the resulting
    // colour.
    if (!LockHSFlag && !LockHFlag) {
        edH->setText(QString::number(H));
        edS->setText(QString::number(S));
    }
    edL->setText(QString::number(L));
    // The strip is rebuilt only when saturation, or hue outside a strip drag, differs from the
    // last build; OldH and OldS remember that build.
    if ((!LockHSFlag && H != OldH) || S != OldS) {
        OldH = H;
        OldS = S;
        TBitmap32 strip;
        BuildLightnessStrip(strip, TLightnessStrip::StripWidth, TLightnessStrip::StripHeight, H, S);
        imgStrip->Image = BitmapToQImage(strip);
    }
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    edR->setText(QString::number(r));
    edG->setText(QString::number(g));
    edB->setText(QString::number(b));
    // The mark follows lightness from the top: L 100 maps to 0, L 50 to half the strip and L 0 to
    // StripHeight. Half the mark's height is then subtracted so the mark is centred on that point.
    FSliderMarkTop =
        RoundHalfEven((100 - L) / 100.0 * TLightnessStrip::StripHeight) - TLightnessStrip::MarkHeight / 2;
    imgStrip->MarkTop = FSliderMarkTop;
    imgStrip->update();
    int hh, ss, vv;
    RGBToHSV(r, g, b, hh, ss, vv);
    // The HSV value as a percent, kept for wheel picks: a value of 128 gives 128 × 100 / 255 =
    // 50.2, rounded to 50.
    FValuePercent = RoundHalfEven(vv * 100.0 / 255);
    if (cbxPalette->currentIndex() == 0) UpdateSVCircle();
}

// Reads the colour back from the RGB boxes, an unreadable red counting as 255 and an unreadable
// green or blue as 0. It does nothing during a strip drag.
void TfmColorPickerEx::UpdateSVCircle() {
    if (LockHSFlag) return;
    int H, S, V;
    RGBToHSV(BoxValue(edR, 255), BoxValue(edG, 0), BoxValue(edB, 0), H, S, V);
    const int D = imgWheel->height();
    // The wheel image depends only on value and background, and a wheel drag never changes value,
    // so the cached image is reused while the mouse is down.
    if (!HSVMouseDownFlag || HSVCircleCache.isNull()) {
        TBitmap32 wheel;
        BuildHSVCircle(wheel, D, V, FromQColor32(palette().color(QPalette::Window)));
        HSVCircleCache = BitmapToQImage(wheel);
    }
    QImage shown = HSVCircleCache;
    // Greys get no marker. The marker is a black ring with a white one inside it, which keeps it
    // visible over light and dark parts of the wheel.
    if (S > 0 && H >= 0 && H <= 360) {
        const TPoint c = WheelMarkerCenter(D, H, S);
        QPainter p(&shown);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.drawEllipse(QRect(c.X - 5, c.Y - 5, 10, 10));
        p.setPen(Qt::white);
        p.drawEllipse(QRect(c.X - 4, c.Y - 4, 8, 8));
    }
    imgWheel->Image = shown;
    imgWheel->update();
}

void TfmColorPickerEx::HSLChanged() {
    // Unreadable boxes count as H 0, S 100 and L 50 before the range check.
    const int H = BoxValue(edH, 0), S = BoxValue(edS, 100), L = BoxValue(edL, 50);
    if (H < 0 || H > 360 || S < 0 || S > 100 || L < 0 || L > 100) {
        // An out-of-range value is put back: every box shows the current colour again.
        ShowColor(FShownColor);
        return;
    }
    // LockHFlag is held while the new colour is shown, so UpdateGui leaves the H and S boxes as
    // typed.
    TFlagGuard lock(LockHFlag);
    ShowColor(HSLToColor(H, S, L));
}

void TfmColorPickerEx::RGBChanged() {
    // Unreadable boxes count as 0. The range check comes before the narrowing to bytes, so 300 is
    // put back rather than wrapped to 44.
    const int R = BoxValue(edR, 0), G = BoxValue(edG, 0), B = BoxValue(edB, 0);
    if (R < 0 || R > 255 || G < 0 || G > 255 || B < 0 || B > 255) {
        ShowColor(FShownColor);
        return;
    }
    ShowColor(RGBColor(uint8_t(R), uint8_t(G), uint8_t(B)));
}

// Normalises CurrentColor through the names table, falling back to the default when it holds no
// colour. It then shows that colour in the current panel and in every control, code box included.
void TfmColorPickerEx::PrepareShow() {
    CurrentColor = QString::fromStdString(ReadColorText(CurrentColor.toStdString(), FNames));
    if (CurrentColor.isEmpty()) CurrentColor = DefaultPickerColor;
    pnlCurrent->SetColor(ColorCodeToColor(CurrentColor.toStdString()));
    UpdateGui(CurrentColor, true);
}

void TfmColorPickerEx::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Only shows the program asks for reset the picker; a spontaneous show from the window system
    // leaves the user's edits in place.
    if (!Event->spontaneous()) PrepareShow();
}

QString TfmColorPickerEx::ResultCode() const {
    return QString::fromStdString(ReadColorText(CurrentColor.toStdString(), FNames));
}

void TfmColorPickerEx::done(int Result) {
    // OK takes the code box's text as typed, a name or functional form included; the palette index
    // is saved whether the dialog was accepted or not.
    if (Result == QDialog::Accepted) CurrentColor = edColor->text();
    QSettings settings(ColorPickerSettingsFile(), QSettings::IniFormat);
    settings.beginGroup(ColorPickerSettingsGroup);
    settings.setValue("Palette", PaletteIndex());
    QDialog::done(Result);
}

int TfmColorPickerEx::PaletteIndex() const {
    return cbxPalette->currentIndex();
}

void TfmColorPickerEx::SelectPalette(int Index) {
    if (Index < 0 || Index >= cbxPalette->count()) return;
    if (cbxPalette->currentIndex() != Index) {
        cbxPalette->setCurrentIndex(Index); // comes back here through the list's signal
        return;
    }
    pnlHint->hide();
    HD = THintData{};
    if (Index == 0) {
        FPalette = TPaletteData{};
        Colors.clear();
        grdPalette->SetPalette(nullptr);
        stkArea->setCurrentIndex(0);
        UpdateSVCircle();
        return;
    }
    FPalette = ReadPalette(FPaletteFile, cbxPalette->itemText(Index).toStdString());
    Colors = FPalette.Colors;
    grdPalette->SetPalette(&FPalette);
    stkArea->setCurrentIndex(1);
}

int TfmColorPickerEx::GetColorIndex(int Col, int Row) const {
    // Row-major: with 8 columns, column 2 of row 3 is 2 + 3 × 8 = 26.
    return Col + Row * FPalette.Cols;
}

void TfmColorPickerEx::SelectCell(int Index) {
    if (Index < 0 || Index >= int(FPalette.Colors.size())) return;
    grdPalette->Selected = Index;
    grdPalette->update();
    ShowColor(FPalette.Colors[size_t(Index)].Color);
}

void TfmColorPickerEx::UpdateHint(int X, int Y) {
    // Moves of less than 2 pixels on both axes keep the current hint.
    if (std::abs(X - HD.X) < 2 && std::abs(Y - HD.Y) < 2) return;
    HD.X = X;
    HD.Y = Y;
    HD.Index = grdPalette->CellAt(QPoint(X, Y));
    if (HD.Index < 0 || FPalette.Colors[size_t(HD.Index)].Color == clNone) {
        pnlHint->hide();
        return;
    }
    pnlHint->setText(" " + QString::fromStdString(ColorToColorCode(FPalette.Colors[size_t(HD.Index)].Color)) +
                     " ");
    pnlHint->adjustSize();
    pnlHint->move(grdPalette->mapTo(this, QPoint(X, Y + 25)));
    pnlHint->raise();
    pnlHint->show();
}

void TfmColorPickerEx::UpdateHueSaturationfromMouse(int X, int Y) {
    int hue, saturation;
    // Hue and saturation come from the point on the wheel. Value stays what the shown colour had,
    // so 50 percent gives 127.5, rounded half to even to 128.
    WheelHueSaturationAt(X, Y, imgWheel->height(), hue, saturation);
    ShowColor(HSVToRGB(hue, saturation, RoundHalfEven(FValuePercent * 255 / 100.0)));
}

void TfmColorPickerEx::WheelPressed(int X, int Y) {
    HSVMouseDownFlag = true;
    UpdateHueSaturationfromMouse(X, Y);
}

void TfmColorPickerEx::WheelReleased() {
    HSVMouseDownFlag = false;
}

void TfmColorPickerEx::StripPressed(int Y) {
    // LockHSFlag stays set until release, so the drag changes only lightness. Hue and saturation
    // come from the H and S boxes, and UpdateGui leaves those boxes and the wheel alone.
    LockHSFlag = true;
    int H, S, L;
    // When FShownColor is clNone, 0 is measured instead; whether that colour has saturation is
    // passed to the strip lookup.
    ColorToHSL(FShownColor == clNone ? 0 : FShownColor, H, S, L);
    const int lightness = StripLightnessAt(Y, TLightnessStrip::StripHeight, S != 0);
    ShowColor(HSLToColor(BoxValue(edH, 0), BoxValue(edS, 100), lightness));
}

void TfmColorPickerEx::StripReleased() {
    LockHSFlag = false;
    if (cbxPalette->currentIndex() == 0) UpdateSVCircle();
}

void TfmColorPickerEx::wheelEvent(QWheelEvent* Event) {
    // The wheel steps whichever number box has the focus, wherever the pointer is.
    auto* box = qobject_cast<TNumberBox*>(focusWidget());
    // With no number box focused, or a purely horizontal turn, the event goes on as usual;
    // otherwise each event steps once, up or down, whatever the size of the turn.
    if (!box || Event->angleDelta().y() == 0) {
        QDialog::wheelEvent(Event);
        return;
    }
    box->Step(Event->angleDelta().y() > 0 ? 1 : -1);
    Event->accept();
}

void TfmColorPickerEx::PickFromScreen() {
    const QImage desktop = TfmColorPickerScreen::GrabDesktop();
    if (desktop.isNull()) return;
    TfmColorPickerScreen screen(this, desktop);
    screen.setWindowState(Qt::WindowFullScreen);
    if (screen.exec() == QDialog::Accepted) ShowColor(screen.SelectedColor);
}

int TfmColorPickerEx::HeightBelowGrid() const {
    if (layout()) layout()->activate();
    return stkArea->mapTo(this, QPoint(0, stkArea->height())).y() + ScaleForDPI(120);
}

bool ShowColorPicker(QWidget* Owner, TColor& Color) {
    TfmColorPickerEx picker(Owner, PickerSupportFolder());
    picker.CurrentColor = QString::fromStdString(ColorToColorCode(Color));
    // The window is made at least tall enough for the stack plus 120 scaled pixels below it.
    picker.resize(picker.width(), std::max(picker.sizeHint().height(), picker.HeightBelowGrid()));
    if (picker.exec() != QDialog::Accepted) return false;
    // A name or functional form in the code box is read as the panel showed it; text that holds no
    // colour returns the colour shown.
    const std::string code = picker.ResultCode().toStdString();
    Color = code.empty() ? picker.ShownColor() : ColorCodeToColor(code);
    return true;
}

bool ShowColorPicker32(QWidget* Owner, TColor32& Color) {
    // Converted to and from the picker's colour type; Color changes only on OK.
    TColor c = WinColor(Color);
    if (!ShowColorPicker(Owner, c)) return false;
    Color = Color32FromColor(c);
    return true;
}

} // namespace vrln::app
