// Settings, languages, product data and the screen-resolution helpers.
#include "app/AppTestSupport.h"
#include "app/core/AppSettings.h"
#include "app/core/DpiUtils.h"
#include "app/window/OptionsDialog.h"
#include "app/window/Ribbon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace vrln::app::test {
namespace {

// Sets the forced resolution back to 0 when a test ends, even after a failed assertion, so later
// tests do not inherit it.
struct TDpiReset {
    ~TDpiReset() { SetPixelsPerInchForTesting(0); }
};

TEST(DpiHelpers, ScaleForDPIRoundsHalfToEven) {
    TDpiReset reset;
    struct TCase {
        double Dpi;
        int N, Expected;
    };
    // Scale is dpi/96 and halves round to even. 120 dpi gives 1.25: 10 becomes 12.5 and then 12, 2
    // becomes 2.5 and then 2, 6 becomes 7.5 and then 8. 144 dpi gives 1.5: 1 becomes 1.5 and then
    // 2.
    for (const TCase& c : {TCase{120, 10, 12}, TCase{144, 300, 450}, TCase{96, 25, 25}, TCase{120, 2, 2},
                           TCase{120, 6, 8}, TCase{144, 1, 2}}) {
        SetPixelsPerInchForTesting(c.Dpi);
        EXPECT_EQ(ScaleForDPI(c.N), c.Expected) << c.Dpi << " " << c.N;
    }
    SetPixelsPerInchForTesting(96);
    EXPECT_FALSE(IsHighDPI());
    // Anything above 96 counts as high resolution, and the scale is the exact ratio.
    SetPixelsPerInchForTesting(97);
    EXPECT_TRUE(IsHighDPI());
    EXPECT_DOUBLE_EQ(ScreenScale(), 97.0 / 96.0);
}

TEST(DpiHelpers, ImageListForDPIPicksTheLargerListThatExists) {
    TDpiReset reset;
    QObject data, owner;
    // Lists are split between two parents: ActionImages24 exists only under data, which is passed
    // as the place to search.
    auto* action16 = new TImageList("ActionImages16", &owner);
    auto* action24 = new TImageList("ActionImages24", &data);
    auto* action32 = new TImageList("ActionImages32", &owner);
    auto* action64 = new TImageList("ActionImages64", &owner);
    auto* label32 = new TImageList("LabelImages32", &owner);
    SetPixelsPerInchForTesting(144);
    // At 144 dpi, size 16 scales to 24. That list is found under data, and its SourceDPI is set to
    // the resolution used.
    EXPECT_EQ(ImageListForDPI(action16, &data), action24); // found in the settings module
    EXPECT_EQ(action24->SourceDPI, 144);
    // At 144 dpi, 32 scales to 48 and no LabelImages48 exists, so the list passed in is returned.
    EXPECT_EQ(ImageListForDPI(label32, &data), label32); // no LabelImages48
    SetPixelsPerInchForTesting(120);
    // At 120 dpi, 16 scales to 20, and no list of that size exists.
    EXPECT_EQ(ImageListForDPI(action16, &data), action16);
    SetPixelsPerInchForTesting(192);
    // At 192 dpi, 32 doubles to 64.
    EXPECT_EQ(ImageListForDPI(action32, &data), action64);
    EXPECT_EQ(action64->SourceDPI, 192);
}

TEST(DpiHelpers, CommandPicturesGrowOnFineScreens) {
    TDpiReset reset;
    TDataMain data(SupportFolder());
    SetPixelsPerInchForTesting(96);
    // Icon sizes follow the same rules: unchanged at 96 and 120 dpi, times 1.5 at 144 dpi, doubled
    // at 192 dpi.
    EXPECT_EQ(data.ActionIconSize(16), 16);
    SetPixelsPerInchForTesting(120);
    EXPECT_EQ(data.ActionIconSize(32), 32);
    SetPixelsPerInchForTesting(144);
    EXPECT_EQ(data.ActionIconSize(16), 24);
    EXPECT_EQ(data.ActionIconSize(32), 48);
    SetPixelsPerInchForTesting(192);
    EXPECT_EQ(data.ActionIconSize(16), 32);
}

TEST(ProductData, AFileOverridesOnlyTheKeysItHolds) {
    QTemporaryDir dir;
    const QString file = dir.filePath("product.dat");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file holds only the support address, so every other key must keep its built-in value.
    f.write("[URL]\nstrURLSupport=https://example.org/help-desk/\n");
    f.close();
    TProductData data;
    const TProductData builtIn;
    ReadProductData(file.toStdString(), data);
    EXPECT_EQ(data.strURLSupport, "https://example.org/help-desk/");
    EXPECT_EQ(data.strURLGeneral, builtIn.strURLGeneral);
    EXPECT_EQ(data.strURLForum, builtIn.strURLForum);
    EXPECT_EQ(data.strURLHelp, builtIn.strURLHelp);
    // A file that does not exist leaves the built-in values in place.
    TProductData missing;
    ReadProductData(dir.filePath("none.dat").toStdString(), missing);
    EXPECT_EQ(missing.strURLSupport, builtIn.strURLSupport);
}

// Puts the shared language back to English after each test, so later tests see English labels.
// DataMain() may return null, which the check allows for.
class Languages : public testing::Test {
  protected:
    void TearDown() override {
        if (TDataMain* d = DataMain()) d->Languages().SwitchTo("English");
    }
};

TEST_F(Languages, GermanIsFoundAndSwitchesEveryLabelAtOnce) {
    TWindowFixture F;
    TLanguages& languages = F.Data.Languages();
    EXPECT_TRUE(languages.Available().contains("German"));
    EXPECT_EQ(F.Window->Action(TCommandId::Undo)->text(), "Undo");
    TOptionsDialog options(languages, F.Window.get());
    QComboBox* list = options.LanguageList();
    const int german = list->findData("German");
    ASSERT_GE(german, 0);
    EXPECT_EQ(list->itemText(german), "Deutsch");
    list->setCurrentIndex(german);
    options.Apply();
    // The language-change events are delivered through the event loop, so labels change only once
    // it runs.
    QCoreApplication::processEvents(); // the language-change events reach every widget
    EXPECT_EQ(languages.Current(), "German");
    // The window and its messages follow at once.
    EXPECT_EQ(F.Window->Action(TCommandId::Undo)->text(), "Rückgängig");
    EXPECT_EQ(F.Window->Action(TCommandId::AddItem)->text(), "Element hinzufügen");
    EXPECT_EQ(F.Window->windowTitle(), "Unbenannt[*] - Voralune");
    EXPECT_EQ(F.Data.Messages.strSaveChanges, "Möchten Sie die Änderungen am aktuellen Projekt speichern?");
    EXPECT_TRUE(languages.SwitchTo("English"));
    QCoreApplication::processEvents();
    EXPECT_EQ(F.Window->Action(TCommandId::Undo)->text(), "Undo");
    EXPECT_EQ(F.Window->windowTitle(), "Untitled[*] - Voralune");
}

TEST_F(Languages, AnUnknownLanguageLeavesTheOneInForce) {
    TLanguages languages(SupportFolder() / "lang");
    // Names must match exactly: lower-case "english" is refused like an unknown name, and the
    // current language stays.
    EXPECT_FALSE(languages.SwitchTo("english"));
    EXPECT_FALSE(languages.SwitchTo("Klingon"));
    EXPECT_EQ(languages.Current(), "English");
}

TEST(Settings, WrittenAtCloseAndAppliedAtTheNextStart) {
    {
        TWindowFixture F;
        // Starting from false makes the trigger turn the guides on, so the stored true comes from
        // the action.
        F.Window->ME.GuideLinesVisible = false;
        F.Window->Action(TCommandId::SizeIndicators)->trigger();
        ASSERT_TRUE(F.Window->ME.GuideLinesVisible);
        F.Window->LastClipboardCustomPath = "/home/someone/pictures";
        F.Data.Languages().SwitchTo("German");
        F.Window->Ribbon()->SetCurrentTab(2);
        F.Window->close();
        // Switched back after close, so the settings keep German while this process returns to
        // English.
        F.Data.Languages().SwitchTo("English");
    }
    TAppSettings settings;
    EXPECT_TRUE(QFile::exists(TAppSettings::FilePath()));
    // The settings file lives under XDG_CONFIG_HOME, which keeps it out of the user's real
    // configuration.
    EXPECT_TRUE(TAppSettings::FilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    EXPECT_TRUE(settings.ReadBool("ShowGuidelines", false));
    EXPECT_EQ(settings.ReadString("InterfaceLanguage", ""), "German");
    EXPECT_EQ(settings.ReadRibbonTab(), 2);
    EXPECT_FALSE(settings.ReadWindowPlacement().isEmpty());
    {
        // The next start uses the stored language from the beginning, and the stored settings.
        TWindowFixture F;
        EXPECT_EQ(F.Data.Languages().Current(), "German");
        EXPECT_EQ(F.Window->Action(TCommandId::Undo)->text(), "Rückgängig");
        EXPECT_TRUE(F.Window->ME.GuideLinesVisible);
        EXPECT_TRUE(F.Window->Action(TCommandId::SizeIndicators)->isChecked());
        EXPECT_EQ(F.Window->LastClipboardCustomPath, "/home/someone/pictures");
        EXPECT_EQ(F.Window->Ribbon()->CurrentTab(), 2);
        F.Data.Languages().SwitchTo("English");
        F.Window->close();
    }
    // Removed so later tests start with no stored settings.
    QFile::remove(TAppSettings::FilePath());
}

TEST(Settings, UndoLevelsComeFromTheSettingsWithinLimits) {
    struct TCase {
        const char* Stored; // null: not stored
        int Levels;
    };
    // Only a positive number within the limit is used. Missing, non-numeric, zero, negative and
    // very large values all fall back to DefaultUndoLevels.
    for (const TCase c : {TCase{nullptr, DefaultUndoLevels}, TCase{"3", 3}, TCase{"abc", DefaultUndoLevels},
                          TCase{"0", DefaultUndoLevels}, TCase{"-5", DefaultUndoLevels},
                          TCase{"99999999", DefaultUndoLevels}}) {
        // Each case starts without a settings file, so a value from the previous case cannot leak
        // in.
        QFile::remove(TAppSettings::FilePath());
        if (c.Stored) {
            TAppSettings settings;
            settings.WriteString("UndoLevels", c.Stored);
            ASSERT_TRUE(settings.Flush());
        }
        TWindowFixture F;
        // Levels + 1 changes: the first falls out of the history, the rest can be undone.
        F.ME().UseUndo = true;
        // Levels + 1 snapshots. For example, with 3 levels, four changes leave only three steps to
        // undo.
        for (int k = 0; k <= c.Levels; ++k) {
            F.ME().CreateUndoSnapshot();
            F.ME().ProjectName = "step " + std::to_string(k);
        }
        int undone = 0;
        // The loop is capped at Levels + 1, so a history that holds too many steps shows as a
        // count above Levels instead of looping on.
        while (F.ME().CanUndo() && undone <= c.Levels) {
            F.ME().Undo();
            ++undone;
        }
        EXPECT_EQ(undone, c.Levels) << (c.Stored ? c.Stored : "(none)");
        F.Window->close();
    }
    QFile::remove(TAppSettings::FilePath());
}

TEST(Settings, FirstStartPlacesTheWindowAtSeventyPercent) {
    // Without a settings file there is no stored placement, so first-start sizing is used.
    QFile::remove(TAppSettings::FilePath());
    TDataMain data(SupportFolder());
    TButtonMenuMain window(data, std::make_unique<TScriptedPrompts>());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window takes seven tenths of the available screen, rounded down by integer division; a
    // 1920-wide area gives 1344.
    EXPECT_EQ(window.width(), screen.width() * 7 / 10);
    EXPECT_EQ(window.height(), screen.height() * 7 / 10);
    // The left edge is one tenth of the screen width in from the screen's own left edge.
    EXPECT_EQ(window.x(), screen.x() + screen.width() / 10);
    EXPECT_TRUE(window.IsBackstageShowing());
    EXPECT_EQ(window.windowTitle(), "Untitled[*] - Voralune");
}

} // namespace
} // namespace vrln::app::test
