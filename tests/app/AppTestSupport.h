// What the window tests share: prompts that answer from a script, a window made with them, the
// support folder and a temporary folder.
#pragma once

#include "app/core/DataMain.h"
#include "app/core/Prompts.h"
#include "app/core/VoraluneApplication.h"
#include "app/window/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace vrln::app::test {

// Answers every question from queues and remembers what was asked.
class TScriptedPrompts : public IPrompts {
  public:
    std::deque<TPromptAnswer> YesNoCancel;
    std::deque<bool> OkCancel;
    std::deque<QString> OpenNames, SaveNames;
    QColor Color;
    QStringList Asked, Errors;

    TPromptAnswer AskYesNoCancel(const QString& Text) override {
        Asked << Text;
        if (YesNoCancel.empty()) return paCancel;
        const TPromptAnswer a = YesNoCancel.front();
        YesNoCancel.pop_front();
        return a;
    }
    bool AskOkCancel(const QString& Text) override {
        Asked << Text;
        if (OkCancel.empty()) return false;
        const bool a = OkCancel.front();
        OkCancel.pop_front();
        return a;
    }
    void ShowError(const QString& Text) override { Errors << Text; }
    // Where each file dialog would have started (the folder, or the proposed file of a save).
    QStringList OpenStarts, SaveStarts;
    QString GetOpenFileName(const QString&, const QString& Folder, const QString&) override {
        OpenStarts << Folder;
        return Pop(OpenNames);
    }
    QString GetSaveFileName(const QString&, const QString& FileName, const QString&) override {
        SaveStarts << FileName;
        return Pop(SaveNames);
    }
    QColor GetColor(const QColor&) override { return Color; }
    // The publishing commands' questions and the addresses handed to the desktop.
    std::deque<bool> YesNo;
    std::deque<QString> Folders;
    std::deque<std::array<bool, 3>> States; // empty: the states dialog is cancelled
    QStringList Warnings;
    QList<QUrl> Opened;
    std::array<QImage, 3> ShownStateImages;
    QStringList ShownStateNames;
    void ShowWarning(const QString& Text) override { Warnings << Text; }
    bool AskYesNo(const QString& Text) override {
        Asked << Text;
        if (YesNo.empty()) return false;
        const bool a = YesNo.front();
        YesNo.pop_front();
        return a;
    }
    QString GetExistingDirectory(const QString&, const QString&) override { return Pop(Folders); }
    bool AskButtonStates(const std::array<QImage, 3>& Images, const QStringList& FileNames,
                         std::array<bool, 3>& Checked) override {
        ShownStateImages = Images;
        ShownStateNames = FileNames;
        if (States.empty()) return false;
        Checked = States.front();
        States.pop_front();
        return true;
    }
    // Whether the desktop takes the addresses handed to it.
    bool BrowserStarts = true;
    bool OpenUrl(const QUrl& Url) override {
        Opened << Url;
        return BrowserStarts;
    }

    // The answers to "Recover Unsaved Work" and the questions asked (Later when none is left).
    std::deque<TRecoveryAnswer> Recover;
    QStringList RecoverAsked;
    TRecoveryAnswer AskRecoverWork(const QString& Text) override {
        RecoverAsked << Text;
        if (Recover.empty()) return raLater;
        const TRecoveryAnswer a = Recover.front();
        Recover.pop_front();
        return a;
    }

  private:
    static QString Pop(std::deque<QString>& Q) {
        if (Q.empty()) return {};
        QString s = Q.front();
        Q.pop_front();
        return s;
    }
};

// Answers the next modal dialog of type TDialog; whatever modal dialog is still open after five
// seconds is rejected, so that a dialog the test did not expect fails it instead of hanging it.
class TModalAnswer {
  public:
    template <class TDialog> explicit TModalAnswer(std::function<void(TDialog&)> Answer) {
        QTimer::singleShot(0, &FOwner, [this, Answer] {
            if (auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
                Answered = true;
                Answer(*dialog);
            }
        });
        FWatchdog.setSingleShot(true);
        QObject::connect(&FWatchdog, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        FWatchdog.start(5000);
    }
    bool Answered = false;

  private:
    QObject FOwner;
    QTimer FWatchdog;
};

// A test that runs long on purpose and keeps making progress restarts the watchdog that ends a test
// stuck for two minutes (AppTestMain.cpp).
void RestartTestWatchdog();

inline std::filesystem::path SupportFolder() {
    return VRLN_APP_SUPPORT;
}
inline QString Sample(const char* Name) {
    return QString::fromStdString((SupportFolder() / "samples" / Name).string());
}

// A settings module and a shown window answering through scripted prompts.
struct TWindowFixture {
    TDataMain Data{SupportFolder()};
    TScriptedPrompts* Prompts = nullptr;
    std::unique_ptr<TButtonMenuMain> Window;

    TWindowFixture() {
        auto prompts = std::make_unique<TScriptedPrompts>();
        Prompts = prompts.get();
        Window = std::make_unique<TButtonMenuMain>(Data, std::move(prompts));
        Window->resize(1200, 800);
        Window->show();
        Window->ShowBackstage(false);
        QCoreApplication::processEvents();
    }
    ~TWindowFixture() {
        // Nothing is left to ask about when the test ends.
        Window->ME.Modified = false;
        Window->close();
    }
    TMenuEditor& ME() { return Window->ME; }
    // The whole project as document text.
    std::string Document() {
        EXPECT_TRUE(Window->ME.SaveToFile(""));
        return Window->ME.LastXML;
    }
};

// The property page tests: a window with a sample open whose redraws are counted (behind the
// window's back, keeping its own handler), and the selection they start from.
class TPanelTest : public testing::Test {
  protected:
    TWindowFixture F;
    int Draws = 0;

    void Open(const char* SampleName) {
        F.ME().Modified = false; // no save prompt
        ASSERT_TRUE(F.Window->OpenTemplateFile(Sample(SampleName)));
        auto shown = F.ME().OnDraw;
        F.ME().OnDraw = [this, shown](TMenuEditor& E) {
            ++Draws;
            shown(E);
        };
    }
    void SelectButtons(const std::vector<int32_t>& Buttons) {
        F.ME().SelectSingleButton(Buttons.front(), false);
        for (size_t k = 1; k < Buttons.size(); ++k)
            F.ME().AddButtonToSelection(Buttons[k]);
        F.ME().SelectionChanged = true;
        F.Window->RefreshCommandStates();
    }
    size_t Snapshots() const { return F.Window->ME.UndoItems.size(); }
};

} // namespace vrln::app::test
