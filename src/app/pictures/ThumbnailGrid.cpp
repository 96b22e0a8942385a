// The picture browser's thumbnail grid.
#include "app/pictures/ThumbnailGrid.h"

#include "app/core/QtConversions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vrln::app {

namespace {

// The picture area of a cell that is not selected: a light grey tile rather than white, so that
// the white clipart shows as well as the dark and grey pictures.
const QColor TileColor(0xD4, 0xD4, 0xD4);

} // namespace

// The grid does not own the thumbnails: it keeps a reference to a TClipartThumbnails that must
// outlive it. StrongFocus lets the arrow keys work after a click or a Tab.
TThumbnailGrid::TThumbnailGrid(TClipartThumbnails& Thumbs, QWidget* Parent)
    : QWidget(Parent), FThumbs(Thumbs) {
    setObjectName("dgIcons");
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TThumbnailGrid::Relayout(int Width, int IconSize, int Margin) {
    FIconSize = IconSize;
    FMargin = Margin;
    // Columns are the number of whole cells that fit in Width, at least one. With Width 500 and
    // cells of 32 + 2 × 16 = 64 pixels, that gives 7.
    FColumns = std::max(1, Width / std::max(1, CellSize()));
    const int count = FThumbs.Count();
    // Rows are rounded up, so 15 files in 7 columns need 3 rows.
    const int rows = count / FColumns + (count % FColumns ? 1 : 0);
    // A fixed size lets the enclosing scroll area scroll over the whole grid. The grid stays at
    // least one cell wide and one row high even with no files.
    setFixedSize(std::max(Width, CellSize()), std::max(1, rows) * CellSize());
    update();
}

int TThumbnailGrid::IndexAt(const QPoint& P) const {
    // Negative points are refused here because integer division toward zero would put x = -1 to
    // -63 into column 0.
    if (P.x() < 0 || P.y() < 0) return -1;
    const int col = P.x() / CellSize(), row = P.y() / CellSize();
    // The widget can be wider than its columns, so points to the right of the last column are no
    // cell.
    if (col >= FColumns) return -1;
    const int index = col + row * FColumns;
    return index < FThumbs.Count() ? index : -1;
}

QRect TThumbnailGrid::CellRect(int Index) const {
    return QRect((Index % FColumns) * CellSize(), (Index / FColumns) * CellSize(), CellSize(), CellSize());
}

void TThumbnailGrid::SetCurrent(int Index) {
    // -1 is accepted and clears the selection; any other value outside the files is ignored.
    if (Index < -1 || Index >= FThumbs.Count()) return;
    FCurrent = Index;
    update();
}

void TThumbnailGrid::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    const QRect dirty = Event->rect();
    // Only the rows touching the dirty rectangle are visited, from the first cell of its top row
    // to the last cell of its bottom row, clamped to the last file. Thumbnails are therefore
    // requested only for these cells.
    const int first = std::max(0, dirty.top() / CellSize()) * FColumns;
    const int last = std::min(FThumbs.Count() - 1, (dirty.bottom() / CellSize() + 1) * FColumns - 1);
    for (int i = first; i <= last; ++i) {
        const QRect cell = CellRect(i);
        // Cells in those rows that lie outside the dirty rectangle horizontally are skipped.
        if (!cell.intersects(dirty)) continue;
        const QRect area(cell.left() + FMargin, cell.top() + FMargin, FIconSize, FIconSize);
        const bool selected = i == FCurrent;
        // A selected cell is filled with the highlight colour, inset 2 pixels. Its picture is then
        // drawn straight onto that fill without the grey tile.
        if (selected) painter.fillRect(cell.adjusted(2, 2, -2, -2), palette().highlight());
        // A picture that cannot be read leaves its cell empty.
        const TBitmap32* thumb = FThumbs.Thumbnail(i);
        if (!thumb) continue;
        if (!selected) painter.fillRect(area, TileColor);
        // The picture is drawn at its own size from the area's top-left corner, FMargin pixels in
        // from the cell's edges.
        painter.drawImage(area.topLeft(), BitmapToQImage(*thumb));
    }
}

void TThumbnailGrid::mousePressEvent(QMouseEvent* Event) {
    const int index = IndexAt(Event->position().toPoint());
    // Only cells that hold a file can be selected.
    if (index < 0) return;
    SetCurrent(index);
    emit CellSelected(index);
}

void TThumbnailGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    const int index = IndexAt(Event->position().toPoint());
    if (index >= 0) emit CellActivated(index);
}

void TThumbnailGrid::keyPressEvent(QKeyEvent* Event) {
    // Arrow keys move by one cell or one row. With nothing selected (FCurrent is -1), Right
    // selects the first file, Down selects index FColumns - 1, and Left and Up do nothing.
    int next = FCurrent;
    switch (Event->key()) {
    case Qt::Key_Left:
        next = FCurrent - 1;
        break;
    case Qt::Key_Right:
        next = FCurrent + 1;
        break;
    case Qt::Key_Up:
        next = FCurrent - FColumns;
        break;
    case Qt::Key_Down:
        next = FCurrent + FColumns;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FCurrent >= 0) emit CellActivated(FCurrent);
        return;
    default:
        // Any other key goes to QWidget's handler, which ignores it, so the event passes on to the
        // parent widgets.
        QWidget::keyPressEvent(Event);
        return;
    }
    // A move past either end is ignored. Left from the first cell of a row goes to the last cell
    // of the row above, because indexes run row by row.
    if (next < 0 || next >= FThumbs.Count()) return;
    SetCurrent(next);
    // Just as a click does, a real move makes the cell current and emits CellSelected.
    emit CellSelected(next);
}

} // namespace vrln::app
