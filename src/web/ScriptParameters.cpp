// The initialisation block and the preview's JSON texts for the menu run-time script.
#include "web/ScriptParameters.h"

#include "engine/MenuEditor.h"
#include "web/MarkupText.h"
#include "web/PageLanguage.h"

#include <filesystem>
#include <system_error>

namespace vrln {

namespace {

// Each line of the init block ends with this CR LF pair.
constexpr char CRLF[] = "\r\n";
// Nested submenus are walked at most this deep (trees come from files).
constexpr int32_t MaxOpenMenuDepth = 256;

// Gives the script's boolean literal for b.
const char* Flag(bool b) {
    return b ? "true" : "false";
}

// Puts s between double quotes exactly as given, without changing any character inside it.
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Adds the ids of every item below Items whose own submenu is open, depth first.
void AddOpenItemIds(const TMenuEditor& ME, const TSubmenuItems& Items, bool Hamburger, int32_t Depth,
                    std::string& Out) {
    // Depth starts at 0, so the levels 0 to MaxOpenMenuDepth are walked and anything deeper is
    // ignored.
    if (Depth > MaxOpenMenuDepth) return;
    for (const auto& item : Items) {
        // An item with a closed or empty submenu is skipped together with everything below it,
        // even if a deeper submenu is marked open.
        if (!item->SubmenuOpen || item->Submenu.empty()) continue;
        const std::string id = ME.GetSubmenuItemId(*item, Hamburger);
        // An item with an empty id is not listed, but its submenu is still walked. Each id gets a
        // leading comma because the caller always writes the button's own id first.
        if (!id.empty()) {
            Out += ',';
            Out += Quoted(id);
        }
        AddOpenItemIds(ME, item->Submenu, Hamburger, Depth + 1, Out);
    }
}

// Lists each button whose submenu is open twice, first with list ids and then with collapsed-menu
// ids. For example, button index 2 open with nothing open below it gives "item_3","hamitem_3".
std::string OpenMenusList(const TMenuEditor& ME) {
    std::string list;
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        const TMenuEditorButton& B = ME.Buttons[i];
        if (!B.SubmenuOpen || B.Submenu.empty()) continue;
        // Button ids count from one: index 0 becomes "item_1".
        const std::string n = std::to_string(i + 1);
        // This comma only separates buttons. AddOpenItemIds writes the commas before its own ids.
        if (!list.empty()) list += ",";
        list += "\"item_" + n + "\"";
        AddOpenItemIds(ME, B.Submenu, false, 0, list);
        list += ",\"hamitem_" + n + "\"";
        AddOpenItemIds(ME, B.Submenu, true, 0, list);
    }
    return list;
}

} // namespace

// Splits a show effect into its fade flag and its scale code, for example mseFadeTop gives {true,
// sceTop} and mseGrowCorner gives {false, sceCorner}.
TShowEffectParts ShowEffectParts(TMenuShowEffect Effect) {
    switch (Effect) {
    case mseNone:
        return {false, sceNone};
    case mseFade:
        return {true, sceNone};
    case mseFadeCorner:
        return {true, sceCorner};
    case mseFadeTop:
        return {true, sceTop};
    case mseFadeSide:
        return {true, sceSide};
    case mseGrowCorner:
        return {false, sceCorner};
    case mseGrowTop:
        return {false, sceTop};
    case mseGrowSide:
        return {false, sceSide};
    }
    // A value matching none of the cases above gives no fading and no growing.
    return {};
}

std::string MenuOpacityFraction(int32_t TransparencyLevel) {
    // Level 0, level 100 and anything outside 1..99 give the empty text, which callers treat as
    // opaque.
    if (TransparencyLevel < 1 || TransparencyLevel > 99) return "";
    // "0." + the level keeps two digits; a level below 10 is the fraction it stands for ("0.05"),
    // not ten times it.
    return (TransparencyLevel < 10 ? "0.0" : "0.") + std::to_string(TransparencyLevel);
}

// Drops one trailing zero from the two-digit fraction: 60 gives "0.60" and then "0.6", 10 gives
// "0.1", and 5 stays "0.05". Any level with no fraction gives "0".
std::string MenuAlphaText(int32_t TransparencyLevel) {
    std::string fraction = MenuOpacityFraction(TransparencyLevel);
    if (fraction.empty()) return "0";
    // At most one zero can trail. The second digit is zero only for 10, 20 … 90, where the first
    // digit is not zero, so the result never ends in ".".
    if (fraction.back() == '0') fraction.pop_back();
    return fraction;
}

