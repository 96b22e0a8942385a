// Randomized editing: thousands of random operations on small menus, checking after every step the
// tree and selection invariants, the expected shape of the tree after removals, moves and pastes,
// undo and redo against the stored snapshots, and that save, open, save gives identical text.
// The seed is printed; VRLN_RANDOM_SEED replays a run and VRLN_RANDOM_STEPS changes its length.
#include "engine/MenuEditor.h"

#include "EditingInvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>

namespace vrln {
namespace {

using test::ProjectText;
using test::TreeInvariantsHold;
using test::TreeShape;

// Upper limits on buttons and items. Operations that would pass them do nothing, which keeps the
// full save-and-reopen check after each step small.
constexpr int32_t MaxButtons = 8;
constexpr size_t MaxItems = 40;

// Keeps the clipboard text in memory, so copy and paste run without a system clipboard.
class FakeClipboard : public IClipboardText {
  public:
    std::string Text;
    std::string GetText() const override { return Text; }
    void SetText(const std::string& T) override { Text = T; }
};

// An independent picture of the tree: labels and item identities, on which the expected results of
// removals and moves are worked out without the engine.
struct TNode {
    // The caption, or "|" for a separator, as TreeShape writes it.
    std::string Label;
    // The engine item this node was captured from. It is only compared with selected items, never
    // read through.
    const TMenuEditorSubmenuItem* Ptr = nullptr;
    std::vector<TNode> Kids;
};
struct TModelButton {
    std::string Label;
    std::vector<TNode> Items;
};
using TModel = std::vector<TModelButton>;

// Captures a list and all its descendants in the engine's order.
std::vector<TNode> CaptureList(const TSubmenuItems& L) {
    std::vector<TNode> out;
    for (const auto& item : L)
        out.push_back({item->IsSeparator ? "|" : item->Caption, item.get(), CaptureList(item->Submenu)});
    return out;
}

TModel Capture(const TMenuEditor& E) {
    TModel m;
    for (const auto& B : E.Buttons)
        m.push_back({B.Caption, CaptureList(B.Submenu)});
    return m;
}

// Writes a list in brackets, with labels separated by commas and each nested list right after its
// label. Empty lists add nothing, so a button "B0" with an item "i1" holding "i2", followed by a
// separator, renders as "B0[i1[i2],|]".
void RenderList(const std::vector<TNode>& L, std::string& out) {
    if (L.empty()) return;
    out += '[';
    for (size_t k = 0; k < L.size(); ++k) {
        if (k) out += ',';
        out += L[k].Label;
        RenderList(L[k].Kids, out);
    }
    out += ']';
}

// Buttons are separated by spaces. The result is compared with test::TreeShape, so both must use
// the same form.
std::string Render(const TModel& m) {
    std::string out;
    for (size_t b = 0; b < m.size(); ++b) {
        if (b) out += ' ';
        out += m[b].Label;
        RenderList(m[b].Items, out);
    }
    return out;
}

// Moving a selection one place towards the start: every run of selected elements jumps over the
// unselected element in front of it.
template <typename T> std::vector<T> MovedUp(const std::vector<T>& v, const std::vector<bool>& sel) {
    // Example: for a,b,c,d with b and c selected, at a the index j skips b and c, which are
    // written before a, and then d follows, giving b,c,a,d. A selected element at the front has j
    // = i + 1 and stays in place.
    std::vector<T> out;
    size_t i = 0;
    while (i < v.size()) {
        size_t j = i + 1;
        while (!sel[i] && j < v.size() && sel[j])
            ++j;
        for (size_t k = i + 1; k < j; ++k)
            out.push_back(v[k]);
        out.push_back(v[i]);
        i = j;
    }
    return out;
}

// Moving down is moving up in the reversed list: the elements and the flags are both reversed,
// moved up, and the result is turned back.
template <typename T> std::vector<T> Moved(std::vector<T> v, std::vector<bool> sel, bool up) {
    if (up) return MovedUp(v, sel);
    std::reverse(v.begin(), v.end());
    std::reverse(sel.begin(), sel.end());
    v = MovedUp(v, sel);
    std::reverse(v.begin(), v.end());
    return v;
}

// Drops every node whose item is doomed, at any depth; a dropped node's children go with it.
void RemoveFromModel(std::vector<TNode>& L, const std::set<const TMenuEditorSubmenuItem*>& doomed) {
    std::erase_if(L, [&](const TNode& n) { return doomed.count(n.Ptr) != 0; });
    for (TNode& n : L)
        RemoveFromModel(n.Kids, doomed);
}

// Answers the list that directly holds p, searching each level before its children, or nullptr if
// p is absent.
std::vector<TNode>* FindModelList(std::vector<TNode>& L, const TMenuEditorSubmenuItem* p) {
    for (TNode& n : L)
        if (n.Ptr == p) return &L;
    for (TNode& n : L)
        if (auto* found = FindModelList(n.Kids, p)) return found;
    return nullptr;
}

// Gives one item, or one button in ButtonShape, in the same form as Render, for comparing copies
// with pasted results.
std::string SubtreeShape(const TMenuEditorSubmenuItem& I) {
    std::string out = I.IsSeparator ? "|" : I.Caption;
    RenderList(CaptureList(I.Submenu), out);
    return out;
}

std::string ButtonShape(const TMenuEditor& E, int32_t b) {
    std::string out = E.Buttons[b].Caption;
    RenderList(CaptureList(E.Buttons[b].Submenu), out);
    return out;
}

// An unset or empty variable gives the fallback; text that strtoull cannot read gives 0.
uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

class TRandomSession {
  public:
    // The seeded generator makes every choice of the run, so the same seed replays the same steps.
    explicit TRandomSession(uint64_t Seed) : Rng(Seed) {
        E.UseUndo = true;
        E.Clipboard = &Clip;
        // An opened project: opening settles the defaults a freshly built editor leaves alone
        // (transparency 0 becomes 100 and so on), after which save and open are stable.
        EXPECT_TRUE(E.SaveToFile("") && E.OpenFromFile("", 1)) << E.LastFileError;
    }

