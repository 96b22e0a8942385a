// The window tests' main: an offscreen Qt application with its own configuration and data folders, and a
// watchdog that ends a test stuck in a modal loop instead of letting it hang the run.
#include "app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<long long> TestStarted{0};

long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class TWatchdogListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { TestStarted = NowSeconds(); }
    void OnTestEnd(const testing::TestInfo&) override { TestStarted = 0; }
};

} // namespace

namespace vrln::app::test {
void RestartTestWatchdog() {
    TestStarted = NowSeconds();
}
} // namespace vrln::app::test

// The browser engine inside Qt WebEngine frees some of its objects through a base class of another
// size, which AddressSanitizer would stop the test at; those reports are about its code, not ours.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
// It also leaves memory of its own threads allocated at exit; our leaks are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (config.path() + "/cache").toUtf8());
    // The recovery copies of the windows' projects go there too, never into the user's folder.
    qputenv("XDG_DATA_HOME", (config.path() + "/data").toUtf8());
    vrln::app::TVoraluneApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TWatchdogListener);
    std::thread([] {
        constexpr long long limit = 120;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long started = TestStarted;
            if (started && NowSeconds() - started > limit) {
                std::fprintf(stderr, "watchdog: a test ran for more than %lld s (a modal dialog?)\n", limit);
                std::_Exit(3);
            }
        }
    }).detach();
    return RUN_ALL_TESTS();
}
