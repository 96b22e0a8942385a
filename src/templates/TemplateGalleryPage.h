// The gallery page: every template of the library as a tile of a web page shown in the "New" page's
// browser, and the scripts that put rendered thumbnails into it. A click on a tile writes
// "click:<category>:<template>" to the page's console.
#pragma once

#include "templates/TemplateLibrary.h"

#include <filesystem>
#include <functional>
#include <string>

namespace vrln {

// A category's title as the page shows it, from its folder's name (the interface's language).
using TCategoryTitle = std::function<std::string(const std::string& FolderName)>;

// The whole page (UTF-8). SupportFolder holds data/hourglass.png and data/css.png; the badge is
// sized for the screen scale so that it keeps its size in screen pixels. Without Title the
// categories are titled by their folders' names.
std::string BuildGalleryPage(const TLabeledTemplateLists& Templates,
                             const std::filesystem::path& SupportFolder, double ScreenScale,
                             const TCategoryTitle& Title = {});

// The script that shows a thumbnail file in template Template of category Category: the tile
// gets the picture (and, past the first category, the "loaded" placement and, off 96 dpi, the
// picture's size in page pixels) and, for styled-box templates, the badge. Failures in the page
// are swallowed.
std::string PublishThumbnailScript(const TLabeledTemplateLists& Templates, size_t Category, size_t Template,
                                   const std::filesystem::path& ThumbnailFile, double ScreenScale);

} // namespace vrln
