// The recovery copy of a modified project and the offer of the copies a crashed run left: written
// without touching the user's file, the history or the modified flag; removed by a save; offered
// only when their process is gone; restored as the project was, under its own name.
#include "app/AppTestSupport.h"
#include "app/TestHelpers.h"
#include "app/core/AppSettings.h"
#include "app/editing/AutoSave.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <sys/wait.h>
#include <unistd.h>

namespace vrln::app::test {
namespace {

// The document text of a project file, read by an engine of its own.
std::string DocumentOfFile(const QString& Name) {
    TMenuEditor e;
    EXPECT_TRUE(e.OpenFromFile(Name.toStdString(), 1)) << e.LastFileError;
    EXPECT_TRUE(e.SaveToFile(""));
    return e.LastXML;
}

// The id of a process that has ended (a child that exited and was reaped).
qint64 DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class Recovery : public testing::Test {
  protected:
    QTemporaryDir Dir;
    TWindowFixture F;
    QString Folder;

    void SetUp() override {
        Folder = F.Window->AutoSave().Folder();
        // Copies other tests' windows left are not this test's business.
        QDir(Folder).removeRecursively();
        ASSERT_TRUE(F.Window->OpenTemplateFile(Sample("horizontal-styled.vrlp")));
    }
    void TearDown() override { QDir(Folder).removeRecursively(); }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // A project the user saved before, opened in the window.
    QString OpenUsersProject() {
        const QString file = Path("users.vrlp");
        EXPECT_TRUE(QFile::copy(Sample("horizontal-styled.vrlp"), file));
        EXPECT_TRUE(F.Window->OpenProjectFile(file));
        return file;
    }
    // A change through the window's own command path.
    void MakeChange() {
        F.ME().SelectSingleButton(0, false);
        F.Window->RefreshCommandStates(); // Duplicate is enabled by the selection
        F.Window->Action(TCommandId::Duplicate)->trigger();
        ASSERT_TRUE(F.ME().Modified);
    }
    // The copy a window of Owner left when its run ended without closing: a sample with a changed
    // caption, recorded under Original. Returns its document text.
    std::string LeaveCopy(TRecoveryOwner Owner, const QString& Original, TRecoveryFile* Left = nullptr) {
        TMenuEditor e;
        EXPECT_TRUE(e.OpenFromFile(Sample("horizontal-styled.vrlp").toStdString(), 1));
        e.Buttons[0].Caption = "Left behind";
        e.Modified = true;
        TAutoSave crashed(e, Folder, Owner);
        crashed.OriginalFileName = [Original] { return Original; };
        EXPECT_TRUE(crashed.WriteNow()) << crashed.LastError().toStdString();
        if (Left) {
            Left->ProjectPath = crashed.ProjectPath();
            Left->InfoPath = crashed.InfoPath();
        }
        EXPECT_TRUE(e.SaveToFile(""));
        return e.LastXML;
    }
};

TEST_F(Recovery, ModifiedProjectIsCopiedWithoutTouchingTheUsersFileOrTheHistory) {
    const QString users = OpenUsersProject();
    const QByteArray usersBytes = ReadAll(users);
    MakeChange();
    const std::vector<std::string> history = F.ME().UndoItems;
    const int32_t undoPos = F.ME().UndoPos;
    TAutoSave& autoSave = F.Window->AutoSave();

    autoSave.Tick();
    ASSERT_TRUE(QFileInfo(autoSave.ProjectPath()).isFile()) << autoSave.LastError().toStdString();
    EXPECT_EQ(DocumentOfFile(autoSave.ProjectPath()), F.Document());
    EXPECT_EQ(ReadAll(users), usersBytes);
    EXPECT_EQ(F.ME().UndoItems, history);
    EXPECT_EQ(F.ME().UndoPos, undoPos);
    EXPECT_TRUE(F.ME().Modified);
    // The description names the process and the user's file.
    const QJsonObject info = QJsonDocument::fromJson(ReadAll(autoSave.InfoPath())).object();
    EXPECT_EQ(info.value("pid").toInteger(), qint64(::getpid()));
    EXPECT_EQ(info.value("file").toString(), users);
    // No temporary file is left beside the copies.
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files).size(), 2);

