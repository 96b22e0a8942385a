// Screen-resolution helpers: sizes given at 96 dots per inch scaled to the screen, and the choice of
// a larger picture list on high-resolution screens.
#pragma once

#include <QObject>
#include <QString>

namespace vrln::app {

// The dots per inch the helpers use: the primary screen's logical DPI, unless a test set one.
double PixelsPerInch();
// Makes the helpers use Dpi instead of the screen's; 0 goes back to the screen.
void SetPixelsPerInchForTesting(double Dpi);

// PixelsPerInch / 96.
double ScreenScale();
// n x PixelsPerInch / 96, rounded half to even.
int ScaleForDPI(int n);
bool IsHighDPI();

// A named list of square pictures ("ActionImages16": pictures of 16 pixels). SourceDPI tells the
// resolution its pictures were drawn for, 96 unless a larger list was chosen for a finer screen.
class TImageList : public QObject {
    Q_OBJECT
  public:
    TImageList(const QString& Name, QObject* Owner);
    int ImageSize() const;
    int SourceDPI = 96;
};

// The list to use instead of List on this screen: at 150 % and more "…16" becomes "…24" and "…32"
// becomes "…48"; at 200 % and more "…16" becomes "…32" and "…32" becomes "…64". The larger list is
// looked up among List's owner's children, then among DataModule's; List itself when none exists.
TImageList* ImageListForDPI(TImageList* List, QObject* DataModule);

} // namespace vrln::app
