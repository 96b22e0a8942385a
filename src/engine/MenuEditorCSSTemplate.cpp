// CSS templates: the complete styled-box look of a menu as style-sheet text (.cbc files, plain or
// "ZL"-compressed), written from and applied to the engine, the sample menu built from a template
// and the background corrections that follow applying one.
#include "engine/MenuEditor.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "base/TextCodec.h"
#include "persist/ZlibText.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace vrln {

namespace {

constexpr const char* LineEnd = "\r\n";

// Template files are a few kilobytes; anything far larger is not a template.
constexpr uint64_t MaxTemplateFileSize = 8ull * 1024 * 1024;
constexpr uint64_t MaxTemplateTextSize = 16ull * 1024 * 1024;

// The separator colour that stands for "use the recommended colour". As "#RRGGBB" it would come back
// as opaque white, so it has a word of its own in the template text.
constexpr std::string_view AutoColorText = "auto";

std::string SeparatorColorText(TColor32 c) {
    return c == clNone ? std::string(AutoColorText) : TCSSBlockStyle::ColToCol(c);
}

TColor32 SeparatorColorFromText(const std::string& value) {
    return LowerAscii(Trim(value)) == AutoColorText ? TColor32(clNone) : TCSSBlockStyle::ColStrToCol(value);
}

const char* RoundingKeyValue(TCornerRoundingEffect e) {
    if (e == creOuter) return "outer";
    if (e == creFitContainer) return "fit";
    return nullptr;
}

TCornerRoundingEffect RoundingFromKey(const TCSSSelector& block, std::string_view key) {
    if (!HasRule(block, key)) return creUnset;
    const std::string v = LowerAscii(Trim(GetRule(block, key).Value));
    if (v == "outer") return creOuter;
    if (v == "fit") return creFitContainer;
    return creUnset;
}

// A spacing key: "px" removed, the rest a whole number times Scale; empty or missing gives Default.
int32_t SpacingFromKey(const TCSSSelector& block, std::string_view key, double Scale, int32_t Default) {
    if (!HasRule(block, key)) return Default;
    const std::string value = GetRule(block, key).Value;
    if (value.empty()) return Default;
    return TCSSBlockStyle::PxToInt(value, Scale);
}

// The largest horizontal corner radius when every rounded corner has it, 0 for a square box and -1
// when the rounded corners differ.
int32_t CommonRadius(const TCSSBlockStyle& box) {
    const TCornerRadii& r = box.Radii();
    const int32_t radii[4] = {r.TLx, r.TRx, r.BRx, r.BLx};
    const int32_t largest = *std::max_element(std::begin(radii), std::end(radii));
    for (int32_t v : radii)
        if (v > 0 && v != largest) return -1;
    return std::max(largest, 0);
}

// The first of the candidate effects that the box's corner styles contain, or Otherwise.
TCornerRoundingEffect FirstContained(const TCSSBlockStyle& box,
                                     std::initializer_list<TCornerRoundingEffect> order,
                                     TCornerRoundingEffect Otherwise) {
    const TCornerRoundingEffects styles = box.GetCornerStyles();
    for (TCornerRoundingEffect e : order)
        if (styles & CornerEffectBit(e)) return e;
    return Otherwise;
}

bool IsContainerRounding(TCornerRoundingEffect e) {
    return e == creOuter || e == creFitContainer;
}

// A transparent-to-transparent vertical gradient draws nothing but still counts as a fill.
void DropInvisibleGradient(TCSSBlockStyle& box) {
    const TFillSettings& f = box.BackgroundFill();
    if (f.FillStyle == fsVertical && !f.FillColors.empty() && f.FillColors.front() == 0 &&
        f.FillColors.back() == 0)
        box.SetNoFill();
}

// A box without a background of its own shows its container's plain opaque colour.
void InheritBackground(TCSSBlockStyle& box, const TCSSBlockStyle& container) {
    if (box.HasTransparentBackground() && container.HasOpaqueBackground() &&
        container.BackgroundFill().FillStyle == fsNone)
        box.SetBackgroundColor(container.BackgroundColor());
}

// The template text held by a .cbc file: "ZL" and a zlib stream, or plain text whose byte order
// mark (if any) names its encoding; without one it is Windows-1252.
std::string ReadTemplateFile(const std::string& FileName) {
    const std::string bytes = ReadFileBytes(FileName, MaxTemplateFileSize);
    if (HasCompressedMarker(bytes)) {
        try {
            return InflateZlib(std::string_view(bytes).substr(CompressedMarker.size()), MaxTemplateTextSize);
        } catch (const std::runtime_error& e) {
            throw EFileError("damaged CSS template " + FileName + ": " + e.what());
        }
    }
    const std::string_view b(bytes);
    TTextEncoding encoding = teAnsi;
    if (b.substr(0, 3) == "\xEF\xBB\xBF")
        encoding = teUtf8Bom;
    else if (b.substr(0, 2) == "\xFF\xFE")
        encoding = teUtf16LE;
    else if (b.substr(0, 2) == "\xFE\xFF")
        encoding = teUtf16BE;
    return DecodeTextAs(b, encoding);
}

std::string Block(const char* Selector, const std::string& Body) {
    return std::string(Selector) + " {" + LineEnd + Body + "}" + LineEnd;
}

} // namespace