    // One random operation; its name goes into Op for the failure message.
    void Step() {
        // The shape expectation holds for one step only; ExpectedText is cleared in Check.
        Expected.reset();
        // Adding items and selecting items each get two of the twenty outcomes; every other
        // operation gets one.
        const int kind = Pick(20);
        switch (kind) {
        case 0:
            AddButton();
            break;
        case 1:
        case 2:
            AddItem();
            break;
        case 3:
            DuplicateButton();
            break;
        case 4:
            DuplicateItem();
            break;
        case 5:
            SelectButtons();
            break;
        case 6:
        case 7:
            SelectItems();
            break;
        case 8:
            MoveButtons();
            break;
        case 9:
            MoveItems();
            break;
        case 10:
            RemoveButtons();
            break;
        case 11:
            RemoveItems();
            break;
        case 12:
            Copy();
            break;
        case 13:
            Paste();
            break;
        case 14:
            ButtonProperties();
            break;
        case 15:
            ItemFields();
            break;
        case 16:
            UndoStep();
            break;
        case 17:
            RedoStep();
            break;
        case 18:
            SaveAndReopen();
            break;
        default:
            PointAround();
            break;
        }
    }

    // Everything that must hold after any operation.
    void Check() {
        ASSERT_TRUE(TreeInvariantsHold(E));
        if (Expected) {
            // Set only by operations whose result the model predicts.
            ASSERT_EQ(TreeShape(E), *Expected);
        }
        if (ExpectedText) {
            ASSERT_EQ(ProjectText(E), *ExpectedText);
        }
        // Cleared here, after use, because undo, redo and reopening set it anew.
        ExpectedText.reset();
        // Every step ends with a save and an open in a fresh editor, which must give the same text
        // and tree.
        const std::string text = ProjectText(E);
        TMenuEditor reopened;
        reopened.LastXML = text;
        ASSERT_TRUE(reopened.OpenFromFile("", 1)) << reopened.LastFileError;
        ASSERT_EQ(ProjectText(reopened), text);
        ASSERT_EQ(TreeShape(reopened), TreeShape(E));
    }

