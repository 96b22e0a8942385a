// The enumerations and records of a menu project: button states, alignments, effects, the button
// record TMenuEditorButton and the submenu item object TMenuEditorSubmenuItem.
#pragma once

#include "base/Geometry.h"
#include "images/EditableImage.h"
#include "render/Bitmap32.h"
#include "render/CSSBlockStyle.h"
#include "render/DrawingAids.h"
#include "render/Font.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vrln {

// Ordinals are stored in project files: the order of every enumeration below is fixed.
enum TButtonState { bsNormal, bsOver, bsDown };
enum TSubmenuItemState { sisNormal, sisOver };
enum TImgAlign { imaLeft, imaRight, imaTop, imaBottom };
// An icon beside the caption (rather than above or below it).
inline bool IsSideAlign(TImgAlign a) {
    return a == imaLeft || a == imaRight;
}
// btaDefault: centred in a horizontal menu, left-aligned in a vertical one.
enum TButtonTextAlign { btaDefault, btaLeft, btaCenter, btaRight };
enum TButtonMenuAlign { bmaLeft, bmaRight };
enum THoverDirection { hdNone, hdUp, hdDown };
enum TMenuShowEffect {
    mseNone,
    mseFade,
    mseFadeCorner,
    mseFadeTop,
    mseFadeSide,
    mseGrowCorner,
    mseGrowTop,
    mseGrowSide
};
// Shown to the user as None, Jewel, Pulse, Blink, Sparkle, Shrink.
enum TButtonAnimationEffect { baeNone, baeGold, baePulse, baeHighVoltage, baeSparkle, baeShrink };

// An independent copy of an optional bitmap.
inline std::unique_ptr<TBitmap32> CopyBitmap(const std::unique_ptr<TBitmap32>& B) {
    return B ? std::make_unique<TBitmap32>(*B) : nullptr;
}

// An optional owned bitmap that copies as a value: a copy holds its own pixels, and two are equal
// when both are absent or both hold the same pixels.
class TBitmapValue : public std::unique_ptr<TBitmap32> {
  public:
    TBitmapValue() = default;
    TBitmapValue(std::unique_ptr<TBitmap32>&& B) noexcept : std::unique_ptr<TBitmap32>(std::move(B)) {}
    TBitmapValue(const TBitmapValue& B) : std::unique_ptr<TBitmap32>(CopyBitmap(B)) {}
    TBitmapValue(TBitmapValue&&) noexcept = default;
    TBitmapValue& operator=(const TBitmapValue& B) {
        if (this != &B) std::unique_ptr<TBitmap32>::operator=(CopyBitmap(B));
        return *this;
    }
    TBitmapValue& operator=(TBitmapValue&&) noexcept = default;
    TBitmapValue& operator=(std::unique_ptr<TBitmap32>&& B) noexcept {
        std::unique_ptr<TBitmap32>::operator=(std::move(B));
        return *this;
    }
    friend bool operator==(const TBitmapValue& A, const TBitmapValue& B) {
        return BitmapsEqual(A.get(), B.get());
    }
};

// What a button or a submenu item shows and where it leads. Copied and compared as one value, so
// that a field added here travels with every copy.
struct TLinkContent {
    std::string Caption; // may hold line breaks
    std::string Link, Hint, LinkTarget;
    TBitmapValue Img; // the icon; absent when none
    TLinkContent& Content() { return *this; }
    const TLinkContent& Content() const { return *this; }
    friend bool operator==(const TLinkContent&, const TLinkContent&) = default;
};

// The deepest level of submenu items: the items of a button's submenu are level 1. A project file
// nests every level two elements below the one above it, so this is as deep as the file's reader
// goes (MenuEditorProjectFile.cpp checks the two agree). Editing refuses to nest deeper, opening
// refuses a file that does, and every walk of the tree stops here.
constexpr int32_t MaxSubmenuLevels = 98;

// The largest side of a button's state image. The page's sprite stacks the three states of a
// button, so three of them must fit the bitmap limits together; larger buttons are cut off here.
constexpr int32_t MaxButtonImageSide = 4096;
static_assert(3 * MaxButtonImageSide <= MaxBitmapSide &&
              3 * int64_t(MaxButtonImageSide) * MaxButtonImageSide <= MaxBitmapPixels);

constexpr size_t ButtonStateCount = 3;
// An array with one entry per button state, indexed by TButtonState.
template <typename T> using TPerState = std::array<T, ButtonStateCount>;

class TMenuEditor;
using TNotifyEvent = std::function<void(TMenuEditor& Sender)>;
using TButtonSizeBeingChangedEvent = std::function<void(int32_t w, int32_t h)>;
using TTempFileEvent = std::function<void(const std::string& FileName, const std::string& DirName)>;

// A computed area inside a button.
struct TSizeRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TSizeRect&, const TSizeRect&) = default;
};

class TMenuEditorSubmenuItem;
// One submenu: the items in display order. Each item owns its own nested submenu the same way.
using TSubmenuItems = std::vector<std::unique_ptr<TMenuEditorSubmenuItem>>;

// One submenu entry. Items live in the sibling list of their parent (a button or another item);
// the parent link is borrowed.
class TMenuEditorSubmenuItem : public TLinkContent {
  public:
    TMenuEditorSubmenuItem() = default;
    TMenuEditorSubmenuItem(const TMenuEditorSubmenuItem&) = delete;
    TMenuEditorSubmenuItem& operator=(const TMenuEditorSubmenuItem&) = delete;
    virtual ~TMenuEditorSubmenuItem() = default;

