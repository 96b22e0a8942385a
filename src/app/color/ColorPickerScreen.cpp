// The screen pick of the colour picker.
#include "app/color/ColorPickerScreen.h"

#include "app/color/ColorPickerWidgets.h"
#include "app/color/ColorSwatch.h"
#include "app/core/QtConversions.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace vrln::app {

// Decides by the Qt platform plugin's name: any name starting with "wayland", plus "offscreen" and
// "minimal", answers false; every other platform answers true.
bool CanPickFromScreen() {
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith("wayland") && platform != "offscreen" && platform != "minimal";
}

TfmColorPickerScreen::TfmColorPickerScreen(QWidget* Parent, QImage Screen)
    : QDialog(Parent, Qt::FramelessWindowHint | Qt::Dialog), FScreen(std::move(Screen)) {
    setWindowTitle(tr("Color Picker"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // With a null copy the window keeps its default size and paints nothing.
    if (!FScreen.isNull()) resize(FScreen.size());
    // The follower is 41 x 41 with the 25 x 25 swatch at (8, 8), leaving an 8-pixel filled border.
    // It ignores the mouse so presses fall through to this window, and it stays hidden until the
    // first move.
    FFollower = new QWidget(this);
    FFollower->setFixedSize(41, 41);
    FFollower->setAutoFillBackground(true);
    FFollower->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSwatch = new TColorSwatch(FFollower, QSize(25, 25));
    FSwatch->move(8, 8);
    // The swatch only shows the colour under the cursor; the pick is the window's click.
    FSwatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSwatch->setFocusPolicy(Qt::NoFocus);
    FFollower->hide();
}

QImage TfmColorPickerScreen::GrabDesktop() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !CanPickFromScreen()) return {};
    // grabWindow(0) captures the whole primary screen. A null image comes back when there is no
    // primary screen or picking is not allowed.
    return screen->grabWindow(0).toImage();
}

TColor TfmColorPickerScreen::ColorAt(QPoint Pos) const {
    // Points outside the copy give clNone, so mousePressEvent ignores a press there and the window
    // stays open.
    if (!FScreen.valid(Pos)) return clNone;
    return FromQColor(QColor(FScreen.pixel(Pos)));
}

void TfmColorPickerScreen::TrackPointer(QPoint Pos) {
    FSwatch->SetColor(ColorAt(Pos));
    // The (5, 5) offset keeps the panel off the pointer's hotspot, so it never covers the pixel
    // being read.
    FFollower->move(Pos + QPoint(5, 5));
    FFollower->show();
}

void TfmColorPickerScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, FScreen);
}

void TfmColorPickerScreen::mouseMoveEvent(QMouseEvent* Event) {
    TrackPointer(Event->position().toPoint());
}

// Any mouse button picks. accept() ends exec() with SelectedColor already set.
void TfmColorPickerScreen::mousePressEvent(QMouseEvent* Event) {
    const TColor c = ColorAt(Event->position().toPoint());
    if (c == clNone) return;
    SelectedColor = c;
    accept();
}

} // namespace vrln::app
