// The canvas view: painting the engine's bitmap without a copy, scrolling, and mouse reports in
// canvas coordinates.
#include "app/window/CanvasView.h"

#include "app/core/QtConversions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace vrln::app {

// Mouse tracking makes MouseMoved fire even when no button is held. The opaque-paint attribute
// lets Qt skip clearing the viewport, because paintEvent fills all of it.
TCanvasView::TCanvasView(QWidget* Parent) : QAbstractScrollArea(Parent) {
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
}

// The scroll ranges are refitted first because the engine may have resized the bitmap.
void TCanvasView::Invalidate() {
    UpdateScrollRanges();
    viewport()->update();
}

// Adds the scroll position to the point. For example, a view point (10, 5) with the bars at (100,
// 40) gives the canvas point (110, 45).
QPoint TCanvasView::ToCanvas(QPoint ViewPoint) const {
    return ViewPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

TPoint TCanvasView::GetViewportSize() const {
    return TPoint{viewport()->width(), viewport()->height()};
}

TPoint TCanvasView::GetScrollOffset() const {
    return TPoint{horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The ranges are fitted first so the bars' maximums match the current bitmap. setValue clamps to
// the range, so an offset past the canvas ends at the maximum.
void TCanvasView::SetScrollOffset(TPoint Offset) {
    UpdateScrollRanges();
    horizontalScrollBar()->setValue(Offset.X);
    verticalScrollBar()->setValue(Offset.Y);
}

// Arrow stays the shape for any value not listed below.
void TCanvasView::SetCursor(TViewCursor Cursor) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (Cursor) {
    case vcDefault:
        shape = Qt::ArrowCursor;
        break;
    case vcHandPoint:
        shape = Qt::PointingHandCursor;
        break;
    case vcSizeWE:
        shape = Qt::SizeHorCursor;
        break;
    case vcSizeNS:
        shape = Qt::SizeVerCursor;
        break;
    case vcSizeNWSE:
        shape = Qt::SizeFDiagCursor;
        break;
    }
    viewport()->setCursor(shape);
}

void TCanvasView::SetHint(const std::string& Hint) {
    viewport()->setToolTip(Hint.empty() ? DefaultHint : QString::fromStdString(Hint));
}

// Each maximum is the bitmap's size minus the viewport's, and never less than 0. A bitmap 1000
// wide in a 700-wide view gives the range 0..300 with a page step of 700; a narrower bitmap gives
// 0..0, which means no scrolling.
void TCanvasView::UpdateScrollRanges() {
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, Bitmap.Width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, Bitmap.Height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

// The bitmap is drawn at minus the offset so that the scrolled-to canvas point lands at the
// viewport's origin. The painter is then shifted by the same amount, so PaintStage draws in canvas
// coordinates, the same frame that ToCanvas uses.
void TCanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The canvas may be smaller than the view: the rest shows the view's background.
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!Bitmap.Empty()) painter.drawImage(-offset, BitmapAsQImage(Bitmap));
    if (PaintStage) {
        painter.translate(-offset);
        PaintStage(painter);
    }
}

// The base handler updates the viewport's size first, so the ranges are refitted against the new
// size before ViewResized is emitted.
void TCanvasView::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollRanges();
    emit ViewResized();
}

void TCanvasView::mouseMoveEvent(QMouseEvent* Event) {
    emit MouseMoved(ToCanvas(Event->position().toPoint()), Event->modifiers());
}

void TCanvasView::mousePressEvent(QMouseEvent* Event) {
    // Taking the focus on a click is what lets a later Escape reach keyPressEvent.
    setFocus(Qt::MouseFocusReason);
    emit MousePressed(ToCanvas(Event->position().toPoint()), Event->button(), Event->modifiers());
}

void TCanvasView::mouseReleaseEvent(QMouseEvent* Event) {
    emit MouseReleased(ToCanvas(Event->position().toPoint()), Event->button(), Event->modifiers());
}

void TCanvasView::mouseDoubleClickEvent(QMouseEvent* Event) {
    emit MouseDoubleClicked(ToCanvas(Event->position().toPoint()), Event->button());
}

// The wheel scrolls vertically by half its delta.
void TCanvasView::wheelEvent(QWheelEvent* Event) {
    // One standard wheel notch is 120, which scrolls 60 pixels. Turning the wheel down gives a
    // negative delta, so the value grows. The bar clamps the result to its range.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - Event->angleDelta().y() / 2);
    Event->accept();
}

bool TCanvasView::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::Leave) emit MouseLeft();
    return QAbstractScrollArea::viewportEvent(Event);
}

void TCanvasView::keyPressEvent(QKeyEvent* Event) {
    // Escape is used up here. Other keys go to the base class, which scrolls on the arrow and page
    // keys.
    if (Event->key() == Qt::Key_Escape) {
        emit EscapePressed();
        return;
    }
    QAbstractScrollArea::keyPressEvent(Event);
}

// paintEvent reads the scroll values on every paint, so the whole viewport is repainted instead of
// its pixels being shifted.
void TCanvasView::scrollContentsBy(int, int) {
    viewport()->update();
}

} // namespace vrln::app
