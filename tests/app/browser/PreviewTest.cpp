// The live preview in the real browser: the page is the exported menu, clicks and drags in it reach
// the engine, edits reach the page in place or by reloading it, old pages are cleaned away, and
// nothing in a project can make the page call the editor or reach beyond its own folder.
#include "app/AppTestSupport.h"
#include "app/browser/PreviewBrowser.h"
#include "app/commands/Commands.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/HamburgerPanel.h"
#include "app/panels/ItemPanel.h"
#include "web/PreviewPages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>

namespace vrln::app::test {
namespace {

constexpr int PageTimeout = 30000;

class Preview : public testing::Test {
  protected:
    TWindowFixture F;
    TPreviewBrowser* View() { return F.Window->Preview(); }

    // Runs Script in the page and waits for its value.
    QVariant Eval(const QString& Script) {
        QVariant result;
        bool done = false;
        View()->page()->runJavaScript(Script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, PageTimeout)) << Script.toStdString();
        return result;
    }
    // Waits until Script is true in the page.
    bool WaitInPage(const QString& Script) {
        return QTest::qWaitFor([&] { return Eval(Script).toBool(); }, PageTimeout);
    }
    // Opens a sample and waits for its page to be loaded with the menu's script running.
    void OpenAndWait(const QString& File) {
        ASSERT_TRUE(F.Window->OpenTemplateFile(File));
        WaitForPage();
    }
    void WaitForPage() {
        // The newest page: a redraw may follow the one that asked.
        auto newest = [&] {
            return QUrl::fromLocalFile(QString::fromStdString(F.ME().LastCreatedPreviewTempFile));
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return View()->url() == newest() && !View()->page()->isLoading(); },
                                    PageTimeout))
            << "showing " << View()->url().toString().toStdString() << ", expected "
            << newest().toString().toStdString();
        ASSERT_TRUE(
            WaitInPage("typeof VRLNMenu === 'object' && !!document.getElementById('testvlul_wrapper') && "
                       "typeof DMenuEditor === 'object'"));
        // Record the selection mirror's calls.
        Eval("window.mirror = []; (function(f){ VRLNMenu.setSelection = function(b, i, c){ "
             "window.mirror.push(c); return f.apply(this, arguments); }; })(VRLNMenu.setSelection); true");
        QCoreApplication::processEvents();
    }
    // The centre of an element in view coordinates.
    QPoint CentreOf(const QString& Id) {
        const QVariant r = Eval("(function(){ var e = document.getElementById('" + Id +
                                "'); var a = e.querySelector('a') || e; var r = a.getBoundingClientRect();"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; })()");
        const QVariantList xy = r.toList();
        return xy.size() == 2 ? QPoint(int(xy[0].toDouble()), int(xy[1].toDouble())) : QPoint();
    }
    void Click(QPoint P, Qt::KeyboardModifiers Mods = {}, Qt::MouseButton Button = Qt::LeftButton) {
        QWidget* target = View()->focusProxy();
        ASSERT_NE(target, nullptr);
        QTest::mouseMove(target, P);
        QTest::mouseClick(target, Button, Mods, P);
    }
    QStringList Mirror() {
        QStringList list;
        for (const QVariant& v : Eval("window.mirror").toList())
            list << (v.toBool() ? "true" : "false");
        return list;
    }
    std::vector<int32_t> Buttons() { return F.ME().SelectedBtns; }
};

TEST_F(Preview, ClicksInThePageSelectAndThePageIsToldHowTheSelectionWasMade) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    ASSERT_GE(F.ME().ButtonCount(), 3);

    Click(CentreOf("item_2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Buttons() == std::vector<int32_t>{1}; }, PageTimeout));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Mirror().isEmpty(); }, PageTimeout));
    EXPECT_EQ(Mirror().last(), "true");
    EXPECT_TRUE(WaitInPage("document.getElementById('item_2').classList.contains('vrln_sel')"));

    // Ctrl adds a button and the mirror says the selection was not a plain click.
    Click(CentreOf("item_3"), Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Buttons() == std::vector<int32_t>{1, 2}; }, PageTimeout));
    EXPECT_EQ(Mirror().last(), "false");
    // Ctrl on a selected button takes it out again.
    Click(CentreOf("item_2"), Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Buttons() == std::vector<int32_t>{2}; }, PageTimeout));
    EXPECT_EQ(Mirror().last(), "false");

    // Empty space below the menu clears the selection and the page is told with "false".
    Click(QPoint(View()->width() / 2, View()->height() - 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.ME().SelectedBtns.empty(); }, PageTimeout));
    EXPECT_EQ(Mirror().last(), "false");
    EXPECT_TRUE(WaitInPage("document.querySelectorAll('.vrln_sel').length === 0"));
    // The window's pages follow the page's selection.
    EXPECT_FALSE(F.Window->Properties()->IsPageShown(ppButton));
}

