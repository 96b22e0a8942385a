// Rebuilding the engine from a project record that was read completely: plain settings, fills,
// fonts, buttons and their submenu trees, with every value from the file brought into range.
#include "base/Rounding.h"
#include "base/Utf16.h"
#include "engine/MenuEditor.h"
#include "engine/ProjectRecords.h"
#include "render/CssReader.h"

#include <algorithm>

namespace vrln {

namespace {

// Lengths from a file stay within the side of the largest bitmap.
constexpr int32_t MaxLength = MaxBitmapSide;
// Font sizes in points; glyphs beyond this would not fit any bitmap the program makes.
constexpr int32_t MaxFontPoints = 1000;

int32_t ScaledLength(int32_t v, double Scale) {
    return std::clamp(RoundHalfEven(v * Scale), 0, MaxLength);
}
// Unscaled lengths such as the button edge widths: negatives become 0, and the top stays at
// MaxLength.
int32_t Length(int32_t v) {
    return std::clamp(v, 0, MaxLength);
}
// Text offsets may be negative, so they are held symmetrically to ±MaxLength and are never scaled.
int32_t Offset(int32_t v) {
    return std::clamp(v, -MaxLength, MaxLength);
}
// Scaled like a length but with a floor of 1, so a stored size of 0 still gives a drawable font;
// 10 points at scale 0.04 rounds to 0 and becomes 1.
int32_t FontSize(int32_t v, double Scale) {
    return std::clamp(RoundHalfEven(v * Scale), 1, MaxFontPoints);
}

// An enumeration from its ordinal; a value outside 0 .. Count - 1 keeps the current one.
template <typename E> void TakeEnum(E& Field, int32_t Value, int32_t Count) {
    // With Count 3, ordinals 0, 1 and 2 are taken; 3 or -1 leave Field as it was, which after
    // ApplyNewProjectDefaults is the project default.
    if (Value >= 0 && Value < Count) Field = static_cast<E>(Value);
}

// Captions and hints of older versions: U+00FF, then one character per byte of UTF-8 text.
std::string LegacyText(const std::string& s) {
    // Text shorter than the two-byte UTF-8 marker, or not starting with it, is returned unchanged.
    if (s.size() < 2 || uint8_t(s[0]) != 0xC3 || uint8_t(s[1]) != 0xBF) return s;
    std::string bytes;
    size_t pos = 2;
    // DecodeUtf8Char advances pos over one character, and only its low eight bits are kept, so
    // each character becomes one byte again; the rebuilt bytes then pass through SanitizeUtf8.
    while (pos < s.size())
        bytes.push_back(static_cast<char>(DecodeUtf8Char(s, pos) & 0xFF));
    return SanitizeUtf8(bytes);
}

void TakeFont(TFont& F, const std::string& Name, int32_t Size, TColor Color, bool Bold, bool Italic,
              bool Underline) {
    // F is reset to a default TFont first, so any font field not set below loses whatever it held
    // before.
    F = TFont{};
    F.Name = Name;
    F.Size = Size;
    F.Color = Color;
    F.Bold = Bold;
    F.Italic = Italic;
    F.Underline = Underline;
}

// A stored vertical fill becomes a two- or four-stop gradient; other styles leave the stops.
void ReadFill(TFillSettings& F, const TXMLFillRecord& R, bool TakeStyle) {
    if (R.Style == fsVertical) {
        // If either middle colour is non-zero, the fill gets four stops with the middle pair at
        // 0.5 and 0.51, which makes the change between them almost a hard edge. Otherwise only the
        // two end colours are used.
        if (R.MidCol1 != 0 || R.MidCol2 != 0)
            TCSSBlockStyle::SetLinearFillToFillSettingsEx(F, true, R.Col1, R.Col2, 0.5f, R.MidCol1, 0.51f,
                                                          R.MidCol2);
        else
            TCSSBlockStyle::SetLinearFillToFillSettings(F, true, R.Col1, R.Col2);
    }
    // With TakeStyle false the current fill style stays, although a vertical record still rewrites
    // the stops.
    if (TakeStyle) TakeEnum(F.FillStyle, R.Style, 3);
}

// Older colour-key transparency: pixels of the key's RGB become transparent, all others opaque.
void ApplyTransparentColor(TBitmap32& B, uint32_t Key) {
    // A key of zero or clNone leaves every pixel, alpha included, as it is.
    if (Key == 0 || Key == clNone) return;
    const TColor32 rgb = Color32FromColor(Key) & 0x00FFFFFF;
    // The pixel count is formed in size_t, so two large sides are not multiplied as int32_t.
    const size_t n = size_t(B.Width()) * size_t(B.Height());
    TColor32* p = B.Bits();
    // Pixels that match the key keep their colour with alpha 0, and every other pixel gets alpha
    // 0xFF.
    for (size_t k = 0; k < n; ++k)
        p[k] = (p[k] & 0x00FFFFFF) == rgb ? (p[k] & 0x00FFFFFF) : (p[k] | 0xFF000000);
}

// Walks the record tree depth first, in file order. Each record becomes an item under Parent, or
// directly under Button when Parent is null. Its own submenu is read at once, with the new item as
// the parent.
void ReadItems(TMenuEditor& E, TXMLSubmenuCollection& C, int32_t Button, TMenuEditorSubmenuItem* Parent,
               double Scale) {
    for (int32_t k = 0; k < C.Count(); ++k) {
        auto& r = C.ItemAs<TXMLSubmenuCollectionItem>(k);
        const std::string caption = LegacyText(r.Caption);
        TMenuEditorSubmenuItem* item =
            Parent ? E.AddSubmenuSubmenuItem(Parent, caption) : E.AddButtonSubmenuItem(Button, caption);
        // A refused item aborts the whole rebuild with the engine's own reason, or with a general
        // one when the engine gave none.
        if (!item)
            throw std::runtime_error(E.LastEditError.empty() ? "A submenu item could not be added."
                                                             : E.LastEditError);
        item->Link = r.Link;
        item->Hint = LegacyText(r.Hint);
        item->LinkTarget = r.LinkTarget;
        item->IsSeparator = r.IsSeparator;
        TMenuEditor::StringToBitmap(item->Img, r.Img, Scale);
        // Several records may be selected; the last one read in depth-first order ends as
        // ActiveSubmenuItem.
        if (r.IsSelected) {
            E.AddItemToSelection(item);
            E.ActiveSubmenuItem = item;
        }
        ReadItems(E, r.Submenu, Button, item, Scale);
    }
}

void ReadButton(TMenuEditor& E, TXMLButtonCollectionItem& b, double Scale) {
    TPerState<std::unique_ptr<TBitmap32>> faces;
    // Faces are decoded at scale 1, unlike icons and arrows, so stored face pixels keep their
    // size.
    TMenuEditor::StringToBitmap(faces[bsNormal], b.NormalB, 1);
    TMenuEditor::StringToBitmap(faces[bsOver], b.MouseOverB, 1);
    TMenuEditor::StringToBitmap(faces[bsDown], b.MouseDownB, 1);
    // Non-zero W[0] and H[0] together replace all four edge widths: W 4 and H 6 give left and
    // right 4, top and bottom 6. Only index 0 of these arrays is read.
    const bool symmetric = b.W[0] != 0 && b.H[0] != 0;
    const int32_t left = Length(symmetric ? b.W[0] : b.EX1[0]), right = Length(symmetric ? b.W[0] : b.EX2[0]);
    const int32_t top = Length(symmetric ? b.H[0] : b.EY1[0]), bottom = Length(symmetric ? b.H[0] : b.EY2[0]);
    for (size_t s = 0; s < ButtonStateCount; ++s) {
        // Each state's face is keyed with the transparent colour stored for that state.
        if (faces[s]) ApplyTransparentColor(*faces[s], b.TransCol[s]);
        // A missing or damaged face no longer costs the button and its submenu: on a drawing
        // surface it gets a transparent one.
        if (!faces[s] && E.AreaB) faces[s] = std::make_unique<TBitmap32>(1, 1);
    }
    // The images are deferred to the regeneration at the end of RebuildFromProjectRecord. The
    // returned index addresses this button for its submenu, its fields and its selection.
    const int32_t i =
        E.AddNewButton(std::move(faces[bsNormal]), std::move(faces[bsOver]), std::move(faces[bsDown]), left,
                       top, right, bottom, LegacyText(b.Caption), Offset(b.TextOfsX[0]),
                       Offset(b.TextOfsY[0]), Offset(b.TextOfsX[1]), Offset(b.TextOfsY[1]),
                       Offset(b.TextOfsX[2]), Offset(b.TextOfsY[2]), TMenuEditor::TNewButtonImages::Later);
    ReadItems(E, b.Submenu, i, nullptr, Scale);

    // The reference is taken from the index only after ReadItems has added the whole submenu.
    TMenuEditorButton& B = E.Buttons[i];
    // The resolved family and the scaled size are shared by the normal and hot fonts, while the
    // unresolved family list is stored for both.
    const std::string family = ResolveFontFamily(b.ButtonFontName);
    const int32_t size = FontSize(b.ButtonFontSize, Scale);
    B.ButtonFontNameList = B.ButtonHotFontNameList = b.ButtonFontName;
    TakeFont(B.ButtonFont, family, size, b.ButtonFontColor, b.ButtonFontBold, b.ButtonFontItalic,
             b.ButtonFontUnderline);
    TakeFont(B.ButtonHotFont, family, size, b.ButtonFontHotColor, b.ButtonFontHotBold, b.ButtonFontHotItalic,
             b.ButtonFontHotUnderline);
    B.Link = b.Link;
    B.Hint = LegacyText(b.Hint);
    B.LinkTarget = b.LinkTarget;
    TMenuEditor::StringToBitmap(B.Img, b.Icon, Scale);
    TakeEnum(B.ImgAlign, b.IconAlign, 4);
    for (size_t s = 0; s < ButtonStateCount; ++s) {
        // Hue, saturation and lightness are read per state and held to -100 .. 100; the record's
        // Lightness feeds Brightness.
        B.Hue[s] = std::clamp(b.Hue[s], -100, 100);
        B.Saturation[s] = std::clamp(b.Saturation[s], -100, 100);
        B.Brightness[s] = std::clamp(b.Lightness[s], -100, 100);
        B.MustGrayscale[s] = b.MustGrayscale[s];
    }
    TakeEnum(B.NormalAnimationEffect, b.NormalAnimationEffect, 6);
    TakeEnum(B.OverAnimationEffect, b.OverAnimationEffect, 6);
    TakeEnum(B.DownAnimationEffect, b.DownAnimationEffect, 6);
    B.MouseOverDisabled = b.MouseOverDisabled;
    B.MouseDownDisabled = b.MouseDownDisabled;
    B.FixedSize = b.FixedSize;
    B.FixedWidth = ScaledLength(b.FixedWidth, Scale);
    B.FixedHeight = ScaledLength(b.FixedHeight, Scale);
    TakeEnum(B.TextAlign, b.TextAlign, 4);
    B.IconStick = b.IconStick;
    if (b.IsSelected) E.AddButtonToSelection(i);
}

// Sums the items of a submenu tree using an explicit stack instead of recursion, so tree depth
// does not grow the call stack. It stops once the sum passes Limit, so the result can overshoot
// Limit but is then always larger than it. With Limit 10 and lists of 8 and then 5 it returns 13
// without visiting what is still pending.
int32_t CountItems(TXMLSubmenuCollection& C, int32_t Limit) {
    int32_t n = 0;
    std::vector<TXMLSubmenuCollection*> pending{&C};
    while (!pending.empty() && n <= Limit) {
        TXMLSubmenuCollection& list = *pending.back();
        pending.pop_back();
        n += list.Count();
        for (int32_t k = 0; k < list.Count(); ++k)
            pending.push_back(&list.ItemAs<TXMLSubmenuCollectionItem>(k).Submenu);
    }
    return n;
}

} // namespace

// Throws EXMLException before anything is built when the button count passes MaxOpenButtons, or
// when the running item total over all buttons passes MaxOpenSubmenuItems.
void CheckProjectRecord(TXMLProjectCollectionItem& R) {
    if (R.Buttons.Count() > MaxOpenButtons) throw EXMLException("The project has too many buttons.");
    int32_t items = 0;
    for (int32_t i = 0; i < R.Buttons.Count(); ++i) {
        items += CountItems(R.Buttons.ItemAs<TXMLButtonCollectionItem>(i).Submenu, MaxOpenSubmenuItems);
        if (items > MaxOpenSubmenuItems) throw EXMLException("The project has too many submenu items.");
    }
}

void RebuildFromProjectRecord(TMenuEditor& E, TXMLProjectCollectionItem& R, double Scale) {
    // Every field starts from the new-project defaults, so anything the record leaves out or
    // TakeEnum rejects ends at its default instead of at the previous project's value.
    E.ApplyNewProjectDefaults();
    E.UseCSS = R.UseCSS;
    // The template sets up every styled box and the button fonts before the rest is applied.
    if (R.UseCSS) E.ImportCSSTemplate(R.CSSTemplate, true, Scale);
    E.ProjectName = R.ProjectName;
    E.Lang = R.Lang;
    E.ProjectID = R.ProjectId;

    E.BackgroundColor = R.BackgroundColor;
    E.ButtonSeparateWidth = ScaledLength(R.ButtonSeperateWidth, Scale);
    E.ButtonSeparateHeight = ScaledLength(R.ButtonSeperateHeight, Scale);
    // This value is not scaled, and -1 is allowed as its lower bound instead of being raised to 0.
    E.HamburgerScreenWidth = std::clamp(R.HamburgerScreenWidth, -1, MaxLength);
    E.SubmenuBGCol = R.SubmenuBGCol;
    E.SubmenuBorder = ScaledLength(R.SubmenuBorder, Scale);
    E.SubmenuBorderCol = R.SubmenuBorderCol;
    E.SubmenuPadding = ScaledLength(R.SubmenuPadding, Scale);
    E.SubmenuItemBGCol = R.SubmenuItemBGCol;
    E.SubmenuItemBGHotCol = R.SubmenuItemBGHotCol;
    E.SubmenuItemBorder = ScaledLength(R.SubmenuItemBorder, Scale);
    E.SubmenuItemBorderCol = R.SubmenuItemBorderCol;
    E.SubmenuItemBorderHotCol = R.SubmenuItemBorderHotCol;
    E.SubmenuItemPadding = ScaledLength(R.SubmenuItemPadding, Scale);
    E.SubmenuItemSeparateHeight = ScaledLength(R.SubmenuItemSeparateHeight, Scale);
    E.SubmenuItemTextCol = R.SubmenuItemTextCol;
    E.SubmenuItemTextHotCol = R.SubmenuItemTextHotCol;
    E.SubmenuSeparatorColor1 = R.SubmenuSeparatorColor1;
    E.SubmenuSeparatorColor2 = R.SubmenuSeparatorColor2;
    TMenuEditor::StringToBitmap(E.ArrowB, R.ArrowB, Scale);
    TMenuEditor::StringToBitmap(E.ButArrowB, R.ButArrowB, Scale);

    ReadFill(E.SubmenuGradient, R.SubmenuGradient, true);
    // Only the submenu gradient takes its style from the file; the two item gradients keep their
    // current style.
    ReadFill(E.SubmenuItemGradient, R.SubmenuItemGradient, false);
    ReadFill(E.SubmenuItemHotGradient, R.SubmenuItemHotGradient, false);
    // Older documents did not store the separator colours: the automatic ones then.
    if (!R.SubmenuSeparatorColorSet) E.SubmenuSeparatorColor1 = E.SubmenuSeparatorColor2 = clNone;

    // The document holds one family list for both item fonts.
    E.ItemFontNameList = E.ItemHotFontNameList = R.ItemFontName;
    const std::string itemFamily = ResolveFontFamily(R.ItemFontName);
    const int32_t itemSize = FontSize(R.ItemFontSize, Scale);
    // Item font colours pass through WinColor, while button font colours are stored as they were
    // read.
    TakeFont(E.ItemFont, itemFamily, itemSize, WinColor(R.ItemFontColor), R.ItemFontBold, R.ItemFontItalic,
             R.ItemFontUnderline);
    TakeFont(E.ItemHotFont, itemFamily, itemSize, WinColor(R.ItemFontHotColor), R.ItemFontHotBold,
             R.ItemFontHotItalic, R.ItemFontHotUnderline);

    auto corner = [&E](TCornerRoundingEffect& Field, int32_t Value) {
        TakeEnum(Field, Value, 8);
        // Without CSS, creUnset is turned into creSquare; with CSS it stays unset.
        if (!E.UseCSS && Field == creUnset) Field = creSquare;
    };
    corner(E.WrapperCornerRoundingEffect, R.WrapperCornerRoundingEffect);
    corner(E.ButtonCornerRoundingEffect, R.ButtonCornerRoundingEffect);
    corner(E.MenuCornerRoundingEffect, R.MenuCornerRoundingEffect);
    corner(E.MenuItemCornerRoundingEffect, R.MenuItemCornerRoundingEffect);
    E.WrapperCornerRadius = ScaledLength(R.WrapperCornerRadius, Scale);
    E.ButtonCornerRadius = ScaledLength(R.ButtonCornerRadius, Scale);
    E.MenuCornerRadius = ScaledLength(R.MenuCornerRadius, Scale);
    E.MenuItemCornerRadius = ScaledLength(R.MenuItemCornerRadius, Scale);

    TakeEnum(E.ButtonCSSEffect, R.ButtonCSSEffect, 24);
    TakeEnum(E.ButtonHotCSSEffect, R.ButtonHotCSSEffect, 24);
    TakeEnum(E.WrapperCSSEffect, R.WrapperCSSEffect, 24);
    // The alignment goes through MenuAlign and SetMenuAlign, so an out-of-range ordinal keeps the
    // current alignment and the setter still runs.
    TButtonMenuAlign align = E.MenuAlign();
    TakeEnum(align, R.MenuAlign, 2);
    E.SetMenuAlign(align);
    E.ButtonFlatJoinWithSubmenu = R.ButtonFlatJoinWithSubmenu;
    E.HamburgerBelowButton = R.HamburgerBelowButton;
    E.HamburgerEnabled = R.HamburgerEnabled;
    E.MenuItemsFadeOnMouseOver = R.MenuItemsFadeOnMouseOver;
    E.SubmenuSeparatorHasShadow = R.SubmenuSeparatorHasShadow;
    E.UseButArrow = R.UseButArrow;
    E.UseSubArrow = R.UseSubArrow;
    E.Vertical = R.Vertical;
    E.WrapperFullWidth = R.WrapperFullWidth;
    // A stored 0 becomes 100; other values are held to 0 .. 100, so 150 gives 100 and -5 gives 0.
    E.TransparencyLevel = R.TransparencyLevel == 0 ? 100 : std::clamp(R.TransparencyLevel, 0, 100);

    // The UseFade and UseShadow flags win over the stored effect ordinals.
    if (R.UseFade)
        E.MenuShowEffect = mseFade;
    else
        TakeEnum(E.MenuShowEffect, R.MenuShowEffect, 8);
    if (R.UseShadow) {
        E.MenuShadowEffect = bceShadowMedium;
    } else {
        TakeEnum(E.MenuShadowEffect, R.MenuShadowEffect, 24);
        // Without CSS, bceNone is turned into bceClear.
        if (!E.UseCSS && E.MenuShadowEffect == bceNone) E.MenuShadowEffect = bceClear;
    }

    // A guideline at the menu's edge is a marker, not a length: it is never scaled.
    auto guideline = [Scale](int32_t v) { return v == GuidelineAtEdge ? v : ScaledLength(v, Scale); };
    // A document without saved guidelines puts both guidelines at the edge marker.
    E.SetGuideLineNoCheck(true, R.GuideLinesSaved ? guideline(R.GuideLineVert) : GuidelineAtEdge);
    E.SetGuideLineNoCheck(false, R.GuideLinesSaved ? guideline(R.GuideLineHoriz) : GuidelineAtEdge);

    E.LastSaveHTMLPath = R.LastSaveHTMLPath;
    E.LastSaveImagesFolderPath = R.LastSaveImagesFolderPath;
    E.LastSaveImagesSubdirectoryName = R.LastSaveImagesSubdirectoryName;

    // The buttons are read without images: they are all built and laid out once, below.
    for (int32_t i = 0; i < R.Buttons.Count(); ++i)
        ReadButton(E, R.Buttons.ItemAs<TXMLButtonCollectionItem>(i), Scale);

    // The default item arrows come from the window; recolour whatever the engine holds.
    E.SubmenuArrowsChanged();
    E.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    // A project without an id gets a new one only after everything else has been built.
    if (E.ProjectID.empty()) E.ProjectID = MakeProjectID();
}

} // namespace vrln
