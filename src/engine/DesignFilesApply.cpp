// Submenu designs (.cbs): applying one to an engine, the submenu design browser's preview engines
// and their placement; and applying a chosen submenu or button design to the project.
#include "engine/DesignFiles.h"

#include "base/FileIO.h"
#include "base/TextCodec.h"
#include "render/CssReader.h"

#include <algorithm>
#include <system_error>

namespace vrln {

namespace {

// A value that no line of a data file can hold: tells a missing key from an empty one.
constexpr std::string_view MissingValue = "\n";

// Thanks to the sentinel, a missing key leaves Field as it is. A key that is present but empty
// still goes to HexToColor32.
void ReadColorKey(const TCustomDataFile& Ini, std::string_view Key, TColor32& Field) {
    const std::string v = Ini.ReadString("Colors", Key, MissingValue);
    if (v != MissingValue) Field = HexToColor32(v);
}

// Unlike ReadColorKey, a missing key does not keep the field: it resets it to clNone.
void ReadSeparatorColor(const TCustomDataFile& Ini, std::string_view Key, TColor32& Field) {
    const std::string v = Ini.ReadString("Colors", Key, MissingValue);
    Field = v == MissingValue ? TColor32(clNone) : HexToColor32(v);
}

// Sets the font's colour and the matching text colour field when the key is present.
void ReadFontColor(const TCustomDataFile& Ini, std::string_view Key, TFont& Font, TColor32& TextCol) {
    // Looked up in the Fonts section, not Colors. One value sets both the text colour field and
    // the font's colour.
    const std::string v = Ini.ReadString("Fonts", Key, MissingValue);
    if (v == MissingValue) return;
    TextCol = HexToColor32(v);
    Font.Color = WinColor(TextCol);
}

// Previews start at (7, 7), and a 20-pixel gap separates them within a row and between rows.
constexpr int32_t SubmenuPreviewOrigin = 7;
constexpr int32_t SubmenuPreviewGap = 20;

std::unique_ptr<TBitmap32> TransparentPixelFace() {
    auto B = std::make_unique<TBitmap32>(1, 1);
    B->Clear(clTransparent32);
    return B;
}

// A preview engine: one invisible 1 x 1 button whose three-item submenu is always open.
std::unique_ptr<TMenuEditor> MakeSubmenuPreviewEngine(const TSubmenuDesignBrowserSettings& S) {
    // The engine starts with the project's background colour, one button with transparent 1 x 1
    // faces and edges of 1, and items "Submenu 1" to "Submenu 3" that carry the hint. An item that
    // AddButtonSubmenuItem does not return is skipped.
    auto E = std::make_unique<TMenuEditor>();
    E->BackgroundColor = S.BackgroundColor;
    const int32_t b = E->AddNewButton(TransparentPixelFace(), TransparentPixelFace(), TransparentPixelFace(),
                                      1, 1, 1, 1, "", 0, 0, 0, 0, 0, 0);
    TMenuEditorButton& B = E->Buttons[size_t(b)];
    B.FixedSize = true;
    B.FixedWidth = B.FixedHeight = 1;
    for (int k = 1; k <= 3; ++k)
        if (TMenuEditorSubmenuItem* item = E->AddButtonSubmenuItem(b, "Submenu " + std::to_string(k)))
            item->Hint = S.Hint;
    E->AllSubmenusAlwaysOpen = true;
    return E;
}

// Draws the engine at (x, y) onto a scratch canvas and answers its submenu's extent.
TPoint MeasureSubmenuPreview(TMenuEditor& E, int32_t x, int32_t y) {
    // The scratch bitmap is local, so AreaB has to be reset to nullptr before returning. Otherwise
    // the engine would keep a pointer to a destroyed bitmap.
    TBitmap32 scratch;
    E.AreaB = &scratch;
    // The engine may clear the whole scratch bitmap, since nothing else is drawn on it.
    E.PreventClearingAll = false;
    E.LeftPadding = x;
    E.TopPadding = y;
    E.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    const TPoint menu = E.GetMenuExtent();
    E.AreaB = nullptr;
    // The open submenu can reach beyond the menu's own extent, so each axis takes the larger of
    // the two.
    return TPoint{std::max(E.LastSubmenuRight, menu.X), std::max(E.LastSubmenuBottom, menu.Y)};
}

// Lengths and font sizes from a design file are clamped to what a submenu can sensibly show, so a
// hostile file cannot ask for item images beyond the bitmap limits.
constexpr int32_t MaxDesignLength = 256;
constexpr int32_t MaxDesignFontSize = 200;

int32_t ReadLength(const TCustomDataFile& Ini, const char* Section, const char* Key, int32_t Default) {
    // The clamp also covers the default. With the limit of 256, -5 becomes 0 and 1000 becomes 256.
    return std::clamp(Ini.ReadInteger(Section, Key, Default), 0, MaxDesignLength);
}

// Both calls are needed to remove every shadow of the box, since ClearShadow takes each flag value
// in turn.
void ClearBoxShadows(TCSSBlockStyle& Box) {
    Box.ClearShadow(false);
    Box.ClearShadow(true);
}

} // namespace

// Missing colour keys keep the engine's current colours, while fonts and sizes fall back to D. The
// sections read are Colors, Fonts, Sizes and Corners.
void ApplySubmenuDesignSettings(TMenuEditor& E, const TCustomDataFile& Ini, const TSubmenuDesignDefaults& D) {
    ReadColorKey(Ini, "MenuBorder", E.SubmenuBorderCol);
    ReadColorKey(Ini, "MenuBackground", E.SubmenuBGCol);
    ReadColorKey(Ini, "ItemBorder", E.SubmenuItemBorderCol);
    ReadColorKey(Ini, "ItemBackground", E.SubmenuItemBGCol);
    ReadColorKey(Ini, "ItemBorderHot", E.SubmenuItemBorderHotCol);
    ReadColorKey(Ini, "ItemBackgroundHot", E.SubmenuItemBGHotCol);
    ReadSeparatorColor(Ini, "SeparatorColor1", E.SubmenuSeparatorColor1);
    ReadSeparatorColor(Ini, "SeparatorColor2", E.SubmenuSeparatorColor2);
    // Only the exact value 1 turns the shadow on. A missing key reads as 0 and turns it off.
    E.SubmenuSeparatorHasShadow = Ini.ReadInteger("Colors", "SeparatorHasShadow", 0) == 1;

    // The raw name list is stored as it is. The font's Name gets the family that ResolveFontFamily
    // derives from the list.
    const std::string names = Ini.ReadString("Fonts", "Name", D.FontName);
    E.ItemFontNameList = E.ItemHotFontNameList = names;
    E.ItemFont.Name = E.ItemHotFont.Name = ResolveFontFamily(names);
    // The size defaults to 8 and is kept within 1 to 200, so 0 becomes 1 and 500 becomes 200.
    E.ItemFont.Size = E.ItemHotFont.Size =
        std::clamp(Ini.ReadInteger("Fonts", "Size", 8), 1, MaxDesignFontSize);
    ReadFontColor(Ini, "Color", E.ItemFont, E.SubmenuItemTextCol);
    ReadFontColor(Ini, "ColorHot", E.ItemHotFont, E.SubmenuItemTextHotCol);
    E.ItemFont.Bold = Ini.ReadBool("Fonts", "Bold", D.Bold);
    E.ItemFont.Italic = Ini.ReadBool("Fonts", "Italic", D.Italic);
    E.ItemFont.Underline = Ini.ReadBool("Fonts", "Underline", D.Underline);
    E.ItemHotFont.Bold = Ini.ReadBool("Fonts", "BoldHot", D.HotBold);
    E.ItemHotFont.Italic = Ini.ReadBool("Fonts", "ItalicHot", D.HotItalic);
    E.ItemHotFont.Underline = Ini.ReadBool("Fonts", "UnderlineHot", D.HotUnderline);

    E.SubmenuBorder = ReadLength(Ini, "Sizes", "MenuBorder", D.MenuBorder);
    E.SubmenuPadding = ReadLength(Ini, "Sizes", "MenuSpacing", D.MenuSpacing);
    E.SubmenuItemBorder = ReadLength(Ini, "Sizes", "ItemBorder", D.ItemBorder);
    E.SubmenuItemPadding = ReadLength(Ini, "Sizes", "ItemSpacing", D.ItemSpacing);
    E.SubmenuItemSeparateHeight = ReadLength(Ini, "Sizes", "SpacingBetweenItems", 0);

    // A missing key reads as 0, which sets square corners. Only numbers present but outside 0 to 3
    // keep the current effect.
    switch (Ini.ReadInteger("Corners", "MenuRounding", 0)) {
    case 0:
        E.MenuCornerRoundingEffect = creSquare;
        break;
    case 1:
        E.MenuCornerRoundingEffect = creRound;
        break;
    case 2:
        E.MenuCornerRoundingEffect = creBottomRound;
        break;
    case 3:
        E.MenuCornerRoundingEffect = creTopRound;
        break;
    default:
        break; // unknown numbers keep the current effect
    }
    // The mapping differs from the menu's: here 2 means fit-container, not bottom-round, and 3 is
    // not recognised.
    switch (Ini.ReadInteger("Corners", "ItemRounding", 0)) {
    case 0:
        E.MenuItemCornerRoundingEffect = creSquare;
        break;
    case 1:
        E.MenuItemCornerRoundingEffect = creRound;
        break;
    case 2:
        E.MenuItemCornerRoundingEffect = creFitContainer;
        break;
    default:
        break;
    }
    // Radii are clamped like the other lengths, so a missing key gives 0.
    E.MenuCornerRadius = ReadLength(Ini, "Corners", "MenuRadius", 0);
    E.MenuItemCornerRadius = ReadLength(Ini, "Corners", "ItemRadius", 0);
}

void ApplySubmenuDesignFile(TMenuEditor& E, const std::filesystem::path& FileName,
                            const TSubmenuDesignDefaults& D) {
    std::error_code ec;
    // The INI reading of a missing file would silently give defaults; a design that vanished is a failure.
    if (!std::filesystem::is_regular_file(FileName, ec)) throw EFileError("cannot open " + FileName.string());
    // If the size cannot be read, the error_code overload of file_size returns
    // static_cast<uintmax_t>(-1), which also exceeds the limit and throws.
    if (std::filesystem::file_size(FileName, ec) > MaxSubmenuDesignFileSize)
        throw EFileError("submenu design too large: " + FileName.string());
    // The file is read with dlTrimmed, the INI semantics that ApplySubmenuDesignSettings expects.
    const TMemDataFile ini(FileName, dlTrimmed);
    ApplySubmenuDesignSettings(E, ini, D);
}

std::vector<TSubmenuDesignPreview> LoadSubmenuDesignCategory(const std::filesystem::path& CategoryFolder,
                                                             TBitmap32& Canvas,
                                                             const TSubmenuDesignBrowserSettings& S) {
    // File names and then engines are built before any layout, because every size must be known to
    // place the rows.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(CategoryFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fe;
        const std::string ext = it->path().extension().string();
        // extension() includes the dot, so a size of 4 means a dot plus three letters. OR-ing with
        // 0x20 folds 'C', 'B' and 'S' to lowercase, so ".CBS" matches too.
        if (it->is_regular_file(fe) && ext.size() == 4 && (ext[1] | 0x20) == 'c' && (ext[2] | 0x20) == 'b' &&
            (ext[3] | 0x20) == 's')
            files.push_back(it->path());
    }
    // All paths share the folder, so this orders the previews by file name.
    std::sort(files.begin(), files.end());

