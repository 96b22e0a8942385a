// The small controls of the colour dialogs.
#include "app/color/ColorPickerWidgets.h"

#include "app/core/QtConversions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

#include <algorithm>

namespace vrln::app {

// Lines are drawn 6 pixels apart, from bottom-left to top-right. They start one rect height to the
// left so the left edge is covered too, and the clip trims whatever falls outside. For a 30 x 30
// rect at the origin, x runs -30, -24, ..., 24. save/restore keep the caller's pen and clip.
void PaintHatch(QPainter& P, const QRect& Rect) {
    P.save();
    P.fillRect(Rect, Qt::white);
    P.setClipRect(Rect);
    P.setPen(QColor(0xC0, 0xC0, 0xC0));
    for (int x = Rect.left() - Rect.height(); x <= Rect.right(); x += 6)
        P.drawLine(x, Rect.bottom(), x + Rect.height(), Rect.top());
    P.restore();
}

TMouseImage::TMouseImage(QWidget* Parent, QSize Size) : QWidget(Parent) {
    setFixedSize(Size);
    // Mouse tracking makes Moved fire even with no button held; Pressed and Moved pass on the
    // buttons held, in widget coordinates.
    setMouseTracking(true);
}

void TMouseImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Image);
}

void TMouseImage::mousePressEvent(QMouseEvent* Event) {
    emit Pressed(Event->position().toPoint(), Event->buttons());
}
void TMouseImage::mouseMoveEvent(QMouseEvent* Event) {
    emit Moved(Event->position().toPoint(), Event->buttons());
}
void TMouseImage::mouseReleaseEvent(QMouseEvent* Event) {
    emit Released(Event->position().toPoint());
}
void TMouseImage::leaveEvent(QEvent*) {
    emit Left();
}

TLightnessStrip::TLightnessStrip(QWidget* Parent) : QWidget(Parent) {
    // The width is the 29-pixel strip, a 1-pixel gap, the 9-pixel mark and 1 spare pixel (40 in
    // all). The height adds the mark's height so a mark centred on the top or bottom row still
    // fits; the strip is drawn Top (4) pixels down.
    setFixedSize(StripWidth + MarkWidth + 2, StripHeight + MarkHeight);
    setCursor(Qt::PointingHandCursor);
}

void TLightnessStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, Top, Image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, Top, StripWidth - 1, StripHeight - 1);
    // The slider mark: a small triangle pointing at the strip.
    const int y = Top + MarkTop;
    const QPoint tri[3] = {QPoint(StripWidth + 1, y + MarkHeight / 2), QPoint(StripWidth + 1 + MarkWidth, y),
                           QPoint(StripWidth + 1 + MarkWidth, y + MarkHeight - 1)};
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::WindowText));
    p.setPen(Qt::NoPen);
    p.drawPolygon(tri, 3);
}

// Subtracting Top reports Y in strip rows. Presses on the margins give values below 0 or above
// 148, and nothing here clamps them.
void TLightnessStrip::mousePressEvent(QMouseEvent* Event) {
    emit Pressed(Event->position().toPoint().y() - Top);
}

void TLightnessStrip::mouseMoveEvent(QMouseEvent* Event) {
    // Drags are reported only while the left button is held, whereas Pressed fires for any button.
    if (Event->buttons() & Qt::LeftButton) emit Dragged(Event->position().toPoint().y() - Top);
}

void TLightnessStrip::mouseReleaseEvent(QMouseEvent*) {
    emit Released();
}

TNumberBox::TNumberBox(QWidget* Parent) : QLineEdit(Parent) {
    // The validator accepts 0 to 4 digits, so empty text is allowed; toInt() reads it as 0. The
    // width fits "0000" plus 16 pixels.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
    setFixedWidth(fontMetrics().horizontalAdvance("0000") + 16);
}

// Worked example: with Max = 359 and Wrap set, "359" plus 1 gives 360, which becomes 0, and "0"
// minus 1 gives -1, which becomes 359. Without Wrap, 256 clamps to 255. The text is then selected
// so typing replaces it.
void TNumberBox::Step(int Delta) {
    int v = text().toInt() + Delta;
    if (Wrap)
        v = v < 0 ? Max : v > Max ? 0 : v;
    else
        v = std::clamp(v, 0, Max);
    setText(QString::number(v));
    selectAll();
}