    std::string Op;
    TMenuEditor E;

  private:
    std::mt19937_64 Rng;
    FakeClipboard Clip;
    int32_t NextId = 0;
    // Expected is the tree shape worked out on the model; ExpectedText is the exact project text
    // the step must leave.
    std::optional<std::string> Expected, ExpectedText;
    std::string TextBeforeUndo;
    // Set by a real undo and cleared by every other operation, so redo knows whether it directly
    // follows an undo.
    bool LastWasUndo = false;
    // Records whether that undo started at the last entry of the history.
    bool UndoFromNewest = false;
    // What the clipboard holds: kind ('b' buttons, 'i' items) and the shapes in pasting order.
    char ClipKind = 0;
    std::vector<std::string> ClipShapes;
    size_t ClipItems = 0; // items a paste adds

    // Uniform in 0 to n - 1; callers make sure n is at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
    bool Chance(int percent) { return Pick(100) < percent; }
    std::string NewName(const char* prefix) { return prefix + std::to_string(NextId++); }

    // Collects every item of every button at any depth using a stack, so the order is not the tree
    // order; callers only pick from it at random.
    std::vector<TMenuEditorSubmenuItem*> AllItems() {
        std::vector<TMenuEditorSubmenuItem*> out;
        std::vector<TSubmenuItems*> pending;
        for (auto& B : E.Buttons)
            pending.push_back(&B.Submenu);
        while (!pending.empty()) {
            TSubmenuItems* L = pending.back();
            pending.pop_back();
            for (auto& item : *L) {
                out.push_back(item.get());
                pending.push_back(&item->Submenu);
            }
        }
        return out;
    }
    TMenuEditorSubmenuItem* RandomItem() {
        const auto all = AllItems();
        return all.empty() ? nullptr : all[size_t(Pick(int(all.size())))];
    }
    int32_t RandomButton() { return E.ButtonCount() ? Pick(E.ButtonCount()) : -1; }
    // Most changes are preceded by a snapshot, as the window does.
    void Snapshot() {
        // Skipping one snapshot in ten leaves changes that no snapshot covers, which undo and redo
        // must then meet.
        if (Chance(90)) E.CreateUndoSnapshot();
    }
    // Every operation except undo and redo clears LastWasUndo here.
    void Note(const char* name) {
        Op = name;
        LastWasUndo = false;
    }
    std::unique_ptr<TBitmap32> RandomImage() {
        auto B = std::make_unique<TBitmap32>(1 + Pick(4), 1 + Pick(4));
        for (int32_t k = 0; k < B->Width() * B->Height(); ++k)
            B->Bits()[k] = Chance(50) ? 0xFF336699u : static_cast<TColor32>(Rng());
        return B;
    }

    void AddButton() {
        Note("add button");
        if (E.ButtonCount() >= MaxButtons) return;
        Snapshot();
        std::unique_ptr<TBitmap32> face;
        // One button in five gets its own normal face; the others are given no faces.
        if (Chance(20)) face = RandomImage();
        E.AddNewButton(std::move(face), nullptr, nullptr, 1, 1, 1, 1, NewName("B"), 0, 0, 0, 0, 0, 0);
    }

    void AddItem() {
        Note("add item");
        if (AllItems().size() >= MaxItems || E.ButtonCount() == 0) return;
        Snapshot();
        TMenuEditorSubmenuItem* at = RandomItem();
        // With no items yet, only a top-level item can be added. Otherwise a top-level item of a
        // random button is added, or a child of the picked item, or AddSubmenuItem or
        // AddSubmenuSeparator is used on it.
        switch (at ? Pick(4) : 0) {
        case 0:
            // An ASSERT in a void helper returns at once; the test loop sees the failure after
            // Step.
            ASSERT_TRUE(E.AddButtonSubmenuItem(RandomButton(), NewName("i")));
            break;
        case 1:
            ASSERT_TRUE(E.AddSubmenuSubmenuItem(at, NewName("i")));
            break;
        case 2:
            ASSERT_TRUE(E.AddSubmenuItem(at, NewName("i")));
            break;
        default:
            ASSERT_TRUE(E.AddSubmenuSeparator(at));
            break;
        }
    }