std::string TMenuEditor::ExportCSSTemplate(const std::string& filename) {
    std::string own = "button-spacing: " + std::to_string(ButtonSeparateWidth) + "px;" + LineEnd;
    if (const char* v = RoundingKeyValue(ButtonCornerRoundingEffect))
        own += std::string("button-corner-rounding: ") + v + ";" + LineEnd;
    if (ButtonFlatJoinWithSubmenu) own += std::string("button-flat-join-with-submenu: 1;") + LineEnd;
    std::string text =
        Block(".button-box", WrapperElementTemplateDefault->ExportCSSProperties(nullptr, "") + own);

    text += Block(".button", ButtonElement->ExportCSSProperties(&CSSButtonFont, CSSButtonFontNameList));
    text += Block(".button-hot",
                  ButtonActiveElement->ExportCSSProperties(&CSSButtonHotFont, CSSButtonHotFontNameList));

    own = "item-spacing: " + std::to_string(SubmenuItemSeparateHeight) + "px;" + LineEnd;
    if (const char* v = RoundingKeyValue(MenuItemCornerRoundingEffect))
        own += std::string("item-corner-rounding: ") + v + ";" + LineEnd;
    text += Block(".menu-box", MenuElement->ExportCSSProperties(nullptr, "") + own);

    text += Block(".menu-item", MenuItemElement->ExportCSSProperties(&ItemFont, ItemFontNameList));
    text += Block(".menu-item-hot",
                  MenuItemActiveElement->ExportCSSProperties(&ItemHotFont, ItemHotFontNameList));

    own = "color: " + SeparatorColorText(SubmenuSeparatorColor1) + ";" + LineEnd;
    if (SubmenuSeparatorHasShadow)
        own += "color-2: " + SeparatorColorText(SubmenuSeparatorColor2) + ";" + LineEnd;
    text += Block(".menu-item-separator", own);

    if (!filename.empty()) {
        std::string bytes(CompressedMarker);
        bytes += DeflateZlib(text);
        WriteFileReplacing(filename, bytes);
    }
    return text;
}