    bool WasHot = false;
    bool SubmenuOpen = false;
    TSubmenuItemState State = sisNormal;
    TSubmenuItems Submenu;                        // the nested submenu; empty when none
    TMenuEditorSubmenuItem* ParentItem = nullptr; // null for items of a button's submenu
    int32_t ParentButton = -1;                    // owning button for items of a button's submenu, else -1
    TRect ParentRect;
    TRect DrawRect;
    // Appearance of the submenu this item starts (meaningful on the first item of a list only).
    int32_t CurrentTransparency = 0;
    int32_t TransStep = 0;
    bool IsSeparator = false;
    int32_t HoverTransparency = 0;
    THoverDirection HoverDir = hdNone;
    bool JustFinishedHover = false;
    std::unique_ptr<TCSSBlockStyle> MenuItemElement;
    std::unique_ptr<TCSSBlockStyle> MenuItemActiveElement;
    // The box of the whole list, one object shared by every item of the list: it lives as long as
    // the list has an item.
    std::shared_ptr<TCSSBlockStyle> MenuContainerElement;
};

// One top-level button. Move-only: it owns its bitmaps, boxes, animation images and submenu.
struct TMenuEditorButton : TLinkContent {
    TMenuEditorButton() = default;
    TMenuEditorButton(const TMenuEditorButton&) = delete;
    TMenuEditorButton& operator=(const TMenuEditorButton&) = delete;
    TMenuEditorButton(TMenuEditorButton&&) noexcept = default;
    TMenuEditorButton& operator=(TMenuEditorButton&&) noexcept = default;
    ~TMenuEditorButton() = default;

    bool WasHot = false;
    // Design bitmaps of the three states (bitmap-design mode); may be absent.
    std::unique_ptr<TBitmap32> NormalB, MouseOverB, MouseDownB;
    // Last edge-scaled background per state, reused while the size is unchanged.
    std::unique_ptr<TBitmap32> CachedNormalBg, CachedMouseOverBg, CachedMouseDownBg;
    // Finished state images; present after generation.
    std::unique_ptr<TBitmap32> GeneratedNormalB, GeneratedMouseOverB, GeneratedMouseDownB;
    // Edge sizes of each state's design bitmap: left, right, top, bottom.
    TPerState<int32_t> ex1{}, ex2{}, ey1{}, ey2{};
    TPerState<TPoint> TextOfs{};
    TButtonAnimationEffect NormalAnimationEffect = baeNone, OverAnimationEffect = baeNone,
                           DownAnimationEffect = baeNone;
    std::unique_ptr<TEditableImage> NormalAnimationImg, OverAnimationImg, DownAnimationImg;
    // The box on the canvas; X2 and Y2 are the inclusive right and bottom pixel.
    int32_t X = 0, Y = 0, X2 = 0, Y2 = 0;
    TFont ButtonFont, ButtonHotFont;
    std::string ButtonFontNameList, ButtonHotFontNameList;
    TImgAlign ImgAlign = imaLeft;
    TButtonState State = bsNormal;
    TSubmenuItems Submenu; // empty when the button has none
    bool SubmenuOpen = false;
    TPerState<int32_t> Hue{}, Saturation{}, Brightness{};
    TPerState<bool> MustGrayscale{};
    bool FixedSize = false;
    // Without FixedSize these are overwritten with the measured size, so they always hold the size.
    int32_t FixedWidth = 0, FixedHeight = 0;
    bool MouseOverDisabled = false, MouseDownDisabled = false;
    TButtonTextAlign TextAlign = btaDefault;
    bool IconStick = false;
    int32_t Width = 0, Height = 0;
    int32_t ArrowWidth = 0;
    TSizeRect InsideArea, IconArea, TextArea;
    int32_t TextLineHeight = 0;
    std::unique_ptr<TCSSBlockStyle> ButtonElement, ButtonActiveElement;
    int32_t TextDrawOfsX = 0, TextDrawOfsY = 0;
    int32_t TextMarginLeft = 0, TextMarginRight = 0;
    int32_t IconDrawOfsX = 0, IconDrawOfsY = 0;
    int32_t HoverTransparency = 0; // 0 normal look .. 100 hot look
    THoverDirection HoverDir = hdNone;
    bool JustFinishedHover = false;
};

// Modifier keys held during a click.
struct TShiftState {
    bool Shift = false, Ctrl = false, Alt = false;
};

// The properties of a button that the property panels read and write together. Img and the two
// fonts are copies the holder owns; an empty Img removes the icon, empty font lists keep the fonts.
struct TButtonProperties : TLinkContent {
    TImgAlign ImgAlign = imaLeft;
    std::unique_ptr<TFont> Font, FontHot; // null: leave the button's font as it is
    std::string FontNameList, FontHotNameList;
    bool FixedSize = false;
    int32_t FixedWidth = 0, FixedHeight = 0;
    bool MouseOverDisabled = false, MouseDownDisabled = false;
    TButtonTextAlign TextAlign = btaDefault;
    bool IconStick = false;
    TButtonAnimationEffect NormalAnimation = baeNone, OverAnimation = baeNone, DownAnimation = baeNone;
};

// The most frequent button appearance of a project, for shared style rules.
struct TButtonSignature {
    int32_t Width = 0, Height = 0;
    TButtonTextAlign Align = btaDefault;
    std::string FontName; // a font-family list
    int32_t FontSize = 0;
    TColor Color = 0, HotColor = 0;
    bool Bold = false, HotBold = false, Italic = false, HotItalic = false, Underline = false,
         HotUnderline = false;
    int32_t TextOfsY = 0, TextMarginLeft = 0, TextMarginRight = 0, LineHeight = 0;
};

} // namespace vrln