    void DuplicateButton() {
        Note("duplicate button");
        if (E.ButtonCount() == 0 || E.ButtonCount() >= MaxButtons) return;
        Snapshot();
        const int32_t n = RandomButton();
        const std::string caption = E.Buttons[n].Caption;
        const int32_t copy = E.DuplicateButton(n);
        // The copy goes at the end, keeps the caption, and has no submenu.
        ASSERT_EQ(copy, E.ButtonCount() - 1);
        ASSERT_EQ(E.Buttons[copy].Caption, caption);
        ASSERT_TRUE(E.Buttons[copy].Submenu.empty());
    }

    void DuplicateItem() {
        Note("duplicate item");
        TMenuEditorSubmenuItem* at = RandomItem();
        if (!at || AllItems().size() >= MaxItems) return;
        Snapshot();
        ASSERT_TRUE(E.DuplicateSubmenuItem(at));
    }

    void ClearSelections() {
        E.SelectedBtns.clear();
        E.SelectedItems.clear();
    }

    void SelectButtons() {
        Note("select buttons");
        ClearSelections();
        for (int k = Pick(4); k > 0 && E.ButtonCount(); --k)
            E.AddButtonToSelection(RandomButton());
    }

    void SelectItems() {
        Note("select items");
        ClearSelections();
        TMenuEditorSubmenuItem* first = RandomItem();
        if (!first) return;
        // The extra picks come from the same list of siblings and may repeat an item.
        TSubmenuItems& list = E.GetItemSiblings(*first);
        E.AddItemToSelection(first);
        for (int k = Pick(3); k > 0; --k)
            E.AddItemToSelection(list[size_t(Pick(int(list.size())))].get());
        // Now and then an item of another list, which must be refused.
        if (Chance(20)) E.AddItemToSelection(RandomItem());
    }

    void MoveButtons() {
        const bool up = Chance(50);
        Note(up ? "move buttons up" : "move buttons down");
        std::vector<bool> sel(size_t(E.ButtonCount()), false);
        for (int32_t i : E.SelectedBtns)
            sel[size_t(i)] = true;
        // Moving is allowed when something is selected and the selection does not already touch
        // the end it moves toward.
        const bool allowed = !E.SelectedBtns.empty() && !(up ? sel.front() : sel.back());
        ASSERT_EQ(E.CanMoveSelectedBtns(up), allowed);
        TModel m = Capture(E);
        std::vector<std::string> selectedNames;
        for (int32_t i : E.SelectedBtns)
            selectedNames.push_back(E.Buttons[i].Caption);
        if (allowed) {
            Snapshot();
            // The model is moved only when the move is allowed; otherwise the expected shape is
            // the current one, and MoveSelectedBtns must change nothing.
            m = Moved(m, sel, up);
        }
        E.MoveSelectedBtns(up);
        Expected = Render(m);
        // The selection follows its buttons.
        std::vector<std::string> nowSelected;
        for (int32_t i : E.SelectedBtns)
            nowSelected.push_back(E.Buttons[i].Caption);
        // Both sides are sorted because the selection's order may change and duplicated buttons
        // share captions.
        std::sort(selectedNames.begin(), selectedNames.end());
        std::sort(nowSelected.begin(), nowSelected.end());
        ASSERT_EQ(nowSelected, selectedNames);
    }

