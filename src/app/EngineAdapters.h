// The window's side of the engine's small interfaces: the system clipboard and the badge picture.
#pragma once

#include "engine/EngineInterfaces.h"

#include <QMetaObject>

#include <filesystem>

namespace vrln::app {

// The clipboard's text is kept from its last change, so that asking whether something can be pasted
// (at every refresh of the commands) never waits on the system clipboard.
class TQtClipboard : public IClipboardText {
  public:
    TQtClipboard();
    ~TQtClipboard() override;
    std::string GetText() const override { return FText; }
    void SetText(const std::string& Text) override;

  private:
    std::string FText;
    QMetaObject::Connection FWatch;
};

// The styled-box badge read from a PNG file; empty when the file is missing or unreadable.
class TBadgeImage : public IBadgeImage {
  public:
    explicit TBadgeImage(const std::filesystem::path& FileName);
    bool IsEmpty() const { return FBitmap.Empty(); }
    const TBitmap32& GetBadgeBitmap() const override { return FBitmap; }

  private:
    TBitmap32 FBitmap;
};

} // namespace vrln::app
