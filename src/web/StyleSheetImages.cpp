// The small images the appended style rules refer to: button arrow cells, item arrow cells and
// button icons, written beside the style sheet and listed in GeneratedFiles.
#include "web/StyleSheetPass.h"

#include "images/ImageFiles.h"
#include "render/DrawingAids.h"

namespace vrln {

namespace {

// The drawn button arrow in a 7 x 7 transparent bitmap: pointing down in a horizontal menu, towards
// the side the submenu opens in a vertical one (the same strokes the button images use).
TBitmap32 DefaultButtonArrow(const TMenuEditor& ME, TColor Color) {
    TBitmap32 b(7, 7);
    b.Clear(0);
    const TColor32 c = Color32FromColor(Color) | 0xFF000000u;
    for (int32_t k = 0; k < 4; ++k) {
        if (!ME.Vertical)
            b.HorzLine(k, 1 + k, 7 - k, c);
        else if (ME.MenuAlign() == bmaLeft)
            b.VertLine(3 + k, k, 7 - k, c);
        else
            b.VertLine(3 + k, 3 - k, 4 + k, c);
    }
    return b;
}

// A transparent cell PaddingRight wider than the arrow, the arrow copied to its top-left corner.
TBitmap32 ArrowCell(const TBitmap32& Arrow, int32_t PaddingRight) {
    TBitmap32 cell;
    cell.SetSizeClamped(int64_t(Arrow.Width()) + std::max(PaddingRight, 0), Arrow.Height());
    cell.Clear(0);
    Arrow.DrawTo(cell, 0, 0, TDrawSettings{});
    return cell;
}

std::string Save(TMenuEditor& ME, const TStyleSheetInputs& In, const std::string& Name, const TBitmap32& B) {
    const std::filesystem::path path = std::filesystem::path(In.OutputFolder) / Name;
    SavePngFile(path, B);
    ME.GeneratedFiles.push_back(path.string());
    return Name;
}

TStateImageNames SaveCells(TMenuEditor& ME, const TStyleSheetInputs& In, const std::string& Base,
                           const TBitmap32& Normal, const TBitmap32& Hot) {
    TStateImageNames names;
    names.Normal = Save(ME, In, Base + ".png", Normal);
    if (!BitmapsEqual(&Normal, &Hot)) names.Hot = Save(ME, In, Base + "2.png", Hot);
    return names;
}

bool IsEmpty(const TBitmap32& B) {
    return B.Width() < 1 || B.Height() < 1;
}

} // namespace

TStateImageNames WriteButtonArrowImages(TMenuEditor& ME, const TStyleSheetInputs& In, int32_t K,
                                        TColor NormalColor, TColor HotColor) {
    if (!ME.UseButArrow) return {};
    bool anySubmenu = false;
    for (int32_t i = 0; i < ME.ButtonCount(); ++i)
        anySubmenu = anySubmenu || ME.ButtonHasSubmenu(i);
    if (!anySubmenu) return {};
    const TBitmap32 normal = ME.ButArrowB ? *ME.ButArrowB : DefaultButtonArrow(ME, NormalColor);
    const TBitmap32 hot = ME.ButArrowB ? *ME.ButArrowB : DefaultButtonArrow(ME, HotColor);
    if (IsEmpty(normal)) return {};
    const int32_t padding = ME.ButtonElement->PaddingRight();
    const std::string base = "vlab_" + In.ShortName + (K > 0 ? std::to_string(K) : "") + "_d";
    return SaveCells(ME, In, base, ArrowCell(normal, padding), ArrowCell(hot, padding));
}

TStateImageNames WriteItemArrowImages(TMenuEditor& ME, const TStyleSheetInputs& In, int32_t& CellWidth) {
    CellWidth = 0;
    if (!ME.UseSubArrow) return {};
    const size_t size = ME.ItemFont.Size <= 12 ? 0 : ME.ItemFont.Size > 22 ? 2 : 1;
    const TBitmap32& normal = ME.ArrowB ? *ME.ArrowB : ME.DefaultSubmenuArrowB[size];
    const TBitmap32& hot = ME.ArrowB ? *ME.ArrowB : ME.DefaultSubmenuArrowBHot[size];
    // Without any arrow image (the default arrows not installed) there is nothing to show.
    if (IsEmpty(normal)) return {};
    const int32_t padding = ME.UseCSS ? ME.MenuItemElement->PaddingRight() : ME.SubmenuItemPadding;
    const TBitmap32 normalCell = ArrowCell(normal, padding);
    CellWidth = normalCell.Width();
    return SaveCells(ME, In, "vlab_" + In.ShortName + "_c", normalCell, ArrowCell(hot, padding));
}

std::string WriteButtonIconImage(TMenuEditor& ME, const TStyleSheetInputs& In, int32_t i) {
    if (!ME.IsButtonIndexValid(i) || !ME.Buttons[size_t(i)].Img) return {};
    const TBitmap32& icon = *ME.Buttons[size_t(i)].Img;
    if (IsEmpty(icon)) return {};
    TBitmap32 b(icon.Width(), icon.Height());
    b.Clear(0);
    icon.DrawTo(b, 0, 0, TDrawSettings{dmBlend, cmMerge, 255, {}});
    return Save(ME, In, "vlab_" + In.ShortName + "_ico_" + std::to_string(i) + ".png", b);
}

} // namespace vrln