    void MoveItems() {
        const bool up = Chance(50);
        Note(up ? "move items up" : "move items down");
        TModel m = Capture(E);
        bool allowed = false;
        if (!E.SelectedItems.empty()) {
            std::vector<TNode>* list = nullptr;
            // Finds the model list that holds the first selected item; item selection refuses
            // items of other lists, so every selected item is in it.
            for (auto& b : m)
                if ((list = FindModelList(b.Items, E.SelectedItems.front()))) break;
            ASSERT_NE(list, nullptr);
            std::vector<bool> sel(list->size(), false);
            for (size_t k = 0; k < list->size(); ++k)
                sel[k] = std::count(E.SelectedItems.begin(), E.SelectedItems.end(), (*list)[k].Ptr) != 0;
            // The same rule as for buttons, applied to that list; an empty selection never moves.
            allowed = !(up ? sel.front() : sel.back());
            if (allowed) *list = Moved(*list, sel, up);
        }
        ASSERT_EQ(E.CanMoveSelectedMenuItems(up), allowed);
        if (allowed) Snapshot();
        E.MoveSelectedMenuItems(up);
        Expected = Render(m);
    }

    void RemoveButtons() {
        Note("remove buttons");
        if (E.SelectedBtns.empty()) return;
        TModel m = Capture(E);
        TModel kept;
        // The expected buttons are the unselected ones, in their order.
        for (size_t b = 0; b < m.size(); ++b)
            if (std::count(E.SelectedBtns.begin(), E.SelectedBtns.end(), int32_t(b)) == 0)
                kept.push_back(m[b]);
        Snapshot();
        E.RemoveSelectedButtons();
        Expected = Render(kept);
        ASSERT_TRUE(E.SelectedBtns.empty());
    }

    void RemoveItems() {
        Note("remove items");
        if (E.SelectedItems.empty()) return;
        TModel m = Capture(E);
        // The selected items, and with them their subtrees, disappear from the model.
        const std::set<const TMenuEditorSubmenuItem*> doomed(E.SelectedItems.begin(), E.SelectedItems.end());
        for (auto& b : m)
            RemoveFromModel(b.Items, doomed);
        Snapshot();
        E.RemoveSelectedSubmenuItems();
        Expected = Render(m);
        // Removing clears the selection.
        ASSERT_TRUE(E.SelectedItems.empty());
    }

    void Copy() {
        Note("copy");
        if (E.SelectedBtns.empty() && E.SelectedItems.empty()) return;
        E.CopySelected();
        ClipShapes.clear();
        std::set<const TMenuEditorSubmenuItem*> copied;
        if (!E.SelectedBtns.empty()) {
            // With buttons selected, they are recorded in index order whatever order they were
            // selected in; otherwise the items are recorded in selection order.
            ClipKind = 'b';
            std::vector<int32_t> order = E.SelectedBtns;
            std::sort(order.begin(), order.end());
            for (int32_t i : order) {
                ClipShapes.push_back(ButtonShape(E, i));
                for (const auto& item : E.Buttons[i].Submenu)
                    test::CollectItems(*item, copied);
            }
        } else {
            ClipKind = 'i';
            for (const TMenuEditorSubmenuItem* item : E.SelectedItems) {
                ClipShapes.push_back(SubtreeShape(*item));
                test::CollectItems(*item, copied);
            }
        }
        // Counted through a set, so each copied item counts once; Paste uses this count to check
        // the item limit beforehand.
        ClipItems = copied.size();
    }

    void Paste() {
        Note("paste");
        if (!E.CanPaste()) return;
        if (ClipKind == 'b' && E.ButtonCount() + int32_t(ClipShapes.size()) > MaxButtons) return;
        if (AllItems().size() + ClipItems > MaxItems) return;
        Snapshot();
        // Pasting items needs a selected item to follow; without one, nothing is pasted.
        if (ClipKind == 'i' && !E.SelectedItems.empty()) {
            // The copied items follow the first selected item, in the order they were copied.
            const TMenuEditorSubmenuItem* anchor = E.SelectedItems.front();
            // Taken before the paste, because this list is the one that grows.
            TSubmenuItems& list = E.GetItemSiblings(*anchor);
            E.Paste();
            const auto at =
                std::find_if(list.begin(), list.end(), [anchor](const auto& p) { return p.get() == anchor; });
            ASSERT_NE(at, list.end());
            const size_t a = size_t(at - list.begin());
            // The anchor must still be in its list, with every copy after it.
            ASSERT_LE(a + ClipShapes.size() + 1, list.size());
            for (size_t k = 0; k < ClipShapes.size(); ++k)
                ASSERT_EQ(SubtreeShape(*list[a + 1 + k]), ClipShapes[k]);
        } else if (ClipKind == 'b') {
            // Pasted buttons go at the end, in copy order.
            const int32_t first = E.ButtonCount();
            E.Paste();
            ASSERT_EQ(E.ButtonCount(), first + int32_t(ClipShapes.size()));
            for (size_t k = 0; k < ClipShapes.size(); ++k)
                ASSERT_EQ(ButtonShape(E, first + int32_t(k)), ClipShapes[k]);
        }
    }

