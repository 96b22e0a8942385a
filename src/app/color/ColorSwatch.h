// TColorSwatch: the one way a colour is shown: a framed box filled with the colour, hatched for no
// colour, or with a question mark for several different colours (a mixed selection). It is a
// button: clicking it emits clicked(), which the property pages use to open the colour choice and
// the colour dialogs to take a colour (white, black, the current one).
#pragma once

#include "app/color/ColorPickerWidgets.h"
#include "render/Color.h"

#include <QAbstractButton>

namespace vrln::app {

class TColorSwatch : public QAbstractButton {
    Q_OBJECT
  public:
    // A swatch of a fixed size; the property pages' size by default.
    explicit TColorSwatch(QWidget* Parent, QSize Size = QSize(30, 20));
    void SetColor(TColor Color);
    // Several selected objects with different colours.
    void SetMixed();
    TColor Color() const { return FColor; }
    bool IsMixed() const { return FMixed; }
    QSize sizeHint() const override { return size(); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    TColor FColor = clNone;
    bool FMixed = false;
};

} // namespace vrln::app
