// Thumbnails of templates: a private editor engine opens the template and draws it, and the picture
// is cut to the size of a gallery tile. A picture beside the template ("<template>.png") or a
// cached thumbnail spares the drawing.
#pragma once

#include "render/Bitmap32.h"
#include "templates/TemplateLibrary.h"

#include <array>
#include <string>

namespace vrln {

// Everything a thumbnail is drawn with.
struct TThumbnailSettings {
    double ScreenScale = 1.0;
    const std::array<TBitmap32, 3>* DefaultSubmenuArrows = nullptr; // the engine's item arrows
    const TThumbnailCache* Cache = nullptr;                         // none: nothing is read
};

struct TTemplateThumbnail {
    TBitmap32 Preview, PreviewHot;
    bool UsingCSS = false;     // the template is a styled-box template or project
    bool RenderedHere = false; // drawn now, not read from a picture or the cache
};

// Background of every thumbnail and tile.
inline constexpr TColor32 TemplateTileColor = 0xFFF7FAFD;

// The largest thumbnail at a screen scale: a tile less its margins and frame, 278 x 178 at 96 dpi.
TPoint ThumbnailSize(double ScreenScale);

// A project template with the submenu of its first button that has one open. Throws when the
// project cannot be opened.
TTemplateThumbnail RenderProjectThumbnail(const std::string& Path, const TThumbnailSettings& Settings);

// A styled-box template as the sample project made from it, with every submenu open.
TTemplateThumbnail RenderCSSThumbnail(const std::string& Path, const TThumbnailSettings& Settings);

} // namespace vrln
