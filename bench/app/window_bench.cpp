// The designer window's speed as a user feels it, up to what the live preview shows: from creating
// the window to the sample's menu loaded in the preview, a command's round trip (Duplicate on a
// ten-button menu, through the window's action to the reloaded page), a caption keystroke to the
// new text in the page, and a change that redraws everything to the reloaded page. Runs offscreen.
#include "app/browser/PreviewBrowser.h"
#include "app/core/DataMain.h"
#include "app/core/Prompts.h"
#include "app/core/VoraluneApplication.h"
#include "app/panels/ButtonPanel.h"
#include "app/window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <memory>

namespace {

using namespace vrln::app;

// Answers every prompt at once with no window: no, false, empty strings and colours, later for
// recovery, and true only for opening a link, so a question raised during a benchmark never waits
// for a user.
class TSilentPrompts : public IPrompts {
  public:
    TPromptAnswer AskYesNoCancel(const QString&) override { return paNo; }
    bool AskOkCancel(const QString&) override { return false; }
    void ShowError(const QString&) override {}
    QString GetOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QColor GetColor(const QColor&) override { return {}; }
    void ShowWarning(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    QString GetExistingDirectory(const QString&, const QString&) override { return {}; }
    bool AskButtonStates(const std::array<QImage, 3>&, const QStringList&, std::array<bool, 3>&) override {
        return false;
    }
    bool OpenUrl(const QUrl&) override { return true; }
    TRecoveryAnswer AskRecoverWork(const QString&) override { return raLater; }
};

// The support folder in the build tree, holding the samples and templates the benchmarks open.
std::filesystem::path Support() {
    return std::filesystem::path(VRLN_BUILD_DIR) / "src/app/support";
}

// Spins the event loop until the preview has finished loading the newest page; false after 10 s.
bool WaitForNewestPage(TButtonMenuMain& Window, const bool& Loaded) {
    QElapsedTimer timer;
    timer.start();
    // Re-read on each turn, because the name of the newest preview file can change while events
    // run; a loaded flag set by an older page does not end the wait until the URL matches too.
    auto newest = [&] {
        return QUrl::fromLocalFile(QString::fromStdString(Window.ME.LastCreatedPreviewTempFile));
    };
    while (!(Loaded && Window.Preview()->url() == newest()) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Decided by the clock: an exit before 10 s means the page matched.
    return timer.elapsed() < 10000;
}

// Each iteration creates the data and window from nothing, opens the sample and waits until the
// preview shows it; closing the window is kept out of the timing.
void BM_StartToShownMenu(benchmark::State& State) {
    const QString sample =
        QString::fromStdString((Support() / "samples" / "horizontal-styled.vrlp").string());
    for (auto _ : State) {
        TDataMain data(Support());
        TButtonMenuMain window(data, std::make_unique<TSilentPrompts>());
        bool loaded = false;
        // Connected before the project opens, so the first loadFinished cannot be missed.
        QObject::connect(window.Preview(), &QWebEngineView::loadFinished, [&] { loaded = true; });
        window.OpenProjectFile(sample);
        window.ShowBackstage(false);
        window.show();
        // A timeout marks the run as failed but lets the iteration finish.
        if (!WaitForNewestPage(window, loaded)) State.SkipWithError("the preview page did not load");
        State.PauseTiming();
        window.close();
        State.ResumeTiming();
    }
}
// Wall time, as most of the wait is spent spinning the event loop for the page rather than in this
// thread's work.
BENCHMARK(BM_StartToShownMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

// Setup grows the Ocean template to ten buttons through the Duplicate action itself; each
// iteration then times one more Duplicate up to the reloaded page and undoes it untimed.
void BM_DuplicateRoundTrip(benchmark::State& State) {
    TDataMain data(Support());
    TButtonMenuMain window(data, std::make_unique<TSilentPrompts>());
    window.OpenTemplateFile(
        QString::fromStdString((Support() / "templates" / "Blue" / "Ocean.cbc").string()));
    window.ShowBackstage(false);
    window.show();
    vrln::TMenuEditor& me = window.ME;
    // The commands are enabled by the selection, as a click would leave them.
    auto select = [&](int32_t i) {
        me.SelectSingleButton(i, false);
        window.RefreshCommandStates();
    };
    while (me.ButtonCount() < 10) {
        const int32_t before = me.ButtonCount();
        select(0);
        window.Action(TCommandId::Duplicate)->trigger();
        // Without this check a disabled or failing Duplicate would keep this loop running for
        // ever.
        if (me.ButtonCount() == before) {
            State.SkipWithError("Duplicate added no button");
            return;
        }
    }
    bool loaded = false;
    QObject::connect(window.Preview(), &QWebEngineView::loadFinished, [&] { loaded = true; });
    // Lets pending work from setup run before timing starts.
    QCoreApplication::processEvents();
    for (auto _ : State) {
        State.PauseTiming();
        select(3);
        // Cleared before the trigger, so only a load that follows this Duplicate ends the wait.
        loaded = false;
        State.ResumeTiming();
        window.Action(TCommandId::Duplicate)->trigger();
        if (!WaitForNewestPage(window, loaded)) State.SkipWithError("the preview page did not load");
        State.PauseTiming();
        // Removes the last button and redraws untimed, bringing the menu back to ten buttons so
        // every iteration duplicates into a menu of the same size.
        me.SelectSingleButton(me.ButtonCount() - 1, false);
        me.RemoveSelectedButtons();
        me.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    me.Modified = false;
}
BENCHMARK(BM_DuplicateRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs Script in the preview page and spins the event loop until it answers.
QVariant EvalInPreview(TButtonMenuMain& Window, const QString& Script) {
    // The callback runs from the event loop, so the loop below spins until it sets done; with no
    // answer in 10 s the result stays an empty QVariant, which reads as false or as an empty
    // string.
    QVariant result;
    bool done = false;
    Window.Preview()->page()->runJavaScript(Script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return result;
}

// A window with the reference menu open in the preview, its first button selected.
struct TPreviewWindow {
    // Data is declared before Window, which is built from it.
    TDataMain Data{Support()};
    TButtonMenuMain Window{Data, std::make_unique<TSilentPrompts>()};
    bool Ready = false;
    TPreviewWindow() {
        Window.OpenTemplateFile(
            QString::fromStdString((Support() / "samples" / "horizontal-styled.vrlp").string()));
        Window.ShowBackstage(false);
        Window.resize(1200, 800);
        Window.show();
        // Polls the page for up to 20 s until the menu script object and the element item_1 exist;
        // Ready stays false otherwise.
        Ready = QTest::qWaitFor(
            [&] {
                return EvalInPreview(Window,
                                     "typeof VRLNMenu === 'object' && !!document.getElementById('item_1')")
                    .toBool();
            },
            20000);
        Window.ME.SelectSingleButton(0, false);
        // Refreshing after the selection leaves the commands and panels as a click on the first
        // button would.
        Window.RefreshCommandStates();
    }
    ~TPreviewWindow() { Window.ME.Modified = false; }
};

// Each iteration sets a caption new to the page and polls the page until that exact text appears
// in the link of item_1.
void BM_CaptionKeystrokeToPageText(benchmark::State& State) {
    TPreviewWindow w;
    if (!w.Ready) {
        State.SkipWithError("the preview page did not load");
        return;
    }
    QPlainTextEdit* caption = w.Window.ButtonPanel()->edCaption;
    caption->setFocus();
    int n = 0;
    for (auto _ : State) {
        // A counter makes every text new, e.g. Shop 1, then Shop 2, so an earlier value can never
        // satisfy the poll.
        const QString text = QString("Shop %1").arg(++n);
        caption->setPlainText(text);
        // The page has the text when a script that runs after the update reads it.
        while (EvalInPreview(w.Window, "document.querySelector('#item_1 a').textContent").toString() != text)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}
BENCHMARK(BM_CaptionKeystrokeToPageText)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration regenerates every button bitmap, redraws, and waits for the preview's next
// loadFinished.
void BM_FullRedrawToReloadedPage(benchmark::State& State) {
    TPreviewWindow w;
    if (!w.Ready) {
        State.SkipWithError("the preview page did not load");
        return;
    }
    for (auto _ : State) {
        bool loaded = false;
        // Connected per iteration and disconnected after it, because the lambda holds a reference
        // to this iteration's flag.
        auto c = QObject::connect(w.Window.Preview(), &QWebEngineView::loadFinished, [&] { loaded = true; });
        w.Window.ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        w.Window.ME.DrawButtons(true);
        while (!loaded)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QObject::disconnect(c);
    }
}
BENCHMARK(BM_FullRedrawToReloadedPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, so the window runs without a display and its
    // settings go to a temporary folder that lives until main returns.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QElapsedTimer appTimer;
    appTimer.start();
    TVoraluneApplication app(argc, argv);
    // Creating the application is timed here by hand, as no benchmark includes it.
    std::printf("Qt application created in %lld ms\n", static_cast<long long>(appTimer.elapsed()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
