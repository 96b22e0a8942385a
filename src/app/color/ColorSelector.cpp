// The colour selector: solid colour, gradient and advanced gradient pages with the project's swatches.
#include "app/color/ColorSelector.h"

#include "app/color/ColorPicker.h"
#include "app/color/ColorPickerWidgets.h"
#include "app/core/QtConversions.h"
#include "engine/MenuEditor.h"
#include "render/ColorPickerMath.h"
#include "render/DrawingAids.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

constexpr TColor32 Silver32 = 0xFFC0C0C0;
// Swatches are 30 pixels square on a 40-pixel pitch, leaving 10-pixel gaps. Ten fit a row: 9 * 40
// + 30 = 390 pixels.
constexpr int SwatchSide = 30, SwatchPitch = 40;

TColor32 To32(TColor C) {
    return Color32FromColor(C);
}

// A styled box's background step for a two- or four-colour vertical gradient, framed in silver.
QImage GradientImage(int W, int H, TColor C1, TColor C2, bool Advanced, TColor Mid1, TColor Mid2) {
    // The advanced fill passes C1 and C2 as its ends, with the two middle colours at positions 0.5
    // and 0.51.
    TCSSBlockStyle box;
    if (Advanced)
        box.SetLinearFillEx(true, To32(C1), To32(C2), 0.5f, To32(Mid1), 0.51f, To32(Mid2));
    else
        box.SetLinearFill(true, To32(C1), To32(C2));
    // The bitmap is cleared to white before the fill is drawn, and the silver frame is drawn last
    // so it lies on top of the fill's edge.
    TBitmap32 b(W, H);
    b.Clear(clWhite32);
    box.DrawBackground(b, W, H, true);
    b.FrameRect(0, 0, W, H, Silver32);
    return BitmapToQImage(b);
}

QImage SolidImage(int W, int H, TColor C) {
    // Both branches paint every pixel, so the image's uninitialised contents never show. clNone
    // draws the "no colour" hatch, and a 1-pixel silver border is drawn in either case.
    QImage image(W, H, QImage::Format_ARGB32);
    QPainter p(&image);
    if (C == clNone)
        PaintHatch(p, image.rect());
    else
        p.fillRect(image.rect(), ToQColor(C));
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage TransparentSwatch() {
    TBitmap32 b(SwatchSide, SwatchSide);
    DrawHatchSwatch(b, true);
    return BitmapToQImage(b);
}

// A swatch: chosen when the mouse is released over it.
class TSwatch : public QWidget {
  public:
    TSwatch(QWidget* Parent, QImage Image, std::function<void()> OnChoose)
        : QWidget(Parent), FImage(std::move(Image)), FOnChoose(std::move(OnChoose)) {
        setFixedSize(SwatchSide, SwatchSide);
        setCursor(Qt::PointingHandCursor);
    }
    // Choose runs the same callback as a mouse release.
    void Choose() { FOnChoose(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, FImage);
    }
    // The release of any mouse button chooses; a press alone does nothing.
    void mouseReleaseEvent(QMouseEvent*) override { FOnChoose(); }

  private:
    QImage FImage;
    std::function<void()> FOnChoose;
};

} // namespace