void TNumberBox::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down) {
        Step(Event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TNumberBox::wheelEvent(QWheelEvent* Event) {
    // Unfocused boxes and purely horizontal wheel turns go to QLineEdit's own handling. Otherwise
    // any vertical turn, whatever its size, steps by exactly 1.
    if (!hasFocus() || Event->angleDelta().y() == 0) {
        QLineEdit::wheelEvent(Event);
        return;
    }
    Step(Event->angleDelta().y() > 0 ? 1 : -1);
    Event->accept();
}

void TNumberBox::mousePressEvent(QMouseEvent* Event) {
    // The base handler runs first and places the cursor; selecting afterwards leaves the whole
    // text selected after the click.
    QLineEdit::mousePressEvent(Event);
    selectAll();
}

TPaletteGrid::TPaletteGrid(QWidget* Parent) : QWidget(Parent) {
    setFixedSize(Side, Side);
    setMouseTracking(true);
}

// Only the pointer is kept, so the caller must keep the TPaletteData alive while it is set;
// nullptr shows an empty grid. Changing palettes always clears the selection.
void TPaletteGrid::SetPalette(const TPaletteData* Palette) {
    FPalette = Palette;
    Selected = -1;
    update();
}

// Integer division: 281 / 10 = 28, so 10 columns cover 280 pixels and the last pixel column stays
// empty; 64 columns get 4 each. With no palette the width is 28.
int TPaletteGrid::ColWidth() const {
    return FPalette ? std::max(1, Side / FPalette->Cols) : Side / 10;
}
int TPaletteGrid::RowHeight() const {
    return FPalette ? std::max(1, Side / FPalette->Rows) : Side / 10;
}

QRect TPaletteGrid::CellRect(int Col, int Row) const {
    return QRect(Col * ColWidth(), Row * RowHeight(), ColWidth(), RowHeight());
}

// Example with a 10 x 10 palette: (60, 30) gives col 2, row 1, index 12. (280, 0) gives col 10 and
// is rejected. An index beyond the colour list also answers -1.
int TPaletteGrid::CellAt(QPoint Pos) const {
    if (!FPalette || Pos.x() < 0 || Pos.y() < 0) return -1;
    const int col = Pos.x() / ColWidth(), row = Pos.y() / RowHeight();
    if (col >= FPalette->Cols || row >= FPalette->Rows) return -1;
    const int index = col + row * FPalette->Cols;
    return index < int(FPalette->Colors.size()) ? index : -1;
}

void TPaletteGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!FPalette) return;
    for (int row = 0; row < FPalette->Rows; ++row)
        for (int col = 0; col < FPalette->Cols; ++col) {
            const int index = col + row * FPalette->Cols;
            // Cells are filled row by row, so the first index past the colour list ends painting,
            // and the remaining cells keep the window colour.
            if (index >= int(FPalette->Colors.size())) return;
            const TColor c = FPalette->Colors[size_t(index)].Color;
            const QRect cell = CellRect(col, row);
            // The 1-pixel inset leaves window-coloured gaps between cells. clNone cells stay
            // unfilled but can still be framed.
            if (c != clNone) p.fillRect(cell.adjusted(1, 1, -1, -1), ToQColor(c));
            if (index == Selected) {
                p.setPen(Qt::black);
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setPen(Qt::white);
                p.drawRect(cell.adjusted(1, 1, -2, -2));
            }
        }
}

// Only a press on a cell that has a colour emits; Selected is left for the receiver to set.
void TPaletteGrid::mousePressEvent(QMouseEvent* Event) {
    const int index = CellAt(Event->position().toPoint());
    if (index >= 0) emit CellClicked(index);
}

void TPaletteGrid::mouseMoveEvent(QMouseEvent* Event) {
    emit Hovered(Event->position().toPoint());
}
void TPaletteGrid::leaveEvent(QEvent*) {
    emit Left();
}

} // namespace vrln::app
