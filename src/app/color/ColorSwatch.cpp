// The colour swatch.
#include "app/color/ColorSwatch.h"

#include "app/core/QtConversions.h"

#include <QPainter>

namespace vrln::app {

// The fixed size is also what sizeHint reports, so layouts never stretch a swatch; Qt::TabFocus
// lets Tab reach it but a mouse click does not take the focus.
TColorSwatch::TColorSwatch(QWidget* Parent, QSize Size) : QAbstractButton(Parent) {
    setObjectName("ColorSwatch");
    setFixedSize(Size);
    setFocusPolicy(Qt::TabFocus);
}

void TColorSwatch::SetColor(TColor Color) {
    FColor = Color;
    // Setting a colour clears the mixed state, so a swatch that showed "?" shows the new colour.
    FMixed = false;
    update();
}

void TColorSwatch::SetMixed() {
    FMixed = true;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The fill stays one pixel inside the edge, leaving that ring for the frame drawn last.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (FMixed) {
        p.fillRect(inner, Qt::white);
        p.setPen(Qt::black);
        p.drawText(inner, Qt::AlignCenter, "?");
    } else if (FColor == clNone) {
        PaintHatch(p, inner);
    } else {
        p.fillRect(inner, ToQColor(FColor));
    }
    // A focused swatch (reached with Tab) shows a darker frame.
    p.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(0x80, 0x80, 0x80));
    // A one-pixel pen outlines a QRect one pixel wider and taller than the rect itself, so
    // shrinking by one keeps the frame inside; for a 30×20 swatch it covers x 0..29 and y 0..19.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vrln::app