// All three pages, their previews and both swatch areas are always built. When gradients are not
// allowed, the gradient pages are only taken out of the tabs at the end, so every field and
// preview still exists.
TfmColorSelector::TfmColorSelector(QWidget* Parent, const TProjectColors& ProjectColors,
                                   const TProjectColorPairs& ProjectGradients, bool AllowTransparent,
                                   bool AllowGradient)
    : QDialog(Parent), APCP(ProjectGradients), PC(ProjectColors), FAllowGradient(AllowGradient) {
    setWindowTitle(tr("Select Color"));
    auto* column = new QVBoxLayout(this);
    FTabs = new QTabWidget(this);
    column->addWidget(FTabs);

    // These helpers capture by reference and are used only while the constructor runs.
    const auto newPage = [&](const QString& Title) {
        auto* page = new QWidget(FTabs);
        FTabs->addTab(page, Title);
        return page;
    };
    const auto newSwatchArea = [](QWidget* Page) {
        auto* area = new QWidget(Page);
        // The area is 390 x 70: ten swatch columns and two rows.
        area->setFixedSize(9 * SwatchPitch + SwatchSide, SwatchPitch + SwatchSide);
        return area;
    };

    // "Solid Color": the preview, the picker button, the project colours.
    pgSolid = newPage(tr("Solid Color"));
    auto* solid = new QGridLayout(pgSolid);
    imgSolid = new TMouseImage(pgSolid, QSize(246, 70));
    imgSolid->setCursor(Qt::PointingHandCursor);
    auto* btnSelect = new QPushButton(tr("Select Color..."), pgSolid);
    solid->addWidget(imgSolid, 0, 0);
    solid->addWidget(btnSelect, 0, 1, Qt::AlignTop);
    solid->addWidget(new QLabel(tr("Project Colors:"), pgSolid), 1, 0, 1, 2);
    FColorSwatchArea = newSwatchArea(pgSolid);
    solid->addWidget(FColorSwatchArea, 2, 0, 1, 2);
    solid->setRowStretch(3, 1);
    // Releasing the mouse on the preview and clicking the button both open the picker on
    // ASolidColor.
    connect(imgSolid, &TMouseImage::Released, this, [this] { PickColor(ASolidColor); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { PickColor(ASolidColor); });

    // "Gradient": the preview, start and end colours, the project gradients.
    pgGradient = newPage(tr("Gradient"));
    auto* gradient = new QGridLayout(pgGradient);
    imgGradient = new TMouseImage(pgGradient, QSize(246, 70));
    auto* gradientButtons = new QVBoxLayout;
    auto* btnStart = new QPushButton(tr("Start Color ..."), pgGradient);
    auto* btnEnd = new QPushButton(tr("End Color ..."), pgGradient);
    gradientButtons->addWidget(btnStart);
    gradientButtons->addWidget(btnEnd);
    gradientButtons->addStretch(1);
    gradient->addWidget(imgGradient, 0, 0);
    gradient->addLayout(gradientButtons, 0, 1);
    gradient->addWidget(new QLabel(tr("Project Gradients:"), pgGradient), 1, 0, 1, 2);
    FGradientSwatchArea = newSwatchArea(pgGradient);
    gradient->addWidget(FGradientSwatchArea, 2, 0, 1, 2);
    gradient->setRowStretch(3, 1);
    connect(btnStart, &QPushButton::clicked, this, [this] { PickColor(AGradient1); });
    connect(btnEnd, &QPushButton::clicked, this, [this] { PickColor(AGradient2); });

    // "Advanced Gradient": the preview and the four colours.
    pgAdvanced = newPage(tr("Advanced Gradient"));
    auto* advanced = new QGridLayout(pgAdvanced);
    imgAdvanced = new TMouseImage(pgAdvanced, QSize(246, 117));
    auto* advancedButtons = new QVBoxLayout;
    // Each caption is paired with the field its picker edits. The init-capture copies the
    // structured binding, because C++17 lambdas cannot capture a binding directly.
    const std::pair<QString, TColor*> advancedColors[] = {{tr("Start Color ..."), &AAdvColor1},
                                                          {tr("Mid Color 1 ..."), &AGradientMid1},
                                                          {tr("Mid Color 2 ..."), &AGradientMid2},
                                                          {tr("End Color ..."), &AAdvColor2}};
    for (const auto& [caption, field] : advancedColors) {
        auto* button = new QPushButton(caption, pgAdvanced);
        advancedButtons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, field = field] { PickColor(*field); });
    }
    advancedButtons->addStretch(1);
    advanced->addWidget(imgAdvanced, 0, 0, Qt::AlignTop);
    advanced->addLayout(advancedButtons, 0, 1);
    advanced->setRowStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    // The swatches: the transparent one first when allowed, then the project's entries in order.
    int place = 0;
    // When allowed, the transparent swatch takes place 0 in both areas, pushing every project
    // entry one place on.
    if (AllowTransparent)
        AddSwatch(FColorSwatchArea, place++, TransparentSwatch(), tr("Transparent"),
                  [this] { ChooseTransparent(); });
    // Filling stops at SwatchPlaces. Example: transparent plus 12 project colours uses places
    // 0..12, leaving place at 13.
    for (size_t i = 0; i < PC.size() && place < SwatchPlaces; ++i) {
        const TColor c = WinColor(PC[i].Color);
        AddSwatch(FColorSwatchArea, place++, SolidImage(SwatchSide, SwatchSide, c),
                  QString::fromStdString(ColorToColorCode(c)), [this, i] { ChooseProjectColor(int(i)); });
    }
    // The colour area's row count is saved before place is reset for the gradient area.
    bool twoLines = place > 10;
    place = 0;
    if (AllowTransparent)
        AddSwatch(FGradientSwatchArea, place++, TransparentSwatch(), tr("Transparent"),
                  [this] { ChooseTransparent(); });
    for (size_t i = 0; i < APCP.size() && place < SwatchPlaces; ++i) {
        const TColor c1 = WinColor(APCP[i].Color1), c2 = WinColor(APCP[i].Color2);
        AddSwatch(FGradientSwatchArea, place++, GradientImage(SwatchSide, SwatchSide, c1, c2, false, 0, 0),
                  QString::fromStdString(ColorToColorCode(c1) + " - " + ColorToColorCode(c2)),
                  [this, i] { ChooseProjectGradient(int(i)); });
    }
    // If either area runs past 10 places, both keep two rows; otherwise both shrink to one swatch
    // height (30), so the two pages keep the same layout.
    HasTwoLines = twoLines || place > 10;
    if (!HasTwoLines)
        for (QWidget* area : {FColorSwatchArea, FGradientSwatchArea})
            area->setFixedHeight(SwatchSide);

    // indexOf is looked up fresh for each removal, so the order of the two calls does not matter.
    if (!AllowGradient) {
        FTabs->removeTab(FTabs->indexOf(pgAdvanced));
        FTabs->removeTab(FTabs->indexOf(pgGradient));
    }
    // This is connected only after the removals, so removing tabs cannot call UpdatePreviews
    // before the colours are set.
    connect(FTabs, &QTabWidget::currentChanged, this, &TfmColorSelector::UpdatePreviews);
}