    // Saving removes the copy; so does a tick while the project is unmodified.
    F.Window->Action(TCommandId::SaveProject)->trigger();
    EXPECT_FALSE(F.ME().Modified);
    EXPECT_FALSE(QFileInfo::exists(autoSave.ProjectPath()));
    EXPECT_FALSE(QFileInfo::exists(autoSave.InfoPath()));
    MakeChange();
    autoSave.Tick();
    ASSERT_TRUE(QFileInfo::exists(autoSave.ProjectPath()));
    F.ME().Modified = false;
    autoSave.Tick();
    EXPECT_FALSE(QFileInfo::exists(autoSave.ProjectPath()));
}

TEST_F(Recovery, ClosingTheWindowRemovesItsCopy) {
    MakeChange();
    F.Window->AutoSave().Tick();
    const QString copy = F.Window->AutoSave().ProjectPath();
    ASSERT_TRUE(QFileInfo::exists(copy));
    F.Prompts->YesNoCancel = {paNo}; // close without saving
    EXPECT_TRUE(F.Window->close());
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(Recovery, TheSettingSetsTheIntervalAndZeroTurnsItOff) {
    struct TCase {
        const char* Value; // nullptr: no value
        int Seconds;
    };
    for (const TCase& c :
         {TCase{nullptr, 60}, TCase{"0", 0}, TCase{"5", 5}, TCase{"-3", 60}, TCase{"x", 60}}) {
        TAppSettings settings;
        if (c.Value)
            settings.WriteString("AutoSaveSeconds", c.Value);
        else
            QSettings(TAppSettings::FilePath(), QSettings::IniFormat)
                .remove("CurrentVersion/AutoSaveSeconds");
        settings.Flush();
        TButtonMenuMain window(F.Data, std::make_unique<TScriptedPrompts>());
        EXPECT_EQ(window.AutoSave().Interval(), c.Seconds) << (c.Value ? c.Value : "none");
        EXPECT_EQ(window.AutoSave().IsRunning(), c.Seconds > 0);
    }
    QSettings(TAppSettings::FilePath(), QSettings::IniFormat).remove("CurrentVersion/AutoSaveSeconds");
}

TEST_F(Recovery, TwoWindowsNeverShareACopy) {
    TButtonMenuMain other(F.Data, std::make_unique<TScriptedPrompts>());
    EXPECT_NE(other.AutoSave().ProjectPath(), F.Window->AutoSave().ProjectPath());
    EXPECT_NE(other.AutoSave().InfoPath(), F.Window->AutoSave().InfoPath());
}

TEST_F(Recovery, ACopyOfAnEndedRunIsRestoredAsItWasUnderItsOwnName) {
    const QString users = Path("menu.vrlp");
    ASSERT_TRUE(QFile::copy(Sample("horizontal-styled.vrlp"), users));
    TRecoveryFile left;
    const std::string expected = LeaveCopy({DeadPid(), 0}, users, &left);

    F.Prompts->Recover = {raRestore};
    F.Window->OfferRecovery();
    ASSERT_EQ(F.Prompts->RecoverAsked.size(), 1);
    EXPECT_TRUE(F.Prompts->RecoverAsked[0].contains("menu.vrlp"));
    EXPECT_TRUE(F.Prompts->Errors.isEmpty()) << F.Prompts->Errors.join("\n").toStdString();
    EXPECT_EQ(F.Document(), expected);
    EXPECT_TRUE(F.ME().Modified);
    EXPECT_TRUE(F.Window->isWindowModified());
    EXPECT_EQ(F.Window->CurrentFileName, users);
    // The window's own copy took over from the ended run's.
    EXPECT_FALSE(QFileInfo::exists(left.ProjectPath));
    EXPECT_FALSE(QFileInfo::exists(left.InfoPath));
    EXPECT_EQ(DocumentOfFile(F.Window->AutoSave().ProjectPath()), expected);

    // Save writes where the user saved before, and the copy goes.
    F.Window->Action(TCommandId::SaveProject)->trigger();
    EXPECT_EQ(DocumentOfFile(users), expected);
    EXPECT_FALSE(QFileInfo::exists(F.Window->AutoSave().ProjectPath()));
    // Nothing is left to offer.
    F.Window->OfferRecovery();
    EXPECT_EQ(F.Prompts->RecoverAsked.size(), 1);
}

TEST_F(Recovery, OnlyCopiesWhoseProcessIsGoneAreOffered) {
    const TRecoveryOwner self = TRecoveryOwner::Current();
    ASSERT_GT(self.StartTime, 0);
    struct TCase {
        const char* What;
        TRecoveryOwner Owner;
        bool Offered;
    };
    const TCase cases[] = {
        {"this process, another window", self, false},
        {"this process, start time unknown", {self.Pid, 0}, false},
        {"a process that ended", {DeadPid(), 0}, true},
        {"the id taken over by a later process", {self.Pid, self.StartTime + 1}, true},
    };
    for (const TCase& c : cases) {
        QDir(Folder).removeRecursively();
        TRecoveryFile left;
        LeaveCopy(c.Owner, "", &left);
        F.Prompts->RecoverAsked.clear();
        F.Window->OfferRecovery(); // answered Later
        EXPECT_EQ(F.Prompts->RecoverAsked.size(), c.Offered ? 1 : 0) << c.What;
        // Later, or not offered: the copy stays.
        EXPECT_TRUE(QFileInfo::exists(left.ProjectPath)) << c.What;
    }
    // The window's own copy is never offered to itself.
    QDir(Folder).removeRecursively();
    MakeChange();
    F.Window->AutoSave().Tick();
    F.Prompts->RecoverAsked.clear();
    F.Window->OfferRecovery();
    EXPECT_TRUE(F.Prompts->RecoverAsked.isEmpty());
}

TEST_F(Recovery, DiscardDeletesTheCopyAndKeepsTheProject) {
    const std::string before = F.Document();
    TRecoveryFile left;
    LeaveCopy({DeadPid(), 0}, "", &left);
    F.Prompts->Recover = {raDiscard};
    F.Window->OfferRecovery();
    ASSERT_EQ(F.Prompts->RecoverAsked.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(left.ProjectPath));
    EXPECT_FALSE(QFileInfo::exists(left.InfoPath));
    EXPECT_EQ(F.Document(), before);
    EXPECT_FALSE(F.ME().Modified);
}

TEST_F(Recovery, ADamagedCopyIsReportedAndNothingIsLost) {
    MakeChange();
    const std::string before = F.Document();
    TRecoveryFile left;
    LeaveCopy({DeadPid(), 0}, Path("menu.vrlp"), &left);
    const QByteArray damaged = ReadAll(left.ProjectPath).left(40) + QByteArray(300, '\xff');
    WriteAll(left.ProjectPath, damaged);

    F.Prompts->Recover = {raRestore};
    F.Prompts->YesNoCancel = {paNo}; // the window's own changes are not saved first
    F.Window->OfferRecovery();
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors[0].contains(left.ProjectPath)) << F.Prompts->Errors[0].toStdString();
    EXPECT_EQ(F.Document(), before);
    EXPECT_TRUE(F.ME().Modified);
    EXPECT_TRUE(F.Window->CurrentFileName.isEmpty());
    // The copy stays for another try.
    EXPECT_EQ(ReadAll(left.ProjectPath), damaged);
    EXPECT_TRUE(QFileInfo::exists(left.InfoPath));
}

