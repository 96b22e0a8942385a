// The small controls of the colour dialogs: the hue-saturation wheel, the lightness
// strip with its slider mark, a digits-only number box that steps with the arrow keys and the mouse
// wheel, and the palette grid.
#pragma once

#include "app/color/ColorPickerData.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

class QPainter;

namespace vrln::app {

// Paints Image and reports the mouse.
class TMouseImage : public QWidget {
    Q_OBJECT
  public:
    TMouseImage(QWidget* Parent, QSize Size);
    QImage Image;
  signals:
    void Pressed(QPoint Pos, Qt::MouseButtons Buttons);
    void Moved(QPoint Pos, Qt::MouseButtons Buttons);
    void Released(QPoint Pos);
    void Left();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent*) override;
};

class THSVWheel : public TMouseImage {
    Q_OBJECT
  public:
    explicit THSVWheel(QWidget* Parent) : TMouseImage(Parent, QSize(275, 275)) {}
};

// The strip (29 x 149) with its slider mark to the right; positions are reported in the strip's
// coordinates.
class TLightnessStrip : public QWidget {
    Q_OBJECT
  public:
    static constexpr int StripWidth = 29, StripHeight = 149, MarkWidth = 9, MarkHeight = 9;
    static constexpr int Top = MarkHeight / 2;
    explicit TLightnessStrip(QWidget* Parent);
    QImage Image;
    int MarkTop = 0; // the mark's top relative to the strip's top
  signals:
    void Pressed(int Y);
    void Dragged(int Y);
    void Released();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
};

// Digits only; Up and Down (and the mouse wheel while focused) add and subtract 1, within 0..Max
// (going round when Wrap is set); a click selects the text.
class TNumberBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TNumberBox(QWidget* Parent);
    void Step(int Delta);
    int Max = 255;
    bool Wrap = false;

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
};

// The palette's cells, col + row x columns, the selected one framed black and white.
class TPaletteGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Side = 281;
    explicit TPaletteGrid(QWidget* Parent);
    void SetPalette(const TPaletteData* Palette);
    int CellAt(QPoint Pos) const; // the colour index under Pos, -1 off the colours
    QRect CellRect(int Col, int Row) const;
    int Selected = -1;
  signals:
    void CellClicked(int Index);
    void Hovered(QPoint Pos);
    void Left();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent*) override;

  private:
    const TPaletteData* FPalette = nullptr;
    int ColWidth() const;
    int RowHeight() const;
};

// Fills Rect with silver forward diagonals on white: the look of "no colour".
void PaintHatch(QPainter& P, const QRect& Rect);

} // namespace vrln::app
