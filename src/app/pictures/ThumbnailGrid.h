// TThumbnailGrid: the picture browser's grid of square cells, each showing a thumbnail in the middle
// of its cell. Thumbnails are asked for only when their cell is painted, so the ones past the first
// loaded come in as the user scrolls to them.
#pragma once

#include "pictures/ClipartThumbnails.h"

#include <QWidget>

namespace vrln::app {

class TThumbnailGrid : public QWidget {
    Q_OBJECT
  public:
    TThumbnailGrid(TClipartThumbnails& Thumbs, QWidget* Parent);
    // Cells of IconSize + 2 x Margin pixels, as many columns as Width holds (at least one).
    void Relayout(int Width, int IconSize, int Margin);
    int Columns() const { return FColumns; }
    int CellSize() const { return FIconSize + 2 * FMargin; }
    // The cell under a point of the grid, -1 where there is no file.
    int IndexAt(const QPoint& P) const;
    QRect CellRect(int Index) const;
    int Current() const { return FCurrent; }
    void SetCurrent(int Index);

  signals:
    void CellSelected(int Index);
    void CellActivated(int Index);

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

  private:
    TClipartThumbnails& FThumbs;
    int FColumns = 1, FIconSize = 32, FMargin = 16, FCurrent = -1;
};

} // namespace vrln::app
