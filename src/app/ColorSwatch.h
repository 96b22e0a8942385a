// TColorSwatch: a small button that shows a colour (or a crossed box for none, or a question mark
// for several different colours) and opens the colour choice when clicked.
#pragma once

#include "app/ColorPickerWidgets.h"
#include "render/Color.h"

#include <QToolButton>

namespace vrln::app {

class TColorSwatch : public QToolButton {
    Q_OBJECT
  public:
    explicit TColorSwatch(QWidget* Parent);
    void SetColor(TColor Color);
    // Several selected objects with different colours.
    void SetMixed();
    TColor Color() const { return FColor; }
    bool IsMixed() const { return FMixed; }

  private:
    TColor FColor = 0;
    bool FMixed = false;
    void Repaint();
};

// The user-interface colour (red in the low byte) of a Qt colour; ToQColor goes the other way.
TColor FromQColor(const QColor& Color);

} // namespace vrln::app
