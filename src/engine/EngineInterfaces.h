// The small interfaces through which the engine meets the window: the image view that shows the
// canvas, the preview browser and the badge image. The window implements them; tests use fakes.
#pragma once

#include "base/Geometry.h"
#include "render/Bitmap32.h"

#include <string>

namespace vrln {

class TMenuEditor;

// Mouse pointer shapes the engine asks the view for.
enum TViewCursor { vcDefault, vcHandPoint, vcSizeWE, vcSizeNS, vcSizeNWSE };

// The scrollable view control that shows the engine's canvas.
class IImageView {
  public:
    virtual ~IImageView() = default;
    // Size of the visible area in pixels.
    virtual TPoint GetViewportSize() const = 0;
    // Canvas coordinates of the view's top-left corner.
    virtual TPoint GetScrollOffset() const = 0;
    virtual void SetScrollOffset(TPoint Offset) = 0;
    virtual void SetCursor(TViewCursor Cursor) = 0;
    // Tooltip text; empty hides the hint.
    virtual void SetHint(const std::string& Hint) = 0;
};

// The embedded browser that shows the live preview.
class IPreviewBrowser {
  public:
    virtual ~IPreviewBrowser() = default;
    virtual void LoadURL(const std::string& URL) = 0;
    // Runs a script in the main frame; does nothing when there is none.
    virtual void ExecuteScript(const std::string& Script) = 0;
    virtual bool HasMainFrame() const = 0;
};

// Writes the live preview's page, the exported menu, and loads it into the preview browser. The web
// output implements it; the engine asks for it at the start of each full redraw.
class IPreviewPages {
  public:
    virtual ~IPreviewPages() = default;
    virtual void DrawToChromium(TMenuEditor& ME) = 0;
};

// The system's text clipboard.
class IClipboardText {
  public:
    virtual ~IClipboardText() = default;
    // The clipboard's text; empty when it holds none or cannot be read.
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& Text) = 0;
};

// The small badge drawn in the canvas corner in styled-box mode.
class IBadgeImage {
  public:
    virtual ~IBadgeImage() = default;
    virtual const TBitmap32& GetBadgeBitmap() const = 0;
};

} // namespace vrln