    std::vector<TSubmenuDesignPreview> previews;
    for (const std::filesystem::path& file : files) {
        // Any std::exception from building the engine, reading the file or applying it drops only
        // that file's preview.
        try {
            auto E = MakeSubmenuPreviewEngine(S);
            ApplySubmenuDesignFile(*E, file, S.Defaults);
            // Called once the design's settings are in place, as ApplySubmenuDesign also does
            // after changing the submenu look.
            E->SubmenuArrowsChanged();
            previews.push_back(TSubmenuDesignPreview{std::move(E), file, TRect{}});
        } catch (const std::exception&) {
            // A design that cannot be read is left out of the browser.
        }
    }
    // The default preview has an empty FileName, which tells the browser it came from no file.
    if (previews.empty()) previews.push_back(TSubmenuDesignPreview{MakeSubmenuPreviewEngine(S), {}, TRect{}});

    // Left to right, wrapping to a new row below the lowest preview so far.
    int32_t x = SubmenuPreviewOrigin, y = SubmenuPreviewOrigin, lowest = SubmenuPreviewOrigin;
    // The canvas is at least the visible width, or 1 pixel when that width is not positive, and
    // grows to fit the rectangles.
    int32_t canvasW = std::max(S.VisibleWidth, 1), canvasH = 1;
    bool rowEmpty = true;
    for (TSubmenuDesignPreview& P : previews) {
        // Measured at (0, 0), so the result is the preview's size, not a position.
        const TPoint size = MeasureSubmenuPreview(*P.Engine, 0, 0);
        // Only a row that already holds a preview wraps, so a preview wider than the view gets a
        // row of its own instead of wrapping forever. int64_t keeps the sum from overflowing. With
        // a width of 400 and previews 150 wide: x goes 7, then 177; the third would reach 347 +
        // 150 = 497, so it wraps to x = 7.
        if (!rowEmpty && int64_t(x) + size.X > S.VisibleWidth) {
            x = SubmenuPreviewOrigin;
            y = lowest + SubmenuPreviewGap;
            rowEmpty = true;
        }
        // The gap is part of each rectangle, so one rectangle's right edge is the next x. A row's
        // bottom edges reach at most the next row's y, which means the rectangles never overlap.
        P.Rect = TRect{x, y, x + size.X + SubmenuPreviewGap, y + size.Y + SubmenuPreviewGap};
        P.Engine->LeftPadding = x;
        P.Engine->TopPadding = y;
        // lowest is the bottom of the tallest preview placed so far, and it sets where the next
        // row starts.
        lowest = std::max(lowest, y + size.Y);
        x += size.X + SubmenuPreviewGap;
        rowEmpty = false;
        canvasW = std::max(canvasW, P.Rect.Right);
        canvasH = std::max(canvasH, P.Rect.Bottom);
    }

