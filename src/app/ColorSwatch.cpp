// The colour swatch button.
#include "app/ColorSwatch.h"

#include <QPainter>
#include <QPixmap>

namespace vrln::app {

// Builds the swatch button's icon itself: every colour change or mixed marking redraws a 28 by 16
// picture, white with "?" when mixed, white with a red diagonal for clNone, otherwise filled with
// the colour, and always framed in grey. FromQColor packs red into the low byte, green above it,
// then blue.
TColor FromQColor(const QColor& Color) {
    return TColor(Color.red()) | (TColor(Color.green()) << 8) | (TColor(Color.blue()) << 16);
}

TColorSwatch::TColorSwatch(QWidget* Parent) : QToolButton(Parent) {
    setObjectName("ColorSwatch");
    setIconSize(QSize(28, 16));
    setCursor(Qt::PointingHandCursor);
    Repaint();
}

void TColorSwatch::SetColor(TColor Color) {
    FColor = Color;
    // Setting one colour ends the mixed state, so the "?" goes away.
    FMixed = false;
    Repaint();
}

void TColorSwatch::SetMixed() {
    FMixed = true;
    Repaint();
}

void TColorSwatch::Repaint() {
    QPixmap picture(iconSize());
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Shrunk by one pixel so that drawRect's right and bottom edges fall inside the pixmap.
    const QRect box = picture.rect().adjusted(0, 0, -1, -1);
    if (FMixed) {
        p.fillRect(box, Qt::white);
        p.drawText(box, Qt::AlignCenter, "?");
    } else if (FColor == clNone) {
        p.fillRect(box, Qt::white);
        p.setPen(QColor(200, 40, 40));
        p.drawLine(box.topLeft(), box.bottomRight());
    } else {
        p.fillRect(box, ToQColor(FColor));
    }
    p.setPen(QColor(90, 90, 90));
    p.drawRect(box);
    p.end();
    setIcon(QIcon(picture));
}

} // namespace vrln::app
