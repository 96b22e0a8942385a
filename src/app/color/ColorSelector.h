// TfmColorSelector: "Select Color", the paint of a styled box: a solid colour or none, a two-colour
// vertical gradient, or a four-colour one. The project's colours and gradients are offered as
// one-click swatches. ShowColorSelector is the entry; the box helpers below start it from a box and
// write its result back, for the main window's colour swatches.
#pragma once

#include "render/CSSBlockStyle.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QTabWidget;
class QWidget;

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

class TMouseImage;

// Swatch places: two rows of ten, 40 pixels apart.
constexpr int SwatchPlaces = 20;

class TfmColorSelector : public QDialog {
    Q_OBJECT
  public:
    TfmColorSelector(QWidget* Parent, const TProjectColors& ProjectColors,
                     const TProjectColorPairs& ProjectGradients, bool AllowTransparent, bool AllowGradient);

    TColor ASolidColor = clNone;
    TColor AGradient1 = clNone, AGradient2 = clNone;
    TColor AAdvColor1 = clNone, AAdvColor2 = clNone, AGradientMid1 = clNone, AGradientMid2 = clNone;
    TProjectColorPairs APCP;
    TProjectColors PC;
    bool HasTwoLines = false;

    // The first page: "Solid Color" unless a gradient is given and allowed.
    void ChooseStartPage(bool IsGradient, bool IsAdvanced);
    bool IsGradientPage() const;
    bool IsAdvancedPage() const;
    QTabWidget* Tabs() const { return FTabs; }
    // Redraws the three previews from the colours held.
    void UpdatePreviews();
    QImage SolidPreview() const;

    // The swatch choices; each closes the dialog with OK.
    void ChooseProjectColor(int Index);
    void ChooseProjectGradient(int Index);
    void ChooseTransparent();
    // The swatches laid out on the solid and gradient pages (transparent ones included).
    QList<QWidget*> ColorSwatches() const;
    QList<QWidget*> GradientSwatches() const;

    // Runs the colour picker on one of the colours held; true after OK.
    bool PickColor(TColor& Field);

  private:
    QTabWidget* FTabs;
    QWidget *pgSolid, *pgGradient, *pgAdvanced;
    QWidget *FColorSwatchArea, *FGradientSwatchArea;
    TMouseImage *imgSolid, *imgGradient, *imgAdvanced;
    bool FAllowGradient;

    void AddSwatch(QWidget* Area, int Place, const QImage& Image, const QString& Hint,
                   std::function<void()> OnChoose);
};

// The paint the selector works on, as the dialog's parameters.
struct TBoxPaint {
    TColor SolidColor = clNone;
    bool IsGradient = false;
    TColor Gradient1 = clNone, Gradient2 = clNone;
    bool IsAdvanced = false;
    TColor AdvColor1 = clNone, AdvColor2 = clNone, Mid1 = clNone, Mid2 = clNone;
};

// OK writes every parameter and answers true: IsGradient when the "Gradient" page is active at OK,
// IsAdvanced when the "Advanced Gradient" page is; Cancel leaves them and answers false.
bool ShowColorSelector(QWidget* Owner, TColor& SolidColor, bool& IsGradient, TColor& Gradient1,
                       TColor& Gradient2, bool& IsAdvanced, TColor& AdvColor1, TColor& AdvColor2,
                       TColor& Mid1, TColor& Mid2, const TProjectColors& ProjectColors,
                       const TProjectColorPairs& ProjectGradients, bool AllowTransparent, bool AllowGradient);
bool ShowColorSelector(QWidget* Owner, TBoxPaint& Paint, const TProjectColors& ProjectColors,
                       const TProjectColorPairs& ProjectGradients, bool AllowTransparent, bool AllowGradient);

// The colours a gradient starts from when the box supplies none.
constexpr TColor32 DefaultGradientFirst = 0xFF83BDE7;
constexpr TColor32 DefaultGradientLast = 0xFF429ADA;

// A box's background as the selector's starting values: its colour (clNone for 0), its gradients,
// and the default colours for those it does not supply.
TBoxPaint BoxBackgroundPaint(const TCSSBlockStyle& Box);
// Writes the selector's result to a box's background: colour (0 for clNone), then the advanced
// gradient, the gradient or no fill.
void ApplyBoxBackgroundPaint(TCSSBlockStyle& Box, const TBoxPaint& Paint);

// The background swatch commands: the selector with gradients and transparency and the project's
// colours and gradients, starting from Box. After OK Paint holds the result for
// ApplyBoxBackgroundPaint (the caller takes its undo snapshot first).
bool SelectBoxBackground(QWidget* Owner, const TMenuEditor& ME, const TCSSBlockStyle& Box, TBoxPaint& Paint);
// The border swatch commands: the selector without gradients, with transparency, starting from
// Border (0 as no colour). After OK Border holds the choice (0 for none) for SetBorderColor.
bool SelectBorderColor(QWidget* Owner, const TMenuEditor& ME, TColor32& Border);

} // namespace vrln::app
