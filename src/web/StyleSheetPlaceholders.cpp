// The placeholder groups of the style sheet template, applied in their fixed order: names and ids,
// the styled-box button and wrapper values, spacing, the submenu box and items, fonts, separators,
// opacity, submenu positions and opening effects. One working box carries over from step to step.
#include "web/StyleSheetPass.h"

#include "web/AccessibilityReport.h"
#include "web/PageLanguage.h"
#include "web/ScriptParameters.h"
#include "web/StyleSheetTemplate.h"
#include "web/StyleSheetValues.h"

#include <algorithm>

namespace vrln {

namespace {

// Every colour behind an item in its hot state, over all items (as deep as the markup goes).
void CollectItemBackdrops(const TMenuEditor& ME, const TSubmenuItems& Items, int32_t Depth,
                          std::vector<TColor32>& Out) {
    // ItemBackdrops starts at depth 2, so at most 199 levels are walked.
    if (Depth > 200) return;
    for (const auto& item : Items) {
        // A separator is skipped together with any submenu under it.
        if (item->IsSeparator) continue;
        for (TColor32 c : ItemHotBackdrops(ME, *item))
            if (std::find(Out.begin(), Out.end(), c) == Out.end()) Out.push_back(c);
        CollectItemBackdrops(ME, item->Submenu, Depth + 1, Out);
    }
}

// Collects the hot backdrops under every button's submenu tree, for choosing the item focus
// colour.
std::vector<TColor32> ItemBackdrops(const TMenuEditor& ME) {
    std::vector<TColor32> out;
    for (const TMenuEditorButton& B : ME.Buttons)
        CollectItemBackdrops(ME, B.Submenu, 2, out);
    return out;
}

using B = TCSSBlockStyle;

// All four-sided helpers pass values in shorthand order: top, right, bottom, left.
std::string BorderWidths(const B& b) {
    return B::ShortHandPx(b.BorderTopWidth(), b.BorderRightWidth(), b.BorderBottomWidth(),
                          b.BorderLeftWidth());
}
std::string BorderColors(const B& b) {
    return B::ShortHandCol(b.BorderTopColor(), b.BorderRightColor(), b.BorderBottomColor(),
                           b.BorderLeftColor());
}
std::string Paddings(const B& b) {
    return B::ShortHandPx(b.PaddingTop(), b.PaddingRight(), b.PaddingBottom(), b.PaddingLeft());
}
// The horizontal radii come first, then the vertical ones, each clockwise from the top-left
// corner.
std::string Radii(const B& b) {
    const TCornerRadii& r = b.Radii();
    return B::DoubleShortHandPx(r.TLx, r.TRx, r.BRx, r.BLx, r.TLy, r.TRy, r.BRy, r.BLy);
}
std::string HorizontalRadii(const B& b) {
    const TCornerRadii& r = b.Radii();
    return B::ShortHandPx(r.TLx, r.TRx, r.BRx, r.BLx);
}
std::string Shadows(const B& b) {
    return B::ShadowsProp(b.BoxShadow(), b.InsetShadow());
}

// The width and height are set separately after CopyProperties, so W takes Source's size too.
void CopyBox(B& Dest, const B& Source) {
    Dest.CopyProperties(Source);
    Dest.SetWidth(Source.Width());
    Dest.SetHeight(Source.Height());
}

const char* Italic(bool v) {
    return v ? "italic" : "normal";
}
const char* Weight(bool v) {
    return v ? "bold" : "normal";
}
const char* Decoration(bool v) {
    return v ? "underline" : "none";
}

// A box counts as filled when its background fill style is anything but fsNone.
bool HasFill(const B& b) {
    return b.BackgroundFill().FillStyle != fsNone;
}

// The background image value of the wrapper: "none" in the preview (no file is written there).
std::string BackgroundImageValue(const std::string& Url) {
    // The preview passes "none", which stays a bare keyword; any other value is wrapped as a CSS
    // url.
    return Url == "none" ? "none" : CssUrl(Url);
}

// The first and last radius of a row of buttons or a list of items, whose end corners may need
// more rounding than the middle ones to stay inside their container.
struct TEndRounding {
    // First and Last tell whether the first or last element gets its own radius rule. EndsRounded
    // is set only together with Last.
    bool First = false, Last = false, EndsRounded = false;
    std::string FirstValue, LastValue;
};

// Own is the element's box and Container the box it sits in. IsHorizontal tells whether the ends
// are left and right, as for a horizontal row of buttons, rather than top and bottom.
struct TEndRoundingInput {
    bool ForButtons;
    TCornerRoundingEffect Effect;
    int32_t Radius;
    const B& Own;
    const B& Container;
    TCornerRoundingEffect ContainerEffect;
    int32_t ContainerRadius;
    bool IsHorizontal;
};

// Reshapes the working box W in three ways depending on the rounding effect, and reports which end
// radii the template must get. W is left changed for the caller.
TEndRounding RoundEnds(B& W, const TEndRoundingInput& I) {
    TEndRounding r;
    const auto roundFor = [&](bool first) {
        W.RoundCornersByRoundingEffect(I.Effect, I.Radius, first, !first, I.IsHorizontal, &I.Container,
                                       I.ContainerEffect);
        W.RoundCornersIfBreachesParent(first, !first, I.IsHorizontal, I.Container, I.ContainerEffect,
                                       I.ContainerRadius);
    };
    const auto middle = [&] {
        W.CopyCornerRadius(I.Own);
        W.RoundCornersByRoundingEffect(I.Effect, I.Radius, false, false, I.IsHorizontal, &I.Container,
                                       I.ContainerEffect);
    };
    const auto setFirst = [&] {
        r.First = true;
        r.FirstValue = HorizontalRadii(W);
    };
    const auto setLast = [&] {
        r.Last = true;
        r.LastValue = HorizontalRadii(W);
        r.EndsRounded = true;
    };
    // With creFitContainer and a positive radius, an end gets its own rule only when the container
    // makes it need one.
    if (I.Effect == creFitContainer && I.Radius > 0) {
        // Buttons start from their own radius. Items keep whatever W already holds from the
        // previous step.
        if (I.ForButtons) W.CopyCornerRadius(I.Own);
        if (B::NeedsToBeRoundedByContainer(I.Effect, I.Radius, true, false, I.IsHorizontal, &I.Container,
                                           I.ContainerEffect)) {
            roundFor(true);
            setFirst();
        }
        // middle resets W to Own's radius before the last end is worked out, so the first end's
        // rounding does not carry over.
        middle();
        if (B::NeedsToBeRoundedByContainer(I.Effect, I.Radius, false, true, I.IsHorizontal, &I.Container,
                                           I.ContainerEffect)) {
            roundFor(false);
            setLast();
        }
    } else if (I.Effect == creOuter && I.Radius > 0) {
        if (I.ForButtons) {
            roundFor(true);
            setFirst();
            middle();
            roundFor(false);
            setLast();
        } else {
            W.RoundCornersIfBreachesParent(true, true, false, I.Container, I.ContainerEffect,
                                           I.ContainerRadius);
            const TCornerRadii& k = W.Radii();
            r.First = r.Last = r.EndsRounded = true;
            r.FirstValue = B::ShortHandPx(k.TLx, k.TRx, 0, 0);
            r.LastValue = B::ShortHandPx(0, 0, k.BRx, k.BLx);
        }
    } else {
        if (I.ForButtons) W.CopyCornerRadius(I.Own);
        const bool first = W.DoCornersBreachParent(true, false, I.IsHorizontal, I.Container,
                                                   I.ContainerEffect, I.ContainerRadius);
        const bool last = W.DoCornersBreachParent(false, true, I.IsHorizontal, I.Container, I.ContainerEffect,
                                                  I.ContainerRadius);
        if (first || last) {
            if (first) {
                W.RoundCornersIfBreachesParent(true, false, I.IsHorizontal, I.Container, I.ContainerEffect,
                                               I.ContainerRadius);
                setFirst();
            }
            middle();
            if (last) {
                W.RoundCornersIfBreachesParent(false, true, I.IsHorizontal, I.Container, I.ContainerEffect,
                                               I.ContainerRadius);
                setLast();
            }
        }
    }
    return r;
}

// The markers and radius placeholders of one end rounding; a radius whose marker does not hold is
// left in the text (its lines carry the marker).
void ApplyEndRounding(std::string& Text, const TEndRounding& R, const char* FirstMarker,
                      const char* FirstRadius, const char* LastMarker, const char* LastRadius) {
    // Each marker is always resolved. The radius placeholder is filled only when its marker holds,
    // since otherwise its lines go with the marker.
    ApplyCondition(Text, FirstMarker, R.First);
    if (R.First) ApplyPlaceholder(Text, FirstRadius, R.FirstValue);
    ApplyCondition(Text, LastMarker, R.Last);
    if (R.Last) ApplyPlaceholder(Text, LastRadius, R.LastValue);
}

// Fills the naming placeholders: every id and class built here starts with the short name P.
void ApplyNames(std::string& Text, const TStyleSheetInputs& In) {
    const std::string& P = In.ShortName;
    ApplyPlaceholder(Text, "ulClassPref", "vlul_");
    ApplyPlaceholder(Text, "id", P);
    ApplyPlaceholder(Text, "containerid", P + "vlul_table");
    ApplyPlaceholder(Text, "containerclass", P + "vlul_menulist");
    ApplyPlaceholder(Text, "wrapperid", P + "vlul_wrapper");
    ApplyPlaceholder(Text, "created", std::string("/* Created with ") + ApplicationTitle + " */");
}

// Resolves the flat-join markers by menu direction: a vertical left-aligned menu keeps the right
// and bottom-right lines, a vertical right-aligned one the left and bottom-left lines, and a
// horizontal one both bottom lines.
void ApplyFlatJoin(std::string& Text, const TMenuEditor& ME) {
    const bool flat = ME.ButtonFlatJoinWithSubmenu;
    const bool verticalLeft = flat && ME.Vertical && ME.MenuAlign() == bmaLeft;
    const bool verticalRight = flat && ME.Vertical && ME.MenuAlign() == bmaRight;
    const bool horizontal = flat && !ME.Vertical;
    ApplyCondition(Text, "flat-join-button", flat);
    // Only the markers that hold are handled first; the lines of the ones left go afterwards.
    if (verticalLeft) {
        ApplyCondition(Text, "flat-join-button-right", true);
        ApplyCondition(Text, "flat-join-button-bottom-right", true);
    }
    if (verticalRight) {
        ApplyCondition(Text, "flat-join-button-left", true);
        ApplyCondition(Text, "flat-join-button-bottom-left", true);
    }
    if (horizontal) {
        ApplyCondition(Text, "flat-join-button-bottom-left", true);
        ApplyCondition(Text, "flat-join-button-bottom-right", true);
    }
    // Lines whose marker was not set true above are removed here, so each layout keeps only its
    // own two corner rules.
    for (const char* name : {"flat-join-button-right", "flat-join-button-bottom-right",
                             "flat-join-button-left", "flat-join-button-bottom-left"})
        RemoveLinesWith(Text, ConditionMarker(name));
}

// The styled-box button and wrapper placeholders; runs only in styled-box mode. W is overwritten
// several times, and the order of the steps decides what each shadow and radius is read from.
void ApplyStyledBoxButtons(TMenuEditor& ME, std::string& Text, B& W, const TMarkupResults& Markup,
                           const TStyleSheetInputs& In) {
    const TButtonSignature& S = In.Signature;
    const B& button = *ME.ButtonElement;
    const B& active = *ME.ButtonActiveElement;
    const B& wrapper = *ME.WrapperElement;
    const bool horizontal = !ME.Vertical;
    ApplyCondition(Text, "is-css-menu", true);
    ApplyCondition(Text, "not-css-menu", false);
    ApplyFlatJoin(Text, ME);

    // The signature size less the borders, for example height 30 with borders 1 and 1 gives 28px.
    // A size below 1 becomes "auto".
    ApplyPlaceholder(Text, "BTNHEIGHT",
                     S.Height < 1 ? "auto"
                                  : Px(S.Height - button.BorderTopWidth() - button.BorderBottomWidth()));
    ApplyPlaceholder(Text, "BTNWIDTH",
                     S.Width < 1 ? "auto"
                                 : Px(S.Width - button.BorderLeftWidth() - button.BorderRightWidth()));
    ApplyPlaceholder(Text, "BTNTEXTALIGN", AlignmentWord(S.Align, ME.Vertical));
    ApplyPlaceholder(Text, "BTNBGCOLOR", B::ColToCol(button.BackgroundColor()));
    ApplyPlaceholder(Text, "BTNLINEHEIGHT", Num(S.LineHeight));
    ApplyPlaceholder(Text, "BTNFHEIGHT", Num(FontSizeToPx(S.FontSize)));
    ApplyPlaceholder(Text, "BTNFNAME", CssFontFamily(S.FontName));
    ApplyPlaceholder(Text, "BTNBORDERCOLOR", BorderColors(button));
    ApplyPlaceholder(Text, "BTNBORDERWIDTH", BorderWidths(button));

    // Resets W from a state's box, rounds it as a middle button against the wrapper, and adds that
    // state's shadow effect. It is called once for the normal state and once for the hot state.
    const auto roundButton = [&](const B& Source, TCSSShadowEffect Effect) {
        CopyBox(W, Source);
        W.RoundCornersByRoundingEffect(ME.ButtonCornerRoundingEffect, ME.ButtonCornerRadius, false, false,
                                       horizontal, &wrapper, ME.WrapperCornerRoundingEffect);
        W.ApplyCSSEffect(Effect);
    };
    roundButton(button, ME.ButtonCSSEffect);
    ApplyPlaceholder(Text, "BTNBORDERRADIUS", Radii(W));
    // The signature's text offset and margins are added to the box paddings; the bottom padding
    // stays as it is.
    ApplyPlaceholder(Text, "BTNPADDING",
                     B::ShortHandPx(button.PaddingTop() + S.TextOfsY,
                                    button.PaddingRight() + S.TextMarginRight, button.PaddingBottom(),
                                    button.PaddingLeft() + S.TextMarginLeft));
    ApplyPlaceholder(Text, "BTNFCOLOR", ColorToHtml(S.Color));
    ApplyPlaceholder(Text, "BTNFSTYLE", Italic(S.Italic));
    ApplyPlaceholder(Text, "BTNFWEIGHT", Weight(S.Bold));
    ApplyPlaceholder(Text, "BTNFDECOR", Decoration(S.Underline));
    ApplyPlaceholder(Text, "BTNSHADOW", Shadows(W));

    // From here W holds the hot box, so BTNHSHADOW reads the hot state's shadow.
    roundButton(active, ME.ButtonHotCSSEffect);
    ApplyPlaceholder(Text, "BTNHBGCOLOR", B::ColToCol(active.BackgroundColor()));
    ApplyPlaceholder(Text, "BTNHBORDERCOLOR", BorderColors(active));
    ApplyPlaceholder(Text, "BTNHFCOLOR", ColorToHtml(S.HotColor));
    // The focus ring stands out 3:1 from every button's hot background.
    std::vector<TColor32> behind;
    // All buttons' hot backdrops are gathered, duplicates included, so one focus colour is chosen
    // against every button at once.
    for (const TMenuEditorButton& Button : ME.Buttons) {
        const std::vector<TColor32> colours = ButtonHotBackdrops(ME, Button);
        behind.insert(behind.end(), colours.begin(), colours.end());
    }
    ApplyPlaceholder(Text, "BTNFOCUSCOLOR",
                     ColorToHtml(WinColor(FocusRingColor(Color32FromColor(S.HotColor), behind))));
    ApplyPlaceholder(Text, "BTNHFSTYLE", Italic(S.HotItalic));
    ApplyPlaceholder(Text, "BTNHFWEIGHT", Weight(S.HotBold));
    ApplyPlaceholder(Text, "BTNHFDECOR", Decoration(S.HotUnderline));
    ApplyPlaceholder(Text, "BTNHSHADOW", Shadows(W));

    ApplyPlaceholder(Text, "BOXBGCOLOR", B::ColToCol(wrapper.BackgroundColor()));
    ApplyPlaceholder(Text, "BOXBORDERCOLOR", BorderColors(wrapper));
    ApplyPlaceholder(Text, "BOXBORDERWIDTH", BorderWidths(wrapper));
    ApplyPlaceholder(Text, "BOXBORDERRADIUS", Radii(wrapper));
    ApplyPlaceholder(Text, "BOXPADDING", Paddings(wrapper));
    // The wrapper shadow is taken from the template default box when there is one, otherwise from
    // the wrapper itself.
    CopyBox(W, ME.WrapperElementTemplateDefault ? *ME.WrapperElementTemplateDefault : wrapper);
    W.ApplyCSSEffect(ME.WrapperCSSEffect);
    ApplyPlaceholder(Text, "BOXSHADOW", Shadows(W));

    // An empty markup URL means no background image. The condition is applied either way, so its
    // lines are removed when there is no image.
    const bool hasBg = !Markup.WrapperBackgroundUrl.empty();
    ApplyCondition(Text, "wrapper-has-bg", hasBg);
    if (hasBg) {
        ApplyPlaceholder(Text, "BOXBGIMG", BackgroundImageValue(Markup.WrapperBackgroundUrl));
        ApplyPlaceholder(Text, "BOXBGIMGREPEAT", "repeat-x");
        ApplyPlaceholder(Text, "BOXBGGRADIENT", StandardGradient(wrapper.BackgroundFill()));
    }
    const bool hasSimpleBg = !Markup.WrapperSimpleBackgroundUrl.empty();
    ApplyCondition(Text, "wrapper-has-simple-bg", hasSimpleBg);
    if (hasSimpleBg) {
        ApplyPlaceholder(Text, "BOXSIMPLEBGIMG", BackgroundImageValue(Markup.WrapperSimpleBackgroundUrl));
        ApplyPlaceholder(Text, "BOXSIMPLEBGIMGREPEAT", "repeat-x");
        // The simple background reduces the wrapper's fill to a linear gradient from its first to
        // its last colour. With a single colour both ends are the same.
        CopyBox(W, wrapper);
        const std::vector<TColor32>& colors = wrapper.BackgroundFill().FillColors;
        if (!colors.empty()) W.SetLinearFill(true, colors.front(), colors.back());
        ApplyPlaceholder(Text, "BOXSIMPLEBGGRADIENT", StandardGradient(W.BackgroundFill()));
    }

    // The end rounding starts from W as the wrapper steps above left it.
    const TEndRounding ends =
        RoundEnds(W, {true, ME.ButtonCornerRoundingEffect, ME.ButtonCornerRadius, button, wrapper,
                      ME.WrapperCornerRoundingEffect, ME.WrapperCornerRadius, horizontal});
    ApplyEndRounding(Text, ends, "first-btns-rounded", "BTNFIRSTRADIUS", "last-btns-rounded",
                     "BTNLASTRADIUS");
}

// Places the container and sets the gaps between buttons: horizontal gaps in a row, vertical gaps
// in a column. MNUSPACING is always the vertical gap.
void ApplySpacing(std::string& Text, const TMenuEditor& ME) {
    const bool verticalRight = ME.Vertical && ME.MenuAlign() == bmaRight;
    // The auto left margin pushes a right-aligned vertical menu against the right edge.
    ApplyPlaceholder(Text, "CONTAINER_MARGIN", verticalRight ? "0px 0px 0px auto" : "0px");
    ApplyPlaceholder(Text, "MNUSPACINGHORIZ", ME.Vertical ? "0" : Num(ME.ButtonSeparateWidth));
    ApplyPlaceholder(Text, "MNUSPACINGVERT", ME.Vertical ? Num(ME.ButtonSeparateHeight) : "0");
    ApplyPlaceholder(Text, "MNUSPACING", Num(ME.ButtonSeparateHeight));
    // A right-to-left bar runs its buttons from the right.
    ApplyPlaceholder(Text, "MNULISTLIDISPMODE",
                     ME.Vertical             ? ""
                     : IsRightToLeftMenu(ME) ? "float: right;"
                                             : "float: left;");
}

// Square corners, with no container to fit.
void SquareCorners(B& Box) {
    Box.RoundCornersByRoundingEffect(creSquare, 0, false, false, false, nullptr, creUnset);
}

// Fills the submenu box and item placeholders. Styled-box mode reads the element boxes; bitmap
// mode reads the plain Submenu* values.
void ApplySubmenuBox(TMenuEditor& ME, std::string& Text, B& W) {
    const bool css = ME.UseCSS;
    B& menu = *ME.MenuElement;
    B& item = *ME.MenuItemElement;
    const B& itemActive = *ME.MenuItemActiveElement;
    // Bitmap mode squares the project's own item and menu boxes, not copies of them, so later
    // steps see the square corners too.
    if (!css) {
        SquareCorners(item);
        SquareCorners(menu);
    }
    ApplyPlaceholder(Text, "SMBRD_WIDTH", css ? BorderWidths(menu) : Px(ME.SubmenuBorder));
    ApplyPlaceholder(Text, "SMBRD_TOP_WIDTH", Num(css ? menu.BorderTopWidth() : ME.SubmenuBorder));
    ApplyPlaceholder(Text, "SMBRD_COLOR", css ? BorderColors(menu) : B::ColToCol(ME.SubmenuBorderCol));
    ApplyPlaceholder(Text, "SMBACK_COLOR", B::ColToCol(css ? menu.BackgroundColor() : ME.SubmenuBGCol));
    ApplyPlaceholder(Text, "SMPADD", css ? Paddings(menu) : Px(ME.SubmenuPadding));

    // A radius of 0 still counts as rounded; only an unset effect or a negative radius does not.
    const bool menuRounded = ME.MenuCornerRoundingEffect != creUnset && ME.MenuCornerRadius >= 0;
    // In bitmap mode W is not reset. It is still the default box, because the styled-box step that
    // fills it runs only when UseCSS is set.
    if (css) CopyBox(W, menu);
    if (menuRounded)
        W.RoundCornersByRoundingEffect(ME.MenuCornerRoundingEffect, ME.MenuCornerRadius, true, true, false,
                                       nullptr, creUnset);
    else if (!css)
        SquareCorners(W);
    ApplyPlaceholder(Text, "SMBORDERRADIUS", Radii(W));

    // The shadow is applied after the radius, and the css-menu-shadow condition follows whether W
    // actually has a box shadow.
    W.ApplyCSSEffect(ME.MenuShadowEffect);
    ApplyCondition(Text, "css-menu-shadow", W.HasBoxShadow());
    ApplyPlaceholder(Text, "MNUSHADOW", Shadows(W));

    ApplyPlaceholder(Text, "ITBACK_COLOR", B::ColToCol(css ? item.BackgroundColor() : ME.SubmenuItemBGCol));
    ApplyPlaceholder(Text, "ITBACK_COLOR2",
                     B::ColToCol(css ? itemActive.BackgroundColor() : ME.SubmenuItemBGHotCol));
    ApplyPlaceholder(Text, "ITBRD_WIDTH", css ? BorderWidths(item) : Px(ME.SubmenuItemBorder));
    // In bitmap mode the link padding adds 8 on the right and 6 on the left: p = 4 gives 4, 12, 4,
    // 10.
    const int32_t p = ME.SubmenuItemPadding;
    ApplyPlaceholder(Text, "ITPADD_LINK",
                     css ? B::ShortHandPx(item.PaddingTop(), item.PaddingRight() + 8, item.PaddingBottom(),
                                          item.PaddingLeft() + 6)
                         : B::ShortHandPx(p, p + 8, p, p + 6));
    ApplyPlaceholder(Text, "ITPADD", css ? Paddings(item) : Px(p));
    ApplyPlaceholder(Text, "ITBRD_COLOR", css ? BorderColors(item) : B::ColToCol(ME.SubmenuItemBorderCol));
    ApplyPlaceholder(Text, "ITBRD_COLOR2",
                     css ? BorderColors(itemActive) : B::ColToCol(ME.SubmenuItemBorderHotCol));
    ApplyPlaceholder(Text, "ITSHADOW", css ? Shadows(item) : "none");
    ApplyPlaceholder(Text, "ITSHADOW2", css ? Shadows(itemActive) : "none");

    // The item radius is fitted against the menu box as its container.
    const bool itemRounded = ME.MenuItemCornerRoundingEffect != creUnset && ME.MenuItemCornerRadius >= 0;
    if (css) CopyBox(W, item);
    if (itemRounded)
        W.RoundCornersByRoundingEffect(ME.MenuItemCornerRoundingEffect, ME.MenuItemCornerRadius, false, false,
                                       false, &menu, ME.MenuCornerRoundingEffect);
    else if (!css)
        SquareCorners(W);
    ApplyPlaceholder(Text, "ITBORDERRADIUS", Radii(W));
}

// W enters holding the item box from ApplySubmenuBox, which RoundEnds then reshapes for the first
// and last items.
void ApplyItemsAndEffects(TMenuEditor& ME, std::string& Text, B& W, const TStyleSheetInputs& In) {
    const bool css = ME.UseCSS;
    const TEndRounding ends =
        RoundEnds(W, {false, ME.MenuItemCornerRoundingEffect, ME.MenuItemCornerRadius, *ME.MenuItemElement,
                      *ME.MenuElement, ME.MenuCornerRoundingEffect, ME.MenuCornerRadius, false});
    ApplyEndRounding(Text, ends, "first-items-rounded", "ITFIRSTRADIUS", "last-items-rounded",
                     "ITLASTRADIUS");
    // This marker holds when the last item's ends are rounded or when items are spaced apart.
    ApplyCondition(Text, "last-items-rounded-or-item-spacing",
                   ends.EndsRounded || ME.SubmenuItemSeparateHeight > 0);
    ApplyCondition(Text, "item-spacing", ME.SubmenuItemSeparateHeight >= 1);

    // The preview writes the "-webkit-" form of the transition.
    const std::string transition = In.EditMode ? "-webkit-transition: all 0.5s;" : "transition: all 0.5s;";
    // The fade-on-hover transition is written only when no gradient fills are used. For buttons it
    // also requires styled-box mode.
    const bool itemsFilled =
        css ? HasFill(*ME.MenuItemElement) || HasFill(*ME.MenuItemActiveElement)
            : ME.SubmenuItemGradient.FillStyle != fsNone || ME.SubmenuItemHotGradient.FillStyle != fsNone;
    ApplyConditionalPlaceholder(Text, "hover-transition-items", ME.MenuItemsFadeOnMouseOver && !itemsFilled,
                                transition);
    const bool buttonsFilled = HasFill(*ME.ButtonElement) || HasFill(*ME.ButtonActiveElement);
    ApplyConditionalPlaceholder(Text, "hover-transition-buttons",
                                ME.MenuItemsFadeOnMouseOver && css && !buttonsFilled, transition);

    ApplyPlaceholder(Text, "ITSPACING", Num(ME.SubmenuItemSeparateHeight));
    // The hot font uses the normal item font size, so the same pixel value fills both height
    // placeholders.
    const std::string itemPx = Num(FontSizeToPx(ME.ItemFont.Size));
    ApplyPlaceholder(Text, "ITFNAME", CssFontFamily(ME.ItemFontNameList));
    ApplyPlaceholder(Text, "ITFHEIGHT", itemPx);
    ApplyPlaceholder(Text, "ITLINEHEIGHT", Num(ME.MenuItemLineHeight));
    ApplyPlaceholder(Text, "ITFSTYLE", Italic(ME.ItemFont.Italic));
    ApplyPlaceholder(Text, "ITFWEIGHT", Weight(ME.ItemFont.Bold));
    ApplyPlaceholder(Text, "ITFDECOR", Decoration(ME.ItemFont.Underline));
    ApplyPlaceholder(Text, "ITFCOLOR", ColorToHtml(WinColor(ME.SubmenuItemTextCol)));
    ApplyPlaceholder(Text, "ITFNAME2", CssFontFamily(ME.ItemHotFontNameList));
    ApplyPlaceholder(Text, "ITFHEIGHT2", itemPx);
    ApplyPlaceholder(Text, "ITFSTYLE2", Italic(ME.ItemHotFont.Italic));
    ApplyPlaceholder(Text, "ITFWEIGHT2", Weight(ME.ItemHotFont.Bold));
    ApplyPlaceholder(Text, "ITFDECOR2", Decoration(ME.ItemHotFont.Underline));
    ApplyPlaceholder(Text, "ITFCOLOR2", ColorToHtml(WinColor(ME.SubmenuItemTextHotCol)));
    ApplyPlaceholder(Text, "ITFOCUSCOLOR",
                     ColorToHtml(WinColor(FocusRingColor(ME.SubmenuItemTextHotCol, ItemBackdrops(ME)))));

    // clNone means no separator colour is set, so the engine's recommended colour is used.
    const TColor32 line = ME.SubmenuSeparatorColor1 == clNone ? ME.GetSubmenuSeparatorReccomendedColor()
                                                              : ME.SubmenuSeparatorColor1;
    ApplyPlaceholder(Text, "SEPBORDER1", "\r\n  border-top: 1px solid " + ColorToHtml(WinColor(line)) + ";");
    std::string shadow;
    if (ME.SubmenuSeparatorHasShadow) {
        const TColor32 shade = ME.SubmenuSeparatorColor2 == clNone
                                   ? ME.GetSubmenuSeparatorReccomendedShadowColor()
                                   : ME.SubmenuSeparatorColor2;
        // The shadow line is written only when the separator has a shadow. Otherwise SEPBORDER2 is
        // replaced with the empty text.
        shadow = "\r\n  border-bottom: 1px solid " + ColorToHtml(WinColor(shade)) + ";";
    }
    ApplyPlaceholder(Text, "SEPBORDER2", shadow);
    ApplyPlaceholder(Text, "BUTTON_HEIGHT", "0");
    const std::string opacity = MenuOpacityFraction(ME.TransparencyLevel);
    // An empty fraction, meaning a level outside 1..99, is written as 1 (opaque).
    ApplyPlaceholder(Text, "MENU_OPACITY", opacity.empty() ? "1" : opacity);

    // By default a first submenu opens below its button. A vertical menu opens it to the right, a
    // right-aligned vertical menu to the left, and deeper submenus follow the same side.
    const char* top = "100%";
    const char* left = "0";
    const char* right = "auto";
    const char* nextLeft = "100%";
    const char* nextRight = "auto";
    if (ME.Vertical && ME.MenuAlign() == bmaRight) {
        top = "0", left = "auto", right = "100%", nextLeft = "auto", nextRight = "100%";
    } else if (ME.Vertical) {
        top = "0", left = "100%";
    }
    ApplyPlaceholder(Text, "FIRST_SUBMENU_TOP", top);
    ApplyPlaceholder(Text, "FIRST_SUBMENU_LEFT", left);
    ApplyPlaceholder(Text, "FIRST_SUBMENU_RIGHT", right);
    ApplyPlaceholder(Text, "NEXT_SUBMENU_LEFT", nextLeft);
    ApplyPlaceholder(Text, "NEXT_SUBMENU_RIGHT", nextRight);

    const TShowEffectParts effect = ShowEffectParts(ME.MenuShowEffect);
    const bool fade = effect.Fade;
    const bool scale = effect.Scale != sceNone;
    ApplyCondition(Text, "animate-fade", fade);
    ApplyCondition(Text, "animate-scale", scale);
    if (scale) {
        // Growth starts at the top-right corner for a right-aligned vertical menu and at the
        // top-left corner otherwise.
        ApplyPlaceholder(Text, "TRANSFORM_SCALE_ORIGIN",
                         ME.Vertical && ME.MenuAlign() == bmaRight ? "100% 0" : "0 0");
        // An axis that grows starts at 0.1 and any other at 1: sceTop gives "1, 0.1" and sceCorner
        // gives "0.1, 0.1".
        ApplyPlaceholder(Text, "TRANSFORM_SCALE_STARTPOS",
                         std::string(effect.ScalesX() ? "0.1" : "1") + ", " +
                             (effect.ScalesY() ? "0.1" : "1"));
    }
    const bool animate = fade || scale;
    ApplyCondition(Text, "animate", animate);
    if (animate) {
        // Lists the properties that animate, for example fade with growing and the "-webkit-"
        // prefix gives "-webkit-transform,opacity", and fade alone gives "opacity".
        const auto list = [&](const std::string& Prefix) {
            std::string l = scale ? Prefix + "transform" : "";
            if (fade) l += l.empty() ? "opacity" : ",opacity";
            return l;
        };
        ApplyPlaceholder(Text, "TRANSITION_PROPERTIES", list(""));
        ApplyPlaceholder(Text, "-WEBKIT-TRANSITION_PROPERTIES", list("-webkit-"));
        ApplyPlaceholder(Text, "-MOZ-TRANSITION_PROPERTIES", list("-moz-"));
        ApplyPlaceholder(Text, "-MS-TRANSITION_PROPERTIES", list("-ms-"));
    }
}

} // namespace

// Runs the groups in a fixed order and shares one working box W. Each step relies on what the step
// before it left in W and in the text.
void FillStyleSheetPlaceholders(TMenuEditor& ME, std::string& Text, const TMarkupResults& Markup,
                                const TStyleSheetInputs& In) {
    B W; // the working box
    ApplyNames(Text, In);
    // Bitmap mode only resolves the two mode markers and fills no button or wrapper placeholders.
    if (ME.UseCSS) {
        ApplyStyledBoxButtons(ME, Text, W, Markup, In);
    } else {
        ApplyCondition(Text, "is-css-menu", false);
        ApplyCondition(Text, "not-css-menu", true);
    }
    ApplySpacing(Text, ME);
    ApplySubmenuBox(ME, Text, W);
    ApplyItemsAndEffects(ME, Text, W, In);
}

} // namespace vrln
