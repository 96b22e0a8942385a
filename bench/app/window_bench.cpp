// The designer window's speed as a user feels it: from creating the window to its first painted
// canvas with a sample open, and a command's round trip (Duplicate on a ten-button menu, through
// the window's action to the repainted canvas). Runs offscreen.
#include "app/CanvasView.h"
#include "app/DataMain.h"
#include "app/MainWindow.h"
#include "app/Prompts.h"
#include "app/VoraluneApplication.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace vrln::app;

// Counts the paints of a widget.
class TPaintCounter : public QObject {
  public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

class TSilentPrompts : public IPrompts {
  public:
    TPromptAnswer AskYesNoCancel(const QString&) override { return paNo; }
    bool AskOkCancel(const QString&) override { return false; }
    void ShowError(const QString&) override {}
    QString GetOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QColor GetColor(const QColor&) override { return {}; }
};

std::filesystem::path Support() {
    return std::filesystem::path(VRLN_BUILD_DIR) / "src/app/support";
}

// Spins the event loop until the canvas has painted once more.
void WaitForPaint(TPaintCounter& Counter) {
    const int before = Counter.Paints;
    QElapsedTimer timer;
    timer.start();
    while (Counter.Paints == before && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_StartToFirstPaintedCanvas(benchmark::State& State) {
    const QString sample =
        QString::fromStdString((Support() / "samples" / "horizontal-styled.vrlp").string());
    for (auto _ : State) {
        TDataMain data(Support());
        TButtonMenuMain window(data, std::make_unique<TSilentPrompts>());
        TPaintCounter counter;
        window.Canvas()->viewport()->installEventFilter(&counter);
        window.OpenProjectFile(sample);
        window.ShowBackstage(false);
        window.show();
        WaitForPaint(counter);
        State.PauseTiming();
        window.close();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaintedCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        window.Action("ActDuplicate")->trigger();
        if (me.ButtonCount() == before) {
            State.SkipWithError("Duplicate added no button");
            return;
        }
    }
    TPaintCounter counter;
    window.Canvas()->viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    for (auto _ : State) {
        State.PauseTiming();
        select(3);
        State.ResumeTiming();
        window.Action("ActDuplicate")->trigger();
        WaitForPaint(counter);
        State.PauseTiming();
        me.SelectSingleButton(me.ButtonCount() - 1, false);
        me.RemoveSelectedButtons();
        me.RegenerateButtonBitmaps(true, true, false);
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    me.Modified = false;
}
BENCHMARK(BM_DuplicateRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QElapsedTimer appTimer;
    appTimer.start();
    TVoraluneApplication app(argc, argv);
    std::printf("Qt application created in %lld ms\n", static_cast<long long>(appTimer.elapsed()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
