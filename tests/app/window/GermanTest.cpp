// The window in German: Qt's own buttons (prompts, dialogs) speak German too, and German texts fit
// where English ones did.
#include "app/AppTestSupport.h"
#include "app/window/Backstage.h"
#include "app/window/GalleryPanel.h"
#include "app/window/OptionsDialog.h"
#include "app/window/Ribbon.h"
#include "app/window/TemplateGalleries.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace vrln::app::test {
namespace {

class German : public testing::Test {
  protected:
    TWindowFixture F;
    void SetUp() override {
        ASSERT_TRUE(F.Data.Languages().SwitchTo("German"));
        QCoreApplication::processEvents();
    }
    void TearDown() override { F.Data.Languages().SwitchTo("English"); }
};

TEST_F(German, PromptsAndOptionsShowQtsButtonsInGerman) {
    QMessageBox prompt(QMessageBox::Warning, "Voralune", "?",
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(prompt.button(QMessageBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(prompt.button(QMessageBox::No)->text().remove('&'), "Nein");
    EXPECT_EQ(prompt.button(QMessageBox::Cancel)->text().remove('&'), "Abbrechen");
    TOptionsDialog options(F.Data.Languages(), F.Window.get());
    auto* buttons = options.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
}

TEST_F(German, TheBackstageCommandsShowTheirWholeText) {
    F.Window->ShowBackstage(true);
    QCoreApplication::processEvents();
    auto* column = F.Window->Backstage()->findChild<QWidget*>("BackstageColumn");
    ASSERT_NE(column, nullptr);
    bool sawSaveAs = false;
    for (QToolButton* b : column->findChildren<QToolButton*>()) {
        if (!b->isVisible()) continue;
        sawSaveAs |= b->text() == "Projekt speichern unter";
        // Icon, gap, text and the style's padding, as the button itself measures them.
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + b->iconSize().width())
            << b->text().toStdString();
    }
    EXPECT_TRUE(sawSaveAs);
    F.Window->ShowBackstage(false);
}

// A window narrower than the German ribbon (as at 150 % on a laptop) scrolls the ribbon's pages
// sideways instead of squeezing their buttons until Qt cuts their captions short.
TEST_F(German, ANarrowWindowKeepsEveryRibbonCaptionWhole) {
    F.Window->ShowBackstage(false);
    F.Window->resize(700, 700);
    QCoreApplication::processEvents();
    TRibbon* ribbon = F.Window->Ribbon();
    auto* pages = ribbon->findChild<QStackedWidget*>("RibbonPages");
    ASSERT_NE(pages, nullptr);
    for (int tab = 0; tab < ribbon->Tabs()->count(); ++tab) {
        ribbon->SetCurrentTab(tab);
        QCoreApplication::processEvents();
        for (QToolButton* b : pages->currentWidget()->findChildren<QToolButton*>()) {
            if (!b->isVisibleTo(pages->currentWidget()) || b->text().isEmpty()) continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    }
    // The strip shows all of a page's height, its scroll bar below the buttons.
    EXPECT_GE(pages->height(), pages->sizeHint().height());
}

TEST_F(German, TheShippedTemplateCategoriesAreNamedInGermanAndStillChooseTheirFolder) {
    auto* panel = F.Window->findChild<TGalleryPanel*>("GalleryPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetCurrentTab(gtCSSTemplates);
    QListWidget* categories = panel->Categories(gtCSSTemplates);
    ASSERT_GT(categories->count(), 0);
    EXPECT_EQ(categories->item(0)->text(), "Leer");
    // The longest German name fits the list.
    EXPECT_GE(categories->viewport()->width(), categories->sizeHintForColumn(0));
    const auto dark = categories->findItems("Dunkel", Qt::MatchExactly);
    ASSERT_EQ(dark.size(), 1);
    categories->setCurrentItem(dark[0]);
    // The gallery shows the templates of the folder "Dark".
    const TTemplateLoader& loader = F.Window->TemplateGalleries().CSSTemplateLdr();
    int index = -1;
    for (size_t c = 0; c < loader.Templates().size(); ++c)
        if (loader.Templates()[c].Title == "Dark") index = int(c);
    ASSERT_GE(index, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loader.Templates()[index].IsLoaded[0]; }, 60000));
    // In English the folder's own name shows again.
    F.Data.Languages().SwitchTo("English");
    QCoreApplication::processEvents();
    EXPECT_EQ(dark[0]->text(), "Dark");
}

} // namespace
} // namespace vrln::app::test