void TMenuEditor::ImportCSSTemplate(const std::string& filename_or_content, bool load_from_string_content,
                                    double Scale) {
    UseCSS = true;
    ClearAllCaches();
    WrapperCornerRoundingEffect = creUnset;
    MenuCornerRoundingEffect = creUnset;
    ButtonCSSEffect = ButtonHotCSSEffect = WrapperCSSEffect = bceNone;
    SubmenuSeparatorHasShadow = false;

    const std::string text =
        load_from_string_content ? filename_or_content : ReadTemplateFile(filename_or_content);
    TCSSSelectors blocks;
    ParseCSS(text, blocks);

    std::string noFontNames; // the boxes without text have no family list
    for (const TCSSSelector& block : blocks) {
        const std::string& s = block.Selector;
        if (s == ".button-box") {
            WrapperElementTemplateDefault->ImportCSSRules(block.Rules, nullptr, noFontNames, Scale);
            WrapperElement->CopyProperties(*WrapperElementTemplateDefault);
            ButtonSeparateWidth = ButtonSeparateHeight = SpacingFromKey(block, "button-spacing", Scale, 1);
            ButtonCornerRoundingEffect = RoundingFromKey(block, "button-corner-rounding");
            ButtonFlatJoinWithSubmenu = HasRule(block, "button-flat-join-with-submenu");
        } else if (s == ".button") {
            ButtonElement->ImportCSSRules(block.Rules, &CSSButtonFont, CSSButtonFontNameList, Scale);
        } else if (s == ".button-hot") {
            ButtonActiveElement->ImportCSSRules(block.Rules, &CSSButtonHotFont, CSSButtonHotFontNameList,
                                                Scale);
        } else if (s == ".menu-box") {
            MenuElement->ImportCSSRules(block.Rules, nullptr, noFontNames, Scale);
            SubmenuItemSeparateHeight = SpacingFromKey(block, "item-spacing", Scale, 0);
            MenuItemCornerRoundingEffect = RoundingFromKey(block, "item-corner-rounding");
        } else if (s == ".menu-item") {
            MenuItemElement->ImportCSSRules(block.Rules, &ItemFont, ItemFontNameList, Scale);
        } else if (s == ".menu-item-hot") {
            MenuItemActiveElement->ImportCSSRules(block.Rules, &ItemHotFont, ItemHotFontNameList, Scale);
        } else if (s == ".menu-item-separator") {
            if (const std::string c = GetRule(block, "color").Value; !c.empty())
                SubmenuSeparatorColor1 = SeparatorColorFromText(c);
            if (HasRule(block, "color-2")) {
                SubmenuSeparatorHasShadow = true;
                if (const std::string c = GetRule(block, "color-2").Value; !c.empty())
                    SubmenuSeparatorColor2 = SeparatorColorFromText(c);
            }
        }
        SubmenuItemTextCol = Color32FromColor(ItemFont.Color);
        SubmenuItemTextHotCol = Color32FromColor(ItemHotFont.Color);
    }

    // Corner settings follow from the boxes' radii unless a template key asked for container rounding.
    WrapperCornerRadius = CommonRadius(*WrapperElement);
    WrapperCornerRoundingEffect =
        FirstContained(*WrapperElement, {creTopRound, creSquare, creRound}, creUnset);
    ButtonCornerRadius = CommonRadius(*ButtonElement);
    if (!IsContainerRounding(ButtonCornerRoundingEffect))
        ButtonCornerRoundingEffect =
            FirstContained(*ButtonElement, {creTopRound, creSquare, creRound}, ButtonCornerRoundingEffect);
    MenuCornerRadius = CommonRadius(*MenuElement);
    MenuCornerRoundingEffect =
        FirstContained(*MenuElement, {creAllButTopLeftRound, creBottomRound, creSquare, creRound}, creUnset);
    MenuItemCornerRadius = CommonRadius(*MenuItemElement);
    if (!IsContainerRounding(MenuItemCornerRoundingEffect))
        MenuItemCornerRoundingEffect =
            FirstContained(*MenuItemElement, {creSquare, creRound}, MenuItemCornerRoundingEffect);
}

void TMenuEditor::MakeSampleProjectFromCSSTempate(const std::string& FileName, double Scale) {
    UseCSS = true;
    ImportCSSTemplate(FileName, false, Scale);
    // The boxes draw the buttons: the design faces are single transparent pixels.
    auto face = [] {
        auto b = std::make_unique<TBitmap32>(1, 1);
        b->Clear(0);
        return b;
    };
    int32_t products = -1;
    for (const char* caption : {"Home", "Products", "Support"}) {
        const int32_t i = AddNewButton(face(), face(), face(), 1, 1, 1, 1, caption, 0, 0, 0, 0, 0, 0);
        if (std::string_view(caption) == "Products") products = i;
    }
    for (const char* caption : {"Menu Item", "Another Menu Item", "Yet Another"})
        AddButtonSubmenuItem(products, caption);
    RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

void TMenuEditor::FixCSSBackgrounds() {
    for (TCSSBlockStyle* box : {WrapperElement.get(), ButtonElement.get(), ButtonActiveElement.get(),
                                MenuElement.get(), MenuItemElement.get(), MenuItemActiveElement.get()})
        DropInvisibleGradient(*box);
    InheritBackground(*ButtonElement, *WrapperElement);
    InheritBackground(*ButtonActiveElement, *WrapperElement);
    InheritBackground(*MenuItemElement, *MenuElement);
    InheritBackground(*MenuItemActiveElement, *MenuElement);
}

void TMenuEditor::CSSResetButtonFont() {
    if (!UseCSS) return;
    for (TMenuEditorButton& B : Buttons) {
        B.ButtonFont = CSSButtonFont;
        B.ButtonHotFont = CSSButtonHotFont;
        B.ButtonFontNameList = CSSButtonFontNameList;
        B.ButtonHotFontNameList = CSSButtonHotFontNameList;
    }
}

} // namespace vrln
