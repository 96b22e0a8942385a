// The live preview's pages: the menu exported for editing into the preview folder ("test<n>.htm"
// with its support folder "test<n>"), loaded into the preview browser or swapped into the loaded
// page in place, and the caption updates the loaded page takes without reloading.
#pragma once

#include "engine/EngineInterfaces.h"

#include <filesystem>
#include <functional>
#include <string>

namespace vrln {

class TMenuEditor;

// The short name of the menu in preview pages: its ids, script and style sheet names.
inline constexpr char PreviewShortName[] = "test";

class TPreviewPages final : public IPreviewPages {
  public:
    // SupportFolder holds script.js, editscript.js and the other files an export reads.
    explicit TPreviewPages(std::filesystem::path SupportFolder);

    // Told the reason when a page cannot be written; the redraw goes on without the new page. Without
    // it the error reaches the caller of the redraw.
    std::function<void(const std::string& Reason)> OnError;

    // Writes the next page and loads it into the engine's preview browser.
    void DrawToChromium(TMenuEditor& ME) override;
    // Writes the next page without loading it and puts its menu and style sheet into the loaded
    // page in place.
    void SendNewMenuCodeToChrome(TMenuEditor& ME);

  private:
    std::filesystem::path FSupportFolder;
    // Exports regeneration ME.TmpCnt into ME.TempDir (created on first use), tells the engine's
    // temporary-file events about the new page and the one it replaces, and returns the menu's
    // fragment.
    std::string RegeneratePage(TMenuEditor& ME);
    void Report(const std::exception& Error);
};

// The captions, paddings and sizes of every button, for the page's sendButtons.
void SendButtonTextsToChrome(TMenuEditor& ME);
// The captions and hints of the selected items, for the page's sendMenuItems.
void SendSelectedSubmenuItemTextsToChrome(TMenuEditor& ME);

// The width the page gives the row of buttons: the row's width, or -1 for a styled-box menu as wide
// as the page.
int32_t GetPreviewRowWidth(const TMenuEditor& ME);

} // namespace vrln
