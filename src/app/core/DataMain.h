// TDataMain: the settings module created before the main window. It holds the product data (the
// web addresses the program opens), the support folder, the interface language and the
// translatable messages code shows.
#pragma once

#include "app/core/Languages.h"

#include <QObject>
#include <QString>

#include <filesystem>

namespace vrln::app {

// The web addresses of the product; product.dat may override each.
struct TProductData {
    QString strURLGeneral = "https://voralune.halvmark.com/";
    QString strURLSupport = "https://voralune.halvmark.com/support/";
    QString strURLForum = "https://voralune.halvmark.com/forum/";
    QString strURLHelp = "https://voralune.halvmark.com/manual/";
    // "Check Website for Errors": the W3C Markup Validation Service.
    QString strURLCheckSite = "https://validator.w3.org/";
    // The picture browser's licence text: the terms of the clipart that comes with the program.
    QString strURLClipartLicense = "https://voralune.halvmark.com/clipart-license/";
};

// Reads section "URL" of a product data file into Data; missing keys, and a missing or unreadable
// file, keep the addresses already there.
void ReadProductData(const std::filesystem::path& FileName, TProductData& Data);

// The messages code shows, in the current language.
struct TMessages {
    QString strSaveChanges, strSelectExistingWebPage, strNoSuchWebPageFile, strCouldNotLoadWebPage,
        strSelectNewWebPage, strSpecifySubfolder, strInvalidSymbols, strSelectFileFolder, strUntitled,
        strNoAnimationFormat, strFinish, strNext;
};

class TDataMain : public QObject {
    Q_OBJECT
  public:
    // Reads the product data beside the program and the saved interface language, switches to it
    // (English when it cannot) and fills the messages. SupportFolder is where the support files are.
    TDataMain(std::filesystem::path SupportFolder, QObject* Parent = nullptr);
    ~TDataMain() override;

    // Refreshes every message from the current language.
    void UpdateStrings();

    const std::filesystem::path& SupportFolder() const { return FSupportFolder; }
    // The pixel size of the command pictures for a list drawn at Base pixels: a larger list on a
    // screen of 150 % or more (ImageListForDPI), Base elsewhere.
    int ActionIconSize(int Base);
    TLanguages& Languages() { return FLanguages; }
    TProductData Product;
    TMessages Messages;

  private:
    std::filesystem::path FSupportFolder;
    TLanguages FLanguages;
};

// The one settings module of the running program (set while it exists).
TDataMain* DataMain();

} // namespace vrln::app
