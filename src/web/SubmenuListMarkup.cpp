// The nested submenu lists of the menu fragment: one list item per submenu item (a separator, or
// a link with its optional icon image), each item's own submenu nested one level deeper.
#include "web/MenuMarkupPass.h"

#include "base/AsciiText.h"
#include "base/CaptionMarkup.h"
#include "images/ImageFiles.h"
#include "web/MarkupText.h"

#include <algorithm>

namespace vrln {

namespace {

// Lists nested deeper than this are left out of the fragment: trees come from files, and the
// text is built recursively.
constexpr int32_t MaxListLevel = 200;

// An icon counts only when an image is set and not empty; the image markup and the with_img_ class
// both depend on it.
bool HasIcon(const TMenuEditorSubmenuItem& I) {
    return I.Img && !I.Img->Empty();
}

// A missing box counts as having no fill; only a vertical fill adds the gradient classes.
bool HasVerticalFill(const TCSSBlockStyle* Box) {
    return Box && Box->BackgroundFill().FillStyle == fsVertical;
}

TCSSBlockStyle& EnsureBox(std::unique_ptr<TCSSBlockStyle>& Box) {
    if (!Box) Box = std::make_unique<TCSSBlockStyle>();
    return *Box;
}

// In bitmap-design mode the boxes take the project's submenu colours before their classes are read.
void CopySubmenuColours(TMenuEditor& ME, TSubmenuItems& Items) {
    // Needs a non-empty list, which SubmenuList checks first. When the first item has no
    // container, one new box is shared by every item, so setting it once colours the whole list.
    std::shared_ptr<TCSSBlockStyle>& container = Items.front()->MenuContainerElement;
    if (!container) {
        container = std::make_shared<TCSSBlockStyle>();
        for (auto& item : Items)
            item->MenuContainerElement = container;
    }
    container->SetBackgroundColor(ME.SubmenuBGCol);
    container->SetFill(ME.SubmenuGradient);
    for (auto& item : Items) {
        TCSSBlockStyle& normal = EnsureBox(item->MenuItemElement);
        normal.SetBackgroundColor(ME.SubmenuItemBGCol);
        normal.SetFill(ME.SubmenuItemGradient);
        TCSSBlockStyle& hot = EnsureBox(item->MenuItemActiveElement);
        hot.SetBackgroundColor(ME.SubmenuItemBGHotCol);
        hot.SetFill(ME.SubmenuItemHotGradient);
    }
}

// Whether the item at this end of its list needs the end's own corner class.
bool NeedsEndClass(const TMenuEditor& ME, const TCSSBlockStyle* Box, bool IsFirst, bool IsLast) {
    // Outer rounding always marks the end; a positive SubmenuItemSeparateHeight marks the last
    // item; otherwise the class is needed when the container must round the corner, or when
    // DoCornersBreachParent holds, which needs both Box and MenuElement.
    if (ME.MenuItemCornerRoundingEffect == creOuter) return true;
    if (IsLast && ME.SubmenuItemSeparateHeight > 0) return true;
    if (TCSSBlockStyle::NeedsToBeRoundedByContainer(ME.MenuItemCornerRoundingEffect, ME.MenuItemCornerRadius,
                                                    IsFirst, IsLast, false, ME.MenuElement.get(),
                                                    ME.MenuCornerRoundingEffect))
        return true;
    return Box && ME.MenuElement &&
           Box->DoCornersBreachParent(IsFirst, IsLast, false, *ME.MenuElement, ME.MenuCornerRoundingEffect,
                                      ME.MenuCornerRadius);
}

} // namespace

std::string SubmenuList(TMarkupPass& Pass, TSubmenuItems& Items, int32_t Level) {
    TMenuEditor& ME = Pass.ME;
    const std::string indent(size_t(2 * Level), ' ');
    if (Items.empty()) return "";
    // The colours are copied before the container is read below, because its fill decides the
    // list's gradient classes.
    if (!ME.UseCSS) CopySubmenuColours(ME, Items);

    std::string listClasses;
    const TCSSBlockStyle* container = Items.front()->MenuContainerElement.get();
    if (HasVerticalFill(container))
        listClasses = "gradient_menu gradient" + std::to_string(container->Height());

    std::string s;
    std::vector<int32_t> iconWidths;
    int32_t maxIconWidth = 0;
    for (size_t k = 0; k < Items.size(); ++k) {
        TMenuEditorSubmenuItem& I = *Items[k];
        const bool first = k == 0, last = k + 1 == Items.size();
        s += MarkupCRLF + indent + "<li";
        std::string classes;
        if (!I.IsSeparator &&
            (HasVerticalFill(I.MenuItemElement.get()) || HasVerticalFill(I.MenuItemActiveElement.get())))
            classes += " gradient_menuitem gradient" +
                       std::to_string(I.MenuItemElement ? I.MenuItemElement->Height() : 0);
        if (I.IsSeparator) classes += " separator";
        if (first && NeedsEndClass(ME, I.MenuItemElement.get(), true, false)) classes += " first_item";
        if (last && NeedsEndClass(ME, I.MenuItemElement.get(), false, true)) classes += " last_item";
        // Every class was added with a leading space, which substr drops: " separator first_item"
        // becomes "separator first_item".
        if (!classes.empty()) s += " class=\"" + classes.substr(1) + "\"";
        s += ">";

        if (I.IsSeparator) {
            // A separator gets no link and no nested list, and skips the NextNumber(1) call below.
            s += "<div></div></li>";
            continue;
        }
        std::string image;
        int32_t iconWidth = 0;
        if (HasIcon(I)) {
            const int32_t K = Pass.NextNumber(2);
            const std::string name = "mbico_" + Pass.P + "_" + std::to_string(K) + ".png";
            const std::string path = Pass.OutputPath(name);
            SavePngFile(path, *I.Img);
            ME.GeneratedFiles.push_back(path);
            iconWidth = I.Img->Width();
            // iconWidths keeps each distinct width once, in the order met: widths 16, 24 and 16
            // give {16, 24}, maxIconWidth 24 and the list class "img_24".
            if (std::find(iconWidths.begin(), iconWidths.end(), iconWidth) == iconWidths.end())
                iconWidths.push_back(iconWidth);
            maxIconWidth = std::max(maxIconWidth, iconWidth);
            // Beside a caption the icon is decoration: the caption names the entry.
            const bool captioned = !Trim(CaptionDisplayText(I.Caption)).empty();
            image = "<img src=\"" + AttributeValue(Pass.Url(name)) + "\" alt=\"" +
                    (captioned ? "" : AttributeValue(I.Hint)) + "\" />";
        }
        // At level MaxListLevel and deeper the submenu is dropped, and the item then gets neither
        // an arrow class nor a toggle.
        const bool nested = !I.Submenu.empty() && Level < MaxListLevel;
        // An item with a nested list but no link is closed with "</button>" instead of "</a>" and
        // never gets a target attribute.
        const bool opener = nested && I.Link.empty();
        s += EntryStart(I.Link, opener);
        if (!opener && !I.LinkTarget.empty()) s += " target=\"" + AttributeValue(I.LinkTarget) + "\"";
        if (HasIcon(I) || nested) {
            std::string cls = HasIcon(I) ? "with_img_" + std::to_string(iconWidth) : "";
            if (nested) cls += cls.empty() ? "with_arrow" : " with_arrow";
            s += " class=\"" + cls + "\"";
        }
        s += " title=\"" + AttributeValue(I.Hint) + "\">" + image + CaptionHtml(I.Caption, false) +
             (opener ? "</button>" : "</a>");
        Pass.NextNumber(1);
        // A linked item with a nested list gets a separate toggle after its link; an opener is
        // already a button and gets none.
        if (nested && !opener) s += SubmenuToggle(AccessibleName(I.Caption, I.Hint));
        // The nested list goes inside this item's li, indented two spaces deeper per level.
        if (nested) s += SubmenuList(Pass, I.Submenu, Level + 1);
        s += "</li>";
    }
    if (!iconWidths.empty()) {
        // This is recorded after the loop, so the widths of nested lists, pushed during their own
        // calls, come before those of this list.
        Pass.R.IconWidths.push_back(TImageListContainerWidths{maxIconWidth, iconWidths});
        listClasses += (listClasses.empty() ? "img_" : " img_") + std::to_string(maxIconWidth);
    }
    // The opening ul tag is written last because its classes depend on the icons found in the
    // items.
    std::string list = MarkupCRLF + indent + "<ul";
    if (!listClasses.empty()) list += " class=\"" + listClasses + "\"";
    return list + ">" + s + MarkupCRLF + indent + "</ul>";
}

} // namespace vrln
