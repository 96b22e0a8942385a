// TIconFileBox: the icon controls of the button and item pages: a file name box with "Select" and
// "Clear Image". "Select" opens the picture browser when BrowsePictures is set, else a file dialog.
// A picture read from the chosen file goes to OnChosen (an icon file first shows the icon picker);
// an unreadable file is refused with the reason and changes nothing. The project keeps icons, not
// their files: the box remembers the picture it read last and shows that file's name whenever the
// page shows that picture.
#pragma once

#include "render/Bitmap32.h"

#include <QObject>

#include <functional>
#include <optional>

class QGridLayout;
class QWidget;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vrln::app {

class IPrompts;

class TIconFileBox : public QObject {
    Q_OBJECT
  public:
    // Adds its controls to Grid from Row on (two rows, columns 1 to 3) and advances Row.
    TIconFileBox(IPrompts& Prompts, QWidget* Page, QGridLayout* Grid, int& Row, const char* Name);
    // Reads the picture; false with the reason shown when it cannot be read.
    bool LoadFile(const QString& FileName);
    // Shows the icon the page shows (none, or mixed, for null): the name of the file it was read
    // from when it is the picture read last, else nothing.
    void ShowIcon(const TBitmap32* Icon);
    // The picture whose file name the box shows; null when it shows none.
    const TBitmap32* ShownPicture() const;
    void Retranslate();

    QLineEdit* edIcon;
    QToolButton *btnSelect, *btnClear;
    std::function<void(const TBitmap32& Icon)> OnChosen;
    // The picture browser: the file chosen, empty when cancelled.
    std::function<QString()> BrowsePictures;
    // Where the file dialog starts while the box is empty: the remembered picture folder while it
    // exists (the dialog puts the chosen file's folder there), else DefaultFolder.
    QString* RememberedFolder = nullptr;
    QString DefaultFolder;
    std::function<void()> OnCleared;
    // True while the page is being filled: typed names are then not loaded.
    std::function<bool()> IsUpdating;

  private:
    IPrompts& FPrompts;
    QWidget* FPage;
    // The picture read last and its file.
    QString FReadFile;
    std::optional<TBitmap32> FReadPicture;
};

} // namespace vrln::app
