// The window's side of the engine's small interfaces: the system clipboard, the badge picture, and
// the template loaders' user-interface thread and image views.
#pragma once

#include "engine/EngineInterfaces.h"
#include "templates/TemplateLoader.h"

#include <QMetaObject>
#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>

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

// Runs the template loaders' steps on the user-interface thread, through the event queue of an
// object that lives there; steps still queued when it goes are dropped.
class TQtTemplateLoaderHost : public ITemplateLoaderHost {
  public:
    TQtTemplateLoaderHost() : FContext(std::make_unique<QObject>()) {}
    void PostToUserInterfaceThread(std::function<void()> Step) override;

  private:
    std::unique_ptr<QObject> FContext;
};

class TCanvasView;

// A canvas view as the image view a template loader paints its tiles into.
class TCanvasGalleryView : public ITemplateGalleryView {
  public:
    explicit TCanvasGalleryView(TCanvasView& View) : FView(View) {}
    TBitmap32& GalleryBitmap() override;
    int32_t GalleryViewportWidth() const override;
    void GalleryChanged() override;

  private:
    TCanvasView& FView;
};

} // namespace vrln::app