    void ButtonProperties() {
        Note("button properties");
        const int32_t i = RandomButton();
        if (i < 0) return;
        Snapshot();
        static const char* const lists[] = {"", "Arial", "'DejaVu Sans', serif",
                                            "Verdana, \"Liberation Sans\""};
        TButtonProperties P;
        // Starts from the button's current properties, changes a random part, writes them back,
        // redraws, and reads them again to compare.
        E.GetButtonProperties(i, P);
        if (Chance(50)) P.Caption = NewName("B");
        P.Link = Chance(50) ? "" : NewName("link") + ".html";
        P.Hint = Chance(50) ? "" : NewName("hint");
        P.LinkTarget = Chance(50) ? "" : "_blank";
        P.Img = Chance(50) ? RandomImage() : nullptr;
        P.ImgAlign = static_cast<TImgAlign>(Pick(4));
        if (Chance(50)) {
            P.Font->Size = 6 + Pick(16);
            P.Font->Bold = Chance(50);
            P.Font->Italic = Chance(50);
            // The random colour is kept to the low 24 bits.
            P.Font->Color = static_cast<TColor>(Rng() & 0xFFFFFF);
        } else {
            P.Font.reset();
        }
        if (P.FontHot) P.FontHot->Underline = Chance(50);
        P.FontNameList = lists[Pick(4)];
        P.FixedSize = Chance(30);
        P.FixedWidth = P.FixedSize ? 20 + Pick(100) : 0;
        P.FixedHeight = P.FixedSize ? 15 + Pick(40) : 0;
        P.MouseOverDisabled = Chance(50);
        P.MouseDownDisabled = Chance(50);
        P.TextAlign = static_cast<TButtonTextAlign>(Pick(4));
        P.IconStick = Chance(50);
        P.NormalAnimation = static_cast<TButtonAnimationEffect>(Pick(6));
        P.OverAnimation = static_cast<TButtonAnimationEffect>(Pick(6));
        P.DownAnimation = static_cast<TButtonAnimationEffect>(Pick(6));
        E.SetButtonProperties(i, P);
        E.GenerateButtonBitmaps(i, true, true, false, true);
        TButtonProperties Q;
        E.GetButtonProperties(i, Q);
        ASSERT_EQ(Q.Caption, P.Caption);
        ASSERT_EQ(Q.Link, P.Link);
        // Only whether an image is present is compared.
        ASSERT_EQ(bool(Q.Img), bool(P.Img));
        ASSERT_EQ(Q.FixedSize, P.FixedSize);
        ASSERT_EQ(Q.TextAlign, P.TextAlign);
        ASSERT_EQ(Q.DownAnimation, P.DownAnimation);
        // The font size is compared only when a font was given.
        if (P.Font) {
            ASSERT_EQ(Q.Font->Size, P.Font->Size);
        }
    }

