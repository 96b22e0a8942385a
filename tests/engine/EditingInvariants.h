// The tree and selection invariants every editing operation keeps, checked as one assertion: parent
// links, one shared list box per list, valid and duplicate-free selections of siblings, and no
// pointer or index into the tree that points nowhere.
#pragma once

#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <unordered_set>

namespace vrln::test {

// Walks every submenu list with an explicit stack, starting from each button's list. Every broken
// rule is added to one message, so a single assertion reports them all. The set of items built
// along the way is what the later checks use to catch pointers to removed items.
inline ::testing::AssertionResult TreeInvariantsHold(const TMenuEditor& E) {
    std::unordered_set<const TMenuEditorSubmenuItem*> items;
    std::set<const TCSSBlockStyle*> boxes;
    std::ostringstream err;
    struct TPending {
        const TSubmenuItems* List;
        const TMenuEditorSubmenuItem* Parent;
        int32_t Button;
    };
    std::vector<TPending> pending;
    for (int32_t b = 0; b < E.ButtonCount(); ++b)
        pending.push_back({&E.Buttons[b].Submenu, nullptr, b});
    while (!pending.empty()) {
        const TPending p = pending.back();
        pending.pop_back();
        if (p.List->empty()) continue;
        // The first item's container box stands for the whole list; every other item must point at
        // the same box, and no other list may use it.
        const TCSSBlockStyle* box = p.List->front()->MenuContainerElement.get();
        if (!box) err << "a list without a container box; ";
        if (!boxes.insert(box).second) err << "two lists share one container box; ";
        // Only the list's items hold the box: it goes with the last of them.
        if (p.List->front()->MenuContainerElement.use_count() != long(p.List->size()))
            err << "container box held " << p.List->front()->MenuContainerElement.use_count()
                << " times by a list of " << p.List->size() << "; ";
        for (const auto& item : *p.List) {
            if (!items.insert(item.get()).second) err << "an item appears twice; ";
            if (item->MenuContainerElement.get() != box)
                err << "'" << item->Caption << "' has another list box; ";
            if (item->ParentItem != p.Parent) err << "'" << item->Caption << "' has a wrong ParentItem; ";
            // Top-level items name their button and have no parent item; nested items have
            // ParentButton -1 and their parent item set.
            const int32_t wantButton = p.Parent ? -1 : p.Button;
            if (item->ParentButton != wantButton)
                err << "'" << item->Caption << "' has ParentButton " << item->ParentButton << ", not "
                    << wantButton << "; ";
            if (!item->MenuItemElement || !item->MenuItemActiveElement) err << "an item without its boxes; ";
            // Children are pushed with the current item as parent and button -1, so the next pass
            // checks them against those values.
            pending.push_back({&item->Submenu, item.get(), -1});
        }
    }
    std::set<int32_t> btns;
    for (int32_t i : E.SelectedBtns) {
        if (!E.IsButtonIndexValid(i)) err << "selected button " << i << " does not exist; ";
        if (!btns.insert(i).second) err << "button " << i << " selected twice; ";
    }
    std::unordered_set<const TMenuEditorSubmenuItem*> selected;
    for (const TMenuEditorSubmenuItem* item : E.SelectedItems) {
        // This membership test comes first, so a pointer outside the tree is never dereferenced
        // below.
        if (!items.count(item)) {
            err << "a selected item is not in the tree; ";
            continue;
        }
        if (!selected.insert(item).second) err << "an item selected twice; ";
        // Siblinghood is judged against the first selected item, and only when that item is itself
        // in the tree.
        const TMenuEditorSubmenuItem* first = E.SelectedItems.front();
        if (items.count(first) &&
            (item->ParentItem != first->ParentItem || item->ParentButton != first->ParentButton))
            err << "selected items are not siblings; ";
    }
    if (!E.SelectedBtns.empty() && !E.SelectedItems.empty()) err << "buttons and items selected at once; ";
    if (E.ActiveSubmenuItem && !items.count(E.ActiveSubmenuItem)) err << "ActiveSubmenuItem dangles; ";
    if (E.HoveredSubmenuItem && !items.count(E.HoveredSubmenuItem)) err << "HoveredSubmenuItem dangles; ";
    // -1 means none; any other value must be a live button index.
    if (E.HoveredBtn != -1 && !E.IsButtonIndexValid(E.HoveredBtn))
        err << "HoveredBtn " << E.HoveredBtn << "; ";
    if (E.OpenMenuBtn != -1 && !E.IsButtonIndexValid(E.OpenMenuBtn))
        err << "OpenMenuBtn " << E.OpenMenuBtn << "; ";
    const std::string text = err.str();
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}

// Item and everything below it.
inline void CollectItems(const TMenuEditorSubmenuItem& Item, std::set<const TMenuEditorSubmenuItem*>& Out) {
    // Recurses depth first; Out is a set, so an item reached twice is stored once.
    Out.insert(&Item);
    for (const auto& child : Item.Submenu)
        CollectItems(*child, Out);
}

// The project as document text (what a snapshot or a file holds).
inline std::string ProjectText(TMenuEditor& E) {
    // Saving with an empty name must succeed and leaves the document text in LastXML. The earlier
    // LastXML is put back so the caller's editor state is unchanged.
    const std::string kept = E.LastXML;
    EXPECT_TRUE(E.SaveToFile("")) << E.LastFileError;
    std::string text = E.LastXML;
    E.LastXML = kept;
    return text;
}

// The buttons and item tree by caption: "A[a1[x],a2] B" (separators "|"), for comparing structures.
inline std::string TreeShape(const TMenuEditor& E) {
    std::string out;
    // A generic lambda cannot name itself, so it takes itself as self in order to recurse. An
    // empty list adds no brackets, so a button without items shows only its caption.
    auto list = [&out](auto&& self, const TSubmenuItems& L) -> void {
        if (L.empty()) return;
        out += '[';
        for (size_t k = 0; k < L.size(); ++k) {
            if (k) out += ',';
            out += L[k]->IsSeparator ? "|" : L[k]->Caption;
            self(self, L[k]->Submenu);
        }
        out += ']';
    };
    for (int32_t b = 0; b < E.ButtonCount(); ++b) {
        if (b) out += ' ';
        out += E.Buttons[b].Caption;
        list(list, E.Buttons[b].Submenu);
    }
    return out;
}

} // namespace vrln::test
