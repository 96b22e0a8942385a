// Fakes of the window-side interfaces the engine talks to: they record what the engine asked for.
#pragma once

#include "engine/EngineInterfaces.h"

#include <string>
#include <vector>

namespace vrln::test {

// Setters only store their argument in the matching public field, so a test reads back the last
// offset, cursor and hint the engine set; the viewport is 640 x 480 until a test changes it.
class FakeImageView : public IImageView {
  public:
    TPoint Viewport{640, 480};
    TPoint ScrollOffset{};
    TViewCursor Cursor = vcDefault;
    std::string Hint;

    TPoint GetViewportSize() const override { return Viewport; }
    TPoint GetScrollOffset() const override { return ScrollOffset; }
    void SetScrollOffset(TPoint Offset) override { ScrollOffset = Offset; }
    void SetCursor(TViewCursor C) override { Cursor = C; }
    void SetHint(const std::string& H) override { Hint = H; }
};

class FakePreviewBrowser : public IPreviewBrowser {
  public:
    bool MainFrame = true;
    std::vector<std::string> LoadedURLs;
    std::vector<std::string> Scripts;

    void LoadURL(const std::string& URL) override { LoadedURLs.push_back(URL); }
    // A script is kept only while MainFrame is true, the same flag HasMainFrame reports.
    void ExecuteScript(const std::string& Script) override {
        if (MainFrame) Scripts.push_back(Script);
    }
    bool HasMainFrame() const override { return MainFrame; }
};

class FakeBadgeImage : public IBadgeImage {
  public:
    TBitmap32 Badge{16, 16};
    // Returns a reference to the fake's own 16 x 16 bitmap.
    const TBitmap32& GetBadgeBitmap() const override { return Badge; }
};

} // namespace vrln::test