std::string GetInitBlock(const TMenuEditor& ME, const std::string& MenuName, bool EditMode,
                         const std::string& SupportDir) {
    std::string s = std::string("VRLNMenu.init({") + CRLF;
    auto line = [&](const std::string& text) { s += text + CRLF; };
    // Full width counts only in styled-box mode.
    const bool fullWidth = ME.UseCSS && ME.WrapperFullWidth;
    if (EditMode) {
        line(" em: true,");
        line(" selbtns: [" + ME.GetSelectedButtonIds() + "],");
        line(" selmnuitems: [" + ME.GetSelectedItemIds() + "],");
        line(" openmenus: [" + OpenMenusList(ME) + "],");
        line(std::string(" guidelinesvisible: ") + Flag(ME.GuideLinesVisible) + ",");
        line(" guidevertpos: " + std::to_string(ME.GuidelineVert) + ",");
        line(" guidehorizpos: " + std::to_string(ME.GuideLineHoriz) + ",");
        // The preview is limited to horizontal moves for right-aligned menus and for full-width
        // wrappers.
        line(std::string(" horizonly: ") + Flag(ME.MenuAlign() == bmaRight || fullWidth) + ",");
        line(std::string(" fullwidth: ") + Flag(fullWidth) + ",");
        // The badge line appears only in styled-box mode, with a support folder, when
        // "data/css.png" is a regular file there. The error_code overload means a filesystem error
        // just leaves the line out instead of throwing.
        if (ME.UseCSS && !SupportDir.empty()) {
            const std::filesystem::path badge = std::filesystem::path(SupportDir) / "data" / "css.png";
            std::error_code ec;
            if (std::filesystem::is_regular_file(badge, ec)) {
                std::string path = badge.generic_string();
                // Any backslash still in the path becomes "/", so the script string holds one kind
                // of separator.
                for (char& c : path)
                    if (c == '\\') c = '/';
                line(" badge: \"" + ScriptString(path) + "\",");
            }
        }
    }
    // From here on the properties are written in both modes.
    line(" MenuAlpha: " + MenuAlphaText(ME.TransparencyLevel) + ",");
    const TShowEffectParts effect = ShowEffectParts(ME.MenuShowEffect);
    line(std::string(" FadeEffect: ") + Flag(effect.Fade) + ",");
    line(" ScaleEffect: " + std::to_string(effect.Scale) + ",");
    line(std::string(" MenuDirection: ") + (ME.Vertical ? "1" : "0") + ",");
    line(" MenuName: \"" + ScriptString(MenuName) + "\",");
    // DefaultDirectionX is -1 for right-aligned or right-to-left menus, and 1 otherwise.
    line(std::string(" DefaultDirectionX: ") +
         (ME.MenuAlign() == bmaRight || IsRightToLeftMenu(ME) ? "-1" : "1") + ",");
    line(std::string(" HamburgerEnabled: ") + Flag(ME.UseCSS && ME.HamburgerEnabled) + ",");
    line(" HamburgerFromWidth: " + std::to_string(ME.HamburgerScreenWidth) + ",");
    // This is the last property, so it has no trailing comma before the closing "});".
    line(std::string(" HamburgerAtPageTop: ") + Flag(!ME.HamburgerBelowButton));
    line("});");
    line(std::string("// Created with ") + ApplicationTitle);
    return s;
}

// Adds the shared ButtonElement paddings (0 when there is none) to each button's own text margins
// and offset. For example, a left margin of 4 plus a shared left padding of 6 gives "10px".
std::string GetButtonTextsJson(const TMenuEditor& ME) {
    const TCSSBlockStyle* shared = ME.ButtonElement.get();
    const int32_t padL = shared ? shared->PaddingLeft() : 0, padR = shared ? shared->PaddingRight() : 0,
                  padT = shared ? shared->PaddingTop() : 0;
    std::string s = "[";
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        const TMenuEditorButton& B = ME.Buttons[i];
        const TCSSBlockStyle* box = B.ButtonElement.get();
        // The size inside the button's own box borders, or the plain button size when it has no
        // box. For example, box width 120 with borders 1 and 1 gives "118px".
        const int32_t w = box ? box->Width() - box->BorderLeftWidth() - box->BorderRightWidth() : B.Width;
        const int32_t h = box ? box->Height() - box->BorderTopWidth() - box->BorderBottomWidth() : B.Height;
        if (i > 0) s += ",";
        s += "{\"text\":\"" + ScriptString(CaptionHtml(B.Caption, true)) + "\"";
        s += ",\"paddingLeft\":\"" + std::to_string(B.TextMarginLeft + padL) + "px\"";
        s += ",\"paddingRight\":\"" + std::to_string(B.TextMarginRight + padR) + "px\"";
        s += ",\"paddingTop\":\"" + std::to_string(B.TextDrawOfsY + padT) + "px\"";
        s += ",\"width\":\"" + std::to_string(w) + "px\"";
        s += ",\"height\":\"" + std::to_string(h) + "px\"}";
    }
    return s + "]";
}

// Walks the selection twice, once per id kind, so every selected item can appear twice. Null items
// and items whose id is empty are skipped, and first decides where commas go.
std::string GetMenuItemTextsJson(const TMenuEditor& ME) {
    std::string s = "[";
    bool first = true;
    for (bool hamburger : {false, true})
        for (const TMenuEditorSubmenuItem* item : ME.SelectedItems) {
            const std::string id = item ? ME.GetSubmenuItemId(*item, hamburger) : "";
            if (id.empty()) continue;
            if (!first) s += ",";
            first = false;
            // The caption becomes element content; the hint goes to a title as plain text.
            s += "{\"id\":\"" + ScriptString(id) + "\"";
            s += ",\"text\":\"" + ScriptString(CaptionHtml(item->Caption, false)) + "\"";
            s += ",\"hint\":\"" + ScriptString(item->Hint) + "\"";
            // img is true only for an icon that exists and is not empty.
            s += std::string(",\"img\":") + (item->Img && !item->Img->Empty() ? "true" : "false") + "}";
        }
    return s + "]";
}

} // namespace vrln
