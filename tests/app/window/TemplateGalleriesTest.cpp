// The template galleries in the window with the shipped library: the "New" page's browser gallery
// opens the clicked template, the styled-box gallery applies the clicked template, and the submenu
// design gallery applies the clicked design, each through the real widgets and the real browser.
#include "app/window/TemplateGalleries.h"
#include "app/AppTestSupport.h"
#include "app/browser/GalleryBrowser.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"
#include "app/window/GalleryPanel.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWebEnginePage>

namespace vrln::app::test {
namespace {

// Milliseconds for every wait in these tests: a page load, a JavaScript result, a thumbnail, a
// prompt, or a template's preview.
constexpr int PageTimeout = 60000;

// Each test builds its own window through the fixture member. G and Panel look their objects up
// again on every call, so they follow whatever the window holds at that moment.
class TemplateGalleries : public testing::Test {
  protected:
    TWindowFixture F;
    TTemplateGalleries& G() { return F.Window->TemplateGalleries(); }
    TGalleryPanel* Panel() { return F.Window->findChild<TGalleryPanel*>("GalleryPanel"); }

    // runJavaScript answers later through its callback, so Eval spins the event loop with qWaitFor
    // until the callback has stored the value. If the wait times out, the failure names the script
    // and the returned QVariant is still empty.
    QVariant Eval(const QString& Script) {
        QVariant result;
        bool done = false;
        G().NewPageBrowser()->page()->runJavaScript(Script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, PageTimeout)) << Script.toStdString();
        return result;
    }
    // Clicks a tile of a canvas gallery at the centre of a canvas rectangle.
    void ClickCanvas(TCanvasView* View, const TRect& R) {
        // Tile rectangles are in canvas coordinates, while mouse events go to the viewport, so the
        // scroll offset is subtracted. For example, a tile from (10,0) to (110,60) with the view
        // scrolled by (0,20) is clicked at (60,10). The move comes first so the view sees the
        // pointer over the tile, as it would before a real click.
        const TPoint scroll = View->GetScrollOffset();
        const QPoint p((R.Left + R.Right) / 2 - scroll.X, (R.Top + R.Bottom) / 2 - scroll.Y);
        QTest::mouseMove(View->viewport(), p);
        QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, p);
    }
    // The index in the library of the category with this title.
    static int CategoryIndex(const TTemplateLoader& L, const std::string& Title) {
        // Linear search that returns the first category whose title matches, or -1 when none does.
        // Callers assert that the result is not negative.
        for (size_t i = 0; i < L.Templates().size(); ++i)
            if (L.Templates()[i].Title == Title) return static_cast<int>(i);
        return -1;
    }
};

// Covers two answers to the save prompt: Cancel leaves the backstage and the document unchanged,
// while No opens the template as a new, unnamed project.
TEST_F(TemplateGalleries, ANewPageTileOpensItsTemplateAfterTheSavePrompt) {
    F.Window->ShowBackstage(true);
    F.Window->Backstage()->ShowPage(bpNew);
    TGalleryBrowser* view = G().NewPageBrowser();
    // The page lists the library with "Empty" first and gets thumbnails as they are rendered.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->url().fileName() == "templatelist.htm" && !view->page()->isLoading(); },
        PageTimeout));
    EXPECT_EQ(Eval("document.querySelector('h1').textContent").toString(), "Empty");
    const auto& lists = G().TemplateLdr().Templates();
    const int dark = CategoryIndex(G().TemplateLdr(), "Dark");
    ASSERT_GE(dark, 0);
    // The first template file of the "Dark" category. Its element id on the page comes from
    // TemplateId of that path.
    const std::string path = lists[dark].List[0];
    const QString element = "document.getElementById('" + QString::fromStdString(TemplateId(path)) + "')";
    // The tile's class changes to "template loaded" only once its rendered thumbnail has been
    // delivered to the page, so this polls until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Eval(element + ".className").toString() == "template loaded"; },
                                PageTimeout))
        << "the thumbnail reaches the page";
    EXPECT_TRUE(Eval(element + ".style.backgroundImage").toString().contains("thumbcache"));

    // The trailing "true" gives the script a value instead of undefined. Scrolling first makes the
    // bounding rectangle read next describe a visible spot.
    Eval(element + ".scrollIntoView(); true");
    // The centre is in page coordinates, truncated to int, and is used unchanged as a position on
    // the web view's focus proxy, the widget that receives its mouse input.
    const QVariantList xy =
        Eval("(function(){ var r = " + element +
             ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            .toList();
    ASSERT_EQ(xy.size(), 2);
    const QPoint centre(int(xy[0].toDouble()), int(xy[1].toDouble()));
    auto click = [&] {
        QTest::mouseMove(view->focusProxy(), centre);
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centre);
    };

    // Unsaved changes: Cancel keeps everything as it was.
    F.ME().Modified = true;
    const std::string before = F.Document();
    F.Prompts->YesNoCancel = {paCancel};
    click();
    // Exactly one question was asked; the click is asynchronous, so the count is awaited rather
    // than read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.Prompts->Asked.size() == 1; }, PageTimeout));
    EXPECT_TRUE(F.Window->IsBackstageShowing());
    EXPECT_EQ(F.Document(), before);

    // No: the template becomes a new, unnamed project.
    F.Prompts->YesNoCancel = {paNo};
    click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F.Window->IsBackstageShowing(); }, PageTimeout));
    EXPECT_TRUE(F.ME().UseCSS);
    // The expected count of three buttons belongs to the chosen "Dark" template.
    EXPECT_EQ(F.ME().ButtonCount(), 3);
    EXPECT_FALSE(F.ME().Modified);
    EXPECT_TRUE(F.Window->CurrentFileName.isEmpty());
    EXPECT_TRUE(F.Prompts->Errors.isEmpty()) << F.Prompts->Errors.join("\n").toStdString();
}