    // Every preview draws onto the shared canvas, clearing only its own rectangle.
    Canvas.SetSizeClamped(canvasW, canvasH);
    Canvas.Clear(S.BackgroundColor);
    for (TSubmenuDesignPreview& P : previews) {
        TMenuEditor& E = *P.Engine;
        E.AreaB = &Canvas;
        // All positions are fixed before any drawing. Each engine clears only its own
        // CleaningRect, so it does not wipe out previews that were already drawn on the shared
        // canvas.
        E.PreventClearingAll = true;
        E.CleaningRect = P.Rect;
        E.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    }
    return previews;
}

int32_t FindSubmenuDesignPreviewAt(const std::vector<TSubmenuDesignPreview>& Previews, TPoint P) {
    for (size_t i = 0; i < Previews.size(); ++i) {
        const TRect& r = Previews[i].Rect;
        // The test is half-open, so a point on a shared edge belongs to exactly one preview, since
        // the rectangles do not overlap.
        if (P.X >= r.Left && P.X < r.Right && P.Y >= r.Top && P.Y < r.Bottom) return int32_t(i);
    }
    return -1;
}

void ApplySubmenuDesign(TMenuEditor& Project, const TMenuEditor& Preview) {
    Project.SubmenuSeparatorColor1 = Preview.SubmenuSeparatorColor1;
    Project.SubmenuSeparatorColor2 = Preview.SubmenuSeparatorColor2;
    Project.SubmenuSeparatorHasShadow = Preview.SubmenuSeparatorHasShadow;
    Project.ItemFont = Preview.ItemFont;
    Project.ItemHotFont = Preview.ItemHotFont;
    Project.ItemFontNameList = Preview.ItemFontNameList;
    Project.ItemHotFontNameList = Preview.ItemHotFontNameList;
    Project.SubmenuItemTextCol = Preview.SubmenuItemTextCol;
    Project.SubmenuItemTextHotCol = Preview.SubmenuItemTextHotCol;
    Project.SubmenuItemSeparateHeight = Preview.SubmenuItemSeparateHeight;
    Project.MenuCornerRoundingEffect = Preview.MenuCornerRoundingEffect;
    Project.MenuCornerRadius = Preview.MenuCornerRadius;
    Project.MenuItemCornerRoundingEffect = Preview.MenuItemCornerRoundingEffect;
    Project.MenuItemCornerRadius = Preview.MenuItemCornerRadius;

    // In bitmap-design mode the preview's fields, gradients included, are copied as they are. In
    // styled-box mode the same colours and sizes go into the three boxes, and no gradients are
    // copied.
    if (!Project.UseCSS) {
        Project.SubmenuBorderCol = Preview.SubmenuBorderCol;
        Project.SubmenuBGCol = Preview.SubmenuBGCol;
        Project.SubmenuItemBorderCol = Preview.SubmenuItemBorderCol;
        Project.SubmenuItemBGCol = Preview.SubmenuItemBGCol;
        Project.SubmenuItemBorderHotCol = Preview.SubmenuItemBorderHotCol;
        Project.SubmenuItemBGHotCol = Preview.SubmenuItemBGHotCol;
        Project.SubmenuGradient = Preview.SubmenuGradient;
        Project.SubmenuItemGradient = Preview.SubmenuItemGradient;
        Project.SubmenuItemHotGradient = Preview.SubmenuItemHotGradient;
        Project.SubmenuBorder = Preview.SubmenuBorder;
        Project.SubmenuPadding = Preview.SubmenuPadding;
        Project.SubmenuItemBorder = Preview.SubmenuItemBorder;
        Project.SubmenuItemPadding = Preview.SubmenuItemPadding;
    } else {
        TCSSBlockStyle& menu = *Project.MenuElement;
        TCSSBlockStyle& item = *Project.MenuItemElement;
        TCSSBlockStyle& hot = *Project.MenuItemActiveElement;
        menu.SetBorderColor(Preview.SubmenuBorderCol);
        item.SetBorderColor(Preview.SubmenuItemBorderCol);
        hot.SetBorderColor(Preview.SubmenuItemBorderHotCol);
        // Fills and shadows are removed before the background colours are set, so each box ends
        // with only the preview's solid colour.
        for (TCSSBlockStyle* box : {&menu, &item, &hot}) {
            box->SetNoFill();
            ClearBoxShadows(*box);
        }
        menu.SetBackgroundColor(Preview.SubmenuBGCol);
        item.SetBackgroundColor(Preview.SubmenuItemBGCol);
        hot.SetBackgroundColor(Preview.SubmenuItemBGHotCol);
        // The menu box takes the submenu border and padding. The item box and the hot item box
        // both take the item values.
        menu.SetBorderWidth(Preview.SubmenuBorder);
        menu.SetPadding(Preview.SubmenuPadding);
        for (TCSSBlockStyle* box : {&item, &hot}) {
            box->SetBorderWidth(Preview.SubmenuItemBorder);
            box->SetPadding(Preview.SubmenuItemPadding);
        }
    }
    Project.Modified = true;
    // Arrows are refreshed before the rearrange, which redraws the project with the new look.
    Project.SubmenuArrowsChanged();
    Project.RearrangeButtons({.CloseItems = false, .CanDraw = true});
}

