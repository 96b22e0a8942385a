// Screen-resolution helpers.
#include "app/core/DpiUtils.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vrln::app {

namespace {

// Any positive value set by SetPixelsPerInchForTesting replaces the screen's value; 0 or a
// negative value leaves the screen in force.
double TestDpi = 0;

// Half-to-even rounding of a non-negative or negative real.
int RoundHalfEven(double v) {
    // std::nearbyint follows the current floating-point rounding mode, which by default rounds a
    // tie to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

double PixelsPerInch() {
    if (TestDpi > 0) return TestDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the helpers act as if the screen were 96 dots per inch, so every
    // scale is 1.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

void SetPixelsPerInchForTesting(double Dpi) {
    TestDpi = Dpi;
}

double ScreenScale() {
    return PixelsPerInch() / 96.0;
}

int ScaleForDPI(int n) {
    // For example, 16 at 144 dpi gives 16 × 144 / 96 = 24, and at 120 dpi gives 20.
    return RoundHalfEven(n * PixelsPerInch() / 96.0);
}

bool IsHighDPI() {
    return PixelsPerInch() > 96.0;
}

TImageList::TImageList(const QString& Name, QObject* Owner) : QObject(Owner) {
    setObjectName(Name);
}

int TImageList::ImageSize() const {
    // "ActionImages16" gives 16; a name that does not end in two digits gives 0.
    return objectName().right(2).toInt();
}

TImageList* ImageListForDPI(TImageList* List, QObject* DataModule) {
    if (!List) return nullptr;
    // For example, 144 dpi gives 150 %, 192 dpi gives 200 %, and 120 dpi gives 125 %, which keeps
    // List unchanged.
    const int percent = RoundHalfEven(PixelsPerInch() * 100.0 / 96.0);
    const QString name = List->objectName();
    const QString stem = name.left(name.size() - 2), size = name.right(2);
    QString larger;
    int sourceDpi = 0;
    if (percent >= 200) {
        larger = size == "16" ? "32" : size == "32" ? "64" : size;
        sourceDpi = 192;
    } else if (percent >= 150) {
        larger = size == "16" ? "24" : size == "32" ? "48" : size;
        sourceDpi = 144;
    } else {
        return List;
    }
    // A size other than 16 or 32 keeps its own name, so List itself is returned and its SourceDPI
    // is left as it was.
    if (stem + larger == name) return List;
    TImageList* found = nullptr;
    if (QObject* owner = List->parent())
        found = owner->findChild<TImageList*>(stem + larger, Qt::FindDirectChildrenOnly);
    if (!found && DataModule)
        found = DataModule->findChild<TImageList*>(stem + larger, Qt::FindDirectChildrenOnly);
    if (!found) return List;
    // The chosen list is marked with the resolution its pictures were drawn for, for example 144
    // at 150 %.
    found->SourceDPI = sourceDpi;
    return found;
}

} // namespace vrln::app