// The gallery page may load pictures under the support data folder and the page in the temporary
// folder. It must refuse a script at the support root, system files and web addresses.
TEST_F(TemplateGalleries, TheGalleryPageMayLoadNothingButTheLibraryAndItsPictures) {
    TGalleryBrowser* view = G().NewPageBrowser();
    const std::string support = SupportFolder().string();
    EXPECT_TRUE(
        view->IsAllowedUrl(QUrl::fromLocalFile(QString::fromStdString(support + "/data/hourglass.png"))));
    EXPECT_TRUE(view->IsAllowedUrl(QUrl::fromLocalFile(F.Window->TemporaryFolder() + "/templatelist.htm")));
    EXPECT_FALSE(view->IsAllowedUrl(QUrl::fromLocalFile(QString::fromStdString(support + "/script.js"))));
    EXPECT_FALSE(view->IsAllowedUrl(QUrl::fromLocalFile("/etc/passwd")));
    EXPECT_FALSE(view->IsAllowedUrl(QUrl("https://example.com/")));
    EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(TemplateGalleries, AStyledBoxTemplateTileAppliesTheTemplateAsOneUndoStep) {
    ASSERT_TRUE(F.Window->OpenTemplateFile(Sample("horizontal-styled.vrlp")));
    Panel()->SetCurrentTab(gtCSSTemplates);
    QListWidget* categories = Panel()->Categories(gtCSSTemplates);
    ASSERT_GE(categories->count(), 8);
    EXPECT_EQ(categories->item(0)->text(), "Empty");
    const auto dark = categories->findItems("Dark", Qt::MatchExactly);
    ASSERT_EQ(dark.size(), 1);
    categories->setCurrentItem(dark[0]);

    TTemplateLoader& loader = G().CSSTemplateLdr();
    const int i = CategoryIndex(loader, "Dark");
    ASSERT_GE(i, 0);
    // IsLoaded[1] and PreviewPos[1] refer to the category's second tile, the one clicked below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.Templates()[i].IsLoaded[1]; }, PageTimeout));
    const TRect tile = loader.Templates()[i].PreviewPos[1];
    ASSERT_GT(tile.Right, tile.Left);
    TCanvasView* view = G().CSSTemplateView();
    // The tile's thumbnail is in the view's picture.
    EXPECT_NE(view->Bitmap.Pixel((tile.Left + tile.Right) / 2, tile.Top + 20), 0xFFF7FAFDu);

    QTest::mouseMove(view->viewport(), QPoint((tile.Left + tile.Right) / 2, (tile.Top + tile.Bottom) / 2));
    // Hovering alone sets HotTemplate to the tile's index and shows the hand cursor.
    EXPECT_EQ(loader.HotTemplate(), 1);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor);

    const std::string before = F.Document();
    // Applying a template must add exactly one undo item, so that a single undo restores the
    // document text captured before the click.
    const size_t snapshots = F.ME().UndoItems.size();
    const int32_t buttons = F.ME().ButtonCount();
    ClickCanvas(view, tile);
    EXPECT_TRUE(F.ME().Modified);
    EXPECT_EQ(F.ME().UndoItems.size(), snapshots + 1);
    EXPECT_NE(F.Document(), before);
    EXPECT_EQ(F.ME().ButtonCount(), buttons) << "the project keeps its buttons";
    F.Window->ActUndoExecute();
    EXPECT_EQ(F.Document(), before);
    EXPECT_TRUE(F.Prompts->Errors.isEmpty()) << F.Prompts->Errors.join("\n").toStdString();
}

TEST_F(TemplateGalleries, ASubmenuDesignAppliesToTheSubmenus) {
    ASSERT_TRUE(F.Window->OpenTemplateFile(Sample("horizontal-styled.vrlp")));
    Panel()->SetCurrentTab(gtMenuTemplates);
    QListWidget* categories = Panel()->Categories(gtMenuTemplates);
    ASSERT_GE(categories->count(), 3);
    const auto dark = categories->findItems("Dark", Qt::MatchExactly);
    ASSERT_EQ(dark.size(), 1);
    categories->setCurrentItem(dark[0]);
    // Waits until at least three designs exist and the first already has its file name, which
    // shows that the category has loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return G().SubME().size() >= 3 && !G().SubME()[0].FileName.empty(); },
                                PageTimeout));

    const TSubmenuDesignPreview& design = G().SubME()[1];
    // The design's engine holds the colour that the click must copy into the project.
    const TColor32 text = design.Engine->SubmenuItemTextCol;
    const std::string before = F.Document();
    ClickCanvas(G().SubmenuDesignView(), design.Rect);
    EXPECT_EQ(F.ME().SubmenuItemTextCol, text);
    EXPECT_TRUE(F.ME().Modified);
    EXPECT_NE(F.Document(), before);
    F.Window->ActUndoExecute();
    EXPECT_EQ(F.Document(), before);
}

} // namespace
} // namespace vrln::app::test
