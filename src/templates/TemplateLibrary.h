// The template library on disk: category folders under "templates" beside the program holding
// project files (.vrlp) and styled-box templates (.cbc), the ids that name a template in the
// gallery page and the thumbnail cache, the cache itself, and the click messages of the page.
#pragma once

#include "render/Bitmap32.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

// One category of the library and, per template, what the galleries know of it. Every vector has
// the length of List; index j of each belongs to List[j].
struct TLabeledTemplateList {
    std::string Title;                   // the category folder's name
    std::vector<std::string> List;       // full paths of the category's templates, sorted
    std::vector<TBitmap32> Preview;      // the thumbnail; 0 x 0 until rendered
    std::vector<TBitmap32> PreviewHot;   // the thumbnail shown while the tile is hot
    std::vector<TRect> PreviewPos;       // the tile in the image view's bitmap; empty while not shown
    std::vector<bool> IsCSS;             // a styled-box template or project: the badge is shown
    std::vector<bool> IsLoaded;          // the thumbnail has been rendered
    std::vector<int32_t> FailedAttempts; // renders that failed; the loader gives up after a few
};
using TLabeledTemplateLists = std::vector<TLabeledTemplateList>;

// The category whose folder is named exactly this comes first in every gallery.
inline constexpr char EmptyCategoryTitle[] = "Empty";

// Reads the library under TemplatesFolder: every sub-folder whose name does not begin with "."
// is a category (sorted without regard to case, "Empty" moved to the front), holding every
// regular file directly inside it that ends in ".cbc", or ".vrlp" unless CSSOnly (any case),
// sorted by name without regard to case. A category without templates stays in the list. A
// missing folder gives no categories.
TLabeledTemplateLists ReadTemplateLibrary(const std::filesystem::path& TemplatesFolder, bool CSSOnly);

// The categories listed beside the styled-box gallery: those holding at least one ".cbc" file, in
// the library's order.
std::vector<std::string> StyledBoxCategories(const std::filesystem::path& TemplatesFolder);

// The template's full path with every ":", " ", ".", "\" and "/" replaced by "_": its element id
// in the gallery page and the stem of its cache file.
std::string TemplateId(std::string_view Path);

bool IsProjectTemplate(const std::filesystem::path& Path);   // ".vrlp", any case
bool IsStyledBoxTemplate(const std::filesystem::path& Path); // ".cbc", any case

// The thumbnail cache of one screen resolution: Root / "<dpi>" / "<TemplateId>-<size>-<mtime>.png".
// The template's size and modification time are part of the name, so a template that changed gets
// a new thumbnail instead of keeping the old one.
class TThumbnailCache {
  public:
    TThumbnailCache(std::filesystem::path Root, int32_t Dpi) : FRoot(std::move(Root)), FDpi(Dpi) {}

    // The cache file for the template as it is now; empty when the template cannot be examined.
    std::filesystem::path FileFor(const std::string& TemplatePath) const;
    // The cached thumbnail, when there is a readable one.
    std::optional<TBitmap32> Read(const std::string& TemplatePath) const;
    // Stores a thumbnail, replacing what older versions of the template left. Failures are
    // reported as false: the cache only spares work.
    bool Write(const std::string& TemplatePath, const TBitmap32& Thumbnail) const;

  private:
    std::filesystem::path FRoot;
    int32_t FDpi;
};

// The width and height a PNG file's header gives (the low 16 bits of each, as the page needs
// them); 0 x 0 when the file cannot be read or is no PNG.
TPoint ReadPngSize(const std::filesystem::path& FileName);

// "click:<g>:<t>" from the gallery page, g and t non-negative decimal numbers: the category and
// template index. Anything else gives nothing.
struct TTemplateClick {
    int32_t Category = 0, Template = 0;
};
std::optional<TTemplateClick> ParseTemplateClick(std::string_view Message);

} // namespace vrln
