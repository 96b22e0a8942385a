// TfmClipartBrowser, "Picture Browser": chooses a picture file for a button or submenu item icon
// from the clipart categories that come with the program and the folders pictures were taken from
// in this run, or from any file ("Open From File"). Thumbnails larger than their cell are cut to
// their top-left part; the file chosen is read at its full size by the caller.
#pragma once

#include "pictures/ClipartFolders.h"
#include "pictures/ClipartThumbnails.h"

#include <QDialog>
#include <QString>

#include <filesystem>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;
class QToolButton;

namespace vrln::app {

class IPrompts;
class TfmIconPicker;
class TThumbnailGrid;

class TfmClipartBrowser : public QDialog {
    Q_OBJECT
  public:
    // State holds what the browser remembers for the rest of the run; LastClipboardPath is the main
    // window's folder of pictures last taken, updated by "Open From File". LicenseUrl is the page
    // the licence text opens.
    TfmClipartBrowser(QWidget* Parent, IPrompts& Prompts, TClipartRunState& State, QString& LastClipboardPath,
                      const std::filesystem::path& SupportFolder, QString LicenseUrl);
    ~TfmClipartBrowser() override;

    std::filesystem::path HomeDir;
    std::vector<std::filesystem::path> VisibleDirs;
    int IconSize = 32;
    int IconMargin = 16;
    QString SelectedFile; // the result
    int SelectedIconIndex = -1;

    // The same as the user's clicks, for the window tests and the benchmark.
    void SelectCategory(int Index);
    void SelectIcon(int Index);
    void PressSizeButton(int Size);
    void OpenFromFile();
    TClipartThumbnails& Thumbnails() { return FThumbs; }
    const std::vector<std::filesystem::path>& VisibleFiles() const { return FThumbs.Files(); }

    QListWidget* lstCategories;
    TThumbnailGrid* dgIcons;
    QScrollArea* scrIcons;
    QToolButton *btnSmall, *btnMedium, *btnLarge, *btnOpenFromFile;
    QLabel *lbDesignedBy, *lbAuthor, *lbWebsite, *lbLicense;

  protected:
    // The grid's columns follow the width of the scroll area's viewport.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    void BuildCategories();
    void RebuildThumbnails();
    void LayoutGrid();
    TBitmap32 LoadPicture(const std::filesystem::path& File, int32_t Size);

    IPrompts& FPrompts;
    TClipartRunState& FState;
    QString& FLastClipboardPath;
    QString FLicenseUrl;
    std::vector<TClipartCategory> FCategories;
    std::unique_ptr<TfmIconPicker> FIconPicker; // unseen: the thumbnails of icon files
    TClipartThumbnails FThumbs;
};

} // namespace vrln::app
