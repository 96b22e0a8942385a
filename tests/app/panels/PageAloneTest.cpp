// Property pages built on the document controller alone, as the window builds them but with no
// window and no web engine: an engine with a sample project, scripted prompts and a plain widget as
// the page. Typing into the page's real fields edits the engine, one undo step for one stretch of
// typing, and asks for the preview the field needs; filling the page records nothing.
#include "app/AppTestSupport.h"
#include "app/editing/DocumentController.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/ItemPanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace vrln::app::test {
namespace {

class PageAlone : public testing::Test {
  protected:
    TMenuEditor ME;
    TScriptedPrompts Prompts;
    TDocumentController Doc{ME, Prompts, SupportFolder()};
    std::unique_ptr<QWidget> Page;

    void SetUp() override { OpenSample(); }
    // The sample project with no history, and a new empty page.
    void OpenSample() {
        ME.UseUndo = true;
        ME.ApplyNewProjectDefaults();
        ASSERT_TRUE(ME.OpenFromFile(Sample("horizontal-styled.vrlp").toStdString(), 1)) << ME.LastFileError;
        ME.UndoItems.clear();
        ME.UndoPos = -1;
        ME.Modified = false;
        ASSERT_GE(ME.ButtonCount(), 2);
        ASSERT_GE(ItemButton(), 0);
        Page = std::make_unique<QWidget>();
    }
    // The first button with a submenu.
    int32_t ItemButton() const {
        for (int32_t b = 0; b < ME.ButtonCount(); ++b)
            if (ME.ButtonHasSubmenu(b)) return b;
        return -1;
    }
    TMenuEditorSubmenuItem& Item() { return *ME.Buttons[size_t(ItemButton())].Submenu.front(); }
    size_t Snapshots() const { return ME.UndoItems.size(); }
    std::string Document() {
        EXPECT_TRUE(ME.SaveToFile(""));
        return ME.LastXML;
    }
    template <class TField> TField* Field(const char* Name) {
        auto* field = Page->findChild<TField*>(Name);
        EXPECT_NE(field, nullptr) << Name;
        return field;
    }
    void Show() {
        Page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
    }
    void Type(QLineEdit* Edit, const char* Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }
};

TEST_F(PageAlone, ItemPageTypingIsOneUndoStepAndFillingItRecordsNothing) {
    auto* page = new TItemPanel(Doc, Page.get());
    Show();
    // Values that differ from what the empty fields hold, so that filling them sends changes.
    Item().Caption = "Lenses";
    Item().Link = "lenses.html";
    Item().LinkTarget = "_blank";
    ME.SelectSingleSubmenuItem(&Item(), false);
    const std::string before = Document();

    page->Load();
    EXPECT_EQ(Field<QLineEdit>("edItemCaption")->text(), "Lenses");
    EXPECT_EQ(Field<QLineEdit>("edItemLink")->text(), "lenses.html");
    EXPECT_EQ(Field<QComboBox>("cbxItemTarget")->currentText(), "_blank");
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_FALSE(ME.Modified);
    EXPECT_FALSE(Doc.HasPreviewRequests());
    EXPECT_FALSE(Doc.IsUpdatingControls());
    EXPECT_TRUE(Document() == before);

    Type(Field<QLineEdit>("edItemCaption"), "Filters");
    EXPECT_EQ(Item().Caption, "Filters");
    EXPECT_EQ(Snapshots(), 1u); // seven keys, one stretch of typing
    EXPECT_TRUE(ME.Modified);
    EXPECT_TRUE(Doc.MustSendSelectedItemCodeToChrome); // the preview takes the caption in place
    ME.Undo();
    EXPECT_EQ(Item().Caption, "Lenses");
}

TEST_F(PageAlone, LinkFieldsOfBothPagesEditTheirOwnerAndAskForTheirPreview) {
    struct TCase {
        const char* Page;
        const char *Link, *Hint, *Target;
        bool Buttons; // the button page; else the item page
    };
    for (const TCase& c : {TCase{"button", "edLink", "edHint", "cbxTarget", true},
                           TCase{"item", "edItemLink", "edItemHint", "cbxItemTarget", false}}) {
        SCOPED_TRACE(c.Page);
        OpenSample();
        std::function<void()> load;
        TLinkContent* content = nullptr;
        if (c.Buttons) {
            auto* page = new TButtonPanel(Doc, Page.get());
            load = [page] { page->Load(); };
            ME.SelectSingleButton(1, false);
            content = &ME.Buttons[1];
        } else {
            auto* page = new TItemPanel(Doc, Page.get());
            load = [page] { page->Load(); };
            ME.SelectSingleSubmenuItem(&Item(), false);
            content = &Item();
        }
        Show();
        load();
        ASSERT_EQ(Snapshots(), 0u);

        Type(Field<QLineEdit>(c.Link), "x/y.html");
        EXPECT_EQ(content->Link, "x/y.html");
        EXPECT_TRUE(ME.Modified);
        EXPECT_GE(Snapshots(), 1u);
        EXPECT_FALSE(Doc.HasPreviewRequests()); // the preview shows no links

        // A hint shows in the preview: in the menu's code for buttons, with the items' texts for items.
        Type(Field<QLineEdit>(c.Hint), "Go");
        EXPECT_EQ(content->Hint, "Go");
        EXPECT_EQ(Doc.MustSendMenuCodeToChrome, c.Buttons);
        EXPECT_EQ(Doc.MustSendSelectedItemCodeToChrome, !c.Buttons);
        EXPECT_FALSE(Doc.MustSendButtonCodeToChrome);
        Doc.MustSendMenuCodeToChrome = Doc.MustSendSelectedItemCodeToChrome = false;

        Field<QComboBox>(c.Target)->setCurrentText("_top");
        EXPECT_EQ(content->LinkTarget, "_top");
        EXPECT_FALSE(Doc.HasPreviewRequests());

        // And back: the engine's value shows after the page is filled again, which is no edit.
        content->Link = "from the engine";
        const size_t snapshots = Snapshots();
        load();
        EXPECT_EQ(Field<QLineEdit>(c.Link)->text(), "from the engine");
        EXPECT_EQ(Snapshots(), snapshots);
    }
}

} // namespace
} // namespace vrln::app::test
