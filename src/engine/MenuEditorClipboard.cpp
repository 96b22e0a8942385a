// TMenuEditor clipboard: the selected buttons or submenu items travel as a project document whose
// ProjectName says which kind it holds; pasting opens it in a temporary engine and copies from there.
#include "engine/MenuEditor.h"

#include <algorithm>

namespace vrln {

namespace {

// Each name is both the ProjectName of a clipboard document and the marker that CanPaste and Paste
// look for, so it tells a buttons document from a submenu one.
constexpr char ClipboardButtonsName[] = "-clipboard buttons-";
constexpr char ClipboardSubmenuName[] = "-clipboard submenu-";

// CanPaste recognises a kind only when the clipboard text holds exactly this element, with no
// spaces or attributes.
std::string ProjectNameElement(const char* Name) {
    return std::string("<ProjectName>") + Name + "</ProjectName>";
}

// Keeps only the selected buttons of E (in index order), with their submenus.
void KeepSelectedButtons(TMenuEditor& E) {
    // The indexes are sorted and made unique, so the buttons keep their menu order whatever order
    // they were selected in; for example, {3,1,3} keeps 1 and 3, and invalid indexes are skipped.
    std::vector<int32_t> keep = E.SelectedBtns;
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    // The hover, active and selected item pointers point into the tree that is about to be
    // replaced, so they are cleared first.
    E.ActiveSubmenuItem = E.HoveredSubmenuItem = nullptr;
    E.SelectedItems.clear();
    std::vector<TMenuEditorButton> kept;
    for (int32_t i : keep)
        if (E.IsButtonIndexValid(i)) kept.push_back(std::move(E.Buttons[i]));
    E.Buttons = std::move(kept);
    E.SelectedBtns.clear();
    // The kept buttons are renumbered from 0 and all of them are selected; the first-level items
    // of each take the new index, so old button 3 kept second becomes 1.
    for (int32_t i = 0; i < E.ButtonCount(); ++i) {
        E.SelectedBtns.push_back(i);
        for (auto& item : E.Buttons[i].Submenu)
            item->ParentButton = i;
    }
    // The old hover and open indexes no longer match any button.
    E.HoveredBtn = E.OpenMenuBtn = -1;
}

} // namespace

void TMenuEditor::CopySelected() {
    if (!Clipboard) return;
    TMenuEditor copy;
    if (!SelectedBtns.empty()) {
        // Saving with an empty name leaves the document text in LastXML, which is taken for the
        // copy; the engine's own LastXML is then put back, so copying leaves it unchanged.
        const std::string keptXML = LastXML;
        const bool saved = SaveToFile("");
        copy.LastXML = LastXML;
        LastXML = keptXML;
        // The whole project is reloaded into the scratch engine from that text and then trimmed to
        // the selected buttons.
        if (!saved || !copy.OpenFromFile("", 1)) return;
        KeepSelectedButtons(copy);
        copy.ProjectName = ClipboardButtonsName;
    } else if (!SelectedItems.empty()) {
        // Submenu items need a button to hang on, so one placeholder button at index 0 holds them;
        // Paste checks for exactly one button.
        copy.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0);
        for (const TMenuEditorSubmenuItem* item : SelectedItems)
            copy.CopySubmenuItemFrom(copy.AddButtonSubmenuItem(0, ""), *item, true);
        copy.ProjectName = ClipboardSubmenuName;
    } else {
        return;
    }
    // The clipboard is written only when the scratch document saves.
    if (copy.SaveToFile("")) Clipboard->SetText(copy.LastXML);
}

bool TMenuEditor::CanPaste() const {
    if (!Clipboard) return false;
    const std::string text = Clipboard->GetText();
    // Buttons can be pasted at any time, but submenu items only when a selected item can serve as
    // the anchor.
    if (text.find(ProjectNameElement(ClipboardButtonsName)) != std::string::npos) return true;
    return !SelectedItems.empty() && text.find(ProjectNameElement(ClipboardSubmenuName)) != std::string::npos;
}

void TMenuEditor::Paste() {
    if (!Clipboard) return;
    TMenuEditor source;
    source.LastXML = Clipboard->GetText();
    // Empty or unreadable text leaves the menu unchanged.
    if (source.LastXML.empty() || !source.OpenFromFile("", 1)) return;

    if (source.ProjectName == ClipboardSubmenuName) {
        if (source.ButtonCount() != 1 || SelectedItems.empty()) return;
        // Each copied item goes after the one pasted before it, so the copied order is kept.
        TMenuEditorSubmenuItem* anchor = SelectedItems.front();
        for (const auto& item : source.Buttons[0].Submenu) {
            TMenuEditorSubmenuItem* pasted = DuplicateSubmenuItem(anchor);
            // DuplicateSubmenuItem returns null when the anchor is in no list; the items pasted so
            // far stay.
            if (!pasted) return;
            CopySubmenuItemFrom(pasted, *item, true);
            anchor = pasted;
        }
        RearrangeButtons({.CloseItems = false, .CanDraw = true});
    } else if (source.ProjectName == ClipboardButtonsName) {
        // Only the buttons added from here on get bitmaps generated; with 4 existing buttons and 2
        // pasted, these are 4 and 5.
        const int32_t first = ButtonCount();
        for (int32_t k = 0; k < source.ButtonCount(); ++k) {
            const int32_t i = AddButtonCopy(source, k);
            for (const auto& item : source.Buttons[k].Submenu)
                CopySubmenuItemFrom(AddButtonSubmenuItem(i, ""), *item, true);
        }
        MeasureAllButtons();
        for (int32_t i = first; i < ButtonCount(); ++i)
            GenerateButtonBitmaps(i, true, true, false, true);
        RearrangeButtons({.CloseItems = false, .CanDraw = true});
    }
}

} // namespace vrln
