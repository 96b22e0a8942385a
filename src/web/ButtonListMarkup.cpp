// The top-level button list of the menu fragment: one list item per button with its link, the
// styled-box layer divs or the picture-button image, and the button's submenu list.
#include "web/MenuMarkupPass.h"

#include "base/AsciiText.h"
#include "web/ButtonSignature.h"
#include "web/MarkupText.h"
#include "web/MenuMarkup.h"
#include "web/StyleSheetValues.h"
#include "web/WrapperImages.h"

#include <algorithm>
#include <map>

namespace vrln {

namespace {

// An icon counts only when the image exists and is not empty.
bool HasIcon(const TMenuEditorButton& B) {
    return B.Img && !B.Img->Empty();
}

// Whether the button at this end of the row needs the end's own corner class.
bool NeedsEndClass(const TMenuEditor& ME, const TCSSBlockStyle* Box, bool IsFirst, bool IsLast) {
    const bool horizontal = !ME.Vertical;
    // Outer rounding always marks both ends of the row.
    if (ME.ButtonCornerRoundingEffect == creOuter) return true;
    // An end whose corners the container must round also needs the class.
    if (TCSSBlockStyle::NeedsToBeRoundedByContainer(ME.ButtonCornerRoundingEffect, ME.ButtonCornerRadius,
                                                    IsFirst, IsLast, horizontal, ME.WrapperElement.get(),
                                                    ME.WrapperCornerRoundingEffect))
        return true;
    // Otherwise the class is needed only when a button box and a wrapper exist and the box's
    // corners would reach outside the wrapper's.
    return Box && ME.WrapperElement &&
           Box->DoCornersBreachParent(IsFirst, IsLast, horizontal, *ME.WrapperElement,
                                      ME.WrapperCornerRoundingEffect, ME.WrapperCornerRadius);
}

// The styled-box layer divs around a button's link; returns how many were opened.
int32_t OpenLayers(TMarkupPass& Pass, int32_t i, std::map<std::string, int32_t>& Pairs, std::string& Out) {
    const TMenuEditor& ME = Pass.ME;
    const TMenuEditorButton& B = ME.Buttons[i];
    const TButtonSignature& S = Pass.In.Signature;
    const TCSSBlockStyle* box = B.ButtonElement.get();

    std::string size;
    // Only a button whose size differs from the signature gets an inline size, the box's borders
    // taken off: a 120-wide box with 1-pixel side borders writes "width: 118px;".
    const bool widthDiffers = B.Width != S.Width, heightDiffers = B.Height != S.Height;
    if (widthDiffers || heightDiffers) {
        size = " style=\"";
        if (widthDiffers && box)
            size +=
                "width: " + std::to_string(box->Width() - box->BorderLeftWidth() - box->BorderRightWidth()) +
                "px;";
        if (heightDiffers && box)
            size += "height: " +
                    std::to_string(box->Height() - box->BorderTopWidth() - box->BorderBottomWidth()) + "px;";
        size += "\"";
    }
    std::string gradient;
    // A qualifying gradient in either state adds the classes, named after the normal box's height
    // (0 without a box), such as " gradient_button gradient30".
    const bool normalGradient = box && HasQualifyingGradient(box->BackgroundFill());
    const bool activeGradient =
        B.ButtonActiveElement && HasQualifyingGradient(B.ButtonActiveElement->BackgroundFill());
    if (normalGradient || activeGradient)
        gradient = " gradient_button gradient" + std::to_string(box ? box->Height() : 0);

    // The first div opened carries "buttonbg", the gradient classes and the size; the layers
    // opened after it nest inside and carry none of them.
    int32_t opened = 0;
    if (!gradient.empty()) {
        Out += "<div class=\"buttonbg" + gradient + "\"" + size + ">";
        ++opened;
    }
    if (!B.Submenu.empty() && ME.UseButArrow) {
        std::string suffix;
        // Without ButArrowB, arrow classes follow the button's normal and hot text colours: the
        // first pair met gets plain "arrow", the next new pair "arrow_1", and so on; emplace keeps
        // a known pair's index.
        if (!ME.ButArrowB) {
            const std::string key = ArrowColorPairKey(B);
            const auto [it, added] = Pairs.emplace(key, int32_t(Pairs.size()));
            if (it->second > 0) suffix = "_" + std::to_string(it->second);
        }
        Out += "<div class=\"arrow" + suffix + (opened == 0 ? " buttonbg" + gradient : "") + "\"" +
               (opened == 0 ? size : "") + ">";
        ++opened;
    }
    if (HasIcon(B)) {
        // The icon class numbers the button from 1 and names the icon's width.
        Out += "<div class=\"icon_" + std::to_string(i + 1) + " with_img_" + std::to_string(B.Img->Width()) +
               (opened == 0 ? " buttonbg" + gradient : "") + "\"" + (opened == 0 ? size : "") + ">";
        ++opened;
    }
    // A div is always opened here if none was, so every call returns at least 1 and the caller
    // always closes at least one.
    if (opened == 0) {
        Out += "<div class=\"buttonbg" + gradient + "\"" + size + ">";
        ++opened;
    }
    return opened;
}

std::string PictureButtonContent(TMarkupPass& Pass, const TMenuEditorButton& B, int32_t ButtonNumber,
                                 const TPictureButtonImages& Images) {
    // A still picture button is one div showing the normal frame as its background image, with the
    // caption inside.
    if (!Images.Animated) {
        std::string cls = "buttonimg buttonimg_" + std::to_string(Images.Height);
        // The frame layout is added to the class only when it is not hover frame 2 of 3 frames.
        if (Images.HoverFrame != 2 || Images.FrameCount != 3)
            cls += "_" + std::to_string(Images.HoverFrame) + "_" + std::to_string(Images.FrameCount);
        // A blank caption becomes a non-breaking space so the div keeps a line of text.
        const std::string caption = Trim(B.Caption).empty() ? "&nbsp;" : CaptionHtml(B.Caption, false);
        return "<div class=\"" + cls + "\" style=\"width: " + std::to_string(Images.Width) +
               "px; background-image: url('" + AttributeValue(CssString(Images.NormalUrl)) + "')\">" +
               caption + "</div>";
    }
    // Animated buttons get one img per state (normal, hover, down), all under this name built from
    // the pass prefix and the button's number, with the caption as alt.
    const std::string name = AttributeValue("mbi_" + Pass.P + "_" + std::to_string(ButtonNumber));
    std::string s;
    const std::pair<const std::string*, const char*> states[] = {{&Images.NormalUrl, "normalbutton"},
                                                                 {&Images.OverUrl, "hoverbutton"},
                                                                 {&Images.DownUrl, "downbutton"}};
    for (const auto& [url, cls] : states)
        s += "<img id=\"" + name + "\" src=\"" + AttributeValue(*url) + "\" name=\"" + name + "\" width=\"" +
             std::to_string(Images.Width) + "\" height=\"" + std::to_string(Images.Height) +
             "\" border=\"0\" alt=\"" + AttributeValue(B.Caption) + "\" title=\"" + AttributeValue(B.Hint) +
             "\" class=\"" + cls + "\" />";
    return s;
}

} // namespace

// The two colours in decimal joined by "-"; buttons with equal pairs share an arrow class.
std::string ArrowColorPairKey(const TMenuEditorButton& B) {
    return std::to_string(B.ButtonFont.Color) + "-" + std::to_string(B.ButtonHotFont.Color);
}

std::string ButtonListItems(TMarkupPass& Pass, int32_t& RowWidth, int32_t& RowHeight) {
    TMenuEditor& ME = Pass.ME;
    const bool css = ME.UseCSS;
    // With no buttons last is −1, so the loop does nothing and only the row size is set.
    const int32_t last = ME.ButtonCount() - 1;
    std::map<std::string, int32_t> pairs;
    std::string s;
    std::vector<int32_t> iconWidths;
    int32_t maxIconWidth = 0;
    for (int32_t i = 0; i <= last; ++i) {
        const int32_t N = i + 1;
        // A number is drawn for every button in either mode; picture images are written with it
        // before the item's markup.
        const int32_t number = Pass.NextNumber(0);
        TPictureButtonImages images;
        if (!css) images = WritePictureButtonImages(Pass, i, number);
        TMenuEditorButton& B = ME.Buttons[i];
        s += MarkupCRLF;
        s += "  <li";

        TCSSBlockStyle* box = B.ButtonElement.get();
        // Rounds the box's corners for its place in the row before NeedsEndClass below reads the
        // box.
        if (box)
            box->RoundCornersByRoundingEffect(ME.ButtonCornerRoundingEffect, ME.ButtonCornerRadius, i == 0,
                                              i == last, !ME.Vertical, ME.WrapperElement.get(),
                                              ME.WrapperCornerRoundingEffect);
        std::string classes;
        if (i == 0 && NeedsEndClass(ME, box, true, false)) classes += " first_button";
        if (i == last && NeedsEndClass(ME, box, false, true)) classes += " last_button";
        if (ME.ButtonFlatJoinWithSubmenu && !B.Submenu.empty()) classes += " with_submenu";
        // substr(1) drops the leading space of the first class.
        if (!classes.empty()) s += " class=\"" + classes.substr(1) + "\"";
        if (!B.Hint.empty()) s += " title=\"" + AttributeValue(B.Hint) + "\"";
        s += ">";

        // Layer divs exist only in styled-box mode; their count closes them after the link.
        const int32_t layers = css ? OpenLayers(Pass, i, pairs, s) : 0;
        const bool parent = !B.Submenu.empty();
        // A styled button that only opens its submenu is a button; a picture keeps its link
        // element (its image is a block) and gets the toggle beside it like a linked parent.
        const bool opener = css && parent && B.Link.empty();
        s += EntryStart(B.Link, opener);
        if (!opener && !B.LinkTarget.empty()) s += " target=\"" + AttributeValue(B.LinkTarget) + "\"";
        // Only buttons whose text style differs from the signature get a class, which their own
        // rules from GetButtonTextRules address.
        if (css && !ButtonMatchesSignature(ME, i, Pass.In.Signature))
            s += " class=\"button_" + std::to_string(N) + "\"";
        s += ">";
        s += css ? CaptionHtml(B.Caption, true) : PictureButtonContent(Pass, B, number, images);
        s += opener ? "</button>" : "</a>";
        for (int32_t k = 0; k < layers; ++k)
            s += "</div>";
        // A parent with a link element gets a separate toggle named like the entry; an opener is
        // its own toggle.
        if (parent && !opener) s += SubmenuToggle(AccessibleName(B.Caption, B.Hint));
        // Submenu lists start at level 2.
        if (parent) s += SubmenuList(Pass, B.Submenu, 2);
        s += "</li>";

        // Distinct icon widths are kept in first-seen order, with the largest, and reported once
        // per call.
        if (HasIcon(ME.Buttons[i])) {
            const int32_t iw = ME.Buttons[i].Img->Width();
            if (std::find(iconWidths.begin(), iconWidths.end(), iw) == iconWidths.end())
                iconWidths.push_back(iw);
            maxIconWidth = std::max(maxIconWidth, iw);
        }
    }
    if (!iconWidths.empty()) Pass.R.IconWidths.push_back(TImageListContainerWidths{maxIconWidth, iconWidths});
    // The row size comes from the generated bitmaps, not from the markup.
    const TPoint row = GetButtonRowSize(ME);
    RowWidth = row.X;
    RowHeight = row.Y;
    return s;
}

// Measured from each button's generated normal bitmap, 0 × 0 when absent: vertical menus add
// heights and separators and take the widest; horizontal rows do the reverse. Three 100 × 30
// buttons across, separated by 2, give 304 × 30.
TPoint GetButtonRowSize(const TMenuEditor& ME) {
    TPoint row{0, 0};
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        const TBitmap32* image = ME.Buttons[i].GeneratedNormalB.get();
        const int32_t w = image ? image->Width() : 0, h = image ? image->Height() : 0;
        if (ME.Vertical) {
            row.X = std::max(row.X, w);
            row.Y += h + (i > 0 ? ME.ButtonSeparateHeight : 0);
        } else {
            row.Y = std::max(row.Y, h);
            row.X += w + (i > 0 ? ME.ButtonSeparateWidth : 0);
        }
    }
    return row;
}

} // namespace vrln