// The place maps to column Place % 10 and row Place / 10. Example: place 13 goes to (120, 40).
void TfmColorSelector::AddSwatch(QWidget* Area, int Place, const QImage& Image, const QString& Hint,
                                 std::function<void()> OnChoose) {
    auto* swatch = new TSwatch(Area, Image, std::move(OnChoose));
    swatch->setToolTip(Hint);
    swatch->move((Place % 10) * SwatchPitch, (Place / 10) * SwatchPitch);
}

QList<QWidget*> TfmColorSelector::ColorSwatches() const {
    // Only AddSwatch puts widgets directly into these areas, so every direct child is a swatch.
    return FColorSwatchArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QWidget*> TfmColorSelector::GradientSwatches() const {
    return FGradientSwatchArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Advanced wins when both flags are set. Without FAllowGradient the solid page is always chosen,
// so a removed page is never selected. UpdatePreviews is called directly because setCurrentWidget
// emits currentChanged only when the page actually changes.
void TfmColorSelector::ChooseStartPage(bool IsGradient, bool IsAdvanced) {
    QWidget* page = pgSolid;
    if (FAllowGradient && IsAdvanced)
        page = pgAdvanced;
    else if (FAllowGradient && IsGradient)
        page = pgGradient;
    FTabs->setCurrentWidget(page);
    UpdatePreviews();
}

// The result type comes from the tab shown at OK; on the solid page both answers are false, and at
// most one can be true.
bool TfmColorSelector::IsGradientPage() const {
    return FTabs->currentWidget() == pgGradient;
}
bool TfmColorSelector::IsAdvancedPage() const {
    return FTabs->currentWidget() == pgAdvanced;
}

// All three previews are redrawn from the fields, whichever page is showing.
void TfmColorSelector::UpdatePreviews() {
    imgSolid->Image = SolidImage(imgSolid->width(), imgSolid->height(), ASolidColor);
    imgGradient->Image =
        GradientImage(imgGradient->width(), imgGradient->height(), AGradient1, AGradient2, false, 0, 0);
    imgAdvanced->Image = GradientImage(imgAdvanced->width(), imgAdvanced->height(), AAdvColor1, AAdvColor2,
                                       true, AGradientMid1, AGradientMid2);
    for (QWidget* w : {static_cast<QWidget*>(imgSolid), static_cast<QWidget*>(imgGradient),
                       static_cast<QWidget*>(imgAdvanced)})
        w->update();
}

QImage TfmColorSelector::SolidPreview() const {
    return imgSolid->Image;
}

// The solid page is made current before accept() so IsGradientPage and IsAdvancedPage report
// false. An out-of-range index does nothing.
void TfmColorSelector::ChooseProjectColor(int Index) {
    if (Index < 0 || Index >= int(PC.size())) return;
    ASolidColor = WinColor(PC[size_t(Index)].Color);
    FTabs->setCurrentWidget(pgSolid);
    accept();
}

// Switching to the gradient page makes the result a two-colour gradient even when the advanced
// page was showing. Only AGradient1 and AGradient2 change.
void TfmColorSelector::ChooseProjectGradient(int Index) {
    if (Index < 0 || Index >= int(APCP.size())) return;
    FTabs->setCurrentWidget(pgGradient);
    AGradient1 = WinColor(APCP[size_t(Index)].Color1);
    AGradient2 = WinColor(APCP[size_t(Index)].Color2);
    accept();
}

// Transparent is returned as a clNone solid colour on the solid page.
void TfmColorSelector::ChooseTransparent() {
    FTabs->setCurrentWidget(pgSolid);
    ASolidColor = clNone;
    accept();
}

bool TfmColorSelector::PickColor(TColor& Field) {
    // Field is passed by reference; the picker writes it only on OK, so Cancel leaves both the
    // field and the previews unchanged.
    if (!ShowColorPicker(this, Field)) return false;
    UpdatePreviews();
    return true;
}

bool ShowColorSelector(QWidget* Owner, TColor& SolidColor, bool& IsGradient, TColor& Gradient1,
                       TColor& Gradient2, bool& IsAdvanced, TColor& AdvColor1, TColor& AdvColor2,
                       TColor& Mid1, TColor& Mid2, const TProjectColors& ProjectColors,
                       const TProjectColorPairs& ProjectGradients, bool AllowTransparent,
                       bool AllowGradient) {
    TfmColorSelector dialog(Owner, ProjectColors, ProjectGradients, AllowTransparent, AllowGradient);
    dialog.ASolidColor = SolidColor;
    dialog.AGradient1 = Gradient1;
    dialog.AGradient2 = Gradient2;
    dialog.AAdvColor1 = AdvColor1;
    dialog.AAdvColor2 = AdvColor2;
    dialog.AGradientMid1 = Mid1;
    dialog.AGradientMid2 = Mid2;
    // The page is chosen after the fields are set, so the first previews show the caller's
    // colours.
    dialog.ChooseStartPage(IsGradient, IsAdvanced);
    // On Cancel every reference parameter is left unchanged; on OK all nine are written back.
    if (dialog.exec() != QDialog::Accepted) return false;
    SolidColor = dialog.ASolidColor;
    IsGradient = dialog.IsGradientPage();
    IsAdvanced = dialog.IsAdvancedPage();
    Gradient1 = dialog.AGradient1;
    Gradient2 = dialog.AGradient2;
    AdvColor1 = dialog.AAdvColor1;
    AdvColor2 = dialog.AAdvColor2;
    Mid1 = dialog.AGradientMid1;
    Mid2 = dialog.AGradientMid2;
    return true;
}

bool ShowColorSelector(QWidget* Owner, TBoxPaint& Paint, const TProjectColors& ProjectColors,
                       const TProjectColorPairs& ProjectGradients, bool AllowTransparent,
                       bool AllowGradient) {
    // Forwards each TBoxPaint member by reference, so the paint is written only when the dialog is
    // accepted.
    return ShowColorSelector(Owner, Paint.SolidColor, Paint.IsGradient, Paint.Gradient1, Paint.Gradient2,
                             Paint.IsAdvanced, Paint.AdvColor1, Paint.AdvColor2, Paint.Mid1, Paint.Mid2,
                             ProjectColors, ProjectGradients, AllowTransparent, AllowGradient);
}

TBoxPaint BoxBackgroundPaint(const TCSSBlockStyle& Box) {
    TBoxPaint paint;
    // A background of 0 is read as no colour (clNone); any other value is converted to a TColor.
    paint.SolidColor = Box.BackgroundColor() == 0 ? clNone : WinColor(Box.BackgroundColor());
    // The gradient colours are preset to the defaults before the box is asked, so each read starts
    // from a known value.
    TColor32 g1 = DefaultGradientFirst, g2 = DefaultGradientLast;
    Box.GetLinearFill(paint.IsGradient, g1, g2);
    TColor32 a1 = DefaultGradientFirst, a2 = DefaultGradientLast, m1 = DefaultGradientFirst,
             m2 = DefaultGradientLast;
    Box.GetLinearFillEx(paint.IsAdvanced, a1, a2, m1, m2);
    paint.Gradient1 = WinColor(g1);
    paint.Gradient2 = WinColor(g2);
    paint.AdvColor1 = WinColor(a1);
    paint.AdvColor2 = WinColor(a2);
    paint.Mid1 = WinColor(m1);
    paint.Mid2 = WinColor(m2);
    return paint;
}

void ApplyBoxBackgroundPaint(TCSSBlockStyle& Box, const TBoxPaint& Paint) {
    // This is the inverse of BoxBackgroundPaint: clNone is written back as 0. Advanced is tested
    // first, so it wins when both flags are set; with neither flag set, the box is left with no
    // fill, only the solid background.
    Box.SetBackgroundColor(Paint.SolidColor == clNone ? 0 : To32(Paint.SolidColor));
    if (Paint.IsAdvanced)
        Box.SetLinearFillEx(true, To32(Paint.AdvColor1), To32(Paint.AdvColor2), 0.5f, To32(Paint.Mid1), 0.51f,
                            To32(Paint.Mid2));
    else if (Paint.IsGradient)
        Box.SetLinearFill(true, To32(Paint.Gradient1), To32(Paint.Gradient2));
    else
        Box.SetNoFill();
}

// The box itself is never changed here; only on OK is Paint replaced with the edited copy for the
// caller to apply. Transparent and both gradient pages are offered.
bool SelectBoxBackground(QWidget* Owner, const TMenuEditor& ME, const TCSSBlockStyle& Box, TBoxPaint& Paint) {
    TProjectColors pc;
    TProjectColorPairs pcp;
    ME.GetProjectColors(pc);
    ME.GetProjectGradients(pcp);
    TBoxPaint paint = BoxBackgroundPaint(Box);
    if (!ShowColorSelector(Owner, paint, pc, pcp, true, true)) return false;
    Paint = paint;
    return true;
}

// The gradient pages are removed, so only a solid colour or transparent can come back. 0 and
// clNone map to each other both ways, so choosing Transparent stores 0 in Border.
bool SelectBorderColor(QWidget* Owner, const TMenuEditor& ME, TColor32& Border) {
    TProjectColors pc;
    TProjectColorPairs pcp;
    ME.GetProjectColors(pc);
    ME.GetProjectGradients(pcp);
    TBoxPaint paint;
    paint.SolidColor = Border == 0 ? clNone : WinColor(Border);
    if (!ShowColorSelector(Owner, paint, pc, pcp, true, false)) return false;
    Border = paint.SolidColor == clNone ? 0 : To32(paint.SolidColor);
    return true;
}

} // namespace vrln::app