TEST_F(Preview, ClickingAMenuLinkSelectsItWithoutLeavingThePage) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    const QUrl page = View()->url();
    F.ME().Buttons[0].Link = "https://example.com/";
    F.ME().DrawButtons(true);
    WaitForPage();
    Click(CentreOf("item_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Buttons() == std::vector<int32_t>{0}; }, PageTimeout));
    QTest::qWait(300);
    EXPECT_TRUE(View()->url().isLocalFile()) << View()->url().toString().toStdString();
}

// Keys typed in the page pass through the browser's own objects before the page sees them; the
// window's undo key still undoes there, and the other keys go on to the page.
TEST_F(Preview, KeysTypedInThePageReachItAndCtrlZIsTheWindowsUndo) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    Click(CentreOf("item_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Buttons() == std::vector<int32_t>{0}; }, PageTimeout));
    const size_t buttons = F.ME().ButtonCount();
    F.Window->Action(TCommandId::AddItem)->trigger();
    ASSERT_EQ(F.ME().ButtonCount(), buttons + 1);
    QWidget* page = View()->focusProxy();
    page->setFocus();
    QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(F.ME().ButtonCount(), buttons);
}

TEST_F(Preview, TypingAStyledBoxCaptionUpdatesThePageWithoutReloadingIt) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    ASSERT_TRUE(F.ME().UseCSS);
    F.ME().SelectSingleButton(0, false);
    F.Window->RefreshCommandStates();
    QSignalSpy loads(View(), &QWebEngineView::loadStarted);
    const int32_t pages = F.ME().TmpCnt;
    QPlainTextEdit* caption = F.Window->ButtonPanel()->edCaption;
    caption->selectAll();
    QTest::keyClicks(caption, "Fresh <b>&</b> new");
    ASSERT_TRUE(WaitInPage("document.querySelector('#item_1 a').textContent.indexOf('Fresh & new') >= 0"));
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(F.ME().TmpCnt, pages); // no page was written either
}

TEST_F(Preview, EditingHintsReplacesTheMenuInPlace) {
    OpenAndWait(Sample("vertical-pictures.vrlp"));
    F.ME().SelectSingleButton(0, false);
    F.Window->RefreshCommandStates();
    QSignalSpy loads(View(), &QWebEngineView::loadStarted);
    const int32_t pages = F.ME().TmpCnt;
    QLineEdit* hint = F.Window->ButtonPanel()->edHint;
    hint->setFocus();
    hint->selectAll();
    QTest::keyClicks(hint, "Go \"home\"");
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.ME().Buttons[0].Hint == "Go \"home\""; }, PageTimeout));
    ASSERT_TRUE(
        WaitInPage("(document.querySelector('#item_1').getAttribute('title') || '') === 'Go \"home\"'"))
        << Eval("document.getElementById('testvlul_wrapper').outerHTML.slice(0, 600)")
               .toString()
               .toStdString();
    EXPECT_EQ(loads.count(), 0);
    EXPECT_GT(F.ME().TmpCnt, pages); // a new page was written and its menu swapped in
    // The page's style sheet now comes from the newest folder.
    EXPECT_TRUE(
        WaitInPage("[].some.call(document.querySelectorAll('link[rel=stylesheet]'), function(l){ return "
                   "l.getAttribute('href') === '" +
                   QString::fromStdString(F.ME().LastChromeDir) + "/mbcstest.css'; })"));
}