bool MustAskButtonDesignSwitch(const TMenuEditor& Project) {
    // A styled-box project without buttons is not asked about; ApplyButtonDesign switches it on
    // its own.
    return Project.UseCSS && Project.ButtonCount() > 0;
}

namespace {

// The project leaves styled-box mode: the submenu fields of bitmap-design mode take over what the
// boxes showed, and every button is selected to receive the design.
void SwitchToBitmapDesignMode(TMenuEditor& P) {
    // Caches are cleared before the mode changes. A shadow effect of bceNone becomes bceClear.
    P.ClearAllCaches();
    if (P.MenuShadowEffect == bceNone) P.MenuShadowEffect = bceClear;
    P.UseCSS = false;
    const TCSSBlockStyle& menu = *P.MenuElement;
    const TCSSBlockStyle& item = *P.MenuItemElement;
    const TCSSBlockStyle& hot = *P.MenuItemActiveElement;
    // Each single bitmap-mode field takes the box's top-edge value: top padding, top border width
    // and top border colour.
    P.SubmenuPadding = menu.PaddingTop();
    P.SubmenuBorder = menu.BorderTopWidth();
    P.SubmenuBorderCol = menu.BorderTopColor();
    P.SubmenuBGCol = menu.BackgroundColor();
    P.SubmenuGradient = menu.BackgroundFill();
    P.SubmenuItemPadding = item.PaddingTop();
    P.SubmenuItemBorder = item.BorderTopWidth();
    P.SubmenuItemBorderCol = item.BorderTopColor();
    P.SubmenuItemBGCol = item.BackgroundColor();
    P.SubmenuItemGradient = item.BackgroundFill();
    P.SubmenuItemBorderHotCol = hot.BorderTopColor();
    P.SubmenuItemBGHotCol = hot.BackgroundColor();
    P.SubmenuItemHotGradient = hot.BackgroundFill();
    // Item selection is dropped and every button is selected, so the design reaches the whole
    // menu.
    P.SelectedItems.clear();
    P.SelectedBtns.clear();
    for (int32_t i = 0; i < P.ButtonCount(); ++i)
        P.SelectedBtns.push_back(i);
    P.SelectionChanged = true;
}

} // namespace

