// TCanvasView: a scrollable view that shows an engine's canvas. It owns the canvas bitmap the engine
// draws into and paints it straight from the bitmap's pixels (the raster's word layout is Qt's
// ARGB32), then an optional extra paint stage on top. It is the engine's image view.
#pragma once

#include "engine/EngineInterfaces.h"
#include "render/Bitmap32.h"

#include <QAbstractScrollArea>

#include <functional>

namespace vrln::app {

class TCanvasView : public QAbstractScrollArea, public IImageView {
    Q_OBJECT
  public:
    explicit TCanvasView(QWidget* Parent = nullptr);

    // The canvas the engine draws into (its AreaB).
    TBitmap32 Bitmap{1, 1};
    // Painted over the canvas, in canvas coordinates.
    std::function<void(QPainter&)> PaintStage;
    // Shown as the tooltip while the engine asks for none.
    QString DefaultHint;

    // Repaints and fits the scroll ranges to the canvas; the engine's OnDraw calls this.
    void Invalidate();
    // View point → canvas point.
    QPoint ToCanvas(QPoint ViewPoint) const;

    // IImageView.
    TPoint GetViewportSize() const override;
    TPoint GetScrollOffset() const override;
    void SetScrollOffset(TPoint Offset) override;
    void SetCursor(TViewCursor Cursor) override;
    void SetHint(const std::string& Hint) override;

  signals:
    // Canvas coordinates.
    void MouseMoved(QPoint P, Qt::KeyboardModifiers Modifiers);
    void MousePressed(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void MouseReleased(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void MouseDoubleClicked(QPoint P, Qt::MouseButton Button);
    void MouseLeft();
    void ViewResized();
    void EscapePressed();

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void UpdateScrollRanges();
};

} // namespace vrln::app
