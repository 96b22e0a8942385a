// TfmIconPicker, "Icon Picker": chooses one image of an icon file (.ico). Shown as a dialog when an
// icon file is chosen as a button or item icon; the picture browser uses it unseen for the
// thumbnails of icon files (LoadIconImage, SelectBestSizeFit, Accept, then TakeSelectedImg).
#pragma once

#include "images/IconFile.h"

#include <QDialog>

#include <filesystem>
#include <memory>
#include <vector>

class QListWidget;

namespace vrln::app {

class TfmIconPicker : public QDialog {
    Q_OBJECT
  public:
    explicit TfmIconPicker(QWidget* Parent);
    ~TfmIconPicker() override;

    // Reads the file and fills the list (deepest images first, smaller first) with the smallest
    // 32-bit image selected. Throws the reader's error (EIconError, EFileError); the picker is then
    // left empty.
    void LoadIconImage(const std::filesystem::path& FileName);
    // Selects the row whose image fits IconSize x IconSize best.
    void SelectBestSizeFit(int IconSize);
    // OK: SelectedImg becomes the selected row's image with its transparency; the dialog closes.
    void accept() override;
    // The result of OK; the caller takes it (null when no row was selected).
    std::unique_ptr<TBitmap32> TakeSelectedImg() { return std::move(SelectedImg); }

    std::unique_ptr<TIconFile> KIcon;
    int DrawGridSelRow = -1;
    std::vector<int32_t> IconOrder; // for each row, the index of its image in the file
    std::unique_ptr<TBitmap32> SelectedImg;
    QListWidget* lstIcons;

  protected:
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

  private:
    void SelectRow(int Row);
    // Each row as wide as the list, as high as its picture and the size text below it.
    void SizeRows();
};

} // namespace vrln::app