void ApplyButtonDesign(TMenuEditor& Project, const TMenuEditor& Preview, int32_t PreviewButton,
                       bool SwitchToBitmapMode) {
    // The index is checked before any mode switch, so a bad index leaves the project unchanged.
    if (!Preview.IsButtonIndexValid(PreviewButton)) return;
    // A styled-box project with buttons switches only when SwitchToBitmapMode is set. Otherwise
    // the selected buttons still get the faces, and the project stays in styled-box mode.
    if (Project.UseCSS && (Project.ButtonCount() == 0 || SwitchToBitmapMode))
        SwitchToBitmapDesignMode(Project);
    const TMenuEditorButton& S = Preview.Buttons[size_t(PreviewButton)];
    // Each selected button gets its own copies of the preview's bitmaps. All three states use the
    // normal state's edges, while the text offsets are taken per state.
    for (int32_t i : Project.SelectedBtns)
        Project.SetButtonBitmaps(i, CopyBitmap(S.NormalB), CopyBitmap(S.MouseOverB), CopyBitmap(S.MouseDownB),
                                 S.ex1[bsNormal], S.ey1[bsNormal], S.ex2[bsNormal], S.ey2[bsNormal], true,
                                 S.TextOfs[bsNormal].X, S.TextOfs[bsNormal].Y, S.TextOfs[bsOver].X,
                                 S.TextOfs[bsOver].Y, S.TextOfs[bsDown].X, S.TextOfs[bsDown].Y, false);
    // One regeneration runs after all selected buttons are updated, and none runs when the index
    // was bad.
    Project.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

} // namespace vrln
