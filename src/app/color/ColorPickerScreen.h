// TfmColorPickerScreen: "Color Picker", the screen pick. A borderless full-screen window shows a
// copy of the desktop; a small panel beside the pointer shows the colour under it; a click chooses
// that pixel, Escape cancels.
#pragma once

#include "render/Color.h"

#include <QDialog>
#include <QImage>

namespace vrln::app {

class TColorSwatch;

// Whether this platform lets a program read the screen's pixels: not under Wayland, where a
// program cannot read the screen, nor on platforms without one.
bool CanPickFromScreen();

class TfmColorPickerScreen : public QDialog {
    Q_OBJECT
  public:
    // Screen is the copy of the desktop to pick from.
    TfmColorPickerScreen(QWidget* Parent, QImage Screen);

    TColor SelectedColor = clNone;
    // The colour of the copy at Pos (clNone outside it).
    TColor ColorAt(QPoint Pos) const;
    // Moves the follower panel to the pointer at Pos and shows its colour.
    void TrackPointer(QPoint Pos);
    QWidget* Follower() const { return FFollower; }

    // The whole desktop now, or a null image when the platform does not allow reading it.
    static QImage GrabDesktop();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

  private:
    QImage FScreen;
    QWidget* FFollower;
    TColorSwatch* FSwatch;
};

} // namespace vrln::app