TEST_F(Recovery, HostileDescriptionsAreLeftAlone) {
    const QString dead = QString::number(DeadPid());
    const QByteArray project = ReadAll(Sample("horizontal-styled.vrlp"));
    const QByteArray descriptions[] = {
        "",
        "not json at all",
        "[1, 2, 3]",
        R"({"version": 1, "pid": ")" + dead.toUtf8() + R"(", "start": 0, "file": ""})",
        R"({"version": 1, "pid": -5, "start": 0, "file": ""})",
        R"({"version": 1, "pid": 1e30, "start": 0, "file": ""})",
        R"({"version": 2, "pid": )" + dead.toUtf8() + R"(, "start": 0, "file": ""})",
        R"({"version": 1, "pid": )" + dead.toUtf8() + R"(, "start": 0, "file": 7})",
        R"({"version": 1, "pid": )" + dead.toUtf8() + R"(, "start": 0, "file": ")" + QByteArray(70000, 'a') +
            R"("})",
        QByteArray(100, '{') + QByteArray(100, '['),
    };
    ASSERT_TRUE(QDir().mkpath(Folder));
    int n = 0;
    for (const QByteArray& d : descriptions) {
        const QString base = Folder + "/hostile-" + QString::number(n++);
        WriteAll(base + ".info", d);
        WriteAll(base + ".vrlp", project);
    }
    // A good description whose copy is missing is not offered either.
    WriteAll(Folder + "/lonely.info",
             R"({"version": 1, "pid": )" + dead.toUtf8() + R"(, "start": 0, "file": ""})");
    EXPECT_TRUE(TAutoSave::FindLeftovers(Folder).empty());
    F.Window->OfferRecovery();
    EXPECT_TRUE(F.Prompts->RecoverAsked.isEmpty());
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files).size(), 2 * n + 1);
}

} // namespace
} // namespace vrln::app::test
