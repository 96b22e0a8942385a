// The markup pass: its steps in order, the submenu arrow sprite, the wrapper around the button
// list and the preview alignment block.
#include "web/MenuMarkup.h"

#include "images/ImageFiles.h"
#include "web/MarkupText.h"
#include "web/MenuMarkupPass.h"
#include "web/PageLanguage.h"
#include "web/ScriptParameters.h"
#include "web/ShortNames.h"
#include "web/WrapperImages.h"

#include <filesystem>

namespace vrln {

std::string TMarkupPass::OutputPath(const std::string& FileName) const {
    return (std::filesystem::path(In.OutputFolder) / FileName).string();
}

std::string EntryStart(const std::string& Link, bool Opener) {
    if (Opener) return "<button type=\"button\"";
    return Link.empty() ? "<a" : "<a href=\"" + AttributeValue(Link) + "\"";
}

std::string SubmenuToggle(const std::string& Name) {
    std::string s = "<button type=\"button\" class=\"submenu_toggle\"";
    if (!Name.empty()) s += " aria-label=\"" + AttributeValue(Name) + "\"";
    return s + "></button>";
}

namespace {

// The item arrows (custom for both states, or the default pair sized by the item font) as one
// file "vlab_" + P + ".png"; two stacked frames are recorded in the sprite list.
void WriteSubmenuArrowSprite(TMarkupPass& Pass) {
    TMenuEditor& ME = Pass.ME;
    const TBitmap32* normal = ME.ArrowB.get();
    const TBitmap32* hot = normal;
    if (!normal) {
        const size_t k = ME.ItemFont.Size <= 12 ? 0 : ME.ItemFont.Size > 22 ? 2 : 1;
        normal = &ME.DefaultSubmenuArrowB[k];
        hot = &ME.DefaultSubmenuArrowBHot[k];
    }
    // No arrow image at all: there is nothing a file could hold.
    if (normal->Empty()) return;
    const std::string path = Pass.OutputPath("vlab_" + Pass.P + ".png");
    if (SaveStatePng(path, *normal, *hot)) {
        TCSSSpriteImage sprite;
        sprite.Width = normal->Width();
        sprite.Height = normal->Height();
        sprite.SizeString = std::to_string(sprite.Width) + "x" + std::to_string(sprite.Height);
        Pass.R.Sprites.push_back(sprite);
    }
    ME.GeneratedFiles.push_back(path);
}

std::string WrapperStyle(const TMenuEditor& ME, bool EditMode, int32_t RowWidth) {
    std::string declaration;
    const std::string w = std::to_string(RowWidth) + "px;";
    if (ME.Vertical)
        declaration = "width: " + w;
    else if (EditMode && !ME.UseCSS)
        declaration = "max-width: " + w;
    else if (ME.WrapperFullWidth || !ME.UseCSS)
        declaration.clear();
    else
        declaration = "max-width: " + w;
    return declaration.empty() ? "" : " style=\"" + declaration + "\"";
}

// The wrapper is the page's navigation landmark, named by the project; a right-to-left menu
// says so, which also turns its submenus to the left.
std::string NavigationAttributes(const TMenuEditor& ME) {
    std::string s;
    const std::string name = AccessibleName(ME.ProjectName, "");
    if (!name.empty()) s += " aria-label=\"" + AttributeValue(name) + "\"";
    if (IsRightToLeftMenu(ME)) s += " dir=\"rtl\"";
    return s;
}

std::string AlignmentBlock(const std::string& P) {
    const std::string n = MarkupCRLF;
    return n + n +
           "<!-- Do not copy the following style block. Its only purpose is to set menu alignment for "
           "preview page. -->" +
           n + "<style>" + n + "  #" + P + "vlul_" + "wrapper { " + n + "    float: right; " + n + "  } " +
           n + "</style>" + n + n;
}

} // namespace

TMarkupResults GenerateMenuMarkup(TMenuEditor& ME, const TMarkupInputs& In) {
    if (!IsValidShortName(In.ShortName))
        throw EInvalidShortName("the menu's short name is not usable in ids and file names");
    TMarkupResults R;
    TMarkupPass Pass{ME, In, R, In.ShortName};
    const std::string& P = In.ShortName;

    ME.LastIDs = {0, 0, 0};
    if (ME.UseCSS)
        WriteWrapperBackgroundImages(ME, In.OutputFolder, In.EditMode, R.WrapperBackgroundUrl,
                                     R.WrapperSimpleBackgroundUrl);
    for (TMenuEditorButton& B : ME.Buttons) {
        if (B.Submenu.empty()) continue;
        ME.RenderSubmenuTree(B.Submenu);
        if (ME.UseCSS) R.ArrowColorPairs.emplace(ArrowColorPairKey(B), int32_t(R.ArrowColorPairs.size()));
    }
    WriteSubmenuArrowSprite(Pass);

    const std::string items = ButtonListItems(Pass, R.RowWidth, R.RowHeight);
    const std::string n = MarkupCRLF;
    R.UlCode = n + "<nav id=\"" + P + "vlul_" + "wrapper\"" + WrapperStyle(ME, In.EditMode, R.RowWidth) +
               NavigationAttributes(ME) + ">" + n + "  <ul id=\"" + P + "vlul_" + "table\" class=\"" + P +
               "vlul_" + "menulist css_menu\"" + ">" + items + n + "  </ul>" + n + "</nav>";
    R.Body = R.UlCode + n + "{@SCRIPT}";
    R.InitBlock = GetInitBlock(ME, P, In.EditMode, In.SupportDir);
    if (ME.MenuAlign() == bmaRight) R.AlignmentBlock = AlignmentBlock(P);
    return R;
}

} // namespace vrln