TEST_F(Preview, HamburgerSettingsReachThePage) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    ASSERT_TRUE(F.ME().UseCSS);
    F.ME().HamburgerEnabled = false;
    F.ME().HamburgerBelowButton = false;
    F.ME().DrawButtons(true);
    WaitForPage();
    const QString burger = "document.getElementById('testvlul_table_burger')";
    ASSERT_TRUE(WaitInPage("!" + burger));
    F.Window->ReloadAllPanels();
    emit F.Window->Properties()->GroupClicked(pgGeneral);
    F.Window->Properties()->ActivatePage(ppHamburger);
    THamburgerPanel& page = *F.Window->HamburgerPanel();

    // On the box or the round button at the left, where a click always lands.
    auto click = [](QAbstractButton* B) {
        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(6, B->height() / 2));
    };
    click(page.rbEnabled);
    ASSERT_TRUE(F.ME().HamburgerEnabled);
    EXPECT_TRUE(WaitInPage("!!" + burger));
    // Opening at the top of the page, then below the button.
    EXPECT_TRUE(WaitInPage(burger + ".classList.contains('hamburger_top')"));
    click(page.cbBelowButton);
    ASSERT_TRUE(F.ME().HamburgerBelowButton);
    EXPECT_TRUE(WaitInPage("!" + burger + ".classList.contains('hamburger_top')"));

    click(page.rbDisabled);
    ASSERT_FALSE(F.ME().HamburgerEnabled);
    EXPECT_TRUE(WaitInPage("!" + burger));
}

TEST_F(Preview, ReleasedPagesAreDeletedFiveSecondsLaterAndTheLastWhenTheWindowCloses) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    qint64 now = 1000000;
    F.Window->Clock = [&] { return now; };
    const int32_t first = F.ME().TmpCnt;
    std::vector<QString> pages, folders;
    for (int k = 0; k < 3; ++k) {
        F.ME().DrawButtons(true);
        pages.push_back(QString::fromStdString(F.ME().LastCreatedPreviewTempFile));
        folders.push_back(QString::fromStdString(F.ME().LastCreatedPreviewTempDir));
        EXPECT_EQ(QFileInfo(pages.back()).fileName(), QString("test%1.htm").arg(first + k));
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(QFile::exists(pages[size_t(k)]));
        EXPECT_TRUE(QDir(folders[size_t(k)]).exists());
    }
    now += 5000;
    F.Window->DeleteGarbage();
    EXPECT_TRUE(QFile::exists(pages[0])) << "kept for five seconds after its release";
    now += 1;
    F.Window->DeleteGarbage();
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(QFile::exists(pages[size_t(k)]));
        EXPECT_FALSE(QDir(folders[size_t(k)]).exists());
    }
    EXPECT_TRUE(QFile::exists(pages[2]));
    EXPECT_TRUE(QDir(folders[2]).exists());
    F.Window->close();
    EXPECT_FALSE(QFile::exists(pages[2]));
    EXPECT_FALSE(QDir(folders[2]).exists());
}

TEST_F(Preview, TheEditorFunctionsTakeOnlyTheArgumentsTheyNeed) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    F.ME().SelectSingleButton(0, false);
    F.ME().AddButtonToSelection(1);
    const int32_t width = F.ME().Buttons[0].FixedWidth;
    const bool fixed = F.ME().Buttons[0].FixedSize;
    const int32_t guide = F.ME().GuidelineVert, guideH = F.ME().GuideLineHoriz;
    const char* calls[] = {
        "DMenuEditor.setButtonSize(120, 40)",                     // two buttons selected
        "DMenuEditor.guideLineMoved(true)",                       // too few
        "DMenuEditor.guideLineMoved(true, 'far')",                // not a number
        "DMenuEditor.submenuOpen(7)",                             // not a string
        "DMenuEditor.itemClicked('item_1', false, false, false)", // not a node
        "DMenuEditor.itemClicked(null, false, false)",            // too few
        "DMenuEditor.test()",
    };
    for (const char* call : calls)
        Eval(QString(call) + "; true");
    // The page's calls travel over a channel: give any of them time to arrive.
    Eval("new Promise(function(r){ setTimeout(function(){ r(true); }, 300); })");
    QTest::qWait(300);
    EXPECT_EQ(F.ME().SelectedBtns, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(F.ME().Buttons[0].FixedWidth, width);
    EXPECT_EQ(F.ME().Buttons[0].FixedSize, fixed);
    EXPECT_EQ(F.ME().GuidelineVert, guide);
    EXPECT_EQ(F.ME().GuideLineHoriz, guideH);

    // A guideline dragged to 250 lands there even within snapping distance of anything.
    Eval("DMenuEditor.guideLineMoved(true, 250); true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.ME().GuidelineVert == 250; }, PageTimeout));
    // With one button selected the size is taken, as one undo step.
    F.ME().SelectSingleButton(0, false);
    const size_t snapshots = F.ME().UndoItems.size();
    Eval("DMenuEditor.setButtonSize(121, 41); true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.ME().Buttons[0].FixedWidth == 121; }, PageTimeout));
    EXPECT_TRUE(F.ME().Buttons[0].FixedSize);
    EXPECT_EQ(F.ME().Buttons[0].FixedHeight, 41);
    EXPECT_EQ(F.ME().UndoItems.size(), snapshots + 1);
}

TEST_F(Preview, ARightClickOpensTheItemMenuInsteadOfTheBrowsers) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    QMenu* menu = F.Window->ItemContextMenu();
    Click(CentreOf("item_2"), {}, Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, PageTimeout));
    menu->hide();
}

