// The project's boxes for the style pages.
#include "app/editing/ProjectBoxes.h"

#include "app/color/ColorSelector.h"

namespace vrln::app {

namespace {

// The styled box that holds the authored look (styled-box mode, or the top menu's boxes).
TCSSBlockStyle& StyledBox(const TMenuEditor& ME, TProjectBox Box) {
    // pbMenuItemHot, and any value outside the enum, falls through to the hot item element after
    // the switch.
    switch (Box) {
    case pbWrapper:
        return *ME.WrapperElementTemplateDefault;
    case pbButton:
        return *ME.ButtonElement;
    case pbButtonHot:
        return *ME.ButtonActiveElement;
    case pbMenu:
        return *ME.MenuElement;
    case pbMenuItem:
        return *ME.MenuItemElement;
    case pbMenuItemHot:
        break;
    }
    return *ME.MenuItemActiveElement;
}

bool IsSubmenuBox(TProjectBox Box) {
    // This relies on the enum's order: pbMenu, pbMenuItem and pbMenuItemHot follow the three
    // top-menu boxes. Reordering the enum would change which boxes count as submenu boxes.
    return Box >= pbMenu;
}

// In bitmap-design mode the submenu boxes are plain fields.
bool UsesFields(const TMenuEditor& ME, TProjectBox Box) {
    return !ME.UseCSS && IsSubmenuBox(Box);
}

// These are pointers to members, so one code path can read or write any box's fields through ME.*.
struct TBoxFields {
    TColor32 TMenuEditor::*Background;
    TFillSettings TMenuEditor::*Gradient;
    TColor32 TMenuEditor::*Border;
    int32_t TMenuEditor::*BorderWidth;
    int32_t TMenuEditor::*Padding;
};

// pbMenuItemHot has its own colours and gradient but shares SubmenuItemBorder and
// SubmenuItemPadding with the normal item. Every other box, pbMenuItem included, gets the normal
// item fields.
TBoxFields FieldsOf(TProjectBox Box) {
    switch (Box) {
    case pbMenu:
        return {&TMenuEditor::SubmenuBGCol, &TMenuEditor::SubmenuGradient, &TMenuEditor::SubmenuBorderCol,
                &TMenuEditor::SubmenuBorder, &TMenuEditor::SubmenuPadding};
    case pbMenuItemHot:
        return {&TMenuEditor::SubmenuItemBGHotCol, &TMenuEditor::SubmenuItemHotGradient,
                &TMenuEditor::SubmenuItemBorderHotCol, &TMenuEditor::SubmenuItemBorder,
                &TMenuEditor::SubmenuItemPadding};
    default:
        break;
    }
    return {&TMenuEditor::SubmenuItemBGCol, &TMenuEditor::SubmenuItemGradient,
            &TMenuEditor::SubmenuItemBorderCol, &TMenuEditor::SubmenuItemBorder,
            &TMenuEditor::SubmenuItemPadding};
}

TColor SwatchColor(TColor32 C) {
    // Both 0 and clNone mean "no colour". For example, a background of 0 shows as clNone, not as
    // black.
    return C == 0 || C == TColor32(clNone) ? clNone : WinColor(C);
}

// Runs Change on the box's styled boxes: the wrapper's authored box and its working copy, both item
// boxes when Both.
template <typename F> void ForEachStyledBox(TMenuEditor& ME, TProjectBox Box, bool Both, F Change) {
    // The top menu's boxes and the submenu boxes each have one authored styled box. pbWrapper also
    // updates WrapperElement so the working copy stays equal to it. Both is set only by
    // SetBoxMetric, which keeps the item metrics shared.
    Change(StyledBox(ME, Box));
    if (Box == pbWrapper) Change(*ME.WrapperElement);
    if (Both && Box == pbMenuItem) Change(*ME.MenuItemActiveElement);
}

} // namespace

TEngineStep BoxStep(TProjectBox Box) {
    return IsSubmenuBox(Box) ? esRearrange : esRegenerate;
}

int32_t GetBoxMetric(const TMenuEditor& ME, TProjectBox Box, TBoxMetric Metric) {
    if (UsesFields(ME, Box)) {
        const TBoxFields f = FieldsOf(Box);
        // The member pointer is chosen by the metric and then read from ME.
        return ME.*(Metric == bmBorderWidth ? f.BorderWidth : f.Padding);
    }
    const TCSSBlockStyle& box = StyledBox(ME, Box);
    // Only the top side is read. SetBoxMetric writes every side, so the top side stands for all of
    // them.
    return Metric == bmBorderWidth ? box.BorderTopWidth() : box.PaddingTop();
}

void SetBoxMetric(TMenuEditor& ME, TProjectBox Box, TBoxMetric Metric, int32_t Value) {
    if (UsesFields(ME, Box)) {
        const TBoxFields f = FieldsOf(Box);
        ME.*(Metric == bmBorderWidth ? f.BorderWidth : f.Padding) = Value;
        return;
    }
    ForEachStyledBox(ME, Box, true, [&](TCSSBlockStyle& B) {
        if (Metric == bmBorderWidth)
            B.SetBorderWidth(Value);
        else
            B.SetPadding(Value);
    });
    // Only submenu boxes clear the editor's caches after a styled metric changes. The field path
    // above returns before this line.
    if (IsSubmenuBox(Box)) ME.ClearAllCaches();
}

TColor BoxBackgroundSwatch(const TMenuEditor& ME, TProjectBox Box) {
    TColor32 color = 0;
    const TFillSettings* fill = nullptr;
    if (UsesFields(ME, Box)) {
        const TBoxFields f = FieldsOf(Box);
        color = ME.*f.Background;
        fill = &(ME.*f.Gradient);
    } else {
        color = StyledBox(ME, Box).BackgroundColor();
        fill = &StyledBox(ME, Box).BackgroundFill();
    }
    // A box painted only by a gradient shows its first colour. For example, a background of 0 with
    // a gradient whose first fill colour is red shows red. A gradient with fsNone or no colours
    // leaves 0, which shows as clNone.
    if (color == 0 && fill->FillStyle != fsNone && !fill->FillColors.empty())
        color = fill->FillColors.front();
    return SwatchColor(color);
}

TColor BoxBorderSwatch(const TMenuEditor& ME, TProjectBox Box) {
    return SwatchColor(UsesFields(ME, Box) ? ME.*FieldsOf(Box).Border : StyledBox(ME, Box).BorderTopColor());
}

bool ChooseBoxBackground(TDocumentController& Doc, TProjectBox Box) {
    TMenuEditor& ME = Doc.ME;
    TBoxPaint paint;
    if (UsesFields(ME, Box)) {
        // The fields go through a styled box made from them, and come back from it.
        const TBoxFields f = FieldsOf(Box);
        // The dialog works on styled boxes, so the fields are copied into a temporary one.
        TCSSBlockStyle temporary;
        temporary.SetBackgroundColor(ME.*f.Background);
        temporary.SetFill(ME.*f.Gradient);
        // Cancelling returns false before any undo step, and the project is untouched.
        if (!SelectBoxBackground(Doc.DialogOwner, ME, temporary, paint)) return false;
        // The paint is applied to the temporary box outside the undo step. Only copying its colour
        // and fill back into the fields happens inside it.
        ApplyBoxBackgroundPaint(temporary, paint);
        Doc.ChangeProject(
            [&] {
                ME.*f.Background = temporary.BackgroundColor();
                ME.*f.Gradient = temporary.BackgroundFill();
            },
            BoxStep(Box));
        return true;
    }
    if (!SelectBoxBackground(Doc.DialogOwner, ME, StyledBox(ME, Box), paint)) return false;
    Doc.ChangeProject(
        [&] {
            if (IsSubmenuBox(Box)) ME.ClearAllCaches();
            // Both is false here, so a background chosen for pbMenuItem applies to the normal item
            // box only, unlike the metrics.
            ForEachStyledBox(ME, Box, false, [&](TCSSBlockStyle& B) { ApplyBoxBackgroundPaint(B, paint); });
        },
        BoxStep(Box));
    return true;
}

bool ChooseBoxBorderColor(TDocumentController& Doc, TProjectBox Box) {
    TMenuEditor& ME = Doc.ME;
    const bool fields = UsesFields(ME, Box);
    // This is a copy of the current border colour. The dialog edits it, and after OK it is written
    // to the box inside one undo step.
    TColor32 border = fields ? ME.*FieldsOf(Box).Border : StyledBox(ME, Box).BorderTopColor();
    if (!SelectBorderColor(Doc.DialogOwner, ME, border)) return false;
    Doc.ChangeProject(
        [&] {
            if (fields) {
                // The field path returns without clearing caches or touching any styled box.
                ME.*FieldsOf(Box).Border = border;
                return;
            }
            if (IsSubmenuBox(Box)) ME.ClearAllCaches();
            ForEachStyledBox(ME, Box, false, [&](TCSSBlockStyle& B) { B.SetBorderColor(border); });
        },
        BoxStep(Box));
    return true;
}

} // namespace vrln::app