    void ItemFields() {
        Note("item fields");
        TMenuEditorSubmenuItem* item = RandomItem();
        if (!item) return;
        Snapshot();
        switch (Pick(4)) {
        case 0:
            // These fields are changed directly rather than through engine operations, so the save
            // and reopen in Check must carry them.
            item->Caption = NewName("e");
            break;
        case 1:
            item->Link = Chance(50) ? "" : NewName("l") + ".html";
            item->Hint = NewName("h");
            item->LinkTarget = Chance(50) ? "" : "_top";
            break;
        case 2:
            item->IsSeparator = !item->IsSeparator;
            break;
        default: {
            auto img = Chance(80) ? RandomImage() : nullptr;
            // One time in five the item's image is set from nullptr.
            E.SetSubmenuImage(item, img.get(), Chance(50));
            break;
        }
        }
    }

    void UndoStep() {
        Op = "undo";
        // With nothing to undo, Undo must leave the text unchanged.
        if (!E.CanUndo()) {
            ExpectedText = ProjectText(E);
            E.Undo();
            LastWasUndo = false;
            return;
        }
        TextBeforeUndo = ProjectText(E);
        // Records whether the history position is at its last entry.
        UndoFromNewest = size_t(E.UndoPos) + 1 == E.UndoItems.size();
        // Undo must give the snapshot stored at the current position.
        ExpectedText = E.UndoItems[size_t(E.UndoPos)];
        E.Undo();
        // After an undo, redo must be possible.
        ASSERT_TRUE(E.CanRedo());
        LastWasUndo = true;
    }

    void RedoStep() {
        Op = "redo";
        if (!E.CanRedo()) {
            ExpectedText = ProjectText(E);
        } else if (LastWasUndo && UndoFromNewest) {
            // Straight after undoing the newest change, redo returns exactly to the state before
            // it. Deeper in the history it returns to the snapshot, which holds no later selection.
            ExpectedText = TextBeforeUndo;
        } else {
            // Otherwise redo must give the snapshot two entries past the current position; with
            // UndoPos 1 that is UndoItems[3].
            ExpectedText = E.UndoItems[size_t(E.UndoPos) + 2];
        }
        E.Redo();
        LastWasUndo = false;
    }

    void SaveAndReopen() {
        Note("save and reopen");
        // Reopens the editor from its own text; the text and the tree shape must not change.
        const std::string shape = TreeShape(E);
        ExpectedText = ProjectText(E);
        E.LastXML = *ExpectedText;
        ASSERT_TRUE(E.OpenFromFile("", 1)) << E.LastFileError;
        Expected = shape;
    }

    // Hover, open menu and active item land somewhere, as the mouse would leave them.
    void PointAround() {
        Note("point around");
        E.HoveredBtn = Chance(30) ? -1 : RandomButton();
        E.OpenMenuBtn = Chance(30) ? -1 : RandomButton();
        // Active and hovered items are live items of the current tree, or null.
        E.ActiveSubmenuItem = Chance(30) ? nullptr : RandomItem();
        E.HoveredSubmenuItem = Chance(30) ? nullptr : RandomItem();
    }
};

TEST(RandomEditing, InvariantsAndStableDocumentsThroughRandomEdits) {
    // The seed comes from the variable or from random_device; it is printed and recorded so any
    // run can be replayed.
    const uint64_t seed = EnvNumber("VRLN_RANDOM_SEED", std::random_device{}());
    const uint64_t steps = EnvNumber("VRLN_RANDOM_STEPS", 10000);
    std::cout << "[ random  ] VRLN_RANDOM_SEED=" << seed << " VRLN_RANDOM_STEPS=" << steps << std::endl;
    // RecordProperty puts the seed into the test report.
    RecordProperty("seed", std::to_string(seed));
    TRandomSession S(seed);
    for (uint64_t step = 0; step < steps; ++step) {
        S.Step();
        // Stops at the first failing step and names the seed, the step and the operation needed to
        // replay it.
        if (HasFatalFailure() || HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", step " << step << " (" << S.Op << ")";
            return;
        }
        S.Check();
        if (HasFatalFailure() || HasFailure()) {
            // After a failed check, the current tree shape is added to the message as well.
            ADD_FAILURE() << "seed " << seed << ", step " << step << " (" << S.Op << ") shape "
                          << TreeShape(S.E);
            return;
        }
    }
}

} // namespace
} // namespace vrln
