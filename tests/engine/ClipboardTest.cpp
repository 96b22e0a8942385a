// Tests of copying and pasting buttons and submenu items through the text clipboard.
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// Keeps the clipboard text in a string, so tests can read what CopySelected wrote and set what
// Paste reads.
class FakeClipboard : public IClipboardText {
  public:
    std::string Text;
    std::string GetText() const override { return Text; }
    void SetText(const std::string& T) override { Text = T; }
};

// Lists the captions of one list level, with separators shown as |.
std::vector<std::string> Captions(const TSubmenuItems& list) {
    std::vector<std::string> out;
    for (const auto& item : list)
        out.push_back(item->IsSeparator ? "|" : item->Caption);
    return out;
}

// Three buttons "B0".."B2", each with items "Bn.a" (holding "Bn.a.x") and "Bn.b".
void BuildMenu(TMenuEditor& E) {
    for (int k = 0; k < 3; ++k) {
        const std::string name = "B" + std::to_string(k);
        auto face = std::make_unique<TBitmap32>(4, 4);
        // Each face is filled with a colour whose low byte is the button's index, so a pasted copy
        // can be matched to its source by one pixel.
        face->Clear(0xFF000000u + k);
        const int32_t b =
            E.AddNewButton(std::move(face), nullptr, nullptr, 1, 1, 1, 1, name, 0, 0, 0, 0, 0, 0);
        E.Buttons[b].Link = name + ".html";
        TMenuEditorSubmenuItem* a = E.AddButtonSubmenuItem(b, name + ".a");
        E.AddSubmenuSubmenuItem(a, name + ".a.x");
        E.AddButtonSubmenuItem(b, name + ".b");
    }
}

TEST(Clipboard, CopiedButtonsPasteAsNewButtonsWithTheirSubmenus) {
    FakeClipboard clip;
    TMenuEditor E;
    E.Clipboard = &clip;
    BuildMenu(E);
    // The buttons are selected in the order 2 then 0, yet pasted as B0 then B2: copies follow
    // button order and are appended after the existing three.
    E.AddButtonToSelection(2);
    E.AddButtonToSelection(0);
    E.CopySelected();
    // The marker project name labels the text as copied buttons, and B1.a is absent, so only
    // selected buttons are copied.
    EXPECT_NE(clip.Text.find("<ProjectName>-clipboard buttons-</ProjectName>"), std::string::npos);
    EXPECT_EQ(clip.Text.find("B1.a"), std::string::npos);
    EXPECT_TRUE(E.CanPaste());

    E.Paste();
    ASSERT_EQ(E.ButtonCount(), 5);
    for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{{3, "B0"}, {4, "B2"}}) {
        const TMenuEditorButton& B = E.Buttons[index];
        EXPECT_EQ(B.Caption, name);
        EXPECT_EQ(B.Link, name + ".html");
        ASSERT_TRUE(B.NormalB);
        EXPECT_EQ(B.NormalB->Pixel(0, 0), E.Buttons[name == "B0" ? 0 : 2].NormalB->Pixel(0, 0));
        EXPECT_TRUE(B.GeneratedNormalB);
        ASSERT_EQ(Captions(B.Submenu), (std::vector<std::string>{name + ".a", name + ".b"}));
        // Pasted items point to their new button index, and nested items to their new parent item,
        // not to the source.
        EXPECT_EQ(B.Submenu[0]->ParentButton, index);
        ASSERT_EQ(Captions(B.Submenu[0]->Submenu), (std::vector<std::string>{name + ".a.x"}));
        EXPECT_EQ(B.Submenu[0]->Submenu[0]->ParentItem, B.Submenu[0].get());
    }
    // The source buttons are untouched.
    EXPECT_EQ(Captions(E.Buttons[1].Submenu), (std::vector<std::string>{"B1.a", "B1.b"}));
}

TEST(Clipboard, SeveralItemsPasteAfterTheSelectedItemInTheirOrder) {
    FakeClipboard clip;
    TMenuEditor E;
    E.Clipboard = &clip;
    BuildMenu(E);
    TSubmenuItems& list0 = E.Buttons[0].Submenu;
    // The separator between a and b is selected and copied with them.
    E.AddSubmenuSeparator(list0[0].get()); // B0: a, |, b
    E.AddItemToSelection(list0[0].get());
    E.AddItemToSelection(list0[1].get());
    E.AddItemToSelection(list0[2].get());
    E.CopySelected();
    EXPECT_NE(clip.Text.find("<ProjectName>-clipboard submenu-</ProjectName>"), std::string::npos);

    // Without selected items there is nowhere to paste: nothing happens.
    E.SelectedItems.clear();
    // Pasting items needs a selected item as the anchor, so with none CanPaste is false.
    EXPECT_FALSE(E.CanPaste());
    E.Paste();
    EXPECT_EQ(Captions(list0), (std::vector<std::string>{"B0.a", "|", "B0.b"}));

    TSubmenuItems& list1 = E.Buttons[1].Submenu;
    E.AddItemToSelection(list1[0].get());
    EXPECT_TRUE(E.CanPaste());
    E.Paste();
    // The three copies go right after B1.a in their copied order, and B1.b follows them.
    EXPECT_EQ(Captions(list1), (std::vector<std::string>{"B1.a", "B0.a", "|", "B0.b", "B1.b"}));
    for (const auto& item : list1) {
        EXPECT_EQ(item->ParentButton, 1);
        // Pasted items are rewired to button 1 and share the container element of the list they
        // joined.
        EXPECT_EQ(item->MenuContainerElement.get(), list1[0]->MenuContainerElement.get());
    }
    ASSERT_EQ(Captions(list1[1]->Submenu), (std::vector<std::string>{"B0.a.x"}));
    EXPECT_EQ(list1[1]->Submenu[0]->ParentItem, list1[1].get());
}

TEST(Clipboard, ForeignTextAndNoClipboardDoNothing) {
    FakeClipboard clip;
    TMenuEditor E;
    BuildMenu(E);
    E.AddButtonToSelection(0);
    // Without a clipboard, copying does nothing and must not fail.
    E.CopySelected(); // no clipboard attached
    E.Clipboard = &clip;
    // Empty text, plain text, a project list that is not a clipboard one, and a marker without a
    // readable document each leave the three buttons unchanged.
    for (const char* text : {"", "hello", "<XMLProject-list><XMLProject><ProjectName>x</ProjectName>",
                             "<ProjectName>-clipboard buttons-</ProjectName> but no document"}) {
        clip.Text = text;
        E.Paste();
        EXPECT_EQ(E.ButtonCount(), 3) << text;
    }
}

} // namespace
} // namespace vrln
