// The project document's record classes: which element each field is written as.
#include "engine/ProjectRecords.h"

#include <memory>
#include <type_traits>

namespace vrln {

// The name at each index is what a fill style of that ordinal is written as, so the order must
// follow TFillStyle's ordinals.
const std::array<const char*, 3> FillStyleNames = {"fsNone", "fsVertical", "fsHorizontal"};
// Same rule for the shadow effects: 24 names, one per TCSSShadowEffect ordinal. Moving a name
// changes which effect a stored name reads back as.
const std::array<const char*, 24> CSSShadowEffectNames = {"bceNone",
                                                          "bceShadowSmall",
                                                          "bceShadowMedium",
                                                          "bceShadowLarge",
                                                          "bceShadowDirectSmall",
                                                          "bceShadowDirectMedium",
                                                          "bceShadowDirectLarge",
                                                          "bceShadowInnerSmall",
                                                          "bceShadowInnerMedium",
                                                          "bceShadowInnerLarge",
                                                          "bceWhiteGlowSmall",
                                                          "bceWhiteGlowMedium",
                                                          "bceWhiteGlowLarge",
                                                          "bceWhiteInnerGlowSmall",
                                                          "bceWhiteInnerGlowMedium",
                                                          "bceWhiteInnerGlowLarge",
                                                          "bceEdgeRaised",
                                                          "bceEdgeSunken",
                                                          "bceBevelRaised",
                                                          "bceDropped",
                                                          "bceDroppedDeep",
                                                          "bceVistaGlow",
                                                          "bceGoldenGlow",
                                                          "bceClear"};

namespace {

// An enumeration stored by name. A field that no element set holds NoEnumValue; it is written as
// the first name so that a record is always writable.
template <size_t N>
void NamedEnum(TXMLProperties& P, std::string_view Name, int32_t& Field,
               const std::array<const char*, N>& Names) {
    // The getter writes any field outside 0..N-1 as index 0. For example, NoEnumValue (-1) writes
    // "fsNone", and 24 in a shadow field writes "bceNone". The setter stores the read value as it
    // comes. Field is captured by reference, so the record must outlive every call P makes to
    // these lambdas.
    P.AddEnumeration(
        Name, [&Field] { return Field >= 0 && size_t(Field) < N ? Field : 0; },
        [&Field](int32_t v) { Field = v; }, std::span<const char* const>(Names.data(), N));
}

// Three consecutive elements Prefix + "1".."3" (Prefix ends in "_" for the edge and offset rows).
template <typename T> void Triple(TXMLProperties& P, const std::string& Prefix, std::array<T, 3>& Values) {
    // Element n+1 holds state n. For example, Prefix "Hue" gives "Hue1", "Hue2", "Hue3", with
    // "Hue1" holding the normal state.
    for (size_t n = 0; n < 3; ++n) {
        // The digit is built as '1' + n, which holds only while n stays below 9. The loop keeps it
        // at 0..2.
        const std::string name = Prefix + char('1' + n);
        // The binding is chosen at compile time by element type: bool arrays such as MustGrayscale
        // become Boolean elements, and uint32_t arrays such as TransCol become Cardinal. The
        // int32_t triples fall through to Integer.
        if constexpr (std::is_same_v<T, bool>)
            P.Boolean(name, Values[n]);
        else if constexpr (std::is_same_v<T, uint32_t>)
            P.Cardinal(name, Values[n]);
        else
            P.Integer(name, Values[n]);
    }
}

// One fill is written as five elements named from Prefix. For example, "SubmenuGradient" gives
// "SubmenuGradientCol1" through "SubmenuGradientMidCol2", plus "SubmenuGradientStyle".
void Fill(TXMLProperties& P, const std::string& Prefix, TXMLFillRecord& F) {
    P.Cardinal(Prefix + "Col1", F.Col1);
    P.Cardinal(Prefix + "Col2", F.Col2);
    P.Cardinal(Prefix + "MidCol1", F.MidCol1);
    P.Cardinal(Prefix + "MidCol2", F.MidCol2);
    // Style goes through NamedEnum, so a fill whose style no element set (NoEnumValue) is written
    // as "fsNone".
    NamedEnum(P, Prefix + "Style", F.Style, FillStyleNames);
}

} // namespace

// Each collection gets its element tag and a factory that makes one fresh item for each element of
// that tag read from a document. The tag matches the item's GetTagName.
TXMLSubmenuCollection::TXMLSubmenuCollection()
    : TXMLCollection("XMLSubmenu", [] { return std::make_unique<TXMLSubmenuCollectionItem>(); }) {}

// Each XMLButton element read becomes a new TXMLButtonCollectionItem through this factory.
TXMLButtonCollection::TXMLButtonCollection()
    : TXMLCollection("XMLButton", [] { return std::make_unique<TXMLButtonCollectionItem>(); }) {}

// Each XMLProject element becomes a new TXMLProjectCollectionItem.
TXMLProjectCollection::TXMLProjectCollection()
    : TXMLCollection("XMLProject", [] { return std::make_unique<TXMLProjectCollectionItem>(); }) {}

// Element names are the file format: a field bound under a different string no longer reads from
// documents written with the old one.
void TXMLSubmenuCollectionItem::DeclareProperties(TXMLProperties& P) {
    P.Text("Caption", Caption);
    P.Text("Hint", Hint);
    P.ByteString("Img", Img);
    P.Boolean("IsSelected", IsSelected);
    P.Boolean("IsSeparator", IsSeparator);
    P.Text("Link", Link);
    P.Text("LinkTarget", LinkTarget);
    // Nested items go through TXMLSubmenuCollection, whose factory makes this same item type, so
    // nesting follows the document to any depth. These records set no depth limit.
    P.Collection("Submenu", Submenu);
}

// Elements are declared in name order here and in the other two records. A new field only needs a
// unique name.
void TXMLButtonCollectionItem::DeclareProperties(TXMLProperties& P) {
    P.Boolean("ButtonFontBold", ButtonFontBold);
    P.Cardinal("ButtonFontColor", ButtonFontColor);
    P.Boolean("ButtonFontHotBold", ButtonFontHotBold);
    P.Cardinal("ButtonFontHotColor", ButtonFontHotColor);
    P.Boolean("ButtonFontHotItalic", ButtonFontHotItalic);
    P.Boolean("ButtonFontHotUnderline", ButtonFontHotUnderline);
    P.Boolean("ButtonFontItalic", ButtonFontItalic);
    P.Text("ButtonFontName", ButtonFontName);
    P.Integer("ButtonFontSize", ButtonFontSize);
    P.Boolean("ButtonFontUnderline", ButtonFontUnderline);
    P.Text("Caption", Caption, true);
    // The animation effects are stored as plain ordinals rather than names, so reordering
    // TButtonAnimationEffect changes what stored numbers mean. No range check happens here.
    P.Integer("DownAnimationEffect", DownAnimationEffect);
    // The prefix ends in "_", so the state digit stays apart from the edge number. For example,
    // "EX1_2" is the hover state's left edge.
    Triple(P, "EX1_", EX1);
    Triple(P, "EX2_", EX2);
    Triple(P, "EY1_", EY1);
    Triple(P, "EY2_", EY2);
    P.Integer("FixedHeight", FixedHeight);
    P.Boolean("FixedSize", FixedSize);
    P.Integer("FixedWidth", FixedWidth);
    // H and W hold the older symmetric edges, written beside the four separate edge rows as
    // "H1".."H3" and "W1".."W3".
    Triple(P, "H", H);
    P.Text("Hint", Hint);
    Triple(P, "Hue", Hue);
    P.ByteString("Icon", Icon);
    P.Integer("IconAlign", IconAlign);
    P.Boolean("IconStick", IconStick);
    P.Boolean("IsSelected", IsSelected);
    Triple(P, "Lightness", Lightness);
    P.Text("Link", Link);
    P.Text("LinkTarget", LinkTarget);
    P.ByteString("MouseDownB", MouseDownB);
    P.Boolean("MouseDownDisabled", MouseDownDisabled);
    P.ByteString("MouseOverB", MouseOverB);
    P.Boolean("MouseOverDisabled", MouseOverDisabled);
    // MustGrayscale is a bool array, so Triple binds its three elements as Boolean.
    Triple(P, "MustGrayscale", MustGrayscale);
    P.Integer("NormalAnimationEffect", NormalAnimationEffect);
    P.ByteString("NormalB", NormalB);
    P.Integer("OverAnimationEffect", OverAnimationEffect);
    Triple(P, "Saturation", Saturation);
    P.Collection("Submenu", Submenu);
    P.Integer("TextAlign", TextAlign);
    // The text offsets use the same "_" prefix form, for example "TextOfsX_1" for the normal
    // state.
    Triple(P, "TextOfsX_", TextOfsX);
    Triple(P, "TextOfsY_", TextOfsY);
    // TransCol holds uint32_t, so its three elements are bound as Cardinal.
    Triple(P, "TransCol", TransCol);
    Triple(P, "W", W);
}

// Each XMLButton inside "Buttons" is read through the factory of TXMLButtonCollection. Its own
// Submenu then nests through the submenu records.
void TXMLProjectCollectionItem::DeclareProperties(TXMLProperties& P) {
    P.ByteString("ArrowB", ArrowB);
    P.Cardinal("BackgroundColor", BackgroundColor);
    P.ByteString("ButArrowB", ButArrowB);
    P.Integer("ButtonCornerRadius", ButtonCornerRadius);
    P.Integer("ButtonCornerRoundingEffect", ButtonCornerRoundingEffect);
    // The shadow effects are written by name from CSSShadowEffectNames. An unset effect is written
    // as "bceNone".
    NamedEnum(P, "ButtonCSSEffect", ButtonCSSEffect, CSSShadowEffectNames);
    P.Boolean("ButtonFlatJoinWithSubmenu", ButtonFlatJoinWithSubmenu);
    NamedEnum(P, "ButtonHotCSSEffect", ButtonHotCSSEffect, CSSShadowEffectNames);
    P.Collection("Buttons", Buttons);
    P.Integer("ButtonSeperateHeight", ButtonSeperateHeight);
    P.Integer("ButtonSeperateWidth", ButtonSeperateWidth);
    P.Text("CSSTemplate", CSSTemplate);
    P.Integer("GuideLineHoriz", GuideLineHoriz);
    P.Boolean("GuideLinesSaved", GuideLinesSaved);
    P.Integer("GuideLineVert", GuideLineVert);
    P.Boolean("HamburgerBelowButton", HamburgerBelowButton);
    P.Boolean("HamburgerEnabled", HamburgerEnabled);
    P.Integer("HamburgerScreenWidth", HamburgerScreenWidth);
    P.Boolean("ItemFontBold", ItemFontBold);
    P.Cardinal("ItemFontColor", ItemFontColor);
    P.Boolean("ItemFontHotBold", ItemFontHotBold);
    P.Cardinal("ItemFontHotColor", ItemFontHotColor);
    P.Boolean("ItemFontHotItalic", ItemFontHotItalic);
    P.Boolean("ItemFontHotUnderline", ItemFontHotUnderline);
    P.Boolean("ItemFontItalic", ItemFontItalic);
    P.Text("ItemFontName", ItemFontName);
    P.Integer("ItemFontSize", ItemFontSize);
    P.Boolean("ItemFontUnderline", ItemFontUnderline);
    P.Text("Lang", Lang);
    P.Text("LastSaveHTMLPath", LastSaveHTMLPath);
    P.Text("LastSaveImagesFolderPath", LastSaveImagesFolderPath);
    P.Text("LastSaveImagesSubdirectoryName", LastSaveImagesSubdirectoryName);
    P.Integer("MenuAlign", MenuAlign);
    P.Integer("MenuCornerRadius", MenuCornerRadius);
    P.Integer("MenuCornerRoundingEffect", MenuCornerRoundingEffect);
    P.Integer("MenuItemCornerRadius", MenuItemCornerRadius);
    P.Integer("MenuItemCornerRoundingEffect", MenuItemCornerRoundingEffect);
    P.Boolean("MenuItemsFadeOnMouseOver", MenuItemsFadeOnMouseOver);
    NamedEnum(P, "MenuShadowEffect", MenuShadowEffect, CSSShadowEffectNames);
    // Unlike the shadow effects, the show effect is stored as an integer ordinal of
    // TMenuShowEffect.
    P.Integer("MenuShowEffect", MenuShowEffect);
    P.Text("ProjectId", ProjectId);
    P.Text("ProjectName", ProjectName);
    P.Cardinal("SubmenuBGCol", SubmenuBGCol);
    P.Integer("SubmenuBorder", SubmenuBorder);
    P.Cardinal("SubmenuBorderCol", SubmenuBorderCol);
    // Three fills share the Fill helper and differ only by prefix, giving element groups starting
    // "SubmenuGradient", "SubmenuItemGradient" and "SubmenuItemHotGradient".
    Fill(P, "SubmenuGradient", SubmenuGradient);
    P.Cardinal("SubmenuItemBGCol", SubmenuItemBGCol);
    P.Cardinal("SubmenuItemBGHotCol", SubmenuItemBGHotCol);
    P.Integer("SubmenuItemBorder", SubmenuItemBorder);
    P.Cardinal("SubmenuItemBorderCol", SubmenuItemBorderCol);
    P.Cardinal("SubmenuItemBorderHotCol", SubmenuItemBorderHotCol);
    Fill(P, "SubmenuItemGradient", SubmenuItemGradient);
    Fill(P, "SubmenuItemHotGradient", SubmenuItemHotGradient);
    P.Integer("SubmenuItemPadding", SubmenuItemPadding);
    P.Integer("SubmenuItemSeparateHeight", SubmenuItemSeparateHeight);
    P.Cardinal("SubmenuItemTextCol", SubmenuItemTextCol);
    P.Cardinal("SubmenuItemTextHotCol", SubmenuItemTextHotCol);
    P.Integer("SubmenuPadding", SubmenuPadding);
    P.Cardinal("SubmenuSeparatorColor1", SubmenuSeparatorColor1);
    P.Cardinal("SubmenuSeparatorColor2", SubmenuSeparatorColor2);
    P.Boolean("SubmenuSeparatorColorSet", SubmenuSeparatorColorSet);
    P.Boolean("SubmenuSeparatorHasShadow", SubmenuSeparatorHasShadow);
    P.Integer("TransparencyLevel", TransparencyLevel);
    P.Boolean("UseButArrow", UseButArrow);
    P.Boolean("UseCSS", UseCSS);
    P.Boolean("UseFade", UseFade);
    P.Boolean("UseShadow", UseShadow);
    P.Boolean("UseSubArrow", UseSubArrow);
    P.Boolean("UseTables", UseTables);
    P.Boolean("Vertical", Vertical);
    P.Integer("WrapperCornerRadius", WrapperCornerRadius);
    P.Integer("WrapperCornerRoundingEffect", WrapperCornerRoundingEffect);
    // The wrapper effect shares the 24 shadow names with the button and menu effects, so all four
    // fields use one ordinal order.
    NamedEnum(P, "WrapperCSSEffect", WrapperCSSEffect, CSSShadowEffectNames);
    P.Boolean("WrapperFullWidth", WrapperFullWidth);
}

} // namespace vrln