// A project whose texts try to reach the editor or the network.
class HostilePreview : public Preview {
  protected:
    QTcpServer Server;
    QTemporaryDir Outside;
    void SetUp() override {
        ASSERT_TRUE(Server.listen(QHostAddress::LocalHost));
        // A picture outside the preview folder.
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(Outside.filePath("outside.png")));
    }
};

TEST_F(HostilePreview, TextsInTheProjectCannotCallTheEditorNorLoadAnything) {
    OpenAndWait(Sample("horizontal-styled.vrlp"));
    const QString remote = QString("http://127.0.0.1:%1/x.png").arg(Server.serverPort());
    const QString local = QUrl::fromLocalFile(Outside.filePath("outside.png")).toString();
    TMenuEditor& ME = F.ME();
    ME.Buttons[0].Caption = "<img src=\"nothing\" onerror=\"DMenuEditor.setButtonSize(9, 9);"
                            "DMenuEditor.itemClicked(null, false, false, false)\">Home";
    ME.Buttons[1].Caption = "<script>DMenuEditor.guideLineMoved(true, 77)</script><img id=\"far\" src=\"" +
                            remote.toStdString() + "\"><img id=\"near\" src=\"" + local.toStdString() + "\">";
    ME.Buttons[1].Hint = "\"><script>DMenuEditor.guideLineMoved(false, 66)</script>";
    ME.Buttons[2].Link = "javascript:DMenuEditor.guideLineMoved(true, 55)";
    ME.SelectSingleButton(0, false);
    const std::vector<int32_t> selected = ME.SelectedBtns;
    const int32_t guideV = ME.GuidelineVert, guideH = ME.GuideLineHoriz;
    ME.DrawButtons(true);
    WaitForPage();
    // The texts are in the page as the web output writes them: caption markup without handlers.
    EXPECT_TRUE(WaitInPage(
        "!!document.querySelector('#item_1 a img') && !document.querySelector('#item_1 [onerror]')"));
    EXPECT_TRUE(
        WaitInPage("document.querySelector('#item_3 a').getAttribute('href').indexOf('javascript:') === 0"));
    // Clicking the link selects its item and runs nothing.
    Click(CentreOf("item_3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ME.SelectedBtns == std::vector<int32_t>{2}; }, PageTimeout));
    Eval("new Promise(function(r){ setTimeout(function(){ r(true); }, 500); })");
    QTest::qWait(300);
    EXPECT_EQ(ME.Buttons[0].FixedWidth == 9, false);
    EXPECT_EQ(ME.GuidelineVert, guideV);
    EXPECT_EQ(ME.GuideLineHoriz, guideH);
    EXPECT_NE(ME.SelectedBtns, std::vector<int32_t>{}) << "an injected click cleared the selection";
    // Neither the network nor a file outside the preview folder was reached.
    EXPECT_FALSE(Server.hasPendingConnections());
    EXPECT_EQ(Eval("document.getElementById('near').naturalWidth").toInt(), 0);
    EXPECT_EQ(Eval("document.getElementById('far').naturalWidth").toInt(), 0);
    (void)selected;
}

} // namespace
} // namespace vrln::app::test
