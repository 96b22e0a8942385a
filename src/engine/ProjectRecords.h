// The record tree of a project document: one project record holding the buttons, each button
// holding its submenu items, items nesting through their own Submenu collections. The records are
// plain fields bound to their XML elements; MenuEditorProjectFile.cpp copies them to and from the
// engine.
#pragma once

#include "persist/XMLWorks.h"

#include <array>
#include <cstdint>
#include <string>

namespace vrln {

// An enumeration stored by name that no element set (missing, or naming no value).
constexpr int32_t NoEnumValue = -1;

// Largest factor a project is opened with.
constexpr double MaxOpenScale = 16.0;
// Most buttons and submenu items (all levels together) an opened document may hold: far beyond
// any real menu, small enough that a hostile document cannot keep the engine busy for hours.
constexpr int32_t MaxOpenButtons = 1000;
constexpr int32_t MaxOpenSubmenuItems = 20000;

// The names of TFillStyle and TCSSShadowEffect in ordinal order.
extern const std::array<const char*, 3> FillStyleNames;
extern const std::array<const char*, 24> CSSShadowEffectNames;

class TXMLSubmenuCollection : public TXMLCollection {
  public:
    TXMLSubmenuCollection();
};

class TXMLButtonCollection : public TXMLCollection {
  public:
    TXMLButtonCollection();
};

class TXMLProjectCollection : public TXMLCollection {
  public:
    TXMLProjectCollection();
};

class TXMLSubmenuCollectionItem : public TXMLCollectionItem {
  public:
    std::string Caption, Hint, Img, Link, LinkTarget;
    bool IsSelected = false, IsSeparator = false;
    TXMLSubmenuCollection Submenu;

    std::string GetTagName() const override { return "XMLSubmenu"; }
    void DeclareProperties(TXMLProperties& P) override;
};

// Per-state values are indexed by the engine's state (0 normal, 1 hover, 2 pressed); their
// elements are numbered from 1.
class TXMLButtonCollectionItem : public TXMLCollectionItem {
  public:
    using TTriple = std::array<int32_t, 3>;
    bool ButtonFontBold = false, ButtonFontItalic = false, ButtonFontUnderline = false;
    bool ButtonFontHotBold = false, ButtonFontHotItalic = false, ButtonFontHotUnderline = false;
    uint32_t ButtonFontColor = 0, ButtonFontHotColor = 0; // interface colours, unconverted
    std::string ButtonFontName;
    int32_t ButtonFontSize = 0;
    std::string Caption; // not trimmed
    int32_t NormalAnimationEffect = 0, OverAnimationEffect = 0, DownAnimationEffect = 0;
    TTriple EX1{}, EX2{}, EY1{}, EY2{};
    int32_t FixedWidth = 0, FixedHeight = 0;
    bool FixedSize = false;
    TTriple H{}, W{}; // older symmetric edges
    std::string Hint, Link, LinkTarget;
    TTriple Hue{}, Lightness{}, Saturation{};
    std::array<bool, 3> MustGrayscale{};
    std::string Icon, NormalB, MouseOverB, MouseDownB;
    int32_t IconAlign = 0;
    bool IconStick = false, IsSelected = false;
    bool MouseOverDisabled = false, MouseDownDisabled = false;
    int32_t TextAlign = 0;
    TTriple TextOfsX{}, TextOfsY{};
    std::array<uint32_t, 3> TransCol{}; // older colour-key transparency
    TXMLSubmenuCollection Submenu;

    std::string GetTagName() const override { return "XMLButton"; }
    void DeclareProperties(TXMLProperties& P) override;
};

// One of the three submenu fills: its style and four colours.
struct TXMLFillRecord {
    int32_t Style = NoEnumValue;
    uint32_t Col1 = 0, Col2 = 0, MidCol1 = 0, MidCol2 = 0;
};

class TXMLProjectCollectionItem : public TXMLCollectionItem {
  public:
    std::string ArrowB, ButArrowB;
    uint32_t BackgroundColor = 0;
    int32_t ButtonCornerRadius = 0, MenuCornerRadius = 0, MenuItemCornerRadius = 0, WrapperCornerRadius = 0;
    int32_t ButtonCornerRoundingEffect = 0, MenuCornerRoundingEffect = 0, MenuItemCornerRoundingEffect = 0,
            WrapperCornerRoundingEffect = 0;
    int32_t ButtonCSSEffect = NoEnumValue, ButtonHotCSSEffect = NoEnumValue, MenuShadowEffect = NoEnumValue,
            WrapperCSSEffect = NoEnumValue;
    bool ButtonFlatJoinWithSubmenu = false;
    TXMLButtonCollection Buttons;
    int32_t ButtonSeperateHeight = 0, ButtonSeperateWidth = 0;
    std::string CSSTemplate;
    int32_t GuideLineHoriz = 0, GuideLineVert = 0;
    bool GuideLinesSaved = false;
    bool HamburgerBelowButton = false, HamburgerEnabled = false;
    int32_t HamburgerScreenWidth = 0;
    bool ItemFontBold = false, ItemFontItalic = false, ItemFontUnderline = false;
    bool ItemFontHotBold = false, ItemFontHotItalic = false, ItemFontHotUnderline = false;
    uint32_t ItemFontColor = 0, ItemFontHotColor = 0;
    std::string ItemFontName;
    int32_t ItemFontSize = 0;
    std::string LastSaveHTMLPath, LastSaveImagesFolderPath, LastSaveImagesSubdirectoryName;
    int32_t MenuAlign = 0;
    bool MenuItemsFadeOnMouseOver = false;
    int32_t MenuShowEffect = 0;
    std::string ProjectId, ProjectName;
    std::string Lang = "en"; // optional: files written before it read as English
    uint32_t SubmenuBGCol = 0, SubmenuBorderCol = 0;
    int32_t SubmenuBorder = 0;
    TXMLFillRecord SubmenuGradient, SubmenuItemGradient, SubmenuItemHotGradient;
    uint32_t SubmenuItemBGCol = 0, SubmenuItemBGHotCol = 0, SubmenuItemBorderCol = 0,
             SubmenuItemBorderHotCol = 0;
    int32_t SubmenuItemBorder = 0, SubmenuItemPadding = 0, SubmenuItemSeparateHeight = 0, SubmenuPadding = 0;
    uint32_t SubmenuItemTextCol = 0, SubmenuItemTextHotCol = 0;
    uint32_t SubmenuSeparatorColor1 = 0, SubmenuSeparatorColor2 = 0;
    bool SubmenuSeparatorColorSet = false, SubmenuSeparatorHasShadow = false;
    int32_t TransparencyLevel = 0;
    bool UseButArrow = false, UseCSS = false, UseFade = false, UseShadow = false, UseSubArrow = false,
         UseTables = false;
    bool Vertical = false, WrapperFullWidth = false;

    std::string GetTagName() const override { return "XMLProject"; }
    void DeclareProperties(TXMLProperties& P) override;
};

class TMenuEditor;
// Throws EXMLException when the record holds more buttons or submenu items than a project may.
void CheckProjectRecord(TXMLProjectCollectionItem& R);
// Clears E, sets it up as a new project and rebuilds it from R with lengths multiplied by Scale,
// then regenerates every button (MenuEditorProjectOpen.cpp). Throws when something fails.
void RebuildFromProjectRecord(TMenuEditor& E, TXMLProjectCollectionItem& R, double Scale);

} // namespace vrln
